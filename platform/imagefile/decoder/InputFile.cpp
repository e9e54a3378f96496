/*
 * Reads a file with pread at explicit offsets, so a file and the parts made from it share one
 * descriptor without disturbing each other. A part adds its start to each offset and ends at its
 * own size. The cursor fetches blocks through ReadAt and serves bytes and searches from its
 * buffer, refilling once that is used up.
 */
#include "platform/imagefile/decoder/InputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/imagefile/protocol/DecodeFailure.h"

namespace {

// As the JPEG decoder's own source reads: few system calls, and little memory.
constexpr std::size_t CursorBufferBytes = 64 * 1024;

}  // namespace

InputFile::InputFile(int descriptor) : descriptor_(descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        throw ReadFailure(errno);
    }
    size_ = status.st_size;
}

// In a whole of 100 bytes, offset 90 and size 50 give a part of 10 bytes, and offset 200 an empty
// one. size_ is worked out from start_, so start_ must stay declared before it.
InputFile::InputFile(const InputFile& whole, std::int64_t offset, std::int64_t size)
    : descriptor_(whole.descriptor_),
      start_(whole.start_ + std::clamp<std::int64_t>(offset, 0, whole.size_)),
      size_(std::clamp<std::int64_t>(size, 0, whole.size_ - (start_ - whole.start_))) {}

ssize_t InputFile::ReadAt(std::int64_t offset, std::span<unsigned char> into) const noexcept {
    if (offset < 0 || offset >= size_) {
        return 0;
    }
    const auto left = static_cast<std::size_t>(size_ - offset);
    into = into.first(std::min(into.size(), left));
    ssize_t count = 0;
    // A signal may interrupt pread before it reads anything; that is no failure, so it tries
    // again.
    do {
        count = pread(descriptor_, into.data(), into.size(), static_cast<off_t>(start_ + offset));
    } while (count < 0 && errno == EINTR);
    return count;
}

FileCursor::FileCursor(const InputFile& file) : file_(file), buffer_(CursorBufferBytes) {}

bool FileCursor::Refill() {
    // Counts the used bytes before at_ is reset, so Offset() is the same after the refill.
    bufferOffset_ += static_cast<std::int64_t>(at_);
    const ssize_t got = file_.ReadAt(bufferOffset_, buffer_);
    if (got < 0) {
        throw ReadFailure(errno);
    }
    at_ = 0;
    count_ = static_cast<std::size_t>(got);
    return count_ > 0;
}

std::optional<unsigned char> FileCursor::Peek() {
    if (at_ >= count_ && !Refill()) {
        return std::nullopt;
    }
    return buffer_[at_];
}

std::optional<unsigned char> FileCursor::Next() {
    const std::optional<unsigned char> byte = Peek();
    at_ += byte ? 1 : 0;
    return byte;
}

bool FileCursor::SkipPast(unsigned char value) {
    while (at_ < count_ || Refill()) {
        const void* found = std::memchr(&buffer_[at_], value, count_ - at_);
        if (found != nullptr) {
            at_ = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - &buffer_[0]) +
                  1;
            return true;
        }
        at_ = count_;
    }
    return false;
}

void FileCursor::Skip(std::int64_t count) {
    const auto buffered = static_cast<std::int64_t>(count_ - at_);
    if (count <= buffered) {
        at_ += static_cast<std::size_t>(count);
        return;
    }
    // With 100 bytes buffered from offset 0 and 40 used, skipping 500 gives 100 + (500 - 60) =
    // 540. The emptied buffer makes the next read refill from there.
    bufferOffset_ += static_cast<std::int64_t>(count_) + (count - buffered);
    at_ = 0;
    count_ = 0;
}
