#pragma once

#include <stdexcept>
#include <string>

#include "platform/types/Translation.h"

// The kinds of error a command can end with; the window reports each under its kind's heading,
// translated where it is shown.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    virtual const char* Kind() const noexcept = 0;
};

// A component field holds text that is not a whole number.
class FormatError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override { return Translatable("ErrorKind", "Format error"); }
};

// A component field holds a whole number outside the 32-bit range.
class OverflowError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override {
        return Translatable("ErrorKind", "Overflow error");
    }
};

// The CMYK black part leaves nothing to divide by.
class DivideByZeroError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override {
        return Translatable("ErrorKind", "Division by zero");
    }
};

// A value passed to an operation lies outside the range it accepts.
class ArgumentError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override {
        return Translatable("ErrorKind", "Argument error");
    }
};

// An image file could not be opened or decoded.
class ImageLoadError : public CommandError {
public:
    using CommandError::CommandError;
    const char* Kind() const noexcept override { return Translatable("ErrorKind", "Image error"); }
};
