#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The image file as the decoder process has it: a descriptor opened by the window's process,
// read at offsets. The descriptor stays open; the process ends with the decode.
class InputFile {
public:
    explicit InputFile(int descriptor);
    // The bytes of whole from offset on, at most size of them, read as a file of their own (an
    // image inside an icon). The part ends where whole does.
    InputFile(const InputFile& whole, std::int64_t offset, std::int64_t size);

    // The file's size in bytes when the decode started.
    std::int64_t Size() const { return size_; }

    // Reads up to into.size() bytes at offset, leaving the file position alone. Returns the count
    // read, 0 at the end of the file, or -1 with errno set. Never throws, so it is safe inside the
    // C libraries' callbacks.
    ssize_t ReadAt(std::int64_t offset, std::span<unsigned char> into) const noexcept;

private:
    int descriptor_;
    std::int64_t start_ = 0;  // of the part, in the file
    std::int64_t size_ = 0;
};

// Reads a file front to back, a buffer at a time, for the parsers of our own that walk a file's
// text or segments byte by byte. Throws DecodeFailure when the file cannot be read.
class FileCursor {
public:
    explicit FileCursor(const InputFile& file);

    // The next byte, or nothing at the end of the file; Peek leaves it to be read.
    std::optional<unsigned char> Next();
    std::optional<unsigned char> Peek();
    // Moves past the next byte of that value; false when the file ends first.
    bool SkipPast(unsigned char value);
    // Moves count bytes on without reading them.
    void Skip(std::int64_t count);
    // Where the next byte lies in the file.
    std::int64_t Offset() const { return bufferOffset_ + static_cast<std::int64_t>(at_); }

private:
    bool Refill();

    const InputFile& file_;
    std::vector<unsigned char> buffer_;
    std::int64_t bufferOffset_ = 0;  // of buffer_[0] in the file
    std::size_t at_ = 0;
    std::size_t count_ = 0;
};
