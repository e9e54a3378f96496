/*
 * Words the decoders' load errors and limits image size.
 */
#include "ImageDecoding.h"

ImageLoadError CannotOpen(const std::string& path, const std::string& reason) {
    return ImageLoadError("Cannot open \"" + path + "\": " + reason + ".");
}

ImageLoadError CannotRead(const std::string& path, const std::string& reason) {
    return ImageLoadError("Cannot read \"" + path + "\": " + reason + ".");
}

void CheckImageSize(const std::string& path, std::int64_t width, std::int64_t height) {
    // The 64-bit product holds 65500 x 65500 = 4290250000. Only the upper limit is tested: a zero
    // side passes here and is left to AllocateBitmapForDecoding.
    if (width * height > Bitmap::MaxPixels) {
        throw CannotRead(path, "the image is " + std::to_string(width) + " x " +
                                   std::to_string(height) + " pixels, more than the " +
                                   std::to_string(Bitmap::MaxPixels) +
                                   " pixels (512 MiB) an image may have here");
    }
}
