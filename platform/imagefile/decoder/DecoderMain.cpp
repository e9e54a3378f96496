// colourlab-decoder: decodes one image file for ColourLab's window, in a process of its own that
// the kernel bounds. The window starts it with the arguments and descriptors of DecoderChannel.h
// and reads the image, or why there is none, from its stream. JPEG, PNG,
// GIF, BMP, icons, cursors and X bitmaps are decoded here; a file of any other format goes on to
// the program beside this one that loads Qt's readers, colourlab-decoder-qt, which takes several
// times as long to start.

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/imagefile/decoder/DecodeImage.h"
#include "platform/imagefile/decoder/DecoderRun.h"
#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/Sandbox.h"
#include "platform/imagefile/decoder/StreamSink.h"
#include "platform/imagefile/protocol/DecoderChannel.h"

namespace {

[[noreturn]] void HandToQtDecoder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    std::string program = (self.parent_path() / "colourlab-decoder-qt").string();
    char* arguments[] = {program.data(), nullptr};
    execv(program.c_str(), arguments);
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(errno));
}

// A width or height in pixels, written in decimal digits alone.
std::int32_t Dimension(const char* text) {
    const std::string_view digits(text);
    std::int32_t value = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0) {
        throw std::runtime_error("not a width or height: " + std::string(digits));
    }
    return value;
}

// The corner the window shows first, from the arguments the window gives.
Size CornerAsked(int argc, char** argv) {
    if (argc != 3) {
        throw std::runtime_error("usage: colourlab-decoder CORNER-WIDTH CORNER-HEIGHT");
    }
    return {Dimension(argv[1]), Dimension(argv[2])};
}

}  // namespace

int main(int argc, char** argv) {
    RunDecoder([argc, argv] {
        EndWithTheWindow();
        const Size corner = CornerAsked(argc, argv);
        const InputFile file(ImageDescriptor);
        const Reader reader = ReaderFor(LeadingBytesOf(file).Bytes());
        if (reader == Reader::Qt) {
            HandToQtDecoder();
        }
        StreamSink sink(corner);
        EnterSandbox();
        DecodeImage(reader, file, sink);
    });
}
