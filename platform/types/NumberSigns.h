#pragma once

#include <string>

// The positive and negative signs of a locale; "+" and "-" are accepted besides them.
struct NumberSigns {
    std::string positive = "+";
    std::string negative = "-";
};
