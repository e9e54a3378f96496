#include "PixelFilters.h"

#include <algorithm>

std::int32_t GrayLevel(std::int32_t red, std::int32_t green, std::int32_t blue) {
    const double s = 0.3 * red + 0.59 * green;
    const double u = s + 0.11 * blue;
    return static_cast<std::int32_t>(u);
}

Color GrayPixel(Color pixel) {
    const std::int32_t gray = GrayLevel(pixel.R(), pixel.G(), pixel.B());
    return Color::FromArgb(gray, gray, gray);
}

Color SepiaPixel(Color pixel) {
    const std::int32_t gray = GrayLevel(pixel.R(), pixel.G(), pixel.B());
    const std::int32_t red = std::min(gray + 2 * SepiaDepth, 255);
    const std::int32_t green = std::min(gray + 2 * SepiaDepth, 255);
    const std::int32_t blue = std::min(gray, 255);
    return Color::FromArgb(red, green, blue);
}

namespace {

// The same results as GrayPixel and SepiaPixel, computed on a pixel's 0xAARRGGBB word.
std::uint32_t GrayWord(std::uint32_t word) {
    const auto gray = static_cast<std::uint32_t>(
        GrayLevel(std::int32_t(word >> 16 & 0xff), std::int32_t(word >> 8 & 0xff), std::int32_t(word & 0xff)));
    return 0xff000000u | gray << 16 | gray << 8 | gray;
}

std::uint32_t SepiaWord(std::uint32_t word) {
    const auto gray = static_cast<std::uint32_t>(
        GrayLevel(std::int32_t(word >> 16 & 0xff), std::int32_t(word >> 8 & 0xff), std::int32_t(word & 0xff)));
    const std::uint32_t lifted = std::min(gray + 2 * SepiaDepth, 255u);
    return 0xff000000u | lifted << 16 | lifted << 8 | gray;
}

template <std::uint32_t (*Word)(std::uint32_t)>
void FilterWords(Bitmap& image) {
    for (std::uint32_t& word : image.Pixels()) {
        word = Word(word);
    }
}

}  // namespace

void FilterImage(Bitmap& image, PixelMap map) {
    // Each pixel's result depends on that pixel alone, so the two filters of the program run
    // through memory in order, much faster, giving the same image. Any other map is applied
    // column by column, left to right and top to bottom within each column.
    if (map == GrayPixel) {
        FilterWords<GrayWord>(image);
        return;
    }
    if (map == SepiaPixel) {
        FilterWords<SepiaWord>(image);
        return;
    }
    for (std::int32_t x = 0; x < image.Width(); ++x) {
        for (std::int32_t y = 0; y < image.Height(); ++y) {
            image.SetPixel(x, y, map(image.GetPixel(x, y)));
        }
    }
}
