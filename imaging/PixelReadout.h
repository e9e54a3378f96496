#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/types/Bitmap.h"
#include "platform/types/Geometry.h"
#include "platform/types/NumberFormat.h"

// What the readouts of the picture say: which picture the image panel shows and how, and a pixel
// of it, with the file's colour there and what the grey and sepia filters make of that colour,
// worked out by the filters themselves. Since BW and Sepia read the file afresh, these are what
// pressing them then shows.

// How the image panel shows the picture it holds.
enum class ShownAs { Unchanged, Gray, Sepia };

// The picture the image panel shows, as the image commands leave it.
struct PanelPicture {
    std::string_view file;
    ShownAs as;
    // The picture as shown, whole: unchanged, grey or sepia.
    const Bitmap& shown;
    // The file's own colours of the top-left corner the panel shows, kept when they differ from
    // `shown`; a 0 x 0 bitmap when the picture is shown unchanged.
    const Bitmap& fileCorner;
    // What the panel shows under the picture, which a pixel with alpha below 255 is blended over.
    Color background;
};

// The readout of the image panel, the picture's pixel under `pointer` (a place on the panel, where
// the picture's (0, 0) is) or, with no pointer, the picture as a whole. While the panel holds no
// picture, that there are no pixels to see.
std::string ImagePanelReadout(const std::optional<PanelPicture>& picture,
                              std::optional<Point> pointer, const NumberFormat& format);

// The pixel at `point`: its position, the file's colour there as #RRGGBB and red, green and blue,
// the colour shown when it differs, and the grey level with the working and the sepia of the
// file's colour. Where the file's colour is not kept, the colour shown and that it is not kept.
// Beyond the picture, that there is no pixel there.
std::string PixelReadout(const PanelPicture& picture, Point point, const NumberFormat& format);
