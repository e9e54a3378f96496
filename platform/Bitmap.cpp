/*
 * Holds an image as one block of 32-bit words, row after row without gaps. The constructor settles
 * the size, and GetPixel and SetPixel reach the block through CheckedIndex, which throws for a
 * place outside it.
 */
#include "Bitmap.h"

#include <string>

#include "Errors.h"

namespace {

std::string SizeText(std::int32_t width, std::int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

Bitmap::Bitmap(std::int32_t width, std::int32_t height) : width_(width), height_(height) {
    // Multiplied in 64 bits, as 65536 x 65536 would overflow 32.
    if (width < 1 || height < 1 || std::int64_t{width} * height > MaxPixels) {
        throw ArgumentError("An image of " + SizeText(width, height) +
                            " pixels cannot be made: each side must be at least 1 and the image "
                            "at most " +
                            std::to_string(MaxPixels) + " pixels.");
    }
    // Comes after the size check, so no refused size is allocated; make_unique zeroes the words,
    // making every pixel transparent black.
    pixels_ = std::make_unique<std::uint32_t[]>(PixelCount());
}

Color Bitmap::GetPixel(std::int32_t x, std::int32_t y) const {
    return Color::FromWord(pixels_[CheckedIndex(x, y)]);
}

void Bitmap::SetPixel(std::int32_t x, std::int32_t y, Color color) {
    pixels_[CheckedIndex(x, y)] = color.ToArgb();
}

std::size_t Bitmap::PixelCount() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
}

std::size_t Bitmap::RowOffset(std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
}

std::size_t Bitmap::CheckedIndex(std::int32_t x, std::int32_t y) const {
    if (x < 0 || x >= width_ || y < 0 || y >= height_) {
        throw ArgumentError("The pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") lies outside the " + SizeText(width_, height_) + " image.");
    }
    // In an image 10 wide, (3, 2) is word 2 * 10 + 3 = 23.
    return RowOffset(y) + static_cast<std::size_t>(x);
}
