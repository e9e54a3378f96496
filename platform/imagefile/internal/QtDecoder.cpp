#include "QtDecoder.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>

#include "FileStructure.h"
#include "LoadErrors.h"
#include "LoadLimits.h"
#include "Translation.h"

namespace {

// Images Qt decodes into another pixel format are turned into ours a band of rows at a time,
// so the conversion never needs a second full-size image.
constexpr qsizetype ConversionBandBytes = 4 * 1024 * 1024;

bool IsOurWordLayout(QImage::Format format) {
    return format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
}

// The bytes of a Qt image of this size and format, in its own bytes per pixel.
std::int64_t QtImageBytes(QSize size, QImage::Format format) {
    const std::int64_t bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    return (size.width() * bitsPerPixel + 31) / 32 * 4 * size.height();
}

// Qt refuses to allocate an image above its limit, which is global; each load sets it to what
// its budget leaves, so that an image a Qt decoder makes for itself stays within the budget too.
void LimitQtAllocations(std::int64_t bytes) {
    QImageReader::setAllocationLimit(static_cast<int>(std::max<std::int64_t>(bytes / MiB, 1)));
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

// Our image of what Qt decoded, in bitmap when it has the right size.
Bitmap ConvertedFrom(const std::string& path, const QImage& decoded, Bitmap bitmap,
                     const BufferFill& fill) {
    if (bitmap.Width() != decoded.width() || bitmap.Height() != decoded.height()) {
        bitmap = Bitmap();
        CheckPixelCount(path, decoded.width(), decoded.height());
        CheckMemory(path, decoded.sizeInBytes() + BitmapBytes(decoded.width(), decoded.height()));
        bitmap = fill.ImageForFullWriter(decoded.width(), decoded.height());
    }
    CopyConverted(decoded, bitmap);
    return bitmap;
}

// Why Qt could not decode the file. For the formats whose structure we check, a truncated file
// has been found already (or, for PNG, is found now), so what remains is corrupt data.
ImageLoadError QtFailed(const QImageReader& reader, const ImageFile& file,
                        const std::string& format) {
    const std::string detail = reader.errorString().toStdString();
    if (format == "PNG" && PngEndsEarly(file)) {
        return Truncated(file.Path(), format);
    }
    if (format == "PNG" || format == "BMP" || format == "GIF") {
        return Corrupt(file.Path(), format, detail);
    }
    return Undecodable(file.Path(), format, detail);
}

// A decoder that makes our own layout decodes straight into the bitmap's buffer: Qt reuses a
// target of the size and format it is about to make. Should the decoder make its own image all
// the same, that image is copied over.
Bitmap ReadInPlace(QImageReader& reader, const ImageFile& file, const std::string& format,
                   QImage::Format qtFormat, Bitmap bitmap, const BufferFill& fill) {
    auto* pixels = reinterpret_cast<uchar*>(bitmap.Pixels().data());
    QImage target(pixels, bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, qtFormat);
    if (!reader.read(&target)) {
        throw QtFailed(reader, file, format);
    }
    if (target.constBits() != pixels) {
        return ConvertedFrom(file.Path(), target, std::move(bitmap), fill);
    }
    if (qtFormat == QImage::Format_RGB32) {
        MakeOpaque(bitmap);
    }
    return bitmap;
}

// Any other decoder writes into an intermediate image in its own format, which starts
// zero-filled: where a format leaves pixels undefined (those a run-length BMP skips, say) they
// take colour index 0 or transparent black, never what the memory held before.
QImage ReadIntermediate(QImageReader& reader, const ImageFile& file, const std::string& format,
                        QSize size, QImage::Format qtFormat) {
    QImage target(size, qtFormat);
    if (target.isNull()) {
        throw NotEnoughMemory(file.Path());
    }
    std::memset(target.bits(), 0, static_cast<std::size_t>(target.sizeInBytes()));
    if (!reader.read(&target)) {
        throw QtFailed(reader, file, format);
    }
    return target;
}

}  // namespace

Bitmap DecodeWithQt(const ImageFile& file, const BufferFill& fill) {
    const std::string& path = file.Path();
    QFile device;
    if (!device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        throw CannotRead(path, FillIn(Translate("LoadErrors", "Qt could not read the file (%1)"),
                                      {device.errorString().toStdString()}));
    }
    QImageReader reader(&device);
    reader.setAutoTransform(false);  // one file pixel is one image pixel, whatever the metadata
    if (!reader.canRead()) {
        throw NotAnImageFormat(path);
    }
    const std::string format = QString::fromLatin1(reader.format()).toUpper().toStdString();
    CheckFileStructure(file, format);
    const QSize size = reader.size();
    const QImage::Format qtFormat = reader.imageFormat();
    if (!size.isValid() || size.isEmpty() || qtFormat == QImage::Format_Invalid) {
        // The decoder tells the size only by decoding: the budget is checked after.
        LimitQtAllocations(MemoryBudgetBytes);
        QImage decoded;
        if (!reader.read(&decoded)) {
            throw QtFailed(reader, file, format);
        }
        return ConvertedFrom(path, decoded, Bitmap(), fill);
    }
    CheckPixelCount(path, size.width(), size.height());
    const std::int64_t bitmapBytes = BitmapBytes(size.width(), size.height());
    if (IsOurWordLayout(qtFormat)) {
        CheckMemory(path, bitmapBytes);
        LimitQtAllocations(MemoryBudgetBytes - bitmapBytes);
        return ReadInPlace(reader, file, format, qtFormat,
                           fill.ImageForQt(size.width(), size.height()), fill);
    }
    const std::int64_t intermediateBytes = QtImageBytes(size, qtFormat);
    CheckMemory(path, bitmapBytes + intermediateBytes);
    LimitQtAllocations(MemoryBudgetBytes - bitmapBytes - intermediateBytes);
    const QImage decoded = ReadIntermediate(reader, file, format, size, qtFormat);
    return ConvertedFrom(path, decoded, Bitmap(), fill);
}
