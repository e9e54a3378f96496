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
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "ImageDecoding.h"

namespace {

enum class Failure { None, Library, Truncated, ReadError };

constexpr std::size_t InputChunkBytes = 64 * 1024;
constexpr JDIMENSION RowsPerRead = 16;

// One decode's whole state: libjpeg's decompressor, our error and source managers, the input
// buffer and the jump target. It is plain data with no destructor, so longjmp may leave any
// frame that uses it.
struct JpegSession {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_source_mgr source;
    std::jmp_buf failed;
    Failure failure;
    int readError;
    const ImageFile* file;
    std::int64_t nextOffset;
    char message[JMSG_LENGTH_MAX];
    std::array<JOCTET, InputChunkBytes> input;
};
static_assert(std::is_trivially_destructible_v<JpegSession>);

JpegSession& SessionOf(j_common_ptr info) {
    return *static_cast<JpegSession*>(info->client_data);
}

JpegSession& SessionOf(j_decompress_ptr info) {
    return *static_cast<JpegSession*>(info->client_data);
}

[[noreturn]] void LeaveDecode(j_common_ptr info) {
    JpegSession& session = SessionOf(info);
    if (session.failure == Failure::None) {
        session.failure = Failure::Library;
    }
    (*info->err->format_message)(info, session.message);
    std::longjmp(session.failed, 1);
}

// Warnings about corrupt data still leave a whole picture, and trace messages are for debugging:
// neither is shown.
void IgnoreMessage(j_common_ptr, int) {}

void StartInput(j_decompress_ptr) {}

void EndInput(j_decompress_ptr) {}

// The file ending before the image does is an error (the file is truncated), not libjpeg's
// usual warning followed by a made-up end marker and a grey lower part.
boolean FillInput(j_decompress_ptr info) {
    JpegSession& session = SessionOf(info);
    const ssize_t count = session.file->ReadAt(session.nextOffset, session.input);
    if (count < 0) {
        session.failure = Failure::ReadError;
        session.readError = errno;
        ERREXIT(info, JERR_FILE_READ);
    }
    if (count == 0) {
        session.failure = Failure::Truncated;
        ERREXIT(info, JERR_INPUT_EOF);
    }
    session.nextOffset += count;
    session.source.next_input_byte = session.input.data();
    session.source.bytes_in_buffer = static_cast<std::size_t>(count);
    return TRUE;
}

// Skips without reading, so a large embedded thumbnail or profile costs nothing.
void SkipInput(j_decompress_ptr info, long count) {
    if (count <= 0) {
        return;
    }
    JpegSession& session = SessionOf(info);
    const auto skip = static_cast<std::size_t>(count);
    if (skip <= session.source.bytes_in_buffer) {
        session.source.next_input_byte += skip;
        session.source.bytes_in_buffer -= skip;
        return;
    }
    session.nextOffset += static_cast<std::int64_t>(skip - session.source.bytes_in_buffer);
    session.source.bytes_in_buffer = 0;
}

void PrepareSession(JpegSession& session, const ImageFile& file) {
    session.file = &file;
    session.info.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = LeaveDecode;
    session.errors.emit_message = IgnoreMessage;
    session.info.client_data = &session;
    session.source.init_source = StartInput;
    session.source.fill_input_buffer = FillInput;
    session.source.skip_input_data = SkipInput;
    session.source.resync_to_restart = jpeg_resync_to_restart;
    session.source.term_source = EndInput;
}

// Grey JPEGs are decoded to one byte per pixel and widened here: libjpeg-turbo's own step from
// grey to four bytes per pixel has no vector code and takes longer than the decode itself.
void WidenGrey(const JSAMPLE* grey, std::uint32_t* pixels, std::size_t count) {
    for (std::size_t x = 0; x < count; ++x) {
        pixels[x] = 0xff000000u | grey[x] * 0x010101u;
    }
}

// Decodes every row into pixels, through greyRows (RowsPerRead rows of one byte per pixel) when
// the output is grey, straight into pixels otherwise.
void ReadAllRows(JpegSession& session, std::uint32_t* pixels, JSAMPLE* greyRows) {
    std::array<JSAMPROW, RowsPerRead> rows{};
    const std::size_t width = session.info.output_width;
    while (session.info.output_scanline < session.info.output_height) {
        const JDIMENSION first = session.info.output_scanline;
        const JDIMENSION count = std::min(RowsPerRead, session.info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i) {
            rows[i] = greyRows != nullptr
                          ? greyRows + i * width
                          : reinterpret_cast<JSAMPROW>(pixels + (std::size_t{first} + i) * width);
        }
        const JDIMENSION read = jpeg_read_scanlines(&session.info, rows.data(), count);
        for (JDIMENSION i = 0; greyRows != nullptr && i < read; ++i) {
            WidenGrey(rows[i], pixels + (std::size_t{first} + i) * width, width);
        }
    }
}

// The steps that call into libjpeg. On a fatal error libjpeg calls error_exit, which must not
// return; ours longjmps back to the setjmp here, and the C++ caller turns the false result into
// an exception. longjmp skips destructors, so these functions, and every frame it leaves (libjpeg's
// C code and the callbacks above), hold only plain data. Throwing from error_exit instead would
// have to unwind through the C library, which is only safe if it was built for that.
bool CreateGuarded(JpegSession& session) {
    if (setjmp(session.failed) != 0) {
        return false;
    }
    jpeg_create_decompress(&session.info);
    session.info.src = &session.source;
    return true;
}

bool ReadHeaderGuarded(JpegSession& session) {
    if (setjmp(session.failed) != 0) {
        return false;
    }
    jpeg_read_header(&session.info, TRUE);
    return true;
}

bool DecodeGuarded(JpegSession& session, std::uint32_t* pixels, JSAMPLE* greyRows) {
    if (setjmp(session.failed) != 0) {
        return false;
    }
    jpeg_start_decompress(&session.info);
    ReadAllRows(session, pixels, greyRows);
    jpeg_finish_decompress(&session.info);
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

ImageLoadError DecodeFailed(const ImageFile& file, const JpegSession& session) {
    switch (session.failure) {
        case Failure::Truncated:
            return CannotRead(file.Path(),
                              "the JPEG data ends prematurely (the file is truncated)");
        case Failure::ReadError:
            return CannotRead(file.Path(), std::string("the file could not be read (") +
                                               std::strerror(session.readError) + ")");
        default:
            return CannotRead(file.Path(), std::string("the JPEG data is corrupt (libjpeg: ") +
                                               session.message + ")");
    }
}

bool CanDecodeToPixels(J_COLOR_SPACE space) {
    return space == JCS_GRAYSCALE || space == JCS_YCbCr || space == JCS_RGB;
}

// libjpeg writes the bytes of each pixel in this order; either way the result is our 0xAARRGGBB
// word in native byte order, with alpha 255.
constexpr J_COLOR_SPACE NativeArgbWords =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;

}  // namespace

bool HasJpegSignature(const ImageFile& file) {
    std::array<unsigned char, 3> start{};
    const ssize_t count = file.ReadAt(0, start);
    if (count < 0) {
        throw CannotRead(file.Path(),
                         std::string("the file could not be read (") + std::strerror(errno) + ")");
    }
    return count == 3 && start == std::array<unsigned char, 3>{0xff, 0xd8, 0xff};
}

std::optional<Bitmap> DecodeJpeg(const ImageFile& file) {
    Decompressor decompressor(file);
    JpegSession& session = decompressor.Session();
    if (!CreateGuarded(session) || !ReadHeaderGuarded(session)) {
        throw DecodeFailed(file, session);
    }
    if (!CanDecodeToPixels(session.info.jpeg_color_space)) {
        return std::nullopt;
    }
    CheckImageSize(file.Path(), session.info.image_width, session.info.image_height);
    const bool grey = session.info.jpeg_color_space == JCS_GRAYSCALE;
    session.info.out_color_space = grey ? JCS_GRAYSCALE : NativeArgbWords;
    std::vector<JSAMPLE> greyRows(grey ? std::size_t{RowsPerRead} * session.info.image_width : 0);
    Bitmap bitmap = AllocateBitmapForDecoding(static_cast<std::int32_t>(session.info.image_width),
                                              static_cast<std::int32_t>(session.info.image_height));
    if (!DecodeGuarded(session, bitmap.Pixels().data(), grey ? greyRows.data() : nullptr)) {
        throw DecodeFailed(file, session);
    }
    return bitmap;
}
