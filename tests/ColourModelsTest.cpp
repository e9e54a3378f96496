#include <gtest/gtest.h>

#include <limits>

#include "ColourModels.h"
#include "Errors.h"

TEST(MIN, GivesTheSmallestOfThreeSignedValues) {
    constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t a1, b1, c1, smallest;
    };
    for (const Case& c : {Case{1, 2, 3, 1},
                          {3, 1, 2, 1},
                          {2, 3, 1, 1},
                          {5, 5, 5, 5},
                          {-1, 0, 1, -1},
                          {0, Lowest, 7, Lowest}}) {
        EXPECT_EQ(MIN(c.a1, c.b1, c.c1), c.smallest) << c.a1 << ", " << c.b1 << ", " << c.c1;
    }
}

TEST(CmyToRgb, EachChannelIs255MinusItsComponentWrappingAround) {
    struct Case {
        std::int32_t C, M, Y, R, G, B;
    };
    for (const Case& c :
         {Case{0, 0, 0, 255, 255, 255},
          {255, 255, 255, 0, 0, 0},
          {0, 128, 255, 255, 127, 0},
          {100, 50, 200, 155, 205, 55},
          {-1, 256, 0, 256, -1, 255},
          {std::numeric_limits<std::int32_t>::min(), 0, 0, -2147483393, 255, 255}}) {
        const Channels rgb = CmyToRgb(c.C, c.M, c.Y);
        EXPECT_EQ(std::tuple(rgb.R, rgb.G, rgb.B), std::tuple(c.R, c.G, c.B))
            << c.C << ", " << c.M << ", " << c.Y;
    }
}

TEST(CmyToCmyk, ReducesByTheBlackPartWithWrappingAndTruncation) {
    struct Case {
        std::int32_t C, M, Y, K, reducedC, reducedM, reducedY;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {128, 128, 128, 128, 0, 0, 0},
        {0, 128, 255, 0, 0, 128, 255},
        {100, 50, 200, 50, 62, 0, 186},
        {64, 128, 192, 64, 0, 85, 170},
        {254, 255, 255, 254, 0, 255, 255},
        {0, 0, -10, -10, 9, 9, 0},
        {-1, 0, 0, -1, 0, 0, 0},
        {300, 300, 300, 300, 0, 0, 0},
        {1001, 1000, 1000, 1000, 0, 0, 0},  // 255 / -745 truncates toward zero
        {400, 300, 300, 300, -566, 0, 0},
        {(1 << 24) + (1 << 16) + (1 << 8) + 3, 0, 0, 0, 1, 0, 0},  // the product wraps to 509
        // Differences wrap: C - K is -1 and Y - K is -2147483648, whose product with 255 wraps
        // back to -2147483648.
        {2147483647, -2147483648, 0, -2147483648, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const CmykComponents cmyk = CmyToCmyk(c.C, c.M, c.Y);
        EXPECT_EQ(std::tuple(cmyk.C, cmyk.M, cmyk.Y, cmyk.K),
                  std::tuple(c.reducedC, c.reducedM, c.reducedY, c.K))
            << c.C << ", " << c.M << ", " << c.Y;
    }
}

TEST(CmyToCmyk, BlackPartOf255IsADivisionByZero) {
    EXPECT_THROW(CmyToCmyk(255, 255, 255), DivideByZeroError);
    EXPECT_THROW(CmyToCmyk(255, 300, 1000), DivideByZeroError);
}
