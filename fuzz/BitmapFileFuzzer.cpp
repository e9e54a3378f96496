// Fuzzes the image decoders as the decoder process runs them, with the same limits: the input is
// decoded twice, each time into an image filled beforehand with a different pattern. A decode
// failure of a known kind with its details is an accepted outcome; any other exception, a crash,
// a sanitizer report, an image without pixels, two decodes that differ (a pixel no decoder
// wrote, which would show whatever the memory held), or a corner sent ahead of the rows that
// differs from the image's own corner is a bug. libFuzzer's own limits stand in for
// the kernel's (see CMakeLists.txt).

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <variant>
#include <vector>

#include "platform/imagefile/decoder/BufferFill.h"
#include "platform/imagefile/decoder/DecodeImage.h"
#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/QtDecoder.h"
#include "platform/imagefile/decoder/RowSink.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/DecoderChannel.h"
#include "platform/imagefile/protocol/LoadLimits.h"

namespace {

int input = -1;
// The pattern that images for decoders that write every pixel start from.
std::uint32_t fullWriterPattern = 0;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "Decoder bug: %s\n", what.c_str());
    std::abort();
}

// Takes the decoded image whole, started from the pattern, and the corner sent ahead of it, if any.
class BitmapSink : public RowSink {
public:
    explicit BitmapSink(std::uint32_t pattern) : pattern_(pattern) {}

    void Begin(std::int32_t width, std::int32_t height) noexcept override {
        if (began_) {
            Fail("the decoder began two images");
        }
        began_ = true;
        image_ = Bitmap::WithUnsetPixels(width, height);
        FillWords(image_.Pixels(), pattern_);
    }
    std::int32_t BandRows() const noexcept override { return 7; }
    std::span<std::uint32_t> Band(std::int32_t first, std::int32_t count) noexcept override {
        if (first != rows_ || count < 1 || count > BandRows() || first + count > image_.Height()) {
            Fail("a band of " + std::to_string(count) + " rows at row " + std::to_string(first));
        }
        return {image_.ScanLine(first),
                static_cast<std::size_t>(image_.Width()) * static_cast<std::size_t>(count)};
    }
    void Written(std::int32_t count) noexcept override { rows_ += count; }

    // Small, so that JPEGs of a few dozen columns already send it first.
    Size Corner() const noexcept override {
        return {std::min(5, image_.Width()), std::min(3, image_.Height())};
    }
    void SendCorner(std::span<const std::uint32_t> pixels) noexcept override {
        if (!began_ || rows_ != 0 || !corner_.empty() ||
            pixels.size() != static_cast<std::size_t>(Corner().width * Corner().height)) {
            Fail("a corner sent out of place");
        }
        corner_.assign(pixels.begin(), pixels.end());
    }
    void SendEarlyPicture(std::span<const std::uint32_t> pixels) noexcept override {
        const std::int32_t mostEarly =
            scansRead_ > 0 ? scansRead_ : static_cast<std::int32_t>(MaxInterlacePasses) - 1;
        if (!began_ || rows_ != 0 || !corner_.empty() || earlyPictures_ >= mostEarly ||
            pixels.size() != static_cast<std::size_t>(Corner().width * Corner().height)) {
            Fail("an early picture sent out of place");
        }
        ++earlyPictures_;
    }

    void ScansRead(std::int32_t read, std::int32_t all) noexcept override {
        if (rows_ != 0 || read < scansRead_ || read > all || all > MaxProgressiveScans) {
            Fail("scans read out of place: " + std::to_string(read) + " of " + std::to_string(all));
        }
        scansRead_ = read;
    }

    Bitmap Image() {
        if (!began_ || rows_ != image_.Height()) {
            Fail("the decoder gave " + std::to_string(rows_) + " rows of " +
                 std::to_string(image_.Height()));
        }
        const auto width = static_cast<std::size_t>(Corner().width);
        for (std::int32_t y = 0; !corner_.empty() && y < Corner().height; ++y) {
            if (!std::equal(image_.ScanLine(y), image_.ScanLine(y) + width,
                            corner_.begin() + static_cast<std::ptrdiff_t>(width) * y)) {
                Fail("the corner sent first differs from the image's own in row " +
                     std::to_string(y));
            }
        }
        return std::move(image_);
    }

private:
    std::uint32_t pattern_;
    Bitmap image_;
    bool began_ = false;
    std::int32_t rows_ = 0;
    std::vector<std::uint32_t> corner_;
    std::int32_t scansRead_ = 0;
    std::int32_t earlyPictures_ = 0;
};

void WriteInput(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(input, 0) != 0 || pwrite(input, data, size, 0) != static_cast<ssize_t>(size)) {
        Fail("cannot write the input");
    }
}

// An image, or the failure the decode ended with, as the window would take it back.
using Outcome = std::variant<Bitmap, std::string>;

std::string Described(const DecodeFailure& failure) {
    return std::to_string(static_cast<std::uint32_t>(failure.Kind())) + " " +
           std::to_string(failure.First()) + " " + std::to_string(failure.Second());
}

Outcome Decode(std::uint32_t pattern) {
    fullWriterPattern = pattern;
    try {
        const InputFile file(input);
        BitmapSink sink(pattern);
        const Reader reader = ReaderFor(LeadingBytesOf(file).Bytes());
        reader == Reader::Qt ? DecodeWithQt(file, sink) : DecodeImage(reader, file, sink);
        return sink.Image();
    } catch (const DecodeFailure& failure) {
        if (!DecodeFailure::Checked(static_cast<std::uint32_t>(failure.Kind()), failure.First(),
                                    failure.Second())) {
            Fail("a failure the window would refuse: " + Described(failure));
        }
        return Described(failure);
    } catch (const std::bad_alloc&) {
        return std::string("out of memory");
    } catch (const std::exception& error) {
        Fail(std::string("an unexpected exception: ") + error.what());
    } catch (...) {
        Fail("something thrown that is not an exception");
    }
}

bool SamePixels(const Bitmap& first, const Bitmap& second) {
    return first.Width() == second.Width() && first.Height() == second.Height() &&
           std::memcmp(first.Pixels().data(), second.Pixels().data(),
                       first.Pixels().size_bytes()) == 0;
}

}  // namespace

// In place of the decoders' own (FullWriterImage.cpp, which the linker then leaves out): each such
// image starts from the pattern, so that a pixel no decoder wrote shows up as a difference
// between the two decodes.
Bitmap ImageForFullWriter(std::int32_t width, std::int32_t height) {
    Bitmap image = Bitmap::WithUnsetPixels(width, height);
    FillWords(image.Pixels(), fullWriterPattern);
    return image;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    input = memfd_create("colourlab-fuzz-input", MFD_CLOEXEC);
    if (input < 0) {
        Fail("cannot make the input file");
    }
    LoadQtDecoders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInput(data, size);
    const Outcome first = Decode(0x00000000u);
    const Outcome second = Decode(0xa5c3e17fu);
    if (first.index() != second.index()) {
        Fail("one decode succeeded and the other failed");
    }
    if (const auto* failure = std::get_if<std::string>(&first)) {
        if (*failure != std::get<std::string>(second)) {
            Fail("two decodes failed differently");
        }
    } else if (!SamePixels(std::get<Bitmap>(first), std::get<Bitmap>(second))) {
        Fail("two decodes differ: a pixel no decoder wrote");
    }
    return 0;
}
