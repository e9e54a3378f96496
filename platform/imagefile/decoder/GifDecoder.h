#pragma once

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// Decodes the first image of a GIF file with giflib into the sink: the logical screen (grown to
// hold the image if it is smaller), transparent where the image does not cover it or where its
// pixels are transparent. Image data that ends before the image's last pixel, in a complete file
// or a cut one, is refused as truncated. Throws DecodeFailure.
void DecodeGif(const InputFile& file, RowSink& sink);
