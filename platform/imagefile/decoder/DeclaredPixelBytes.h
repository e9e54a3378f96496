#pragma once

#include <string>

#include "platform/imagefile/decoder/InputFile.h"

// Refuses as truncated a file of a format whose header fixes how many bytes its pixels take
// (uncompressed BMP, an icon's first bitmap, binary PBM, PGM and PPM) when it is too short to hold
// them, before any pixel memory is taken: Qt's readers first make, and clear, the whole image the
// header declares. format is the name Qt's reader gives the file's format, in capitals. The bound
// counts only the pixels, so it never refuses a file Qt reads whole. Other files, and sizes over
// the pixel limit, are left to Qt. Throws DecodeFailure.
void RefuseFileShorterThanItsPixels(const InputFile& file, const std::string& format);
