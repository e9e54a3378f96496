#pragma once

#include <chrono>
#include <string>

#include "platform/imagefile/LoadBitmap.h"
#include "platform/imagefile/internal/OpenedFile.h"
#include "platform/types/Bitmap.h"

// Decodes the open image file in a decoder process of its own (the program at decoderPath) and
// returns its image. The process gets the file's descriptor and the stream back, nothing else of
// the window's; the wait for it goes through RunWhileWindowWaits. Nothing the decoder sends is
// trusted and nothing it does can hold the window: every record is checked, every wait ends by one
// deadline, `deadline` after the start, and at the first record out of place, the deadline or the
// window's request to stop, the decoder is killed and reaped. The load ends in the image, an
// ImageLoadError in the window's own words (the decoder's reason, or how it ended), or
// WaitStopped. The load is followed through `watch`, as LoadBitmap says.
Bitmap DecodeInDecoderProcess(const OpenedFile& file, const std::string& decoderPath,
                              std::chrono::seconds deadline, const LoadWatch& watch = {});
