#pragma once

#include <string>

#include "platform/types/Bitmap.h"

// Loads an image file into a Bitmap: any format ColourLab reads (JPEG, PNG, GIF, BMP, X bitmaps
// and whatever else Qt reads), whatever the file's name says. The file is decoded in a decoder
// process of its own, which the kernel holds to the load's limits: at most MaxPixels pixels, a
// file of at most 1 GiB, a progressive JPEG of at most 500 scans, 1.5 GiB of memory and 10
// seconds of processor time; it can open no other file. Every pixel comes from the file, or the
// load fails. Throws ImageLoadError naming the path and the reason: missing, not a regular file,
// empty, not an image format, truncated, corrupt, too large, out of memory or time, or the
// decoder stopped.
Bitmap LoadBitmap(const std::string& path);
