#include "LoadErrors.h"

#include <cstring>

ImageLoadError CannotOpen(const std::string& path, const std::string& reason) {
    return ImageLoadError("Cannot open \"" + path + "\": " + reason + ".");
}

ImageLoadError CannotRead(const std::string& path, const std::string& reason) {
    return ImageLoadError("Cannot read \"" + path + "\": " + reason + ".");
}

ImageLoadError Truncated(const std::string& path, const std::string& format) {
    return CannotRead(path, "the file is truncated: it ends before its " + format + " data does");
}

ImageLoadError Corrupt(const std::string& path, const std::string& format,
                       const std::string& detail) {
    return CannotRead(path, "the " + format + " data is corrupt (" + detail + ")");
}

ImageLoadError Undecodable(const std::string& path, const std::string& format,
                           const std::string& detail) {
    return CannotRead(path, "Qt could not decode its " + format + " data (" + detail + ")");
}

ImageLoadError NotAnImageFormat(const std::string& path) {
    return CannotRead(path, "it is not an image in a format ColourLab reads");
}

ImageLoadError TooLarge(const std::string& path, const std::string& what) {
    return CannotRead(path, "it is too large: " + what);
}

ImageLoadError NotEnoughMemory(const std::string& path) {
    return CannotRead(path, "there is not enough memory to decode it");
}

ImageLoadError ReadFailed(const std::string& path, int error) {
    return CannotRead(path,
                      std::string("the file could not be read (") + std::strerror(error) + ")");
}

std::string MiBText(std::int64_t bytes) {
    constexpr std::int64_t MiB = std::int64_t{1} << 20;
    return std::to_string((bytes + MiB - 1) / MiB) + " MiB";
}
