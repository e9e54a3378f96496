#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/types/Bitmap.h"
#include "platform/types/Geometry.h"

// Loads an image file into a Bitmap: any format ColourLab reads (JPEG, PNG, GIF, BMP, X bitmaps
// and whatever else Qt reads), whatever the file's name says. The file is decoded in a decoder
// process of its own, which the kernel holds to the load's limits: at most MaxPixels pixels, a
// file of at most 1 GiB, a progressive JPEG of at most 500 scans, 1.5 GiB of memory and 10
// seconds of processor time; it can open no other file. Every pixel comes from the file, or the
// load fails. Throws ImageLoadError naming the path and the reason: missing, not a regular file,
// empty, not an image format, truncated, corrupt, too large, out of memory or time, or the
// decoder stopped.
//
// rowsArrived, if given, takes each run of whole rows as soon as it has arrived, while the decoder
// goes on with the next, on the thread that receives them (not the window's): rows first to
// first + count - 1 of the image are final and the callee may change them in place (filter them,
// say); the rows after them are not yet set. An exception it throws ends the load.
//
// corner, if given, takes the image's top-left corner of at most its size, clipped to the image,
// once, as the file gives it: for a JPEG much wider than the corner, ahead of the rows, which
// take the decoder longer (its pixels are then those the rows will bring); otherwise as soon as
// its rows have arrived, before rowsArrived sees them.
using RowsArrived = std::function<void(Bitmap& image, std::int32_t first, std::int32_t count)>;
struct CornerWatch {
    Size size{0, 0};
    std::function<void(const Bitmap& corner)> arrived;
};
Bitmap LoadBitmap(const std::string& path, const RowsArrived& rowsArrived = {},
                  const CornerWatch& corner = {});
