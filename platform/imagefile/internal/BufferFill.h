#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Bitmap.h"

// How the loader starts the images that decoders write into. The program leaves an image unset
// where the decoder writes every pixel or fails (libjpeg, our own conversions), and zero-fills
// the images it hands to Qt's decoders, some of which leave pixels unwritten in files they
// accept. The fuzzer instead starts every image with a pattern of its own and loads each file
// twice, so that a pixel no decoder wrote shows up as a difference between the two loads.
class BufferFill {
public:
    static BufferFill ForProgram() { return BufferFill(std::nullopt); }
    static BufferFill WithPattern(std::uint32_t pattern) { return BufferFill(pattern); }

    // An image for a decoder that writes every pixel or fails.
    Bitmap ImageForFullWriter(std::int32_t width, std::int32_t height) const;
    // An image for a decoder that may leave pixels unwritten.
    Bitmap ImageForQt(std::int32_t width, std::int32_t height) const;

private:
    explicit BufferFill(std::optional<std::uint32_t> pattern) : pattern_(pattern) {}

    std::optional<std::uint32_t> pattern_;
};

// Loads the file as LoadBitmap does, starting its images as fill says.
Bitmap LoadBitmap(const std::string& path, const BufferFill& fill);
