#pragma once

#include <string>

#include "Bitmap.h"

// Loads an image file into a Bitmap: any format Qt reads, whatever the file's name says, with
// JPEG decoded by libjpeg-turbo. Every load is bounded: at most Bitmap::MaxPixels pixels, a file
// of at most 1 GiB, a progressive JPEG of at most 500 scans, and 1.5 GiB of memory for the image
// and the decoder together. Every pixel comes from the file, or the load fails. Throws
// ImageLoadError naming the path and the reason: missing, not a regular file, empty, not an
// image format, truncated, corrupt, too large, or not enough memory.
Bitmap LoadBitmap(const std::string& path);
