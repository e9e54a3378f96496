#pragma once

#include <ostream>

#include "platform/types/Color.h"

// Lets a failing expectation show a colour as its channels rather than as raw bytes.
inline void PrintTo(Color color, std::ostream* out) {
    *out << "(a " << int(color.A()) << ", r " << int(color.R()) << ", g " << int(color.G())
         << ", b " << int(color.B()) << ")";
}
