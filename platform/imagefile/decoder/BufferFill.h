#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Bitmap.h"

// Sets every word of words to word. It copies ever larger runs of the words already set, so that
// an image of hundreds of megabytes is filled at the speed of memcpy, also under the sanitizers.
void FillWords(std::span<std::uint32_t> words, std::uint32_t word);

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
