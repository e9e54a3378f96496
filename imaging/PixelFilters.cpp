#include "imaging/PixelFilters.h"

#include "imaging/FilterKernels.h"

double GraySum(std::int32_t red, std::int32_t green, std::int32_t blue) {
    const double s = GrayWeights::red * red + GrayWeights::green * green;
    return s + GrayWeights::blue * blue;
}

std::int32_t GrayLevel(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return static_cast<std::int32_t>(GraySum(red, green, blue));
}

void FilterImage(Bitmap& image, PixelMap map) {
    // Each pixel's result depends on that pixel alone: the whole image is one run of pixels.
    FilterPixels(image.Pixels(), map);
}

void FilterPixels(std::span<std::uint32_t> pixels, PixelMap map) {
    SupportedKernels().front().filter(pixels, map);
}
