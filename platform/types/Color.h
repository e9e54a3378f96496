#pragma once

#include <cstdint>
#include <string>

// A colour with 8-bit alpha, red, green and blue channels, held as one 0xAARRGGBB word.
class Color {
public:
    // An opaque colour; throws ChannelRangeError (an ArgumentError) when a channel
    // lies outside 0..255.
    static Color FromArgb(std::int32_t r, std::int32_t g, std::int32_t b);
    // A colour with the given alpha (alpha first); throws likewise.
    static Color FromArgb(std::int32_t a, std::int32_t r, std::int32_t g, std::int32_t b);
    // The colour a 0xAARRGGBB word holds; every word is a valid colour.
    static constexpr Color FromWord(std::uint32_t argb) { return Color(argb); }
    static constexpr Color Blue() { return Color(0xff0000ffu); }

    constexpr std::uint8_t A() const { return Channel(24); }
    constexpr std::uint8_t R() const { return Channel(16); }
    constexpr std::uint8_t G() const { return Channel(8); }
    constexpr std::uint8_t B() const { return Channel(0); }
    constexpr std::uint32_t ToArgb() const { return argb_; }

    friend constexpr bool operator==(Color, Color) = default;

private:
    constexpr explicit Color(std::uint32_t argb) : argb_(argb) {}
    constexpr std::uint8_t Channel(int shift) const {
        return static_cast<std::uint8_t>(argb_ >> shift);
    }

    std::uint32_t argb_;
};

// What `colour` shows over an opaque `background`: each channel a·colour + (1 − a)·background, with
// a its alpha of 255, rounded to the nearest; opaque. The one blend of a picture's pixel wherever
// a picture is drawn, so that the screen and the readouts agree to the level.
Color Over(Color colour, Color background);

// The colour's red, green and blue as #RRGGBB, in capital hexadecimal digits, as colour pickers
// write them.
std::string HexRgb(Color colour);
