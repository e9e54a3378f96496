/*
 * Finds rows of the constant Formats table by a file's leading bytes, by enum value or by Qt's
 * name. The row pointers handed out point into that table, so they stay valid and nobody frees
 * them.
 */
#include "platform/imagefile/protocol/ImageFormats.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr bool EveryFormatHasItsRow() {
    for (std::size_t i = 0; i < std::size(Formats); ++i) {
        if (Formats[i].format != static_cast<ImageFormat>(i)) {
            return false;
        }
    }
    return std::size(Formats) == static_cast<std::size_t>(ImageFormat::Unnamed);
}
// RowOf indexes the table by enum value, so a row out of place would yield another format's row;
// the build stops instead.
static_assert(EveryFormatHasItsRow(), "Formats holds a row for each ImageFormat, in its order");

bool StartsWith(std::span<const unsigned char> leading, std::string_view signature) {
    // An empty signature would match every file, so it matches none; the size check keeps memcmp
    // within a short file's bytes.
    return !signature.empty() && leading.size() >= signature.size() &&
           std::memcmp(leading.data(), signature.data(), signature.size()) == 0;
}

}  // namespace

const FormatRow* FormatStartingAs(std::span<const unsigned char> leading) {
    const auto found = std::ranges::find_if(
        Formats, [leading](const FormatRow& row) { return StartsWith(leading, row.signature); });
    return found == std::end(Formats) ? nullptr : &*found;
}

bool StartsAs(ImageFormat format, std::span<const unsigned char> leading) {
    const FormatRow* row = RowOf(format);
    return row != nullptr && StartsWith(leading, row->signature);
}

const FormatRow* RowOf(ImageFormat format) {
    const auto index = static_cast<std::size_t>(format);
    // Unnamed is 11, one past the last row's index of 10, so it gives nullptr.
    return index < std::size(Formats) ? &Formats[index] : nullptr;
}

ImageFormat FormatQtNames(std::string_view qtName) {
    const auto found = std::ranges::find(Formats, qtName, &FormatRow::qtName);
    return found == std::end(Formats) ? ImageFormat::Unnamed : found->format;
}
