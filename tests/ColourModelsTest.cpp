/*
 * Pins the arithmetic of the colour conversions with tables of inputs and exact results. CMY goes
 * to RGB and to CMYK in signed 32-bit numbers that may lie outside 0..255; overflow wraps and
 * division truncates toward zero. WorkOutCmyk exposes the intermediate steps, and its results must
 * agree with those of CmyToCmyk. The two differ when the black part is 255: one reports no
 * reductions, the other throws.
 */
#include <gtest/gtest.h>

#include <limits>

#include "colour/ColourModels.h"
#include "platform/types/Errors.h"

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
    // In the last case 255 + 2147483648 is 2147483903, which exceeds the range and wraps to
    // -2147483393.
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
    // K is the smallest input, and each component becomes (component - K) * 255 / (255 - K). For
    // 100, 50, 200, K is 50 and the divisor 205: 50 * 255 = 12750 gives 62, and 150 * 255 = 38250
    // gives 186. The smallest component always reduces to 0.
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
    // Only the smallest component decides: the others may exceed 255, and the divisor 255 - K is
    // still 0.
    EXPECT_THROW(CmyToCmyk(255, 300, 1000), DivideByZeroError);
}

TEST(WorkOutCmyk, GivesEachStepAndWhetherAnyWrappedAround) {
    struct Case {
        std::int32_t C, M, Y, K, divisor;
        // Each reduction lists the difference from K, that difference times 255, and the quotient.
        Reduction c, m, y;
        bool wrapped;
    };
    // The wrapped flag is about overflow only. Negative or oversized inputs leave it false as long
    // as each step fits, as with 1001, 1000, 1000, whose divisor is -745.
    const Case cases[] = {
        {100, 50, 200, 50, 205, {50, 12750, 62}, {0, 0, 0}, {150, 38250, 186}, false},
        {0, 0, -10, -10, 265, {10, 2550, 9}, {10, 2550, 9}, {0, 0, 0}, false},
        {1001, 1000, 1000, 1000, -745, {1, 255, 0}, {0, 0, 0}, {0, 0, 0}, false},
        {16843011, 0, 0, 0, 255, {16843011, 509, 1}, {0, 0, 0}, {0, 0, 0}, true},
        {2147483647,
         -2147483648,
         0,
         -2147483648,
         -2147483393,
         {-1, -255, 0},
         {0, 0, 0},
         {-2147483648, -2147483648, 1},
         true},
    };
    // Turns a Reduction into a tuple, so that its three steps are compared in one expectation.
    const auto steps = [](const Reduction& r) {
        return std::tuple(r.difference, r.product, r.reduced);
    };
    for (const Case& c : cases) {
        const CmykWorking working = WorkOutCmyk(c.C, c.M, c.Y);
        const std::string name =
            std::to_string(c.C) + ", " + std::to_string(c.M) + ", " + std::to_string(c.Y);
        EXPECT_EQ(std::tuple(working.K, working.divisor, working.wrapped),
                  std::tuple(c.K, c.divisor, c.wrapped))
            << name;
        // Must be an ASSERT, because the next statement dereferences the optional.
        ASSERT_TRUE(working.reductions) << name;
        const auto& [c1, m1, y1] = *working.reductions;
        EXPECT_EQ(steps(c1), steps(c.c)) << name;
        EXPECT_EQ(steps(m1), steps(c.m)) << name;
        EXPECT_EQ(steps(y1), steps(c.y)) << name;
        const CmykComponents result = CmyToCmyk(c.C, c.M, c.Y);
        EXPECT_EQ(std::tuple(result.C, result.M, result.Y),
                  std::tuple(c1.reduced, m1.reduced, y1.reduced))
            << name << ": CmyToCmyk gives the working's result";
    }
}

// Here the division by zero is reported as an empty optional, with K and the divisor still filled
// in, so a caller can show why there is no result.
TEST(WorkOutCmyk, HasNoReductionsWhenTheBlackPartIs255) {
    const CmykWorking working = WorkOutCmyk(255, 300, 1000);
    EXPECT_EQ(working.K, 255);
    EXPECT_EQ(working.divisor, 0);
    EXPECT_FALSE(working.reductions);
}

TEST(RgbToCmy, EachComponentIs255MinusItsChannel) {
    const CmyComponents cmy = RgbToCmy({193, 255, 69});
    EXPECT_EQ(std::tuple(cmy.C, cmy.M, cmy.Y), std::tuple(62, 0, 186));
}

TEST(RgbToHsv, GivesHueInDegreesAndSaturationAndValueInPercent) {
    struct Case {
        Channels rgb;
        std::optional<std::int32_t> hue;
        std::int32_t saturation, value;
    };
    // Greys have no hue, which is different from a hue of 0, the value for red. For 193, 255, 69
    // the spread is 255 - 69 = 186: the hue is 60 * (2 + (69 - 193) / 186) = 80, the saturation
    // 186 / 255 = 73 percent and the value 100. For 1, 0, 0 the saturation is full although the
    // value, 0.39 percent, rounds to 0.
    for (const Case& c : {Case{{0, 0, 0}, std::nullopt, 0, 0},
                          {{255, 255, 255}, std::nullopt, 0, 100},
                          {{128, 128, 128}, std::nullopt, 0, 50},
                          {{255, 0, 0}, 0, 100, 100},
                          {{0, 255, 0}, 120, 100, 100},
                          {{0, 0, 255}, 240, 100, 100},
                          {{193, 255, 69}, 80, 73, 100},
                          {{255, 127, 0}, 30, 100, 100},  // 29.88 degrees, rounded
                          {{255, 0, 1}, 0, 100, 100},     // 359.76 degrees comes round to 0
                          {{255, 0, 128}, 330, 100, 100},
                          {{1, 0, 0}, 0, 100, 0}}) {
        const Hsv hsv = RgbToHsv(c.rgb);
        EXPECT_EQ(std::tuple(hsv.hue, hsv.saturation, hsv.value),
                  std::tuple(c.hue, c.saturation, c.value))
            << c.rgb.R << ", " << c.rgb.G << ", " << c.rgb.B;
    }
}
