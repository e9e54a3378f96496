// A stand-in for colourlab-decoder that misbehaves as the first word of its image file says, so
// that the tests can see the window's side turn each way a decoder can end into its own error.

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/imagefile/decoder/RingSink.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/DecoderChannel.h"

namespace {

void Send(const DecoderMessage& message) {
    if (write(ToWindowDescriptor, &message, sizeof message) != sizeof message) {
        _exit(3);
    }
}

[[noreturn]] void RunOutOfMemory() {
    const rlimit limit{256 << 20, 256 << 20};
    setrlimit(RLIMIT_AS, &limit);
    std::vector<std::vector<char>> taken;
    try {
        for (;;) {
            taken.emplace_back(16 << 20, '\1');
        }
    } catch (const std::bad_alloc&) {
        taken.clear();
        RingSink::SendFailure(DecodeFailure(FailureKind::OutOfMemory));
        _exit(1);
    }
}

}  // namespace

int main() {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    char word[16] = {};
    if (pread(ImageDescriptor, word, sizeof word - 1, 0) < 0) {
        return 4;
    }
    const std::string behaviour(word);
    if (behaviour.starts_with("crash")) {
        raise(SIGSEGV);
    } else if (behaviour.starts_with("spin")) {
        const rlimit second{1, 2};
        setrlimit(RLIMIT_CPU, &second);
        for (std::atomic<unsigned long> spins = 0;;) {
            spins.fetch_add(1, std::memory_order_relaxed);
        }
    } else if (behaviour.starts_with("killed")) {
        raise(SIGKILL);
    } else if (behaviour.starts_with("hog")) {
        RunOutOfMemory();
    } else if (behaviour.starts_with("huge")) {
        Send({MessageKind::ImageSize, 0, 70000, 70000});
    } else if (behaviour.starts_with("short")) {
        Send({MessageKind::ImageSize, 0, 2, 2});
    } else if (behaviour.starts_with("stray")) {
        Send({MessageKind::ImageSize, 0, 2, 2});
        Send({MessageKind::Band, 0, 8, 8});
    }
    _exit(0);
}
