#pragma once

#include <cstdint>

#include "Bitmap.h"
#include "Color.h"
#include "FilterKernels.h"

// The grey and sepia pixel filters, and the pass that applies one to a whole image in place.

// How far sepia lifts red and green above the grey level: each by twice this depth.
constexpr std::int32_t SepiaDepth = 40;

// The weights of red, green and blue in the grey level: the television luma weights to two
// decimals, each the nearest double to that decimal.
struct GrayWeights {
    static constexpr double red = 0.3;
    static constexpr double green = 0.59;
    static constexpr double blue = 0.11;
};

// The grey level before truncation, ((0.3 * red + 0.59 * green) + 0.11 * blue), each step an
// IEEE double operation rounded to nearest; always 0..255.
double GraySum(std::int32_t red, std::int32_t green, std::int32_t blue);

// The grey level: GraySum truncated toward zero; always 0..255.
std::int32_t GrayLevel(std::int32_t red, std::int32_t green, std::int32_t blue);

// The opaque grey of a pixel: every channel is its grey level.
Color GrayPixel(Color pixel);

// The opaque sepia of a pixel: (min(gray + 80, 255), min(gray + 80, 255), gray).
Color SepiaPixel(Color pixel);

using PixelMap = Color (*)(Color);

// A filter of whole images: the pixel map that defines its result, and the kernel, one of each
// kernel set, that gives the same result over a run of pixels many times faster.
struct PixelFilter {
    PixelMap map;
    WordKernel KernelSet::*kernel;
};

inline constexpr PixelFilter GrayFilter{GrayPixel, &KernelSet::gray};
inline constexpr PixelFilter SepiaFilter{SepiaPixel, &KernelSet::sepia};

// Replaces every pixel of the image by the filter's map of it, in place; the alpha of the result
// is 255.
void FilterImage(Bitmap& image, const PixelFilter& filter);
