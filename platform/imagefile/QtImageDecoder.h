#pragma once

#include "Bitmap.h"
#include "ImageFile.h"

// Decodes any image format Qt reads, chosen from the file's content whatever its name says.
// Throws ImageLoadError when Qt cannot decode it or it is too large.
Bitmap DecodeWithQt(const ImageFile& file);
