#include "platform/imagefile/decoder/DeclaredPixelBytes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

// The start of a file, or of an icon's bitmap, which holds the fields read here; zeros where the
// file ends first.
using Head = std::array<unsigned char, 64>;

Head HeadAt(const InputFile& file, std::int64_t offset) {
    Head head{};
    file.ReadAt(offset, head);
    return head;
}

std::uint32_t Little(const Head& head, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | head[at + static_cast<std::size_t>(i)];
    }
    return value;
}

// Rows of pixels of `bits` bits, each row padded to 32 bits but the last, which may end as soon
// as its pixels do.
std::optional<std::uint64_t> BitmapRowBytes(std::int64_t width, std::int64_t rows, unsigned bits) {
    if (!IsWithinPixelLimit(static_cast<std::uint64_t>(std::max<std::int64_t>(width, 0)),
                            static_cast<std::uint64_t>(std::max<std::int64_t>(rows, 0)))) {
        return std::nullopt;
    }
    const auto rowBits = static_cast<std::uint64_t>(width) * bits;
    return (rowBits + 31) / 32 * 4 * static_cast<std::uint64_t>(rows - 1) + (rowBits + 7) / 8;
}

// The sizes of the information headers a BMP or an icon's bitmap may have, beside the 12-byte
// header of OS/2's BMPs.
bool IsInfoHeaderSize(std::uint32_t bytes) {
    return bytes == 40 || bytes == 52 || bytes == 56 || bytes == 108 || bytes == 124;
}

bool IsUncompressedBmp(std::uint32_t compression, std::uint32_t bits) {
    constexpr std::uint32_t Rgb = 0, BitFields = 3, AlphaBitFields = 6;
    return (compression == Rgb &&
            (bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32)) ||
           ((compression == BitFields || compression == AlphaBitFields) &&
            (bits == 16 || bits == 32));
}

// A BMP's pixels follow its two headers (and its masks and colour table, left out here).
std::optional<std::uint64_t> BmpPixelBytes(const InputFile& file) {
    const Head head = HeadAt(file, 0);
    const std::uint32_t infoBytes = Little(head, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    if (infoBytes == 12) {
        width = Little(head, 18, 2);
        height = Little(head, 20, 2);
        bits = Little(head, 24, 2);
    } else if (IsInfoHeaderSize(infoBytes)) {
        width = static_cast<std::int32_t>(Little(head, 18, 4));
        height = static_cast<std::int32_t>(Little(head, 22, 4));
        bits = Little(head, 28, 2);
        compression = Little(head, 30, 4);
    } else {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> pixels = BitmapRowBytes(width, std::abs(height), bits);
    if (!IsUncompressedBmp(compression, bits) || !pixels) {
        return std::nullopt;
    }
    return 14 + infoBytes + *pixels;
}

// The first image of an icon (or cursor) is what Qt reads, at the size its directory entry gives
// (0 meaning 256); the bound takes the smaller of that and the size the bitmap's header declares
// (the image and its mask together, twice as high). The pixels follow that header. Icons holding
// PNGs are left to Qt's PNG reader.
std::optional<std::uint64_t> IconPixelBytes(const InputFile& file) {
    const Head head = HeadAt(file, 0);
    const std::uint32_t offset = Little(head, 18, 4);
    const Head bitmap = HeadAt(file, offset);
    if (!IsInfoHeaderSize(Little(bitmap, 0, 4)) || Little(bitmap, 16, 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t bits = Little(bitmap, 14, 2);
    const auto side = [](std::uint32_t entry, std::int64_t header) {
        return std::min<std::int64_t>(entry == 0 ? 256 : entry, header);
    };
    const std::int64_t width = side(head[6], static_cast<std::int32_t>(Little(bitmap, 4, 4)));
    const std::int64_t height = side(head[7], static_cast<std::int32_t>(Little(bitmap, 8, 4)) / 2);
    const std::optional<std::uint64_t> pixels = BitmapRowBytes(width, height, bits);
    if ((bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) || !pixels) {
        return std::nullopt;
    }
    return std::uint64_t{offset} + Little(bitmap, 0, 4) + *pixels;
}

// The numbers of a binary PBM, PGM or PPM header, after its two-byte signature, with white space
// and #-comments between them.
class PnmHeader {
public:
    explicit PnmHeader(const InputFile& file) : bytes_(file) { bytes_.Skip(2); }

    // The next number, of at most 10 digits; nothing where the header holds something else.
    std::optional<std::uint64_t> Number() {
        for (std::optional<unsigned char> c = bytes_.Peek(); c && (std::isspace(*c) || *c == '#');
             c = bytes_.Peek()) {
            *c == '#' ? static_cast<void>(bytes_.SkipPast('\n')) : static_cast<void>(bytes_.Next());
        }
        std::uint64_t number = 0;
        int digits = 0;
        for (std::optional<unsigned char> c = bytes_.Peek(); c && std::isdigit(*c) && digits < 10;
             c = bytes_.Peek(), ++digits) {
            number = number * 10 + static_cast<std::uint64_t>(*bytes_.Next() - '0');
        }
        return digits > 0 ? std::optional(number) : std::nullopt;
    }

    // Where the pixels start: after the one white-space byte that ends the header.
    std::int64_t PixelsStart() const { return bytes_.Offset() + 1; }

private:
    FileCursor bytes_;
};

std::optional<std::uint64_t> PnmPixelBytes(const InputFile& file) {
    const char kind = static_cast<char>(HeadAt(file, 0)[1]);
    if (kind < '4' || kind > '6') {
        return std::nullopt;  // an ASCII file, whose length its header does not fix
    }
    PnmHeader header(file);
    const std::optional<std::uint64_t> width = header.Number();
    const std::optional<std::uint64_t> height = header.Number();
    const std::optional<std::uint64_t> maxValue = kind == '4' ? 1 : header.Number();
    if (!width || !height || !maxValue || *maxValue == 0 || *maxValue > 65535 ||
        !IsWithinPixelLimit(*width, *height)) {
        return std::nullopt;
    }
    const std::uint64_t sampleBytes = *maxValue > 255 ? 2 : 1;
    const std::uint64_t pixels = kind == '4'   ? (*width + 7) / 8 * *height
                                 : kind == '5' ? *width * *height * sampleBytes
                                               : *width * *height * 3 * sampleBytes;
    return static_cast<std::uint64_t>(header.PixelsStart()) + pixels;
}

std::optional<std::uint64_t> DeclaredPixelBytes(const InputFile& file, ImageFormat format) {
    switch (format) {
        case ImageFormat::Bmp:
            return BmpPixelBytes(file);
        case ImageFormat::Ico:
        case ImageFormat::Cur:
            return IconPixelBytes(file);
        case ImageFormat::Pbm:
        case ImageFormat::Pgm:
        case ImageFormat::Ppm:
            return PnmPixelBytes(file);
        default:
            return std::nullopt;
    }
}

}  // namespace

void RefuseFileShorterThanItsPixels(const InputFile& file, ImageFormat format) {
    const std::optional<std::uint64_t> bytes = DeclaredPixelBytes(file, format);
    if (bytes && static_cast<std::uint64_t>(file.Size()) < *bytes) {
        throw DecodeFailure(FailureKind::Truncated, format);
    }
}
