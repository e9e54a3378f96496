#pragma once

#include <cstdint>
#include <string>

// How the user's locale writes numbers in a text: its negative sign and its decimal point.
struct NumberFormat {
    std::string negative = "-";
    std::string decimalPoint = ".";
};

// A whole number in decimal digits with no group separators, as the component fields take it.
std::string WholeNumber(std::int64_t value, const NumberFormat& format);

// The shortest decimal that reads back as exactly this double, such as 0.3 or
// 0.9999999999999999, never in exponent form.
std::string DecimalNumber(double value, const NumberFormat& format);
