#include "platform/types/NumberFormat.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {

constexpr std::size_t GroupSize = 3;

NumberFormat installed;

// The digits with the format's separator between groups of three, counted from the right.
std::string Grouped(std::string_view digits, const NumberFormat& format) {
    const auto shortest = GroupSize + static_cast<std::size_t>(format.minimumGroupingDigits);
    if (format.groupSeparator.empty() || digits.size() < shortest) {
        return std::string(digits);
    }
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % GroupSize == 0) {
            grouped += format.groupSeparator;
        }
        grouped += digits[at];
    }
    return grouped;
}

// A number written plainly ("-1234.5") as the format writes it.
std::string AsFormatted(std::string_view plain, const NumberFormat& format) {
    std::string written;
    if (plain.starts_with('-')) {
        written = format.negative;
        plain.remove_prefix(1);
    }
    const std::size_t point = plain.find('.');
    written += Grouped(plain.substr(0, point), format);
    if (point != std::string_view::npos) {
        written += format.decimalPoint;
        written += plain.substr(point + 1);
    }
    return written;
}

}  // namespace

std::string WholeNumber(std::int64_t value, const NumberFormat& format) {
    return AsFormatted(std::to_string(value), format);
}

std::string DecimalNumber(double value, const NumberFormat& format) {
    // Room for the shortest fixed form of any double: the longest, that of a tiny negative
    // one, has fewer than 330 characters.
    std::array<char, 330> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed);
    return AsFormatted(std::string_view(digits.data(), written.ptr), format);
}

const NumberFormat& UserNumberFormat() {
    return installed;
}

void InstallNumberFormat(const NumberFormat& format) {
    installed = format;
}
