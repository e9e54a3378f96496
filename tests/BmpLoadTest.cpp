/*
 * Builds BMP, icon and cursor files byte by byte, loads them through LoadBitmap and compares the
 * result with expected 0xAARRGGBB pixels or with an expected error message. Most tests walk a
 * table of cases: a case's bytes are written to one reused file name, loaded, and checked for size
 * before any pixel is read, with SCOPED_TRACE naming the case that failed. Expected pixels are
 * worked out here, from the small helpers or from literals, and are addressed from the top row.
 * The stored rows run from the bottom unless the height is negative, so several cases turn the row
 * number round when they make their data.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/imagefile/LoadBitmap.h"
#include "tests/LoaderFixture.h"
#include "tests/TestFileMakers.h"

namespace {

using BmpLoadTest = LoaderTest;

// A level of n bits as the format defines it in 8: v x 255 / (2^n - 1), to the nearest.
std::uint32_t Level(std::uint32_t value, int bits) {
    // The divisor 2^n - 1 is odd, so a quotient never falls exactly halfway between two levels and
    // the rounding has no ties to settle. Level 3 of 5 bits is 3 x 255 / 31 = 24.7, which gives
    // 25; the highest level of any width gives 255.
    return static_cast<std::uint32_t>(
        std::lround(static_cast<double>(value) * 255.0 / static_cast<double>((1ull << bits) - 1)));
}

// Nothing is cut to 8 bits here, so each argument must be at most 255: a larger one would spill
// into the channel above it.
std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// Where a mask's bits lie: its lowest bit and how many.
struct Field {
    // The mask is computed in 64 bits before it is narrowed. {5, 6} gives 63 << 5 = 0x7e0, and a
    // field of no bits gives an empty mask. Put does not trim its value, so the caller must keep
    // it below 2^bits or it runs into the neighbouring field.
    int shift;
    int bits;
    std::uint32_t Mask() const { return static_cast<std::uint32_t>(((1ull << bits) - 1) << shift); }
    std::uint32_t Put(std::uint32_t value) const { return value << shift; }
};

// The colour is captured by value, so the returned function stays valid after this call has ended.
std::function<std::uint32_t(int, int)> Same(std::uint32_t colour) {
    return [colour](int, int) { return colour; };
}

}  // namespace

// Each file's pixel (x, y) holds, for every channel of n bits, the level (x + y * width) * step
// mod 2^n, so that a narrow channel goes through every level it has: a 5-bit channel's 32 and a
// 6-bit one's 64 on a row of 64 pixels.
TEST_F(BmpLoadTest, EveryChannelWidthIsScaledToTheNearestOfEightBits) {
    // Compression 0 is plain pixels, 3 is bit fields with red, green and blue masks, and 6 is bit
    // fields with an alpha mask as well. The four fields both build the stored pixel and predict
    // the loaded one, so they must describe the same layout as the masks or, without masks, the
    // format's default layout.
    struct Case {
        const char* what;
        int bits;
        int compression;
        int headerBytes;
        Field red, green, blue, alpha;  // alpha.bits == 0: opaque
        bool writeMasks;
    };
    const Case cases[] = {
        {"16-bit 5-5-5 without masks", 16, 0, 40, {10, 5}, {5, 5}, {0, 5}, {0, 0}, false},
        {"16-bit 5-6-5 bit fields", 16, 3, 40, {11, 5}, {5, 6}, {0, 5}, {0, 0}, true},
        {"16-bit 4-4-4-4 in a v4 header", 16, 3, 108, {8, 4}, {4, 4}, {0, 4}, {12, 4}, true},
        {"16-bit 1-bit alpha and 5-5-5 alpha bit fields",
         16,
         6,
         40,
         {10, 5},
         {5, 5},
         {0, 5},
         {15, 1},
         true},
        {"32-bit 10-10-10-2 with alpha in a v5 header",
         32,
         3,
         124,
         {20, 10},
         {10, 10},
         {0, 10},
         {30, 2},
         true},
        {"32-bit 11-11-10", 32, 3, 40, {21, 11}, {10, 11}, {0, 10}, {0, 0}, true},
        {"32-bit 7-18-7", 32, 3, 56, {25, 7}, {7, 18}, {0, 7}, {0, 0}, true},
        {"32-bit 1-bit channels", 32, 6, 40, {3, 1}, {2, 1}, {1, 1}, {0, 1}, true},
        {"32-bit 8-8-8 without masks, its top byte unused",
         32,
         0,
         40,
         {16, 8},
         {8, 8},
         {0, 8},
         {0, 0},
         false},
        {"32-bit 8-8-8-8 alpha bit fields", 32, 6, 40, {16, 8}, {8, 8}, {0, 8}, {24, 8}, true},
    };
    // 64 x 3 gives 192 pixels, numbered 0 to 191 by x + y * width.
    const int width = 64;
    const int height = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto level = [&](const Field& field, int x, int y) {
            // A step of 1 would take a 10-bit channel no further than level 191 of 1023. 37 is odd
            // and so shares no factor with 2^n: the 192 pixels still get different levels, now
            // spread over the whole 10-bit range. An 18-bit channel does not wrap at all and ends
            // at 191 x 37 = 7067, which is level 7 of 255.
            const std::uint32_t step = field.bits > 8 ? 37 : 1;
            return static_cast<std::uint32_t>(x + y * width) * step %
                   static_cast<std::uint32_t>(1ull << field.bits);
        };
        // The negative height marks the rows as stored top first, so the y given to PackedRows
        // below is also the y of the loaded picture.
        BmpParts parts{.headerBytes = c.headerBytes,
                       .width = width,
                       .height = -height,
                       .bits = c.bits,
                       .compression = c.compression};
        if (c.writeMasks) {
            parts.masks = {c.red.Mask(), c.green.Mask(), c.blue.Mask()};
            // A fourth mask belongs to the file when the compression is 6 or the header is long
            // enough to hold it, at 56 bytes and up. It is then written even for an opaque case,
            // as 0, because the header has room for it that must be filled. A 40-byte header with
            // compression 3 has three masks.
            if (c.compression == 6 || c.headerBytes >= 56) {
                parts.masks.push_back(c.alpha.bits > 0 ? c.alpha.Mask() : 0);
            }
        }
        // In the 5-6-5 case pixel (5, 1) is number 69, so red is 69 mod 32 = 5, green 69 mod 64 =
        // 5 and blue 5. The stored word is 5 << 11 | 5 << 5 | 5 = 0x28a5 and the expected pixel
        // 0xff291429. A case without alpha leaves its unused bits 0 and must still load as opaque.
        parts.data = PackedRows(width, height, c.bits, [&](int x, int y) {
            return c.red.Put(level(c.red, x, y)) | c.green.Put(level(c.green, x, y)) |
                   c.blue.Put(level(c.blue, x, y)) |
                   (c.alpha.bits > 0 ? c.alpha.Put(level(c.alpha, x, y)) : 0);
        });
        // The name ends in .jpg while the bytes are a BMP, so the load succeeds only if the kind
        // of file is told from its content.
        WriteBytes("motyl.jpg", BmpOf(parts));
        const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
        ASSERT_EQ(loaded.Width(), width);
        // The header holds -3 and the bitmap must report 3. Both sizes are asserted, not merely
        // expected, because the loops below index the rows by them.
        ASSERT_EQ(loaded.Height(), height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t alpha =
                    c.alpha.bits > 0 ? Level(level(c.alpha, x, y), c.alpha.bits) : 255;
                ASSERT_EQ(loaded.ScanLine(y)[x], Argb(alpha, Level(level(c.red, x, y), c.red.bits),
                                                      Level(level(c.green, x, y), c.green.bits),
                                                      Level(level(c.blue, x, y), c.blue.bits)))
                    << "pixel (" << x << ", " << y << ")";
            }
        }
    }
}

// Repeating a level's top bits below it, (v << 3) | (v >> 2), is a common shortcut that differs
// from the nearest level at exactly four 5-bit levels: it gives 24, 57, 198 and 231 for 3, 7, 24
// and 28. Those four are tested here, and 31 shows that full intensity reaches 255, where a bare
// shift would stop at 248.
TEST_F(BmpLoadTest, FiveBitLevelsLandOnTheirNearestEightBitLevel) {
    // Levels 3, 7, 24, 28 and 31 of a 5-5-5 pixel's blue, as the format defines them.
    const std::uint32_t fives[] = {3, 7, 24, 28, 31};
    WriteBytes(
        "motyl.jpg",
        BmpOf({.width = 5, .height = 1, .bits = 16, .data = PackedRows(5, 1, 16, [&](int x, int) {
                                                        return fives[x];
                                                    })}));
    const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
    // These are written out instead of taken from Level, so a mistake in that helper cannot hide
    // one in the loader: 7 x 255 / 31 = 57.6 gives 58, and 24 x 255 / 31 = 197.4 gives 197.
    const std::uint32_t eights[] = {25, 58, 197, 230, 255};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(loaded.ScanLine(0)[x], 0xff000000u | eights[x]) << "level " << fives[x];
    }
}

// Pixel (x, y) of each picture, y from the top.
TEST_F(BmpLoadTest, EveryHeaderDepthAndRowOrderGivesItsPixels) {
    // Table entries carry no alpha; fourColours adds the 0xff that a loaded pixel must have.
    const std::vector<std::uint32_t> four = {0x102030, 0x405060, 0x708090, 0xa0b0c0};
    const auto fourColours = [&](int x, int y) {
        return 0xff000000u | four[static_cast<std::size_t>(x + y) % 4];
    };
    // Stored rows count from the bottom of a 3-row picture.
    const auto fourIndices = [](int x, int row) {
        // Row 0 is the picture's y = 2, so x + 2 - row equals the x + y that fourColours uses: the
        // first stored pixel has index 2. The sum stays non-negative because row is at most 2.
        return static_cast<std::uint32_t>(x + 2 - row) % 4;
    };
    // Red grows with x, green with y and blue is a constant 7, so swapped channels, mirrored rows
    // or shifted columns all show up as a wrong colour. With x up to 4 and y up to 2, neither
    // product exceeds 40.
    const auto bgr = [](int x, int y) {
        return 0xff000000u | std::uint32_t(10 * x) << 16 | std::uint32_t(20 * y) << 8 | 7u;
    };
    // Gives the same picture in either row order: bottom-up data turns the stored row into y
    // first, which lets one bgr function check both.
    const auto bgrData = [](bool topDown) {
        return PackedRows(5, 3, 24, [topDown](int x, int row) {
            const int y = topDown ? row : 2 - row;
            return std::uint32_t(10 * x) << 16 | std::uint32_t(20 * y) << 8 | 7u;
        });
    };
    struct Case {
        const char* what;
        BmpParts parts;
        std::function<std::uint32_t(int, int)> colour;
    };
    // The 52- and 56-byte headers end in three and four masks, given as zeros because 24-bit
    // pixels do not use them. The 1-bit picture is 37 pixels wide so that its rows end inside a
    // byte and run past one 32-bit unit, which tests both the bit order and the row padding.
    const Case cases[] = {
        {"OS/2 1.x, 8-bit",
         {.headerBytes = 12,
          .width = 5,
          .height = 3,
          .bits = 8,
          .colours = four,
          .data = PackedRows(5, 3, 8, fourIndices)},
         fourColours},
        {"OS/2 2.x, its whole 64-byte header",
         {.headerBytes = 64,
          .width = 5,
          .height = 3,
          .bits = 4,
          .colours = four,
          .data = PackedRows(5, 3, 4, fourIndices)},
         fourColours},
        {"OS/2 2.x, a 16-byte header",
         {.headerBytes = 16, .width = 5, .height = 3, .data = bgrData(false)},
         bgr},
        {"v2 header, 24-bit",
         {.headerBytes = 52, .width = 5, .height = 3, .masks = {0, 0, 0}, .data = bgrData(false)},
         bgr},
        {"v3 header, 24-bit top-down",
         {.headerBytes = 56,
          .width = 5,
          .height = -3,
          .masks = {0, 0, 0, 0},
          .data = bgrData(true)},
         bgr},
        {"v4 header, 24-bit",
         {.headerBytes = 108, .width = 5, .height = 3, .data = bgrData(false)},
         bgr},
        {"v5 header, 24-bit",
         {.headerBytes = 124, .width = 5, .height = 3, .data = bgrData(false)},
         bgr},
        {"1-bit of two colours",
         {.width = 37,
          .height = 3,
          .bits = 1,
          .colours = {0x000000, 0xffffff},
          .data = PackedRows(37, 3, 1, [](int x, int row) { return std::uint32_t(x + row) % 2; })},
         [](int x, int y) { return (x + 2 - y) % 2 != 0 ? 0xffffffffu : 0xff000000u; }},
        {"4-bit top-down of a four-colour table",
         {.width = 5,
          .height = -3,
          .bits = 4,
          .colours = four,
          .data = PackedRows(5, 3, 4,
                             [](int x, int y) { return static_cast<std::uint32_t>(x + y) % 4; })},
         fourColours},
        {"8-bit of a short table",
         {.width = 5,
          .height = 3,
          .bits = 8,
          .colours = four,
          .data = PackedRows(5, 3, 8, fourIndices),
          .coloursUsed = 4},
         fourColours},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("motyl.jpg", BmpOf(c.parts));
        const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
        ASSERT_EQ(loaded.Width(), c.parts.width);
        // The sign of the stored height tells the row order and is not part of the size.
        ASSERT_EQ(loaded.Height(), std::abs(c.parts.height));
        for (int y = 0; y < loaded.Height(); ++y) {
            for (int x = 0; x < loaded.Width(); ++x) {
                ASSERT_EQ(loaded.ScanLine(y)[x], c.colour(x, y))
                    << "pixel (" << x << ", " << y << ")";
            }
        }
    }
}

// Each run-length file is 4 x 3 pixels, its stored rows from the bottom; rows are written here
// top first. Skipped pixels are transparent black.
TEST_F(BmpLoadTest, RunLengthBitmapsGiveTheirRunsAndLeaveSkippedPixelsTransparent) {
    const std::vector<std::uint32_t> greys = {0x000000, 0x111111, 0x222222, 0x333333};
    // Index 0 is opaque black, 0xff000000, while a skipped pixel is 0, so the comparison tells a
    // drawn black pixel from one that was never drawn.
    const auto opaque = [&](std::uint32_t index) { return 0xff000000u | greys[index]; };
    struct Case {
        const char* what;
        int compression;
        QByteArray data;
        std::vector<std::vector<std::uint32_t>> rows;  // from the top
    };
    // The lengths are given because these codes contain zero bytes, at which a plain C string
    // would end.
    const QByteArray endOfRow("\0\0", 2), endOfBitmap("\0\1", 2);
    // In the second case the stretch draws indices 1, 2, 3 and leaves the position at column 3;
    // the delta (0, 1) moves up one row in the same column, where a run of one draws index 2. In
    // the third, the run byte 0x12 alternates its nibbles, 1, 2, 1, and the odd stretch leaves its
    // last nibble unused. The last case puts the position at column 4, just past the row, which is
    // allowed as long as nothing is drawn there.
    const Case cases[] = {
        {"8-bit runs, each row ended",
         1,
         QByteArray("\4\1", 2) + endOfRow + QByteArray("\2\2\2\3", 4) + endOfRow +
             QByteArray("\4\0", 2) + endOfRow + endOfBitmap,
         {{opaque(0), opaque(0), opaque(0), opaque(0)},
          {opaque(2), opaque(2), opaque(3), opaque(3)},
          {opaque(1), opaque(1), opaque(1), opaque(1)}}},
        {"8-bit absolute stretch of 3, padded, then a delta and an early end",
         1,
         QByteArray("\0\3\1\2\3\0", 6) + QByteArray("\0\2\0\1", 4) + QByteArray("\1\2", 2) +
             endOfBitmap,
         {{0, 0, 0, 0}, {0, 0, 0, opaque(2)}, {opaque(1), opaque(2), opaque(3), 0}}},
        {"4-bit runs of alternating nibbles and an odd stretch",
         2,
         QByteArray("\3\x12", 2) + endOfRow + QByteArray("\0\3\x31\x20", 4) + endOfRow +
             QByteArray("\4\x33", 2) + endOfBitmap,
         {{opaque(3), opaque(3), opaque(3), opaque(3)},
          {opaque(3), opaque(1), opaque(2), 0},
          {opaque(1), opaque(2), opaque(1), 0}}},
        {"a delta to the end of a row, then the end of the row",
         1,
         QByteArray("\0\2\4\0", 4) + endOfRow + QByteArray("\1\1", 2) + endOfBitmap,
         {{0, 0, 0, 0}, {opaque(1), 0, 0, 0}, {0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Compression 1 codes whole-byte indices and 2 codes nibbles, so the depth has to follow
        // the compression.
        WriteBytes("motyl.jpg", BmpOf({.width = 4,
                                       .height = 3,
                                       .bits = c.compression == 1 ? 8 : 4,
                                       .compression = c.compression,
                                       .colours = greys,
                                       .data = c.data}));
        const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
        ASSERT_EQ(loaded.Width(), 4);
        ASSERT_EQ(loaded.Height(), 3);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                EXPECT_EQ(loaded.ScanLine(y)[x],
                          c.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                    << "pixel (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(BmpLoadTest, MalformedAndUnreadableBitmapsAreRefusedSayingWhy) {
    // The message names the file, and every case below is written under that same name, so the
    // prefix can be built once.
    const std::string cannotRead = "Cannot read “" + PathOf("motyl.jpg") + "”: ";
    const std::string corrupt = cannotRead + "the BMP data is corrupt.";
    const std::string truncated =
        cannotRead + "the file is truncated: it ends before its BMP data does.";
    // Left open at the bracket: each case that uses it adds its own reason and the closing text.
    const std::string unreadable =
        cannotRead + "it is a kind of BMP that ColourLab does not read (";
    // Four entries make 4 the first index past the table, which the cases with index 4 and nibble
    // 5 rely on.
    const std::vector<std::uint32_t> greys = {0x000000, 0x111111, 0x222222, 0x333333};
    const auto runLength = [&](int compression, const QByteArray& data) {
        return BmpOf({.width = 4,
                      .height = 3,
                      .bits = compression == 1 ? 8 : 4,
                      .compression = compression,
                      .colours = greys,
                      .data = data});
    };
    // 16 zero bytes are enough for 2 x 2 pixels at 32, 24 or 16 bits, with 24-bit rows padded from
    // 6 to 8 bytes. The masks or the depth are therefore what gets the file refused, not a lack of
    // data.
    const auto bitFields = [](std::vector<std::uint32_t> masks, int bits = 32) {
        return BmpOf({.width = 2,
                      .height = 2,
                      .bits = bits,
                      .compression = 3,
                      .masks = masks,
                      .data = QByteArray(16, '\0')});
    };
    const QByteArray endOfRow("\0\0", 2), endOfBitmap("\0\1", 2);
    struct Case {
        const char* what;
        QByteArray file;
        std::string message;
    };
    // Ending the last row is no error in itself; drawing after it is, and so is a delta that lands
    // beyond it. A run may not wrap into the next row either. The overlapping masks share bit 16.
    // The short 24-bit file has 13 bytes where 8 + 6 = 14 are needed even without the last row's
    // padding. Compression 3 and 4 change meaning with the 64-byte OS/2 header: Huffman and 24-bit
    // run-length coding there, bit fields and JPEG elsewhere.
    const Case cases[] = {
        {"8-bit run past the end of its row", runLength(1, QByteArray("\5\1", 2) + endOfBitmap),
         corrupt},
        {"8-bit run after a full row without its end",
         runLength(1, QByteArray("\4\1\1\1", 4) + endOfBitmap), corrupt},
        {"4-bit run past the end of its row", runLength(2, QByteArray("\5\x11", 2) + endOfBitmap),
         corrupt},
        {"absolute stretch past the end of its row",
         runLength(1, QByteArray("\0\5\1\1\1\1\1\0", 8) + endOfBitmap), corrupt},
        {"delta past the right edge", runLength(1, QByteArray("\0\2\5\0", 4) + endOfBitmap),
         corrupt},
        {"delta past the last row", runLength(1, QByteArray("\0\2\0\3", 4) + endOfBitmap), corrupt},
        {"run after the last row has ended",
         runLength(1, endOfRow + endOfRow + endOfRow + QByteArray("\1\1", 2) + endOfBitmap),
         corrupt},
        {"delta then a run after the last row",
         runLength(1, QByteArray("\0\2\0\2", 4) + endOfRow + QByteArray("\1\1", 2) + endOfBitmap),
         corrupt},
        {"run of an index past the colour table", runLength(1, QByteArray("\2\4", 2) + endOfBitmap),
         corrupt},
        {"4-bit run whose second nibble lies past the table",
         runLength(2, QByteArray("\2\x15", 2) + endOfBitmap), corrupt},
        {"run-length data without its end", runLength(1, QByteArray("\4\1", 2) + endOfRow),
         truncated},
        {"run-length data cut inside a stretch", runLength(1, QByteArray("\0\4\1\1", 4)),
         truncated},
        {"top-down run-length bitmap",
         BmpOf({.width = 4,
                .height = -3,
                .bits = 8,
                .compression = 1,
                .colours = greys,
                .data = endOfBitmap}),
         corrupt},
        {"mask of separate bits", bitFields({0x00ff00ffu, 0xff00u, 0xff0000u}), corrupt},
        {"masks that overlap", bitFields({0xff0000u, 0x1ff00u, 0xffu}), corrupt},
        {"16-bit mask beyond 16 bits", bitFields({0x1f0000u, 0x7e0u, 0x1fu}, 16), corrupt},
        {"bit fields of 24-bit pixels", bitFields({0xff0000u, 0xff00u, 0xffu}, 24), corrupt},
        {"no columns", BmpOf({.width = 0, .height = 3}), corrupt},
        {"no rows", BmpOf({.width = 3, .height = 0}), corrupt},
        {"two planes", BmpOf({.width = 1, .height = 1, .data = QByteArray(4, '\0'), .planes = 2}),
         corrupt},
        {"unknown header size",
         BmpOf({.headerBytes = 100, .width = 1, .height = 1, .data = QByteArray(4, '\0')}),
         corrupt},
        {"pixels of 3 bits",
         BmpOf({.width = 1, .height = 1, .bits = 3, .data = QByteArray(4, '\0')}), corrupt},
        {"24-bit pixels one byte short",
         BmpOf({.width = 2, .height = 2, .data = QByteArray(13, '\0')}), truncated},
        {"header cut short", BmpOf({.width = 2, .height = 2}).left(30), truncated},
        {"2-bit pixels", BmpOf({.width = 1, .height = 1, .bits = 2, .data = QByteArray(4, '\0')}),
         unreadable + "pixels of 2 bits)."},
        {"64-bit pixels", BmpOf({.width = 1, .height = 1, .bits = 64, .data = QByteArray(8, '\0')}),
         unreadable + "pixels of 64 bits)."},
        {"embedded JPEG", BmpOf({.width = 1, .height = 1, .bits = 0, .compression = 4}),
         unreadable + "a JPEG image inside it)."},
        {"embedded PNG", BmpOf({.width = 1, .height = 1, .bits = 0, .compression = 5}),
         unreadable + "a PNG image inside it)."},
        {"OS/2 Huffman coding",
         BmpOf({.headerBytes = 64, .width = 1, .height = 1, .bits = 1, .compression = 3}),
         unreadable + "Huffman coding)."},
        {"OS/2 24-bit run-length coding",
         BmpOf({.headerBytes = 64, .width = 1, .height = 1, .compression = 4}),
         unreadable + "run-length coding of 24-bit pixels)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("motyl.jpg", c.file);
        ExpectLoadError([&] { LoadBitmap(PathOf("motyl.jpg")); }, c.message);
    }
}

// An icon's colour rows are followed by its mask's, a bit a pixel; a set bit makes the pixel
// transparent, unless a 32-bit bitmap gives its own alpha.
TEST_F(BmpLoadTest, IconsAndCursorsGiveTheirBitmapsWithTheirMasksOrAlpha) {
    // Makes an icon's image. Its header gives height 4 for a picture of 2 rows, since an icon
    // counts the colour rows and the mask rows together. The first 14 bytes are then dropped,
    // because an image inside an icon has no BMP file header.
    const auto bitmap = [](int bits, const std::function<std::uint32_t(int, int)>& pixel,
                           std::vector<std::uint32_t> colours = {}) {
        const QByteArray colourRows = PackedRows(3, 2, bits, pixel);
        // The mask, stored bottom row first: the top row's middle pixel is masked.
        const QByteArray mask =
            PackedRows(3, 2, 1, [](int x, int row) { return row == 1 && x == 1 ? 1u : 0u; });
        // With a count of 0 an 8-bit bitmap would be taken to have all 256 entries, and the pixels
        // would be looked for too far on; the 3-colour case therefore states its count.
        const auto used = static_cast<std::uint32_t>(colours.size());
        return BmpOf({.width = 3,
                      .height = 4,
                      .bits = bits,
                      .colours = colours,
                      .data = colourRows + mask,
                      .coloursUsed = used})
            .mid(14);
    };
    QByteArray png;
    {
        // Format_ARGB32 keeps colours unmultiplied by alpha, so 10, 20, 30 at alpha 40 can come
        // back exactly, as 0x280a141e. QImageWriter opens the buffer itself.
        QImage image(3, 2, QImage::Format_ARGB32);
        image.fill(qRgba(10, 20, 30, 40));
        QBuffer buffer(&png);
        ASSERT_TRUE(QImageWriter(&buffer, "PNG").write(image));
    }
    struct Case {
        const char* what;
        QByteArray file;
        std::function<std::uint32_t(int, int)> colour;
    };
    // In the 32-bit icon with alpha, x gives alpha 0, 100 or 200: the masked pixel (1, 0) keeps
    // its alpha of 100, and column 0 keeps its colour though it is fully transparent. When the
    // alpha byte is 0 in all pixels, it counts as no alpha: the mask decides and the remaining
    // pixels are opaque.
    const Case cases[] = {
        {"8-bit icon and its mask",
         IconOf(bitmap(8, [](int x, int) { return static_cast<std::uint32_t>(x); },
                       {0x112233, 0x445566, 0x778899})),
         [](int x, int y) {
             const std::uint32_t colours[] = {0xff112233u, 0xff445566u, 0xff778899u};
             return y == 0 && x == 1 ? 0u : colours[x];
         }},
        {"24-bit cursor and its mask", IconOf(bitmap(24, Same(0x405060)), true),
         [](int x, int y) { return y == 0 && x == 1 ? 0u : 0xff405060u; }},
        {"32-bit icon with alpha, its mask unused",
         IconOf(bitmap(32, [](int x, int) { return std::uint32_t(x * 100) << 24 | 0x405060u; })),
         [](int x, int) { return std::uint32_t(x * 100) << 24 | 0x405060u; }},
        {"32-bit icon without alpha", IconOf(bitmap(32, Same(0x405060))),
         [](int x, int y) { return y == 0 && x == 1 ? 0u : 0xff405060u; }},
        {"icon of a PNG", IconOf(png), Same(0x280a141eu)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("motyl.jpg", c.file);
        const Bitmap loaded = LoadBitmap(PathOf("motyl.jpg"));
        ASSERT_EQ(loaded.Width(), 3);
        // The height must come back as 2, without the mask's rows that the header counted.
        ASSERT_EQ(loaded.Height(), 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(loaded.ScanLine(y)[x], c.colour(x, y))
                    << "pixel (" << x << ", " << y << ")";
            }
        }
    }
}
