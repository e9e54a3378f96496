#pragma once

#include <string>

#include "Bitmap.h"

// Loads an image file into a Bitmap, whatever format Qt decodes and whatever the file's name
// says. Throws ImageLoadError naming the path and the reason.
Bitmap LoadBitmap(const std::string& path);
