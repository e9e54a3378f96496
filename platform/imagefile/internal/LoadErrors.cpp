#include "LoadErrors.h"

#include <cstring>

#include "Translation.h"

ImageLoadError CannotOpen(const std::string& path, const std::string& reason) {
    return ImageLoadError(
        FillIn(Translate("LoadErrors", "Cannot open \"%1\": %2."), {path, reason}));
}

ImageLoadError CannotRead(const std::string& path, const std::string& reason) {
    return ImageLoadError(
        FillIn(Translate("LoadErrors", "Cannot read \"%1\": %2."), {path, reason}));
}

ImageLoadError Truncated(const std::string& path, const std::string& format) {
    return CannotRead(
        path,
        FillIn(Translate("LoadErrors", "the file is truncated: it ends before its %1 data does"),
               {format}));
}

ImageLoadError Corrupt(const std::string& path, const std::string& format,
                       const std::string& detail) {
    return CannotRead(
        path, FillIn(Translate("LoadErrors", "the %1 data is corrupt (%2)"), {format, detail}));
}

ImageLoadError Undecodable(const std::string& path, const std::string& format,
                           const std::string& detail) {
    return CannotRead(path, FillIn(Translate("LoadErrors", "Qt could not decode its %1 data (%2)"),
                                   {format, detail}));
}

ImageLoadError NotAnImageFormat(const std::string& path) {
    return CannotRead(path,
                      Translate("LoadErrors", "it is not an image in a format ColourLab reads"));
}

ImageLoadError TooLarge(const std::string& path, const std::string& what) {
    return CannotRead(path, FillIn(Translate("LoadErrors", "it is too large: %1"), {what}));
}

ImageLoadError NotEnoughMemory(const std::string& path) {
    return CannotRead(path, Translate("LoadErrors", "there is not enough memory to decode it"));
}

ImageLoadError ReadFailed(const std::string& path, int error) {
    return CannotRead(path, FillIn(Translate("LoadErrors", "the file could not be read (%1)"),
                                   {std::strerror(error)}));
}

std::string MiBText(std::int64_t bytes) {
    constexpr std::int64_t MiB = std::int64_t{1} << 20;
    return FillIn(Translate("LoadErrors", "%1 MiB"), {std::to_string((bytes + MiB - 1) / MiB)});
}
