#pragma once

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"

// Decodes a JPEG file of any colour space (grey, YCbCr, RGB, CMYK, YCCK) with libjpeg-turbo into
// the sink, within the loader's limits: the pixel limit, the memory budget (libjpeg's own working
// memory included) and the progressive scan limit. Any warning about damaged data ends the decode,
// and so does a file whose scans leave out a component. Throws DecodeFailure.
void DecodeJpeg(const InputFile& file, RowSink& sink);
