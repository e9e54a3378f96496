#include "PixelFilters.h"

#include <algorithm>

#include "FilterKernels.h"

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

void FilterImage(Bitmap& image, PixelMap map) {
    // Each pixel's result depends on that pixel alone, so the two filters of the program run
    // through memory in order, with vector kernels on two threads, giving the same image. Any
    // other map is applied column by column, left to right and top to bottom within each column.
    if (map == GrayPixel) {
        RunKernel(SupportedKernels().front().gray, image.Pixels(), Threading::Halves);
        return;
    }
    if (map == SepiaPixel) {
        RunKernel(SupportedKernels().front().sepia, image.Pixels(), Threading::Halves);
        return;
    }
    for (std::int32_t x = 0; x < image.Width(); ++x) {
        for (std::int32_t y = 0; y < image.Height(); ++y) {
            image.SetPixel(x, y, map(image.GetPixel(x, y)));
        }
    }
}
