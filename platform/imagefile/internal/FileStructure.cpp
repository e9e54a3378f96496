#include "FileStructure.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <vector>

#include "LoadErrors.h"
#include "LoadLimits.h"
#include "Translation.h"

namespace {

// Reads a file front to back through a buffer, so walking many small blocks costs few reads.
class FileCursor {
public:
    explicit FileCursor(const ImageFile& file) : file_(file), buffer_(64 * 1024) {}

    // The next byte, or nothing at the end of the file.
    std::optional<unsigned char> Byte() {
        if (offset_ < bufferStart_ || offset_ >= bufferStart_ + bufferCount_) {
            Refill();
            if (bufferCount_ == 0) {
                return std::nullopt;
            }
        }
        return buffer_[static_cast<std::size_t>(offset_++ - bufferStart_)];
    }

    // Reads into out; false when the file ends first.
    template <std::size_t N>
    bool Read(std::array<unsigned char, N>& out) {
        for (unsigned char& byte : out) {
            const std::optional<unsigned char> next = Byte();
            if (!next) {
                return false;
            }
            byte = *next;
        }
        return true;
    }

    // Moves on by count bytes; false when that passes the end of the file.
    bool Skip(std::int64_t count) {
        offset_ += count;
        return offset_ <= file_.Size();
    }

private:
    void Refill() {
        const ssize_t count = file_.ReadAt(offset_, buffer_);
        if (count < 0) {
            throw ReadFailed(file_.Path(), errno);
        }
        bufferStart_ = offset_;
        bufferCount_ = count;
    }

    const ImageFile& file_;
    std::vector<unsigned char> buffer_;
    std::int64_t offset_ = 0;
    std::int64_t bufferStart_ = 0;
    std::int64_t bufferCount_ = 0;
};

std::uint32_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[i];
    }
    return value;
}

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

ImageLoadError TooShort(const std::string& path, const std::string& format, std::int64_t bytes,
                        std::int64_t width, std::int64_t height) {
    return Corrupt(path, format,
                   FillIn(Translate("LoadErrors",
                                    "its %1 bytes of compressed image data cannot "
                                    "hold %2 x %3 pixels"),
                          {std::to_string(bytes), std::to_string(width), std::to_string(height)}));
}

// BMP: the uncompressed pixel rows, bottom to top, start at the header's data offset (or, where
// that offset is too small, right after the headers and colour table, where Qt reads them).
void CheckBmp(const ImageFile& file) {
    FileCursor cursor(file);
    std::array<unsigned char, 18> start{};
    if (!cursor.Read(start)) {
        throw Truncated(file.Path(), "BMP");
    }
    const auto dataOffset = static_cast<std::int32_t>(LittleEndian(&start[10], 4));
    const std::uint32_t infoSize = LittleEndian(&start[14], 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    if (infoSize == 12) {
        std::array<unsigned char, 8> core{};
        if (!cursor.Read(core)) {
            throw Truncated(file.Path(), "BMP");
        }
        width = LittleEndian(&core[0], 2);
        height = static_cast<std::int16_t>(LittleEndian(&core[2], 2));
        bitsPerPixel = LittleEndian(&core[6], 2);
    } else if (infoSize >= 40) {
        std::array<unsigned char, 36> info{};
        if (!cursor.Read(info)) {
            throw Truncated(file.Path(), "BMP");
        }
        width = static_cast<std::int32_t>(LittleEndian(&info[0], 4));
        height = static_cast<std::int32_t>(LittleEndian(&info[4], 4));
        bitsPerPixel = LittleEndian(&info[10], 2);
        compression = LittleEndian(&info[12], 4);
        coloursUsed = LittleEndian(&info[28], 4);
    } else {
        return;
    }
    height = height < 0 ? -height : height;
    if (width <= 0 || height == 0) {
        return;  // Qt refuses it
    }
    CheckPixelCount(file.Path(), width, height);
    constexpr std::uint32_t Uncompressed = 0, BitFields = 3, AlphaBitFields = 6;
    if (compression != Uncompressed && compression != BitFields && compression != AlphaBitFields) {
        return;  // run-length data: Qt's image starts zero-filled, see QtDecoder
    }
    const std::int64_t colours =
        bitsPerPixel > 8 ? 0 : (coloursUsed != 0 ? coloursUsed : std::int64_t{1} << bitsPerPixel);
    const std::int64_t headersEnd =
        14 + std::min<std::int64_t>(infoSize, 40) + colours * (infoSize == 12 ? 3 : 4);
    const std::int64_t dataStart = std::max<std::int64_t>(dataOffset, headersEnd);
    const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    if (file.Size() < dataStart + rowBytes * height) {
        throw Truncated(file.Path(), "BMP");
    }
}

// Sums the sizes of a GIF's data sub-blocks up to their terminator; nothing if the file ends
// first.
std::optional<std::int64_t> SkipSubBlocks(FileCursor& cursor) {
    std::int64_t total = 0;
    for (;;) {
        const std::optional<unsigned char> size = cursor.Byte();
        if (!size || !cursor.Skip(*size)) {
            return std::nullopt;
        }
        if (*size == 0) {
            return total;
        }
        total += *size;
    }
}

// The most pixels LZW data of this many bytes can give: each code gives at most one pixel more
// than the code before it, and at most 4096.
std::int64_t MostLzwPixels(std::int64_t bytes, int minimumCodeSize) {
    const std::int64_t codes = bytes * 8 / std::max(minimumCodeSize + 1, 1);
    return codes > 4096 ? codes * 4096 : codes * (codes + 1) / 2;
}

// GIF: the first image's data blocks must end inside the file and be able to hold its pixels.
void CheckGif(const ImageFile& file) {
    const std::string& path = file.Path();
    FileCursor cursor(file);
    std::array<unsigned char, 13> header{};
    if (!cursor.Read(header)) {
        throw Truncated(path, "GIF");
    }
    const std::int64_t screenWidth = LittleEndian(&header[6], 2);
    const std::int64_t screenHeight = LittleEndian(&header[8], 2);
    if ((header[10] & 0x80) != 0 && !cursor.Skip(3 << ((header[10] & 7) + 1))) {
        throw Truncated(path, "GIF");
    }
    for (;;) {
        const std::optional<unsigned char> introducer = cursor.Byte();
        if (!introducer) {
            throw Truncated(path, "GIF");
        }
        if (*introducer == 0x21) {  // an extension: a label, then sub-blocks
            if (!cursor.Byte() || !SkipSubBlocks(cursor)) {
                throw Truncated(path, "GIF");
            }
            continue;
        }
        if (*introducer != 0x2c) {
            return;  // no image before the trailer, or junk: Qt decides
        }
        std::array<unsigned char, 9> descriptor{};
        if (!cursor.Read(descriptor)) {
            throw Truncated(path, "GIF");
        }
        const std::int64_t left = LittleEndian(&descriptor[0], 2);
        const std::int64_t top = LittleEndian(&descriptor[2], 2);
        const std::int64_t width = LittleEndian(&descriptor[4], 2);
        const std::int64_t height = LittleEndian(&descriptor[6], 2);
        CheckPixelCount(path, std::max(screenWidth, left + width),
                        std::max(screenHeight, top + height));
        if ((descriptor[8] & 0x80) != 0 && !cursor.Skip(3 << ((descriptor[8] & 7) + 1))) {
            throw Truncated(path, "GIF");
        }
        const std::optional<unsigned char> minimumCodeSize = cursor.Byte();
        const std::optional<std::int64_t> dataBytes =
            minimumCodeSize ? SkipSubBlocks(cursor) : std::nullopt;
        if (!dataBytes) {
            throw Truncated(path, "GIF");
        }
        if (width * height > MostLzwPixels(*dataBytes, *minimumCodeSize)) {
            throw TooShort(path, "GIF", *dataBytes, width, height);
        }
        return;
    }
}

struct PngChunks {
    bool complete = false;  // the end chunk was reached
    bool headerSeen = false;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    std::int64_t dataBytes = 0;  // in all IDAT chunks, as their lengths declare
};

PngChunks WalkPng(const ImageFile& file) {
    PngChunks png;
    FileCursor cursor(file);
    if (!cursor.Skip(8)) {
        return png;
    }
    std::array<unsigned char, 8> chunk{};
    while (cursor.Read(chunk)) {
        const std::int64_t length = BigEndian32(&chunk[0]);
        const std::string type(chunk.begin() + 4, chunk.end());
        std::int64_t skip = length + 4;  // the data and the checksum
        std::array<unsigned char, 13> header{};
        if (type == "IHDR" && length == 13 && cursor.Read(header)) {
            png.headerSeen = true;
            png.width = BigEndian32(&header[0]);
            png.height = BigEndian32(&header[4]);
            png.bitDepth = header[8];
            png.colourType = header[9];
            skip -= 13;
        } else if (type == "IDAT") {
            png.dataBytes += length;
        } else if (type == "IEND") {
            png.complete = true;
            return png;
        }
        if (!cursor.Skip(skip)) {
            return png;
        }
    }
    return png;
}

int PngChannels(int colourType) {
    switch (colourType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
    }
}

// PNG: Qt's decoder reports a file that ends early; here only the size it declares is checked,
// against the pixel limit and against what its compressed data can hold (deflate expands at
// most about 1032 times).
void CheckPng(const ImageFile& file) {
    const PngChunks png = WalkPng(file);
    if (!png.headerSeen) {
        return;  // Qt refuses it
    }
    CheckPixelCount(file.Path(), png.width, png.height);
    const std::int64_t rowBytes =
        1 + (png.width * PngChannels(png.colourType) * png.bitDepth + 7) / 8;
    constexpr std::int64_t MostDeflateExpansion = 1032;
    if (png.height * rowBytes > MostDeflateExpansion * png.dataBytes + MiB) {
        if (!png.complete) {
            throw Truncated(file.Path(), "PNG");
        }
        throw TooShort(file.Path(), "PNG", png.dataBytes, png.width, png.height);
    }
}

}  // namespace

void CheckFileStructure(const ImageFile& file, const std::string& format) {
    if (format == "BMP") {
        CheckBmp(file);
    } else if (format == "GIF") {
        CheckGif(file);
    } else if (format == "PNG") {
        CheckPng(file);
    }
}

bool PngEndsEarly(const ImageFile& file) {
    return !WalkPng(file).complete;
}
