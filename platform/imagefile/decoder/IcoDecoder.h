#pragma once

#include <span>

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// True when the file starts as a Windows icon or cursor does: a directory of at least one image.
bool HasIcoSignature(std::span<const unsigned char> start);
// Whether such a file is a cursor rather than an icon.
bool IsCursor(std::span<const unsigned char> start);

// Decodes the first image of an icon or cursor into the sink: a bitmap (BmpDecoder.h) or a PNG
// (PngDecoder.h), whichever the file holds there. Throws DecodeFailure.
void DecodeIco(const InputFile& file, RowSink& sink);
