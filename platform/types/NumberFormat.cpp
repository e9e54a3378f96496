#include "platform/types/NumberFormat.h"

#include <array>
#include <charconv>

namespace {

std::string WithLocaleSigns(std::string_view plain, const NumberFormat& format) {
    std::string written;
    for (const char c : plain) {
        if (c == '-') {
            written += format.negative;
        } else if (c == '.') {
            written += format.decimalPoint;
        } else {
            written += c;
        }
    }
    return written;
}

}  // namespace

std::string WholeNumber(std::int64_t value, const NumberFormat& format) {
    return WithLocaleSigns(std::to_string(value), format);
}

std::string DecimalNumber(double value, const NumberFormat& format) {
    // Room for the shortest fixed form of any double: the longest, that of a tiny negative
    // one, has fewer than 330 characters.
    std::array<char, 330> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed);
    return WithLocaleSigns(std::string_view(digits.data(), written.ptr), format);
}
