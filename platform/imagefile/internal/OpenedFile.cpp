#include "platform/imagefile/internal/OpenedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/imagefile/internal/LoadErrors.h"
#include "platform/types/Translation.h"

namespace {

std::string NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) {
        return Translate("LoadErrors", "it is a directory, not a regular file");
    }
    if (S_ISFIFO(mode)) {
        return Translate("LoadErrors", "it is a named pipe (FIFO), not a regular file");
    }
    if (S_ISCHR(mode)) {
        return Translate("LoadErrors", "it is a character device, not a regular file");
    }
    if (S_ISBLK(mode)) {
        return Translate("LoadErrors", "it is a block device, not a regular file");
    }
    if (S_ISSOCK(mode)) {
        return Translate("LoadErrors", "it is a socket, not a regular file");
    }
    return Translate("LoadErrors", "it is a special file, not a regular file");
}

std::string SystemReports(int error) {
    return FillIn(Translate("LoadErrors", "the system reports: %1"), {std::strerror(error)});
}

std::string WhyOpenFailed(const std::string& path, int error) {
    switch (error) {
        case ENOENT:
            return Translate("LoadErrors", "the file does not exist");
        case EACCES:
        case EPERM:
            return Translate("LoadErrors", "permission denied");
        case ELOOP:
            return Translate("LoadErrors",
                             "its symbolic links form a loop (or a chain too long to follow)");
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
    return SystemReports(error);
}

// Why a file with this status cannot serve as an image file, if it cannot.
std::optional<ImageLoadError> ProblemWith(const struct stat& status, const std::string& path) {
    if (!S_ISREG(status.st_mode)) {
        return CannotOpen(path, NotRegular(status.st_mode));
    }
    if (status.st_size == 0) {
        return CannotRead(path, Translate("LoadErrors", "the file is empty"));
    }
    return std::nullopt;
}

struct DescriptorAndSize {
    int descriptor;
    std::int64_t size;
};

// Checks the file that is open, not the path, which may point elsewhere by now.
DescriptorAndSize OpenNonEmptyRegularFile(const std::string& path) {
    // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        throw CannotOpen(path, WhyOpenFailed(path, errno));
    }
    struct stat status {};
    std::optional<ImageLoadError> problem = fstat(descriptor, &status) != 0
                                                ? CannotOpen(path, SystemReports(errno))
                                                : ProblemWith(status, path);
    if (problem) {
        close(descriptor);
        throw std::move(*problem);
    }
    return {descriptor, status.st_size};
}

}  // namespace

OpenedFile::OpenedFile(const std::string& path) : path_(path) {
    const DescriptorAndSize opened = OpenNonEmptyRegularFile(path);
    descriptor_ = opened.descriptor;
    size_ = opened.size;
}

OpenedFile::~OpenedFile() {
    close(descriptor_);
}
