#include "platform/imagefile/protocol/DecodeFailure.h"

#include <iterator>

#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

constexpr auto FormatCount = std::size(Formats) + 1;  // Unnamed too
constexpr auto JpegKindCount = static_cast<std::uint64_t>(JpegKind::UnknownProcess) + 1;
constexpr auto BmpKindCount = static_cast<std::uint64_t>(BmpKind::RunLength24) + 1;
constexpr auto KindCount = static_cast<std::uint32_t>(FailureKind::UnreadableBmpKind) + 1;

// The largest side a file can state, and the most channels a JPEG can have.
constexpr std::uint64_t MaxSide = 0xffffffff;
constexpr std::uint64_t MaxJpegChannels = 255;

// A JPEG of 1 (grey), 3 (YCbCr or RGB) or 4 channels (CMYK or YCCK) is read; of no channels it is
// corrupt.
bool IsUnreadableChannelCount(std::uint64_t channels) {
    return channels >= 2 && channels <= MaxJpegChannels && channels != 3 && channels != 4;
}
// Error numbers are small positive numbers (errno); the kernel's reach below 4096.
constexpr std::uint64_t MaxErrorNumber = 4095;

// Whether first and second are numbers the kind can carry.
bool Fits(FailureKind kind, std::uint64_t first, std::uint64_t second) {
    switch (kind) {
        case FailureKind::Truncated:
        case FailureKind::Corrupt:
        case FailureKind::QtCouldNotDecode:
            return first < FormatCount && second == 0;
        case FailureKind::UnreadableJpegKind:
            return first < JpegKindCount &&
                   (static_cast<JpegKind>(first) == JpegKind::SamplePrecision
                        ? second >= 1 && second <= 16 && second != 8
                        : second == 0);
        case FailureKind::UnreadableBmpKind:
            return first < BmpKindCount && second == 0;
        case FailureKind::UnreadableColourSpace:
            return IsUnreadableChannelCount(first) && second == 0;
        case FailureKind::TooManyPixels:
            // An image without pixels is corrupt, not too large.
            return first >= 1 && second >= 1 && first <= MaxSide && second <= MaxSide &&
                   !IsWithinPixelLimit(first, second);
        case FailureKind::ReadFailed:
            return first >= 1 && first <= MaxErrorNumber && second == 0;
        case FailureKind::NotAnImage:
        case FailureKind::TooManyScans:
        case FailureKind::OverLibjpegBudget:
        case FailureKind::OutOfMemory:
            return first == 0 && second == 0;
    }
    return false;
}

}  // namespace

std::optional<DecodeFailure> DecodeFailure::Checked(std::uint32_t kind, std::uint64_t first,
                                                    std::uint64_t second) {
    if (kind >= KindCount || !Fits(static_cast<FailureKind>(kind), first, second)) {
        return std::nullopt;
    }
    return DecodeFailure(static_cast<FailureKind>(kind), first, second);
}
