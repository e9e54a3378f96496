#include "platform/imagefile/decoder/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

// The state giflib hands back to ReadInput through UserData. readError keeps the errno of a failed
// read, or 0 where the file ended, so that FailureOf can tell a read error from a truncated file.
struct GifInput {
    const InputFile* file;
    std::int64_t nextOffset;
    int readError;
};

int ReadInput(GifFileType* gif, GifByteType* into, int count) {
    auto& input = *static_cast<GifInput*>(gif->UserData);
    int total = 0;
    // ReadAt may give fewer bytes than asked for, so it is called until the count is reached;
    // giflib takes a short total as a failed read.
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
    // block[0] is the length of the data after it, so at least 4 are needed for block[4] to exist.
    // Bit 0 of block[1] says whether that index counts; a later control extension without it
    // cancels an earlier index.
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
        transparent = (block[1] & 1) != 0 ? block[4] : -1;
    }
    // The remaining sub-blocks are read up to the null that ends them; otherwise the next record
    // would be looked for in the middle of this extension.
    while (block != nullptr) {
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) {
            throw FailureOf(gif->Error, input);
        }
    }
    return transparent;
}

// The colours of the frame's indices, and which indices the file gives a colour: those of its
// colour table, and its transparent index.
struct Palette {
    std::array<std::uint32_t, 256> colours{};
    std::array<bool, 256> given{};
};

Palette PaletteOf(const ColorMapObject& map, int transparent) {
    Palette palette;
    // Indices beyond a short table stay not given, which makes ReadLine refuse pixels that use
    // them.
    for (int i = 0; i < std::min(map.ColorCount, 256); ++i) {
        const GifColorType& colour = map.Colors[i];
        palette.colours[static_cast<std::size_t>(i)] =
            0xff000000u | std::uint32_t{colour.Red} << 16 | std::uint32_t{colour.Green} << 8 |
            colour.Blue;
        palette.given[static_cast<std::size_t>(i)] = true;
    }
    // The transparent index replaces its table colour and may lie beyond the table: with 4 colours
    // and transparent index 7, a pixel of 7 is accepted and one of 5 is not.
    if (transparent >= 0) {
        palette.colours[static_cast<std::size_t>(transparent)] = 0;
        palette.given[static_cast<std::size_t>(transparent)] = true;
    }
    return palette;
}

// The rows of an interlaced image come in four passes: every 8th from 0, every 8th from 4, every
// 4th from 2, every 2nd from 1. After each pass but the last, each row read stands for the block
// of rows down to the next.
constexpr int InterlacePasses = 4;
constexpr int PassStarts[] = {0, 4, 2, 1};
constexpr int PassSteps[] = {8, 8, 4, 2};
constexpr int BlockRowsAfterPass[] = {8, 4, 2};

class FrameRows;
// Told, after each pass of an interlaced frame but the last, of the rows read so far and of how
// many rows each stands for.
using PassRead = std::function<void(const FrameRows& rows, int blockRows)>;

// The frame's rows of colour indices, each checked against the palette. An interlaced frame is
// read whole, a byte a pixel, once its first row has come; any other is read a row at a time.
class FrameRows {
public:
    FrameRows(GifFileType* gif, const GifInput& input, const Palette& palette,
              const PassRead& passRead)
        : gif_(gif), input_(input), palette_(palette), frame_(gif->Image) {
        if (frame_.Width <= 0 || frame_.Height <= 0) {
            return;
        }
        line_.resize(static_cast<std::size_t>(frame_.Width));
        ReadLine(line_.data());
        if (frame_.Interlace) {
            ReadInterlaced(passRead);
        }
    }

    // Row y of an interlaced frame, as far as its passes have given it.
    const GifPixelType* ReadRow(int y) const {
        return &whole_[static_cast<std::size_t>(y) * line_.size()];
    }

    // Row y of the frame, the rows asked for from the top down.
    const GifPixelType* Row(int y) {
        if (whole_) {
            return &whole_[static_cast<std::size_t>(y) * line_.size()];
        }
        // The constructor has already read row 0. Each later call moves giflib on by one line
        // whatever y is, so no row may be skipped or asked for twice, and the pointer returned
        // holds that row only until the next call.
        if (y > 0 && !line_.empty()) {
            ReadLine(line_.data());
        }
        return line_.data();
    }

private:
    void ReadLine(GifPixelType* into) {
        if (DGifGetLine(gif_, into, frame_.Width) == GIF_ERROR) {
            throw FailureOf(gif_->Error, input_);
        }
        // Checking here lets SendScreen look colours up without a test of its own.
        if (!std::all_of(into, into + frame_.Width,
                         [this](GifPixelType index) { return palette_.given[index]; })) {
            throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Gif);
        }
    }

    void ReadInterlaced(const PassRead& passRead) {
        whole_ = std::make_unique_for_overwrite<GifPixelType[]>(
            line_.size() * static_cast<std::size_t>(frame_.Height));
        std::ranges::copy(line_, whole_.get());
        for (int pass = 0; pass < InterlacePasses; ++pass) {
            // Row 0, the first pass's first, has been read.
            for (int y = pass == 0 ? PassSteps[0] : PassStarts[pass]; y < frame_.Height;
                 y += PassSteps[pass]) {
                ReadLine(&whole_[static_cast<std::size_t>(y) * line_.size()]);
            }
            if (pass + 1 < InterlacePasses && passRead) {
                passRead(*this, BlockRowsAfterPass[pass]);
            }
        }
    }

    GifFileType* gif_;
    // The input, the palette and giflib's image descriptor are only referred to, so they must
    // outlive this object.
    const GifInput& input_;
    const Palette& palette_;
    const GifImageDesc& frame_;
    std::vector<GifPixelType> line_;
    // Set for interlaced frames alone; Row tests it to choose between stored rows and reading on.
    std::unique_ptr<GifPixelType[]> whole_;
};

// Sends the screen's corner as an interlaced frame's passes so far give it: each row read standing
// for the blockRows rows from it, transparent wherever the frame does not reach.
void SendCornerSoFar(const FrameRows& rows, int blockRows, const GifImageDesc& frame,
                     const Palette& palette, RowSink& sink) {
    const Size corner = sink.Corner();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(corner.width) *
                                      static_cast<std::size_t>(corner.height));
    const int left = std::min(frame.Left, corner.width);
    const int right = std::min(frame.Left + frame.Width, corner.width);
    for (int y = frame.Top; left < right && y < std::min(frame.Top + frame.Height, corner.height);
         ++y) {
        const GifPixelType* indices = rows.ReadRow((y - frame.Top) / blockRows * blockRows);
        std::transform(indices + (left - frame.Left), indices + (right - frame.Left),
                       &pixels[static_cast<std::size_t>(y * corner.width + left)],
                       [&palette](GifPixelType index) { return palette.colours[index]; });
    }
    sink.SendEarlyPicture(pixels);
}

// Sends the screen a band at a time: the frame's rows in their colours, transparent wherever the
// frame does not reach.
void SendScreen(std::int32_t width, std::int32_t height, FrameRows& rows, const GifImageDesc& frame,
                const Palette& palette, RowSink& sink) {
    const auto rowPixels = static_cast<std::size_t>(width);
    for (std::int32_t first = 0; first < height;) {
        const std::int32_t count = std::min(sink.BandRows(), height - first);
        std::span<std::uint32_t> band = sink.Band(first, count);
        std::ranges::fill(band, 0u);
        for (std::int32_t y = std::max(first, frame.Top);
             y < std::min(first + count, frame.Top + frame.Height); ++y) {
            const GifPixelType* indices = rows.Row(y - frame.Top);
            std::uint32_t* row = &band[static_cast<std::size_t>(y - first) * rowPixels +
                                       static_cast<std::size_t>(frame.Left)];
            std::transform(indices, indices + frame.Width, row,
                           [&palette](GifPixelType index) { return palette.colours[index]; });
        }
        sink.Written(count);
        first += count;
    }
}

void DecodeFrame(GifFileType* gif, const GifInput& input, int transparent, RowSink& sink) {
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
    if (width <= 0 || height <= 0) {
        throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Gif);  // an image without pixels
    }
    if (!IsWithinPixelLimit(static_cast<std::uint64_t>(width),
                            static_cast<std::uint64_t>(height))) {
        throw DecodeFailure(FailureKind::TooManyPixels, static_cast<std::uint64_t>(width),
                            static_cast<std::uint64_t>(height));
    }
    const Palette palette = PaletteOf(*map, transparent);
    sink.Begin(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    const bool showsCorner = sink.Corner().width > 0 && sink.Corner().height > 0;
    FrameRows rows(gif, input, palette, [&](const FrameRows& readSoFar, int blockRows) {
        if (showsCorner) {
            SendCornerSoFar(readSoFar, blockRows, frame, palette, sink);
        }
    });
    SendScreen(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), rows, frame,
               palette, sink);
}

}  // namespace

void DecodeGif(const InputFile& file, RowSink& sink) {
    // Declared before gif so that it is destroyed after it, since giflib keeps a pointer to it.
    GifInput input{&file, 0, 0};
    int error = 0;
    GifFile gif(DGifOpen(&input, ReadInput, &error));
    if (!gif) {
        // With no GifFileType to ask, the reason comes from the error DGifOpen filled in.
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
            DecodeFrame(gif.get(), input, transparent, sink);
            return;
        } else {
            // The terminator arriving before any image also ends here.
            throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Gif);
        }
    }
}
