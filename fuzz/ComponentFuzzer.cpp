// Fuzzes the component text rule and the RGB, CMY and CMYK swatch colours against a plain
// reference kept in this file: the text rule read another way, the arithmetic done in 64 bits and
// reduced to 32. Any disagreement, and any exception but the command errors, aborts.
//
// Input: one options byte (bit 0: the locale signs "+" and U+2212 instead of "+" and "-"), then
// the three field texts separated by the byte 0xFF, which no UTF-8 text holds.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "colour/ColourModels.h"
#include "colour/ComponentEntry.h"
#include "platform/types/Color.h"
#include "platform/types/Errors.h"
#include "platform/types/NumberFormat.h"

namespace {

enum class Kind { None, Format, Overflow, DivideByZero, Argument };

const char* Name(Kind kind) {
    switch (kind) {
        case Kind::None:
            return "no error";
        case Kind::Format:
            return "format error";
        case Kind::Overflow:
            return "overflow error";
        case Kind::DivideByZero:
            return "division by zero";
        case Kind::Argument:
            return "argument error";
    }
    return "?";
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "Component check failed: %s\n", what.c_str());
    std::abort();
}

void ExpectKind(const char* step, Kind actual, Kind expected) {
    if (actual != expected) {
        Fail(std::string(step) + " gave " + Name(actual) + ", the reference " + Name(expected));
    }
}

void ExpectValue(const char* step, std::int64_t actual, std::int64_t expected) {
    if (actual != expected) {
        Fail(std::string(step) + " gave " + std::to_string(actual) + ", the reference " +
             std::to_string(expected));
    }
}

// Which command error the step ended with; a step throws nothing else.
Kind KindOf(const char* step, const CommandError& error) {
    if (dynamic_cast<const FormatError*>(&error)) {
        return Kind::Format;
    }
    if (dynamic_cast<const OverflowError*>(&error)) {
        return Kind::Overflow;
    }
    if (dynamic_cast<const DivideByZeroError*>(&error)) {
        return Kind::DivideByZero;
    }
    if (dynamic_cast<const ArgumentError*>(&error)) {
        return Kind::Argument;
    }
    Fail(std::string(step) + " ended with " + error.Kind() + ": " + error.what());
}

// Runs one step of the program; the message of its error, if any, goes to *message.
template <typename Step>
Kind Outcome(const char* step, Step&& run, std::string* message = nullptr) {
    try {
        run();
        return Kind::None;
    } catch (const CommandError& error) {
        if (message) {
            *message = error.what();
        }
        return KindOf(step, error);
    } catch (const std::exception& error) {
        Fail(std::string(step) + " threw an unexpected exception: " + error.what());
    } catch (...) {
        Fail(std::string(step) + " threw something that is not an exception");
    }
}

// ---- The reference ----

struct Reading {
    Kind kind = Kind::None;
    std::int32_t value = 0;
};

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

// Trims the white space off both ends, takes off one sign, and requires digits only; the value
// is out of range when it has more than ten significant digits or lies past the int32 bounds.
Reading ReferenceRead(std::string_view text, const NumberSigns& signs) {
    const std::size_t begin = text.find_first_not_of(WhiteSpace);
    if (begin == std::string_view::npos) {
        return {Kind::Format};
    }
    std::string_view body = text.substr(begin, text.find_last_not_of(WhiteSpace) + 1 - begin);

    bool negative = false;
    const std::pair<std::string_view, bool> knownSigns[] = {
        {"+", false}, {"-", true}, {signs.positive, false}, {signs.negative, true}};
    for (const auto& [sign, isNegative] : knownSigns) {
        if (!sign.empty() && body.starts_with(sign)) {
            negative = isNegative;
            body.remove_prefix(sign.size());
            break;
        }
    }
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (body.empty() || !std::all_of(body.begin(), body.end(), isDigit)) {
        return {Kind::Format};
    }

    const std::size_t firstSignificant = body.find_first_not_of('0');
    const std::string_view significant = firstSignificant == std::string_view::npos
                                             ? std::string_view()
                                             : body.substr(firstSignificant);
    if (significant.size() > 10) {
        return {Kind::Overflow};
    }
    std::int64_t magnitude = 0;
    for (const char digit : significant) {
        magnitude = magnitude * 10 + (digit - '0');
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < -2147483648LL || value > 2147483647LL) {
        return {Kind::Overflow};
    }
    return {Kind::None, static_cast<std::int32_t>(value)};
}

// The exact result taken modulo 2^32 into -2^31..2^31-1.
std::int32_t Wrap(std::int64_t exact) {
    std::int64_t low = exact & 0xFFFFFFFFLL;
    if (low >= 0x80000000LL) {
        low -= 0x100000000LL;
    }
    return static_cast<std::int32_t>(low);
}

struct ReferenceCmyk {
    Kind kind = Kind::None;
    std::int32_t C = 0, M = 0, Y = 0, K = 0;
};

// 64-bit division truncates toward zero, as component division must.
ReferenceCmyk ReferenceReduce(std::int32_t C, std::int32_t M, std::int32_t Y) {
    const std::int32_t K = std::min({C, M, Y});
    const std::int32_t divisor = Wrap(std::int64_t{255} - K);
    if (divisor == 0) {
        return {Kind::DivideByZero};
    }
    const auto reduce = [&](std::int32_t component) {
        const std::int32_t difference = Wrap(std::int64_t{component} - K);
        const std::int32_t product = Wrap(std::int64_t{difference} * 255);
        return Wrap(std::int64_t{product} / divisor);
    };
    return {Kind::None, reduce(C), reduce(M), reduce(Y), K};
}

// Either the colour, or the argument error with the first channel out of range and its value.
struct ReferenceColour {
    Kind kind = Kind::None;
    std::uint32_t argb = 0;
    std::string badChannel;
    std::int32_t badValue = 0;
};

ReferenceColour ReferenceFromArgb(std::int32_t r, std::int32_t g, std::int32_t b) {
    const std::pair<const char*, std::int32_t> channels[] = {{"red", r}, {"green", g}, {"blue", b}};
    for (const auto& [name, value] : channels) {
        if (value < 0 || value > 255) {
            return {Kind::Argument, 0, name, value};
        }
    }
    const std::uint32_t argb = 0xFF000000u | static_cast<std::uint32_t>(r) << 16 |
                               static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
    return {Kind::None, argb, "", 0};
}

// ---- The comparisons ----

constexpr std::array<const char*, 3> FieldNames = {"The first field,", "The second field,",
                                                   "The third field,"};

// A message shows what the user typed in a form that cannot hide or reorder the text around it:
// well-formed UTF-8 without control characters, bidirectional controls or other invisible ones.
void ExpectVisible(const std::string& message) {
    for (std::size_t at = 0; at < message.size();) {
        const auto lead = static_cast<unsigned char>(message[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
        if (lead < 0x20 || lead == 0x7f || (lead >= 0x80 && lead < 0xc2) || lead > 0xf4 ||
            at + length > message.size()) {
            Fail("the message \"" + message + "\" holds a control or invalid byte");
        }
        char32_t c = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(message[at + i]);
            if ((next & 0xc0) != 0x80) {
                Fail("the message \"" + message + "\" is not UTF-8");
            }
            c = c << 6 | (next & 0x3f);
        }
        if ((c >= 0x80 && c <= 0x9f) || c == 0x061c || (c >= 0x200b && c <= 0x200f) ||
            (c >= 0x2028 && c <= 0x202e) || (c >= 0x2060 && c <= 0x2069) || c == 0xfeff) {
            Fail("the message \"" + message + "\" holds the invisible character U+" +
                 std::to_string(static_cast<unsigned>(c)));
        }
        at += length;
    }
}

void CheckEachText(const std::array<std::string_view, 3>& texts, const NumberSigns& signs) {
    for (std::size_t field = 0; field < texts.size(); ++field) {
        const Reading expected = ReferenceRead(texts[field], signs);
        std::int32_t value = 0;
        std::string message;
        const Kind kind = Outcome(
            "ParseComponent",
            [&] {
                value = ParseComponent({field, FieldNames[field], texts[field]}, signs);
            },
            &message);
        ExpectKind("ParseComponent", kind, expected.kind);
        if (kind == Kind::None) {
            ExpectValue("ParseComponent", value, expected.value);
        } else if (message.find(FieldNames[field]) == std::string::npos) {
            Fail("the message \"" + message + "\" does not name \"" +
                 std::string(FieldNames[field]) + "\"");
        } else {
            ExpectVisible(message);
        }
    }
}

// The values are stored one by one, and the first failure leaves the later ones untouched.
// Returns whether all three texts converted.
bool CheckReadComponents(const std::array<std::string_view, 3>& texts, const NumberSigns& signs,
                         std::array<std::int32_t, 3>& values) {
    constexpr std::int32_t Untouched = 0x5A5A5A5A;
    values.fill(Untouched);
    const Kind kind = Outcome("ReadComponents", [&] {
        ReadComponents({0, FieldNames[0], texts[0]}, {1, FieldNames[1], texts[1]},
                       {2, FieldNames[2], texts[2]}, signs, values[0], values[1], values[2]);
    });

    Kind expectedKind = Kind::None;
    std::size_t field = 0;
    for (; field < texts.size(); ++field) {
        const Reading expected = ReferenceRead(texts[field], signs);
        if (expected.kind != Kind::None) {
            expectedKind = expected.kind;
            break;
        }
        ExpectValue("ReadComponents, a stored value", values[field], expected.value);
    }
    ExpectKind("ReadComponents", kind, expectedKind);
    for (; field < texts.size(); ++field) {
        ExpectValue("ReadComponents, a value after the failure", values[field], Untouched);
    }
    return kind == Kind::None;
}

void CheckColour(const char* command, std::int32_t r, std::int32_t g, std::int32_t b) {
    const ReferenceColour expected = ReferenceFromArgb(r, g, b);
    std::uint32_t argb = 0;
    std::string message;
    const Kind kind = Outcome(
        command, [&] { argb = Color::FromArgb(r, g, b).ToArgb(); }, &message);
    ExpectKind(command, kind, expected.kind);
    if (kind == Kind::None) {
        ExpectValue(command, argb, expected.argb);
    } else if (message.find(expected.badChannel) == std::string::npos ||
               message.find(WholeNumber(expected.badValue, UserNumberFormat())) ==
                   std::string::npos) {
        Fail(std::string(command) + ": the message \"" + message + "\" does not name the " +
             expected.badChannel + " channel and its value " + std::to_string(expected.badValue));
    }
}

void CheckCmy(std::int32_t C, std::int32_t M, std::int32_t Y) {
    const Channels rgb = CmyToRgb(C, M, Y);
    ExpectValue("CmyToRgb, red", rgb.R, Wrap(std::int64_t{255} - C));
    ExpectValue("CmyToRgb, green", rgb.G, Wrap(std::int64_t{255} - M));
    ExpectValue("CmyToRgb, blue", rgb.B, Wrap(std::int64_t{255} - Y));
    CheckColour("CMY", rgb.R, rgb.G, rgb.B);
}

void CheckCmyk(std::int32_t C, std::int32_t M, std::int32_t Y) {
    ExpectValue("MIN", MIN(C, M, Y), std::min({C, M, Y}));
    const ReferenceCmyk expected = ReferenceReduce(C, M, Y);
    CmykComponents reduced{};
    const Kind kind = Outcome("CmyToCmyk", [&] { reduced = CmyToCmyk(C, M, Y); });
    ExpectKind("CmyToCmyk", kind, expected.kind);
    if (kind != Kind::None) {
        return;
    }
    ExpectValue("CmyToCmyk, K", reduced.K, expected.K);
    ExpectValue("CmyToCmyk, C'", reduced.C, expected.C);
    ExpectValue("CmyToCmyk, M'", reduced.M, expected.M);
    ExpectValue("CmyToCmyk, Y'", reduced.Y, expected.Y);
    CheckCmy(reduced.C, reduced.M, reduced.Y);
}

// Splits at the first two 0xFF bytes; a missing text is empty, and the third keeps the rest.
std::array<std::string_view, 3> SplitTexts(std::string_view input) {
    std::array<std::string_view, 3> texts;
    for (std::size_t field = 0; field + 1 < texts.size(); ++field) {
        const std::size_t end = input.find('\xFF');
        texts[field] = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    texts.back() = input;
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const NumberSigns signs = (data[0] & 1) ? NumberSigns{"+", "\u2212"} : NumberSigns{};
    const std::array<std::string_view, 3> texts =
        SplitTexts({reinterpret_cast<const char*>(data + 1), size - 1});

    CheckEachText(texts, signs);
    std::array<std::int32_t, 3> values{};
    if (CheckReadComponents(texts, signs, values)) {
        CheckColour("RGB", values[0], values[1], values[2]);
        CheckCmy(values[0], values[1], values[2]);
        CheckCmyk(values[0], values[1], values[2]);
    }
    return 0;
}
