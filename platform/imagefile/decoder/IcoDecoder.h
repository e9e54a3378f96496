#pragma once

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// Decodes the first image of a Windows icon or cursor into the sink: a bitmap (BmpDecoder.h) or a
// PNG (PngDecoder.h), whichever the file holds there. Throws DecodeFailure.
void DecodeIco(const InputFile& file, RowSink& sink);
