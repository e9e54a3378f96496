/*
 * Packs checked channels into a colour word, blends one colour over another and writes a colour in
 * hexadecimal. Both FromArgb forms end in the one taking alpha, so a channel out of range is
 * refused before any word is made.
 */
#include "platform/types/Color.h"

#include <string>

#include "platform/types/Errors.h"
#include "platform/types/NumberFormat.h"
#include "platform/types/Translation.h"

namespace {

// The name is the English text marked by Translatable, looked up here only when the error is
// written.
std::uint32_t CheckedChannel(const char* name, std::int32_t value) {
    if (value < 0 || value > 255) {
        throw ChannelRangeError(
            FillIn(Translate("Color", "The %1 channel must lie in 0..255, but it is %2."),
                   {Translate("Color", name), WholeNumber(value, UserNumberFormat())}));
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

Color Color::FromArgb(std::int32_t r, std::int32_t g, std::int32_t b) {
    return FromArgb(255, r, g, b);
}

Color Color::FromArgb(std::int32_t a, std::int32_t r, std::int32_t g, std::int32_t b) {
    // Checked in argument order, so the first channel out of range is the one named.
    const std::uint32_t alpha = CheckedChannel(Translatable("Color", "alpha"), a);
    const std::uint32_t red = CheckedChannel(Translatable("Color", "red"), r);
    const std::uint32_t green = CheckedChannel(Translatable("Color", "green"), g);
    const std::uint32_t blue = CheckedChannel(Translatable("Color", "blue"), b);
    // No masking is needed, as each channel is known to fit its 8 bits: 255, 255, 128, 0 gives
    // 0xFFFF8000.
    return Color(alpha << 24 | red << 16 | green << 8 | blue);
}

Color Over(Color colour, Color background) {
    const std::uint32_t alpha = colour.A();
    // a·c + (255 − a)·b over 255 is never a whole number and a half, so adding 127 rounds it.
    const auto blend = [alpha](std::uint32_t channel, std::uint32_t under) {
        // With alpha 100, a channel of 200 over 50 gives 20000 + 7750 = 27750, about 108.8 × 255;
        // adding 127 and dividing gives 109.
        return (alpha * channel + (255 - alpha) * under + 127) / 255;
    };
    return Color::FromWord(0xff000000u | blend(colour.R(), background.R()) << 16 |
                           blend(colour.G(), background.G()) << 8 |
                           blend(colour.B(), background.B()));
}

std::string HexRgb(Color colour) {
    constexpr const char* Digits = "0123456789ABCDEF";
    std::string hex = "#";
    for (const std::uint8_t channel : {colour.R(), colour.G(), colour.B()}) {
        // The high four bits come first: 193 is 12 · 16 + 1, written C1.
        hex += Digits[channel >> 4];
        hex += Digits[channel & 15];
    }
    return hex;
}
