// Fuzzes the image loader: the input is written to a file named as the program's image file and
// loaded. An image error is an accepted outcome; any other exception, a crash, a sanitizer report
// or an image without pixels is a bug.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "BitmapFile.h"
#include "Errors.h"

namespace {

std::filesystem::path privateDirectory;
std::string imagePath;

void RemovePrivateDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(privateDirectory, ignored);
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "Loader bug: %s\n", what.c_str());
    std::abort();
}

void WriteImageFile(const std::uint8_t* data, std::size_t size) {
    std::ofstream file(imagePath, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file.flush()) {
        Fail("cannot write " + imagePath);
    }
}

// Reads the corner pixels, so a size that overstates the buffer shows up as a sanitizer report.
void CheckImage(const Bitmap& image) {
    if (image.Width() <= 0 || image.Height() <= 0) {
        Fail("an image of " + std::to_string(image.Width()) + " x " +
             std::to_string(image.Height()) + " pixels");
    }
    const std::size_t pixels =
        static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height());
    if (image.Pixels().size() != pixels) {
        Fail("the pixel buffer does not match the size");
    }
    volatile std::uint32_t corners = image.Pixels().front() ^ image.Pixels().back();
    (void)corners;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "colourlab-fuzz-XXXXXX");
    if (!mkdtemp(pattern.data())) {
        Fail("cannot make a private directory from " + pattern);
    }
    privateDirectory = pattern;
    imagePath = privateDirectory / "motyl.jpg";
    std::atexit(RemovePrivateDirectory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteImageFile(data, size);
    try {
        CheckImage(LoadBitmap(imagePath));
    } catch (const ImageLoadError& error) {
        if (std::string(error.what()).find(imagePath) == std::string::npos) {
            Fail(std::string("the image error \"") + error.what() + "\" does not name the file");
        }
    } catch (const std::exception& error) {
        Fail(std::string("an unexpected exception: ") + error.what());
    } catch (...) {
        Fail("something thrown that is not an exception");
    }
    return 0;
}
