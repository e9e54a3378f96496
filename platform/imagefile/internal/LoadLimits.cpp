#include "LoadLimits.h"

#include "LoadErrors.h"

std::int64_t BitmapBytes(std::int64_t width, std::int64_t height) {
    return width * height * std::int64_t{sizeof(std::uint32_t)};
}

void CheckPixelCount(const std::string& path, std::int64_t width, std::int64_t height) {
    if (width * height > Bitmap::MaxPixels) {
        throw TooLarge(path, "the image is " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels, more than the " +
                                 std::to_string(Bitmap::MaxPixels) +
                                 " pixels (512 MiB) an image may have here");
    }
}

void CheckFileSize(const std::string& path, std::int64_t bytes) {
    if (bytes > MaxFileBytes) {
        throw TooLarge(path, "the file has " + std::to_string(bytes) + " bytes, more than the " +
                                 MiBText(MaxFileBytes) + " an image file may have here");
    }
}

void CheckMemory(const std::string& path, std::int64_t bytes) {
    if (bytes > MemoryBudgetBytes) {
        throw TooLarge(path, "decoding it needs " + MiBText(bytes) + ", more than the " +
                                 MiBText(MemoryBudgetBytes) + " a load may take here");
    }
}
