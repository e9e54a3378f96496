/*
 * Views a bitmap's rows in place through a QImage.
 */
#include "platform/toolkit/BitmapImage.h"

QImage ImageOverBitmap(const Bitmap& bitmap, QRect part) {
    const std::uint32_t* first = bitmap.ScanLine(part.y()) + part.x();
    // Rows step by the bitmap's full width, not the part's: 400 bytes in a 100-pixel-wide bitmap.
    return QImage(reinterpret_cast<const uchar*>(first), part.width(), part.height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_ARGB32);
}

QImage ImageOverBitmap(const Bitmap& bitmap) {
    return ImageOverBitmap(bitmap, QRect(0, 0, bitmap.Width(), bitmap.Height()));
}
