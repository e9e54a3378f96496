#pragma once

#include <string>

#include "platform/imagefile/internal/OpenedFile.h"
#include "platform/types/Bitmap.h"

// Decodes the open image file in a decoder process of its own (the program at decoderPath) and
// returns its image. The process gets the file's descriptor and nothing else of the window's; the
// wait for it goes through RunWhileWindowWaits. Whatever the decoder does, the load ends in the
// image or an ImageLoadError that says why: the decoder's own reason, or that it ran out of
// memory or time, stopped (crashed), or was killed. Nothing the decoder sends is trusted: a size
// over the pixel limit, a band out of order or a message of no known kind ends the load.
Bitmap DecodeInDecoderProcess(const OpenedFile& file, const std::string& decoderPath);
