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

// The start of a file, which holds its signature; zeros where the file ends first.
using Head = std::array<unsigned char, 2>;

Head HeadAt(const InputFile& file, std::int64_t offset) {
    Head head{};
    file.ReadAt(offset, head);
    return head;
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
