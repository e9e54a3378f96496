#include "platform/imagefile/internal/DecoderProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>

#include "platform/imagefile/internal/LoadErrors.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/DecoderChannel.h"
#include "platform/imagefile/protocol/LoadLimits.h"
#include "platform/types/Translation.h"
#include "platform/types/Waiting.h"

namespace {

using Clock = std::chrono::steady_clock;

// How long a decoder that has closed its stream may take to end before it counts as hanging.
constexpr auto EndingGrace = std::chrono::seconds(1);
// How long the window waits for a killed decoder to be gone: the kernel ends it at once unless it
// is stuck inside the kernel itself. The stream is read until this long before the load's
// deadline, so that the kill's wait too ends by the deadline.
constexpr auto KilledGrace = std::chrono::milliseconds(250);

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
[[noreturn]] void ThrowSystemError(const std::string& path, const std::string& what, int error) {
    throw CannotRead(path, FillIn(Translate("LoadErrors", "%1 (%2)"), {what, SystemText(error)}));
}

struct Pipe {
    Descriptor read;
    Descriptor write;
};

// The stream from the decoder, with room for a few bands so that the decoder need not wait for
// the window's every read; a system that gives less still works, only slower.
Pipe MakeStream(const std::string& path) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        ThrowSystemError(path,
                         Translate("LoadErrors",
                                   "the system could not make a pipe to the "
                                   "decoder"),
                         errno);
    }
    fcntl(ends[1], F_SETPIPE_SZ, PipeBufferBytes);
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

// A copy of the descriptor above the ones the decoder gets, so that putting each in its place
// cannot overwrite another still to be placed.
Descriptor HighCopy(int descriptor, const std::string& path) {
    const int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, ToWindowDescriptor + 1);
    if (copy < 0) {
        ThrowSystemError(
            path, Translate("LoadErrors", "the system could not pass the file to the decoder"),
            errno);
    }
    return Descriptor(copy);
}

// How a decoder ended by itself.
struct Ending {
    int status = 0;
    double processorSeconds = 0;
};

// Starts the decoder with the corner's size as its arguments, the image file and the stream's
// writing end in their places, standard input, output and error on /dev/null and no other
// descriptor, an empty environment, every signal at its default and a session of its own, with
// no shell.
pid_t SpawnDecoder(const std::string& decoderPath, const std::string& path, int file, int stream,
                   Size corner) {
    const Descriptor fileCopy = HighCopy(file, path);
    const Descriptor streamCopy = HighCopy(stream, path);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fileCopy.Get(), ImageDescriptor);
    posix_spawn_file_actions_adddup2(&actions, streamCopy.Get(), ToWindowDescriptor);
    posix_spawn_file_actions_addclosefrom_np(&actions, ToWindowDescriptor + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::string program = decoderPath;
    std::string cornerWidth = std::to_string(corner.width);
    std::string cornerHeight = std::to_string(corner.height);
    char* arguments[] = {program.data(), cornerWidth.data(), cornerHeight.data(), nullptr};
    char* environment[] = {nullptr};
    pid_t decoder = 0;
    const int error =
        posix_spawn(&decoder, program.c_str(), &actions, &attributes, arguments, environment);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw DecoderNotStarted(path, decoderPath, error);
    }
    return decoder;
}

// A descriptor that stands for the decoder process and tells when it has ended. The process is
// the window's child and not yet reaped, so its number names it alone.
Descriptor Watch(pid_t decoder, const std::string& path) {
    // Through syscall: Debian 12's C library declares pidfd_open without C linkage.
    const auto watch = static_cast<int>(syscall(SYS_pidfd_open, decoder, 0));
    if (watch < 0) {
        const int error = errno;
        kill(-decoder, SIGKILL);  // its process group, which bears its number
        waitpid(decoder, nullptr, 0);
        ThrowSystemError(path, Translate("LoadErrors", "the system could not watch the decoder"),
                         error);
    }
    return Descriptor(watch);
}

// Reaps a killed decoder that was not gone when the window stopped waiting for it, on a thread
// of its own, so that it never stays a zombie: the kernel ends it once it leaves the kernel.
void ReapLater(pid_t decoder) {
    std::thread([decoder] {
        while (waitpid(decoder, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// The decoder process, killed and reaped whichever way the load ends, and with it every process
// it started that stayed in its session's process group.
class Decoder {
public:
    Decoder(const std::string& decoderPath, const std::string& path, int file, int stream,
            Size corner, Clock::time_point loadDeadline)
        : pid_(SpawnDecoder(decoderPath, path, file, stream, corner)),
          pidfd_(Watch(pid_, path)),
          loadDeadline_(loadDeadline) {}
    ~Decoder() {
        if (!killed_ && !reaped_) {
            Kill();
        }
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // How the decoder ends by itself until the deadline, or until the window's request to stop;
    // nothing, and it is killed, if it does not.
    std::optional<Ending> EndingBy(Clock::time_point deadline, const StopRequest& stop) {
        if (!HasEnded(deadline, &stop)) {
            Kill();
            return std::nullopt;
        }
        return Reap();
    }

    // Ends the decoder and its process group now, whatever they are doing, and reaps the decoder:
    // here if it is gone by the load's deadline, else later.
    void Kill() {
        killed_ = true;
        syscall(SYS_pidfd_send_signal, pidfd_.Get(), SIGKILL, nullptr, 0);
        KillGroup();
        const Clock::time_point by = std::min(loadDeadline_, Clock::now() + KilledGrace);
        if (HasEnded(std::max(by, Clock::now()), nullptr)) {
            Reap();
        } else {
            reaped_ = true;
            ReapLater(pid_);
        }
    }

private:
    // The decoder leads a session and a process group of its own, whose number is its own; until
    // it is reaped no other process can take that number.
    void KillGroup() const { kill(-pid_, SIGKILL); }

    // Whether the decoder has ended by the deadline; no sooner than the request to stop, if any,
    // is made.
    bool HasEnded(Clock::time_point deadline, const StopRequest* stop) const {
        pollfd waiting[] = {{pidfd_.Get(), POLLIN, 0}, {stop ? stop->Descriptor() : -1, POLLIN, 0}};
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            const int ready =
                poll(waiting, stop ? 2 : 1, static_cast<int>(std::max<long>(0, left.count())));
            if (ready >= 0 || errno != EINTR) {
                return ready > 0 && waiting[0].revents != 0;
            }
        }
    }

    // Takes the decoder's ending from the kernel, once whatever it started has been killed.
    Ending Reap() {
        KillGroup();
        Ending ending;
        rusage usage{};
        while (wait4(pid_, &ending.status, 0, &usage) < 0 && errno == EINTR) {
        }
        reaped_ = true;
        const auto seconds = [](timeval time) {
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
        };
        ending.processorSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        return ending;
    }

    pid_t pid_;
    Descriptor pidfd_;
    Clock::time_point loadDeadline_;
    bool killed_ = false;
    bool reaped_ = false;
};

// Gives the fresh image memory that a band goes to its pages before the band is read: a page
// fault taken inside the read, clearing a new page, would hold the pipe's lock all the while, and
// the decoder's next write would wait for it instead of decoding.
void FaultIn(std::span<std::byte> memory) {
    constexpr auto PageBytes = std::uintptr_t{4096};
    const auto first = reinterpret_cast<std::uintptr_t>(memory.data()) / PageBytes * PageBytes;
    const auto end = reinterpret_cast<std::uintptr_t>(memory.data() + memory.size());
    // Only a hint: a kernel without it takes the faults inside the read.
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

// How the decoder's stream ended.
enum class StreamEnd {
    Image,       // the whole image, then its end
    Failure,     // a well-formed failure
    Broken,      // a record out of place, of no known kind or with numbers that make no sense
    Closed,      // the decoder closed the stream before its last record
    Silent,      // the deadline came first, and the decoder had sent nothing at all
    Unfinished,  // the deadline came first, though the decoder had sent something
    Stopped,     // the window asked the load to stop
    WaitFailed,  // the system could not wait for the stream
};

// Reads the decoder's stream into the image, every wait bounded by the deadline and by the
// window's request to stop.
class StreamReader {
public:
    StreamReader(int stream, const StopRequest& stop, Clock::time_point deadline,
                 const LoadWatch& watch)
        : stream_(stream), stop_(stop), deadline_(deadline), watch_(watch) {}

    Clock::time_point Deadline() const { return deadline_; }
    // The system's error number, when the wait failed.
    int WaitError() const { return waitError_; }
    Bitmap& Image() { return image_; }
    const std::optional<DecodeFailure>& Failure() const { return failure_; }

    StreamEnd ReadAll() {
        for (;;) {
            StreamRecord record{};
            if (const std::optional<StreamEnd> end =
                    ReadExactly(std::as_writable_bytes(std::span(&record, 1)))) {
                return *end;
            }
            if (const std::optional<StreamEnd> end = Take(record)) {
                return *end;
            }
        }
    }

private:
    // Acts on one record; the stream's end, when the record ends it.
    std::optional<StreamEnd> Take(const StreamRecord& record) {
        switch (record.kind) {
            case RecordKind::ImageSize:
                return TakeSize(record);
            case RecordKind::Band:
                if (image_.Pixels().empty() || record.failure != 0 || record.second != 0 ||
                    record.first == 0 || record.first > ImageBytes() - received_) {
                    return StreamEnd::Broken;
                }
                return ReadBand(record.first);
            case RecordKind::End:
                return !image_.Pixels().empty() && received_ == ImageBytes() &&
                               record.failure == 0 && record.first == 0 && record.second == 0
                           ? StreamEnd::Image
                           : StreamEnd::Broken;
            case RecordKind::Failure:
                failure_ = DecodeFailure::Checked(record.failure, record.first, record.second);
                return failure_ ? StreamEnd::Failure : StreamEnd::Broken;
            case RecordKind::Corner:
                return TakeCorner(record);
            case RecordKind::Scans:
                return TakeScans(record);
            case RecordKind::Early:
                return TakeEarlyPicture(record);
        }
        return StreamEnd::Broken;
    }

    std::optional<StreamEnd> TakeSize(const StreamRecord& record) {
        if (!image_.Pixels().empty() || record.failure != 0 ||
            !IsWithinPixelLimit(record.first, record.second)) {
            return StreamEnd::Broken;
        }
        image_ = Bitmap::WithUnsetPixels(static_cast<std::int32_t>(record.first),
                                         static_cast<std::int32_t>(record.second));
        return std::nullopt;
    }

    // How many scans have been read: before any band, of one count within the limit, never fewer.
    std::optional<StreamEnd> TakeScans(const StreamRecord& record) {
        if (received_ != 0 || record.failure != 0 || record.second < 1 ||
            record.second > MaxProgressiveScans || record.first > record.second ||
            record.first < scansRead_ || (scans_ != 0 && record.second != scans_)) {
            return StreamEnd::Broken;
        }
        scansRead_ = record.first;
        scans_ = record.second;
        if (watch_.scansRead) {
            watch_.scansRead(static_cast<std::int32_t>(record.first),
                             static_cast<std::int32_t>(record.second));
        }
        return std::nullopt;
    }

    // The corner asked for, clipped to the image.
    Size Corner() const {
        return {std::min(watch_.corner.width, image_.Width()),
                std::min(watch_.corner.height, image_.Height())};
    }

    // Whether a record of the corner's pixels may come now: after the size and before any band,
    // of the size asked for, clipped to the image, and before the file's own corner.
    bool CornerMayCome(const StreamRecord& record) const {
        const Size corner = Corner();
        return !image_.Pixels().empty() && received_ == 0 && !cornerHandedOn_ &&
               record.failure == 0 && corner.width > 0 && corner.height > 0 &&
               record.first == static_cast<std::uint64_t>(corner.width) &&
               record.second == static_cast<std::uint64_t>(corner.height);
    }

    // The corner's pixels that follow the record; nothing if they came whole.
    std::optional<StreamEnd> ReadCorner(Bitmap& pixels) {
        const Size corner = Corner();
        pixels = Bitmap::WithUnsetPixels(corner.width, corner.height);
        return ReadExactly(std::as_writable_bytes(pixels.Pixels()));
    }

    // A corner ahead of the bands, once.
    std::optional<StreamEnd> TakeCorner(const StreamRecord& record) {
        if (!CornerMayCome(record)) {
            return StreamEnd::Broken;
        }
        Bitmap pixels;
        if (const std::optional<StreamEnd> end = ReadCorner(pixels)) {
            return end;
        }
        HandOnCorner(pixels);
        return std::nullopt;
    }

    // An early picture of the corner: no more of them than the scans told read, or than an
    // interlaced image has passes before its last.
    std::optional<StreamEnd> TakeEarlyPicture(const StreamRecord& record) {
        const std::uint64_t mostEarly = scans_ != 0 ? scansRead_ : MaxInterlacePasses - 1;
        if (!CornerMayCome(record) || earlyPictures_ >= mostEarly) {
            return StreamEnd::Broken;
        }
        ++earlyPictures_;
        Bitmap pixels;
        if (const std::optional<StreamEnd> end = ReadCorner(pixels)) {
            return end;
        }
        if (watch_.earlyPicture) {
            watch_.earlyPicture(pixels);
        }
        return std::nullopt;
    }

    void HandOnCorner(const Bitmap& pixels) {
        cornerHandedOn_ = true;
        if (watch_.cornerArrived) {
            watch_.cornerArrived(pixels);
        }
    }

    void KeepCornerRows(std::int32_t rows) {
        const Size corner = Corner();
        if (corner.width < 1 || corner.height < 1) {
            return;
        }
        if (cornerRows_.Pixels().empty()) {
            cornerRows_ = Bitmap::WithUnsetPixels(corner.width, corner.height);
        }
        for (std::int32_t y = rowsHandedOn_; y < std::min(rows, corner.height); ++y) {
            std::copy_n(image_.ScanLine(y), corner.width, cornerRows_.ScanLine(y));
        }
        if (rows >= corner.height) {
            HandOnCorner(cornerRows_);
            cornerRows_ = Bitmap();
        }
    }

    std::optional<StreamEnd> ReadBand(std::uint64_t bytes) {
        const std::span<std::byte> into =
            std::as_writable_bytes(image_.Pixels()).subspan(received_, bytes);
        received_ += bytes;
        FaultIn(into);
        if (const std::optional<StreamEnd> end = ReadExactly(into)) {
            return end;
        }
        HandOnWholeRows();
        return std::nullopt;
    }

    // Hands the rows completed by the last band on, while the decoder decodes the next. Unless
    // the decoder sent the corner, the corner's rows are kept first, as the file gives them (the
    // rows handed on may be changed), and the corner is handed on once they have all come.
    void HandOnWholeRows() {
        const auto rowBytes = static_cast<std::uint64_t>(image_.Width()) * sizeof(std::uint32_t);
        const auto rows = static_cast<std::int32_t>(received_ / rowBytes);
        if (!cornerHandedOn_) {
            KeepCornerRows(rows);
        }
        if (rows > rowsHandedOn_ && watch_.rowsArrived) {
            watch_.rowsArrived(image_, rowsHandedOn_, rows - rowsHandedOn_);
        }
        rowsHandedOn_ = rows;
    }

    std::uint64_t ImageBytes() const { return image_.Pixels().size_bytes(); }

    // Fills `into` from the stream; the stream's end when it cannot.
    std::optional<StreamEnd> ReadExactly(std::span<std::byte> into) {
        while (!into.empty()) {
            pollfd waiting[] = {{stream_, POLLIN, 0}, {stop_.Descriptor(), POLLIN, 0}};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
            const int ready =
                left.count() > 0 ? poll(waiting, 2, static_cast<int>(left.count())) : 0;
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            if (ready < 0) {
                waitError_ = errno;
                return StreamEnd::WaitFailed;
            }
            if (ready == 0) {
                return anythingRead_ ? StreamEnd::Unfinished : StreamEnd::Silent;
            }
            if (waiting[1].revents != 0) {
                return StreamEnd::Stopped;
            }
            const ssize_t count = read(stream_, into.data(), into.size());
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count <= 0) {
                return StreamEnd::Closed;
            }
            anythingRead_ = true;
            into = into.subspan(static_cast<std::size_t>(count));
        }
        return std::nullopt;
    }

    int stream_;
    const StopRequest& stop_;
    Clock::time_point deadline_;
    const LoadWatch& watch_;
    bool cornerHandedOn_ = false;
    std::uint64_t earlyPictures_ = 0;
    std::uint64_t scansRead_ = 0;
    std::uint64_t scans_ = 0;  // all the scans, once told
    Bitmap cornerRows_;        // the corner's rows that have come, while they are not all there
    Bitmap image_;
    std::uint64_t received_ = 0;
    std::int32_t rowsHandedOn_ = 0;
    std::optional<DecodeFailure> failure_;
    bool anythingRead_ = false;
    int waitError_ = 0;
};

// Whether the window has asked the load to stop.
bool StopMade(const StopRequest& stop) {
    pollfd made{stop.Descriptor(), POLLIN, 0};
    return poll(&made, 1, 0) > 0;
}

// The error for a decoder that closed its stream without its image or a reason and then ended
// by itself as `ending` says, or lingered for `waited` and was ended.
ImageLoadError EndedWithoutImage(const std::string& path, const std::optional<Ending>& ending,
                                 Clock::duration waited) {
    if (!ending) {
        return DecoderLingered(path, waited);
    }
    const int status = ending->status;
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGXCPU ||
            (signal == SIGKILL && ending->processorSeconds >= DecoderCpuSeconds)) {
            return DecoderTookTooLong(path);
        }
        return signal == SIGKILL ? DecoderKilled(path) : DecoderCrashed(path, signal);
    }
    return DecoderEndedEarly(path, WEXITSTATUS(status));
}

// The image, or the error that says how the decode ended. A decoder that has said its last word
// or broken the protocol is not waited for.
Bitmap Outcome(const std::string& path, StreamReader& reader, StreamEnd end, Decoder& decoder,
               const StopRequest& stop, std::chrono::seconds deadline) {
    switch (end) {
        case StreamEnd::Image:
            decoder.Kill();
            return std::move(reader.Image());
        case StreamEnd::Failure:
            decoder.Kill();
            throw DecoderFailed(path, *reader.Failure());
        case StreamEnd::Broken:
            decoder.Kill();
            throw DecoderBrokeProtocol(path);
        case StreamEnd::Silent:
            decoder.Kill();
            throw DecoderSentNothing(path, deadline);
        case StreamEnd::Unfinished:
            decoder.Kill();
            throw DecoderDidNotFinish(path, deadline);
        case StreamEnd::Stopped:
            decoder.Kill();
            throw WaitStopped();
        case StreamEnd::WaitFailed:
            decoder.Kill();
            ThrowSystemError(path,
                             Translate("LoadErrors", "the system could not wait for the decoder"),
                             reader.WaitError());
        case StreamEnd::Closed:
            break;
    }
    const Clock::time_point closed = Clock::now();
    const std::optional<Ending> ending =
        decoder.EndingBy(std::min(reader.Deadline(), closed + EndingGrace), stop);
    if (!ending && StopMade(stop)) {
        throw WaitStopped();
    }
    throw EndedWithoutImage(path, ending, Clock::now() - closed);
}

}  // namespace

Bitmap DecodeInDecoderProcess(const OpenedFile& file, const std::string& decoderPath,
                              std::chrono::seconds deadline, const LoadWatch& watch) {
    const std::string& path = file.Path();
    Bitmap image;
    RunWhileWindowWaits([&](const StopRequest& stop) {
        const Clock::time_point loadDeadline = Clock::now() + deadline;
        Pipe stream = MakeStream(path);
        Decoder decoder(decoderPath, path, file.Descriptor(), stream.write.Get(), watch.corner,
                        loadDeadline);
        stream.write.Close();
        StreamReader reader(stream.read.Get(), stop, loadDeadline - KilledGrace, watch);
        const StreamEnd end = reader.ReadAll();
        image = Outcome(path, reader, end, decoder, stop, deadline);
    });
    return image;
}
