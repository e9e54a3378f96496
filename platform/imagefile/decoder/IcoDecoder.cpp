/*
 * Reads the directory's header and first entry in one go, then looks at the eight bytes where that
 * entry's image starts to choose the PNG or the bitmap decoder.
 */
#include "platform/imagefile/decoder/IcoDecoder.h"

#include <array>
#include <cerrno>

#include "platform/imagefile/decoder/BmpDecoder.h"
#include "platform/imagefile/decoder/PngDecoder.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/ImageFormats.h"

namespace {

// The directory's header and its first entry.
constexpr std::size_t DirectoryBytes = 6 + 16;

// Works from the highest byte down: 10 01 gives 0x01, then 0x0110. With count above 4 the highest
// bytes would be shifted out.
std::uint32_t Little(std::span<const unsigned char> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

}  // namespace

void DecodeIco(const InputFile& file, RowSink& sink) {
    std::array<unsigned char, DirectoryBytes> directory{};
    const ssize_t count = file.ReadAt(0, directory);
    if (count < 0) {
        throw ReadFailure(errno);
    }
    // A short read leaves zeros in the array, so the format can be told first and the truncation
    // failure can name it.
    const ImageFormat format =
        StartsAs(ImageFormat::Cur, directory) ? ImageFormat::Cur : ImageFormat::Ico;
    if (count < static_cast<ssize_t>(directory.size())) {
        throw DecodeFailure(FailureKind::Truncated, format);
    }
    if (Little(directory, 4, 2) == 0) {
        throw DecodeFailure(FailureKind::Corrupt, format);  // a directory of no images
    }
    const std::int64_t bytes = Little(directory, 14, 4);
    const std::int64_t offset = Little(directory, 18, 4);
    // Three images need 6 + 16 * 3 = 54 bytes, so offset 53 is refused.
    if (offset < static_cast<std::int64_t>(6 + 16 * Little(directory, 4, 2))) {
        throw DecodeFailure(FailureKind::Corrupt, format);  // the image overlaps the directory
    }
    std::array<unsigned char, 8> start{};
    if (file.ReadAt(offset, start) != static_cast<ssize_t>(start.size())) {
        throw DecodeFailure(FailureKind::Truncated, format);
    }
    // The entry's size bounds only the PNG; the bitmap decoder gets the whole file.
    if (StartsAs(ImageFormat::Png, start)) {
        DecodePng(InputFile(file, offset, bytes), sink);
    } else {
        DecodeIconBitmap(file, offset, format, sink);
    }
}
