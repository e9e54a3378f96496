#include "PixelFilters.h"

#include <algorithm>

double GraySum(std::int32_t red, std::int32_t green, std::int32_t blue) {
    const double s = GrayWeights::red * red + GrayWeights::green * green;
    return s + GrayWeights::blue * blue;
}

std::int32_t GrayLevel(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return static_cast<std::int32_t>(GraySum(red, green, blue));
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

void FilterImage(Bitmap& image, const PixelFilter& filter) {
    // Each pixel's result depends on that pixel alone, so the pass runs through memory in order,
    // in two halves on two threads, and gives the same image as a pass column by column.
    RunKernel(SupportedKernels().front().*filter.kernel, image.Pixels(), Threading::Halves);
}
