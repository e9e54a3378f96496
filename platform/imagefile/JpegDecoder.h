#pragma once

#include <optional>

#include "Bitmap.h"
#include "ImageFile.h"

// True when the file starts with the JPEG signature (FF D8 FF), whatever its name says.
bool HasJpegSignature(const ImageFile& file);

// Decodes a JPEG file with libjpeg-turbo straight into the image's own buffer. Gives nothing for
// the colour spaces libjpeg-turbo cannot turn into our pixels (CMYK, YCCK), which the caller then
// decodes another way. Throws ImageLoadError for a corrupt, truncated or too large image.
std::optional<Bitmap> DecodeJpeg(const ImageFile& file);
