#pragma once

#include <string>

#include "Bitmap.h"

// Loads an image file into a Bitmap, whatever format Qt decodes and whatever the file's name
// says; JPEG files are decoded with libjpeg-turbo straight into the image. Throws ImageLoadError
// naming the path and the reason: missing, not a regular file, empty, not an image, corrupt,
// truncated or too large.
Bitmap LoadBitmap(const std::string& path);
