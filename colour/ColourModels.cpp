/*
 * Converts component triples between RGB and CMY, takes the black part out for CMYK, and derives
 * hue, saturation and value. The CMYK path runs through WorkOutCmyk, which records its steps and
 * passes one wrapped flag through them; CmyToCmyk keeps only the reduced figures and turns missing
 * reductions into an exception. The arithmetic keeps no state between calls.
 */
#include "colour/ColourModels.h"

#include <algorithm>
#include <cmath>

#include "platform/types/Errors.h"
#include "platform/types/Translation.h"

namespace {

// The builtins give the exact result modulo 2^32, as two's complement hardware does, and tell
// whether the exact result lay outside the 32-bit range.
std::int32_t WrappingSubtract(std::int32_t x, std::int32_t y, bool& wrapped) {
    std::int32_t difference = 0;
    // The builtin stands left of || so that it runs, and stores the difference, even when an
    // earlier step has already set the flag.
    wrapped = __builtin_sub_overflow(x, y, &difference) || wrapped;
    return difference;
}

std::int32_t WrappingMultiply(std::int32_t x, std::int32_t y, bool& wrapped) {
    std::int32_t product = 0;
    wrapped = __builtin_mul_overflow(x, y, &product) || wrapped;
    return product;
}

// Truncates toward zero; done in 64 bits so that even -2147483648 / -1 wraps instead of trapping.
std::int32_t WrappingDivide(std::int32_t x, std::int32_t y, bool& wrapped) {
    // The divisor y must not be zero, which WorkOutCmyk checks before it calls Reduce. For
    // -2147483648 / -1 the quotient 2147483648 does not survive the cast back, and that sets the
    // flag.
    const std::int64_t quotient = std::int64_t{x} / std::int64_t{y};
    wrapped = quotient != static_cast<std::int32_t>(quotient) || wrapped;
    return static_cast<std::int32_t>(quotient);
}

// With component 100 and K 50 the divisor is 205: the difference is 50, the product 12750 and the
// reduced value 62, cut down from 62.19.
Reduction Reduce(std::int32_t component, std::int32_t K, std::int32_t divisor, bool& wrapped) {
    const std::int32_t difference = WrappingSubtract(component, K, wrapped);
    const std::int32_t product = WrappingMultiply(difference, 255, wrapped);
    return {difference, product, WrappingDivide(product, divisor, wrapped)};
}

std::int32_t Percent(double fraction) {
    return static_cast<std::int32_t>(std::lround(fraction * 100));
}

// The hue in degrees from the largest channel's side of the colour wheel: red at 0, green at
// 120, blue at 240.
std::int32_t Hue(Channels rgb, std::int32_t largest, double spread) {
    double degrees = 0;
    if (largest == rgb.R) {
        degrees = 60 * (rgb.G - rgb.B) / spread;
    } else if (largest == rgb.G) {
        degrees = 120 + 60 * (rgb.B - rgb.R) / spread;
    } else {
        degrees = 240 + 60 * (rgb.R - rgb.G) / spread;
    }
    // Red's side can give a negative angle: (255, 0, 128) yields -30, and adding 360 before the
    // remainder makes it 330. The remainder also turns a full 360 into 0.
    return static_cast<std::int32_t>((std::lround(degrees) + 360) % 360);
}

}  // namespace

std::int32_t MIN(std::int32_t a1, std::int32_t b1, std::int32_t c1) {
    const std::int32_t smaller = a1 > b1 ? b1 : a1;
    return c1 > smaller ? smaller : c1;
}

Channels CmyToRgb(std::int32_t C, std::int32_t M, std::int32_t Y) {
    // WrappingSubtract needs a flag to write to, but this result has no place for it, so a wrap
    // goes unreported here.
    bool wrapped = false;
    return {WrappingSubtract(255, C, wrapped), WrappingSubtract(255, M, wrapped),
            WrappingSubtract(255, Y, wrapped)};
}

CmyComponents RgbToCmy(Channels rgb) {
    const Channels cmy = CmyToRgb(rgb.R, rgb.G, rgb.B);
    return {cmy.R, cmy.G, cmy.B};
}

CmykComponents CmyToCmyk(std::int32_t C, std::int32_t M, std::int32_t Y) {
    const CmykWorking working = WorkOutCmyk(C, M, Y);
    if (!working.reductions) {
        throw DivideByZeroError(Translate(
            "ColourModels",
            "The smallest component is 255, so the black part K is 255 and 255 − K is zero: "
            "the CMYK colour cannot be rescaled."));
    }
    const auto& [c, m, y] = *working.reductions;
    return {c.reduced, m.reduced, y.reduced, working.K};
}

CmykWorking WorkOutCmyk(std::int32_t C, std::int32_t M, std::int32_t Y) {
    CmykWorking working{MIN(C, M, Y), 0, std::nullopt, false};
    // This is zero only for K = 255, and then the reductions stay empty.
    working.divisor = WrappingSubtract(255, working.K, working.wrapped);
    if (working.divisor != 0) {
        working.reductions = {Reduce(C, working.K, working.divisor, working.wrapped),
                              Reduce(M, working.K, working.divisor, working.wrapped),
                              Reduce(Y, working.K, working.divisor, working.wrapped)};
    }
    return working;
}

Hsv RgbToHsv(Channels rgb) {
    const std::int32_t largest = std::max({rgb.R, rgb.G, rgb.B});
    const std::int32_t smallest = std::min({rgb.R, rgb.G, rgb.B});
    const double spread = largest - smallest;
    const std::int32_t value = Percent(largest / 255.0);
    // Leaving here for greys keeps both later divisions sound: black has a largest channel of 0,
    // but also a spread of 0, so it never reaches them.
    if (spread == 0) {
        return {std::nullopt, 0, value};
    }
    return {Hue(rgb, largest, spread), Percent(spread / largest), value};
}
