/*
 * Sends files with a JPEG signature to DecodeJpeg, and to Qt the others and those it declines.
 */
#include "BitmapFile.h"

#include "ImageFile.h"
#include "JpegDecoder.h"
#include "QtImageDecoder.h"

Bitmap LoadBitmap(const std::string& path) {
    const ImageFile file(path);
    if (HasJpegSignature(file)) {
        if (std::optional<Bitmap> decoded = DecodeJpeg(file)) {
            return std::move(*decoded);
        }
    }
    return DecodeWithQt(file);
}
