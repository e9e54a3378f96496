#include "colour/QuotedText.h"

#include <cstdio>
#include <optional>

#include "platform/types/Translation.h"

namespace {

constexpr std::size_t QuotedCharacterLimit = 40;

// One character of UTF-8 text: its code point and its length in bytes. An invalid byte is a
// character of its own with no code point.
struct Character {
    std::optional<char32_t> codePoint;
    std::size_t length;
};

// Returns 0 for a byte that cannot start a character: a continuation byte, 0xc0 and 0xc1, which
// could begin nothing but overlong forms, and bytes above 0xf4, which would lead past U+10FFFF.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        return 2;
    }
    if (lead >= 0xe0 && lead <= 0xef) {
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        return 4;
    }
    return 0;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

Character NextCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = SequenceLength(lead);
    if (length == 0 || length > text.size()) {
        return {std::nullopt, 1};
    }
    // Keeps the lead byte's payload bits: the mask is 0x1f for two bytes, 0x0f for three and 0x07
    // for four.
    char32_t codePoint = length == 1 ? lead : lead & (0xff >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return {std::nullopt, 1};
        }
        codePoint = codePoint << 6 | (byte & 0x3f);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Smallest is indexed by length: 0xe0 0x80 0x80 decodes to 0, below the 0x800 that three bytes
    // must reach.
    if (codePoint < Smallest[length] || (codePoint >= 0xd800 && codePoint <= 0xdfff) ||
        codePoint > 0x10ffff) {
        return {std::nullopt, 1};
    }
    return {codePoint, length};
}

// Characters that show nothing, or that change how the rest of the message is laid out.
bool IsInvisible(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || (c >= 0x200b && c <= 0x200f) ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0x2060 && c <= 0x2069) || c == 0xfeff;
}

std::string Hex(const char* format, unsigned value) {
    char escape[16];
    std::snprintf(escape, sizeof escape, format, value);
    return escape;
}

std::string Visible(std::string_view bytes, const Character& character) {
    if (!character.codePoint) {
        return Hex("\\x%02X", static_cast<unsigned char>(bytes[0]));
    }
    switch (*character.codePoint) {
        case U'\0':
            return "\\0";
        case U'\t':
            return "\\t";
        case U'\n':
            return "\\n";
        case U'\r':
            return "\\r";
        // Doubled so that a typed backslash and n cannot be taken for an escaped line feed.
        case U'\\':
            return "\\\\";
        default:
            break;
    }
    if (IsInvisible(*character.codePoint)) {
        return Hex("\\u%04X", static_cast<unsigned>(*character.codePoint));
    }
    return std::string(bytes.substr(0, character.length));
}

// The text in the quotation marks of the user's language.
std::string InQuotes(const std::string& inside) {
    return FillIn(Translate("QuotedText", "“%1”"), {inside});
}

}  // namespace

std::string QuotedText(std::string_view text) {
    std::string inside;
    for (std::size_t count = 0; !text.empty(); ++count) {
        if (count == QuotedCharacterLimit) {
            return InQuotes(inside + "...");
        }
        const Character character = NextCharacter(text);
        inside += Visible(text, character);
        text.remove_prefix(character.length);
    }
    return InQuotes(inside);
}
