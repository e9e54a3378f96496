#pragma once

#include <span>

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// True when the file's first bytes, `leading`, may start an X bitmap (XBM), whose first #define
// comes before anything but white space and comments: when they show its start, or show nothing
// but white space and comments. DecodeXbm reads on for the rest.
bool MayBeXbm(std::span<const unsigned char> leading);

// Decodes an X bitmap into the sink: black where a bit is set, white elsewhere. The file is C
// source: its width and height are #defines and its bits a list of hex bytes (X11) or shorts
// (X10), laid out however the writer liked (all on one line, say), comments anywhere. Qt's own
// reader misreads long lines and makes up the pixels of a list that stops early, so this reads the
// text itself. Throws DecodeFailure: truncated when the file ends before the list does, corrupt
// when the list ends early or holds what is not a number of its kind, not an image when anything
// but white space and comments comes before its first #define.
void DecodeXbm(const InputFile& file, RowSink& sink);
