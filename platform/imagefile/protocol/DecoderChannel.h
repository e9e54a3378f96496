#pragma once

#include <cstdint>

// How the decoder process hands its image to the window's process: one byte stream over one pipe,
// which the window reads straight into its own image. The stream holds the image's size; then, for
// a progressive JPEG or an interlaced image, early, coarser pictures of the top-left corner that
// the window shows first as the scans or passes come (between them, for the JPEG, how many of its
// scans the decoder has read); then, if the decoder can bring it sooner than the rows it lies in,
// that corner; then the image's pixels in bands of whole rows from the top, each band a record of
// its byte count followed by those bytes, then a record that ends it; or, wherever it stops, a
// record of why there is no image. Nothing is shared but the pipe, which only the decoder writes
// (lending it the pages of its bands): the window reads them out of the pipe, copying them into its
// own image, and neither process maps any memory of the other.

// colourlab-decoder takes two arguments, the width and the height of the corner the window shows
// first, as decimal numbers; colourlab-decoder-qt, which it hands some files on to, takes none
// (Qt's readers send no corner ahead). Each starts with these descriptors beside standard input,
// output and error, which lead nowhere.
constexpr int ImageDescriptor = 3;     // the image file, read-only
constexpr int ToWindowDescriptor = 4;  // the stream's writing end

enum class RecordKind : std::uint32_t {
    ImageSize = 1,  // first: the width, second: the height; the stream's first record
    Band = 2,       // first: the bytes of pixels that follow the record, at least one
    End = 3,        // every pixel has been sent
    Failure = 4,    // failure: the FailureKind; first and second: its numbers
    Corner = 5,     // first: the width, second: the height of the corner asked for, clipped to
                    // the image; its pixels follow, row by row. At most once, before any band.
    Scans = 6,      // first: the scans read, second: all the scans, at most MaxProgressiveScans;
                    // before any band, never fewer read than the last time
    Early = 7,      // an early, coarser picture of the corner, numbers and pixels as for Corner.
                    // Before any band and the Corner, at most one for each scan told read, or
                    // MaxInterlacePasses - 1 for a file that tells no scans: the last scan or
                    // pass gives the image's own pixels.
};

// The passes of an interlaced image: a PNG's seven (a GIF has four).
constexpr std::uint64_t MaxInterlacePasses = 7;

struct StreamRecord {
    RecordKind kind;
    std::uint32_t failure;
    std::uint64_t first;
    std::uint64_t second;
};

// The bytes of pixels a band holds at most, unless one row alone is larger: 128 KiB keeps a band in
// the caches from the decoder's write to the window's read.
constexpr std::uint64_t BandBytes = std::uint64_t{1} << 17;

// The pipe's buffer, which the window asks for: room for a few bands, so that the decoder goes on
// decoding while the window reads.
constexpr int PipeBufferBytes = 1 << 20;
