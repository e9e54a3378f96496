#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/types/Translation.h"

// The kinds of error a command can end with; the window reports each under its kind's heading,
// translated where it is shown. An error about what the user typed names the component field
// to mend (0 for the first), which takes the focus once the report is closed.
class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message,
                          std::optional<std::size_t> fieldToMend = std::nullopt)
        : std::runtime_error(message), fieldToMend_(fieldToMend) {}
    virtual const char* Kind() const noexcept = 0;
    std::optional<std::size_t> FieldToMend() const noexcept { return fieldToMend_; }

private:
    std::optional<std::size_t> fieldToMend_;
};

// A component field holds text that is not a whole number.
class FormatError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override {
        return Translatable("ErrorKind", "Not a whole number");
    }
};

// A component field holds a whole number outside the 32-bit range.
class OverflowError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override {
        return Translatable("ErrorKind", "Number too big");
    }
};

// The CMYK black part leaves nothing to divide by.
class DivideByZeroError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override {
        return Translatable("ErrorKind", "Black has no CMYK form");
    }
};

// A value passed to an operation lies outside the range it accepts.
class ArgumentError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override {
        return Translatable("ErrorKind", "Value out of range");
    }
};

// A colour channel lies outside 0..255.
class ChannelRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
    const char* Kind() const noexcept override {
        return Translatable("ErrorKind", "Colour channel out of range");
    }
};

// An image file could not be opened or decoded.
class ImageLoadError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override {
        return Translatable("ErrorKind", "Picture could not be opened");
    }
};
