#include "platform/imagefile/internal/LoadErrors.h"

#include <cstring>

#include "platform/imagefile/protocol/LoadLimits.h"
#include "platform/types/Translation.h"

namespace {

ImageLoadError TooLarge(const std::string& path, const std::string& what) {
    return CannotRead(path, FillIn(Translate("LoadErrors", "it is too large: %1"), {what}));
}

ImageLoadError Truncated(const std::string& path, const std::string& format) {
    return CannotRead(
        path,
        FillIn(Translate("LoadErrors", "the file is truncated: it ends before its %1 data does"),
               {format}));
}

ImageLoadError TooManyPixels(const std::string& path, const std::string& width,
                             const std::string& height) {
    return TooLarge(path, FillIn(Translate("LoadErrors",
                                           "the image is %1 x %2 pixels, more than the %3 "
                                           "pixels (%4) an image may have here"),
                                 {width, height, std::to_string(MaxPixels),
                                  MiBText(BitmapBytes(MaxPixels, 1))}));
}

// The image's bytes as the decoder sent them, a number it made; shown in MiB when it is one.
std::string ImageMiB(const std::string& bytes) {
    try {
        return MiBText(std::stoll(bytes));
    } catch (const std::exception&) {
        return bytes;
    }
}

}  // namespace

ImageLoadError CannotOpen(const std::string& path, const std::string& reason) {
    return ImageLoadError(
        FillIn(Translate("LoadErrors", "Cannot open \"%1\": %2."), {path, reason}));
}

ImageLoadError CannotRead(const std::string& path, const std::string& reason) {
    return ImageLoadError(
        FillIn(Translate("LoadErrors", "Cannot read \"%1\": %2."), {path, reason}));
}

ImageLoadError FileTooLarge(const std::string& path, std::int64_t bytes) {
    return TooLarge(path, FillIn(Translate("LoadErrors",
                                           "the file has %1 bytes, more than "
                                           "the %2 an image file may have here"),
                                 {std::to_string(bytes), MiBText(MaxFileBytes)}));
}

ImageLoadError DecoderFailed(const std::string& path, const DecodeFailure& failure) {
    const std::vector<std::string>& details = failure.Details();
    switch (failure.Kind()) {
        case FailureKind::NotAnImage:
            return CannotRead(
                path, Translate("LoadErrors", "it is not an image in a format ColourLab reads"));
        case FailureKind::Truncated:
            return Truncated(path, details[0]);
        case FailureKind::Corrupt:
            return CannotRead(path, FillIn(Translate("LoadErrors", "the %1 data is corrupt (%2)"),
                                           {details[0], details[1]}));
        case FailureKind::QtCouldNotDecode:
            return CannotRead(
                path, FillIn(Translate("LoadErrors", "Qt could not decode its %1 data (%2)"),
                             {details[0], details[1]}));
        case FailureKind::UnreadableJpegKind:
            return CannotRead(
                path, FillIn(Translate("LoadErrors",
                                       "it is a kind of JPEG that ColourLab does not read (%1)"),
                             {details[0]}));
        case FailureKind::UnreadableColourSpace:
            return CannotRead(path, FillIn(Translate("LoadErrors",
                                                     "its JPEG data has %1 channels, in no "
                                                     "colour space ColourLab reads"),
                                           {details[0]}));
        case FailureKind::TooManyPixels:
            return TooManyPixels(path, details[0], details[1]);
        case FailureKind::TooManyScans:
            return TooLarge(path, FillIn(Translate("LoadErrors",
                                                   "the progressive JPEG has more than %1 scans, "
                                                   "the most ColourLab decodes"),
                                         {std::to_string(MaxProgressiveScans)}));
        case FailureKind::OverLibjpegBudget:
            return TooLarge(path, FillIn(Translate("LoadErrors",
                                                   "its image (%1) and libjpeg's working memory "
                                                   "need more than the %2 a load may take here"),
                                         {ImageMiB(details[0]), MiBText(MemoryBudgetBytes)}));
        case FailureKind::OutOfMemory:
            return DecoderOutOfMemory(path);
        case FailureKind::ReadFailed:
            return CannotRead(
                path,
                FillIn(Translate("LoadErrors", "the file could not be read (%1)"), {details[0]}));
    }
    return DecoderStopped(path,
                          Translate("LoadErrors", "it gave a reason ColourLab does not know"));
}

ImageLoadError DecoderTookTooLong(const std::string& path, bool wallClock) {
    return wallClock
               ? TooLarge(path,
                          FillIn(Translate("LoadErrors", "decoding it took longer than %1 seconds"),
                                 {std::to_string(DecoderWallSeconds)}))
               : TooLarge(path, FillIn(Translate("LoadErrors",
                                                 "decoding it took longer than %1 seconds of "
                                                 "processor time, the most a load may take here"),
                                       {std::to_string(DecoderCpuSeconds)}));
}

ImageLoadError DecoderOutOfMemory(const std::string& path) {
    return TooLarge(path, FillIn(Translate("LoadErrors",
                                           "decoding it needs more than %1 of memory, the most "
                                           "a load may take here"),
                                 {MiBText(MemoryBudgetBytes)}));
}

ImageLoadError DecoderStopped(const std::string& path, const std::string& detail) {
    return CannotRead(
        path, FillIn(Translate("LoadErrors", "the decoder stopped on this file (%1)"), {detail}));
}

ImageLoadError DecoderKilled(const std::string& path) {
    return CannotRead(path, Translate("LoadErrors",
                                      "the decoder was killed, by the system or another program, "
                                      "before it finished"));
}

ImageLoadError DecoderNotStarted(const std::string& path, const std::string& decoder, int error) {
    return CannotRead(path, FillIn(Translate("LoadErrors",
                                             "ColourLab's image decoder %1 could not be started "
                                             "(%2)"),
                                   {decoder, std::strerror(error)}));
}

std::string MiBText(std::int64_t bytes) {
    return FillIn(Translate("LoadErrors", "%1 MiB"), {std::to_string((bytes + MiB - 1) / MiB)});
}
