#include "DecodeImage.h"

#include <array>
#include <cerrno>
#include <cstring>

#include "DecodeFailure.h"
#include "GifDecoder.h"
#include "JpegDecoder.h"
#include "PngDecoder.h"
#include "QtDecoder.h"
#include "XbmDecoder.h"

void DecodeImage(const InputFile& file, RowSink& sink, const BufferFill& fill) {
    std::array<unsigned char, 8> bytes{};
    const ssize_t count = file.ReadAt(0, bytes);
    if (count < 0) {
        throw DecodeFailure(FailureKind::ReadFailed, {std::strerror(errno)});
    }
    const std::span<const unsigned char> start(bytes.data(), static_cast<std::size_t>(count));
    if (HasJpegSignature(start)) {
        DecodeJpeg(file, sink);
    } else if (HasPngSignature(start)) {
        DecodePng(file, sink, fill);
    } else if (HasGifSignature(start)) {
        DecodeGif(file, sink);
    } else if (HasXbmSignature(start)) {
        DecodeXbm(file, sink);
    } else {
        DecodeWithQt(file, sink, fill);
    }
}
