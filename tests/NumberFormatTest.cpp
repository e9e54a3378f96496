/*
 * Checks how WholeNumber and DecimalNumber write values under five formats that differ in minus
 * sign, decimal separator, group separator and grouping rule. Each test walks one table of value,
 * format and expected text, where the rows refer to the shared format constants. The expected text
 * is also the failure message, so it tells which row went wrong.
 */
#include <gtest/gtest.h>

#include "platform/types/NumberFormat.h"

namespace {

const NumberFormat Plain;
const NumberFormat English{"-", ".", ",", 1};
const NumberFormat German{"-", ",", ".", 1};
// With 2 as the last value, at least two digits must stand before the first separator: 1234 stays
// whole, while 12345 becomes 12.345. With 1, as in German, 1000 already becomes 1.000.
const NumberFormat Spanish{"-", ",", ".", 2};
const NumberFormat WithMinusSign{"\u2212", ".", "", 1};

}  // namespace

TEST(WholeNumber, GroupsDigitsInThreesAsTheLocaleDoes) {
    struct Case {
        std::int64_t value;
        const NumberFormat& format;
        const char* written;
    };
    for (const Case& c : {Case{0, English, "0"},
                          {999, German, "999"},
                          {1000, German, "1.000"},
                          {65025, English, "65,025"},
                          {16843011, German, "16.843.011"},
                          {16843011, Plain, "16843011"},
                          {-2147483648, English, "-2,147,483,648"},
                          {-100000, German, "-100.000"},
                          {4294967296, German, "4.294.967.296"},
                          // Spanish leaves four digits whole, and groups longer numbers fully.
                          {1234, Spanish, "1234"},
                          {-1234, Spanish, "-1234"},
                          {12345, Spanish, "12.345"},
                          {4294967296, Spanish, "4.294.967.296"},
                          {-10, WithMinusSign, "\u221210"}}) {
        EXPECT_EQ(WholeNumber(c.value, c.format), c.written) << c.written;
    }
}

TEST(DecimalNumber, WritesTheShortestDecimalThatReadsBackExactly) {
    struct Case {
        double value;
        const NumberFormat& format;
        const char* written;
    };
    // Digits are dropped only while the text still reads back as the same double, so
    // 150.26999999999998 keeps them all. 1e-7 is written out without an exponent.
    for (const Case& c : {Case{0.3, Plain, "0.3"},
                          {0.3, German, "0,3"},
                          {0.59 * 140, German, "82,6"},
                          {0.9999999999999999, English, "0.9999999999999999"},
                          {150.26999999999998, German, "150,26999999999998"},
                          {255.0, English, "255"},
                          {1234.5, German, "1.234,5"},
                          {1234.5, Spanish, "1234,5"},
                          {1e-7, English, "0.0000001"},
                          {-0.5, WithMinusSign, "\u22120.5"}}) {
        EXPECT_EQ(DecimalNumber(c.value, c.format), c.written) << c.written;
    }
}
