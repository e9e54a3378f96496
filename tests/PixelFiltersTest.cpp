/*
 * Checks the grey and sepia filters from the single pixel up to whole images. Hand-worked values
 * first pin down the grey level and the two pixel maps; those maps then serve as the reference for
 * FilterImage and for each kernel that SupportedKernels offers. The filters work in place, so the
 * tests keep the source apart and filter a copy. The last test runs the kernels on short stretches
 * between guard words, to catch writes outside the span they are given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "imaging/FilterKernels.h"
#include "imaging/PixelFilters.h"
#include "platform/types/Errors.h"
#include "tests/TestPrinting.h"

// The level is the weighted sum of the channels, cut to a whole number rather than rounded: pure
// red gives 0.3 × 255 = 76.5 and so 76.
TEST(GrayLevel, IsTheExactDoubleResultTruncated) {
    struct Case {
        std::int32_t r, g, b, gray;
    };
    const Case cases[] = {
        {255, 255, 255, 255}, {0, 0, 0, 0},         {1, 1, 1, 0},  // u is 0.9999999999999999
        {10, 10, 10, 9},      {100, 100, 100, 100}, {128, 128, 128, 127},
        {254, 254, 254, 254}, {255, 0, 0, 76},      {0, 255, 0, 150},
        {0, 0, 255, 28},      {0, 23, 13, 14},  // u is 14.999999999999998, not 15
        {0, 1, 31, 4},                          // u is exactly 4.0, not just below it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GrayLevel(c.r, c.g, c.b), c.gray) << c.r << ", " << c.g << ", " << c.b;
    }
}

TEST(GrayLevel, SixtySevenNeutralGraysComeOutOneDarker) {
    std::vector<int> darker;
    for (int v = 0; v < 256; ++v) {
        // Each neutral grey must come out as itself or one darker. Zero cannot count as darker,
        // since that would need a level of -1, so it takes the other branch.
        if (GrayLevel(v, v, v) == v - 1) {
            darker.push_back(v);
        } else {
            EXPECT_EQ(GrayLevel(v, v, v), v) << v;
        }
    }
    EXPECT_EQ(darker.size(), 67u);
    for (int v : {1, 2, 4, 5, 8, 10, 128, 252, 253}) {
        EXPECT_NE(std::find(darker.begin(), darker.end(), v), darker.end()) << v;
    }
}

// Sepia's red and green are the grey plus 80, held at 255, and its blue is the grey. Input 128 has
// grey 127 and gives 207, 207, 127. The inputs 175 and 176 sit on either side of the limit: 175 +
// 80 is exactly 255, while 176 + 80 = 256 has to be cut back.
TEST(PixelMaps, GrayAndSepiaAreOpaqueWithSepiaLiftingRedAndGreen) {
    struct Case {
        Color in, gray, sepia;
    };
    const Case cases[] = {
        {Color::FromArgb(0, 0, 0), Color::FromArgb(0, 0, 0), Color::FromArgb(80, 80, 0)},
        {Color::FromArgb(1, 1, 1), Color::FromArgb(0, 0, 0), Color::FromArgb(80, 80, 0)},
        {Color::FromArgb(255, 255, 255), Color::FromArgb(255, 255, 255),
         Color::FromArgb(255, 255, 255)},
        {Color::FromArgb(128, 128, 128), Color::FromArgb(127, 127, 127),
         Color::FromArgb(207, 207, 127)},
        {Color::FromArgb(175, 175, 175), Color::FromArgb(175, 175, 175),
         Color::FromArgb(255, 255, 175)},
        {Color::FromArgb(176, 176, 176), Color::FromArgb(176, 176, 176),
         Color::FromArgb(255, 255, 176)},
        {Color::FromArgb(255, 0, 0), Color::FromArgb(76, 76, 76), Color::FromArgb(156, 156, 76)},
        {Color::FromArgb(0, 255, 255, 255), Color::FromArgb(255, 255, 255),
         Color::FromArgb(255, 255, 255)},  // fully transparent in, opaque out
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GrayPixel(c.in), c.gray) << testing::PrintToString(c.in);
        EXPECT_EQ(SepiaPixel(c.in), c.sepia) << testing::PrintToString(c.in);
    }
}

namespace {

Bitmap Copy(const Bitmap& image) {
    Bitmap copy(image.Width(), image.Height());
    std::ranges::copy(image.Pixels(), copy.Pixels().begin());
    return copy;
}

}  // namespace

TEST(FilterImage, FiltersEveryPixelInPlaceLikeThePixelMaps) {
    // The small sizes leave vector tails of every length; 17 x 5 spans several vectors.
    for (auto [width, height] : {std::pair{1, 1}, {1, 7}, {3, 3}, {17, 5}}) {
        Bitmap image(width, height);
        for (std::uint32_t& word : image.Pixels()) {
            // The multiplier is odd, so different positions give different words, and a pixel
            // filtered from the wrong position shows up. Counting from 1 keeps the first word from
            // being zero.
            word = static_cast<std::uint32_t>(&word - image.Pixels().data() + 1) * 0x9e3779b9u;
        }
        for (const PixelMap map : {GrayPixel, SepiaPixel}) {
            // Each map starts from the unfiltered image; otherwise sepia would be checked on
            // pixels already turned grey.
            Bitmap filtered = Copy(image);
            FilterImage(filtered, map);
            for (int y = 0; y < image.Height(); ++y) {
                for (int x = 0; x < image.Width(); ++x) {
                    ASSERT_EQ(filtered.GetPixel(x, y), map(image.GetPixel(x, y)))
                        << width << " x " << height << " at " << x << ", " << y;
                }
            }
        }
    }
}

namespace {

struct NamedMap {
    const char* name;
    PixelMap map;
};
const NamedMap maps[] = {{"grey", GrayPixel}, {"sepia", SepiaPixel}};

// The per-pixel definition applied to every word, the image the fast passes must equal.
std::vector<std::uint32_t> MappedOneByOne(std::span<const std::uint32_t> words, PixelMap map) {
    std::vector<std::uint32_t> mapped(words.size());
    std::ranges::transform(words, mapped.begin(), [map](std::uint32_t word) {
        return map(Color::FromWord(word)).ToArgb();
    });
    return mapped;
}

// Names the first pixel where the filtered words differ from the expected ones, or is empty.
std::string FirstDifference(std::span<const std::uint32_t> source,
                            std::span<const std::uint32_t> filtered,
                            std::span<const std::uint32_t> expected) {
    // The spans must be equally long: mismatch stops at the end of the shorter one, so a missing
    // tail would not be reported as a difference.
    const auto [left, right] = std::ranges::mismatch(filtered, expected);
    if (left == filtered.end()) {
        return "";
    }
    const auto index = static_cast<std::size_t>(left - filtered.begin());
    std::ostringstream text;
    text << "pixel " << index << std::hex << ": 0x" << source[index] << " gave 0x" << *left
         << ", expected 0x" << *right;
    return text.str();
}

// Every one of the 256^3 colours once, with alpha varying from pixel to pixel.
Bitmap EveryColour() {
    // 4096 × 4096 is 2^24, exactly one pixel for each colour.
    Bitmap image(4096, 4096);
    std::uint32_t rgb = 0;
    for (std::uint32_t& word : image.Pixels()) {
        // The alpha is the low byte of the colour times an odd number, so it takes all 256 values
        // in every run of 256 pixels. Colour 2 gives 2 × 0x9d = 0x13a, alpha 0x3a and the word
        // 0x3a000002.
        word = (rgb * 0x9du & 0xffu) << 24 | rgb;
        ++rgb;
    }
    return image;
}

Bitmap RandomImage(int width, int height) {
    Bitmap image(width, height);
    // The fixed seed gives the same pixels on every run, so a failure can be repeated.
    std::mt19937 random(20240601);
    std::ranges::generate(image.Pixels(),
                          [&random] { return static_cast<std::uint32_t>(random()); });
    return image;
}

}  // namespace

TEST(FilterImage, GivesThePerPixelResultForEveryColourWithEveryKernel) {
    const Bitmap source = EveryColour();
    for (const auto& [name, map] : maps) {
        const std::vector<std::uint32_t> expected = MappedOneByOne(source.Pixels(), map);

        Bitmap image = Copy(source);
        FilterImage(image, map);
        // Comparing a short text with the empty string names the first wrong pixel, where
        // comparing the vectors could print millions of words.
        EXPECT_EQ(FirstDifference(source.Pixels(), image.Pixels(), expected), "")
            << name << " through FilterImage";

        for (const NamedKernel& kernel : SupportedKernels()) {
            // The image still holds the previous filter's output, so the source is put back before
            // each kernel runs.
            std::ranges::copy(source.Pixels(), image.Pixels().begin());
            kernel.filter(image.Pixels(), map);
            EXPECT_EQ(FirstDifference(source.Pixels(), image.Pixels(), expected), "")
                << name << " with the " << kernel.name << " kernel";
        }
    }
}

TEST(FilterKernels, MapEveryLengthAndAlignmentWithoutTouchingTheirNeighbours) {
    constexpr std::uint32_t guard = 0x5a5a5a5au;
    const Bitmap source = RandomImage(40, 1);
    for (const auto& [name, map] : maps) {
        const std::vector<std::uint32_t> expected = MappedOneByOne(source.Pixels(), map);
        for (const NamedKernel& kernel : SupportedKernels()) {
            // The run begins one word after the guard, at word 1, 2 or 4, which varies its
            // alignment. The furthest guard is at 3 + 19 + 1 = 23, well inside the 40 words.
            for (std::size_t start : {0u, 1u, 3u}) {
                // Length 0 puts the two guards side by side, and the kernel must then change
                // nothing.
                for (std::size_t length = 0; length <= 19; ++length) {
                    std::vector<std::uint32_t> words(source.Pixels().begin(),
                                                     source.Pixels().end());
                    words[start] = guard;
                    words[start + length + 1] = guard;
                    const std::span<std::uint32_t> run(words.data() + start + 1, length);
                    kernel.filter(run, map);
                    const std::string where = std::string(name) + " with the " + kernel.name +
                                              " kernel, " + std::to_string(length) +
                                              " words from " + std::to_string(start + 1);
                    EXPECT_TRUE(
                        std::ranges::equal(run, std::span(expected).subspan(start + 1, length)))
                        << where;
                    EXPECT_EQ(words[start], guard) << where;
                    EXPECT_EQ(words[start + length + 1], guard) << where;
                }
            }
        }
    }
}
