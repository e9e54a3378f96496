// Alone in its file: the fuzzer links its own ImageForFullWriter in place of this one.

#include "platform/imagefile/decoder/BufferFill.h"

Bitmap ImageForFullWriter(std::int32_t width, std::int32_t height) {
    return Bitmap::WithUnsetPixels(width, height);
}
