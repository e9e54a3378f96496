#pragma once

#include <cstdint>
#include <string>

// How the user's locale writes numbers in a text: its negative sign, its decimal sign, and how it
// groups the digits of a whole part in threes. The program writes its own negative numbers with the
// typographic minus sign, not the keyboard's hyphen.
struct NumberFormat {
    std::string negative = "\u2212";
    std::string decimalPoint = ".";
    // Between groups of three digits; none means digits are never grouped.
    std::string groupSeparator;
    // Digits are grouped only in numbers of at least 3 + this many digits: Spanish writes 1234
    // but 12.345.
    int minimumGroupingDigits = 1;
};

// A whole number in decimal digits, grouped as the format groups them.
std::string WholeNumber(std::int64_t value, const NumberFormat& format);

// The shortest decimal that reads back as exactly this double, such as 0.3 or
// 0.9999999999999999, never in exponent form; its whole part grouped as the format groups it.
std::string DecimalNumber(double value, const NumberFormat& format);

// How the user's locale writes numbers, once the window layer has installed it; until then the
// plain format, with no groups.
const NumberFormat& UserNumberFormat();
// Makes every later UserNumberFormat give `format`.
void InstallNumberFormat(const NumberFormat& format);
