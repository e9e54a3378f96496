#pragma once

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// True when the file is an X bitmap (XBM): its first #define comes before anything but white
// space and comments.
bool IsXbm(const InputFile& file);

// Decodes an X bitmap into the sink: black where a bit is set, white elsewhere. The file is C
// source: its width and height are #defines and its bits a list of hex bytes (X11) or shorts
// (X10), laid out however the writer liked (all on one line, say), comments anywhere. Qt's own
// reader misreads long lines and makes up the pixels of a list that stops early, so this reads the
// text itself. Throws DecodeFailure: truncated when the file ends before the list does, corrupt
// when the list ends early or holds what is not a number of its kind.
void DecodeXbm(const InputFile& file, RowSink& sink);
