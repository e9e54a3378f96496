#pragma once

#include <cstdint>
#include <span>

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"
#include "platform/imagefile/protocol/DecodeFailure.h"

// Decodes a BMP into the sink, every kind Windows and OS/2 write: 1-, 4- and 8-bit colour tables
// (short ones too), 16-, 24- and 32-bit pixels with their usual layout or with bit-field masks of
// any width, alpha masks included, rows stored from the top or the bottom, and 4- and 8-bit
// run-length coding. A channel of n bits is scaled to 8 as v x 255 / (2^n - 1), rounded. Pixels
// that a run-length bitmap skips (with a delta, or by ending a row or the bitmap early) are
// transparent black. Throws DecodeFailure: truncated when the file ends before its pixels do,
// corrupt when its header, masks, runs or colour indices make no sense, UnreadableBmpKind for the
// rare kinds we leave out (2- and 64-bit pixels, embedded JPEG or PNG, Huffman and 24-bit
// run-length coding).
void DecodeBmp(const InputFile& file, RowSink& sink);

// Decodes the bitmap of an icon or a cursor: a BMP without its file header, at offset, whose
// height counts its colour rows and the 1-bit mask rows after them. Pixels the mask sets are
// transparent black; a 32-bit bitmap's own alpha is used instead whenever any pixel has one.
// Failures name format.
void DecodeIconBitmap(const InputFile& file, std::int64_t offset, ImageFormat format,
                      RowSink& sink);
