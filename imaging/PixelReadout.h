#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/types/Bitmap.h"
#include "platform/types/NumberFormat.h"

// What the image panel's hint and description say: which picture it shows and how, and the pixel
// under the pointer and what the grey and sepia filters make of it, worked out by the filters
// themselves, read from the picture the panel shows.

// How the image panel shows the picture it holds.
enum class ShownAs { Unchanged, Gray, Sepia };

// The file the image panel's picture was read from, and how the panel shows it.
struct ShownPicture {
    std::string_view file;
    ShownAs as;
};

// A place on the image panel, in pixels from its top-left corner, where the picture's (0, 0) is.
struct PanelPoint {
    std::int32_t x;
    std::int32_t y;
};

// While the panel holds no picture (`shown` is none, or `picture` is 0 x 0), that there are no
// pixels to see. Otherwise: with no pointer, the file shown, its size and how it is shown; with the
// pointer beyond the picture, that there is no pixel there; on the picture, the pixel's position,
// its colour as #RRGGBB and red, green and blue, its grey level with the working and its sepia.
std::string ImagePanelReadout(const Bitmap& picture, const std::optional<ShownPicture>& shown,
                              std::optional<PanelPoint> pointer, const NumberFormat& format);
