#pragma once

#include <cstdint>
#include <string>

#include "Errors.h"

// The wording of every image load error. Each reason means exactly what it says: the file is
// truncated only when it ends before its image data does, corrupt only when its data is complete
// but wrong, too large only when a limit of ours refuses it, and so on.

// Cannot open "path": reason.
ImageLoadError CannotOpen(const std::string& path, const std::string& reason);
// Cannot read "path": reason. The general form of the errors below.
ImageLoadError CannotRead(const std::string& path, const std::string& reason);

// The file ends before its image data does.
ImageLoadError Truncated(const std::string& path, const std::string& format);
// The data is all there but does not make an image; detail says how, in the decoder's words.
ImageLoadError Corrupt(const std::string& path, const std::string& format,
                       const std::string& detail);
// A format whose structure we do not check ourselves, which Qt could not decode.
ImageLoadError Undecodable(const std::string& path, const std::string& format,
                           const std::string& detail);
// The file is none of the image formats the loader reads.
ImageLoadError NotAnImageFormat(const std::string& path);
// One of the loader's limits refuses the file; what names the limit and the file's figure.
ImageLoadError TooLarge(const std::string& path, const std::string& what);
// The system could not give the memory that decoding needs, within the loader's budget.
ImageLoadError NotEnoughMemory(const std::string& path);
// Reading the file failed; error is the errno value.
ImageLoadError ReadFailed(const std::string& path, int error);

// A byte count in MiB, rounded up, for messages.
std::string MiBText(std::int64_t bytes);
