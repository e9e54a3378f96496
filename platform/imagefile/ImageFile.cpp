#include "ImageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "ImageDecoding.h"

namespace {

std::string KindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe (FIFO)";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a special file";
}

std::string NotRegular(mode_t mode) {
    return "it is " + KindOfFile(mode) + ", not a regular file";
}

std::string WhyOpenFailed(const std::string& path, int error) {
    switch (error) {
        case ENOENT:
            return "the file does not exist";
        case EACCES:
        case EPERM:
            return "permission denied";
        case ELOOP:
            return "its symbolic links form a loop (or a chain too long to follow)";
        case ENXIO: {
            // A socket, or a device with nothing behind it: look at the path only to say which.
            struct stat status {};
            if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
                return NotRegular(status.st_mode);
            }
            break;
        }
        default:
            break;
    }
    return std::string("the system reports: ") + std::strerror(error);
}

// Why the open file cannot serve as an image file, if it cannot. It checks the file that is open,
// not the path, which may point elsewhere by now.
std::optional<ImageLoadError> ProblemWith(int descriptor, const std::string& path) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        return CannotOpen(path, std::string("the system reports: ") + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return CannotOpen(path, NotRegular(status.st_mode));
    }
    if (status.st_size == 0) {
        return CannotRead(path, "the file is empty");
    }
    return std::nullopt;
}

int OpenNonEmptyRegularFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        throw CannotOpen(path, WhyOpenFailed(path, errno));
    }
    if (std::optional<ImageLoadError> problem = ProblemWith(descriptor, path)) {
        close(descriptor);
        throw std::move(*problem);
    }
    return descriptor;
}

}  // namespace

ImageFile::ImageFile(const std::string& path)
    : path_(path), descriptor_(OpenNonEmptyRegularFile(path)) {}

ImageFile::~ImageFile() {
    close(descriptor_);
}

ssize_t ImageFile::ReadAt(std::int64_t offset, std::span<unsigned char> into) const noexcept {
    ssize_t count = 0;
    do {
        count = pread(descriptor_, into.data(), into.size(), static_cast<off_t>(offset));
    } while (count < 0 && errno == EINTR);
    return count;
}
