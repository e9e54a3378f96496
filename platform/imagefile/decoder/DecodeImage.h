#pragma once

#include "BufferFill.h"
#include "InputFile.h"
#include "RowSink.h"

// Decodes an image file into the sink, the format chosen from the file's first bytes whatever its
// name says: JPEG through libjpeg-turbo, PNG through libpng, GIF through giflib, X bitmaps by our
// own reader, every other format through Qt. Throws DecodeFailure; std::bad_alloc when memory runs
// out.
void DecodeImage(const InputFile& file, RowSink& sink, const BufferFill& fill);
