#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/types/Color.h"
#include "platform/types/Geometry.h"

// A raster image in memory: Width x Height pixels, each a 0xAARRGGBB word, rows packed top to
// bottom with no padding, so a whole-image pass can treat the pixels as one array.
class Bitmap {
public:
    // The most pixels an image may have: 128 Mi, a 512 MiB buffer, beyond every camera's photos.
    static constexpr std::int64_t MaxPixels = std::int64_t{1} << 27;

    // No image: 0 x 0 pixels.
    Bitmap() = default;
    // A transparent black image; throws ArgumentError for a size below 1 or above MaxPixels.
    Bitmap(std::int32_t width, std::int32_t height);
    // An image whose pixels hold whatever the memory held, for a decoder that writes every one of
    // them: filling them first would cost a whole extra pass over a large image.
    static Bitmap WithUnsetPixels(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }

    // x is the column (0 at the left), y the row (0 at the top); throws ArgumentError outside.
    Color GetPixel(std::int32_t x, std::int32_t y) const;
    void SetPixel(std::int32_t x, std::int32_t y, Color color);

    // A copy of the image's top-left corner of at most `size`, which is at least 1 x 1.
    Bitmap TopLeft(Size size) const;

    std::span<std::uint32_t> Pixels() { return {pixels_.get(), PixelCount()}; }
    std::span<const std::uint32_t> Pixels() const { return {pixels_.get(), PixelCount()}; }
    std::uint32_t* ScanLine(std::int32_t y) { return pixels_.get() + RowOffset(y); }
    const std::uint32_t* ScanLine(std::int32_t y) const { return pixels_.get() + RowOffset(y); }

private:
    std::size_t PixelCount() const;
    std::size_t RowOffset(std::int32_t y) const;
    std::size_t CheckedIndex(std::int32_t x, std::int32_t y) const;

    struct UnsetPixels {};
    Bitmap(std::int32_t width, std::int32_t height, UnsetPixels);

    struct FreePixels {
        void operator()(std::uint32_t* pixels) const;
    };

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::unique_ptr<std::uint32_t[], FreePixels> pixels_;
};
