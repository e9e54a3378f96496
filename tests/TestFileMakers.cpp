/*
 * Builds picture files in memory and returns their bytes: JPEG, PNG, GIF, BMP, icon and XBM, whole
 * ones as well as ones cut short or with unusual headers. Most are put together by hand from small
 * helpers that append big-endian numbers for JPEG and PNG and little-endian ones for GIF, BMP and
 * icons. CmykJpeg and InterlacedPng leave the encoding to libjpeg and libpng. Functions such as
 * CheckerColour, IconColour and XbmColour give the colour a decoder should find at a point, by the
 * same formula as the maker beside them, so the two must be changed together. Where a maker takes
 * a count of missing or present data, the headers can still announce the full picture.
 */
#include "tests/TestFileMakers.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// High byte first, as JPEG and PNG store numbers: 300 becomes 01 2c. Bits above the lower 16 are
// dropped.
void Append16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value >> 8));
    bytes.append(static_cast<char>(value));
}

// Low byte first, so 40 in 4 bytes becomes 28 00 00 00. The count may be at most 4, the width of
// the value; with fewer, the higher bytes are cut off.
void AppendLittle(QByteArray& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.append(static_cast<char>(value >> (8 * i)));
    }
}

QByteArray Segment(unsigned char code, const QByteArray& payload) {
    QByteArray segment;
    segment.append('\xff');
    segment.append(static_cast<char>(code));
    // A JPEG segment's length includes its own two bytes but not the marker, so a payload of 2
    // bytes is announced as 4. The payload must stay within 65533 bytes to fit the field.
    Append16(segment, static_cast<int>(payload.size()) + 2);
    return segment + payload;
}

// Quantisation table 0 of ones, and Huffman tables 0 (DC and AC) of one 1-bit code each, for
// symbol 0: a DC difference of 0, or an end of block.
QByteArray JpegTables() {
    // The leading zero byte means 8-bit entries and table number 0; the 64 ones leave coefficients
    // unscaled.
    QByteArray quantisation(1, '\0');
    quantisation.append(QByteArray(64, '\1'));
    QByteArray huffman;
    for (const char tableClass : {'\x00', '\x10'}) {
        // The high half of this byte is the class, 0 for DC and 1 for AC, and the low half the
        // table number. Then come sixteen counts, one per code length, of which the first says
        // there is one 1-bit code, and last the symbol it stands for.
        huffman.append(tableClass);
        huffman.append('\1');
        huffman.append(QByteArray(15, '\0'));
        huffman.append('\0');
    }
    return Segment(0xdb, quantisation) + Segment(0xc4, huffman);
}

// The body of a frame header, in which the height comes before the width. Components are numbered
// from 1, are sampled 1 by 1, so none is reduced, and use quantisation table 0, the one JpegTables
// defines.
QByteArray Frame(unsigned char marker, int precision, int width, int height, int components) {
    QByteArray frame(1, static_cast<char>(precision));
    Append16(frame, height);
    Append16(frame, width);
    frame.append(static_cast<char>(components));
    for (int id = 1; id <= components; ++id) {
        frame.append(static_cast<char>(id));
        frame.append('\x11');
        frame.append('\0');
    }
    return Segment(marker, frame);
}

QByteArray ProgressiveFrame(int width, int height, int components) {
    return Frame(0xc2, 8, width, height, components);
}

std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        // The cast keeps a negative char from spreading its sign into the upper bits of the sum.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // Subtracting the lowest bit from 0 gives a mask of all ones or all zeros, so the
            // polynomial is mixed in just when a 1 is shifted out.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xffffffffu;
}

void Append32(QByteArray& bytes, std::uint32_t value) {
    Append16(bytes, static_cast<int>(value >> 16));
    Append16(bytes, static_cast<int>(value & 0xffff));
}

// A zlib stream of the bytes, as PNG chunks hold them: qCompress's output without its length.
QByteArray Zlib(const QByteArray& bytes) {
    return qCompress(bytes, 9).mid(4);
}

// Builds a scan header; the coded data is the caller's to append. The components are numbered on
// from firstComponent and use Huffman tables 0. Start and end bound the coefficients sent, and
// high and low share one byte: a refinement from bit 13 to bit 12 is written as dc.
QByteArray Scan(int firstComponent, int components, int start, int end, int high, int low) {
    QByteArray scan(1, static_cast<char>(components));
    for (int id = firstComponent; id < firstComponent + components; ++id) {
        scan.append(static_cast<char>(id));
        scan.append('\0');
    }
    scan.append(static_cast<char>(start));
    scan.append(static_cast<char>(end));
    scan.append(static_cast<char>(high << 4 | low));
    return Segment(0xda, scan);
}

// Packs codes least significant bit first, as GIF's LZW data is.
class BitWriter {
public:
    void Put(int code, int bits) {
        for (int i = 0; i < bits; ++i, ++count_) {
            // A new byte starts after 8 bits, so a code may straddle two. Putting 4, 0 and 1 in 3
            // bits each gives 44 00: bit 2 comes from the 4 and bit 6 from the 1, whose last zero
            // bit opens the second byte.
            if (count_ % 8 == 0) {
                bytes_.push_back('\0');
            }
            bytes_.back() = static_cast<char>(bytes_.back() | ((code >> i) & 1) << (count_ % 8));
        }
    }
    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    // Bits written so far; its remainder by 8 is the next free place in the last byte.
    int count_ = 0;
};

// The rows of an interlaced GIF in the order its data gives them.
std::vector<int> InterlacedRows(int height) {
    std::vector<int> rows;
    for (const auto& [start, step] :
         {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}}) {
        for (int y = start; y < height; y += step) {
            rows.push_back(y);
        }
    }
    return rows;
}

// A BMP's file header and 40-byte information header: the file holds fileBytes in all, its
// pixels, of `bits` bits, start at dataOffset and take dataBytes, coded as compression says (0:
// uncompressed, 1: run-length), and its colour table holds `colours` entries.
QByteArray BmpHeaders(int width, int height, int bits, int compression, std::uint32_t dataOffset,
                      std::uint32_t dataBytes, std::uint32_t fileBytes, int colours) {
    // The two headers take 14 + 40 = 54 bytes, which callers count into dataOffset. The sizes are
    // written as given, without a check against the pixels that follow.
    QByteArray bmp("BM");
    AppendLittle(bmp, fileBytes, 4);
    AppendLittle(bmp, 0, 4);
    AppendLittle(bmp, dataOffset, 4);
    AppendLittle(bmp, 40, 4);
    AppendLittle(bmp, static_cast<std::uint32_t>(width), 4);
    // A positive height means that the rows are stored from the bottom up, so callers append the
    // lowest row first.
    AppendLittle(bmp, static_cast<std::uint32_t>(height), 4);
    AppendLittle(bmp, 1, 2);
    AppendLittle(bmp, static_cast<std::uint32_t>(bits), 2);
    AppendLittle(bmp, static_cast<std::uint32_t>(compression), 4);
    AppendLittle(bmp, dataBytes, 4);
    // The horizontal and vertical resolution, in pixels per metre.
    AppendLittle(bmp, 2835, 4);
    AppendLittle(bmp, 2835, 4);
    AppendLittle(bmp, static_cast<std::uint32_t>(colours), 4);  // colours used
    AppendLittle(bmp, 0, 4);                                    // colours important
    return bmp;
}

}  // namespace

// The scans carry DC values alone, in which each zero bit of the data codes one block. A 64 by 64
// picture has 64 blocks per component, so a full scan needs 8 bytes for one component and 24 for
// three; a smaller dataBytes leaves the scan short. Zero bytes cannot be taken for a marker, which
// starts with ff.
QByteArray ProgressiveJpeg(int width, int height, int components, int scans, int dataBytes,
                           bool withEnd, int scannedComponents) {
    QByteArray jpeg("\xff\xd8", 2);
    jpeg += JpegTables() + ProgressiveFrame(width, height, components);
    // A negative count means that the scans cover all the frame's components; otherwise the frame
    // declares more or fewer than are scanned.
    const int scanned = scannedComponents < 0 ? components : scannedComponents;
    for (int i = 0; i < scans; ++i) {
        jpeg += Scan(1, scanned, 0, 0, 0, 0) + QByteArray(dataBytes, '\0');
    }
    if (withEnd) {
        jpeg.append("\xff\xd9", 2);
    }
    return jpeg;
}

// Makes a tiny picture with very many scans: one for DC, then 14 for each band, so 63 bands give 1
// + 63 * 14 = 883. Bands are coefficient numbers, so they must stay within 1 to 63.
QByteArray ManyScanGrayJpeg(int bands) {
    // One block, and each scan codes it with a single 0 bit: DC difference 0, or end of block.
    const QByteArray oneBlock(1, '\x7f');
    QByteArray jpeg("\xff\xd8", 2);
    jpeg += JpegTables() + ProgressiveFrame(8, 8, 1) + Scan(1, 1, 0, 0, 0, 0) + oneBlock;
    for (int band = 1; band <= bands; ++band) {
        // The first scan of a band sends its bits from 13 up; the loop then refines it by one bit
        // at a time down to bit 0. A refinement must name the previous scan's low bit as its high
        // one, hence low + 1.
        jpeg += Scan(1, 1, band, band, 0, 13) + oneBlock;
        for (int low = 12; low >= 0; --low) {
            jpeg += Scan(1, 1, band, band, low + 1, low) + oneBlock;
        }
    }
    jpeg.append("\xff\xd9", 2);
    return jpeg;
}

QByteArray CmykJpeg(const QImage& image, bool ycck, bool progressive) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before the compressor is created, since creating it can
    // already report an error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from a null buffer makes libjpeg allocate one and enlarge it as needed. It then
    // belongs to this function, which must free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults depend on the input colour space, so that is set first. The calls below then
    // override them and must stay after this one.
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, ycck ? JCS_YCCK : JCS_CMYK);
    jpeg_set_quality(&info, 90, TRUE);
    if (progressive) {
        // The scan script depends on the number of components and their colour space, so it is
        // made once both are settled.
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(image.width()) * 4);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Inverted CMYK with full black channel: 255 - C = R, and so on.
            const QRgb pixel = image.pixel(x, y);
            const auto i = static_cast<std::size_t>(x) * 4;
            row[i] = static_cast<JSAMPLE>(qRed(pixel));
            row[i + 1] = static_cast<JSAMPLE>(qGreen(pixel));
            row[i + 2] = static_cast<JSAMPLE>(qBlue(pixel));
            // The fourth channel runs from 200 to 255 along the diagonals: at 50, 10 it is 200 +
            // 60 % 56 = 204.
            row[i + 3] = static_cast<JSAMPLE>(200 + (x + y) % 56);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // The buffer and its size are final once compression has finished. The bytes are copied here,
    // so the buffer can be freed before returning.
    const QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return jpeg;
}

QByteArray Bmp24(int width, int height, int rowsPresent) {
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and are stored in 16.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    QByteArray bmp =
        BmpHeaders(width, height, 24, 0, 54,
                   static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(height),
                   static_cast<std::uint32_t>(54 + rowBytes * rowsPresent), 0);
    for (int row = 0; row < rowsPresent; ++row) {
        QByteArray pixels(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            // Stored as blue, green, red. Blue grows along the row and green from row to row, each
            // wrapping at 256: at x = 40 blue is 280 - 256 = 24.
            pixels[3 * x] = static_cast<char>(x * 7);
            pixels[3 * x + 1] = static_cast<char>(row * 5);
            pixels[3 * x + 2] = static_cast<char>(200);
        }
        bmp += pixels;
    }
    return bmp;
}

std::uint32_t CheckerColour(int x, int y) {
    return (x + y) % 2 == 0 ? 0xffff0000u : 0xff0000ffu;
}

// The screen and the image have separate sizes, and the image sits at the screen's top left. A
// negative dataPixels codes the whole image; another value codes that many pixels, still closed by
// the end code. When interlaced it must not exceed width * height, because passRows has one entry
// per row.
QByteArray CheckerGif(int screenWidth, int screenHeight, int width, int height,
                      std::int64_t dataPixels, int lastIndex, bool interlaced) {
    QByteArray gif("GIF89a");
    AppendLittle(gif, static_cast<std::uint32_t>(screenWidth), 2);
    AppendLittle(gif, static_cast<std::uint32_t>(screenHeight), 2);
    gif.append("\x80\x00\x00", 3);              // a global table of 2 colours
    gif.append("\xff\x00\x00\x00\x00\xff", 6);  // red, blue
    gif.append('\x2c');
    AppendLittle(gif, 0, 4);
    AppendLittle(gif, static_cast<std::uint32_t>(width), 2);
    AppendLittle(gif, static_cast<std::uint32_t>(height), 2);
    gif.append(interlaced ? '\x40' : '\0');
    gif.append('\x02');  // the smallest LZW code size: codes of 3 bits
    // Clear, then two literal pixels, again and again: the decoder's table never grows to need
    // 4-bit codes, so every code stays 3 bits.
    constexpr int Clear = 4, End = 5, Bits = 3;
    BitWriter lzw;
    // Widened before multiplying, so large dimensions do not overflow an int.
    const std::int64_t pixels = dataPixels < 0 ? std::int64_t{width} * height : dataPixels;
    const std::vector<int> passRows = interlaced ? InterlacedRows(height) : std::vector<int>();
    for (std::int64_t i = 0; i < pixels; ++i) {
        if (i % 2 == 0) {
            lzw.Put(Clear, Bits);
        }
        const int x = static_cast<int>(i % width);
        // Data comes in pass order when interlaced, so the row number is looked up and the checker
        // pattern stays right once a decoder has put the rows back in place.
        const int y = interlaced ? passRows[static_cast<std::size_t>(i / width)]
                                 : static_cast<int>(i / width);
        const int index = CheckerColour(x, y) == 0xffff0000u ? 0 : 1;
        // A lastIndex of 0 or more replaces the last pixel's index, which allows an index outside
        // the two-colour table. It must stay below 4, where the clear and end codes begin.
        lzw.Put(i == pixels - 1 && lastIndex >= 0 ? lastIndex : index, Bits);
    }
    lzw.Put(End, Bits);
    // GIF holds its data in blocks led by a length byte, hence at most 255 bytes each: 600 bytes
    // are split into 255, 255 and 90. An empty block ends the list, and 3b ends the file.
    for (qsizetype at = 0; at < lzw.Bytes().size(); at += 255) {
        const QByteArray block = lzw.Bytes().mid(at, 255);
        gif.append(static_cast<char>(block.size()));
        gif += block;
    }
    gif.append('\0');
    gif.append('\x3b');
    return gif;
}

// The frame marker and the precision are all that varies, so files made here differ in kind and
// not in content.
QByteArray JpegOfKind(unsigned char sofMarker, int precision) {
    QByteArray jpeg("\xff\xd8", 2);
    jpeg += JpegTables() + Frame(sofMarker, precision, 8, 8, 1) + Scan(1, 1, 0, 63, 0, 0);
    jpeg += QByteArray(4, '\x7f');
    jpeg.append("\xff\xd9", 2);
    return jpeg;
}

// The de segment, which opens a hierarchical file, has the same layout as a frame header, so Frame
// can build it. It has to come before the first real frame.
QByteArray HierarchicalJpeg() {
    QByteArray jpeg("\xff\xd8", 2);
    jpeg +=
        Frame(0xde, 8, 8, 8, 1) + JpegTables() + Frame(0xc0, 8, 8, 8, 1) + Scan(1, 1, 0, 63, 0, 0);
    jpeg += QByteArray(4, '\x7f');
    jpeg.append("\xff\xd9", 2);
    return jpeg;
}

QByteArray DnlJpeg() {
    QByteArray jpeg("\xff\xd8", 2);
    // The frame header gives a height of 0, which tells the decoder to wait for the line count.
    // The dc segment after the first scan supplies it: 8 lines.
    jpeg += JpegTables() + Frame(0xc0, 8, 8, 0, 1) + Scan(1, 1, 0, 63, 0, 0);
    jpeg += QByteArray(4, '\x7f');
    QByteArray lines;
    Append16(lines, 8);
    jpeg += Segment(0xdc, lines);
    jpeg.append("\xff\xd9", 2);
    return jpeg;
}

// The length counts the data alone, while the checksum covers the type and the data. An empty IEND
// chunk thus becomes a length of 0, the four letters and the checksum ae426082.
QByteArray PngChunk(const char* type, const QByteArray& data) {
    QByteArray chunk;
    Append32(chunk, static_cast<std::uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    chunk += typed;
    Append32(chunk, Crc32(typed));
    return chunk;
}

namespace {

// Called by libpng for each piece of output. The pointer it hands back is the byte array
// registered with png_set_write_fn.
void AppendToByteArray(png_structp png, png_bytep data, std::size_t count) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
}

// Nothing to flush in memory. It is passed all the same, because a null here would select libpng's
// own flush, which expects a FILE.
void NoFlush(png_structp) {}

}  // namespace

QByteArray InterlacedPng(const QImage& image) {
    // Gives three bytes per pixel in red, green, blue order, to match the header written below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, AppendToByteArray, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()),
                 static_cast<png_uint_32>(rgb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    for (int y = 0; y < rgb.height(); ++y) {
        // The row addresses are asked for one by one because Qt may pad its rows. They point into
        // rgb, which has to live until png_write_png is done. The cast is needed for libpng's
        // parameter type; writing a file only reads the rows.
        rows.push_back(const_cast<png_bytep>(rgb.constScanLine(y)));
    }
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// A picture of a single grey, stored as RGB. With textBytes above 0 it also gets a compressed
// comment of that many zero bytes, which takes little room in the file but unpacks to the full
// length.
QByteArray GrayPng(int width, int height, int level, int textBytes) {
    QByteArray header;
    Append32(header, static_cast<std::uint32_t>(width));
    Append32(header, static_cast<std::uint32_t>(height));
    header.append("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, not interlaced
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        // Every PNG row begins with its filter type, 0 for none. A 2 by 2 picture therefore has 2
        // * (1 + 6) = 14 bytes before compression.
        rows.append('\0');
        rows.append(QByteArray(static_cast<qsizetype>(width) * 3, static_cast<char>(level)));
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += PngChunk("IHDR", header);
    if (textBytes > 0) {
        // The keyword, its closing zero and compression method 0. The explicit length of 9 keeps
        // the zeros, at which the literal would otherwise end.
        png += PngChunk("zTXt", QByteArray("Comment\0\0", 9) + Zlib(QByteArray(textBytes, '\0')));
    }
    return png + PngChunk("IDAT", Zlib(rows)) + PngChunk("IEND", {});
}

QByteArray PalettePng(int width, int height, int colours, bool interlaced) {
    QByteArray header;
    Append32(header, static_cast<std::uint32_t>(width));
    Append32(header, static_cast<std::uint32_t>(height));
    header.append("\x08\x03\x00\x00", 4);  // 8-bit palette indices
    header.append(interlaced ? '\1' : '\0');
    QByteArray palette;
    for (int i = 0; i < colours; ++i) {
        // Entry i is the grey with all three channels i, so a decoded grey level tells which index
        // was read.
        palette.append(QByteArray(3, static_cast<char>(i)));
    }
    // Interlaced, the rows come in Adam7's seven passes, each a smaller image of every few pixels
    // of every few rows: its first pixel's place and the steps between its pixels.
    struct Pass {
        int x, y, dx, dy;
    };
    // In an 8 by 8 picture the seven passes hold 1, 1, 2, 4, 8, 16 and 32 pixels, 64 together.
    // Without interlacing, one pass with steps of 1 covers everything.
    const std::vector<Pass> passes =
        interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                   : std::vector<Pass>{{0, 0, 1, 1}};
    QByteArray rows;
    for (const Pass& pass : passes) {
        // A pass without columns must add no rows at all, not even their filter bytes. At a width
        // of 3 the second pass, which starts at x = 4, is skipped this way.
        for (int y = pass.y; y < height && pass.x < width; y += pass.dy) {
            rows.append('\0');
            for (int x = pass.x; x < width; x += pass.dx) {
                // The index counts pixels from the top left, modulo 256 whatever the number of
                // colours. With 16 colours, pixel 16 already has an index beyond the palette.
                rows.append(static_cast<char>((x + y * width) % 256));
            }
        }
    }
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    return png + PngChunk("IHDR", header) + PngChunk("PLTE", palette) +
           PngChunk("IDAT", Zlib(rows)) + PngChunk("IEND", {});
}

QByteArray IconOfPng(const QByteArray& png) {
    QByteArray icon;
    AppendLittle(icon, 0, 2);
    AppendLittle(icon, 1, 2);          // an icon
    AppendLittle(icon, 1, 2);          // of one image
    icon.append(QByteArray(4, '\0'));  // 256 x 256, no palette
    AppendLittle(icon, 1, 2);
    AppendLittle(icon, 32, 2);
    AppendLittle(icon, static_cast<std::uint32_t>(png.size()), 4);
    // The image starts after the 6-byte header and the single 16-byte directory entry.
    AppendLittle(icon, 22, 4);
    return icon + png;
}

QByteArray PaletteBmp(int width, int height, int colours) {
    const int rowBytes = (width + 3) / 4 * 4;
    // With 256 colours the pixels begin at 14 + 40 + 1024 = 1078.
    const auto offset = static_cast<std::uint32_t>(14 + 40 + 4 * colours);
    const auto dataBytes = static_cast<std::uint32_t>(rowBytes * height);
    QByteArray bmp =
        BmpHeaders(width, height, 8, 0, offset, dataBytes, offset + dataBytes, colours);
    for (int i = 0; i < colours; ++i) {
        AppendLittle(bmp, static_cast<std::uint32_t>(i) * 0x010101u, 4);
    }
    // Goes from the last row up, as a BMP stores them, while the index still counts from the
    // picture's top left.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            row[x] = static_cast<char>((x + y * width) % 256);
        }
        bmp += row;
    }
    return bmp;
}

// Opaque, with red growing by 8 per column and green by 8 per row over a fixed blue. Both
// coordinates must stay below 32: 31 gives 248, but 32 would spill into the next channel.
std::uint32_t IconColour(int x, int y) {
    return 0xff000000u | std::uint32_t(x * 8) << 16 | std::uint32_t(y * 8) << 8 | 0x40u;
}

// Builds the bitmap first, since the icon's directory entry needs its size. That entry announces
// the full size even when bytesMissing cuts the end off.
QByteArray IconOfBitmap(int side, int bytesMissing) {
    QByteArray bitmap;
    AppendLittle(bitmap, 40, 4);
    AppendLittle(bitmap, static_cast<std::uint32_t>(side), 4);
    AppendLittle(bitmap, static_cast<std::uint32_t>(side * 2), 4);  // the image and its mask
    AppendLittle(bitmap, 1, 2);
    AppendLittle(bitmap, 32, 2);
    // Fills the header up: the fields above take 16 bytes, and 24 more make the 40 it announces.
    bitmap.append(QByteArray(24, '\0'));
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            AppendLittle(bitmap, IconColour(x, y), 4);
        }
    }
    // One bit per pixel, with rows padded to 4 bytes: for a side of 16 that is 4 * 16 = 64 bytes.
    bitmap.append(QByteArray((side + 31) / 32 * 4 * side, '\0'));  // the mask: all opaque
    QByteArray icon;
    AppendLittle(icon, 0, 2);
    AppendLittle(icon, 1, 2);  // an icon
    AppendLittle(icon, 1, 2);  // of one image
    icon.append(static_cast<char>(side));
    icon.append(static_cast<char>(side));
    icon.append(QByteArray(2, '\0'));
    AppendLittle(icon, 1, 2);
    AppendLittle(icon, 32, 2);
    AppendLittle(icon, static_cast<std::uint32_t>(bitmap.size()), 4);
    AppendLittle(icon, 22, 4);
    return icon + bitmap.first(bitmap.size() - bytesMissing);
}

QByteArray RunLengthBmp(int width, int height, int rowsPresent) {
    QByteArray palette;
    for (int i = 0; i < 256; ++i) {
        AppendLittle(palette, static_cast<std::uint32_t>(i * 0x010101), 4);
    }
    QByteArray data;
    for (int row = 0; row < rowsPresent; ++row) {
        // Each run is a count and a palette index, and the count must fit one byte, so a row of
        // 600 pixels becomes runs of 255, 255 and 90.
        for (int x = 0; x < width; x += 255) {
            data.append(static_cast<char>(std::min(255, width - x)));
            data.append(static_cast<char>(row % 256));
        }
        data.append("\0\0", 2);  // end of line
    }
    // The end-of-bitmap code is written when the rows are complete; a shortened file just stops
    // after its last row.
    if (rowsPresent == height) {
        data.append("\0\1", 2);
    }
    const std::uint32_t offset = 14 + 40 + 1024;
    const auto dataBytes = static_cast<std::uint32_t>(data.size());
    const QByteArray bmp =
        BmpHeaders(width, height, 8, 1, offset, dataBytes, offset + dataBytes, 256);
    return bmp + palette + data;
}

QByteArray BitFieldBmp(int width, int height, int headerBytes, int bytesMissing) {
    const int dataBytes = width * height * 4;
    // A 40-byte header is followed by the masks; a longer one holds them.
    const int headersBytes = headerBytes + (headerBytes == 40 ? 12 : 0);
    QByteArray bmp("BM");
    AppendLittle(bmp, static_cast<std::uint32_t>(14 + headersBytes + dataBytes), 4);
    AppendLittle(bmp, 0, 4);
    AppendLittle(bmp, 0, 4);  // data offset 0: the pixels follow the headers and masks
    QByteArray info;
    AppendLittle(info, static_cast<std::uint32_t>(headerBytes), 4);
    AppendLittle(info, static_cast<std::uint32_t>(width), 4);
    AppendLittle(info, static_cast<std::uint32_t>(height), 4);
    AppendLittle(info, 1, 2);
    AppendLittle(info, 32, 2);
    AppendLittle(info, 3, 4);  // bit fields
    AppendLittle(info, static_cast<std::uint32_t>(dataBytes), 4);
    AppendLittle(info, 2835, 4);
    AppendLittle(info, 2835, 4);
    AppendLittle(info, 0, 4);
    AppendLittle(info, 0, 4);
    for (const std::uint32_t mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu}) {
        AppendLittle(info, mask, 4);
    }
    // The fields and the three masks come to 52 bytes. That is the whole for a 40-byte header, and
    // a header of 108 gets 56 zeros more. A longer header must have at least 52 bytes, or this
    // count would be negative.
    info.append(QByteArray(headersBytes - info.size(), '\0'));
    QByteArray pixels;
    for (int i = 0; i < width * height; ++i) {
        // The value grows by one per pixel, starting at the bottom left, so neighbours differ in
        // blue until it carries into green after 208 pixels.
        AppendLittle(pixels, 0x00102030u + static_cast<std::uint32_t>(i), 4);
    }
    return bmp + info + pixels.first(pixels.size() - bytesMissing);
}

// A negative bytesPresent writes the whole array and closes it. Another value writes that many
// bytes and stops there, without the closing brace.
QByteArray Xbm(int width, int height, int bytesPresent, bool oneLine) {
    QByteArray xbm = "#define x_width " + QByteArray::number(width) + "\n#define x_height " +
                     QByteArray::number(height) + "\nstatic unsigned char x_bits[] = {";
    const int bytes = (width + 7) / 8 * height;
    for (int i = 0; i < (bytesPresent < 0 ? bytes : bytesPresent); ++i) {
        // Twelve values go on a line unless oneLine is set. Byte i has the value i * 37 % 256, so
        // byte 7 is 259 - 256 = 3, written 0x03.
        xbm += (i == 0 ? "" : ",") + QByteArray(oneLine || i % 12 != 0 ? " " : "\n   ") + "0x" +
               QByteArray::number(i * 37 % 256, 16).rightJustified(2, '0');
    }
    return xbm + (bytesPresent < 0 ? " };\n" : "");
}

// The leftmost pixel is the lowest bit, and a set bit is black. With a width of 10, the point 9, 1
// lies in byte 1 * 2 + 1 = 3, whose value 111 has bit 1 set, so it is black.
std::uint32_t XbmColour(int width, int x, int y) {
    const int byte = y * ((width + 7) / 8) + x / 8;
    return (byte * 37 % 256 >> (x % 8) & 1) != 0 ? 0xff000000u : 0xffffffffu;
}

QByteArray X10Xbm(int width, int height) {
    QByteArray xbm = "#define x_width " + QByteArray::number(width) + "\n#define x_height " +
                     QByteArray::number(height) + "\nstatic short x_bits[] = {";
    // Rows are padded to whole 16-bit words here, where Xbm pads to bytes, so the same width can
    // take more room.
    const int words = (width + 15) / 16 * height;
    for (int i = 0; i < words; ++i) {
        xbm += QByteArray(i == 0       ? "\n   "
                          : i % 8 == 0 ? ",\n   "
                                       : ", ") +
               "0x" + QByteArray::number(i * 0x9e37 % 65536, 16).rightJustified(4, '0');
    }
    return xbm + "};\n";
}

// Finds the word and then the bit, the lowest one being leftmost. With a width of 20, the point
// 17, 0 is bit 1 of word 1, 0x9e37, which is set and so black.
std::uint32_t X10XbmColour(int width, int x, int y) {
    const int word = y * ((width + 15) / 16) + x / 16;
    return (word * 0x9e37 % 65536 >> (x % 16) & 1) != 0 ? 0xff000000u : 0xffffffffu;
}

QByteArray BmpOf(const BmpParts& parts) {
    QByteArray info;
    AppendLittle(info, static_cast<std::uint32_t>(parts.headerBytes), 4);
    // The 12-byte header is the old short form: its sizes take 2 bytes, it ends after the bit
    // count, and its colour table has 3 bytes per entry instead of 4.
    const bool core = parts.headerBytes == 12;
    AppendLittle(info, static_cast<std::uint32_t>(parts.width), core ? 2 : 4);
    AppendLittle(info, static_cast<std::uint32_t>(parts.height), core ? 2 : 4);
    AppendLittle(info, static_cast<std::uint32_t>(parts.planes), 2);
    AppendLittle(info, static_cast<std::uint32_t>(parts.bits), 2);
    if (!core) {
        AppendLittle(info, static_cast<std::uint32_t>(parts.compression), 4);
        AppendLittle(info, static_cast<std::uint32_t>(parts.data.size()), 4);
        AppendLittle(info, 2835, 4);
        AppendLittle(info, 2835, 4);
        AppendLittle(info, parts.coloursUsed, 4);
        AppendLittle(info, 0, 4);
    }
    QByteArray masks;
    for (const std::uint32_t mask : parts.masks) {
        // After a 40-byte header the masks stand on their own; for other sizes they go into the
        // header itself.
        AppendLittle(parts.headerBytes == 40 ? masks : info, mask, 4);
    }
    // Brings the header to the announced length: what does not fit is cut off, and what is lacking
    // is filled with zeros. Four masks in a 52-byte header thus lose the fourth.
    info = info.left(parts.headerBytes);
    info.append(QByteArray(parts.headerBytes - info.size(), '\0'));
    QByteArray table;
    for (const std::uint32_t colour : parts.colours) {
        AppendLittle(table, colour, core ? 3 : 4);
    }
    const auto offset = static_cast<std::uint32_t>(14 + info.size() + masks.size() + table.size());
    QByteArray bmp("BM");
    AppendLittle(bmp, offset + static_cast<std::uint32_t>(parts.data.size()), 4);
    AppendLittle(bmp, 0, 4);
    AppendLittle(bmp, offset, 4);
    return bmp + info + masks + table + parts.data;
}

// Packs rows in the order value is asked for them, row 0 first, so a bottom-up BMP needs the
// caller to count from the bottom. Rows are padded to 4 bytes: 5 pixels of 4 bits are 20 bits and
// take 4 bytes.
QByteArray PackedRows(int width, int rows, int bits,
                      const std::function<std::uint32_t(int, int)>& value) {
    const int rowBytes = (width * bits + 31) / 32 * 4;
    QByteArray data;
    for (int row = 0; row < rows; ++row) {
        QByteArray packed(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, row);
            if (bits < 8) {
                const int bit = x * bits;
                const auto byte = static_cast<std::uint8_t>(packed[bit / 8]);
                // The leftmost pixel goes into the highest bits. At 1 bit per pixel, x = 10 lands
                // in byte 1, shifted by 8 - 1 - 2 = 5. A value must fit its bits, or it would run
                // into the pixel to its left.
                packed[bit / 8] = static_cast<char>(byte | v << (8 - bits - bit % 8));
                continue;
            }
            for (int i = 0; i < bits / 8; ++i) {
                packed[x * bits / 8 + i] = static_cast<char>(v >> (8 * i));
            }
        }
        data += packed;
    }
    return data;
}

QByteArray IconOf(const QByteArray& image, bool cursor) {
    QByteArray icon;
    AppendLittle(icon, 0, 2);
    AppendLittle(icon, cursor ? 2 : 1, 2);
    AppendLittle(icon, 1, 2);  // of one image
    icon.append(QByteArray(4, '\0'));
    // In an icon these two fields are the planes and the bits per pixel. In a cursor the same
    // places hold the hot spot, which is then 1, 32.
    AppendLittle(icon, 1, 2);
    AppendLittle(icon, 32, 2);
    AppendLittle(icon, static_cast<std::uint32_t>(image.size()), 4);
    AppendLittle(icon, 22, 4);
    return icon + image;
}
