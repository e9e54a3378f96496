#pragma once

#include <string>

// The positive and negative signs of the user's locale; "+" and "-" are accepted besides them.
struct NumberSigns {
    std::string positive = "+";
    std::string negative = "-";
};

// The signs of the user's current locale.
NumberSigns CurrentNumberSigns();
