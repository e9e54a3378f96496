#include "PixelFilters.h"

#include <algorithm>

#include "FilterKernels.h"

double GraySum(std::int32_t red, std::int32_t green, std::int32_t blue) {
    const double s = GrayWeights::red * red + GrayWeights::green * green;
    return s + GrayWeights::blue * blue;
}

std::int32_t GrayLevel(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return static_cast<std::int32_t>(GraySum(red, green, blue));
}

Color PixelMap::operator()(Color pixel) const {
    const std::int32_t gray = GrayLevel(pixel.R(), pixel.G(), pixel.B());
    return Color::FromArgb(std::min(gray + redLift, 255), std::min(gray + greenLift, 255),
                           std::min(gray + blueLift, 255));
}

void FilterImage(Bitmap& image, PixelMap map) {
    // Each pixel's result depends on that pixel alone, so the pass runs through memory in order,
    // in two halves on two threads, and gives the same image as a pass column by column.
    const FilterKernel kernel = SupportedKernels().front().filter;
    RunPass([kernel, map](std::span<std::uint32_t> words) { kernel(words, map); }, image.Pixels(),
            Threading::Halves);
}
