#pragma once

#include "Bitmap.h"
#include "BufferFill.h"
#include "ImageFile.h"

// True when the file starts with the JPEG signature (FF D8 FF), whatever its name says.
bool HasJpegSignature(const ImageFile& file);

// Decodes a JPEG file of any colour space (grey, YCbCr, RGB, CMYK, YCCK) with libjpeg-turbo,
// within the loader's limits: the pixel limit, the memory budget (libjpeg's own working memory
// included) and the progressive scan limit. Any warning about damaged data ends the decode.
// Throws ImageLoadError saying whether the file is truncated, corrupt or too large.
Bitmap DecodeJpeg(const ImageFile& file, const BufferFill& fill);
