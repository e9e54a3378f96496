#pragma once

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// Which decoder a file needs, from its content, whatever its name says: JPEG through
// libjpeg-turbo, PNG through libpng, GIF through giflib, BMP, icons, cursors and X bitmaps by
// readers of our own, every other
// format through Qt's readers (QtDecoder.h), which only the decoder program made for them loads.
enum class DecoderKind { Jpeg, Png, Gif, Bmp, Ico, Xbm, Qt };
DecoderKind DecoderFor(const InputFile& file);

// Decodes the file into the sink with the decoder of that kind, which is not Qt. Throws
// DecodeFailure; std::bad_alloc when memory runs out.
void DecodeImage(DecoderKind kind, const InputFile& file, RowSink& sink);
