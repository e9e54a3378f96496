#include "BufferFill.h"

#include <algorithm>

Bitmap BufferFill::ImageForFullWriter(std::int32_t width, std::int32_t height) const {
    Bitmap image = Bitmap::WithUnsetPixels(width, height);
    if (pattern_) {
        std::ranges::fill(image.Pixels(), *pattern_);
    }
    return image;
}
