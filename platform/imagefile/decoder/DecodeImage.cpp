#include "platform/imagefile/decoder/DecodeImage.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/imagefile/decoder/BmpDecoder.h"
#include "platform/imagefile/decoder/GifDecoder.h"
#include "platform/imagefile/decoder/IcoDecoder.h"
#include "platform/imagefile/decoder/JpegDecoder.h"
#include "platform/imagefile/decoder/PngDecoder.h"
#include "platform/imagefile/decoder/XbmDecoder.h"
#include "platform/imagefile/protocol/DecodeFailure.h"

DecoderKind DecoderFor(const InputFile& file) {
    std::array<unsigned char, 8> bytes{};
    const ssize_t count = file.ReadAt(0, bytes);
    if (count < 0) {
        throw ReadFailure(errno);
    }
    const std::span<const unsigned char> start(bytes.data(), static_cast<std::size_t>(count));
    if (HasJpegSignature(start)) {
        return DecoderKind::Jpeg;
    }
    if (HasPngSignature(start)) {
        return DecoderKind::Png;
    }
    if (HasGifSignature(start)) {
        return DecoderKind::Gif;
    }
    if (HasBmpSignature(start)) {
        return DecoderKind::Bmp;
    }
    if (HasIcoSignature(start)) {
        return DecoderKind::Ico;
    }
    return IsXbm(file) ? DecoderKind::Xbm : DecoderKind::Qt;
}

void DecodeImage(DecoderKind kind, const InputFile& file, RowSink& sink) {
    switch (kind) {
        case DecoderKind::Jpeg:
            return DecodeJpeg(file, sink);
        case DecoderKind::Png:
            return DecodePng(file, sink);
        case DecoderKind::Gif:
            return DecodeGif(file, sink);
        case DecoderKind::Bmp:
            return DecodeBmp(file, sink);
        case DecoderKind::Ico:
            return DecodeIco(file, sink);
        case DecoderKind::Xbm:
            return DecodeXbm(file, sink);
        case DecoderKind::Qt:
            break;
    }
    throw DecodeFailure(FailureKind::NotAnImage);
}
