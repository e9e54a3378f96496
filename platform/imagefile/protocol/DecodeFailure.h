#pragma once

#include <cstdint>
#include <optional>

#include "platform/imagefile/protocol/ImageFormats.h"

// Why the decoder could not make an image of a file. The decoder process knows neither the file's
// name nor the user's language, and the window takes no words from it: a failure is a kind and at
// most two numbers whose meaning the kind gives, and the window's process words it (LoadErrors).

// The kinds of JPEG that ColourLab does not read.
enum class JpegKind : std::uint32_t {
    SamplePrecision,  // samples of other than 8 bits; the second number gives the bits
    LosslessCoding,
    HierarchicalCoding,
    LinesDefinedLater,  // the height given only after the first scan (a DNL marker)
    UnknownProcess,     // a coding process libjpeg-turbo was built without
};

// The kinds of BMP that ColourLab does not read.
enum class BmpKind : std::uint32_t {
    TwoBitPixels,
    SixtyFourBitPixels,
    EmbeddedJpeg,
    EmbeddedPng,
    HuffmanCoding,  // OS/2's 1-bit Huffman coding
    RunLength24,    // OS/2's 24-bit run-length coding
};

enum class FailureKind : std::uint32_t {
    NotAnImage,             // no numbers
    Truncated,              // the format
    Corrupt,                // the format
    QtCouldNotDecode,       // the format
    UnreadableJpegKind,     // the JpegKind; for SamplePrecision, the bits
    UnreadableColourSpace,  // the number of channels
    TooManyPixels,          // the width, the height
    TooManyScans,           // no numbers
    OverLibjpegBudget,      // no numbers
    OutOfMemory,            // no numbers
    ReadFailed,             // the system's error number (errno)
    UnreadableBmpKind,      // the BmpKind
};

// Thrown inside the decoder process and sent to the window, which takes it back with Checked.
// Plain data, so that a C library's decode state may hold one across a longjmp.
class DecodeFailure {
public:
    constexpr explicit DecodeFailure(FailureKind kind, std::uint64_t first = 0,
                                     std::uint64_t second = 0)
        : kind_(kind), first_(first), second_(second) {}
    constexpr DecodeFailure(FailureKind kind, ImageFormat format)
        : DecodeFailure(kind, static_cast<std::uint64_t>(format)) {}
    constexpr DecodeFailure(JpegKind jpegKind, std::uint64_t bits = 0)
        : DecodeFailure(FailureKind::UnreadableJpegKind, static_cast<std::uint64_t>(jpegKind),
                        bits) {}
    constexpr explicit DecodeFailure(BmpKind bmpKind)
        : DecodeFailure(FailureKind::UnreadableBmpKind, static_cast<std::uint64_t>(bmpKind)) {}

    FailureKind Kind() const { return kind_; }
    std::uint64_t First() const { return first_; }
    std::uint64_t Second() const { return second_; }
    ImageFormat Format() const { return static_cast<ImageFormat>(first_); }
    JpegKind Jpeg() const { return static_cast<JpegKind>(first_); }
    BmpKind Bmp() const { return static_cast<BmpKind>(first_); }

    // The failure the numbers give, as the window receives them; nothing when the kind is unknown
    // or a number lies outside what the kind allows, so that every failure the window words
    // means what it says.
    static std::optional<DecodeFailure> Checked(std::uint32_t kind, std::uint64_t first,
                                                std::uint64_t second);

private:
    FailureKind kind_;
    std::uint64_t first_;
    std::uint64_t second_;
};

// The failure to read the file, from the system's error number.
inline DecodeFailure ReadFailure(int errorNumber) {
    return DecodeFailure(FailureKind::ReadFailed, static_cast<std::uint64_t>(errorNumber));
}
