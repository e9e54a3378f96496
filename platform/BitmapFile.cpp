/*
 * Decodes an image file with Qt and copies it row by row into a Bitmap.
 */
#include "BitmapFile.h"

#include <QImage>
#include <QImageReader>
#include <cstring>

#include "Errors.h"

Bitmap LoadBitmap(const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        throw ImageLoadError("\"" + path + "\" could not be loaded: " +
                             reader.errorString().toStdString() + ".");
    }
    // This format has one 0xAARRGGBB word per pixel, alpha not multiplied in, so the copy below
    // needs only width * 4 bytes a row.
    const QImage argb = decoded.convertToFormat(QImage::Format_ARGB32);
    Bitmap bitmap(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        std::memcpy(bitmap.ScanLine(y), argb.constScanLine(y),
                    static_cast<std::size_t>(argb.width()) * sizeof(std::uint32_t));
    }
    return bitmap;
}
