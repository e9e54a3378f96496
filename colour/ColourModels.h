#pragma once

#include <cstdint>

// The colour-model arithmetic of the swatch commands. Component values are 32-bit integers
// whose differences and products wrap around like two's complement hardware, and whose
// division truncates toward zero; no range is imposed until a Color is built from them.

struct Channels {
    std::int32_t R;
    std::int32_t G;
    std::int32_t B;
};

// Cyan, magenta and yellow reduced by their common black part K, which is kept beside them.
struct CmykComponents {
    std::int32_t C;
    std::int32_t M;
    std::int32_t Y;
    std::int32_t K;
};

// The smallest of three values.
std::int32_t MIN(std::int32_t a1, std::int32_t b1, std::int32_t c1);

// Each channel is 255 minus its component: (255 - C, 255 - M, 255 - Y).
Channels CmyToRgb(std::int32_t C, std::int32_t M, std::int32_t Y);

// K = MIN(C, M, Y), and each component becomes ((X - K) * 255) / (255 - K).
// Throws DivideByZeroError when K is 255.
CmykComponents CmyToCmyk(std::int32_t C, std::int32_t M, std::int32_t Y);
