#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Bitmap.h"
#include "NumberFormat.h"

// What the image panel's hint says: the pixel under the pointer and what the grey and sepia
// filters make of it, worked out by the filters themselves, read from the picture the panel shows.

// A place on the image panel, in pixels from its top-left corner, where the picture's (0, 0) is.
struct PanelPoint {
    std::int32_t x;
    std::int32_t y;
};

// With no pointer, or while there is no picture (`picture` is 0 x 0), what the panel shows; with
// the pointer beyond the picture, that there is no pixel there; otherwise the pixel's position,
// its colour as #RRGGBB and red, green and blue, its grey level with the working and its sepia.
std::string ImagePanelReadout(const Bitmap& picture, std::optional<PanelPoint> pointer,
                              const NumberFormat& format);
