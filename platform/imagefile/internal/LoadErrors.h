#pragma once

#include <cstdint>
#include <string>

#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/types/Errors.h"

// The wording of every image load error. Each reason means exactly what it says: the file is
// truncated only when it ends before its image data does, corrupt only when its data is complete
// but wrong, too large only when a limit of ours refuses it, and so on.

// Cannot open "path": reason.
ImageLoadError CannotOpen(const std::string& path, const std::string& reason);
// Cannot read "path": reason. The general form of the errors below.
ImageLoadError CannotRead(const std::string& path, const std::string& reason);

// The file is larger than MaxFileBytes.
ImageLoadError FileTooLarge(const std::string& path, std::int64_t bytes);
// Why the decoder could not make an image of the file, in the user's words.
ImageLoadError DecoderFailed(const std::string& path, const DecodeFailure& failure);
// The decoder ran past its processor time, or (wallClock) kept the window waiting too long.
ImageLoadError DecoderTookTooLong(const std::string& path, bool wallClock);
// The decoder ran out of the memory a load may take.
ImageLoadError DecoderOutOfMemory(const std::string& path);
// The decoder ended without an image or a reason: it crashed, say; detail tells how it ended.
ImageLoadError DecoderStopped(const std::string& path, const std::string& detail);
// The decoder was killed from outside, by the system or another program.
ImageLoadError DecoderKilled(const std::string& path);
// The decoder program could not be started.
ImageLoadError DecoderNotStarted(const std::string& path, const std::string& decoder, int error);

// A byte count in MiB, rounded up, for messages.
std::string MiBText(std::int64_t bytes);
