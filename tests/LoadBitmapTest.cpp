/*
 * Loads image files that the tests write to disk, and checks pixel by pixel what LoadBitmap
 * returns, what it hands to its callbacks on the way, and the exact error it ends in. Most tests
 * write a file under one name, load it, and compare the result with a reference: the source image,
 * Qt's own decoding of the same file, or a colour function of x and y. The callbacks share flags
 * and vectors with the test body by reference, and that is how the order of early pictures,
 * corner, scan counts and rows is checked. Two tests at the error cases run their whole table
 * inside one measurement of peak memory. The last tests call the choice of reader, the check of
 * failure numbers and the pixel limit directly, with no file.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/imagefile/LoadBitmap.h"
#include "platform/imagefile/decoder/DecodeImage.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/LoadLimits.h"
#include "platform/types/AddressSanitizer.h"
#include "tests/LoaderFixture.h"
#include "tests/PeakMemory.h"
#include "tests/TestFileMakers.h"

namespace {

using LoadBitmapTest = LoaderTest;

// Smooth gradients with a little noise: like a photo, it exercises every part of the decoder.
QImage Photo(int width, int height, QImage::Format format) {
    // The pixels are computed in ARGB32 whatever format is asked for, and converted once at the
    // end. What the format cannot hold, such as alpha in RGB32 or the low bits in RGB16, is
    // therefore already gone from the returned image, so a caller can use it as the exact
    // reference for a lossless file.
    QImage image(width, height, QImage::Format_ARGB32);
    // A fixed seed gives the same picture on every run. The generator below relies on unsigned
    // arithmetic wrapping at 32 bits, so the type must stay unsigned.
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            noise = noise * 1103515245u + 12345u;
            // The top four bits give a grain of 0 to 15. The low bits of a generator of this kind
            // repeat after a few steps and would draw a pattern instead of noise.
            const int grain = static_cast<int>(noise >> 28);
            // The masks wrap values past 255 instead of clamping them, which adds sharp edges to
            // the gradients. At x = 1000 of 1001 the red gradient is 254; with a grain of 15 it
            // comes to 269, stored as 13.
            row[x] = qRgba((x * 255 / width + grain) & 0xff, (y * 255 / height) & 0xff,
                           ((x + y) * 3 + grain) & 0xff, (x * 7 + y * 13) & 0xff);
        }
    }
    return image.convertToFormat(format);
}

// The largest difference between two pixels in any of their channels, alpha included.
int ChannelDifference(QRgb a, QRgb b) {
    // The channel getters return signed ints, so a difference may be negative before abs. Taking
    // the largest channel keeps one wrong channel from being averaged away: 0xff102030 against
    // 0xff102833 gives 8, from green.
    return std::max({std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                     std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Every pixel of the bitmap equals the image's, alpha included, or differs by at most
// `tolerance` in each channel; names the first that does not.
void ExpectSamePixels(const Bitmap& bitmap, const QImage& expected, int tolerance = 0) {
    // Both sides are compared as 32-bit ARGB values, so an expected image of any format is brought
    // to that layout first; a format without alpha becomes opaque.
    const QImage argb = expected.convertToFormat(QImage::Format_ARGB32);
    // The sizes are asserted before any pixel is read, since the loops below index the bitmap by
    // the expected image's size. A failed ASSERT leaves this function only: the calling test goes
    // on.
    ASSERT_EQ(bitmap.Width(), argb.width());
    ASSERT_EQ(bitmap.Height(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb loaded = bitmap.ScanLine(y)[x];
            // ASSERT stops at the first pixel that differs, which keeps a wholly wrong picture
            // from printing a message for each of its pixels.
            ASSERT_LE(ChannelDifference(loaded, row[x]), tolerance)
                << "pixel (" << x << ", " << y << "): " << std::hex << loaded << " against "
                << row[x];
        }
    }
}

// Sets the size a PNG's header declares, with the header's checksum made right again.
void DeclarePngSize(QByteArray& png, std::uint32_t width, std::uint32_t height) {
    // A PNG chunk is a 4-byte length, a 4-byte type, its data and a 4-byte checksum. The search
    // finds the type, so the chunk starts 4 bytes before it and its data 8 bytes after that start.
    const qsizetype header = png.indexOf("IHDR") - 4;
    QByteArray fields = png.mid(header + 8, 13);
    for (int i = 0; i < 4; ++i) {
        // PNG stores its numbers with the highest byte first. 65000 is 0xfde8, so the four bytes
        // become 00 00 fd e8.
        fields[i] = static_cast<char>(width >> (24 - 8 * i));
        fields[4 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    // The whole chunk is replaced, 4 + 4 + 13 + 4 = 25 bytes, because the checksum covers the type
    // and the data. With the old checksum a decoder would report damage before it ever considered
    // the size.
    png.replace(header, 25, PngChunk("IHDR", fields));
}

// Sets the size a baseline JPEG's frame header declares.
void DeclareJpegSize(QByteArray& jpeg, std::uint16_t width, std::uint16_t height) {
    // After the two marker bytes come a 2-byte segment length and 1 byte of sample precision, so
    // the height starts at offset 5 and the width at 7, each with its high byte first. The JPEG
    // must be baseline: a progressive one marks its frame with c2, and the search would find no
    // frame header.
    const qsizetype frame = jpeg.indexOf("\xff\xc0");
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width);
}

// The processor time this thread and the decoder processes it waits for spend on the work, in
// seconds. Unlike the wall clock, it leaves out the time other programs on a busy machine take.
double ProcessorSecondsOf(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        // The thread's own clock leaves out the other threads of the test program.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        rusage children{};
        // The system adds a child's time to this total once the child has ended and been waited
        // for. A decoder process is therefore counted if it has been waited for by the time the
        // work returns.
        getrusage(RUSAGE_CHILDREN, &children);
        const auto seconds = [](timeval t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
        };
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9 +
               seconds(children.ru_utime) + seconds(children.ru_stime);
    };
    // The children's total covers the whole life of the test program, so the difference of two
    // readings is taken: decoders of earlier tests are in both and cancel out.
    const double start = now();
    work();
    return now() - start;
}

}  // namespace

// The file is called motyl.jpg though it holds a PNG or a BMP, so the load succeeds only if the
// format is told from the bytes and not from the name.
TEST_F(LoadBitmapTest, LosslessFormatsLoadWithExactPixelsWhateverTheName) {
    struct Case {
        const char* format;
        QImage::Format pixels;
    };
    for (const Case& c : {Case{"PNG", QImage::Format_ARGB32}, Case{"PNG", QImage::Format_RGB32},
                          Case{"PNG", QImage::Format_Grayscale8}, Case{"PNG", QImage::Format_RGB16},
                          Case{"BMP", QImage::Format_RGB32}}) {
        SCOPED_TRACE(std::string(c.format) + " from QImage format " + std::to_string(c.pixels));
        // Photo converts to the case's format before the file is saved, so the rounding of RGB16
        // is already in the reference and the comparison can demand exact equality.
        const QImage image = Photo(37, 23, c.pixels);
        Save(image, "motyl.jpg", c.format);
        ExpectSamePixels(LoadBitmap(PathOf("motyl.jpg")), image);
    }
}

// Qt's reader reads an XPM's text to its end, so the file is decoded twice to tell whether it is
// cut: the two decodes agree on every pixel, whatever the padding at the end of each row holds.
TEST_F(LoadBitmapTest, XpmAsQtWritesItGivesItsPixels) {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    // One pixel of another colour, away from the diagonal, makes a shifted or transposed picture
    // fail; a plain fill would look right either way.
    image.setPixel(3, 4, qRgb(250, 0, 0));
    Save(image, "motyl.jpg", "XPM");
    ExpectSamePixels(LoadBitmap(PathOf("motyl.jpg")), image);
}

// JPEG is lossy, so the photo itself cannot be the reference; Qt's decoding of the very same file
// is. The name ends in .png to show again that the extension does not matter.
TEST_F(LoadBitmapTest, JpegGivesTheSamePixelsAsQtsOwnDecoder) {
    // Odd sizes leave partial blocks at the right and bottom edges; grey JPEGs have one channel.
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_Grayscale8}) {
        // 173 x 91 is 21 blocks of 8 and 5 pixels more across, and 11 blocks and 3 pixels more
        // down, so both edges need cropping.
        SCOPED_TRACE("QImage format " + std::to_string(format));
        Save(Photo(173, 91, format), "photo.png", "JPEG", 90);
        const QImage qtDecoded(QString::fromStdString(PathOf("photo.png")));
        // A null reference would be 0 x 0 pixels; stopping here tells a failure of Qt's decoder
        // apart from a failure of the loader.
        ASSERT_FALSE(qtDecoded.isNull());
        ExpectSamePixels(LoadBitmap(PathOf("photo.png")), qtDecoded);
    }
}

// A baseline JPEG more than twice as wide as the corner asked for (with a margin) sends the corner
// ahead of its rows; every other file hands it on from its rows. Either way the corner holds the
// file's pixels as the whole rows give them, even where the rows are changed as they arrive (as
// BW filters them), and also at its right edge, where the corner alone is decoded from fewer
// neighbours: a noisy photo with colour at half resolution shows any difference there.
TEST_F(LoadBitmapTest, TheCornerComesAheadOfTheRowsOfAWideJpegWithTheirPixels) {
    // The corner asked for below is 296 wide, and twice that is 592. The width of 1001 is well
    // past it, while 600 exceeds it by just 8, so the second photo tests that the margin counts
    // too.
    const QImage wide = Photo(1001, 333, QImage::Format_RGB32);
    const QImage narrow = Photo(600, 333, QImage::Format_RGB32);
    // Encodes into memory, so that all the cases can be built in one table before any file is
    // written. It uses EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto saved = [](const QImage& image, const char* format, bool progressive = false) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QImageWriter writer(&buffer, format);
        writer.setQuality(90);
        writer.setProgressiveScanWrite(progressive);
        EXPECT_TRUE(writer.write(image));
        return bytes;
    };
    // One file and whether its corner must reach the callback before the first rows do.
    struct Case {
        const char* file;
        QByteArray bytes;
        bool cornerAhead;
    };
    const Case cases[] = {
        {"baseline JPEG", saved(wide, "JPEG"), true},
        {"grey JPEG", saved(wide.convertToFormat(QImage::Format_Grayscale8), "JPEG"), true},
        {"CMYK JPEG", CmykJpeg(wide, false, false), true},
        {"JPEG not twice as wide as the corner", saved(narrow, "JPEG"), false},
        {"progressive JPEG", saved(wide, "JPEG", true), false},
        {"PNG", saved(wide, "PNG"), false},
    };
    const Size asked{296, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        WriteBytes("motyl.jpg", c.bytes);
        bool rowsArrived = false;
        std::vector<std::pair<Bitmap, bool>> corners;  // each with whether it came ahead
        // This load is run for its callbacks and its result is dropped, since the rows callback
        // spoils the image. A second load without callbacks gives the pixels to compare with.
        LoadBitmap(PathOf("motyl.jpg"),
                   {.corner = asked,
                    .cornerArrived =
                        [&](const Bitmap& corner) {
                            // TopLeft cuts the picture to the asked size, so the test does not
                            // depend on how much more than the corner the callback is given. The
                            // flag is read at this moment, because the rows may arrive right
                            // afterwards.
                            corners.emplace_back(corner.TopLeft(asked), !rowsArrived);
                        },
                    .rowsArrived =
                        [&](Bitmap& image, std::int32_t first, std::int32_t count) {
                            rowsArrived = true;
                            // Clearing the rows stands for a filter that changes them in place, in
                            // its harshest form: a corner taken from the rows after this call
                            // would come out as zeros. One fill covers all count rows, which
                            // relies on the bitmap's rows following each other without gaps. The
                            // product is taken in 64 bits.
                            std::fill_n(image.ScanLine(first), std::int64_t{image.Width()} * count,
                                        0u);
                        }});
        const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
        // Both ways of getting the corner must call back exactly once; a file whose corner came
        // ahead must not hand it on again from its rows.
        ASSERT_EQ(corners.size(), 1u);
        const auto& [corner, ahead] = corners[0];
        EXPECT_EQ(ahead, c.cornerAhead);
        ASSERT_EQ(corner.Width(), asked.width);
        ASSERT_EQ(corner.Height(), asked.height);
        for (std::int32_t y = 0; y < corner.Height(); ++y) {
            for (std::int32_t x = 0; x < corner.Width(); ++x) {
                // Equality is exact here, with no tolerance, so that the picture does not visibly
                // change where the corner is replaced by the whole image.
                ASSERT_EQ(corner.GetPixel(x, y), loaded.GetPixel(x, y)) << "at " << x << ", " << y;
            }
        }
    }
}

// A progressive JPEG's decoder reads all its scans before the first row, and tells how many it has
// read as it goes, up to all of them; a baseline JPEG, one scan, tells nothing.
TEST_F(LoadBitmapTest, AProgressiveJpegTellsItsScansAsItReadsThem) {
    const QImage photo = Photo(300, 200, QImage::Format_RGB32);
    for (const bool progressive : {true, false}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        QImageWriter writer(QString::fromStdString(PathOf("motyl.jpg")), "JPEG");
        writer.setProgressiveScanWrite(progressive);
        ASSERT_TRUE(writer.write(photo));
        std::vector<std::int32_t> read;
        std::int32_t all = 0;
        bool rowsArrived = false;
        LoadBitmap(PathOf("motyl.jpg"),
                   {.rowsArrived = [&](Bitmap&, std::int32_t, std::int32_t) { rowsArrived = true; },
                    .scansRead =
                        [&](std::int32_t scans, std::int32_t of) {
                            // Reports of scans must all come before the first rows. The callback
                            // can run many times, so this uses EXPECT and keeps collecting.
                            EXPECT_FALSE(rowsArrived);
                            read.push_back(scans);
                            // The total is overwritten by each report, so after the load it holds
                            // the one given last.
                            all = of;
                        }});
        // A baseline file has nothing to report, and the checks below would read the last element
        // of an empty vector.
        if (!progressive) {
            EXPECT_TRUE(read.empty());
            continue;
        }
        ASSERT_GT(read.size(), 2u);
        // The counts may repeat but must not go back, and the last must equal the total, so that a
        // progress display built on them ends full.
        EXPECT_TRUE(std::ranges::is_sorted(read));
        EXPECT_EQ(read.back(), all);
        EXPECT_GT(all, 1);
    }
}

// A progressive JPEG shows its corner early, after its first scan and again as later scans sharpen
// it, each picture coarser than the file's own corner, before any row; the image and its corner
// then end with exactly the pixels Qt's own decoder gives.
TEST_F(LoadBitmapTest, AProgressiveJpegShowsItsCornerScanByScanAndEndsWithItsOwnPixels) {
    // 701 and 451 are not multiples of 8, so blocks are cut at the edges. The third picture is
    // smaller than the corner asked for and must be given at its own size.
    const struct {
        const char* file;
        QImage picture;
    } cases[] = {
        {"colour", Photo(701, 451, QImage::Format_RGB32)},
        {"grey", Photo(701, 451, QImage::Format_Grayscale8)},
        {"smaller than the corner", Photo(120, 81, QImage::Format_RGB32)},
    };
    const Size asked{296, 200};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QImageWriter writer(QString::fromStdString(PathOf("motyl.jpg")), "JPEG");
        writer.setQuality(90);
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(c.picture));
        // The corner cannot be larger than the picture: for 120 x 81 and an asked size of 296 x
        // 200 it is the whole 120 x 81.
        const Size corner{std::min(asked.width, c.picture.width()),
                          std::min(asked.height, c.picture.height())};
        std::vector<Bitmap> early;
        std::vector<Bitmap> corners;
        std::int32_t scansRead = 0;
        std::int32_t scans = 0;
        bool rowsArrived = false;
        // The image returned here is compared too, so these callbacks change nothing: they copy
        // out what they need and set flags.
        const Bitmap loaded = LoadBitmap(
            PathOf("motyl.jpg"),
            {.corner = asked,
             .cornerArrived =
                 [&](const Bitmap& pixels) { corners.push_back(pixels.TopLeft(asked)); },
             .earlyPicture =
                 [&](const Bitmap& pixels) {
                     // Early pictures stand in for pixels that are not final yet. One that came
                     // after the corner or the rows would put a coarse picture over a finished
                     // one.
                     EXPECT_FALSE(rowsArrived);
                     EXPECT_TRUE(corners.empty());
                     // This is checked before the new picture is added, so it compares the earlier
                     // pictures with the scans told so far: when the third arrives, at least two
                     // scans must have been reported. A scan thus gives at most one picture, even
                     // if its picture comes just before its report.
                     EXPECT_LE(std::ssize(early), scansRead);
                     early.push_back(pixels.TopLeft(asked));
                 },
             .rowsArrived = [&](Bitmap&, std::int32_t, std::int32_t) { rowsArrived = true; },
             .scansRead =
                 [&](std::int32_t read, std::int32_t all) {
                     scansRead = read;
                     scans = all;
                 }});
        ExpectSamePixels(loaded, QImage(QString::fromStdString(PathOf("motyl.jpg"))));
        ASSERT_EQ(corners.size(), 1u);
        ASSERT_GE(early.size(), 2u);
        // There must be fewer early pictures than scans, because after the last scan the final
        // corner is shown instead of another early one.
        EXPECT_LT(std::ssize(early), scans);
        // The sizes are settled before the pixels are compared below, since a picture of the wrong
        // size would also count as different from the corner and pass for a coarser one.
        for (const Bitmap& picture : early) {
            ASSERT_EQ(picture.Width(), corner.width);
            ASSERT_EQ(picture.Height(), corner.height);
        }
        // Compares all pixels of the two pictures. It is applied to the first early picture, the
        // coarsest; a later one may already be close to the final corner.
        const auto differs = [&](const Bitmap& picture) {
            return !std::ranges::equal(picture.Pixels(), corners[0].Pixels());
        };
        EXPECT_TRUE(differs(early.front()));
        // Compares the corner with the finished image row by row, since the image's rows are
        // longer than the corner's wherever the picture is wider than 296.
        for (std::int32_t y = 0; y < corner.height; ++y) {
            ASSERT_TRUE(std::equal(loaded.ScanLine(y), loaded.ScanLine(y) + corner.width,
                                   corners[0].ScanLine(y)))
                << "row " << y;
        }
    }
}

// An interlaced PNG shows its corner after each pass but the last has gone over the corner's rows,
// in blocks that each later pass makes smaller, then its own corner ahead of the rows once the
// last pass has given it; the image is exactly the file's.
TEST_F(LoadBitmapTest, AnInterlacedPngShowsItsCornerPassByPass) {
    const Size asked{296, 200};
    // The 5 x 3 picture is smaller than one 8 x 8 block. PNG's third pass starts at row 4, so here
    // it holds no pixels at all, and the counts expected below must come out the same nonetheless.
    for (const QImage& picture :
         {Photo(701, 451, QImage::Format_RGB32), Photo(5, 3, QImage::Format_RGB32)}) {
        SCOPED_TRACE(std::to_string(picture.width()) + " x " + std::to_string(picture.height()));
        WriteBytes("motyl.jpg", InterlacedPng(picture));
        std::vector<Bitmap> early;
        std::vector<Bitmap> corners;
        bool rowsArrived = false;
        const Bitmap loaded = LoadBitmap(
            PathOf("motyl.jpg"),
            {.corner = asked,
             .cornerArrived =
                 [&](const Bitmap& pixels) {
                     // Unlike the corner of a progressive JPEG, this one is required to come ahead
                     // of the rows, as the last pass can complete the corner's rows before the
                     // whole image is done.
                     EXPECT_FALSE(rowsArrived);
                     corners.push_back(pixels.TopLeft(asked));
                 },
             .earlyPicture =
                 [&](const Bitmap& pixels) {
                     EXPECT_FALSE(rowsArrived);
                     EXPECT_TRUE(corners.empty());
                     early.push_back(pixels.TopLeft(asked));
                 },
             .rowsArrived = [&](Bitmap&, std::int32_t, std::int32_t) { rowsArrived = true; }});
        // RGB888 has no alpha, so the reference becomes fully opaque when it is converted back for
        // the comparison.
        ExpectSamePixels(loaded, picture.convertToFormat(QImage::Format_RGB888));
        // PNG interlaces in seven passes. Each of the first six gives an early picture and the
        // seventh gives the final corner, hence six and one.
        ASSERT_EQ(early.size(), 6u);
        ASSERT_EQ(corners.size(), 1u);
        const Bitmap& corner = corners[0];
        // After the first pass every pixel stands for its block of 8 x 8.
        for (std::int32_t y = 0; y < corner.Height(); ++y) {
            for (std::int32_t x = 0; x < corner.Width(); ++x) {
                // The first pass holds the pixels whose x and y are both multiples of 8. Integer
                // division finds the one that stands for a block: (13, 10) must show the colour of
                // (8, 8).
                ASSERT_EQ(early[0].GetPixel(x, y), loaded.GetPixel(x / 8 * 8, y / 8 * 8))
                    << x << ", " << y;
                ASSERT_EQ(corner.GetPixel(x, y), loaded.GetPixel(x, y)) << x << ", " << y;
            }
        }
    }
}

// A palette PNG's rows hold indices until its last pass: its early pictures are in the palette's
// colours, each block in the colour of the file's pixel it stands for.
TEST_F(LoadBitmapTest, AnInterlacedPalettePngShowsItsCornerInItsColours) {
    // The picture is 40 x 24, smaller than the corner asked for, so the early pictures cover all
    // of it. Its sides are multiples of 8, which leaves only whole blocks after the first pass.
    WriteBytes("motyl.jpg", PalettePng(40, 24, 256, true));
    std::vector<Bitmap> early;
    const Bitmap loaded = LoadBitmap(
        PathOf("motyl.jpg"), {.corner = {296, 200}, .earlyPicture = [&](const Bitmap& pixels) {
                                  early.push_back(pixels.TopLeft({40, 24}));
                              }});
    ASSERT_EQ(early.size(), 6u);
    ASSERT_EQ(early[0].Width(), 40);
    ASSERT_EQ(early[0].Height(), 24);
    for (std::int32_t y = 0; y < 24; ++y) {
        for (std::int32_t x = 0; x < 40; ++x) {
            ASSERT_EQ(early[0].GetPixel(x, y), loaded.GetPixel(x / 8 * 8, y / 8 * 8))
                << x << ", " << y;
        }
    }
}

// An interlaced GIF shows its screen's corner after each of its first three passes, each row read
// standing for the rows down to the next one read, transparent wherever its image does not reach.
TEST_F(LoadBitmapTest, AnInterlacedGifShowsItsCornerPassByPass) {
    const Size asked{296, 200};
    // In the second case the corner is 296 wide and the image 250, so columns 250 to 295 of the
    // corner lie on the screen but outside the image and must be transparent.
    const struct {
        const char* what;
        int screenWidth, screenHeight, width, height;
    } cases[] = {{"image wider and taller than the corner", 400, 300, 400, 300},
                 {"image narrower than the corner on a wider screen", 300, 210, 250, 205}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("motyl.jpg",
                   CheckerGif(c.screenWidth, c.screenHeight, c.width, c.height, -1, -1, true));
        std::vector<Bitmap> early;
        bool rowsArrived = false;
        const Bitmap loaded = LoadBitmap(
            PathOf("motyl.jpg"),
            {.corner = asked,
             .earlyPicture =
                 [&](const Bitmap& pixels) {
                     EXPECT_FALSE(rowsArrived);
                     early.push_back(pixels.TopLeft(asked));
                 },
             .rowsArrived = [&](Bitmap&, std::int32_t, std::int32_t) { rowsArrived = true; }});
        // GIF interlaces in four passes; the fourth completes the image, so it gives no early
        // picture.
        ASSERT_EQ(early.size(), 3u);
        // The distance between known rows after each pass: the first reads every 8th row from 0,
        // the second every 8th from 4, the third every 4th from 2. Row 7 is therefore shown as row
        // 0, then row 4, then row 6.
        const int blockRows[] = {8, 4, 2};
        for (std::size_t pass = 0; pass < early.size(); ++pass) {
            SCOPED_TRACE("after pass " + std::to_string(pass + 1));
            ASSERT_EQ(early[pass].Width(), asked.width);
            ASSERT_EQ(early[pass].Height(), asked.height);
            for (int y = 0; y < asked.height; ++y) {
                for (int x = 0; x < asked.width; ++x) {
                    // Only the row is rounded down: GIF interlaces rows and not columns, so each x
                    // already has its own colour.
                    const std::uint32_t expected =
                        x < c.width && y < c.height
                            ? CheckerColour(x, y / blockRows[pass] * blockRows[pass])
                            : 0u;
                    ASSERT_EQ(early[pass].GetPixel(x, y).ToArgb(), expected) << x << ", " << y;
                }
            }
        }
        // Row 1 is read in the last pass, so its colour shows that the final image holds the real
        // row and not the copy of row 0 that stood in for it. Column 295 is inside the first
        // case's image and outside the second's, which also checks that the transparent part stays
        // so.
        ASSERT_EQ(loaded.GetPixel(asked.width - 1, 1).ToArgb(),
                  asked.width - 1 < c.width ? CheckerColour(asked.width - 1, 1) : 0u);
    }
}

// Covers the two stages at which a load can fail, and their wording: “Cannot open” for something
// that is not a regular file, “Cannot read” for a file whose content is refused.
TEST_F(LoadBitmapTest, FilesThatAreNotLoadableImagesGiveAnImageErrorSayingWhy) {
    Save(Photo(64, 48, QImage::Format_RGB32), "real.jpg", "JPEG", 90);
    Save(Photo(64, 48, QImage::Format_RGB32), "real.png", "PNG");
    const QByteArray jpeg = ReadBytes("real.jpg");
    const QByteArray png = ReadBytes("real.png");
    // The bad files are made from real ones by changing the header alone, so that each has a
    // single thing wrong and the error must name that one.
    QByteArray hugeJpeg = jpeg;
    DeclareJpegSize(hugeJpeg, 65000, 65000);
    QByteArray emptyJpeg = jpeg;
    DeclareJpegSize(emptyJpeg, 64, 0);
    QByteArray hugePng = png;
    DeclarePngSize(hugePng, 65000, 65000);

    const std::string name = "motyl.jpg";
    const std::string path = PathOf(name);
    // What to put at the path, and the complete error expected for it. The making is a function
    // because all the cases share one path, so each must be made just before its own load.
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
    };
    const Case cases[] = {
        {"missing", [] {}, "Cannot open “" + path + "”: the file does not exist."},
        {"directory", [&] { ASSERT_EQ(mkdir(path.c_str(), 0700), 0); },
         "Cannot open “" + path + "”: it is a directory, not a regular file."},
        {"FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "Cannot open “" + path + "”: it is a named pipe (FIFO), not a regular file."},
        {"symbolic link to /dev/zero", [&] { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); },
         "Cannot open “" + path + "”: it is a character device, not a regular file."},
        {"symbolic link loop", [&] { ASSERT_EQ(symlink(name.c_str(), path.c_str()), 0); },
         "Cannot open “" + path +
             "”: its symbolic links form a loop (or a chain too long to follow)."},
        {"socket",
         [&] {
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // The path must be strictly shorter than the field, to leave room for the zero byte
             // that ends it. The address was cleared above, so the copy need not write that byte
             // itself.
             ASSERT_LT(path.size(), sizeof address.sun_path);
             path.copy(address.sun_path, path.size());
             // Binding is what creates the socket in the file system, and closing the descriptor
             // does not remove it, so the path still names a socket when the load tries it.
             ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             close(listener);
         },
         "Cannot open “" + path + "”: it is a socket, not a regular file."},
        {"empty file", [&] { WriteBytes(name, {}); },
         "Cannot read “" + path + "”: the file is empty."},
        {"text file", [&] { WriteBytes(name, "This is not an image.\n"); },
         "Cannot read “" + path + "”: it is not an image in a format ColourLab reads."},
        {"truncated JPEG", [&] { WriteBytes(name, jpeg.first(jpeg.size() / 2)); },
         "Cannot read “" + path + "”: the file is truncated: it ends before its JPEG data does."},
        {"JPEG cut inside its header", [&] { WriteBytes(name, jpeg.first(40)); },
         "Cannot read “" + path + "”: the file is truncated: it ends before its JPEG data does."},
        {"JPEG declaring no rows", [&] { WriteBytes(name, emptyJpeg); },
         "Cannot read “" + path + "”: the JPEG data is corrupt."},
        {"truncated PNG", [&] { WriteBytes(name, png.first(png.size() / 2)); },
         "Cannot read “" + path + "”: the file is truncated: it ends before its PNG data does."},
        {"JPEG declaring 65000 x 65000 pixels", [&] { WriteBytes(name, hugeJpeg); },
         "Cannot read “" + path +
             "”: it is too large: the image is 65000 × 65000 pixels, more than the 134217728 "
             "pixels (512 MiB) an image may have here."},
        {"PNG declaring 65000 x 65000 pixels", [&] { WriteBytes(name, hugePng); },
         "Cannot read “" + path +
             "”: it is too large: the image is 65000 × 65000 pixels, more than the 134217728 "
             "pixels (512 MiB) an image may have here."},
    };

    // The peak is measured over all the cases together, so one that takes too much is enough to
    // fail, though the message does not tell which one it was.
    const std::int64_t growth = PeakGrowthBytes([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // The path must be clear before the next case is made. remove also deletes an empty
            // directory, which the directory case leaves behind, and for a symbolic link it
            // deletes the link and not its target. The first case, the missing file, consists of
            // nothing but this step.
            std::remove(path.c_str());
            c.make();
            ExpectLoadError([&] { LoadBitmap(path); }, c.message);
        }
    });
    // The two images declared as 65000 x 65000 would take about 16.9 GB at 4 bytes a pixel. A
    // bound of 64 MiB shows that this process does not reserve and touch memory by the declared
    // size.
    EXPECT_LT(growth, 64 * MiB) << "peak memory grew by " << growth / MiB << " MiB";
}

// The size is close to the upper end of what may be loaded: 100,000,000 pixels of the 134,217,728
// allowed, 400 MB at 4 bytes each.
TEST_F(LoadBitmapTest, HundredMegapixelPhotoLoads) {
    const int side = 10000;
    QImage photo(side, side, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    Save(photo, "motyl.jpg", "JPEG", 50);
    // Frees the 400 MB source before the load, so that the two large images are not held at the
    // same time.
    photo = QImage();

    const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
    EXPECT_EQ(loaded.Width(), side);
    EXPECT_EQ(loaded.Height(), side);
    // The picture is one flat colour, so its last pixel must equal its first; an image whose last
    // rows were not filled in would fail. The colour itself is not compared with the original, as
    // JPEG may shift it.
    EXPECT_EQ(loaded.GetPixel(side - 1, side - 1), loaded.GetPixel(0, 0));
    EXPECT_EQ(loaded.GetPixel(0, 0).A(), 255);
}

// CMYK and YCCK need a conversion to RGB that the other JPEGs do not, and both are tried with both
// ways of coding, baseline and progressive.
TEST_F(LoadBitmapTest, CmykAndYcckJpegsGiveTheSamePixelsAsQtsOwnDecoder) {
    const QImage photo = Photo(61, 37, QImage::Format_RGB32);
    for (const bool ycck : {false, true}) {
        for (const bool progressive : {false, true}) {
            SCOPED_TRACE(std::string(ycck ? "YCCK" : "CMYK") +
                         (progressive ? ", progressive" : ", baseline"));
            const QByteArray jpeg = CmykJpeg(photo, ycck, progressive);
            WriteBytes("motyl.jpg", jpeg);
            // Qt is given the same bytes straight from memory and told the format, so the
            // reference does not depend on the file or its name.
            const QImage qtDecoded = QImage::fromData(jpeg, "JPEG");
            ASSERT_FALSE(qtDecoded.isNull());
            // Each channel is C x K / 255: Qt 6.4 truncates it as the loader does, Qt 6.8
            // rounds it.
            ExpectSamePixels(LoadBitmap(PathOf("motyl.jpg")), qtDecoded, 1);
        }
    }
}

// 35 is the largest number of bands below the limit of 500 scans: one more would make 1 + 36 x 14
// = 505. The error for too many scans is thus shown not to come too early.
TEST_F(LoadBitmapTest, ProgressiveJpegLoadsUpToFiveHundredScans) {
    WriteBytes("motyl.jpg", ManyScanGrayJpeg(35));  // 1 + 35 x 14 = 491 scans
    const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
    ASSERT_EQ(loaded.Width(), 8);
    for (std::uint32_t pixel : loaded.Pixels()) {
        // Opaque mid-grey, 128 or 0x80 in each channel: the many refining scans must leave the
        // flat block as it was.
        ASSERT_EQ(pixel, 0xff808080u);
    }
}

// These files are built by hand and not by Qt's writers, so the expected colours come from
// formulas and do not depend on another decoder.
TEST_F(LoadBitmapTest, GifAndBmpGiveTheirOwnPixels) {
    struct Case {
        const char* what;
        QByteArray file;
        std::function<std::uint32_t(int, int)> colour;
    };
    const Case cases[] = {
        {"GIF", CheckerGif(21, 13, 21, 13), CheckerColour},
        {"24-bit BMP", Bmp24(5, 4, 4),
         [](int x, int y) {
             // BMP stores its bottom row first, so the row at y is number 3 - y of the 4 in the
             // file, and the file's row number sets the green. Pixel (2, 0) is in file row 3:
             // green 15, blue 14, red 200, that is 0xffc80f0e.
             return 0xff000000u | 200u << 16 | std::uint32_t((3 - y) * 5) << 8 |
                    std::uint32_t(x * 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("motyl.jpg", c.file);
        const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
        for (int y = 0; y < loaded.Height(); ++y) {
            for (int x = 0; x < loaded.Width(); ++x) {
                ASSERT_EQ(loaded.ScanLine(y)[x], c.colour(x, y))
                    << "pixel (" << x << ", " << y << ")";
            }
        }
    }
}

// Each file here would, read without care, freeze the window, show pixels that are not in it,
// take gigabytes or get a false error. Each ends in its own error within about a second of
// processor time, the decoder's included, taking next to no memory in the window's process. The
// bound leaves room for a busy machine: the largest of them declare a 512 MiB image, which the
// decoder takes and fills twice (Qt's reader ran out of file, so it is decoded again to tell the
// pixels it wrote), and the kernel's time for that memory is counted too. AddressSanitizer's
// bookkeeping of each large allocation (libjpeg's coefficient memory for an image of 11584 x
// 11584 pixels, which it allocates but never fills) takes seconds and shadow memory of its own, so
// the time and memory bounds are those of the program as built for use.
TEST_F(LoadBitmapTest, HostileFilesEndInTheirOwnErrorQuicklyAndWithoutTakingMemory) {
    // The messages are put together from shared beginnings, so that each case states just the part
    // that is its own.
    const std::string name = "motyl.jpg";
    const std::string path = PathOf(name);
    const std::string cannotRead = "Cannot read “" + path + "”: ";
    const std::string truncated = cannotRead + "the file is truncated: it ends before its ";
    const std::string tooManyScans = cannotRead +
                                     "it is too large: the progressive JPEG has more than 500 "
                                     "scans, the most ColourLab decodes.";
    const QByteArray cmyk = CmykJpeg(Photo(64, 48, QImage::Format_RGB32), false, false);
    const QByteArray gif = CheckerGif(64, 64, 64, 64);
    Save(Photo(64, 48, QImage::Format_RGB32), "real.jpg", "JPEG", 90);
    QByteArray damagedJpeg = ReadBytes("real.jpg");
    // Two bytes are replaced by two, so the length stays the same and the end marker is still
    // there. The error must then speak of corrupt data, not of a truncated file.
    damagedJpeg.replace(damagedJpeg.size() / 2, 2, "\xff\xd3");  // a restart marker out of place
    // Takes the JPEG by value, so the insertion leaves the caller's bytes alone. Offset 2 is right
    // after the two bytes of the start marker.
    const auto withByteAfterStart = [](QByteArray jpeg) { return jpeg.insert(2, '\0'); };
    // The image data stays that of a single pixel, so these files are tiny and the declared size
    // alone must decide the error.
    const auto pngOfSize = [](std::uint32_t width, std::uint32_t height) {
        QByteArray png = GrayPng(1, 1, 0);
        DeclarePngSize(png, width, height);
        return png;
    };
    // A 16-bit RGBA PNG's header and the start of its data.
    const auto sixteenBitPngHeader = [](std::uint32_t side) {
        QByteArray png = GrayPng(1, 1, 0);
        DeclarePngSize(png, side, side);
        // Counted from the type, the 13 data bytes start at 4: width at 4, height at 8, bit depth
        // at 12 and colour type at 13, where 6 means RGB with alpha.
        png[png.indexOf("IHDR") + 12] = 16;
        png[png.indexOf("IHDR") + 13] = 6;
        // Called again for the checksum, which the two bytes changed above have made wrong. The
        // call keeps all the fields other than the size as they now stand.
        DeclarePngSize(png, side, side);
        return png.left(png.indexOf("IDAT") + 64);
    };

    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
    };
    // Many cases use a side of 11584 because 11584 x 11584 = 134,189,056 pixels is just within the
    // limit of 134,217,728: the size alone does not turn them away, so the intended check must.
    // For the 600 full scans, 4096 x 4096 / 64 is 262,144 blocks, and at one bit each a scan takes
    // 32,768 bytes. ManyScanGrayJpeg(63) uses all 63 AC coefficients, 1 + 63 x 14 = 883 scans.
    const Case cases[] = {
        {"progressive JPEG of 11584 x 11584 with 10,000 tiny scans",
         [&] { WriteBytes(name, ProgressiveJpeg(11584, 11584, 1, 10000, 1, true)); }, tooManyScans},
        {"progressive JPEG of 4096 x 4096 with 600 scans over the whole image",
         [&] { WriteBytes(name, ProgressiveJpeg(4096, 4096, 1, 600, 4096 * 4096 / 64 / 8, true)); },
         tooManyScans},
        {"progressive JPEG of 11584 x 11584 whose scan data stops at its end marker",
         [&] { WriteBytes(name, ProgressiveJpeg(11584, 11584, 3, 1, 16, true)); },
         cannotRead + "the JPEG data is corrupt."},
        {"progressive JPEG of 11584 x 11584 whose file stops",
         [&] { WriteBytes(name, ProgressiveJpeg(11584, 11584, 3, 1, 16, false)); },
         truncated + "JPEG data does."},
        // Its coefficients (1 GiB) fit in the budget beside the decoder's rows: the image itself
        // goes to the window band by band.
        {"progressive CMYK JPEG of 11584 x 11584 whose scan data stops at its end marker",
         [&] { WriteBytes(name, ProgressiveJpeg(11584, 11584, 4, 1, 16, true)); },
         cannotRead + "the JPEG data is corrupt."},
        {"valid progressive JPEG of 883 scans", [&] { WriteBytes(name, ManyScanGrayJpeg(63)); },
         tooManyScans},
        {"JPEG with a damaged scan", [&] { WriteBytes(name, damagedJpeg); },
         cannotRead + "the JPEG data is corrupt."},
        {"truncated CMYK JPEG", [&] { WriteBytes(name, cmyk.first(cmyk.size() / 2)); },
         truncated + "JPEG data does."},
        {"4 GiB sparse file beginning with a JPEG marker",
         [&] {
             // The first bytes look like a JPEG, so the file is not turned away as an unknown
             // format and the error must be about its length.
             WriteBytes(name, QByteArray("\xff\xd8\xff\xe0", 4));
             // Here truncate lengthens the file: the new part is a hole that reads as zeros and
             // takes up hardly any disk space. The shift is done in 64 bits, since 4 GiB does not
             // fit in 32.
             ASSERT_EQ(truncate(path.c_str(), std::int64_t{4} << 30), 0);
         },
         cannotRead + "it is too large: the file has 4294967296 bytes, more than the 1024 MiB an "
                      "image file may have here."},
        {"BMP whose pixel data stops after 20 of its 200 rows",
         [&] { WriteBytes(name, Bmp24(64, 200, 20)); }, truncated + "BMP data does."},
        {"BMP header alone declaring 11584 x 11584",
         [&] { WriteBytes(name, Bmp24(11584, 11584, 0)); }, truncated + "BMP data does."},
        {"1 KB BMP declaring 1 x 134,000,000", [&] { WriteBytes(name, Bmp24(1, 134000000, 240)); },
         truncated + "BMP data does."},
        {"35-byte GIF whose screen and image are 11000 x 11000",
         [&] { WriteBytes(name, CheckerGif(11000, 11000, 11000, 11000, 1)); },
         truncated + "GIF data does."},
        {"GIF whose image data ends after one pixel",
         [&] { WriteBytes(name, CheckerGif(64, 64, 64, 64, 1)); }, truncated + "GIF data does."},
        {"JPEG with a byte between its start marker and the next, cut in half",
         [&] { WriteBytes(name, withByteAfterStart(cmyk).first(cmyk.size() / 2)); },
         truncated + "JPEG data does."},
        {"JPEG with a byte after its start marker and 5,001 scans",
         [&] { WriteBytes(name, withByteAfterStart(ProgressiveJpeg(8, 8, 1, 5001, 1, true))); },
         tooManyScans},
        {"JPEG whose scans never give its third channel",
         [&] { WriteBytes(name, ProgressiveJpeg(16, 16, 3, 1, 16, true, 2)); },
         cannotRead + "the JPEG data is corrupt."},
        {"12-bit JPEG", [&] { WriteBytes(name, JpegOfKind(0xc1, 12)); },
         cannotRead + "it is a kind of JPEG that ColourLab does not read (samples of 12 bits)."},
        {"lossless JPEG", [&] { WriteBytes(name, JpegOfKind(0xc3, 8)); },
         cannotRead + "it is a kind of JPEG that ColourLab does not read (lossless coding)."},
        {"hierarchical JPEG of a single frame", [&] { WriteBytes(name, JpegOfKind(0xc5, 8)); },
         cannotRead + "it is a kind of JPEG that ColourLab does not read (hierarchical coding)."},
        {"hierarchical JPEG", [&] { WriteBytes(name, HierarchicalJpeg()); },
         cannotRead + "it is a kind of JPEG that ColourLab does not read (hierarchical coding)."},
        {"JPEG whose height comes in a DNL segment", [&] { WriteBytes(name, DnlJpeg()); },
         cannotRead + "it is a kind of JPEG that ColourLab does not read (its height is given only "
                      "after its first scan)."},
        {"PNG declaring 4294967295 x 4294967295, sides beyond what PNG allows",
         [&] { WriteBytes(name, pngOfSize(0xffffffffu, 0xffffffffu)); },
         cannotRead + "the PNG data is corrupt."},
        {"PNG declaring 2147483647 x 2147483647",
         [&] { WriteBytes(name, pngOfSize(0x7fffffffu, 0x7fffffffu)); },
         cannotRead + "it is too large: the image is 2147483647 × 2147483647 pixels, more than the "
                      "134217728 pixels (512 MiB) an image may have here."},
        {"icon holding a 16-bit PNG of 13800 x 13800",
         [&] { WriteBytes(name, IconOfPng(sixteenBitPngHeader(13800))); }, cannotRead},
        {"run-length BMP that stops after 8 of its 64 rows",
         [&] { WriteBytes(name, RunLengthBmp(8, 64, 8)); }, truncated + "BMP data does."},
        {"1.5 KB run-length BMP declaring 11000 x 11000",
         [&] { WriteBytes(name, RunLengthBmp(11000, 11000, 5)); }, truncated + "BMP data does."},
        {"BMP with a 124-byte header and a data offset of 0, 3 bytes short",
         [&] { WriteBytes(name, BitFieldBmp(16, 16, 124, 3)); }, truncated + "BMP data does."},
        {"BMP with bit-field masks and a data offset of 0, 3 bytes short",
         [&] { WriteBytes(name, BitFieldBmp(16, 16, 40, 3)); }, truncated + "BMP data does."},
        {"84-byte XBM declaring 5792 x 5792", [&] { WriteBytes(name, Xbm(5792, 5792, 2, false)); },
         truncated + "XBM data does."},
        {"XBM that starts with a comment, cut in half",
         [&] { WriteBytes(name, "/* drawn by hand */\n" + Xbm(40, 40, 100, false)); },
         truncated + "XBM data does."},
        {"binary PPM header declaring 11584 x 11584",
         [&] { WriteBytes(name, "P6\n11584 11584\n255\n" + QByteArray(20, '\x10')); },
         truncated + "PPM data does."},
        {"binary PGM header with a comment, declaring 11584 x 11584",
         [&] { WriteBytes(name, "P5\n# by hand\n11584 11584\n255\n" + QByteArray(20, '\x10')); },
         truncated + "PGM data does."},
        {"binary PBM header declaring 11584 x 11584",
         [&] { WriteBytes(name, "P4 11584 11584\n" + QByteArray(20, '\x10')); },
         truncated + "PBM data does."},
        {"icon whose 16 x 16 bitmap stops halfway",
         [&] { WriteBytes(name, IconOfBitmap(16, 600)); }, truncated + "ICO data does."},
        {"GIF whose last pixel's colour index lies past its 2-colour table",
         [&] { WriteBytes(name, CheckerGif(16, 16, 16, 16, -1, 3)); },
         cannotRead + "the GIF data is corrupt."},
        {"PNG whose pixels' indices lie past its 2-colour palette",
         [&] { WriteBytes(name, PalettePng(16, 16, 2)); }, cannotRead + "the PNG data is corrupt."},
        {"interlaced PNG whose pixels' indices lie past its 2-colour palette",
         [&] { WriteBytes(name, PalettePng(16, 16, 2, true)); },
         cannotRead + "the PNG data is corrupt."},
        {"8-bit BMP whose pixels' indices lie past its 16-colour palette",
         [&] { WriteBytes(name, PaletteBmp(16, 16, 16)); },
         cannotRead + "the BMP data is corrupt."},
        {"GIF declaring 65535 x 65535",
         [&] { WriteBytes(name, CheckerGif(65535, 65535, 65535, 65535, 1)); },
         cannotRead + "it is too large: the image is 65535 × 65535 pixels, more than the "
                      "134217728 pixels (512 MiB) an image may have here."},
        {"GIF of 0 x 0 pixels", [&] { WriteBytes(name, CheckerGif(0, 0, 0, 0)); },
         cannotRead + "the GIF data is corrupt."},
        {"truncated GIF", [&] { WriteBytes(name, gif.first(gif.size() / 2)); },
         truncated + "GIF data does."},
    };

    const std::int64_t growth = PeakGrowthBytes([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            std::remove(path.c_str());
            c.make();
            // The timing covers the load and the check of its message, not the making of the file,
            // which for the cases with many scans is considerable work of its own.
            const double seconds =
                ProcessorSecondsOf([&] { ExpectLoadError([&] { LoadBitmap(path); }, c.message); });
            // With AddressSanitizer the bound is not applied, but the load still runs and its
            // message is still checked.
            EXPECT_TRUE(UnderAddressSanitizer || seconds < 2.0) << seconds << " s";
        }
    });
    // This is the peak of the test's own process; the memory that a separate decoder process takes
    // does not count towards it.
    EXPECT_TRUE(UnderAddressSanitizer || growth < 64 * MiB)
        << "peak memory grew by " << growth / MiB << " MiB";
}

// 8400 x 8400 16-bit pixels: Qt decodes them into a 538 MiB image of its own, over Qt's default
// allocation limit of 256 MiB, and the load stays within the 1.5 GiB budget.
TEST_F(LoadBitmapTest, SixteenBitPngOfSeventyMegapixelsLoadsWithinTheBudget) {
    const int side = 8400;
    {
        // The source image takes 8400 x 8400 x 8 bytes, about 538 MiB. The block it lives in ends
        // before the measurement, so that its memory is free again by then.
        QImage png(side, side, QImage::Format_RGBA64);
        png.fill(QColor::fromRgba64(0x1234, 0x8080, 0xfeff, 0xffff));
        // The last pixel differs from the rest in every channel and is half transparent, so the
        // check of it shows both that the image was read to its end and that alpha is kept.
        png.setPixelColor(side - 1, side - 1, QColor::fromRgba64(0xffff, 0, 0x00ff, 0x8000));
        Save(png, "motyl.jpg", "PNG", 89);  // deflate level 1: quick to write, and small
    }
    // Declared outside the measured function, so that the pixels can still be checked after the
    // measurement.
    Bitmap loaded;
    const std::int64_t growth = PeakGrowthBytes([&] { loaded = LoadBitmap(PathOf("motyl.jpg")); });
    ASSERT_EQ(loaded.Width(), side);
    ASSERT_EQ(loaded.Height(), side);
    // Each 16-bit channel is brought to 8 bits: 0x1234 gives 0x12, 0x8080 gives 0x80 and 0xfeff
    // gives 0xfe.
    EXPECT_EQ(loaded.ScanLine(0)[0], 0xff1280feu);
    // Channels are rounded to the nearest value, not cut to their high byte: blue 0x00ff is 255 /
    // 257, about 0.99, and becomes 1 where the high byte would be 0. Alpha 0x8000 becomes 0x80,
    // and red stays 0xff, so the colours are not multiplied by alpha.
    EXPECT_EQ(loaded.ScanLine(side - 1)[side - 1], 0x80ff0001u);
    EXPECT_LE(growth, 1536 * MiB) << "peak memory grew by " << growth / MiB << " MiB";
}

// The counterpart of the hostile files: these are odd in shape, size or syntax but valid, so a
// check made too strict would fail here.
TEST_F(LoadBitmapTest, UnusualButValidFilesGiveTheirPicture) {
    struct Case {
        const char* what;
        QByteArray file;
        int width;
        int height;
        std::function<std::uint32_t(int, int)> colour;
    };
    // The widths are chosen for what they leave over. An XBM row of 61 pixels fills 8 bytes with 3
    // bits unused, and 37 pixels in 16-bit shorts fill 3 shorts with 11 bits unused. The 20 x 15
    // palette images have 300 pixels, so they use all 256 colours and start again: pixel (19, 14)
    // has index 299 % 256 = 43. The run-length BMP numbers its rows from the bottom, so its top
    // row is grey 6.
    const Case cases[] = {
        {"PNG of 2,000,000 x 1", GrayPng(2000000, 1, 77), 2000000, 1,
         [](int, int) { return 0xff4d4d4du; }},
        {"PNG whose text chunk inflates to 200 MB", GrayPng(5, 3, 200, 200'000'000), 5, 3,
         [](int, int) { return 0xffc8c8c8u; }},
        {"XBM with its bits on one line", Xbm(61, 23, -1, true), 61, 23,
         [](int x, int y) { return XbmColour(61, x, y); }},
        {"XBM with its bits on many lines", Xbm(61, 23, -1, false), 61, 23,
         [](int x, int y) { return XbmColour(61, x, y); }},
        {"run-length BMP", RunLengthBmp(300, 7, 7), 300, 7,
         [](int, int y) { return 0xff000000u | std::uint32_t(6 - y) * 0x010101u; }},
        {"XBM that starts with a comment", "/* drawn by hand */\n" + Xbm(61, 23, -1, false), 61, 23,
         [](int x, int y) { return XbmColour(61, x, y); }},
        {"XBM with a comment among its bits",
         Xbm(61, 23, -1, false).replace("{", "{ // the bits, a row at a time\n"), 61, 23,
         [](int x, int y) { return XbmColour(61, x, y); }},
        {"X10 XBM of 16-bit shorts", X10Xbm(37, 5), 37, 5,
         [](int x, int y) { return X10XbmColour(37, x, y); }},
        {"PNG using its whole palette", PalettePng(20, 15, 256), 20, 15,
         [](int x, int y) { return 0xff000000u | std::uint32_t((x + y * 20) % 256) * 0x010101u; }},
        {"8-bit BMP using its whole palette", PaletteBmp(20, 15, 256), 20, 15,
         [](int x, int y) { return 0xff000000u | std::uint32_t((x + y * 20) % 256) * 0x010101u; }},
        {"icon of a 16 x 16 bitmap", IconOfBitmap(16, 0), 16, 16, IconColour},
        {"interlaced GIF", CheckerGif(13, 21, 13, 21, -1, -1, true), 13, 21, CheckerColour},
        {"GIF whose image covers part of its screen", CheckerGif(21, 13, 10, 5), 21, 13,
         [](int x, int y) { return x < 10 && y < 5 ? CheckerColour(x, y) : 0u; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("motyl.jpg", c.file);
        const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
        // The size is asserted before the loops, which run over the loaded image's own size and
        // would otherwise pass over missing pixels unnoticed.
        ASSERT_EQ(loaded.Width(), c.width);
        ASSERT_EQ(loaded.Height(), c.height);
        for (int y = 0; y < loaded.Height(); ++y) {
            for (int x = 0; x < loaded.Width(); ++x) {
                ASSERT_EQ(loaded.ScanLine(y)[x], c.colour(x, y))
                    << "pixel (" << x << ", " << y << ")";
            }
        }
    }
}

// Qt's reader takes the text a byte at a time: each must not cost a system call.
TEST_F(LoadBitmapTest, AsciiPpmOfAMegapixelLoadsInWellUnderASecond) {
    const int side = 1000;
    QByteArray ppm = "P3\n1000 1000\n255\n";
    for (int i = 0; i < side * side; ++i) {
        // Red counts up with the pixel's number while green and blue stay fixed, so a number lost
        // or read twice shifts the channels of all that follows. The text comes to about 9.6
        // million bytes, enough for a system call per byte to show in the time.
        ppm += QByteArray::number(i % 256) + " 7 200" + (i % 8 == 7 ? "\n" : " ");
    }
    WriteBytes("motyl.jpg", ppm);
    Bitmap loaded;
    // Only the load is timed. The kernel's share is included in the measure, which is what makes
    // the cost of system calls visible.
    const double seconds = ProcessorSecondsOf([&] { loaded = LoadBitmap(PathOf("motyl.jpg")); });
    ASSERT_EQ(loaded.Width(), side);
    ASSERT_EQ(loaded.Height(), side);
    EXPECT_EQ(loaded.ScanLine(side - 1)[side - 1], 0xff3f07c8u);  // red 999999 % 256 = 63
    EXPECT_TRUE(UnderAddressSanitizer || seconds < 1.0) << seconds << " s";
}

// Before its sandbox the decoder reads only a file's first bytes, and chooses its reader from them
// alone; an X bitmap whose #define lies further on is told by its reader, in the sandbox.
TEST(ReaderChoiceTest, TheFirstBytesAloneChooseTheReader) {
    // The start of a file and the reader it must be given to.
    struct Case {
        const char* what;
        QByteArray leading;
        Reader reader;
    };
    // Exactly as many spaces as the decoder sees of a file, so that cases can be built to end
    // right at that boundary.
    const QByteArray spaces(LeadingBytes, ' ');
    // Texts that leave the question open within the first bytes go to the X bitmap reader: a last
    // slash may begin a comment, and “#de” may go on as #define. As soon as a byte settles it, as
    // in “ /x” or after the comment of an XPM, they go to Qt. Icons and cursors are given with an
    // explicit length, because their first byte is zero and would end a plain string.
    const Case cases[] = {
        {"JPEG", QByteArray("\xff\xd8\xff\xe0", 4), Reader::Jpeg},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n", 8), Reader::Png},
        {"GIF", "GIF89a", Reader::Gif},
        {"BMP", "BM\x36\0\0\0", Reader::Bmp},
        {"icon", QByteArray("\0\0\1\0\1\0", 6), Reader::Ico},
        {"cursor", QByteArray("\0\0\2\0\1\0", 6), Reader::Ico},
        {"X bitmap", "#define x_width 8\n", Reader::Xbm},
        {"X bitmap after space and comments", " \n/* drawn */ // by hand\n#define", Reader::Xbm},
        {"nothing but space", spaces, Reader::Xbm},
        {"a comment past the first bytes", "/*" + spaces, Reader::Xbm},
        {"a line comment past the first bytes", "//" + spaces, Reader::Xbm},
        {"space up to a last slash", spaces.left(LeadingBytes - 1) + "/", Reader::Xbm},
        {"the start of #define at the end", spaces.left(LeadingBytes - 3) + "#de", Reader::Xbm},
        {"XPM", "/* XPM */\nstatic char* x[] = {", Reader::Qt},
        {"binary PPM", "P6\n1 1\n255\n", Reader::Qt},
        {"a slash that starts no comment", " /x", Reader::Qt},
        {"text", "This is not an image.", Reader::Qt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cuts the cases that were made too long, such as the comment opened before a full run of
        // spaces, to what the decoder would have seen.
        const QByteArray leading = c.leading.left(static_cast<qsizetype>(LeadingBytes));
        EXPECT_EQ(ReaderFor({reinterpret_cast<const unsigned char*>(leading.constData()),
                             static_cast<std::size_t>(leading.size())}),
                  c.reader);
    }
}

// Its white space and comments are read by the X bitmap reader, in the sandbox: the file that
// holds nothing else ends in its report.
TEST_F(LoadBitmapTest, AFileOfSpaceAndCommentsEndsInItsReport) {
    // Each round adds 4,032 bytes, so it takes 8,323 rounds to pass 32 MiB. Nothing in the text
    // settles what it is, so its reader has to go through all of it before it can say no.
    QByteArray text;
    while (text.size() < 32 * MiB) {
        text += QByteArray(4000, ' ') + "/* no image here */\n// nor here\n";
    }
    WriteBytes("motyl.jpg", text);
    const std::string path = PathOf("motyl.jpg");
    // The message is the same as for any text that is not an image, although a reader had already
    // been chosen for the file.
    ExpectLoadError(
        [&] { LoadBitmap(path); },
        "Cannot read “" + path + "”: it is not an image in a format ColourLab reads.");
}

// The window takes a failure back only with numbers its kind can have, so that its report is true.
TEST(DecodeFailureTest, OnlyNumbersTheKindCanHaveAreTakenBack) {
    // The kind of failure, its two numbers, whose meaning depends on the kind, and whether the
    // three may be taken back together.
    struct Case {
        const char* what;
        FailureKind kind;
        std::uint64_t first;
        std::uint64_t second;
        bool taken;
    };
    // The numbers travel as plain 64-bit integers, so enumeration values are converted for the
    // table.
    const auto jpegKind = [](JpegKind kind) { return static_cast<std::uint64_t>(kind); };
    const auto format = [](ImageFormat kind) { return static_cast<std::uint64_t>(kind); };
    // Numbers are refused if the report made from them would be untrue. 11585 x 11585 is
    // 134,212,225 pixels, within the limit, so it cannot be too many. Images of 1, 3 or 4 channels
    // are ones the decoder can read, so those counts cannot be the reason for a failure, while 2
    // and 5 can. For the lists, the last entry is taken and the one after it is not, which has to
    // be kept up when an entry is added.
    const Case cases[] = {
        {"too many pixels", FailureKind::TooManyPixels, 65000, 65000, true},
        {"too many pixels in one row", FailureKind::TooManyPixels, 0xffffffffu, 1, true},
        {"too many pixels, the sides within the limit", FailureKind::TooManyPixels, 11585, 11585,
         false},
        {"too many pixels of none", FailureKind::TooManyPixels, 0, 0, false},
        {"too many pixels, a side past 2^32", FailureKind::TooManyPixels, 0x100000000u, 1, false},
        {"12-bit samples", FailureKind::UnreadableJpegKind, jpegKind(JpegKind::SamplePrecision), 12,
         true},
        {"8-bit samples", FailureKind::UnreadableJpegKind, jpegKind(JpegKind::SamplePrecision), 8,
         false},
        {"2 channels", FailureKind::UnreadableColourSpace, 2, 0, true},
        {"5 channels", FailureKind::UnreadableColourSpace, 5, 0, true},
        {"no channels", FailureKind::UnreadableColourSpace, 0, 0, false},
        {"1 channel", FailureKind::UnreadableColourSpace, 1, 0, false},
        {"3 channels", FailureKind::UnreadableColourSpace, 3, 0, false},
        {"4 channels", FailureKind::UnreadableColourSpace, 4, 0, false},
        {"256 channels", FailureKind::UnreadableColourSpace, 256, 0, false},
        {"a kind of BMP", FailureKind::UnreadableBmpKind,
         static_cast<std::uint64_t>(BmpKind::RunLength24), 0, true},
        {"a kind of BMP past the list", FailureKind::UnreadableBmpKind,
         static_cast<std::uint64_t>(BmpKind::RunLength24) + 1, 0, false},
        {"a corrupt format without a name", FailureKind::Corrupt, format(ImageFormat::Unnamed), 0,
         true},
        {"a corrupt format past the list", FailureKind::Corrupt, format(ImageFormat::Unnamed) + 1,
         0, false},
    };
    for (const Case& c : cases) {
        // The kind is passed as a bare number, the form in which it arrives, and an empty result
        // means it was refused. EXPECT lets the remaining cases run after one fails.
        EXPECT_EQ(DecodeFailure::Checked(static_cast<std::uint32_t>(c.kind), c.first, c.second)
                      .has_value(),
                  c.taken)
            << c.what;
    }
}

// Checks both sides of the limit of 2^27 = 134,217,728 pixels, and sides so large that their
// product needs care.
TEST(PixelLimitTest, SidesUpToTwoToTheThirtyTwoAreCheckedWithoutOverflow) {
    struct Case {
        std::uint64_t width;
        std::uint64_t height;
        bool within;
    };
    // 11585 squared is 134,212,225, just within, and 11586 squared is 134,235,396, just over. For
    // two sides of 2^32 the product is 2^64, which wraps to 0 in 64 bits and would look tiny if it
    // were simply compared with the limit. A side of 0 is refused although its product is small:
    // an image must have pixels.
    for (const Case& c :
         {Case{1, 1, true}, Case{11585, 11585, true}, Case{11586, 11586, false},
          Case{std::uint64_t{1} << 27, 1, true}, Case{(std::uint64_t{1} << 27) + 1, 1, false},
          Case{0xffffffffu, 0xffffffffu, false}, Case{0x100000000u, 0x100000000u, false},
          Case{0xffffffffu, 1, false}, Case{0, 5, false}, Case{5, 0, false}}) {
        EXPECT_EQ(IsWithinPixelLimit(c.width, c.height), c.within) << c.width << " x " << c.height;
    }
}
