#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

// An image file opened for reading and known to be a non-empty regular file. Opening refuses
// directories, FIFOs, devices and sockets without ever blocking on them, and checks the file it
// has actually opened, so the file cannot be swapped between the check and the use.
class OpenedFile {
public:
    // Throws ImageLoadError naming the path and, in plain words, why it cannot be used.
    explicit OpenedFile(const std::string& path);
    ~OpenedFile();
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    const std::string& Path() const { return path_; }
    int Descriptor() const { return descriptor_; }
    // The file's size in bytes when it was opened.
    std::int64_t Size() const { return size_; }

private:
    std::string path_;
    int descriptor_ = -1;
    std::int64_t size_ = 0;
};
