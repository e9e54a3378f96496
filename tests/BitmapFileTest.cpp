/*
 * Checks LoadBitmap against real files on disk: each test writes a file into its own temporary
 * folder, loads it, and examines the resulting Bitmap or the ImageLoadError thrown. Qt does the
 * encoding, and a synthetic photo supplies the pixels, so expected values come from a QImage
 * rather than from stored sample files. Broken inputs are made by cutting or patching the bytes of
 * files Qt has just written. The error test also watches the process's peak memory, which makes
 * its place before the hundred-megapixel test matter.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <string>

#include "BitmapFile.h"
#include "Errors.h"

namespace {

// A fresh temporary folder per test, removed afterwards.
class LoadBitmapTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const {
        return (directory_.path() + "/" + QString::fromStdString(name)).toStdString();
    }

    // An ASSERT leaves only the function it stands in, so a failure here is recorded but the
    // calling test goes on.
    void WriteBytes(const std::string& name, const QByteArray& bytes) const {
        QFile file(QString::fromStdString(PathOf(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Uses EXPECT because the fatal ASSERT macros return without a value and so compile only in
    // void functions.
    QByteArray ReadBytes(const std::string& name) const {
        QFile file(QString::fromStdString(PathOf(name)));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The format is passed explicitly, so the contents follow it and not the name's suffix; that
    // is how the tests get a PNG called motyl.jpg. A quality of -1 leaves the choice to Qt.
    void Save(const QImage& image, const std::string& name, const char* format,
              int quality = -1) const {
        QImageWriter writer(QString::fromStdString(PathOf(name)), format);
        writer.setQuality(quality);
        ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    }

private:
    // GoogleTest builds a new fixture object for each test, so each gets its own folder, deleted
    // with the object.
    QTemporaryDir directory_;
};

// Smooth gradients with a little noise: like a photo, it exercises every part of the decoder.
QImage Photo(int width, int height, QImage::Format format) {
    QImage image(width, height, QImage::Format_ARGB32);
    // The fixed seed makes the noise, and so the image, the same on every run. The arithmetic is
    // unsigned because its overflow must wrap.
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            // The top four bits give a grain of 0..15.
            const int grain = static_cast<int>(noise >> 28);
            // The masks keep each channel in a byte once grain is added: at x = 36 of width 37 the
            // ramp gives 248, and a grain of 15 makes 263, which wraps to 7. Alpha varies too, so
            // a loader that dropped it would be noticed in the ARGB32 case.
            row[x] = qRgba((x * 255 / width + grain) & 0xff, (y * 255 / height) & 0xff,
                           ((x + y) * 3 + grain) & 0xff, (x * 7 + y * 13) & 0xff);
        }
    }
    return image.convertToFormat(format);
}

// Every pixel of the bitmap equals the image's, alpha included; names the first that differs.
void ExpectSamePixels(const Bitmap& bitmap, const QImage& expected) {
    // Brings every format to the 32-bit layout that ScanLine is compared in; formats without alpha
    // become opaque here, so the bitmap must be opaque as well.
    const QImage argb = expected.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(bitmap.Width(), argb.width());
    ASSERT_EQ(bitmap.Height(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            ASSERT_EQ(bitmap.ScanLine(y)[x], row[x]) << "pixel (" << x << ", " << y << ")";
        }
    }
}

// Sets the size a PNG's header declares, with the header's checksum made right again.
void DeclarePngSize(QByteArray& png, std::uint32_t width, std::uint32_t height) {
    // Points at the chunk's type, not its length. The width follows at +4 and the height at +8,
    // then five more bytes of settings, and the checksum at +17.
    const qsizetype header = png.indexOf("IHDR");
    for (int i = 0; i < 4; ++i) {
        // PNG numbers are big-endian: 65000 is 0xFDE8 and is stored as 00 00 FD E8.
        png[header + 4 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[header + 8 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // PNG's CRC-32 covers the chunk type and its data, 4 + 13 = 17 bytes, but not the length
    // before them. With a stale checksum a decoder could reject the header before it looked at the
    // size.
    std::uint32_t crc = 0xffffffffu;
    for (qsizetype i = header; i < header + 17; ++i) {
        crc ^= static_cast<std::uint8_t>(png[i]);
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
            // polynomial is applied only when the bit shifted out is 1.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    crc ^= 0xffffffffu;
    for (int i = 0; i < 4; ++i) {
        png[header + 17 + i] = static_cast<char>(crc >> (24 - 8 * i));
    }
}

// Sets the size a baseline JPEG's frame header declares.
void DeclareJpegSize(QByteArray& jpeg, std::uint16_t width, std::uint16_t height) {
    // The frame header holds the marker (2 bytes), a length (2) and the sample precision (1), so
    // the height starts at +5 and the width, which comes second, at +7. The marker must be
    // present: indexOf gives -1 otherwise, and the writes would hit unrelated bytes.
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width);
}

}  // namespace

TEST_F(LoadBitmapTest, LosslessFormatsLoadWithExactPixelsWhateverTheName) {
    struct Case {
        const char* format;
        QImage::Format pixels;
    };
    // The formats cover pixels with alpha, without it, with a single grey channel and with 16-bit
    // colour. Photo has already reduced the image to that format, so saving loses nothing more and
    // an exact comparison is fair.
    for (const Case& c : {Case{"PNG", QImage::Format_ARGB32}, Case{"PNG", QImage::Format_RGB32},
                          Case{"PNG", QImage::Format_Grayscale8}, Case{"PNG", QImage::Format_RGB16},
                          Case{"BMP", QImage::Format_RGB32}}) {
        SCOPED_TRACE(std::string(c.format) + " from QImage format " + std::to_string(c.pixels));
        const QImage image = Photo(37, 23, c.pixels);
        Save(image, "motyl.jpg", c.format);
        ExpectSamePixels(LoadBitmap(PathOf("motyl.jpg")), image);
    }
}

// JPEG is lossy, so the reference is Qt's decoding of the same file, not the image that was saved.
TEST_F(LoadBitmapTest, JpegGivesTheSamePixelsAsQtsOwnDecoder) {
    // Odd sizes leave partial blocks at the right and bottom edges; grey JPEGs have one channel.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_Grayscale8}) {
        SCOPED_TRACE("QImage format " + std::to_string(format));
        Save(Photo(173, 91, format), "photo.png", "JPEG", 90);
        const QImage qtDecoded(QString::fromStdString(PathOf("photo.png")));
        ASSERT_FALSE(qtDecoded.isNull());
        ExpectSamePixels(LoadBitmap(PathOf("photo.png")), qtDecoded);
    }
}

TEST_F(LoadBitmapTest, FilesThatAreNotLoadableImagesGiveAnImageErrorSayingWhy) {
    Save(Photo(64, 48, QImage::Format_RGB32), "real.jpg", "JPEG", 90);
    Save(Photo(64, 48, QImage::Format_RGB32), "real.png", "PNG");
    const QByteArray jpeg = ReadBytes("real.jpg");
    const QByteArray png = ReadBytes("real.png");
    // QByteArray shares its data until one copy is written to, so patching this one leaves the
    // original bytes intact for the truncation cases.
    QByteArray hugeJpeg = jpeg;
    // 65000 x 65000 is 4225000000 pixels, far above the limit of 134217728, while the file itself
    // stays small.
    DeclareJpegSize(hugeJpeg, 65000, 65000);
    QByteArray emptyJpeg = jpeg;
    DeclareJpegSize(emptyJpeg, 64, 0);
    QByteArray hugePng = png;
    DeclarePngSize(hugePng, 65000, 65000);

    const std::string name = "motyl.jpg";
    const std::string path = PathOf(name);
    struct Case {
        const char* what;
        // Creates the file system entry for the case. It runs just before the load, since all
        // cases use the same path and only one entry can be there at a time.
        std::function<void()> make;
        std::string message;
    };
    const Case cases[] = {
        {"missing", [] {}, "Cannot open \"" + path + "\": the file does not exist."},
        {"directory", [&] { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); },
         "Cannot open \"" + path + "\": it is a directory, not a regular file."},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "Cannot open \"" + path + "\": it is a named pipe (FIFO), not a regular file."},
        {"symbolic link to /dev/zero", [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); },
         "Cannot open \"" + path + "\": it is a character device, not a regular file."},
        {"symbolic link loop", [&] { ASSERT_EQ(symlink(name.c_str(), path.c_str()), 0); },
         "Cannot open \"" + path +
             "\": its symbolic links form a loop (or a chain too long to follow)."},
        {"socket",
         [&] {
             // Binding is what creates the socket's entry in the folder; closing the descriptor
             // does not remove it, so the loader still finds a socket there.
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // Strictly less, to leave room for the terminating NUL, which the zeroed address
             // already supplies.
             ASSERT_LT(path.size(), sizeof address.sun_path);
             path.copy(address.sun_path, path.size());
             ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             close(listener);
         },
         "Cannot open \"" + path + "\": it is a socket, not a regular file."},
        {"empty file", [&] { WriteBytes(name, {}); },
         "Cannot read \"" + path + "\": the file is empty."},
        {"text file", [&] { WriteBytes(name, "This is not an image.\n"); },
         "Cannot read \"" + path +
             "\": it is not an image in a format ColourLab reads (Unsupported image format)."},
        {"truncated JPEG", [&] { WriteBytes(name, jpeg.first(jpeg.size() / 2)); },
         "Cannot read \"" + path + "\": the JPEG data ends prematurely (the file is truncated)."},
        {"JPEG cut inside its header", [&] { WriteBytes(name, jpeg.first(40)); },
         "Cannot read \"" + path + "\": the JPEG data ends prematurely (the file is truncated)."},
        {"JPEG declaring no rows", [&] { WriteBytes(name, emptyJpeg); },
         "Cannot read \"" + path +
             "\": the JPEG data is corrupt (libjpeg: Empty JPEG image (DNL not supported))."},
        {"truncated PNG", [&] { WriteBytes(name, png.first(png.size() / 2)); },
         "Cannot read \"" + path +
             "\": the PNG data is corrupt or truncated (Unable to read image data)."},
        {"JPEG declaring 65000 x 65000 pixels", [&] { WriteBytes(name, hugeJpeg); },
         "Cannot read \"" + path +
             "\": the image is 65000 x 65000 pixels, more than the 134217728 pixels (512 MiB) an "
             "image may have here."},
        {"PNG declaring 65000 x 65000 pixels", [&] { WriteBytes(name, hugePng); },
         "Cannot read \"" + path +
             "\": the image is 65000 x 65000 pixels, more than the 134217728 pixels (512 MiB) an "
             "image may have here."},
    };

    // Taken after the sample images are built, so their cost is not counted. The figure is a peak
    // that does not fall again: a larger test run earlier in the same process would hide growth
    // here.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left. It also removes an empty directory, and for a
        // symbolic link it removes the link and not its target. In the first case there is nothing
        // to remove, and the failure is ignored.
        std::remove(path.c_str());
        c.make();
        // Only ImageLoadError is caught; an exception of another type leaves the loop and fails
        // the test.
        try {
            LoadBitmap(path);
            ADD_FAILURE() << "loaded without an error";
        } catch (const ImageLoadError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // On Linux ru_maxrss counts KiB, so the bound is 64 MiB. Filling a buffer for 65000 x 65000
    // pixels of four bytes, about 17 GB, or reading /dev/zero without end would break it.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024)
        << "peak memory grew by " << (after.ru_maxrss - before.ru_maxrss) << " KiB";
}

TEST_F(LoadBitmapTest, HundredMegapixelPhotoLoads) {
    // 100000000 pixels lie below the limit of 134217728 and take 400 MB at four bytes each.
    const int side = 10000;
    QImage photo(side, side, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    Save(photo, "motyl.jpg", "JPEG", 50);
    // Frees the source image first, so that it and the loaded bitmap are not in memory together.
    photo = QImage();

    const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
    EXPECT_EQ(loaded.Width(), side);
    EXPECT_EQ(loaded.Height(), side);
    // The image is one flat colour, so the last pixel matches the first only if decoding reached
    // the final row. The colour itself is not compared, as JPEG may shift it slightly.
    EXPECT_EQ(loaded.GetPixel(side - 1, side - 1), loaded.GetPixel(0, 0));
    EXPECT_EQ(loaded.GetPixel(0, 0).A(), 255);
}
