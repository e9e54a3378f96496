// Writes the small hostile and unusual image files of the loader's tests into a folder, as seeds
// for the loader's fuzzer: write_loader_seeds fuzz/corpus/bitmap_file_fuzzer

#include <QFile>
#include <QImage>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tests/TestFileMakers.h"

namespace {

// A 16 x 4 bitmap of each of the reader's paths: a colour table, run-length data (with a delta,
// an absolute stretch and an early end), bit fields wide and narrow, OS/2's headers and an icon.
std::vector<std::pair<std::string, QByteArray>> BitmapSeeds() {
    // The table has five entries, and two other places depend on that number: the modulus in
    // indices below and coloursUsed in the icon entry. Change all three together.
    const std::vector<std::uint32_t> greys = {0x000000, 0x404040, 0x808080, 0xc0c0c0, 0xffffff};
    // Pixel values for the seeds of 16, 24 and 32 bits. At x = 15 and row = 3 this gives 555 + 303
    // = 858, or 0x35a, which fits even a 16-bit pixel. With the 565 masks that value reads as red
    // 0, green 26 and blue 26.
    const auto ramp = [](int x, int row) { return static_cast<std::uint32_t>(x * 37 + row * 101); };
    // The remainder stays within 0 to 4, so each value names an entry of greys: x = 15 in row 3
    // gives 18 % 5 = 3. Adding the row shifts the pattern by one pixel per row, so rows that are
    // swapped or flipped show.
    const auto indices = [](int x, int row) { return static_cast<std::uint32_t>(x + row) % 5; };
    // The length is passed explicitly because the data holds zero bytes; built from the literal
    // alone, the array would end at the first of them. Keep the 20 in step when editing the bytes.
    const QByteArray runs8("\4\1\0\3\1\2\3\0\0\2\2\1\3\4\0\0\6\2\0\1", 20);
    // A value byte of 4-bit run-length data carries two colour indices where the 8-bit form
    // carries one, so this stream belongs with bits = 4 and compression = 2, and runs8 with bits =
    // 8 and compression = 1. Its length is explicit for the same reason.
    const QByteArray runs4("\5\x12\0\5\x34\x01\x20\0\0\0\0\2\1\1\7\x44\0\1", 18);
    // The icon entry at the end declares height 8 for a picture of 4 rows, because an icon's
    // bitmap counts its colour rows and its 1-bit mask rows together; its data is those two blocks
    // joined. The mid(14) drops the 14-byte file header, which a bitmap inside an icon does not
    // have.
    std::vector<std::pair<std::string, QByteArray>> seeds = {
        {"bmp-4-bit.bmp", BmpOf({.width = 16,
                                 .height = 4,
                                 .bits = 4,
                                 .colours = greys,
                                 .data = PackedRows(16, 4, 4, indices)})},
        {"bmp-1-bit-top-down.bmp", BmpOf({.width = 16,
                                          .height = -4,
                                          .bits = 1,
                                          .colours = {0x000000, 0xffffff},
                                          .data = PackedRows(16, 4, 1, indices)})},
        {"bmp-rle8-delta.bmp", BmpOf({.width = 16,
                                      .height = 4,
                                      .bits = 8,
                                      .compression = 1,
                                      .colours = greys,
                                      .data = runs8})},
        {"bmp-rle4-delta.bmp", BmpOf({.width = 16,
                                      .height = 4,
                                      .bits = 4,
                                      .compression = 2,
                                      .colours = greys,
                                      .data = runs4})},
        {"bmp-565.bmp", BmpOf({.width = 16,
                               .height = 4,
                               .bits = 16,
                               .compression = 3,
                               .masks = {0xf800, 0x07e0, 0x001f},
                               .data = PackedRows(16, 4, 16, ramp)})},
        {"bmp-1555-alpha.bmp", BmpOf({.headerBytes = 56,
                                      .width = 16,
                                      .height = 4,
                                      .bits = 16,
                                      .compression = 3,
                                      .masks = {0x7c00, 0x03e0, 0x001f, 0x8000},
                                      .data = PackedRows(16, 4, 16, ramp)})},
        {"bmp-10-10-10-2.bmp", BmpOf({.headerBytes = 124,
                                      .width = 16,
                                      .height = 4,
                                      .bits = 32,
                                      .compression = 3,
                                      .masks = {0x3ff00000, 0x000ffc00, 0x000003ff, 0xc0000000},
                                      .data = PackedRows(16, 4, 32, ramp)})},
        {"bmp-11-11-10.bmp", BmpOf({.width = 16,
                                    .height = 4,
                                    .bits = 32,
                                    .compression = 6,
                                    .masks = {0xffe00000, 0x001ffc00, 0x000003ff, 0},
                                    .data = PackedRows(16, 4, 32, ramp)})},
        {"bmp-os2-core.bmp", BmpOf({.headerBytes = 12,
                                    .width = 16,
                                    .height = 4,
                                    .bits = 8,
                                    .colours = greys,
                                    .data = PackedRows(16, 4, 8, indices)})},
        {"bmp-os2-16-byte-header.bmp",
         BmpOf({.headerBytes = 16, .width = 16, .height = 4, .data = PackedRows(16, 4, 24, ramp)})},
        {"icon-of-8-bit-bitmap.ico",
         IconOf(BmpOf({.width = 16,
                       .height = 8,
                       .bits = 8,
                       .colours = greys,
                       .data = PackedRows(16, 4, 8, indices) + PackedRows(16, 4, 1, indices),
                       .coloursUsed = 5})
                    .mid(14))},
    };
    return seeds;
}

// A small colour gradient for CmykJpeg to encode, the same on every call.
QImage SmallPhoto() {
    QImage photo(16, 12, QImage::Format_RGB32);
    // A QImage made from a size alone has uninitialised pixels, so the loops must set every one of
    // them, or the seeds would differ from run to run.
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            // The factors keep each channel within a byte at this size: at x = 15 and y = 11 they
            // give 240, 220 and 234. A 17th column would make red 256, which qRgb cuts to 0.
            photo.setPixel(x, y, qRgb(x * 16, y * 20, (x + y) * 9));
        }
    }
    return photo;
}

}  // namespace

// Builds all the seeds in memory first, then writes them one by one into the folder named by the
// only argument. Exit status 0 means that every file was written, 1 that one could not be, and 2
// that the arguments were wrong.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Kept in a variable because two seeds derive from it: one cut to half its length, and one
    // with a byte inserted before the cut.
    const QByteArray cmyk = CmykJpeg(SmallPhoto(), false, false);
    const QByteArray gif = CheckerGif(16, 16, 16, 16);
    // Offset 2 lies just behind the two-byte start-of-image marker that opens a JPEG. The
    // parameter is taken by value, so the insertion leaves the caller's array, such as cmyk, as it
    // was.
    const auto withByteAfterStart = [](QByteArray jpeg) { return jpeg.insert(2, '\0'); };
    // Names must be unique here and across BitmapSeeds, since a later seed of the same name would
    // replace the earlier file.
    const struct {
        const char* name;
        QByteArray bytes;
    } seeds[] = {
        {"progressive-11584-many-scans.jpg", ProgressiveJpeg(11584, 11584, 1, 1000, 1, true)},
        {"progressive-11584-data-stops.jpg", ProgressiveJpeg(11584, 11584, 3, 1, 16, true)},
        {"progressive-11584-file-stops.jpg", ProgressiveJpeg(11584, 11584, 3, 1, 16, false)},
        {"progressive-cmyk-11584.jpg", ProgressiveJpeg(11584, 11584, 4, 1, 16, true)},
        {"progressive-491-scans.jpg", ManyScanGrayJpeg(35)},
        {"progressive-883-scans.jpg", ManyScanGrayJpeg(63)},
        {"cmyk-truncated.jpg", cmyk.first(cmyk.size() / 2)},
        {"ycck-progressive.jpg", CmykJpeg(SmallPhoto(), true, true)},
        {"bmp-20-of-200-rows.bmp", Bmp24(16, 200, 20)},
        {"bmp-header-11584.bmp", Bmp24(11584, 11584, 0)},
        {"bmp-1-by-134-million.bmp", Bmp24(1, 134000000, 240)},
        {"gif-11000-in-35-bytes.gif", CheckerGif(11000, 11000, 11000, 11000, 1)},
        {"gif-65535.gif", CheckerGif(65535, 65535, 65535, 65535, 1)},
        {"gif-truncated.gif", gif.first(gif.size() / 2)},
        {"gif-checker.gif", gif},
        {"gif-one-pixel-of-4096.gif", CheckerGif(64, 64, 64, 64, 1)},
        {"jpeg-byte-after-start-truncated.jpg", withByteAfterStart(cmyk).first(cmyk.size() / 2)},
        {"jpeg-byte-after-start-5001-scans.jpg",
         withByteAfterStart(ProgressiveJpeg(8, 8, 1, 5001, 1, true))},
        {"jpeg-third-channel-never-scanned.jpg", ProgressiveJpeg(16, 16, 3, 1, 16, true, 2)},
        {"jpeg-12-bit.jpg", JpegOfKind(0xc1, 12)},
        {"jpeg-lossless.jpg", JpegOfKind(0xc3, 8)},
        {"png-grey.png", GrayPng(7, 5, 90)},
        {"png-text-of-10-mb.png", GrayPng(3, 2, 200, 10'000'000)},
        {"icon-of-png.ico", IconOfPng(GrayPng(4, 4, 30))},
        {"bmp-run-length-8-of-64-rows.bmp", RunLengthBmp(8, 64, 8)},
        {"bmp-run-length-11000.bmp", RunLengthBmp(11000, 11000, 5)},
        {"bmp-run-length.bmp", RunLengthBmp(20, 6, 6)},
        {"bmp-124-byte-header-3-bytes-short.bmp", BitFieldBmp(16, 16, 124, 3)},
        {"bmp-bit-fields-3-bytes-short.bmp", BitFieldBmp(16, 16, 40, 3)},
        {"xbm-84-bytes-declaring-5792.xbm", Xbm(5792, 5792, 2, false)},
        {"xbm-one-line.xbm", Xbm(21, 9, -1, true)},
        {"xbm-comment-first.xbm", "/* drawn by hand */\n" + Xbm(21, 9, -1, false)},
        {"xbm-x10.xbm", X10Xbm(37, 5)},
        {"bmp-indices-past-16-colours.bmp", PaletteBmp(16, 16, 16)},
        {"bmp-palette-of-256.bmp", PaletteBmp(20, 15, 256)},
        {"gif-index-past-table.gif", CheckerGif(16, 16, 16, 16, -1, 3)},
        {"png-index-past-palette.png", PalettePng(16, 16, 2)},
        {"gif-interlaced.gif", CheckerGif(13, 21, 13, 21, -1, -1, true)},
        {"icon-of-bitmap.ico", IconOfBitmap(16, 0)},
        {"icon-of-bitmap-cut.ico", IconOfBitmap(16, 600)},
        {"jpeg-hierarchical.jpg", HierarchicalJpeg()},
        {"jpeg-dnl.jpg", DnlJpeg()},
        {"ppm-header-11584.ppm", "P6\n11584 11584\n255\n" + QByteArray(20, '\x10')},
    };
    std::vector<std::pair<std::string, QByteArray>> all = BitmapSeeds();
    for (const auto& seed : seeds) {
        // Copying a QByteArray shares its data instead of duplicating it, so even the seed with
        // ten million bytes of text costs little here.
        all.emplace_back(seed.name, seed.bytes);
    }
    for (const auto& [name, bytes] : all) {
        // The argument arrives in the system's local encoding, hence fromLocal8Bit. The folder
        // "seeds" and the name "gif-checker.gif" give "seeds/gif-checker.gif".
        QFile file(QString::fromLocal8Bit(argv[1]) + "/" + QString::fromStdString(name));
        // Opening with WriteOnly empties a file that already exists, so a repeated run replaces
        // the seeds. The folder itself is not created: if it is absent, open fails. A write that
        // returns -1 or a smaller count is treated as a failure too.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            // The first failure ends the run; seeds written before it stay in the folder.
            return 1;
        }
    }
    return 0;
}
