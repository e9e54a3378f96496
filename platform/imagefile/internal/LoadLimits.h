#pragma once

#include <cstdint>
#include <string>

#include "Bitmap.h"

// The limits that keep any one load bounded in time and memory, and the checks that refuse a
// file over them with a "too large" error before the memory is taken.

constexpr std::int64_t MiB = std::int64_t{1} << 20;

// The most bytes an image file may have. The largest image any format we read needs at the pixel
// limit is about 1 GiB (an uncompressed 16-bit RGBA PNG); a larger file holds something else, and
// reading through it would only keep the window waiting.
constexpr std::int64_t MaxFileBytes = 1024 * MiB;

// The memory budget of one load, 1.5 GiB: the image at the pixel limit (Bitmap::MaxPixels words,
// 512 MiB) plus 1 GiB for the decoder's own working memory, which is what the largest decoder
// intermediates at the pixel limit need (Qt's 8-byte-per-pixel image of a 16-bit PNG, or
// libjpeg's coefficients of a four-channel progressive JPEG). The image, the decoder's
// intermediates and libjpeg's working memory together stay within it; small buffers of a few
// MiB (rows, tables) are not counted.
constexpr std::int64_t MemoryBudgetBytes = 1536 * MiB;

// The most scans a progressive JPEG may have. Each scan is a pass over the whole image, so a file
// of thousands of tiny scans would take minutes; libjpeg-turbo's own tools stop at 500 as well.
constexpr int MaxProgressiveScans = 500;

// The bytes of our image of width x height pixels.
std::int64_t BitmapBytes(std::int64_t width, std::int64_t height);

// Throws "too large" when an image of width x height exceeds Bitmap::MaxPixels.
void CheckPixelCount(const std::string& path, std::int64_t width, std::int64_t height);
// Throws "too large" when the file is larger than MaxFileBytes.
void CheckFileSize(const std::string& path, std::int64_t bytes);
// Throws "too large" when a load needing these bytes at once would exceed MemoryBudgetBytes.
void CheckMemory(const std::string& path, std::int64_t bytes);
