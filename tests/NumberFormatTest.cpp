#include <gtest/gtest.h>

#include "platform/types/NumberFormat.h"

namespace {

const NumberFormat English;
const NumberFormat German{"-", ","};
const NumberFormat WithMinusSign{"\u2212", "."};

}  // namespace

TEST(WholeNumber, WritesDigitsWithTheLocalesNegativeSignAndNoGroups) {
    EXPECT_EQ(WholeNumber(0, English), "0");
    EXPECT_EQ(WholeNumber(16843011, German), "16843011");
    EXPECT_EQ(WholeNumber(-2147483648, English), "-2147483648");
    EXPECT_EQ(WholeNumber(-10, WithMinusSign), "\u221210");
}

TEST(DecimalNumber, WritesTheShortestDecimalThatReadsBackExactly) {
    struct Case {
        double value;
        const NumberFormat& format;
        const char* written;
    };
    for (const Case& c : {Case{0.3, English, "0.3"},
                          {0.3, German, "0,3"},
                          {0.59 * 140, German, "82,6"},
                          {0.9999999999999999, English, "0.9999999999999999"},
                          {150.26999999999998, German, "150,26999999999998"},
                          {255.0, English, "255"},
                          {1e-7, English, "0.0000001"},
                          {-0.5, WithMinusSign, "\u22120.5"}}) {
        EXPECT_EQ(DecimalNumber(c.value, c.format), c.written) << c.written;
    }
}
