#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/types/Bitmap.h"
#include "platform/types/Geometry.h"

using RowsArrived = std::function<void(Bitmap& image, std::int32_t first, std::int32_t count)>;

// What the caller follows of a load while it runs, each part if given (none by default), on the
// thread that called LoadBitmap, while it waits for the image. An exception any of them throws
// ends the load.
struct LoadWatch {
    // cornerArrived takes the image's top-left corner of at most `corner`, clipped to the image,
    // once, as the file gives it: for a JPEG much wider than the corner, and for an interlaced PNG
    // once its last pass has gone over the corner, ahead of the rows, which take the decoder
    // longer (its pixels are then those the rows will bring); otherwise as soon as its rows have
    // arrived, before rowsArrived sees them.
    Size corner{0, 0};
    std::function<void(const Bitmap& corner)> cornerArrived{};
    // Takes each early, coarser picture of that corner, for a progressive JPEG after some of its
    // scans and an interlaced PNG or GIF after some of its passes, before cornerArrived; the last
    // scan or pass brings the file's own pixels, as cornerArrived then takes them.
    std::function<void(const Bitmap& corner)> earlyPicture{};
    // Takes each run of whole rows as soon as it has arrived, while the decoder goes on with the
    // next: rows first to first + count - 1 of the image are final and the callee may change them
    // in place (filter them, say); the rows after them are not yet set.
    RowsArrived rowsArrived{};
    // How many of a progressive JPEG's scans the decoder has read, of all, each time one more
    // has been: it reads all of them before the first row.
    std::function<void(std::int32_t read, std::int32_t all)> scansRead{};
};

// Loads an image file into a Bitmap: any format ColourLab reads (JPEG, PNG, GIF, BMP, icons,
// cursors, X bitmaps and whatever else Qt reads), whatever the file's name says. The file is
// decoded in a decoder process of its own, which the kernel holds to the load's limits: at most
// MaxPixels pixels, a file of at most 1 GiB, a progressive JPEG of at most 500 scans, 1.5 GiB of
// memory and 10 seconds of processor time; it can open no other file. Every pixel is the file's, or
// the load fails, but for the pixels a format itself leaves to the reader, which are transparent
// black: those a run-length BMP skips, those an icon's or cursor's mask clears, and those of a
// GIF's screen that its image does not cover. Throws ImageLoadError naming the path and the reason:
// missing, not a regular file, empty, not an image format, truncated, corrupt, too large, out of
// memory or time, or the decoder stopped. `watch` follows the load as it runs.
Bitmap LoadBitmap(const std::string& path, const LoadWatch& watch = {});
