#include "platform/imagefile/internal/DecoderProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/imagefile/internal/LoadErrors.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/DecoderChannel.h"
#include "platform/imagefile/protocol/LoadLimits.h"
#include "platform/types/Translation.h"
#include "platform/types/Waiting.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    ~Descriptor() { Close(); }
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;

    int Get() const { return descriptor_; }
    void Close() {
        if (descriptor_ >= 0) {
            close(descriptor_);
            descriptor_ = -1;
        }
    }

private:
    int descriptor_;
};

// what says, in the user's words, what the system could not do.
[[noreturn]] void ThrowSystemError(const std::string& path, const std::string& what) {
    throw CannotRead(path,
                     FillIn(Translate("LoadErrors", "%1 (%2)"), {what, std::strerror(errno)}));
}

// The ring both processes map; the window only reads it.
class Ring {
public:
    explicit Ring(const std::string& path) : file_(memfd_create("colourlab-ring", MFD_CLOEXEC)) {
        if (file_.Get() < 0 || ftruncate(file_.Get(), static_cast<off_t>(RingBytes)) != 0) {
            ThrowSystemError(
                path,
                Translate("LoadErrors", "the system could not make the decoder's shared memory"));
        }
        void* bytes = mmap(nullptr, RingBytes, PROT_READ, MAP_SHARED, file_.Get(), 0);
        if (bytes == MAP_FAILED) {
            ThrowSystemError(
                path,
                Translate("LoadErrors", "the system could not map the decoder's shared memory"));
        }
        bytes_ = static_cast<const unsigned char*>(bytes);
    }
    ~Ring() { munmap(const_cast<unsigned char*>(bytes_), RingBytes); }
    Ring(const Ring&) = delete;
    Ring& operator=(const Ring&) = delete;

    int Descriptor() const { return file_.Get(); }
    const unsigned char* Slot(std::uint32_t slot) const { return bytes_ + slot * SlotBytes; }

private:
    ::Descriptor file_;
    const unsigned char* bytes_ = nullptr;
};

struct Pipe {
    Descriptor read;
    Descriptor write;
};

Pipe MakePipe(const std::string& path) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        ThrowSystemError(
            path, Translate("LoadErrors", "the system could not make a pipe to the decoder"));
    }
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

// A one-way connection that, unlike a pipe, can be written without SIGPIPE once the reader is gone.
Pipe MakeSocketPair(const std::string& path) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        ThrowSystemError(
            path, Translate("LoadErrors", "the system could not make a connection to the decoder"));
    }
    shutdown(ends[0], SHUT_WR);
    shutdown(ends[1], SHUT_RD);
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

// A copy of the descriptor above the ones the decoder gets, so that putting each in its place
// cannot overwrite another still to be placed.
Descriptor HighCopy(int descriptor, const std::string& path) {
    const int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, FromWindowDescriptor + 1);
    if (copy < 0) {
        ThrowSystemError(
            path, Translate("LoadErrors", "the system could not pass the file to the decoder"));
    }
    return Descriptor(copy);
}

// Starts the decoder with exactly these descriptors in its places, and no shell.
pid_t StartDecoder(const std::string& decoderPath, const std::string& path,
                   const std::vector<std::pair<int, int>>& placed) {
    std::vector<Descriptor> copies;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const auto& [descriptor, place] : placed) {
        copies.push_back(HighCopy(descriptor, path));
        posix_spawn_file_actions_adddup2(&actions, copies.back().Get(), place);
    }
    std::string program = decoderPath;
    char* arguments[] = {program.data(), nullptr};
    pid_t decoder = 0;
    const int error = posix_spawn(&decoder, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw DecoderNotStarted(path, decoderPath, error);
    }
    return decoder;
}

// What the window has from the decoder once its messages end.
struct Received {
    Bitmap image;
    std::uint64_t imageBytes = 0;
    std::uint64_t bytes = 0;  // of the image, so far
    std::optional<DecodeFailure> failure;
    std::optional<std::string> misbehaved;  // what the decoder sent that makes no sense
    bool timedOut = false;
};

// Reads exactly size bytes, waiting until the deadline; false at the end of the messages, on an
// error or at the deadline (then timedOut is set).
bool ReadExactly(int descriptor, void* into, std::size_t size, Clock::time_point deadline,
                 Received& received) {
    auto* next = static_cast<char*>(into);
    while (size > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiting{descriptor, POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&waiting, 1, static_cast<int>(left.count())) : 0;
        if (ready == 0) {
            received.timedOut = true;
            return false;
        }
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        const ssize_t count = read(descriptor, next, size);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        next += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

// Acts on one message; false when it ends the conversation.
bool Take(const DecoderMessage& message, const Ring& ring, int fromWindow,
          Clock::time_point deadline, int messages, Received& received) {
    switch (message.kind) {
        case MessageKind::ImageSize:
            if (!received.image.Pixels().empty() ||
                !IsWithinPixelLimit(message.first, message.second)) {
                received.misbehaved =
                    FillIn(Translate("LoadErrors", "it sent an image of %1 x %2 pixels"),
                           {std::to_string(message.first), std::to_string(message.second)});
                return false;
            }
            received.image = Bitmap::WithUnsetPixels(static_cast<std::int32_t>(message.first),
                                                     static_cast<std::int32_t>(message.second));
            received.imageBytes = static_cast<std::uint64_t>(
                BitmapBytes(received.image.Width(), received.image.Height()));
            return true;
        case MessageKind::Band: {
            if (message.slot >= RingSlots || message.second > SlotBytes ||
                message.first != received.bytes ||
                message.second > received.imageBytes - received.bytes) {
                received.misbehaved = Translate("LoadErrors", "it sent a band out of place");
                return false;
            }
            auto* into = reinterpret_cast<unsigned char*>(received.image.Pixels().data());
            std::memcpy(into + received.bytes, ring.Slot(message.slot), message.second);
            received.bytes += message.second;
            // The decoder may have finished and gone, needing no slot back: its last bands are
            // still to be read. Not write, which would end the window's process with SIGPIPE.
            send(fromWindow, &message.slot, sizeof message.slot, MSG_NOSIGNAL);
            return true;
        }
        case MessageKind::Failure: {
            std::string record(std::min(message.second, MaxFailureBytes), '\0');
            if (message.second > MaxFailureBytes ||
                !ReadExactly(messages, record.data(), record.size(), deadline, received)) {
                return false;
            }
            received.failure = DecodeFailure::Parse(record);
            if (!received.failure) {
                received.misbehaved =
                    Translate("LoadErrors", "it gave a reason ColourLab cannot read");
            }
            return false;
        }
    }
    received.misbehaved = Translate("LoadErrors", "it sent a message ColourLab cannot read");
    return false;
}

Received Receive(int messages, int fromWindow, const Ring& ring) {
    Received received;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(DecoderWallSeconds);
    DecoderMessage message{};
    while (ReadExactly(messages, &message, sizeof message, deadline, received) &&
           Take(message, ring, fromWindow, deadline, messages, received)) {
    }
    return received;
}

struct Ending {
    int status = 0;
    double processorSeconds = 0;
};

Ending WaitFor(pid_t decoder) {
    Ending ending;
    rusage usage{};
    while (wait4(decoder, &ending.status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    ending.processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return ending;
}

std::string SignalText(int signal) {
    const char* name = sigdescr_np(signal);
    return FillIn(Translate("LoadErrors", "signal %1, %2"),
                  {std::to_string(signal), name != nullptr ? name : "?"});
}

// The image, or the error that says how the decode ended.
Bitmap Outcome(const std::string& path, Received received, const Ending& ending) {
    const int status = ending.status;
    if (received.timedOut) {
        throw DecoderTookTooLong(path, true);
    }
    if (received.misbehaved) {
        throw DecoderStopped(path, *received.misbehaved);
    }
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGXCPU ||
            (signal == SIGKILL && ending.processorSeconds >= DecoderCpuSeconds)) {
            throw DecoderTookTooLong(path, false);
        }
        if (signal == SIGKILL) {
            throw DecoderKilled(path);
        }
        throw DecoderStopped(path, SignalText(signal));
    }
    if (received.failure) {
        throw DecoderFailed(path, *received.failure);
    }
    if (WEXITSTATUS(status) != 0 || received.image.Pixels().empty() ||
        received.bytes != received.imageBytes) {
        throw DecoderStopped(
            path, FillIn(Translate("LoadErrors", "it ended with status %1 and no whole image"),
                         {std::to_string(WEXITSTATUS(status))}));
    }
    return std::move(received.image);
}

}  // namespace

Bitmap DecodeInDecoderProcess(const OpenedFile& file, const std::string& decoderPath) {
    const std::string& path = file.Path();
    const Ring ring(path);
    Pipe toWindow = MakePipe(path);
    Pipe fromWindow = MakeSocketPair(path);
    const pid_t decoder = StartDecoder(decoderPath, path,
                                       {{file.Descriptor(), ImageDescriptor},
                                        {ring.Descriptor(), RingDescriptor},
                                        {toWindow.write.Get(), ToWindowDescriptor},
                                        {fromWindow.read.Get(), FromWindowDescriptor}});
    toWindow.write.Close();
    fromWindow.read.Close();
    Bitmap image;
    RunWhileWindowWaits([&] {
        Received received;
        try {
            received = Receive(toWindow.read.Get(), fromWindow.write.Get(), ring);
        } catch (...) {
            kill(decoder, SIGKILL);
            WaitFor(decoder);
            throw;
        }
        if (received.timedOut || received.misbehaved) {
            kill(decoder, SIGKILL);
        }
        toWindow.read.Close();
        fromWindow.write.Close();
        image = Outcome(path, std::move(received), WaitFor(decoder));
    });
    return image;
}
