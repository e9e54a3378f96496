#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why the decoder could not make an image of a file. The decoder process knows neither the file's
// name nor the user's language: it sends the kind and its figures, and the window's process words
// them (LoadErrors).
enum class FailureKind : std::uint32_t {
    NotAnImage,             // no details
    Truncated,              // the format's name
    Corrupt,                // the format's name, the decoder's words
    QtCouldNotDecode,       // the format's name, Qt's words
    UnreadableJpegKind,     // libjpeg's words (12-bit samples, lossless coding, ...)
    UnreadableColourSpace,  // the number of channels
    TooManyPixels,          // width, height
    TooManyScans,           // no details
    OverLibjpegBudget,      // the image's bytes
    OutOfMemory,            // no details
    ReadFailed,             // the system's words
};

class DecodeFailure : public std::exception {
public:
    explicit DecodeFailure(FailureKind kind, std::vector<std::string> details = {});

    FailureKind Kind() const { return kind_; }
    const std::vector<std::string>& Details() const { return details_; }
    const char* what() const noexcept override { return "the image could not be decoded"; }

    // The bytes the decoder process sends, and the failure back from them; nothing when they are
    // not a well-formed failure of a known kind with its details.
    std::string Serialized() const;
    static std::optional<DecodeFailure> Parse(std::string_view bytes);

private:
    FailureKind kind_;
    std::vector<std::string> details_;
};

// The number of details each kind carries.
std::size_t DetailCountOf(FailureKind kind);
