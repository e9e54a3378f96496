#include "platform/imagefile/decoder/JpegDecoder.h"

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
#include <new>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/imagefile/decoder/JpegSegments.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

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
    const InputFile* file;
    RowSink* sink;
    std::int64_t nextOffset;
    unsigned componentsSeen;  // a bit for each component that a scan has given
    int scans;                // of a progressive file, counted before its decode; else 0
    int scansTold;            // how many of them the sink has been told were read
    std::optional<DecodeFailure> failure;
    std::array<JOCTET, InputBufferBytes> input;
};
static_assert(std::is_trivially_destructible_v<JpegSession>);

JpegSession& SessionOf(j_common_ptr info) {
    return *static_cast<JpegSession*>(info->client_data);
}

// The markers that start a hierarchical JPEG's frames: DHP, and EXP between them.
bool IsHierarchyMarker(int marker) {
    return marker == 0xde || marker == 0xdf;
}

// The coding process of a start-of-frame marker (C0 to CF) that libjpeg-turbo does not decode.
JpegKind KindOfFrame(int marker) {
    switch (marker & 0x07) {
        case 3:
            return JpegKind::LosslessCoding;  // C3, CB
        case 5:
        case 6:
        case 7:
            return JpegKind::HierarchicalCoding;  // the differential frames C5-C7, CD-CF
        default:
            return JpegKind::UnknownProcess;
    }
}

DecodeFailure FailureOf(const jpeg_error_mgr& error) {
    switch (error.msg_code) {
        case JERR_NO_BACKING_STORE:  // the working memory would exceed max_memory_to_use
            return DecodeFailure(FailureKind::OverLibjpegBudget);
        case JERR_OUT_OF_MEMORY:
            return DecodeFailure(FailureKind::OutOfMemory);
        // Valid JPEGs of kinds libjpeg-turbo does not decode here.
        case JERR_BAD_PRECISION:
            return DecodeFailure(JpegKind::SamplePrecision, static_cast<std::uint64_t>(std::clamp(
                                                                error.msg_parm.i[0], 1, 16)));
        case JERR_SOF_UNSUPPORTED:
            return DecodeFailure(KindOfFrame(error.msg_parm.i[0]));
        case JERR_NOT_COMPILED:
            return DecodeFailure(JpegKind::UnknownProcess);
        case JERR_UNKNOWN_MARKER:
            return IsHierarchyMarker(error.msg_parm.i[0])
                       ? DecodeFailure(JpegKind::HierarchicalCoding)
                       : DecodeFailure(FailureKind::Corrupt, ImageFormat::Jpeg);
        default:
            return DecodeFailure(FailureKind::Corrupt, ImageFormat::Jpeg);
    }
}

[[noreturn]] void LeaveDecode(j_common_ptr info) {
    JpegSession& session = SessionOf(info);
    if (!session.failure) {
        session.failure = FailureOf(*info->err);
    }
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

// Notes the components the current scan gives.
void NoteScanComponents(JpegSession& session) {
    for (int i = 0; i < session.info.comps_in_scan; ++i) {
        session.componentsSeen |= 1u << session.info.cur_comp_info[i]->component_index;
    }
}

// Tells the sink how many of a progressive file's scans have been read, once more have been.
void TellScansRead(JpegSession& session, int read) {
    // libjpeg and the walk count the same segments; should they differ, the walk's count stands.
    read = std::min(read, session.scans);
    if (read > session.scansTold) {
        session.scansTold = read;
        session.sink->ScansRead(read, session.scans);
    }
}

// Called during every scan. Each scan of a progressive JPEG is a pass over the whole image: stop
// at the limit.
void WatchScans(j_common_ptr info) {
    JpegSession& session = SessionOf(info);
    NoteScanComponents(session);
    if (session.info.input_scan_number > MaxProgressiveScans) {
        session.failure = DecodeFailure(FailureKind::TooManyScans);
        ERREXIT(info, JERR_NOTIMPL);
    }
    // The scan being read is not done yet.
    TellScansRead(session, session.info.input_scan_number - 1);
}

// The file ending before the image does is an error (the file is truncated), not libjpeg's
// usual warning followed by a made-up end marker.
boolean FillInput(j_decompress_ptr info) {
    JpegSession& session = SessionOf(reinterpret_cast<j_common_ptr>(info));
    const ssize_t count = session.file->ReadAt(session.nextOffset, session.input);
    if (count <= 0) {
        session.failure = count < 0 ? ReadFailure(errno)
                                    : DecodeFailure(FailureKind::Truncated, ImageFormat::Jpeg);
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

void PrepareSession(JpegSession& session, const InputFile& file, RowSink& sink) {
    session.file = &file;
    session.sink = &sink;
    session.info.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = LeaveDecode;
    session.errors.emit_message = StopOnWarning;
    session.progress.progress_monitor = WatchScans;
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
void WidenGray(const JSAMPLE* gray, std::uint32_t* pixels, std::size_t count) {
    for (std::size_t x = 0; x < count; ++x) {
        pixels[x] = 0xff000000u | gray[x] * 0x010101u;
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

// Reads at most count rows (at most RowsPerRead) into `into`: straight for words, else through
// rowBuffer (RowsPerRead rows of libjpeg's samples) and converted here. libjpeg gives one row
// group, a row or two, per call; returns how many rows it gave.
JDIMENSION ReadRows(JpegSession& session, Output output, std::uint32_t* into, JDIMENSION count,
                    JSAMPLE* rowBuffer) {
    std::array<JSAMPROW, RowsPerRead> rows{};
    const std::size_t width = session.info.output_width;
    const std::size_t rowSamples = width * BytesPerSample(output);
    for (JDIMENSION i = 0; i < count; ++i) {
        rows[i] = output != Output::Words ? rowBuffer + i * rowSamples
                                          : reinterpret_cast<JSAMPROW>(into + i * width);
    }
    const JDIMENSION read = jpeg_read_scanlines(&session.info, rows.data(), count);
    for (JDIMENSION i = 0; output != Output::Words && i < read; ++i) {
        output == Output::Gray ? WidenGray(rows[i], into + i * width, width)
                               : CmykToWords(rows[i], into + i * width, width);
    }
    return read;
}

// Decodes every row into the sink, a whole band at a time: each band costs the window a message
// and a copy, so it is filled by as many reads as it takes rather than sent per row group.
void ReadAllRows(JpegSession& session, Output output, RowSink& sink, JSAMPLE* rowBuffer) {
    const std::size_t width = session.info.output_width;
    const auto bandRows = static_cast<JDIMENSION>(sink.BandRows());
    while (session.info.output_scanline < session.info.output_height) {
        const JDIMENSION first = session.info.output_scanline;
        const JDIMENSION count = std::min(bandRows, session.info.output_height - first);
        std::uint32_t* band =
            sink.Band(static_cast<std::int32_t>(first), static_cast<std::int32_t>(count)).data();
        for (JDIMENSION filled = 0; filled < count;) {
            filled += ReadRows(session, output, band + filled * width,
                               std::min(RowsPerRead, count - filled), rowBuffer);
        }
        sink.Written(static_cast<std::int32_t>(count));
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
    NoteScanComponents(session);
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

bool ReadRowsGuarded(JpegSession& session, Output output, RowSink& sink, JSAMPLE* rowBuffer) {
    if (setjmp(session.failed) != 0) {
        return false;
    }
    ReadAllRows(session, output, sink, rowBuffer);
    return true;
}

// Decodes the first `rows` rows of the columns from 0 to `columns` - 1 alone into `into`, packed.
bool ReadColumnsGuarded(JpegSession& session, Output output, JDIMENSION columns, JDIMENSION rows,
                        std::uint32_t* into, JSAMPLE* rowBuffer) {
    if (setjmp(session.failed) != 0) {
        return false;
    }
    JDIMENSION first = 0;
    jpeg_crop_scanline(&session.info, &first, &columns);
    while (session.info.output_scanline < rows) {
        const JDIMENSION row = session.info.output_scanline;
        ReadRows(session, output, into + std::size_t{row} * columns,
                 std::min(RowsPerRead, rows - row), rowBuffer);
    }
    return true;
}

// Goes back to the file's first byte and reads its header again, for a second decode.
bool RestartGuarded(JpegSession& session) {
    if (setjmp(session.failed) != 0) {
        return false;
    }
    jpeg_abort_decompress(&session.info);
    session.nextOffset = 0;
    session.source.bytes_in_buffer = 0;
    jpeg_read_header(&session.info, TRUE);
    return true;
}

// Owns a session and releases libjpeg's memory whichever way the decode ends.
class Decompressor {
public:
    Decompressor(const InputFile& file, RowSink& sink) : session_(std::make_unique<JpegSession>()) {
        PrepareSession(*session_, file, sink);
    }
    ~Decompressor() { jpeg_destroy_decompress(&session_->info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    JpegSession& Session() { return *session_; }

private:
    std::unique_ptr<JpegSession> session_;
};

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

bool SawEveryComponent(const JpegSession& session) {
    return session.componentsSeen == (1u << session.info.num_components) - 1;
}

// A file whose scans leave out a component would be shown with made-up values for it.
void CheckEveryComponentSeen(const JpegSession& session) {
    if (!SawEveryComponent(session)) {
        throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Jpeg);
    }
}

// Starts the decode into our pixels; for a progressive file read in one go this reads every scan,
// and for one read scan by scan nothing yet.
void Start(JpegSession& session, Output output) {
    session.info.out_color_space = LibjpegSpaceFor(output);
    if (!StartGuarded(session)) {
        throw *session.failure;
    }
    if (!session.info.buffered_image) {
        CheckEveryComponentSeen(session);
    }
}

// Columns decoded beyond the corner's: libjpeg makes the colour of the last column it decodes as at
// the image's edge, from fewer neighbours, so the corner's own columns stay as in the whole rows.
constexpr JDIMENSION CornerMargin = 16;

// Whether decoding the corner's columns alone is worth a second start: only a single scan can be
// read again for less than the whole decode, and only an image more than twice as wide as what is
// decoded for the corner leaves most of the rows' work to the later pass. libjpeg still reads all
// of each row's data, but the rest of the work, most of it, is done for those columns alone.
bool CornerComesFirst(JpegSession& session, Size corner) {
    return corner.width > 0 && corner.height > 0 && !jpeg_has_multiple_scans(&session.info) &&
           session.info.output_width > 2 * (static_cast<JDIMENSION>(corner.width) + CornerMargin);
}

// Decodes the corner's rows for its columns alone and hands the corner over, then starts the decode
// again from the file's first byte, to the same image.
void SendCornerFirst(JpegSession& session, Output output, RowSink& sink, JSAMPLE* rowBuffer) {
    const Size corner = sink.Corner();
    const auto width = static_cast<std::size_t>(corner.width);
    const std::size_t columns = width + CornerMargin;
    const auto rows = static_cast<std::size_t>(corner.height);
    std::vector<std::uint32_t> decoded(columns * rows);
    if (!ReadColumnsGuarded(session, output, static_cast<JDIMENSION>(columns),
                            static_cast<JDIMENSION>(rows), decoded.data(), rowBuffer)) {
        throw *session.failure;
    }
    std::vector<std::uint32_t> pixels(width * rows);
    for (std::size_t row = 0; row < rows; ++row) {
        std::copy_n(decoded.data() + row * columns, width, pixels.data() + row * width);
    }
    sink.SendCorner(pixels);

    const JDIMENSION toldWidth = session.info.image_width;
    const JDIMENSION toldHeight = session.info.image_height;
    const J_COLOR_SPACE toldSpace = session.info.jpeg_color_space;
    if (!RestartGuarded(session)) {
        throw *session.failure;
    }
    // The file may have changed meanwhile: the image must be the one the window was told of.
    if (session.info.image_width != toldWidth || session.info.image_height != toldHeight ||
        session.info.jpeg_color_space != toldSpace) {
        throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Jpeg);
    }
    Start(session, output);
}

// A progressive file read scan by scan: libjpeg keeps every scan's coefficients in the one buffer
// for the whole image that it would fill anyway, and the corner's rows are made from what has come
// so far whenever that is worth showing. Only those rows are made, of every column: libjpeg cannot
// narrow one of several passes over the same coefficients and widen the next again.
class ScanByScan {
public:
    ScanByScan(JpegSession& session, Output output, RowSink& sink, JSAMPLE* rowBuffer)
        : session_(session),
          output_(output),
          sink_(sink),
          rowBuffer_(rowBuffer),
          corner_(sink.Corner()) {
        if (corner_.width > 0 && corner_.height > 0) {
            rows_.resize(std::size_t{RowsPerRead} * session.info.output_width);
            picture_.resize(static_cast<std::size_t>(corner_.width) *
                            static_cast<std::size_t>(corner_.height));
        }
    }

    // Reads every scan, showing the corner after those that are worth it, then starts the pass
    // that makes the image's final rows.
    void ReadScans() {
        for (;;) {
            int reached = JPEG_SUSPENDED;
            if (!ConsumeScanGuarded(reached)) {
                throw *session_.failure;
            }
            if (reached == JPEG_REACHED_EOI) {
                break;
            }
            TellScansRead(session_, session_.info.input_scan_number);
            if (WorthShowing()) {
                ShowCorner();
            }
        }
        TellScansRead(session_, session_.scans);
        CheckEveryComponentSeen(session_);
        if (!StartFinalPassGuarded()) {
            throw *session_.failure;
        }
    }

private:
    // Reads on to the end of the next scan, or to the file's end marker.
    bool ConsumeScanGuarded(int& reached) {
        if (setjmp(session_.failed) != 0) {
            return false;
        }
        do {
            reached = jpeg_consume_input(&session_.info);
            WatchScans(reinterpret_cast<j_common_ptr>(&session_.info));
            // Our source never suspends; should libjpeg say it did, the data ended early.
            if (reached == JPEG_SUSPENDED) {
                session_.failure = DecodeFailure(FailureKind::Truncated, ImageFormat::Jpeg);
                ERREXIT(&session_.info, JERR_INPUT_EOF);
            }
        } while (reached != JPEG_SCAN_COMPLETED && reached != JPEG_REACHED_EOI);
        return true;
    }

    std::int64_t BytesRead() const {
        return session_.nextOffset - static_cast<std::int64_t>(session_.source.bytes_in_buffer);
    }

    // After the first scan, after the first that leaves no component without data, and after each
    // that brings another eighth of the file, but never after the last, which the rows show.
    bool WorthShowing() {
        const int scan = session_.info.input_scan_number;
        if (picture_.empty() || scan >= session_.scans) {
            return false;
        }
        const bool first = shown_ == 0;
        const bool everyComponent = !sawEveryComponent_ && SawEveryComponent(session_);
        sawEveryComponent_ = SawEveryComponent(session_);
        const bool anotherEighth = BytesRead() - bytesWhenShown_ >= session_.file->Size() / 8;
        return first || everyComponent || anotherEighth;
    }

    void ShowCorner() {
        if (!ReadCornerGuarded()) {
            throw *session_.failure;
        }
        ++shown_;
        bytesWhenShown_ = BytesRead();
        sink_.SendEarlyPicture(picture_);
    }

    // Makes the corner's rows from the scans read so far, then reads on to the next scan's start.
    bool ReadCornerGuarded() {
        if (setjmp(session_.failed) != 0) {
            return false;
        }
        // Smoothing the blocks of coefficients still missing costs more than the rest of the
        // corner's making; the early pictures show their blocks instead.
        session_.info.do_block_smoothing = FALSE;
        jpeg_start_output(&session_.info, session_.info.input_scan_number);
        const std::size_t width = session_.info.output_width;
        const auto height = static_cast<JDIMENSION>(corner_.height);
        const auto columns = static_cast<std::size_t>(corner_.width);
        while (session_.info.output_scanline < height) {
            const JDIMENSION first = session_.info.output_scanline;
            const JDIMENSION read = ReadRows(session_, output_, rows_.data(),
                                             std::min(RowsPerRead, height - first), rowBuffer_);
            for (JDIMENSION row = 0; row < read; ++row) {
                std::copy_n(rows_.data() + row * width, columns,
                            picture_.data() + (first + row) * columns);
            }
        }
        jpeg_finish_output(&session_.info);
        return true;
    }

    bool StartFinalPassGuarded() {
        if (setjmp(session_.failed) != 0) {
            return false;
        }
        session_.info.do_block_smoothing = TRUE;
        jpeg_start_output(&session_.info, session_.info.input_scan_number);
        return true;
    }

    JpegSession& session_;
    Output output_;
    RowSink& sink_;
    JSAMPLE* rowBuffer_;
    Size corner_;
    std::vector<std::uint32_t> rows_;     // RowsPerRead whole rows
    std::vector<std::uint32_t> picture_;  // the corner, packed
    int shown_ = 0;
    bool sawEveryComponent_ = false;
    std::int64_t bytesWhenShown_ = 0;
};

}  // namespace

void DecodeJpeg(const InputFile& file, RowSink& sink) {
    Decompressor decompressor(file, sink);
    JpegSession& session = decompressor.Session();
    if (!ReadHeaderGuarded(session)) {
        // A frame of no rows is valid only with a DNL segment after its first scan to give them.
        if (session.errors.msg_code == JERR_EMPTY_IMAGE &&
            WalkJpegSegments(file, MaxProgressiveScans).hasDnl) {
            session.failure = DecodeFailure(JpegKind::LinesDefinedLater);
        }
        throw *session.failure;
    }
    // libjpeg reads every scan before the first row, each a pass over the whole image.
    if (jpeg_has_multiple_scans(&session.info)) {
        session.scans = WalkJpegSegments(file, MaxProgressiveScans).scans;
        if (session.scans > MaxProgressiveScans) {
            throw DecodeFailure(FailureKind::TooManyScans);
        }
    }
    if (!IsReadable(session.info.jpeg_color_space)) {
        throw DecodeFailure(FailureKind::UnreadableColourSpace,
                            static_cast<std::uint64_t>(session.info.num_components));
    }
    const std::int64_t width = session.info.image_width;
    const std::int64_t height = session.info.image_height;
    if (!IsWithinPixelLimit(session.info.image_width, session.info.image_height)) {
        throw height == 0 || width == 0
            ? DecodeFailure(FailureKind::Corrupt, ImageFormat::Jpeg)
            : DecodeFailure(FailureKind::TooManyPixels, static_cast<std::uint64_t>(width),
                            static_cast<std::uint64_t>(height));
    }
    const Output output = OutputFor(session.info.jpeg_color_space);

    // The image goes to the sink band by band, so the decoder holds only our rows, at most the
    // image's size (512 MiB): whatever libjpeg needs beyond them must fit in what the budget
    // leaves.
    const auto rows = std::min<std::int64_t>(RowsPerRead, height);
    const auto rowBytes = output == Output::Words
                              ? 0
                              : static_cast<std::size_t>(rows) * static_cast<std::size_t>(width) *
                                    BytesPerSample(output);
    // A progressive file's early pictures take RowsPerRead whole rows of words more.
    const bool scanByScan = jpeg_has_multiple_scans(&session.info);
    const std::size_t earlyBytes = scanByScan
                                       ? static_cast<std::size_t>(rows) *
                                             static_cast<std::size_t>(width) * sizeof(std::uint32_t)
                                       : 0;
    session.info.mem->max_memory_to_use =
        static_cast<long>(MemoryBudgetBytes - static_cast<std::int64_t>(rowBytes + earlyBytes));
    session.info.buffered_image = scanByScan ? TRUE : FALSE;
    Start(session, output);
    std::vector<JSAMPLE> rowBuffer(rowBytes);
    sink.Begin(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    if (scanByScan) {
        ScanByScan(session, output, sink, rowBuffer.data()).ReadScans();
    } else if (CornerComesFirst(session, sink.Corner())) {
        SendCornerFirst(session, output, sink, rowBuffer.data());
    }
    if (!ReadRowsGuarded(session, output, sink, rowBuffer.data())) {
        throw *session.failure;
    }
}
