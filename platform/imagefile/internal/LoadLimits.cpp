/*
 * Refuses a load that exceeds a fixed limit by throwing an error that states both the figure found
 * and the limit. Nothing is remembered between calls, so a caller passes the whole demand at once.
 * A value equal to its limit passes.
 */
#include "LoadLimits.h"

#include "LoadErrors.h"
#include "Translation.h"

// Call this after CheckPixelCount, as DecodeWithQt does, so that the product is already bounded:
// 16384 x 8192 pixels at 4 bytes each give 512 MiB.
std::int64_t BitmapBytes(std::int64_t width, std::int64_t height) {
    return width * height * std::int64_t{sizeof(std::uint32_t)};
}

void CheckPixelCount(const std::string& path, std::int64_t width, std::int64_t height) {
    if (width * height > Bitmap::MaxPixels) {
        throw TooLarge(path, FillIn(Translate("LoadErrors",
                                              "the image is %1 x %2 pixels, more than the %3 "
                                              "pixels (%4) an image may have here"),
                                    {std::to_string(width), std::to_string(height),
                                     std::to_string(Bitmap::MaxPixels),
                                     MiBText(BitmapBytes(Bitmap::MaxPixels, 1))}));
    }
}

void CheckFileSize(const std::string& path, std::int64_t bytes) {
    if (bytes > MaxFileBytes) {
        throw TooLarge(path, FillIn(Translate("LoadErrors",
                                              "the file has %1 bytes, more than "
                                              "the %2 an image file may have here"),
                                    {std::to_string(bytes), MiBText(MaxFileBytes)}));
    }
}

// The caller adds up everything held at the same time, such as the bitmap plus Qt's intermediate
// image: 512 MiB + 1024 MiB just fits.
void CheckMemory(const std::string& path, std::int64_t bytes) {
    if (bytes > MemoryBudgetBytes) {
        throw TooLarge(path, FillIn(Translate("LoadErrors",
                                              "decoding it needs %1, more than the "
                                              "%2 a load may take here"),
                                    {MiBText(bytes), MiBText(MemoryBudgetBytes)}));
    }
}
