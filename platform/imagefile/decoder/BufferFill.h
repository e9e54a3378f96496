#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/types/Bitmap.h"

// Sets every word of words to word. It copies ever larger runs of the words already set, so that
// an image of hundreds of megabytes is filled at the speed of memcpy, also under the sanitizers.
void FillWords(std::span<std::uint32_t> words, std::uint32_t word);

// How the decoders that write every pixel or fail (libpng's interlaced images, and the fuzzer's
// own images for every decoder) start the images they write into. The program leaves them unset:
// filling them first would cost a whole extra pass over a large image. The fuzzer instead starts
// every image with a pattern of its own and decodes each file twice, so that a pixel no decoder
// wrote shows up as a difference. (Qt's readers are checked by QtDecoder itself.)
class BufferFill {
public:
    static BufferFill ForProgram() { return BufferFill(std::nullopt); }
    static BufferFill WithPattern(std::uint32_t pattern) { return BufferFill(pattern); }

    // An image for a decoder that writes every pixel or fails.
    Bitmap ImageForFullWriter(std::int32_t width, std::int32_t height) const;

private:
    explicit BufferFill(std::optional<std::uint32_t> pattern) : pattern_(pattern) {}

    std::optional<std::uint32_t> pattern_;
};
