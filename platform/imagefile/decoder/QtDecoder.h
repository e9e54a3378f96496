#pragma once

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// Loads Qt's image plugins, so that no decode has to open one; done before the sandbox closes.
void LoadQtDecoders();

// Decodes any image format Qt reads, chosen from the file's content whatever its name says, into
// the sink, within the pixel limit. Qt writes into images started at zero, so pixels a format
// leaves out (those a run-length BMP skips) are transparent black, or colour 0 of its table. A
// reader that runs out of file is not trusted to have written every pixel: the file is decoded
// once more into an image started otherwise, and if the two differ the file is truncated; a file
// too short for the pixels its header fixes is refused before Qt reads it. Throws DecodeFailure:
// not an image format, truncated, too large, corrupt (a colour index past the file's colour
// table), or Qt could not decode it.
void DecodeWithQt(const InputFile& file, RowSink& sink);
