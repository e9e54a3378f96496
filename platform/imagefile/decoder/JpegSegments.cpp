#include "platform/imagefile/decoder/JpegSegments.h"

#include <algorithm>
#include <optional>

namespace {

constexpr unsigned char StartOfImage = 0xd8;
constexpr unsigned char EndOfImage = 0xd9;
constexpr unsigned char StartOfScan = 0xda;
constexpr unsigned char NumberOfLines = 0xdc;
constexpr unsigned char Temporary = 0x01;

bool IsRestart(unsigned char code) {
    return code >= 0xd0 && code <= 0xd7;
}

// The code of the next marker: past whatever comes before its 0xff (libjpeg skips such bytes
// too) and past any fill bytes of 0xff. Nothing at the end of the file.
std::optional<unsigned char> NextMarker(FileCursor& bytes) {
    if (!bytes.SkipPast(0xff)) {
        return std::nullopt;
    }
    std::optional<unsigned char> code = bytes.Next();
    while (code == 0xff) {
        code = bytes.Next();
    }
    return code;
}

// Skips a scan's coded data, in which 0xff is followed by 0 (a coded 0xff) or a restart marker;
// returns the code of the marker that ends it.
std::optional<unsigned char> SkipCodedData(FileCursor& bytes) {
    for (std::optional<unsigned char> code = NextMarker(bytes); code; code = NextMarker(bytes)) {
        if (*code != 0 && !IsRestart(*code)) {
            return code;
        }
    }
    return std::nullopt;
}

}  // namespace

JpegSegments WalkJpegSegments(const InputFile& file, int scanLimit) {
    JpegSegments found;
    FileCursor bytes(file);
    std::optional<unsigned char> code = NextMarker(bytes);
    while (code && *code != EndOfImage && found.scans <= scanLimit) {
        if (*code == 0 || *code == StartOfImage || *code == Temporary || IsRestart(*code)) {
            code = NextMarker(bytes);  // no length follows these (0: a stray coded 0xff)
            continue;
        }
        const std::optional<unsigned char> high = bytes.Next();
        const std::optional<unsigned char> low = bytes.Next();
        if (!low) {
            break;
        }
        const int length = *high << 8 | *low;
        bytes.Skip(std::max(length - 2, 0));
        found.hasDnl = found.hasDnl || *code == NumberOfLines;
        if (*code == StartOfScan) {
            ++found.scans;
            code = SkipCodedData(bytes);
        } else {
            code = NextMarker(bytes);
        }
    }
    return found;
}
