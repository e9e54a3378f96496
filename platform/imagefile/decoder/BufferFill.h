#pragma once

#include <cstdint>
#include <optional>

#include "Bitmap.h"

// How the decoders start the images they write into. The program leaves an image unset where
// the decoder writes every pixel or fails (libjpeg, libpng, our own conversions), and zero-fills
// the images it hands to Qt's decoders, some of which leave pixels unwritten in files they accept
// (those a run-length BMP skips, say). The fuzzer instead starts every image with a pattern of its
// own and decodes each file twice, so that a pixel no decoder wrote shows up as a difference.
class BufferFill {
public:
    static BufferFill ForProgram() { return BufferFill(std::nullopt); }
    static BufferFill WithPattern(std::uint32_t pattern) { return BufferFill(pattern); }

    // An image for a decoder that writes every pixel or fails.
    Bitmap ImageForFullWriter(std::int32_t width, std::int32_t height) const;
    // The word an image for Qt starts with (its bytes, for images of other pixel formats).
    std::uint32_t WordForQt() const { return pattern_.value_or(0); }

private:
    explicit BufferFill(std::optional<std::uint32_t> pattern) : pattern_(pattern) {}

    std::optional<std::uint32_t> pattern_;
};
