/*
 * Views a bitmap's pixels as a Qt image without copying them, and blends a translucent layer onto
 * an opaque image.
 */
#include "platform/toolkit/BitmapImage.h"

#include "platform/types/Color.h"

QImage ImageOverBitmap(const Bitmap& bitmap, QRect part) {
    const std::uint32_t* first = bitmap.ScanLine(part.y()) + part.x();
    // The stride is the whole bitmap's, not the part's: in a bitmap 100 pixels wide, a part 10
    // wide still steps 400 bytes per row.
    return QImage(reinterpret_cast<const uchar*>(first), part.width(), part.height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_ARGB32);
}

QImage ImageOverBitmap(const Bitmap& bitmap) {
    return ImageOverBitmap(bitmap, QRect(0, 0, bitmap.Width(), bitmap.Height()));
}

void BlendOnto(QImage& opaque, QPoint at, const QImage& layer) {
    Q_ASSERT(opaque.format() == QImage::Format_RGB32 && layer.format() == QImage::Format_ARGB32);
    // Clipping keeps both images' indexes in range: with at.x() at -3, x starts at 0 and reads the
    // layer's column 3.
    const QRect area = QRect(at, layer.size()) & opaque.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* under = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        const auto* over = reinterpret_cast<const QRgb*>(layer.constScanLine(y - at.y()));
        for (int x = area.left(); x <= area.right(); ++x) {
            const Color pixel = Color::FromWord(over[x - at.x()]);
            if (pixel.A() == 255) {
                under[x] = pixel.ToArgb();
            } else if (pixel.A() != 0) {
                under[x] = Over(pixel, Color::FromWord(under[x])).ToArgb();
            }
        }
    }
}
