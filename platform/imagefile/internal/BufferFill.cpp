/*
 * Makes the images decoders write into, with every pixel set to one word or left unset.
 */
#include "BufferFill.h"

#include <algorithm>

namespace {

Bitmap Filled(std::int32_t width, std::int32_t height, std::uint32_t word) {
    Bitmap image = Bitmap::WithUnsetPixels(width, height);
    std::ranges::fill(image.Pixels(), word);
    return image;
}

}  // namespace

Bitmap BufferFill::ImageForFullWriter(std::int32_t width, std::int32_t height) const {
    return pattern_ ? Filled(width, height, *pattern_) : Bitmap::WithUnsetPixels(width, height);
}

Bitmap BufferFill::ImageForQt(std::int32_t width, std::int32_t height) const {
    // Without a pattern the word is 0, never leftover memory.
    return Filled(width, height, pattern_.value_or(0));
}
