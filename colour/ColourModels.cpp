#include "ColourModels.h"

#include "Errors.h"
#include "Translation.h"

namespace {

// Unsigned arithmetic wraps by definition, and converting back to int32 is modular in C++20.
std::int32_t WrappingSubtract(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(y));
}

std::int32_t WrappingMultiply(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(x) * static_cast<std::uint32_t>(y));
}

// Truncates toward zero; done in 64 bits so that even -2147483648 / -1 wraps instead of trapping.
std::int32_t WrappingDivide(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(std::int64_t{x} / std::int64_t{y});
}

std::int32_t Reduce(std::int32_t component, std::int32_t K, std::int32_t divisor) {
    return WrappingDivide(WrappingMultiply(WrappingSubtract(component, K), 255), divisor);
}

}  // namespace

std::int32_t MIN(std::int32_t a1, std::int32_t b1, std::int32_t c1) {
    const std::int32_t smaller = a1 > b1 ? b1 : a1;
    return c1 > smaller ? smaller : c1;
}

Channels CmyToRgb(std::int32_t C, std::int32_t M, std::int32_t Y) {
    return {WrappingSubtract(255, C), WrappingSubtract(255, M), WrappingSubtract(255, Y)};
}

CmykComponents CmyToCmyk(std::int32_t C, std::int32_t M, std::int32_t Y) {
    const std::int32_t K = MIN(C, M, Y);
    const std::int32_t divisor = WrappingSubtract(255, K);
    if (divisor == 0) {
        throw DivideByZeroError(Translate(
            "ColourModels",
            "The smallest component is 255, so the black part K is 255 and 255 - K is zero: "
            "the CMYK colour cannot be rescaled."));
    }
    return {Reduce(C, K, divisor), Reduce(M, K, divisor), Reduce(Y, K, divisor), K};
}
