#pragma once

#include <cstdint>

// The limits that keep any one load bounded in time and memory. The decoder process checks what
// it can before it takes memory; the kernel holds it to the rest.

constexpr std::int64_t MiB = std::int64_t{1} << 20;

// The most pixels an image may have: 128 Mi, a 512 MiB image (Bitmap::MaxPixels).
constexpr std::int64_t MaxPixels = std::int64_t{1} << 27;

// The most bytes an image file may have. The largest image any format we read needs at the pixel
// limit is about 1 GiB (an uncompressed 16-bit RGBA PNG); a larger file holds something else, and
// reading through it would only keep the window waiting.
constexpr std::int64_t MaxFileBytes = 1024 * MiB;

// The memory of one decoder process, 1.5 GiB: the image at the pixel limit (512 MiB) plus 1 GiB
// for the decoder's own working memory, which is what the largest decoders need at the pixel
// limit (a 16-bit PNG's rows, libjpeg's coefficients of a four-channel progressive JPEG, Qt's
// 8-byte-per-pixel images). The kernel holds the decoder's address space to it, beside what the
// process has mapped before its sandbox (code, libraries) and room for small buffers: memory
// reserved but never touched counts too. Under AddressSanitizer, whose shadow memory takes
// terabytes of address space, no such limit applies.
constexpr std::int64_t MemoryBudgetBytes = 1536 * MiB;

// The most memory a decoder's own intermediate image may take, beside our image at the limit.
constexpr std::int64_t DecoderWorkingBytes = MemoryBudgetBytes - MaxPixels * 4;

// The most scans a progressive JPEG may have. Each scan is a pass over the whole image, so a file
// of thousands of tiny scans would take minutes; libjpeg-turbo's own tools stop at 500 as well.
constexpr int MaxProgressiveScans = 500;

// The processor time one decode may take, enforced by the kernel on the decoder process. The
// largest images within the limits decode in a few seconds.
constexpr int DecoderCpuSeconds = 10;

// The time the window waits for a decoder in all, should the decoder wait on something other than
// the processor, or send records that never finish the image: then the window ends it.
constexpr int DecoderWallSeconds = 30;

// The bytes of our image of width x height pixels.
std::int64_t BitmapBytes(std::int64_t width, std::int64_t height);

// Whether an image of width x height pixels, each side given as the file states it (up to
// 2^32 - 1), has at least one pixel and at most MaxPixels. The arithmetic cannot overflow.
bool IsWithinPixelLimit(std::uint64_t width, std::uint64_t height);
