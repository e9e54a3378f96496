#include "platform/imagefile/decoder/QtDecoder.h"

#include <QBuffer>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/imagefile/decoder/BufferFill.h"
#include "platform/imagefile/decoder/DeclaredPixelBytes.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/ImageFormats.h"
#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

// Images Qt decodes into another pixel format are turned into ours a band of rows at a time,
// so the conversion never needs a second full-size image.
constexpr qsizetype ConversionBandBytes = 4 * 1024 * 1024;

// The file as Qt's decoders read it, noting whether a decoder ever asked for more than the file
// holds. Qt's own buffering would ask for whole buffers, up to the end of the file, so the device
// is unbuffered to Qt and buffers here: readers that take a byte at a time (the text of an ASCII
// PPM) would otherwise make a system call for every byte.
class FileDevice : public QIODevice {
public:
    explicit FileDevice(const InputFile& file) : file_(file), buffer_(DeviceBufferBytes) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return file_.Size(); }
    bool RanOut() const { return ranOut_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 copied = 0;
        while (copied < maxSize) {
            const std::int64_t at = pos() + copied;
            if ((at < bufferOffset_ || at >= bufferOffset_ + buffered_) && !Fill(at)) {
                break;
            }
            const qint64 count = std::min<qint64>(maxSize - copied, bufferOffset_ + buffered_ - at);
            std::memcpy(data + copied, &buffer_[static_cast<std::size_t>(at - bufferOffset_)],
                        static_cast<std::size_t>(count));
            copied += count;
        }
        ranOut_ = ranOut_ || copied < maxSize;
        return copied == 0 && failed_ ? -1 : copied;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    static constexpr std::size_t DeviceBufferBytes = 64 * 1024;

    // Reads the buffer's worth at offset; false at the end of the file or on an error.
    bool Fill(std::int64_t offset) {
        const ssize_t count = file_.ReadAt(offset, buffer_);
        failed_ = count < 0;
        bufferOffset_ = offset;
        buffered_ = std::max<ssize_t>(count, 0);
        return buffered_ > 0;
    }

    const InputFile& file_;
    std::vector<unsigned char> buffer_;
    std::int64_t bufferOffset_ = 0;
    std::int64_t buffered_ = 0;
    bool failed_ = false;
    bool ranOut_ = false;
};

bool IsOurWordLayout(QImage::Format format) {
    return format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
}

void CheckPixelLimit(QSize size, ImageFormat format) {
    if (size.width() <= 0 || size.height() <= 0) {
        throw DecodeFailure(FailureKind::Corrupt, format);  // an image without pixels
    }
    if (!IsWithinPixelLimit(static_cast<std::uint64_t>(std::max(size.width(), 0)),
                            static_cast<std::uint64_t>(std::max(size.height(), 0)))) {
        throw DecodeFailure(FailureKind::TooManyPixels,
                            static_cast<std::uint64_t>(std::max(size.width(), 0)),
                            static_cast<std::uint64_t>(std::max(size.height(), 0)));
    }
}

// Qt leaves the top byte of RGB32 pixels unspecified in principle; our pixels are opaque.
void MakeOpaque(Bitmap& bitmap) {
    for (std::uint32_t& pixel : bitmap.Pixels()) {
        pixel |= 0xff000000u;
    }
}

Bitmap Converted(const QImage& decoded, ImageFormat format) {
    CheckPixelLimit(decoded.size(), format);
    Bitmap bitmap = Bitmap::WithUnsetPixels(decoded.width(), decoded.height());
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
    return bitmap;
}

// One decode of the file: the image Qt wrote, in our own image when Qt could write there.
struct Reading {
    QImage decoded;
    Bitmap bitmap;
    ImageFormat format;
    bool ranOut;
};

// Decodes the file once, with every image Qt writes into started from fillWord.
Reading ReadOnce(const InputFile& file, std::uint32_t fillWord) {
    FileDevice device(file);
    QImageReader reader(&device);
    reader.setAutoTransform(false);  // one file pixel is one image pixel, whatever the metadata
    if (!reader.canRead()) {
        throw DecodeFailure(FailureKind::NotAnImage);
    }
    Reading reading{{}, {}, FormatQtNames(reader.format().toStdString()), false};
    RefuseFileShorterThanItsPixels(file, reading.format);
    const QSize size = reader.size();
    const QImage::Format qtFormat = reader.imageFormat();
    if (size.isValid() && !size.isEmpty() && qtFormat != QImage::Format_Invalid) {
        CheckPixelLimit(size, reading.format);
        if (IsOurWordLayout(qtFormat)) {
            // Qt decodes straight into our image: it reuses a target of the size and format it
            // is about to make.
            reading.bitmap = Bitmap::WithUnsetPixels(size.width(), size.height());
            FillWords(reading.bitmap.Pixels(), fillWord);
            reading.decoded =
                QImage(reinterpret_cast<uchar*>(reading.bitmap.Pixels().data()), size.width(),
                       size.height(), static_cast<qsizetype>(size.width()) * 4, qtFormat);
        } else {
            reading.decoded = QImage(size, qtFormat);
            if (reading.decoded.isNull()) {
                throw DecodeFailure(FailureKind::OutOfMemory);
            }
            std::memset(reading.decoded.bits(), static_cast<int>(fillWord & 0xff),
                        static_cast<std::size_t>(reading.decoded.sizeInBytes()));
        }
    }
    const uchar* ourPixels =
        reading.bitmap.Pixels().empty() ? nullptr : reading.decoded.constBits();
    if (!reader.read(&reading.decoded)) {
        // A decoder that gives up at the end of the file ran out of it, whether or not it tried
        // to read on.
        const bool atEnd = device.pos() >= device.size();
        throw device.RanOut() || atEnd
            ? DecodeFailure(FailureKind::Truncated, reading.format)
            : DecodeFailure(FailureKind::QtCouldNotDecode, reading.format);
    }
    if (ourPixels != nullptr && reading.decoded.constBits() != ourPixels) {
        reading.bitmap = Bitmap();  // Qt made an image of its own after all
    }
    reading.ranOut = device.RanOut();
    return reading;
}

// Qt keeps an index past the file's colour table as the file gives it, and shows it black or
// transparent: a pixel the file does not give.
void RefuseIndicesPastTheColourTable(const Reading& reading) {
    const QImage& image = reading.decoded;
    const int colours = image.colorCount();
    if (image.format() != QImage::Format_Indexed8 || colours >= 256) {
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        if (std::any_of(row, row + image.width(),
                        [colours](uchar index) { return index >= colours; })) {
            throw DecodeFailure(FailureKind::Corrupt, reading.format);
        }
    }
}

// Compares the pixels row by row: the padding at the end of a row (an 8-bit image 30 pixels wide
// has rows of 32 bytes) is no reader's to write.
bool SamePixels(const QImage& first, const QImage& second) {
    if (first.size() != second.size() || first.format() != second.format()) {
        return false;
    }
    const auto rowBytes =
        (static_cast<std::size_t>(first.width()) * static_cast<std::size_t>(first.depth()) + 7) / 8;
    for (int y = 0; y < first.height(); ++y) {
        if (std::memcmp(first.constScanLine(y), second.constScanLine(y), rowBytes) != 0) {
            return false;
        }
    }
    return true;
}

Bitmap OurImage(Reading reading) {
    if (reading.bitmap.Pixels().empty()) {
        return Converted(reading.decoded, reading.format);
    }
    if (reading.decoded.format() == QImage::Format_RGB32) {
        MakeOpaque(reading.bitmap);
    }
    return std::move(reading.bitmap);
}

}  // namespace

void LoadQtDecoders() {
    // Qt may make an intermediate image of its own in its own pixel format: at most what the
    // budget leaves beside our image.
    QImageReader::setAllocationLimit(static_cast<int>(DecoderWorkingBytes / MiB));
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        QBuffer empty;
        empty.open(QIODevice::ReadOnly);
        QImageReader(&empty, format).canRead();  // makes the plugin's handler, loading it
    }
}

void DecodeWithQt(const InputFile& file, RowSink& sink) {
    Reading first = ReadOnce(file, 0);
    RefuseIndicesPastTheColourTable(first);
    if (first.ranOut && !SamePixels(first.decoded, ReadOnce(file, ~0u).decoded)) {
        throw DecodeFailure(FailureKind::Truncated, first.format);
    }
    SendImage(OurImage(std::move(first)), sink);
}
