#include "platform/imagefile/decoder/PngDecoder.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/imagefile/decoder/BufferFill.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

// Ancillary chunks that carry no pixels and may be large: libpng skips them without reading them
// into memory (unknown chunks are skipped too).
constexpr png_byte SkippedChunks[] = "iCCP\0iTXt\0sPLT\0tEXt\0zTXt\0eXIf";
constexpr int SkippedChunkCount = 6;
// The most memory libpng may take for any one ancillary chunk that it does read.
constexpr png_alloc_size_t ChunkMemoryBytes = 1 << 20;

// One decode's state. It is plain data with no destructor, so longjmp may leave any frame that
// uses it.
struct PngSession {
    png_structp png;
    png_infop info;
    const InputFile* file;
    std::int64_t nextOffset;
    std::optional<DecodeFailure> failure;
    // A palette image's colours, alpha from its tRNS chunk, as our words; its rows come from
    // libpng as indices, each checked against them.
    std::array<std::uint32_t, 256> palette;
    int paletteColours;  // 0 for an image of another colour type
    // Whether libpng's last allocation failed: libpng recovers from some (an optional chunk's),
    // so only an error that follows at once is memory running out.
    bool allocationFailed;
};
static_assert(std::is_trivially_destructible_v<PngSession>);

PngSession& SessionOf(png_const_structrp png) {
    return *static_cast<PngSession*>(png_get_error_ptr(png));
}

[[noreturn]] void LeaveDecode(png_structp png, png_const_charp) {
    PngSession& session = SessionOf(png);
    if (!session.failure) {
        session.failure = session.allocationFailed
                              ? DecodeFailure(FailureKind::OutOfMemory)
                              : DecodeFailure(FailureKind::Corrupt, ImageFormat::Png);
    }
    png_longjmp(png, 1);
}

// Warnings concern chunks libpng then ignores (a bad checksum on metadata, or one it had no
// memory for, say): the pixels are whole, and the decode goes on.
void IgnoreWarning(png_structp png, png_const_charp) {
    SessionOf(png).allocationFailed = false;
}

png_voidp Allocate(png_structp png, png_alloc_size_t bytes) {
    void* memory = std::malloc(bytes);
    static_cast<PngSession*>(png_get_mem_ptr(png))->allocationFailed = memory == nullptr;
    return memory;
}

void Free(png_structp, png_voidp memory) {
    std::free(memory);
}

// The file ending before libpng has what it needs is an error of its own: the file is truncated.
void ReadInput(png_structp png, png_bytep into, std::size_t count) {
    PngSession& session = *static_cast<PngSession*>(png_get_io_ptr(png));
    while (count > 0) {
        const ssize_t got = session.file->ReadAt(session.nextOffset, {into, count});
        if (got <= 0) {
            session.failure = got < 0 ? ReadFailure(errno)
                                      : DecodeFailure(FailureKind::Truncated, ImageFormat::Png);
            png_error(png, got < 0 ? "read error" : "unexpected end of file");
        }
        session.nextOffset += got;
        into += got;
        count -= static_cast<std::size_t>(got);
    }
}

// Every image becomes 8-bit samples of blue, green, red and alpha in memory order, which is our
// 0xAARRGGBB word on a little-endian machine (alpha, red, green, blue on a big-endian one).
void AskForOurWords(png_structp png) {
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    if constexpr (std::endian::native == std::endian::little) {
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_set_bgr(png);
    } else {
        png_set_add_alpha(png, 0xff, PNG_FILLER_BEFORE);
    }
}

// libpng would give an index past the palette the colour black, a pixel the file does not give,
// so a palette image's indices are turned into colours here. Takes the palette, and asks for an
// index a byte.
void TakePalette(PngSession& session) {
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(session.png, session.info, &colours, &count);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(session.png, session.info, &alphas, &alphaCount, nullptr);
    session.paletteColours = std::clamp(count, 0, 256);
    for (int i = 0; i < session.paletteColours; ++i) {
        const png_color& colour = colours[i];
        const std::uint32_t alpha = i < alphaCount ? alphas[i] : 0xff;
        session.palette[static_cast<std::size_t>(i)] =
            alpha << 24 | std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
            colour.blue;
    }
    png_set_packing(session.png);
}

// Turns a row of width index bytes, at the start of row, into their colours, in place from the
// end (each word lies at or past the index it replaces). False at an index past the palette.
bool ColourIndices(const PngSession& session, std::uint32_t* row, std::int32_t width) {
    const auto* indices = reinterpret_cast<const unsigned char*>(row);
    for (std::int32_t x = width; x-- > 0;) {
        const unsigned index = indices[x];
        if (index >= static_cast<unsigned>(session.paletteColours)) {
            return false;
        }
        row[x] = session.palette[index];
    }
    return true;
}

void ReadRows(PngSession& session, RowSink& sink, std::int32_t width, std::int32_t height) {
    const auto rowPixels = static_cast<std::size_t>(width);
    for (std::int32_t first = 0; first < height;) {
        const std::int32_t count = std::min(sink.BandRows(), height - first);
        std::uint32_t* band = sink.Band(first, count).data();
        for (std::int32_t i = 0; i < count; ++i) {
            std::uint32_t* row = band + static_cast<std::size_t>(i) * rowPixels;
            png_read_row(session.png, reinterpret_cast<png_bytep>(row), nullptr);
            if (session.paletteColours > 0 && !ColourIndices(session, row, width)) {
                throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Png);
            }
        }
        sink.Written(count);
        first += count;
    }
}

// The blocks that an interlaced image's pixels stand for once each pass has been read: the first
// pass gives every eighth pixel of every eighth row, the last every pixel the others left.
constexpr Size BlocksAfterPass[] = {{8, 8}, {4, 8}, {4, 4}, {2, 4}, {2, 2}, {1, 2}, {1, 1}};

// A palette image's rows hold indices until its last pass has been read, since libpng combines
// each pass with the rows as they stand: the corner's pixels that stand for blocks of `block`, in
// their colours (the others are left unset). Corrupt at an index past the palette.
Bitmap CornerColours(const PngSession& session, const Bitmap& image, Size corner, Size block) {
    Bitmap colours = Bitmap::WithUnsetPixels(corner.width, corner.height);
    for (std::int32_t y = 0; y < corner.height; y += block.height) {
        const auto* indices = reinterpret_cast<const unsigned char*>(image.ScanLine(y));
        std::uint32_t* row = colours.ScanLine(y);
        for (std::int32_t x = 0; x < corner.width; x += block.width) {
            if (indices[x] >= session.paletteColours) {
                throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Png);
            }
            row[x] = session.palette[indices[x]];
        }
    }
    return colours;
}

// An interlaced image comes in seven passes over the whole image, so it is decoded whole first;
// each pass shows the corner, in blocks, as soon as it has gone over the corner's rows, and the
// last the corner's own pixels.
void ReadInterlaced(PngSession& session, int passes, Bitmap& image, RowSink& sink) {
    const Size corner = sink.Corner();
    for (int pass = 0; pass < passes; ++pass) {
        for (std::int32_t y = 0; y < image.Height(); ++y) {
            png_read_row(session.png, reinterpret_cast<png_bytep>(image.ScanLine(y)), nullptr);
            if (y + 1 == corner.height && corner.width > 0 && pass < std::ssize(BlocksAfterPass)) {
                const Size block = BlocksAfterPass[pass];
                if (session.paletteColours > 0) {
                    SendCornerInBlocks(CornerColours(session, image, corner, block), block, sink);
                } else {
                    SendCornerInBlocks(image, block, sink);
                }
            }
        }
    }
}

struct Header {
    std::int32_t width;
    std::int32_t height;
    int passes;
};

// The steps that call into libpng. On an error libpng calls LeaveDecode, which longjmps back to
// the setjmp here; these functions, and every frame the jump leaves, hold only plain data.
bool ReadHeaderGuarded(PngSession& session, Header& header) {
    if (setjmp(png_jmpbuf(session.png)) != 0) {
        return false;
    }
    png_set_read_fn(session.png, &session, ReadInput);
    png_set_user_limits(session.png, MaxPixels, MaxPixels);
    png_set_chunk_malloc_max(session.png, ChunkMemoryBytes);
    png_set_keep_unknown_chunks(session.png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(session.png, PNG_HANDLE_CHUNK_NEVER, SkippedChunks,
                                SkippedChunkCount);
    png_read_info(session.png, session.info);
    if (png_get_color_type(session.png, session.info) == PNG_COLOR_TYPE_PALETTE) {
        TakePalette(session);
    } else {
        AskForOurWords(session.png);
    }
    header.passes = png_set_interlace_handling(session.png);
    png_read_update_info(session.png, session.info);
    header.width = static_cast<std::int32_t>(png_get_image_width(session.png, session.info));
    header.height = static_cast<std::int32_t>(png_get_image_height(session.png, session.info));
    return true;
}

bool ReadRowsGuarded(PngSession& session, RowSink& sink, const Header& header) {
    if (setjmp(png_jmpbuf(session.png)) != 0) {
        return false;
    }
    ReadRows(session, sink, header.width, header.height);
    return true;
}

bool ReadInterlacedGuarded(PngSession& session, int passes, Bitmap& image, RowSink& sink) {
    if (setjmp(png_jmpbuf(session.png)) != 0) {
        return false;
    }
    ReadInterlaced(session, passes, image, sink);
    return true;
}

// Owns libpng's structures and frees them whichever way the decode ends.
class PngReader {
public:
    explicit PngReader(const InputFile& file) {
        session_.file = &file;
        session_.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &session_, LeaveDecode,
                                                IgnoreWarning, &session_, Allocate, Free);
        session_.info = session_.png != nullptr ? png_create_info_struct(session_.png) : nullptr;
        if (session_.info == nullptr) {
            png_destroy_read_struct(&session_.png, nullptr, nullptr);
            throw DecodeFailure(FailureKind::OutOfMemory);
        }
    }
    ~PngReader() { png_destroy_read_struct(&session_.png, &session_.info, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    PngSession& Session() { return session_; }

private:
    PngSession session_{};
};

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The size the header chunk, which comes first in every PNG, declares: refused as too large here,
// in our words, where libpng would only call the header invalid. Sides above 2^31 - 1 are invalid.
void CheckDeclaredSize(const InputFile& file) {
    std::array<unsigned char, 24> start{};
    if (file.ReadAt(0, start) != static_cast<ssize_t>(start.size()) ||
        std::memcmp(&start[12], "IHDR", 4) != 0) {
        return;  // libpng says what is wrong
    }
    const std::uint32_t width = BigEndian32(&start[16]);
    const std::uint32_t height = BigEndian32(&start[20]);
    if (width <= PNG_UINT_31_MAX && height <= PNG_UINT_31_MAX && width > 0 && height > 0 &&
        !IsWithinPixelLimit(width, height)) {
        throw DecodeFailure(FailureKind::TooManyPixels, width, height);
    }
}

}  // namespace

void DecodePng(const InputFile& file, RowSink& sink) {
    CheckDeclaredSize(file);
    PngReader reader(file);
    PngSession& session = reader.Session();
    Header header{};
    if (!ReadHeaderGuarded(session, header)) {
        throw *session.failure;
    }
    if (header.passes == 1) {
        sink.Begin(header.width, header.height);
        if (!ReadRowsGuarded(session, sink, header)) {
            throw *session.failure;
        }
        return;
    }
    Bitmap image = ImageForFullWriter(header.width, header.height);
    sink.Begin(header.width, header.height);
    if (!ReadInterlacedGuarded(session, header.passes, image, sink)) {
        throw *session.failure;
    }
    for (std::int32_t y = 0; session.paletteColours > 0 && y < header.height; ++y) {
        if (!ColourIndices(session, image.ScanLine(y), header.width)) {
            throw DecodeFailure(FailureKind::Corrupt, ImageFormat::Png);
        }
    }
    SendRows(image, sink);
}
