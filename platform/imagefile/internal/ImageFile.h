#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>
#include <string>

// An image file opened for reading and known to be a non-empty regular file. Opening refuses
// directories, FIFOs, devices and sockets without ever blocking on them, and checks the file it
// has actually opened, so the file cannot be swapped between the check and the use.
class ImageFile {
public:
    // Throws ImageLoadError naming the path and, in plain words, why it cannot be used.
    explicit ImageFile(const std::string& path);
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    const std::string& Path() const { return path_; }
    int Descriptor() const { return descriptor_; }
    // The file's size in bytes when it was opened.
    std::int64_t Size() const { return size_; }

    // Reads up to into.size() bytes at offset, leaving the file position alone (so a decoder that
    // gives up leaves the file as it found it for the next). Returns the count read, 0 at the end
    // of the file, or -1 with errno set. Never throws, so it is safe inside libjpeg callbacks.
    ssize_t ReadAt(std::int64_t offset, std::span<unsigned char> into) const noexcept;

private:
    std::string path_;
    int descriptor_ = -1;
    std::int64_t size_ = 0;
};
