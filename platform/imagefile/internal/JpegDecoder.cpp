#include "JpegDecoder.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <csetjmp>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "LoadErrors.h"
#include "LoadLimits.h"
#include "Translation.h"

namespace {

enum class Failure { None, Corrupt, Truncated, ReadError, TooManyScans, OverBudget, OutOfMemory };

constexpr JDIMENSION RowsPerRead = 16;
// libjpeg-turbo takes its fast Huffman path only while a few KiB of input are buffered; read
// 4 KiB at a time, as libjpeg's own file source does, a 24-megapixel photo takes a tenth longer.
constexpr std::size_t InputBufferBytes = 64 * 1024;

// One decode's state: libjpeg's decompressor, our error, progress and source managers, the input
// buffer and the jump target. It is plain data with no destructor, so longjmp may leave any
// frame that uses it.
struct JpegSession {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    jpeg_source_mgr source;
    std::jmp_buf failed;
    const ImageFile* file;
    std::int64_t nextOffset;
    Failure failure;
    int readError;
    char message[JMSG_LENGTH_MAX];
    std::array<JOCTET, InputBufferBytes> input;
};
static_assert(std::is_trivially_destructible_v<JpegSession>);

JpegSession& SessionOf(j_common_ptr info) {
    return *static_cast<JpegSession*>(info->client_data);
}

Failure FailureOf(int code) {
    switch (code) {
        case JERR_NO_BACKING_STORE:  // the working memory would exceed max_memory_to_use
            return Failure::OverBudget;
        case JERR_OUT_OF_MEMORY:
            return Failure::OutOfMemory;
        default:
            return Failure::Corrupt;
    }
}

[[noreturn]] void LeaveDecode(j_common_ptr info) {
    JpegSession& session = SessionOf(info);
    if (session.failure == Failure::None) {
        session.failure = FailureOf(info->err->msg_code);
    }
    (*info->err->format_message)(info, session.message);
    std::longjmp(session.failed, 1);
}

// Warnings that leave the image whole: metadata libjpeg does not know, and stray bytes between
// two segments, which many cameras write.
bool IsHarmless(int warning) {
    return warning == JWRN_ADOBE_XFORM || warning == JWRN_BOGUS_ICC || warning == JWRN_JFIF_MAJOR ||
           warning == JWRN_EXTRANEOUS_DATA;
}

// Every other warning means damaged data, which libjpeg would paper over with grey blocks or a
// made-up end of file: it ends the decode. Trace messages (level 0 and up) are for debugging.
void StopOnWarning(j_common_ptr info, int level) {
    if (level < 0 && !IsHarmless(info->err->msg_code)) {
        LeaveDecode(info);
    }
}

// Each scan of a progressive JPEG is a pass over the whole image: stop at the limit.
void LimitScans(j_common_ptr info) {
    const auto* decompressor = reinterpret_cast<j_decompress_ptr>(info);
    if (decompressor->input_scan_number > MaxProgressiveScans) {
        SessionOf(info).failure = Failure::TooManyScans;
        ERREXIT(info, JERR_NOTIMPL);
    }
}

// The file ending before the image does is an error (the file is truncated), not libjpeg's
// usual warning followed by a made-up end marker.
boolean FillInput(j_decompress_ptr info) {
    JpegSession& session = SessionOf(reinterpret_cast<j_common_ptr>(info));
    const ssize_t count = session.file->ReadAt(session.nextOffset, session.input);
    if (count <= 0) {
        session.failure = count < 0 ? Failure::ReadError : Failure::Truncated;
        session.readError = errno;
        ERREXIT(info, count < 0 ? JERR_FILE_READ : JERR_INPUT_EOF);
    }
    session.nextOffset += count;
    session.source.next_input_byte = session.input.data();
    session.source.bytes_in_buffer = static_cast<std::size_t>(count);
    return TRUE;
}

// Skips without reading, so a large embedded thumbnail or profile costs nothing.
void SkipInput(j_decompress_ptr info, long count) {
    JpegSession& session = SessionOf(reinterpret_cast<j_common_ptr>(info));
    const auto skip = static_cast<std::size_t>(std::max(count, 0L));
    if (skip <= session.source.bytes_in_buffer) {
        session.source.next_input_byte += skip;
        session.source.bytes_in_buffer -= skip;
        return;
    }
    session.nextOffset += static_cast<std::int64_t>(skip - session.source.bytes_in_buffer);
    session.source.bytes_in_buffer = 0;
}

void NoInputStep(j_decompress_ptr) {}

void PrepareSession(JpegSession& session, const ImageFile& file) {
    session.file = &file;
    session.info.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = LeaveDecode;
    session.errors.emit_message = StopOnWarning;
    session.progress.progress_monitor = LimitScans;
    session.source.init_source = NoInputStep;
    session.source.fill_input_buffer = FillInput;
    session.source.skip_input_data = SkipInput;
    session.source.resync_to_restart = jpeg_resync_to_restart;
    session.source.term_source = NoInputStep;
    session.info.client_data = &session;
}

// How libjpeg's output rows become our pixels.
enum class Output { Words, Gray, Cmyk };

// Grey JPEGs are decoded to one byte per pixel and widened here: libjpeg-turbo's own step from
// grey to four bytes per pixel has no vector code and takes longer than the decode itself.
void WidenGray(const JSAMPLE* grey, std::uint32_t* pixels, std::size_t count) {
    for (std::size_t x = 0; x < count; ++x) {
        pixels[x] = 0xff000000u | grey[x] * 0x010101u;
    }
}

// CMYK JPEGs are stored inverted (as Adobe's programs write them, and as Qt reads them): each
// channel times the black one, over 255.
void CmykToWords(const JSAMPLE* cmyk, std::uint32_t* pixels, std::size_t count) {
    for (std::size_t x = 0; x < count; ++x, cmyk += 4) {
        const unsigned black = cmyk[3];
        pixels[x] = 0xff000000u | (cmyk[0] * black / 255) << 16 | (cmyk[1] * black / 255) << 8 |
                    cmyk[2] * black / 255;
    }
}

std::size_t BytesPerSample(Output output) {
    return output == Output::Cmyk ? 4 : 1;
}

// Decodes every row into pixels: straight into them for words, else through rowBuffer
// (RowsPerRead rows of libjpeg's samples) and converted here.
void ReadAllRows(JpegSession& session, Output output, std::uint32_t* pixels, JSAMPLE* rowBuffer) {
    std::array<JSAMPROW, RowsPerRead> rows{};
    const std::size_t width = session.info.output_width;
    const std::size_t rowSamples = width * BytesPerSample(output);
    while (session.info.output_scanline < session.info.output_height) {
        const JDIMENSION first = session.info.output_scanline;
        const JDIMENSION count = std::min(RowsPerRead, session.info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i) {
            rows[i] = output != Output::Words
                          ? rowBuffer + i * rowSamples
                          : reinterpret_cast<JSAMPROW>(pixels + (std::size_t{first} + i) * width);
        }
        const JDIMENSION read = jpeg_read_scanlines(&session.info, rows.data(), count);
        for (JDIMENSION i = 0; output != Output::Words && i < read; ++i) {
            std::uint32_t* target = pixels + (std::size_t{first} + i) * width;
            output == Output::Gray ? WidenGray(rows[i], target, width)
                                   : CmykToWords(rows[i], target, width);
        }
    }
}

// The steps that call into libjpeg. On a fatal error libjpeg calls error_exit, which must not
// return; ours longjmps back to the setjmp here, and the C++ caller turns the false result into
// an exception. longjmp skips destructors, so these functions, and every frame it leaves (libjpeg's
// C code and the callbacks above), hold only plain data. Throwing from error_exit instead would
// have to unwind through the C library, which is only safe if it was built for that.
bool ReadHeaderGuarded(JpegSession& session) {
    if (setjmp(session.failed) != 0) {
        return false;
    }
    jpeg_create_decompress(&session.info);
    session.info.progress = &session.progress;
    session.info.src = &session.source;
    jpeg_read_header(&session.info, TRUE);
    return true;
}

// For a progressive file this reads every scan into libjpeg's coefficient memory.
bool StartGuarded(JpegSession& session) {
    if (setjmp(session.failed) != 0) {
        return false;
    }
    jpeg_start_decompress(&session.info);
    return true;
}

bool ReadRowsGuarded(JpegSession& session, Output output, std::uint32_t* pixels,
                     JSAMPLE* rowBuffer) {
    if (setjmp(session.failed) != 0) {
        return false;
    }
    ReadAllRows(session, output, pixels, rowBuffer);
    return true;
}

// Owns a session and releases libjpeg's memory whichever way the decode ends.
class Decompressor {
public:
    explicit Decompressor(const ImageFile& file) : session_(std::make_unique<JpegSession>()) {
        PrepareSession(*session_, file);
    }
    ~Decompressor() { jpeg_destroy_decompress(&session_->info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    JpegSession& Session() { return *session_; }

private:
    std::unique_ptr<JpegSession> session_;
};

ImageLoadError DecodeFailed(const ImageFile& file, const JpegSession& session,
                            std::int64_t imageBytes) {
    const std::string& path = file.Path();
    switch (session.failure) {
        case Failure::Truncated:
            return Truncated(path, "JPEG");
        case Failure::ReadError:
            return ReadFailed(path, session.readError);
        case Failure::TooManyScans:
            return TooLarge(path, FillIn(Translate("LoadErrors",
                                                   "the progressive JPEG has more than %1 scans, "
                                                   "the most ColourLab decodes"),
                                         {std::to_string(MaxProgressiveScans)}));
        case Failure::OverBudget:
            return TooLarge(path, FillIn(Translate("LoadErrors",
                                                   "its image (%1) and libjpeg's working memory "
                                                   "need more than the %2 a load may take here"),
                                         {MiBText(imageBytes), MiBText(MemoryBudgetBytes)}));
        case Failure::OutOfMemory:
            return NotEnoughMemory(path);
        default:
            return Corrupt(path, "JPEG", std::string("libjpeg: ") + session.message);
    }
}

// libjpeg writes the bytes of each pixel in this order; either way the result is our 0xAARRGGBB
// word in native byte order, with alpha 255.
constexpr J_COLOR_SPACE NativeArgbWords =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

Output OutputFor(J_COLOR_SPACE space) {
    switch (space) {
        case JCS_GRAYSCALE:
            return Output::Gray;
        case JCS_CMYK:
        case JCS_YCCK:
            return Output::Cmyk;
        default:
            return Output::Words;
    }
}

J_COLOR_SPACE LibjpegSpaceFor(Output output) {
    switch (output) {
        case Output::Gray:
            return JCS_GRAYSCALE;
        case Output::Cmyk:
            return JCS_CMYK;
        default:
            return NativeArgbWords;
    }
}

bool IsReadable(J_COLOR_SPACE space) {
    return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB || space == JCS_CMYK ||
           space == JCS_YCCK;
}

}  // namespace

bool HasJpegSignature(const ImageFile& file) {
    std::array<unsigned char, 3> start{};
    const ssize_t count = file.ReadAt(0, start);
    if (count < 0) {
        throw ReadFailed(file.Path(), errno);
    }
    return count == 3 && start == std::array<unsigned char, 3>{0xff, 0xd8, 0xff};
}

Bitmap DecodeJpeg(const ImageFile& file, const BufferFill& fill) {
    Decompressor decompressor(file);
    JpegSession& session = decompressor.Session();
    if (!ReadHeaderGuarded(session)) {
        throw DecodeFailed(file, session, 0);
    }
    if (!IsReadable(session.info.jpeg_color_space)) {
        throw CannotRead(file.Path(), FillIn(Translate("LoadErrors",
                                                       "its JPEG data has %1 channels, in no "
                                                       "colour space ColourLab reads"),
                                             {std::to_string(session.info.num_components)}));
    }
    const std::int64_t width = session.info.image_width;
    const std::int64_t height = session.info.image_height;
    CheckPixelCount(file.Path(), width, height);
    const Output output = OutputFor(session.info.jpeg_color_space);
    session.info.out_color_space = LibjpegSpaceFor(output);

    // Whatever libjpeg needs beyond the image and our rows must fit in what the budget leaves.
    const auto rowBytes =
        output == Output::Words
            ? 0
            : std::size_t{RowsPerRead} * static_cast<std::size_t>(width) * BytesPerSample(output);
    const std::int64_t imageBytes = BitmapBytes(width, height) + std::int64_t(rowBytes);
    CheckMemory(file.Path(), imageBytes);
    session.info.mem->max_memory_to_use = static_cast<long>(MemoryBudgetBytes - imageBytes);
    if (!StartGuarded(session)) {
        throw DecodeFailed(file, session, imageBytes);
    }
    std::vector<JSAMPLE> rowBuffer(rowBytes);
    Bitmap bitmap = fill.ImageForFullWriter(static_cast<std::int32_t>(width),
                                            static_cast<std::int32_t>(height));
    if (!ReadRowsGuarded(session, output, bitmap.Pixels().data(), rowBuffer.data())) {
        throw DecodeFailed(file, session, imageBytes);
    }
    return bitmap;
}
