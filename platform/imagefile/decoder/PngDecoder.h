#pragma once

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// Decodes a PNG file of any colour type and bit depth with libpng into the sink, within the pixel
// limit: 16-bit samples are rounded to 8 bits, and transparency is kept. Text, colour profiles and
// unknown chunks are skipped unread, so metadata costs no memory. Throws DecodeFailure.
void DecodePng(const InputFile& file, RowSink& sink);
