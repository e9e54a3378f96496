/*
 * Prints red, green and blue as hexadecimal into a buffer sized by the pattern, terminating NUL
 * included.
 */
#include "HexTriplet.h"

#include <cstdio>

std::string HexTriplet(Color colour) {
    char text[sizeof "#RRGGBB"];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.R(), colour.G(), colour.B());
    return text;
}
