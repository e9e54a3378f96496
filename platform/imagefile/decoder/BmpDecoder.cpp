#include "platform/imagefile/decoder/BmpDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

// How a BMP's pixels are stored, as its header numbers it. OS/2's headers give 3 and 4 other
// meanings: Huffman coding of 1-bit pixels and run-length coding of 24-bit ones.
enum Compression : std::uint32_t {
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    EmbeddedJpeg = 4,
    EmbeddedPng = 5,
    AlphaBitFields = 6,
};

constexpr std::int64_t FileHeaderBytes = 14;
constexpr std::uint32_t CoreHeaderBytes = 12;  // OS/2 1.x
constexpr std::uint32_t Os2HeaderBytes = 64;   // OS/2 2.x, which may stop after 16 of them
constexpr std::uint32_t InfoHeaderBytes = 40;  // Windows' first; later ones add to it
constexpr std::uint32_t LargestHeaderBytes = 124;

enum class HeaderKind { Core, Os2, Windows };

// The reports of one bitmap, named as the file's format.
class Failures {
public:
    explicit Failures(ImageFormat format) : format_(format) {}
    [[noreturn]] void Corrupt() const { throw DecodeFailure(FailureKind::Corrupt, format_); }
    [[noreturn]] void Truncated() const { throw DecodeFailure(FailureKind::Truncated, format_); }

    // Reads exactly into.size() bytes at offset.
    void Read(const InputFile& file, std::int64_t offset, std::span<unsigned char> into) const {
        std::size_t done = 0;
        while (done < into.size()) {
            const ssize_t got =
                file.ReadAt(offset + static_cast<std::int64_t>(done), into.subspan(done));
            if (got < 0) {
                throw ReadFailure(errno);
            }
            if (got == 0) {
                Truncated();
            }
            done += static_cast<std::size_t>(got);
        }
    }

    // Refuses a file shorter than bytes, before any pixel memory is taken.
    void NeedFileOf(const InputFile& file, std::int64_t bytes) const {
        if (file.Size() < bytes) {
            Truncated();
        }
    }

private:
    ImageFormat format_;
};

std::uint32_t Little(std::span<const unsigned char> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// A channel's n bits widened to 8: v x 255 / (2^n - 1), rounded to the nearest. 2^n - 1 is odd,
// so the quotient never lies halfway between two levels.
std::uint32_t Widened(std::uint64_t value, int bits) {
    const std::uint64_t largest = (std::uint64_t{1} << bits) - 1;
    return static_cast<std::uint32_t>((value * 510 + largest) / (2 * largest));
}

// One channel of a direct-colour pixel: the contiguous bits its mask selects, widened to 8.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), bits_(std::popcount(mask)) {
        if (bits_ > 0 && bits_ <= TabledBits) {
            levels_.resize(std::size_t{1} << bits_);
            for (std::size_t v = 0; v < levels_.size(); ++v) {
                levels_[v] = static_cast<std::uint8_t>(Widened(v, bits_));
            }
        }
    }

    static bool IsContiguous(std::uint32_t mask) {
        if (mask == 0) {
            return true;
        }
        const std::uint32_t run = mask >> std::countr_zero(mask);
        return (run & (run + 1)) == 0;
    }

    bool Present() const { return bits_ > 0; }

    std::uint32_t Of(std::uint32_t pixel) const {
        const std::uint32_t value = (pixel & mask_) >> shift_;
        if (!levels_.empty()) {
            return levels_[value];
        }
        return bits_ == 0 ? 0 : Widened(value, bits_);
    }

private:
    static constexpr int TabledBits = 16;

    std::uint32_t mask_ = 0;
    int shift_ = 0;
    int bits_ = 0;
    std::vector<std::uint8_t> levels_;
};

// What the headers say of the pixels.
struct Layout {
    std::int32_t width = 0;
    std::int32_t height = 0;  // the rows of colour, an icon's mask rows left out
    bool topDown = false;
    std::uint32_t bits = 0;
    std::uint32_t compression = Rgb;
    std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha; for 16 bits and more
    std::array<std::uint32_t, 256> colours{};
    std::uint32_t colourCount = 0;
    std::int64_t pixelsAt = 0;

    // Bytes of one row as stored, padded to 32 bits, and without the padding.
    std::int64_t Stride() const { return (std::int64_t{width} * bits + 31) / 32 * 4; }
    std::int64_t RowBytes() const { return (std::int64_t{width} * bits + 7) / 8; }
    bool IsRunLength() const { return compression == Rle8 || compression == Rle4; }
};

HeaderKind KindOfHeader(std::uint32_t bytes, const Failures& failures) {
    if (bytes == CoreHeaderBytes) {
        return HeaderKind::Core;
    }
    if (bytes == InfoHeaderBytes || bytes == 52 || bytes == 56 || bytes == 108 ||
        bytes == LargestHeaderBytes) {
        return HeaderKind::Windows;
    }
    if (bytes >= 16 && bytes <= Os2HeaderBytes) {
        return HeaderKind::Os2;
    }
    failures.Corrupt();
}

// Refuses the kinds we do not read, and any pairing of depth and coding the format does not
// define.
void CheckCoding(HeaderKind kind, std::uint32_t bits, std::uint32_t compression,
                 const Failures& failures) {
    if (kind == HeaderKind::Os2 && compression == 3) {
        throw DecodeFailure(BmpKind::HuffmanCoding);
    }
    if (kind == HeaderKind::Os2 && compression == 4) {
        throw DecodeFailure(BmpKind::RunLength24);
    }
    if (kind == HeaderKind::Windows && compression == EmbeddedJpeg) {
        throw DecodeFailure(BmpKind::EmbeddedJpeg);
    }
    if (kind == HeaderKind::Windows && compression == EmbeddedPng) {
        throw DecodeFailure(BmpKind::EmbeddedPng);
    }
    if (bits == 2) {
        throw DecodeFailure(BmpKind::TwoBitPixels);
    }
    if (bits == 64) {
        throw DecodeFailure(BmpKind::SixtyFourBitPixels);
    }
    const bool defined =
        (compression == Rgb &&
         (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
        (compression == Rle8 && bits == 8) || (compression == Rle4 && bits == 4) ||
        (kind == HeaderKind::Windows &&
         (compression == BitFields || compression == AlphaBitFields) && (bits == 16 || bits == 32));
    if (!defined) {
        failures.Corrupt();
    }
}

// The masks of a direct-colour bitmap, from the header, after it, or the format's defaults.
// Returns where what follows the masks begins.
std::int64_t ReadMasks(const InputFile& file, std::span<const unsigned char> header,
                       std::int64_t after, Layout& layout, const Failures& failures) {
    if (layout.bits < 16) {
        return after;
    }
    if (layout.compression != BitFields && layout.compression != AlphaBitFields) {
        layout.masks = layout.bits == 16 ? std::array<std::uint32_t, 4>{0x7c00, 0x03e0, 0x001f, 0}
                                         : std::array<std::uint32_t, 4>{0xff0000, 0xff00, 0xff, 0};
        return after;
    }
    if (header.size() == InfoHeaderBytes) {
        std::array<unsigned char, 16> masks{};
        const std::size_t count = layout.compression == AlphaBitFields ? 4 : 3;
        failures.Read(file, after, std::span(masks).first(4 * count));
        for (std::size_t i = 0; i < count; ++i) {
            layout.masks[i] = Little(masks, 4 * i, 4);
        }
        after += static_cast<std::int64_t>(4 * count);
    } else {
        for (std::size_t i = 0; i < 4 && 40 + 4 * i + 4 <= header.size(); ++i) {
            layout.masks[i] = Little(header, 40 + 4 * i, 4);
        }
    }
    const std::uint32_t widest = layout.bits == 16 ? 0xffffu : 0xffffffffu;
    std::uint32_t taken = 0;
    for (const std::uint32_t mask : layout.masks) {
        if (!Channel::IsContiguous(mask) || (mask & ~widest) != 0 || (mask & taken) != 0) {
            failures.Corrupt();
        }
        taken |= mask;
    }
    return after;
}

// The colour table, for 8 bits or fewer: as many colours as the header gives and the room
// before the pixels holds. Sets where the pixels begin.
void ReadColours(const InputFile& file, HeaderKind kind, std::uint32_t coloursUsed,
                 std::int64_t tableAt, std::int64_t declaredPixelsAt, Layout& layout,
                 const Failures& failures) {
    const std::int64_t entryBytes = kind == HeaderKind::Core ? 3 : 4;
    const std::int64_t possible = layout.bits <= 8 ? std::int64_t{1} << layout.bits : 0;
    const std::int64_t tableEntries =
        kind == HeaderKind::Core ? possible : (coloursUsed == 0 ? possible : coloursUsed);
    std::int64_t entries = std::min(tableEntries, possible);
    if (declaredPixelsAt != 0) {
        if (declaredPixelsAt < tableAt) {
            failures.Corrupt();
        }
        entries = std::min(entries, (declaredPixelsAt - tableAt) / entryBytes);
        layout.pixelsAt = declaredPixelsAt;
    } else {
        layout.pixelsAt = tableAt + tableEntries * entryBytes;
    }
    std::array<unsigned char, 256 * 4> table{};
    failures.Read(file, tableAt,
                  std::span(table).first(static_cast<std::size_t>(entries * entryBytes)));
    for (std::size_t i = 0; i < static_cast<std::size_t>(entries); ++i) {
        const unsigned char* entry = &table[i * static_cast<std::size_t>(entryBytes)];
        layout.colours[i] =
            0xff000000u | std::uint32_t{entry[2]} << 16 | std::uint32_t{entry[1]} << 8 | entry[0];
    }
    layout.colourCount = static_cast<std::uint32_t>(entries);
}

// Reads the information header at headerAt, and what follows it up to the pixels.
// declaredPixelsAt is the file header's offset of the pixels, 0 when it gives none.
Layout ReadLayout(const InputFile& file, std::int64_t headerAt, std::int64_t declaredPixelsAt,
                  bool icon, const Failures& failures) {
    std::array<unsigned char, LargestHeaderBytes> bytes{};
    failures.Read(file, headerAt, std::span(bytes).first(4));
    const std::uint32_t headerBytes = Little(bytes, 0, 4);
    const HeaderKind kind = KindOfHeader(headerBytes, failures);
    const std::span<const unsigned char> header = std::span(bytes).first(headerBytes);
    failures.Read(file, headerAt, std::span(bytes).first(headerBytes));

    Layout layout;
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t planes = 0;
    std::uint32_t coloursUsed = 0;
    if (kind == HeaderKind::Core) {
        width = Little(header, 4, 2);
        height = Little(header, 6, 2);
        planes = Little(header, 8, 2);
        layout.bits = Little(header, 10, 2);
    } else {
        width = static_cast<std::int32_t>(Little(header, 4, 4));
        height = static_cast<std::int32_t>(Little(header, 8, 4));
        planes = Little(header, 12, 2);
        layout.bits = Little(header, 14, 2);
        layout.compression = headerBytes >= 20 ? Little(header, 16, 4) : Rgb;
        coloursUsed = headerBytes >= 36 ? Little(header, 32, 4) : 0;
    }
    if (planes != 1) {
        failures.Corrupt();
    }
    CheckCoding(kind, layout.bits, layout.compression, failures);
    layout.topDown = height < 0;
    height = height < 0 ? -height : height;
    if (icon) {
        // The colour rows and the mask rows, which only uncompressed pixels let us find.
        if (layout.topDown || height % 2 != 0 || layout.IsRunLength()) {
            failures.Corrupt();
        }
        height /= 2;
    }
    if (width <= 0 || height <= 0 || (layout.topDown && layout.IsRunLength())) {
        failures.Corrupt();
    }
    if (!IsWithinPixelLimit(static_cast<std::uint64_t>(width),
                            static_cast<std::uint64_t>(height))) {
        throw DecodeFailure(FailureKind::TooManyPixels, static_cast<std::uint64_t>(width),
                            static_cast<std::uint64_t>(height));
    }
    layout.width = static_cast<std::int32_t>(width);
    layout.height = static_cast<std::int32_t>(height);
    const std::int64_t tableAt = ReadMasks(file, header, headerAt + headerBytes, layout, failures);
    if (icon && layout.bits == 32 && layout.compression == Rgb) {
        layout.masks[3] = 0xff000000u;  // an icon's unused byte is its alpha
    }
    ReadColours(file, kind, coloursUsed, tableAt, declaredPixelsAt, layout, failures);
    return layout;
}

// Turns rows as the file stores them into our pixels, checking every colour index.
class RowConverter {
public:
    RowConverter(const Layout& layout, const Failures& failures)
        : layout_(layout),
          failures_(failures),
          red_(layout.masks[0]),
          green_(layout.masks[1]),
          blue_(layout.masks[2]),
          alpha_(layout.masks[3]) {
        const auto& m = layout.masks;
        usual32_ = layout.bits == 32 && m[0] == 0xff0000u && m[1] == 0xff00u && m[2] == 0xffu &&
                   (m[3] == 0 || m[3] == 0xff000000u);
    }

    void Convert(const unsigned char* in, std::uint32_t* out) const {
        const std::size_t width = static_cast<std::size_t>(layout_.width);
        switch (layout_.bits) {
            case 1:
            case 4:
            case 8:
                return Indexed(in, out, width);
            case 16:
                for (std::size_t x = 0; x < width; ++x) {
                    out[x] = Composed(std::uint32_t{in[2 * x]} | std::uint32_t{in[2 * x + 1]} << 8);
                }
                return;
            case 24:
                for (std::size_t x = 0; x < width; ++x, in += 3) {
                    out[x] = 0xff000000u | std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 |
                             in[0];
                }
                return;
            default:
                return Direct32(in, out, width);
        }
    }

    // The colour of a colour index, refused past the table.
    std::uint32_t Colour(unsigned index) const {
        if (index >= layout_.colourCount) {
            failures_.Corrupt();
        }
        return layout_.colours[index];
    }

private:
    void Indexed(const unsigned char* in, std::uint32_t* out, std::size_t width) const {
        const unsigned bits = layout_.bits;
        const unsigned perByte = 8 / bits;
        const unsigned lowest = (1u << bits) - 1;
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned shift = 8 - bits * (1 + static_cast<unsigned>(x % perByte));
            out[x] = Colour((in[x / perByte] >> shift) & lowest);
        }
    }

    void Direct32(const unsigned char* in, std::uint32_t* out, std::size_t width) const {
        const bool opaque = layout_.masks[3] == 0;
        for (std::size_t x = 0; x < width; ++x, in += 4) {
            std::uint32_t pixel;
            std::memcpy(&pixel, in, 4);
            if constexpr (std::endian::native != std::endian::little) {
                pixel = Little({in, 4}, 0, 4);
            }
            out[x] = !usual32_ ? Composed(pixel) : opaque ? pixel | 0xff000000u : pixel;
        }
    }

    std::uint32_t Composed(std::uint32_t pixel) const {
        const std::uint32_t alpha = alpha_.Present() ? alpha_.Of(pixel) : 0xffu;
        return alpha << 24 | red_.Of(pixel) << 16 | green_.Of(pixel) << 8 | blue_.Of(pixel);
    }

    const Layout& layout_;
    const Failures& failures_;
    Channel red_, green_, blue_, alpha_;
    bool usual32_ = false;
};

// Reads the stored rows of the band of image rows first..first + count - 1 and converts them.
// Stored rows run from the bottom unless the bitmap is top-down.
class StoredRows {
public:
    StoredRows(const InputFile& file, const Layout& layout, const Failures& failures)
        : file_(file), layout_(layout), failures_(failures), converter_(layout, failures) {}

    void Band(std::int32_t first, std::int32_t count, std::uint32_t* out) {
        const std::int64_t stride = layout_.Stride();
        const std::int64_t lowest = layout_.topDown ? first : layout_.height - first - count;
        bytes_.resize(static_cast<std::size_t>(stride * (count - 1) + layout_.RowBytes()));
        failures_.Read(file_, layout_.pixelsAt + lowest * stride, bytes_);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int64_t stored =
                layout_.topDown ? first + i : layout_.height - 1 - first - i;
            converter_.Convert(
                &bytes_[static_cast<std::size_t>((stored - lowest) * stride)],
                out + static_cast<std::size_t>(i) * static_cast<std::size_t>(layout_.width));
        }
    }

private:
    const InputFile& file_;
    const Layout& layout_;
    const Failures& failures_;
    RowConverter converter_;
    std::vector<unsigned char> bytes_;
};

// Where the pixel data of an uncompressed bitmap ends: the last stored row need not be padded.
std::int64_t PixelsEnd(const Layout& layout) {
    return layout.pixelsAt + layout.Stride() * (layout.height - 1) + layout.RowBytes();
}

void SendStoredRows(const InputFile& file, const Layout& layout, const Failures& failures,
                    RowSink& sink) {
    failures.NeedFileOf(file, PixelsEnd(layout));
    StoredRows rows(file, layout, failures);
    sink.Begin(layout.width, layout.height);
    for (std::int32_t first = 0; first < layout.height;) {
        const std::int32_t count = std::min(sink.BandRows(), layout.height - first);
        rows.Band(first, count, sink.Band(first, count).data());
        sink.Written(count);
        first += count;
    }
}

struct FreeMemory {
    void operator()(std::uint32_t* pixels) const { std::free(pixels); }
};

// Decodes 4- and 8-bit run-length data into a whole image, stored rows from the bottom, every
// pixel transparent black until a run or an absolute stretch gives it. A run, stretch or delta
// that leaves the image, or anything after the last row but the end of the bitmap, is corrupt;
// data that stops before the end of the bitmap is truncated.
class RunLengthImage {
public:
    RunLengthImage(const InputFile& file, const Layout& layout, const Failures& failures)
        : layout_(layout),
          failures_(failures),
          converter_(layout, failures),
          data_(file),
          width_(layout.width),
          height_(layout.height) {
        const auto count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        // calloc's pages come from the kernel already zeroed: a large image that its runs
        // leave mostly unset costs no time to clear.
        pixels_.reset(static_cast<std::uint32_t*>(std::calloc(count, sizeof(std::uint32_t))));
        if (!pixels_) {
            throw DecodeFailure(FailureKind::OutOfMemory);
        }
        data_.Skip(layout.pixelsAt);
        Decode();
    }

    // Row y of the image, counted from the top.
    const std::uint32_t* Row(std::int32_t y) const {
        return &pixels_[static_cast<std::size_t>(height_ - 1 - y) *
                        static_cast<std::size_t>(width_)];
    }

private:
    unsigned Byte() {
        const std::optional<unsigned char> byte = data_.Next();
        if (!byte) {
            failures_.Truncated();
        }
        return *byte;
    }

    // Room for count more pixels on the current row.
    std::uint32_t* Take(unsigned count) {
        if (y_ >= height_ || x_ + static_cast<std::int64_t>(count) > width_) {
            failures_.Corrupt();
        }
        std::uint32_t* at =
            &pixels_[static_cast<std::size_t>(y_) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(x_)];
        x_ += count;
        return at;
    }

    void Decode() {
        const bool fourBit = layout_.compression == Rle4;
        for (;;) {
            const unsigned count = Byte();
            const unsigned value = Byte();
            if (count > 0) {
                Run(count, value, fourBit);
            } else if (value == 0) {  // end of the row
                if (y_ >= height_) {
                    failures_.Corrupt();
                }
                x_ = 0;
                ++y_;
            } else if (value == 1) {  // end of the bitmap
                return;
            } else if (value == 2) {
                const unsigned right = Byte();
                Delta(right, Byte());
            } else {
                Absolute(value, fourBit);
            }
        }
    }

    void Run(unsigned count, unsigned value, bool fourBit) {
        std::uint32_t* out = Take(count);
        if (!fourBit) {
            std::fill_n(out, count, converter_.Colour(value));
            return;
        }
        const std::uint32_t colours[] = {converter_.Colour(value >> 4),
                                         count > 1 ? converter_.Colour(value & 15) : 0};
        for (unsigned i = 0; i < count; ++i) {
            out[i] = colours[i % 2];
        }
    }

    // Moves right and up (in the image, down the stored rows); the pixels passed stay unset.
    void Delta(unsigned right, unsigned up) {
        if (y_ >= height_ || x_ + right > width_ || y_ + up >= height_) {
            failures_.Corrupt();
        }
        x_ += right;
        y_ += up;
    }

    // count indices follow, one a byte or two, padded to a whole number of 16-bit words.
    void Absolute(unsigned count, bool fourBit) {
        std::uint32_t* out = Take(count);
        const unsigned bytes = fourBit ? (count + 1) / 2 : count;
        for (unsigned i = 0; i < bytes; ++i) {
            const unsigned byte = Byte();
            if (!fourBit) {
                out[i] = converter_.Colour(byte);
                continue;
            }
            out[2 * i] = converter_.Colour(byte >> 4);
            if (2 * i + 1 < count) {
                out[2 * i + 1] = converter_.Colour(byte & 15);
            }
        }
        if (bytes % 2 != 0) {
            Byte();
        }
    }

    const Layout& layout_;
    const Failures& failures_;
    RowConverter converter_;
    FileCursor data_;
    std::int64_t width_;
    std::int64_t height_;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;  // stored rows, from the bottom
    std::unique_ptr<std::uint32_t[], FreeMemory> pixels_;
};

void SendRunLength(const InputFile& file, const Layout& layout, const Failures& failures,
                   RowSink& sink) {
    const RunLengthImage image(file, layout, failures);
    sink.Begin(layout.width, layout.height);
    const auto width = static_cast<std::size_t>(layout.width);
    for (std::int32_t first = 0; first < layout.height;) {
        const std::int32_t count = std::min(sink.BandRows(), layout.height - first);
        std::uint32_t* band = sink.Band(first, count).data();
        for (std::int32_t i = 0; i < count; ++i) {
            std::copy_n(image.Row(first + i), width, band + static_cast<std::size_t>(i) * width);
        }
        sink.Written(count);
        first += count;
    }
}

// Clears the pixels an icon's mask sets; its rows run from the bottom, a bit a pixel.
void ApplyIconMask(const InputFile& file, const Layout& layout, const Failures& failures,
                   Bitmap& image) {
    const std::int64_t stride = (std::int64_t{layout.width} + 31) / 32 * 4;
    std::vector<unsigned char> mask(static_cast<std::size_t>(stride * layout.height));
    const std::int64_t maskAt = layout.pixelsAt + layout.Stride() * layout.height;
    failures.Read(file, maskAt,
                  std::span(mask).first(static_cast<std::size_t>(stride * (layout.height - 1) +
                                                                 (layout.width + 7) / 8)));
    for (std::int32_t y = 0; y < layout.height; ++y) {
        const unsigned char* bits =
            &mask[static_cast<std::size_t>(stride * (layout.height - 1 - y))];
        std::uint32_t* row = image.ScanLine(y);
        for (std::int32_t x = 0; x < layout.width; ++x) {
            if ((bits[x / 8] >> (7 - x % 8) & 1) != 0) {
                row[x] = 0;
            }
        }
    }
}

}  // namespace

void DecodeBmp(const InputFile& file, RowSink& sink) {
    const Failures failures(ImageFormat::Bmp);
    std::array<unsigned char, FileHeaderBytes> header{};
    failures.Read(file, 0, header);
    const Layout layout = ReadLayout(file, FileHeaderBytes, Little(header, 10, 4), false, failures);
    if (layout.IsRunLength()) {
        SendRunLength(file, layout, failures, sink);
    } else {
        SendStoredRows(file, layout, failures, sink);
    }
}

void DecodeIconBitmap(const InputFile& file, std::int64_t offset, ImageFormat format,
                      RowSink& sink) {
    const Failures failures(format);
    const Layout layout = ReadLayout(file, offset, 0, true, failures);
    const std::int64_t maskStride = (std::int64_t{layout.width} + 31) / 32 * 4;
    failures.NeedFileOf(file, layout.pixelsAt + layout.Stride() * layout.height +
                                  maskStride * (layout.height - 1) + (layout.width + 7) / 8);
    Bitmap image = Bitmap::WithUnsetPixels(layout.width, layout.height);
    StoredRows rows(file, layout, failures);
    rows.Band(0, layout.height, image.Pixels().data());
    const bool ownAlpha =
        layout.masks[3] != 0 &&
        std::ranges::any_of(image.Pixels(), [](std::uint32_t pixel) { return pixel >> 24 != 0; });
    if (!ownAlpha) {
        for (std::uint32_t& pixel : image.Pixels()) {
            pixel |= 0xff000000u;
        }
        ApplyIconMask(file, layout, failures, image);
    }
    SendImage(image, sink);
}
