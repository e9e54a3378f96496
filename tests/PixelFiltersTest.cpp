#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Errors.h"
#include "PixelFilters.h"
#include "TestPrinting.h"

TEST(GrayLevel, IsTheExactDoubleResultTruncated) {
    struct Case {
        std::int32_t r, g, b, gray;
    };
    const Case cases[] = {
        {255, 255, 255, 255}, {0, 0, 0, 0},      {1, 1, 1, 0},  // u is 0.9999999999999999
        {10, 10, 10, 9},      {100, 100, 100, 100}, {128, 128, 128, 127},
        {254, 254, 254, 254}, {255, 0, 0, 76},   {0, 255, 0, 150},
        {0, 0, 255, 28},      {0, 23, 13, 14},   // u is 14.999999999999998, not 15
        {0, 1, 31, 4},                           // u is exactly 4.0, not just below it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GrayLevel(c.r, c.g, c.b), c.gray) << c.r << ", " << c.g << ", " << c.b;
    }
}

TEST(GrayLevel, SixtySevenNeutralGreysComeOutOneDarker) {
    std::vector<int> darker;
    for (int v = 0; v < 256; ++v) {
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

TEST(PixelMaps, GreyAndSepiaAreOpaqueWithSepiaLiftingRedAndGreen) {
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

std::vector<std::pair<int, int>> visited;

Color RecordingMap(Color pixel) {
    // Each test pixel carries its own position in red (x) and green (y).
    visited.emplace_back(pixel.R(), pixel.G());
    return Color::FromArgb(pixel.R(), pixel.G(), 99);
}

Bitmap PositionImage(int width, int height) {
    Bitmap image(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            image.SetPixel(x, y, Color::FromArgb(x, y, 0));
        }
    }
    return image;
}

Bitmap Copy(const Bitmap& image) {
    Bitmap copy(image.Width(), image.Height());
    std::ranges::copy(image.Pixels(), copy.Pixels().begin());
    return copy;
}

}  // namespace

TEST(FilterImage, AnyOtherMapGoesColumnByColumnOncePerPixel) {
    for (auto [size, order] :
         {std::pair{1, std::vector<std::pair<int, int>>{{0, 0}}},
          {2, std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}}) {
        Bitmap image = PositionImage(size, size);
        visited.clear();
        FilterImage(image, RecordingMap);
        EXPECT_EQ(visited, order);
        EXPECT_EQ(image.GetPixel(size - 1, 0), Color::FromArgb(size - 1, 0, 99));
    }
}

TEST(FilterImage, FiltersEveryPixelInPlaceLikeThePixelMaps) {
    Bitmap image(17, 5);
    for (std::uint32_t& word : image.Pixels()) {
        word = static_cast<std::uint32_t>(&word - image.Pixels().data()) * 0x9e3779b9u;
    }
    for (PixelMap map : {GrayPixel, SepiaPixel}) {
        Bitmap filtered = Copy(image);
        FilterImage(filtered, map);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                ASSERT_EQ(filtered.GetPixel(x, y), map(image.GetPixel(x, y))) << x << ", " << y;
            }
        }
    }
}
