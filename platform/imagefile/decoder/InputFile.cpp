#include "platform/imagefile/decoder/InputFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/imagefile/protocol/DecodeFailure.h"

InputFile::InputFile(int descriptor) : descriptor_(descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        throw ReadFailure(errno);
    }
    size_ = status.st_size;
}

ssize_t InputFile::ReadAt(std::int64_t offset, std::span<unsigned char> into) const noexcept {
    ssize_t count = 0;
    do {
        count = pread(descriptor_, into.data(), into.size(), static_cast<off_t>(offset));
    } while (count < 0 && errno == EINTR);
    return count;
}
