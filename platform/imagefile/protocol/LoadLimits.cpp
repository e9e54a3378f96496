#include "platform/imagefile/protocol/LoadLimits.h"

std::int64_t BitmapBytes(std::int64_t width, std::int64_t height) {
    return width * height * std::int64_t{sizeof(std::uint32_t)};
}

bool IsWithinPixelLimit(std::uint64_t width, std::uint64_t height) {
    // Each side at most MaxPixels (2^27) keeps the product below 2^54.
    constexpr auto limit = static_cast<std::uint64_t>(MaxPixels);
    return width >= 1 && height >= 1 && width <= limit && height <= limit &&
           width * height <= limit;
}
