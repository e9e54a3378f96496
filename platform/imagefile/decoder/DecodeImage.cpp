/*
 * Picks a reader from a file's first bytes and runs it. LeadingBytesOf gathers those bytes,
 * ReaderFor turns them into a Reader, and DecodeImage passes file and sink to the matching
 * decoder. The caller must deal with Reader::Qt before that last step.
 */
#include "platform/imagefile/decoder/DecodeImage.h"

#include <cerrno>

#include "platform/imagefile/decoder/BmpDecoder.h"
#include "platform/imagefile/decoder/GifDecoder.h"
#include "platform/imagefile/decoder/IcoDecoder.h"
#include "platform/imagefile/decoder/JpegDecoder.h"
#include "platform/imagefile/decoder/PngDecoder.h"
#include "platform/imagefile/decoder/XbmDecoder.h"
#include "platform/imagefile/protocol/DecodeFailure.h"

Leading LeadingBytesOf(const InputFile& file) {
    Leading leading;
    while (leading.count < leading.bytes.size()) {
        // A read may give fewer bytes than asked, so each turn asks for the rest: after 20 of 64,
        // 44 from offset 20.
        const ssize_t count = file.ReadAt(static_cast<std::int64_t>(leading.count),
                                          std::span(leading.bytes).subspan(leading.count));
        if (count < 0) {
            throw ReadFailure(errno);
        }
        // The file ended early; count stays short, and Bytes() leaves out the unread zeros.
        if (count == 0) {
            break;
        }
        leading.count += static_cast<std::size_t>(count);
    }
    return leading;
}

Reader ReaderFor(std::span<const unsigned char> leading) {
    if (const FormatRow* row = FormatStartingAs(leading)) {
        return row->reader;
    }
    // Tried only once no signature matches.
    return MayBeXbm(leading) ? Reader::Xbm : Reader::Qt;
}

void DecodeImage(Reader reader, const InputFile& file, RowSink& sink) {
    switch (reader) {
        case Reader::Jpeg:
            return DecodeJpeg(file, sink);
        case Reader::Png:
            return DecodePng(file, sink);
        case Reader::Gif:
            return DecodeGif(file, sink);
        case Reader::Bmp:
            return DecodeBmp(file, sink);
        case Reader::Ico:
            return DecodeIco(file, sink);
        case Reader::Xbm:
            return DecodeXbm(file, sink);
        case Reader::Qt:
            break;
    }
    // Reached for Reader::Qt, which has no decoder here.
    throw DecodeFailure(FailureKind::NotAnImage);
}
