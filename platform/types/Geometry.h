#pragma once

#include <cstdint>

// Layout values in whole pixels: a place (x to the right, y down) and an extent.
struct Point {
    std::int32_t x;
    std::int32_t y;
};

struct Size {
    std::int32_t width;
    std::int32_t height;
};
