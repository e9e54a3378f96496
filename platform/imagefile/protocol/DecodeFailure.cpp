#include "platform/imagefile/protocol/DecodeFailure.h"

#include <cstring>

namespace {

constexpr auto KindCount = static_cast<std::uint32_t>(FailureKind::ReadFailed) + 1;

void AppendWord(std::string& bytes, std::uint32_t word) {
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}

std::optional<std::uint32_t> TakeWord(std::string_view& bytes) {
    std::uint32_t word = 0;
    if (bytes.size() < sizeof word) {
        return std::nullopt;
    }
    std::memcpy(&word, bytes.data(), sizeof word);
    bytes.remove_prefix(sizeof word);
    return word;
}

}  // namespace

DecodeFailure::DecodeFailure(FailureKind kind, std::vector<std::string> details)
    : kind_(kind), details_(std::move(details)) {}

std::size_t DetailCountOf(FailureKind kind) {
    switch (kind) {
        case FailureKind::Corrupt:
        case FailureKind::QtCouldNotDecode:
        case FailureKind::TooManyPixels:
            return 2;
        case FailureKind::Truncated:
        case FailureKind::UnreadableJpegKind:
        case FailureKind::UnreadableColourSpace:
        case FailureKind::OverLibjpegBudget:
        case FailureKind::ReadFailed:
            return 1;
        default:
            return 0;
    }
}

std::string DecodeFailure::Serialized() const {
    std::string bytes;
    AppendWord(bytes, static_cast<std::uint32_t>(kind_));
    AppendWord(bytes, static_cast<std::uint32_t>(details_.size()));
    for (const std::string& detail : details_) {
        AppendWord(bytes, static_cast<std::uint32_t>(detail.size()));
        bytes += detail;
    }
    return bytes;
}

std::optional<DecodeFailure> DecodeFailure::Parse(std::string_view bytes) {
    const std::optional<std::uint32_t> kind = TakeWord(bytes);
    const std::optional<std::uint32_t> count = TakeWord(bytes);
    if (!kind || !count || *kind >= KindCount ||
        *count != DetailCountOf(static_cast<FailureKind>(*kind))) {
        return std::nullopt;
    }
    std::vector<std::string> details;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::optional<std::uint32_t> size = TakeWord(bytes);
        if (!size || *size > bytes.size()) {
            return std::nullopt;
        }
        details.emplace_back(bytes.substr(0, *size));
        bytes.remove_prefix(*size);
    }
    if (!bytes.empty()) {
        return std::nullopt;
    }
    return DecodeFailure(static_cast<FailureKind>(*kind), std::move(details));
}
