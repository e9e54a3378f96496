// Fuzzes the image loader: the input is written to a file named as the program's image file and
// loaded twice, each time with every image the decoders write into filled beforehand with a
// different pattern. An image error is an accepted outcome; any other exception, a crash, a
// sanitizer report, an image without pixels, or two loads that differ (a pixel no decoder wrote,
// which would show whatever the memory held) is a bug.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "LoadBitmap.h"
#include "Errors.h"
#include "internal/BufferFill.h"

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
}

// An image, or the message of the image error the load ended with.
using Outcome = std::variant<Bitmap, std::string>;

Outcome Load(std::uint32_t pattern) {
    try {
        Bitmap image = LoadBitmap(imagePath, BufferFill::WithPattern(pattern));
        CheckImage(image);
        return image;
    } catch (const ImageLoadError& error) {
        if (std::string(error.what()).find(imagePath) == std::string::npos) {
            Fail(std::string("the image error \"") + error.what() + "\" does not name the file");
        }
        return std::string(error.what());
    } catch (const std::exception& error) {
        Fail(std::string("an unexpected exception: ") + error.what());
    } catch (...) {
        Fail("something thrown that is not an exception");
    }
}

// The first pixel where two images differ, as text, if any.
std::optional<std::string> FirstDifference(const Bitmap& first, const Bitmap& second) {
    if (first.Width() != second.Width() || first.Height() != second.Height()) {
        return "their sizes";
    }
    for (std::int32_t y = 0; y < first.Height(); ++y) {
        for (std::int32_t x = 0; x < first.Width(); ++x) {
            if (first.ScanLine(y)[x] != second.ScanLine(y)[x]) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return std::nullopt;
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
    const Outcome first = Load(0x00000000u);
    const Outcome second = Load(0xa5c3e17fu);
    if (first.index() != second.index()) {
        Fail("one load succeeded and the other failed");
    }
    if (const auto* message = std::get_if<std::string>(&first)) {
        if (*message != std::get<std::string>(second)) {
            Fail("two loads failed differently: " + *message);
        }
    } else if (auto difference =
                   FirstDifference(std::get<Bitmap>(first), std::get<Bitmap>(second))) {
        Fail("two loads differ at " + *difference + ": a pixel no decoder wrote");
    }
    return 0;
}
