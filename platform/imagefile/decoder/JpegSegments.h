#pragma once

#include "platform/imagefile/decoder/InputFile.h"

// What a walk over a JPEG file's segments finds, without decoding anything.
struct JpegSegments {
    int scans = 0;  // start-of-scan segments, each a pass over the image in a progressive file
    bool hasDnl = false;  // a DNL segment, which gives the height a frame leaves at 0
};

// Walks the file's segments from its start: each segment by its length, a scan's coded data by
// looking for the marker after it. Stops at the end marker, at the end of the file, or once it
// has counted more than scanLimit scans. Throws DecodeFailure when the file cannot be read.
JpegSegments WalkJpegSegments(const InputFile& file, int scanLimit);
