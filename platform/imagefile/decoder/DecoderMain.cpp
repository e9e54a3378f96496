// colourlab-decoder: decodes one image file for ColourLab's window, in a process of its own that
// the kernel bounds. The window starts it with the descriptors of DecoderChannel.h and reads the
// image, or why there is none, from its stream; it takes no arguments. JPEG, PNG,
// GIF and X bitmaps are decoded here; a file of any other format goes on to the program beside
// this one that loads Qt's readers, colourlab-decoder-qt, which takes several times as long to
// start.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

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

}  // namespace

int main() {
    RunDecoder([] {
        const InputFile file(ImageDescriptor);
        const DecoderKind kind = DecoderFor(file);
        if (kind == DecoderKind::Qt) {
            HandToQtDecoder();
        }
        StreamSink sink;
        EnterSandbox();
        DecodeImage(kind, file, sink);
    });
}
