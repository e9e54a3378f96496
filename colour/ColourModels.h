#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The colour-model arithmetic of the swatch commands. Component values are 32-bit integers
// whose differences and products wrap around like two's complement hardware, and whose
// division truncates toward zero; no range is imposed until a Color is built from them.

struct Channels {
    std::int32_t R;
    std::int32_t G;
    std::int32_t B;
};

struct CmyComponents {
    std::int32_t C;
    std::int32_t M;
    std::int32_t Y;
};

// Cyan, magenta and yellow reduced by their common black part K, which is kept beside them.
struct CmykComponents {
    std::int32_t C;
    std::int32_t M;
    std::int32_t Y;
    std::int32_t K;
};

// One component X reduced by the black part, step by step: ((X - K) * 255) / (255 - K).
struct Reduction {
    std::int32_t difference;  // X - K
    std::int32_t product;     // (X - K) * 255
    std::int32_t reduced;     // the product divided by 255 - K, truncated toward zero
};

// How CmyToCmyk reaches its result: the black part, what is divided by, and unless that is zero,
// the reductions of C, M and Y in this order.
struct CmykWorking {
    std::int32_t K;
    std::int32_t divisor;  // 255 - K
    std::optional<std::array<Reduction, 3>> reductions;
    bool wrapped;  // some step's exact result lay outside the 32-bit range and wrapped around
};

// A colour's hue, saturation and value, as colour pickers show them.
struct Hsv {
    std::optional<std::int32_t> hue;  // whole degrees 0..359; none for a grey
    std::int32_t saturation;          // whole percent 0..100
    std::int32_t value;               // whole percent 0..100
};

// The smallest of three values.
std::int32_t MIN(std::int32_t a1, std::int32_t b1, std::int32_t c1);

// Each channel is 255 minus its component: (255 - C, 255 - M, 255 - Y).
Channels CmyToRgb(std::int32_t C, std::int32_t M, std::int32_t Y);

// Each component is 255 minus its channel, the same map as CmyToRgb's the other way.
CmyComponents RgbToCmy(Channels rgb);

// K = MIN(C, M, Y), and each component becomes ((X - K) * 255) / (255 - K).
// Throws DivideByZeroError when K is 255.
CmykComponents CmyToCmyk(std::int32_t C, std::int32_t M, std::int32_t Y);

// The steps of CmyToCmyk, which never fails: with K = 255 there is nothing to divide by and so
// no reductions.
CmykWorking WorkOutCmyk(std::int32_t C, std::int32_t M, std::int32_t Y);

// Hue, saturation and value of channels in 0..255, each rounded to the nearest whole number.
Hsv RgbToHsv(Channels rgb);
