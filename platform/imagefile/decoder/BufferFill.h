#pragma once

#include <cstdint>
#include <span>

#include "platform/types/Bitmap.h"

// Sets every word of words to word. It copies ever larger runs of the words already set, so that
// an image of hundreds of megabytes is filled at the speed of memcpy, also under the sanitizers.
void FillWords(std::span<std::uint32_t> words, std::uint32_t word);

// An image for a decoder that writes every pixel or fails (libpng's interlaced images, which come
// in passes over the whole image). Its pixels are left unset: filling them first would cost a
// whole extra pass over a large image. It is defined alone in FullWriterImage.cpp, so that the
// fuzzer, which checks that such a decoder does write every pixel, can link a definition of its
// own that fills each image with a pattern.
Bitmap ImageForFullWriter(std::int32_t width, std::int32_t height);
