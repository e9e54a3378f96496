#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>

// The image file as the decoder process has it: a descriptor opened by the window's process,
// read at offsets. The descriptor stays open; the process ends with the decode.
class InputFile {
public:
    explicit InputFile(int descriptor);

    // The file's size in bytes when the decode started.
    std::int64_t Size() const { return size_; }

    // Reads up to into.size() bytes at offset, leaving the file position alone. Returns the count
    // read, 0 at the end of the file, or -1 with errno set. Never throws, so it is safe inside the
    // C libraries' callbacks.
    ssize_t ReadAt(std::int64_t offset, std::span<unsigned char> into) const noexcept;

private:
    int descriptor_;
    std::int64_t size_ = 0;
};
