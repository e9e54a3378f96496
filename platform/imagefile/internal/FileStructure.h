#pragma once

#include <string>

#include "ImageFile.h"

// What the structure of a BMP, GIF or PNG file says before Qt decodes it, where Qt's decoders do
// not look: whether the file ends before its pixel data does (Qt's BMP and GIF decoders then
// return a partial image without an error), whether the image it declares is over the pixel
// limit, and whether its data is far too short to hold that image, so that a file of a few bytes
// cannot make the loader take and fill hundreds of megabytes. Other formats pass unchecked.
// Throws ImageLoadError: truncated, too large or corrupt. format is Qt's name for the format.
void CheckFileStructure(const ImageFile& file, const std::string& format);

// For a PNG file Qt could not decode: true when the file ends before its end chunk, that is, it
// is truncated rather than corrupt.
bool PngEndsEarly(const ImageFile& file);
