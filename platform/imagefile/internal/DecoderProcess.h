#pragma once

#include <chrono>
#include <string>

#include "platform/imagefile/LoadBitmap.h"
#include "platform/imagefile/internal/OpenedFile.h"
#include "platform/types/Bitmap.h"

// Decodes the open image file in a decoder process of its own (the program at decoderPath) and
// returns its image. The process gets the file's descriptor and the stream back, nothing else of
// the window's; the wait for it goes through RunWhileWindowWaits. Nothing the decoder sends is
// trusted and nothing it does can hold the window: every record is checked, and every wait ends
// by the load's deadline, `deadline` after the start, or sooner at the window's request to stop,
// but for a killed decoder's, which is short. At the first record out of place, the deadline or
// the request to stop, the decoder is killed with its process group (every process it started
// that stayed in it) and reaped, or reaped later should the kernel not have ended it by then. The
// load ends in the image, an ImageLoadError in the window's own words (the decoder's reason, or
// how it ended), or WaitStopped. The load is followed through `watch`, as LoadBitmap says.
Bitmap DecodeInDecoderProcess(const OpenedFile& file, const std::string& decoderPath,
                              std::chrono::seconds deadline, const LoadWatch& watch = {});
