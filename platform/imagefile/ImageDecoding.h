#pragma once

#include <cstdint>
#include <string>

#include "Bitmap.h"
#include "Errors.h"

// What the image decoders share: images made to be decoded into, and the wording of their errors.

// An image whose pixels are left unset, for a decoder that writes every one of them.
// Throws ArgumentError for a size outside 1..Bitmap::MaxPixels: call CheckImageSize first.
Bitmap AllocateBitmapForDecoding(std::int32_t width, std::int32_t height);

// The error for a file that cannot be opened: Cannot open "path": reason.
ImageLoadError CannotOpen(const std::string& path, const std::string& reason);
// The error for a file that opened but cannot be decoded: Cannot read "path": reason.
ImageLoadError CannotRead(const std::string& path, const std::string& reason);

// Throws ImageLoadError when an image of the declared size would exceed Bitmap::MaxPixels, so
// that a small file claiming a huge image is refused before anything large is allocated.
void CheckImageSize(const std::string& path, std::int64_t width, std::int64_t height);
