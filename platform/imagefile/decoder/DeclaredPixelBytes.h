#pragma once

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/protocol/DecodeFailure.h"

// Refuses as truncated a file of a format whose header fixes how many bytes its pixels take
// (binary PBM, PGM and PPM) when it is too short to hold
// them, before any pixel memory is taken: Qt's readers first make, and clear, the whole image the
// header declares. format is the format Qt's reader found the file to be. The bound
// counts only the pixels, so it never refuses a file Qt reads whole. Other files, and sizes over
// the pixel limit, are left to Qt. Throws DecodeFailure.
void RefuseFileShorterThanItsPixels(const InputFile& file, ImageFormat format);
