#include "QtImageDecoder.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>

#include "ImageDecoding.h"

namespace {

// Qt refuses to allocate an image above this many MiB. It is set to the size of the largest
// image we hold (MaxPixels words), so that our own size check is the one that decides and
// images of 100 megapixels and more load where Qt allocates the decoded image itself; Qt's
// default of 256 MiB would stop four-byte images at 64 megapixels.
constexpr int QtAllocationLimitMiB =
    static_cast<int>(Bitmap::MaxPixels * sizeof(std::uint32_t) / (1024 * 1024));

// Images Qt decodes into another pixel format are turned into ours a band of rows at a time,
// so the conversion never needs a second full-size image.
constexpr qsizetype ConversionBandBytes = 4 * 1024 * 1024;

std::string Text(const QString& text) {
    return text.toStdString();
}

bool IsOurWordLayout(QImage::Format format) {
    return format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
}

// Qt leaves the top byte of RGB32 pixels unspecified in principle; our pixels are opaque.
void MakeOpaque(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.Pixels()) {
        pixel |= 0xff000000u;
    }
}

void CopyConverted(const QImage& decoded, Bitmap& bitmap) {
    const int width = decoded.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    const int bandRows = static_cast<int>(
        std::max<qsizetype>(1, ConversionBandBytes / static_cast<qsizetype>(rowBytes)));
    for (int top = 0; top < decoded.height(); top += bandRows) {
        const int rows = std::min(bandRows, decoded.height() - top);
        const QImage band =
            decoded.copy(0, top, width, rows).convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rows; ++y) {
            std::memcpy(bitmap.ScanLine(top + y), band.constScanLine(y), rowBytes);
        }
    }
}

// The reader forgets the format once a read fails, so the caller names it beforehand.
ImageLoadError ReadFailed(const QImageReader& reader, const std::string& path,
                          const std::string& formatName) {
    return CannotRead(path, "the " + formatName + " data is corrupt or truncated (" +
                                Text(reader.errorString()) + ")");
}

// Lets the reader decode straight into the bitmap's buffer when it produces our layout anyway.
// Qt reuses a target of the right size and format; should a handler allocate its own image all
// the same, its result is copied over instead.
void ReadInPlace(QImageReader& reader, const std::string& path, const std::string& formatName,
                 QImage::Format format, Bitmap& bitmap) {
    auto* pixels = reinterpret_cast<uchar*>(bitmap.Pixels().data());
    QImage target(pixels, bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, format);
    if (!reader.read(&target)) {
        throw ReadFailed(reader, path, formatName);
    }
    if (target.constBits() != pixels || target.format() != format ||
        target.size() != QSize(bitmap.Width(), bitmap.Height())) {
        CheckImageSize(path, target.width(), target.height());
        bitmap = AllocateBitmapForDecoding(target.width(), target.height());
        CopyConverted(target, bitmap);
    } else if (format == QImage::Format_RGB32) {
        MakeOpaque(bitmap);
    }
}

}  // namespace

Bitmap DecodeWithQt(const ImageFile& file) {
    const std::string& path = file.Path();
    QImageReader::setAllocationLimit(QtAllocationLimitMiB);
    QFile device;
    if (!device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        throw CannotRead(path, "Qt could not read the file (" + Text(device.errorString()) + ")");
    }
    QImageReader reader(&device);
    reader.setAutoTransform(false);  // one file pixel is one image pixel, whatever the metadata
    if (!reader.canRead()) {
        throw CannotRead(path, "it is not an image in a format ColourLab reads (" +
                                   Text(reader.errorString()) + ")");
    }
    const std::string formatName = Text(QString::fromLatin1(reader.format()).toUpper());
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    if (size.isValid()) {
        CheckImageSize(path, size.width(), size.height());
    }
    if (size.isValid() && IsOurWordLayout(format)) {
        Bitmap bitmap = AllocateBitmapForDecoding(size.width(), size.height());
        ReadInPlace(reader, path, formatName, format, bitmap);
        return bitmap;
    }
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        throw ReadFailed(reader, path, formatName);
    }
    CheckImageSize(path, decoded.width(), decoded.height());
    Bitmap bitmap = AllocateBitmapForDecoding(decoded.width(), decoded.height());
    CopyConverted(decoded, bitmap);
    return bitmap;
}
