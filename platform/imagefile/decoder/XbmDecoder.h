#pragma once

#include <span>

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// True when the file starts as an X bitmap (XBM) does, with a #define.
bool HasXbmSignature(std::span<const unsigned char> start);

// Decodes an X bitmap into the sink: black where a bit is set, white elsewhere. The file is C
// source: its width and height are #defines and its bits a list of hex bytes, laid out however the
// writer liked (all on one line, say). Qt's own reader misreads long lines and makes up the pixels
// of a list that stops early, so this reads the text itself. Throws DecodeFailure: truncated when
// the file ends before the list does, corrupt when the list ends early or holds what is not a byte.
void DecodeXbm(const InputFile& file, RowSink& sink);
