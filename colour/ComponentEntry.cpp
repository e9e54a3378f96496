/*
 * Reads the text of a component field into a 32-bit integer, or throws an error that names the
 * field and quotes its text. ParseComponent works through a view of the text, cutting off white
 * space, a sign and the digits from the front in that order; whatever is left at the end makes the
 * text malformed. The form is judged before the range, so a malformed text is never reported as
 * too large. ReadComponents applies this to three fields in turn.
 */
#include "colour/ComponentEntry.h"

#include <algorithm>
#include <limits>

#include "colour/QuotedText.h"
#include "platform/types/Errors.h"
#include "platform/types/Translation.h"

namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Consume(std::string_view& rest, std::string_view prefix) {
    // An empty prefix would match any text, so an empty negative sign in the NumberSigns would
    // make each number negative; it counts as not found instead.
    if (prefix.empty() || !rest.starts_with(prefix)) {
        return false;
    }
    rest.remove_prefix(prefix.size());
    return true;
}

void SkipWhiteSpace(std::string_view& rest) {
    while (!rest.empty() && IsWhiteSpace(rest.front())) {
        rest.remove_prefix(1);
    }
}

// The message with the field's name and its text as the user will recognise them.
std::string AboutField(const char* message, const ComponentText& component) {
    return FillIn(Translate("ComponentEntry", message),
                  {component.name, QuotedText(component.text)});
}

[[noreturn]] void ThrowFormatError(const ComponentText& component) {
    // An empty field is said to be empty, not to hold a pair of quotes.
    const char* message =
        component.text.empty()
            ? Translatable("ComponentEntry",
                           "%1 is empty. Type a whole number from 0 to 255 in it, such as 128.")
            : Translatable("ComponentEntry",
                           "%1 holds %2, which is not a whole number. Type a whole number from 0 "
                           "to 255 in it, in digits only, such as 128.");
    throw FormatError(AboutField(message, component), component.place);
}

[[noreturn]] void ThrowOverflowError(const ComponentText& component) {
    throw OverflowError(AboutField(Translatable("ComponentEntry",
                                                "%1 holds %2, a number far outside 0 to 255. "
                                                "Type a whole number from 0 to 255 in it."),
                                   component),
                        component.place);
}

}  // namespace

std::int32_t ParseComponent(const ComponentText& component, const NumberSigns& signs) {
    std::string_view rest = component.text;
    SkipWhiteSpace(rest);
    // The caller's own sign is tried first and the keyboard's hyphen-minus second. At most one
    // sign is taken: in "-+5" the plus stays behind, no digit follows directly, and the text is
    // refused.
    const bool negative = Consume(rest, signs.negative) || Consume(rest, "-");
    if (!negative && !Consume(rest, signs.positive)) {
        Consume(rest, "+");
    }

    // The magnitude is capped just past the 32-bit range, so that digits after an overflow are
    // still read and a text such as "99999999999x" is reported as not a number at all.
    constexpr std::int64_t Cap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
    // Cap is 2147483649, one more than the magnitude of the lowest value, so "-2147483648" is
    // still read exactly while a capped number is out of range with either sign. In 64 bits, Cap *
    // 10 + 9 cannot overflow.
    std::int64_t magnitude = 0;
    std::size_t digits = 0;
    for (; digits < rest.size() && IsDigit(rest[digits]); ++digits) {
        magnitude = std::min(Cap, magnitude * 10 + (rest[digits] - '0'));
    }
    rest.remove_prefix(digits);
    SkipWhiteSpace(rest);
    // No digits covers an empty field, a lone sign and "- 5", where a space parts sign and digit;
    // a remainder covers "12x" and "1 2".
    if (digits == 0 || !rest.empty()) {
        ThrowFormatError(component);
    }

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        ThrowOverflowError(component);
    }
    return static_cast<std::int32_t>(value);
}

void ReadComponents(const ComponentText& first, const ComponentText& second,
                    const ComponentText& third, const NumberSigns& signs, std::int32_t& firstValue,
                    std::int32_t& secondValue, std::int32_t& thirdValue) {
    // Given "12", "x" and "7", this stores 12, then throws for the second field and leaves the
    // other two values as they were.
    firstValue = ParseComponent(first, signs);
    secondValue = ParseComponent(second, signs);
    thirdValue = ParseComponent(third, signs);
}
