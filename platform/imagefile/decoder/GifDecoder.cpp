#include "platform/imagefile/decoder/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

struct GifInput {
    const InputFile* file;
    std::int64_t nextOffset;
    int readError;
};

int ReadInput(GifFileType* gif, GifByteType* into, int count) {
    auto& input = *static_cast<GifInput*>(gif->UserData);
    int total = 0;
    while (total < count) {
        const ssize_t got = input.file->ReadAt(
            input.nextOffset, {into + total, static_cast<std::size_t>(count - total)});
        if (got <= 0) {
            input.readError = got < 0 ? errno : 0;
            break;
        }
        input.nextOffset += got;
        total += static_cast<int>(got);
    }
    return total;
}

struct CloseGif {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, CloseGif>;

DecodeFailure FailureOf(int error, const GifInput& input) {
    switch (error) {
        case D_GIF_ERR_READ_FAILED:
            return input.readError != 0 ? ReadFailure(input.readError)
                                        : DecodeFailure(FailureKind::Truncated, ImageFormat::Gif);
        case D_GIF_ERR_EOF_TOO_SOON:  // the image data ends before the image's last pixel
            return DecodeFailure(FailureKind::Truncated, ImageFormat::Gif);
        case D_GIF_ERR_NOT_ENOUGH_MEM:
            return DecodeFailure(FailureKind::OutOfMemory);
        case D_GIF_ERR_NOT_GIF_FILE:
            return DecodeFailure(FailureKind::NotAnImage);
        default:
            return DecodeFailure(FailureKind::Corrupt, ImageFormat::Gif);
    }
}

// The transparent colour index of a graphic control extension, or -1; skips any other extension.
int ReadExtension(GifFileType* gif, const GifInput& input, int transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) {
        throw FailureOf(gif->Error, input);
    }
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
        transparent = (block[1] & 1) != 0 ? block[4] : -1;
    }
    while (block != nullptr) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
            throw FailureOf(gif->Error, input);
        }
    }
    return transparent;
}

std::vector<std::uint32_t> Palette(const ColorMapObject& map, int transparent) {
    std::vector<std::uint32_t> palette(256, 0xff000000u);
    for (int i = 0; i < std::min(map.ColorCount, 256); ++i) {
        const GifColorType& colour = map.Colors[i];
        palette[static_cast<std::size_t>(i)] = 0xff000000u | std::uint32_t{colour.Red} << 16 |
                                               std::uint32_t{colour.Green} << 8 | colour.Blue;
    }
    if (transparent >= 0) {
        palette[static_cast<std::size_t>(transparent)] = 0;
    }
    return palette;
}

// The rows of an interlaced image come in four passes: every 8th from 0, every 8th from 4, every
// 4th from 2, every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> order;
    const int starts[] = {0, 4, 2, 1};
    const int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < (interlaced ? 4 : 1); ++pass) {
        for (int y = interlaced ? starts[pass] : 0; y < height; y += interlaced ? steps[pass] : 1) {
            order.push_back(y);
        }
    }
    return order;
}

Bitmap ReadImage(GifFileType* gif, const GifInput& input, int transparent) {
    if (DGifGetImageDesc(gif) == GIF_ERROR) {
        throw FailureOf(gif->Error, input);
    }
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (map == nullptr) {
        throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Gif);
    }
    const std::int64_t width = std::max<std::int64_t>(gif->SWidth, frame.Left + frame.Width);
    const std::int64_t height = std::max<std::int64_t>(gif->SHeight, frame.Top + frame.Height);
    if (!IsWithinPixelLimit(static_cast<std::uint64_t>(width),
                            static_cast<std::uint64_t>(height))) {
        throw DecodeFailure(FailureKind::TooManyPixels, static_cast<std::uint64_t>(width),
                            static_cast<std::uint64_t>(height));
    }
    // Transparent wherever the image does not reach.
    Bitmap image(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    const std::vector<std::uint32_t> palette = Palette(*map, transparent);
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    for (const int y : RowOrder(frame.Height, frame.Interlace)) {
        if (frame.Width > 0 && DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) {
            throw FailureOf(gif->Error, input);
        }
        std::uint32_t* row = image.ScanLine(frame.Top + y) + frame.Left;
        std::ranges::transform(line, row,
                               [&palette](GifPixelType index) { return palette[index]; });
    }
    return image;
}

}  // namespace

bool HasGifSignature(std::span<const unsigned char> start) {
    return start.size() >= 4 && std::memcmp(start.data(), "GIF8", 4) == 0;
}

void DecodeGif(const InputFile& file, RowSink& sink) {
    GifInput input{&file, 0, 0};
    int error = 0;
    GifFile gif(DGifOpen(&input, ReadInput, &error));
    if (!gif) {
        throw FailureOf(error, input);
    }
    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
            throw FailureOf(gif->Error, input);
        }
        if (record == EXTENSION_RECORD_TYPE) {
            transparent = ReadExtension(gif.get(), input, transparent);
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            SendImage(ReadImage(gif.get(), input, transparent), sink);
            return;
        } else {
            throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Gif);
        }
    }
}
