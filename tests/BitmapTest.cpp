/*
 * Pins down Bitmap's contract: a new image is fully transparent, pixels are packed as ARGB, and a
 * bad size or position throws ArgumentError.
 */
#include <gtest/gtest.h>

#include "platform/types/Bitmap.h"
#include "platform/types/Errors.h"
#include "tests/TestPrinting.h"

TEST(Bitmap, StartsTransparentBlackAndKeepsWhatIsSetAlphaIncluded) {
    Bitmap image(3, 2);
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
    EXPECT_EQ(image.GetPixel(2, 1), Color::FromArgb(0, 0, 0, 0));

    image.SetPixel(2, 1, Color::FromArgb(10, 20, 30, 40));
    EXPECT_EQ(image.GetPixel(2, 1), Color::FromArgb(10, 20, 30, 40));
    EXPECT_EQ(image.ScanLine(1)[2], 0x0a141e28u) << "x is the column, y the row";
}

TEST(Bitmap, PixelOutsideTheImageIsAnArgumentError) {
    Bitmap image(3, 2);
    // Covers one step beyond each edge, then values so large that a careless offset calculation
    // would overflow.
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {2147483647, 2147483647}}) {
        EXPECT_THROW(image.GetPixel(x, y), ArgumentError) << x << ", " << y;
        EXPECT_THROW(image.SetPixel(x, y, Color::Blue()), ArgumentError) << x << ", " << y;
    }
    EXPECT_THROW(Bitmap().GetPixel(0, 0), ArgumentError);
}

TEST(Bitmap, SizeMustBePositiveAndWithinTheLimit) {
    // 65536 x 65536 is 2^32, which wraps to 0 in 32 bits, so the limit has to be checked in wider
    // arithmetic.
    for (auto [width, height] : {std::pair{0, 1}, {1, 0}, {-1, 5}, {65536, 65536}}) {
        EXPECT_THROW(Bitmap(width, height), ArgumentError) << width << " x " << height;
    }
}
