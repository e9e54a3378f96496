#pragma once

#include <string>

#include "Color.h"

// The colour as the web writes it, "#RRGGBB": red, green and blue in two upper-case hexadecimal
// digits each; alpha is left out.
std::string HexTriplet(Color colour);
