/*
 * Words each way an image load can fail as a translated sentence wrapped in an ImageLoadError. The
 * functions return the error and leave throwing to the caller. Messages are built from the inside
 * out: a reason is filled in first, size and limit failures gain a "too large" prefix, and the
 * result goes into an outer sentence with the path. DecoderFailed turns a failure the decoder
 * reported into such a message, while the other Decoder functions word what the caller observed
 * about the decoder itself. Nothing is shared between calls, so they can come in any order.
 */
#include "platform/imagefile/internal/LoadErrors.h"

#include <cstring>

#include "platform/imagefile/protocol/ImageFormats.h"
#include "platform/imagefile/protocol/LoadLimits.h"
#include "platform/types/NumberFormat.h"
#include "platform/types/Translation.h"

namespace {

// A count or a size as the user's locale writes it, digits grouped. Every number here is below
// 2^63: the decoder's sizes are checked to fit before they are worded.
std::string Number(std::uint64_t value) {
    // Callers cast signed counts to unsigned to get here, and this cast turns them back. A value
    // of 2^63 or more would come out negative.
    return WholeNumber(static_cast<std::int64_t>(value), UserNumberFormat());
}

// The text passes through two templates: this one adds the prefix, then CannotRead adds the path
// and the full stop. So what must be a clause without closing punctuation.
ImageLoadError TooLarge(const std::string& path, const std::string& what) {
    return CannotRead(path, FillIn(Translate("LoadErrors", "it is too large: %1"), {what}));
}

// The format's usual name, the same in every language.
std::string FormatName(ImageFormat format) {
    // A format without a row gets the word "image", so that sentences built around the name still
    // read well, as in "the image data is corrupt". Only that fallback is translated.
    const FormatRow* row = RowOf(format);
    return row != nullptr ? std::string(row->name) : Translate("LoadErrors", "image");
}

// Gives only the fragment that DecoderFailed puts in brackets after "a kind of JPEG that ColourLab
// does not read". Second() is used for SamplePrecision alone, where it holds the bits per sample:
// 12 gives "samples of 12 bits".
std::string JpegKindText(const DecodeFailure& failure) {
    switch (failure.Jpeg()) {
        case JpegKind::SamplePrecision:
            return FillIn(Translate("LoadErrors", "samples of %1 bits"),
                          {Number(failure.Second())});
        case JpegKind::LosslessCoding:
            return Translate("LoadErrors", "lossless coding");
        case JpegKind::HierarchicalCoding:
            return Translate("LoadErrors", "hierarchical coding");
        case JpegKind::LinesDefinedLater:
            return Translate("LoadErrors", "its height is given only after its first scan");
        // Leaves the switch for the general wording below, which also covers a value that matches
        // no case. With no default label, a compiler can warn when a new kind is added but not
        // worded here.
        case JpegKind::UnknownProcess:
            break;
    }
    return Translate("LoadErrors",
                     "a coding process that ColourLab's JPEG library was built "
                     "without");
}

// The BMP counterpart of JpegKindText, also a fragment for brackets. The last kind breaks out to
// the final return, so the function returns a text whatever value it is given.
std::string BmpKindText(const DecodeFailure& failure) {
    switch (failure.Bmp()) {
        case BmpKind::TwoBitPixels:
            return Translate("LoadErrors", "pixels of 2 bits");
        case BmpKind::SixtyFourBitPixels:
            return Translate("LoadErrors", "pixels of 64 bits");
        case BmpKind::EmbeddedJpeg:
            return Translate("LoadErrors", "a JPEG image inside it");
        case BmpKind::EmbeddedPng:
            return Translate("LoadErrors", "a PNG image inside it");
        case BmpKind::HuffmanCoding:
            return Translate("LoadErrors", "Huffman coding");
        case BmpKind::RunLength24:
            break;
    }
    return Translate("LoadErrors", "run-length coding of 24-bit pixels");
}

// States the limit twice, as a pixel count and as the memory a bitmap of that many pixels takes.
// BitmapBytes wants a width and a height, so the limit is passed as a single row of MaxPixels
// pixels.
ImageLoadError TooManyPixels(const std::string& path, std::uint64_t width, std::uint64_t height) {
    return TooLarge(
        path, FillIn(Translate("LoadErrors",
                               "the image is %1 × %2 pixels, more than the %3 "
                               "pixels (%4) an image may have here"),
                     {Number(width), Number(height), Number(static_cast<std::uint64_t>(MaxPixels)),
                      MiBText(static_cast<std::uint64_t>(BitmapBytes(MaxPixels, 1)))}));
}

}  // namespace

ImageLoadError CannotOpen(const std::string& path, const std::string& reason) {
    return ImageLoadError(
        FillIn(Translate("LoadErrors", "Cannot open “%1”: %2."), {path, reason}));
}

// The template supplies the closing full stop, so reason must come without one. Nearly all the
// messages here end up in this sentence; only CannotOpen has its own.
ImageLoadError CannotRead(const std::string& path, const std::string& reason) {
    return ImageLoadError(
        FillIn(Translate("LoadErrors", "Cannot read “%1”: %2."), {path, reason}));
}

// The file's size is given to the byte but the limit in MiB, so a file just over the limit still
// shows a figure of its own.
ImageLoadError FileTooLarge(const std::string& path, std::int64_t bytes) {
    return TooLarge(path, FillIn(Translate("LoadErrors",
                                           "the file has %1 bytes, more than "
                                           "the %2 an image file may have here"),
                                 {Number(static_cast<std::uint64_t>(bytes)),
                                  MiBText(static_cast<std::uint64_t>(MaxFileBytes))}));
}

// What First() and Second() mean depends on the kind: width and height for TooManyPixels, a
// channel count in First() for UnreadableColourSpace, and a system error number in First() for
// ReadFailed. Reading them under another kind would put a wrong number in the message.
ImageLoadError DecoderFailed(const std::string& path, const DecodeFailure& failure) {
    const std::string format = FormatName(failure.Format());
    switch (failure.Kind()) {
        case FailureKind::NotAnImage:
            return CannotRead(
                path, Translate("LoadErrors", "it is not an image in a format ColourLab reads"));
        case FailureKind::Truncated:
            return CannotRead(path, FillIn(Translate("LoadErrors",
                                                     "the file is truncated: it "
                                                     "ends before its %1 data does"),
                                           {format}));
        case FailureKind::Corrupt:
            return CannotRead(path,
                              FillIn(Translate("LoadErrors", "the %1 data is corrupt"), {format}));
        case FailureKind::QtCouldNotDecode:
            return CannotRead(
                path, FillIn(Translate("LoadErrors", "Qt's reader could not decode its %1 data"),
                             {format}));
        case FailureKind::UnreadableJpegKind:
            return CannotRead(
                path, FillIn(Translate("LoadErrors",
                                       "it is a kind of JPEG that ColourLab does not read (%1)"),
                             {JpegKindText(failure)}));
        case FailureKind::UnreadableBmpKind:
            return CannotRead(
                path, FillIn(Translate("LoadErrors",
                                       "it is a kind of BMP that ColourLab does not read (%1)"),
                             {BmpKindText(failure)}));
        case FailureKind::UnreadableColourSpace:
            return CannotRead(path, FillIn(Translate("LoadErrors",
                                                     "its JPEG data has %1 channels, in no "
                                                     "colour space ColourLab reads"),
                                           {Number(failure.First())}));
        case FailureKind::TooManyPixels:
            return TooManyPixels(path, failure.First(), failure.Second());
        case FailureKind::TooManyScans:
            return TooLarge(path,
                            FillIn(Translate("LoadErrors",
                                             "the progressive JPEG has more than %1 scans, "
                                             "the most ColourLab decodes"),
                                   {Number(static_cast<std::uint64_t>(MaxProgressiveScans))}));
        // Differs from OutOfMemory below in what ran out: here libjpeg's working memory alone is
        // named, there the whole decoding. Both quote the same budget.
        case FailureKind::OverLibjpegBudget:
            return TooLarge(path, FillIn(Translate("LoadErrors",
                                                   "libjpeg's working memory for it would exceed "
                                                   "the %1 a load may take here"),
                                         {MiBText(static_cast<std::uint64_t>(MemoryBudgetBytes))}));
        case FailureKind::OutOfMemory:
            return DecoderOutOfMemory(path);
        case FailureKind::ReadFailed:
            return CannotRead(path, FillIn(Translate("LoadErrors",
                                                     "the file could not be read "
                                                     "(%1)"),
                                           {SystemText(static_cast<int>(failure.First()))}));
    }
    // Reached only when the kind matches no case above. Such a report cannot be worded, so it is
    // treated as a message ColourLab does not understand.
    return DecoderBrokeProtocol(path);
}

// Concerns processor time, a fixed limit, and counts as "too large". The two deadline errors below
// take their number of seconds from the caller and say only that the file cannot be read.
ImageLoadError DecoderTookTooLong(const std::string& path) {
    return TooLarge(path, FillIn(Translate("LoadErrors",
                                           "decoding it took longer than %1 seconds of "
                                           "processor time, the most a load may take here"),
                                 {Number(static_cast<std::uint64_t>(DecoderCpuSeconds))}));
}

ImageLoadError DecoderOutOfMemory(const std::string& path) {
    return TooLarge(path, FillIn(Translate("LoadErrors",
                                           "decoding it needs more than %1 of memory, the most "
                                           "a load may take here"),
                                 {MiBText(static_cast<std::uint64_t>(MemoryBudgetBytes))}));
}

// For a decoder that was silent up to the deadline; DecoderDidNotFinish is for one whose image was
// still incomplete. The text says ColourLab ended the decoder, but nothing here does that: the
// caller must, or the message is untrue.
ImageLoadError DecoderSentNothing(const std::string& path, std::chrono::seconds deadline) {
    return CannotRead(path, FillIn(Translate("LoadErrors",
                                             "the decoder sent nothing in %1 seconds, and "
                                             "ColourLab ended it"),
                                   {Number(static_cast<std::uint64_t>(deadline.count()))}));
}

ImageLoadError DecoderDidNotFinish(const std::string& path, std::chrono::seconds deadline) {
    return CannotRead(path, FillIn(Translate("LoadErrors",
                                             "the decoder had not sent the whole image after %1 "
                                             "seconds, and ColourLab ended it"),
                                   {Number(static_cast<std::uint64_t>(deadline.count()))}));
}

ImageLoadError DecoderLingered(const std::string& path,
                               std::chrono::steady_clock::duration waited) {
    // In tenths of a second: the wait is a second unless the load's deadline cut it short.
    const auto tenths = std::chrono::round<std::chrono::duration<std::int64_t, std::deci>>(waited);
    // The count becomes a double before the division, since whole-number division would turn 7
    // tenths into 0 instead of 0.7. A wait of 1040 ms rounds to 10 tenths and is passed on as 1.0.
    // An exact half goes to the even tenth, so 250 ms gives 0.2.
    return CannotRead(
        path,
        FillIn(Translate("LoadErrors",
                         "the decoder closed its stream before it sent the whole image or a "
                         "reason, and as it did not end, ColourLab ended it %1 s later"),
               {DecimalNumber(static_cast<double>(tenths.count()) / 10, UserNumberFormat())}));
}

// Also the fallback of DecoderFailed, so the wording has to suit any unintelligible message,
// including a failure report with an unknown kind.
ImageLoadError DecoderBrokeProtocol(const std::string& path) {
    return CannotRead(path, Translate("LoadErrors",
                                      "the decoder sent something ColourLab does not understand, "
                                      "and ColourLab ended it"));
}

// Takes a signal number, whereas DecoderEndedEarly takes an exit status. The caller has to tell
// the two apart, and to choose DecoderKilled when the cause lies outside the decoder.
ImageLoadError DecoderCrashed(const std::string& path, int signal) {
    return CannotRead(
        path, FillIn(Translate("LoadErrors", "the decoder stopped on this file (signal %1)"),
                     {Number(static_cast<std::uint64_t>(signal))}));
}

ImageLoadError DecoderEndedEarly(const std::string& path, int status) {
    return CannotRead(path, FillIn(Translate("LoadErrors",
                                             "the decoder ended with status %1 before it sent "
                                             "the whole image"),
                                   {Number(static_cast<std::uint64_t>(status))}));
}

ImageLoadError DecoderKilled(const std::string& path) {
    return CannotRead(path, Translate("LoadErrors",
                                      "the decoder was killed, by the system or another program, "
                                      "before it finished"));
}

// error is a system error number such as errno holds. It is passed in because errno itself may
// have changed by the time the message is built.
ImageLoadError DecoderNotStarted(const std::string& path, const std::string& decoder, int error) {
    return CannotRead(path, FillIn(Translate("LoadErrors",
                                             "ColourLab's image decoder %1 could not be started "
                                             "(%2)"),
                                   {decoder, SystemText(error)}));
}

// The returned string is a copy, so a later strerror call that reuses its buffer cannot change it.
// The words come from the C library and do not pass through Translate.
std::string SystemText(int error) {
    return std::strerror(error);
}

// Rounds up, so a size just over a limit never reads as equal to it: 3 MiB and one byte gives 4,
// exactly 3 MiB gives 3, and 0 stays 0. Testing the remainder avoids adding to bytes first, which
// could overflow near the top of the range.
std::string MiBText(std::uint64_t bytes) {
    constexpr auto mebibyte = static_cast<std::uint64_t>(MiB);
    const std::uint64_t mebibytes = bytes / mebibyte + (bytes % mebibyte != 0 ? 1 : 0);
    return FillIn(Translate("LoadErrors", "%1 MiB"), {Number(mebibytes)});
}
