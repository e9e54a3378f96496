#pragma once

#include "Bitmap.h"
#include "BufferFill.h"
#include "ImageFile.h"

// Decodes any image format Qt reads, chosen from the file's content whatever its name says,
// within the loader's pixel limit and memory budget, Qt's intermediate images included. Throws
// ImageLoadError: not an image format, truncated, corrupt, too large or not enough memory.
Bitmap DecodeWithQt(const ImageFile& file, const BufferFill& fill);
