#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/types/Bitmap.h"
#include "platform/types/Color.h"

// The grey and sepia pixel maps, and the passes that apply one in place: to a run of pixels (a band
// of rows as it arrives) or to a whole image (a corner of the picture shown ahead of its rows).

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

// What a filter makes of one pixel: the tone of its grey level, in which each channel is that
// level raised by the map's lift for the channel, at most 255, and which is opaque. The two
// filters differ in their lifts alone, which is all the fast kernels of FilterPixels take from
// them.
struct PixelMap {
    std::uint8_t redLift;
    std::uint8_t greenLift;
    std::uint8_t blueLift;

    // The colour of grey level `gray` (0..255) under this map. Built as a word: every channel is
    // 0..255 already, and Color::FromArgb's checks would cost more than the rest.
    constexpr Color Tone(std::int32_t gray) const {
        const auto raised = [gray](std::int32_t lift) {
            return static_cast<std::uint32_t>(std::min(gray + lift, 255));
        };
        return Color::FromWord(0xff000000u | raised(redLift) << 16 | raised(greenLift) << 8 |
                               raised(blueLift));
    }

    Color operator()(Color pixel) const { return Tone(GrayLevel(pixel.R(), pixel.G(), pixel.B())); }
};

// The grey of a pixel: every channel is its grey level.
inline constexpr PixelMap GrayPixel{0, 0, 0};

// The sepia of a pixel: red and green are its grey level raised by twice SepiaDepth (80), at most
// 255; blue is the grey level.
inline constexpr PixelMap SepiaPixel{2 * SepiaDepth, 2 * SepiaDepth, 0};

// Replaces every pixel of the image by the map's result for it, in place.
void FilterImage(Bitmap& image, PixelMap map);
// The same for a run of an image's pixels: a band of rows as it arrives.
void FilterPixels(std::span<std::uint32_t> pixels, PixelMap map);
