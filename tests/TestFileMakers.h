#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

// Small generators of image files, well-formed and hostile, for the loader's tests and its fuzzer's
// seeds. Each builds the file's bytes from a few parameters, so a case that declares a huge image
// needs no large file in the repository.

// A progressive JPEG header declaring width x height with components channels (4 makes CMYK),
// each at full resolution, followed by scans DC scans of dataBytes entropy bytes each over the
// first scannedComponents channels (-1: all); it ends with an end marker if withEnd is set, else
// the file just stops.
QByteArray ProgressiveJpeg(int width, int height, int components, int scans, int dataBytes,
                           bool withEnd, int scannedComponents = -1);

// An 8 x 8 grey JPEG whose frame is of the kind sofMarker names (0xc1: extended sequential,
// 0xc3: lossless) with samples of precision bits, and one scan of entropy bytes.
QByteArray JpegOfKind(unsigned char sofMarker, int precision);

// An 8 x 8 grey JPEG coded hierarchically: a DHP segment comes before its frame.
QByteArray HierarchicalJpeg();

// An 8 x 8 grey JPEG whose frame declares 0 rows, the height coming in a DNL segment after its
// scan.
QByteArray DnlJpeg();

// A PNG of width x height 8-bit RGB pixels, all of one grey level, whose text chunk holds
// textBytes zero bytes compressed (a megabyte takes about a kilobyte).
QByteArray GrayPng(int width, int height, int level, int textBytes = 0);
// The image as an interlaced PNG of 8-bit RGB pixels, as libpng writes it.
QByteArray InterlacedPng(const QImage& image);
// A PNG of width x height 8-bit palette indices, pixel (x, y) being (x + y * width) % 256, with a
// palette of `colours` greys (index i being grey level i), interlaced or not.
QByteArray PalettePng(int width, int height, int colours, bool interlaced = false);
// The chunk of a PNG: length, type, data and checksum.
QByteArray PngChunk(const char* type, const QByteArray& data);

// A Windows icon holding one image, the PNG file png.
QByteArray IconOfPng(const QByteArray& png);
// A Windows icon holding one 32-bit bitmap of side x side pixels, opaque, pixel (x, y) being
// IconColour(x, y), cut bytesMissing bytes before its end.
QByteArray IconOfBitmap(int side, int bytesMissing);
std::uint32_t IconColour(int x, int y);

// A valid 8 x 8 grey progressive JPEG of mid-grey (128) with 1 + 14 x bands scans: a DC scan,
// then each of the first bands AC coefficients in 14 successive-approximation scans.
QByteArray ManyScanGrayJpeg(int bands);

// A JPEG of the image in CMYK (components stored inverted, as Adobe writes them) or YCCK, as
// libjpeg writes it; progressive if asked.
QByteArray CmykJpeg(const QImage& image, bool ycck, bool progressive);

// A 24-bit BMP declaring width x height whose pixel data stops after rowsPresent rows (bottom
// rows first, as BMP stores them).
QByteArray Bmp24(int width, int height, int rowsPresent);

// An 8-bit uncompressed BMP of width x height pixels whose colour table holds `colours` greys
// (index i being grey level i), and whose pixel (x, y) has index (x + y * width) % 256.
QByteArray PaletteBmp(int width, int height, int colours);

// An 8-bit run-length BMP of width x height pixels whose rows, bottom first, each in runs of
// colour index row % 256 from a grey ramp, stop after rowsPresent; the end-of-bitmap marker
// follows only if all rows are there.
QByteArray RunLengthBmp(int width, int height, int rowsPresent);

// A 32-bit BMP with bit-field masks and a header of headerBytes (40, 108 or 124) declaring a data
// offset of 0, so its pixels follow the masks; the last bytesMissing bytes of its pixels are cut.
QByteArray BitFieldBmp(int width, int height, int headerBytes, int bytesMissing);

// The parts of a BMP that BmpOf puts together. headerBytes is the information header's size: 12
// for OS/2 1.x (3-byte colours in its table), 16 to 64 for OS/2 2.x, 40, 52, 56, 108 or 124 for
// Windows'. The masks go after a 40-byte header and inside a longer one (which must have room);
// colours are 0xRRGGBB; data is the pixel data as stored, rows from the bottom unless height is
// negative. The file header's data offset points just past the colour table unless given.
struct BmpParts {
    int headerBytes = 40;
    int width = 1;
    int height = 1;
    int bits = 24;
    int compression = 0;
    std::vector<std::uint32_t> masks{};
    std::vector<std::uint32_t> colours{};
    QByteArray data{};
    int planes = 1;
    std::uint32_t coloursUsed = 0;
};
QByteArray BmpOf(const BmpParts& parts);

// Pixel data of `rows` rows of width pixels of `bits` bits, each row padded to 32 bits: pixel
// (x, row) is value(x, row), rows in the order stored. Pixels of fewer than 8 bits are packed from
// a byte's high bits, wider ones are little-endian.
QByteArray PackedRows(int width, int rows, int bits,
                      const std::function<std::uint32_t(int, int)>& value);

// A Windows icon (or, if cursor is set, a cursor) holding the one image `image`: a bitmap as
// BmpOf makes it less its file header, or a PNG file.
QByteArray IconOf(const QByteArray& image, bool cursor = false);

// An X bitmap of width x height whose list of bits, byte i being i * 37 % 256, stops after
// bytesPresent bytes (-1: all); on one line after the #defines if oneLine is set.
QByteArray Xbm(int width, int height, int bytesPresent, bool oneLine);
// The colour of pixel (x, y) of the whole Xbm, as 0xAARRGGBB.
std::uint32_t XbmColour(int width, int x, int y);

// An X10 bitmap of width x height: its list holds 16-bit shorts, short i being i * 0x9e37 % 65536.
QByteArray X10Xbm(int width, int height);
// The colour of pixel (x, y) of X10Xbm, as 0xAARRGGBB.
std::uint32_t X10XbmColour(int width, int x, int y);

// A GIF with a 2-colour table (red, blue) whose first image, at the top left of a screen of
// screenWidth x screenHeight, is width x height pixels of a checkerboard. dataPixels limits how
// many pixels the image data gives (-1: all of them), the rest being left out of its LZW data.
// lastIndex, if not -1, is the colour index of the last pixel given (2 and 3 lie past the table).
// An interlaced image gives its rows in the four passes of GIF's interlacing.
QByteArray CheckerGif(int screenWidth, int screenHeight, int width, int height,
                      std::int64_t dataPixels = -1, int lastIndex = -1, bool interlaced = false);

// The colour of pixel (x, y) of CheckerGif's checkerboard, as 0xAARRGGBB.
std::uint32_t CheckerColour(int x, int y);
