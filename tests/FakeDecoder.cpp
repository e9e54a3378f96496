// A stand-in for colourlab-decoder that misbehaves as the first word of its image file says, so
// that the tests can see the window's side end each way a decoder can go wrong in its own words,
// in time and with nothing left behind. Built a second time as the decoder of a test program of
// the window, where it takes each step of a load only at the test's word, so that what the window
// shows while a load runs is tested at any speed.

#include <fcntl.h>
#include <linux/futex.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/imagefile/decoder/Sandbox.h"
#include "platform/imagefile/decoder/StreamSink.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/DecoderChannel.h"

namespace {

// Writes the record as its raw bytes in one call. A failed or short write ends the process with
// status 3, so a behaviour never goes on after half a record.
void Send(const StreamRecord& record) {
    if (write(ToWindowDescriptor, &record, sizeof record) != sizeof record) {
        _exit(3);
    }
}

void SendBytes(std::size_t count, char byte) {
    const std::vector<char> bytes(count, byte);
    if (write(ToWindowDescriptor, bytes.data(), count) != static_cast<ssize_t>(count)) {
        _exit(3);
    }
}

// Rows of `width` pixels of one colour, as one band.
void SendRows(std::uint64_t width, std::uint64_t rows, std::uint32_t pixel) {
    const std::vector<std::uint32_t> pixels(width * rows, pixel);
    Send({RecordKind::Band, 0, pixels.size() * sizeof pixel, 0});
    const auto bytes = static_cast<ssize_t>(pixels.size() * sizeof pixel);
    if (write(ToWindowDescriptor, pixels.data(), pixels.size() * sizeof pixel) != bytes) {
        _exit(3);
    }
}

// Waits for the test's word: a byte the test writes to the FIFO "word" in the working directory,
// which it made and holds open.
void AwaitWord() {
    static const int word = open("word", O_RDONLY | O_CLOEXEC);
    char byte = 0;
    if (word < 0 || read(word, &byte, 1) != 1) {
        _exit(5);
    }
}

// The colour of the stand-in's rows: opaque, unlike any background.
constexpr std::uint32_t RowColour = 0xff2060a0u;
constexpr std::uint32_t OtherColour = 0xff405060u;

// pause() returns once a signal has been handled, hence the loop.
[[noreturn]] void SleepForever() {
    for (;;) {
        pause();
    }
}

// Lowers its own address space to 256 MiB and takes 16 MiB blocks until an allocation throws, so
// it fails quickly and at the same point in the code as a real shortage. The 1536 MiB in the
// message the test expects does not come from this limit.
[[noreturn]] void RunOutOfMemory() {
    const rlimit limit{256 << 20, 256 << 20};
    setrlimit(RLIMIT_AS, &limit);
    std::vector<std::vector<char>> taken;
    try {
        for (;;) {
            taken.emplace_back(16 << 20, '\1');
        }
    } catch (const std::bad_alloc&) {
        // Gives the blocks back first, so that building and sending the failure has memory to work
        // with.
        taken.clear();
        StreamSink::SendFailure(DecodeFailure(FailureKind::OutOfMemory));
        _exit(1);
    }
}

// A 2 x 2 image, whole: its size, its 16 bytes in one band and the end.
void SendWholeImage() {
    Send({RecordKind::ImageSize, 0, 2, 2});
    Send({RecordKind::Band, 0, 16, 0});
    SendBytes(16, '\x7f');
    Send({RecordKind::End, 0, 0, 0});
}

// The same image with its 1 x 1 corner ahead of the band.
void SendCornerFirst() {
    Send({RecordKind::ImageSize, 0, 2, 2});
    Send({RecordKind::Corner, 0, 1, 1});
    SendBytes(4, '\x11');
    Send({RecordKind::Band, 0, 16, 0});
    SendBytes(16, '\x7f');
    Send({RecordKind::End, 0, 0, 0});
}

// An early picture of the 1 x 1 corner, all of whose bytes are `byte`.
void SendEarly(char byte) {
    Send({RecordKind::Early, 0, 1, 1});
    SendBytes(4, byte);
}

// A progressive image's early pictures after its first two scans of three, then the image.
void SendScanByScan() {
    Send({RecordKind::ImageSize, 0, 2, 2});
    for (std::uint64_t read = 1; read <= 3; ++read) {
        Send({RecordKind::Scans, 0, read, 3});
        if (read < 3) {
            SendEarly(static_cast<char>(0x20 * read));
        }
    }
    Send({RecordKind::Band, 0, 16, 0});
    SendBytes(16, '\x7f');
    Send({RecordKind::End, 0, 0, 0});
}

// An interlaced image's early pictures after all its passes but the last, then the image.
void SendPassByPass() {
    Send({RecordKind::ImageSize, 0, 2, 2});
    for (std::uint64_t pass = 1; pass < MaxInterlacePasses; ++pass) {
        SendEarly(static_cast<char>(pass));
    }
    Send({RecordKind::Band, 0, 16, 0});
    SendBytes(16, '\x7f');
    Send({RecordKind::End, 0, 0, 0});
}

void Behave(const std::string& behaviour) {
    if (behaviour == "crash") {
        abort();  // SIGABRT, which AddressSanitizer leaves alone, unlike SIGSEGV
    } else if (behaviour == "spin") {
        const rlimit second{1, 2};
        setrlimit(RLIMIT_CPU, &second);
        for (std::atomic<unsigned long> spins = 0;;) {
            spins.fetch_add(1, std::memory_order_relaxed);
        }
    } else if (behaviour == "killed") {
        raise(SIGKILL);
    } else if (behaviour == "hog") {
        RunOutOfMemory();
    } else if (behaviour == "whole") {
        SendWholeImage();
    } else if (behaviour == "corner") {
        SendCornerFirst();
    } else if (behaviour == "scans") {
        for (std::uint64_t read = 0; read <= 3; ++read) {
            Send({RecordKind::Scans, 0, read, 3});
        }
        SendWholeImage();
    } else if (behaviour == "scansafter") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Band, 0, 8, 0});
        SendBytes(8, '\x7f');
        Send({RecordKind::Scans, 0, 1, 3});
    } else if (behaviour == "scanbyscan") {
        SendScanByScan();
    } else if (behaviour == "passbypass") {
        SendPassByPass();
    } else if (behaviour == "earlyfirst") {
        SendEarly('\x11');
    } else if (behaviour == "earlylate") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Band, 0, 8, 0});
        SendBytes(8, '\x7f');
        SendEarly('\x11');
    } else if (behaviour == "earlysize") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Early, 0, 1, 2});
        SendBytes(8, '\x11');
    } else if (behaviour == "earlypastcorner") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Corner, 0, 1, 1});
        SendBytes(4, '\x11');
        SendEarly('\x11');
    } else if (behaviour == "earlyunread") {
        Send({RecordKind::Scans, 0, 0, 3});
        Send({RecordKind::ImageSize, 0, 2, 2});
        SendEarly('\x11');
    } else if (behaviour == "earlyperscan") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Scans, 0, 1, 3});
        SendEarly('\x11');
        SendEarly('\x11');
    } else if (behaviour == "earlypasses") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        for (std::uint64_t pass = 0; pass < MaxInterlacePasses; ++pass) {
            SendEarly('\x11');
        }
    } else if (behaviour == "earlyshort") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Early, 0, 1, 1});
        SendBytes(2, '\x11');
    } else if (behaviour == "scansback") {
        Send({RecordKind::Scans, 0, 2, 3});
        Send({RecordKind::Scans, 0, 1, 3});
    } else if (behaviour == "scanscount") {
        Send({RecordKind::Scans, 0, 1, 3});
        Send({RecordKind::Scans, 0, 2, 4});
    } else if (behaviour == "scansmore") {
        Send({RecordKind::Scans, 0, 4, 3});
    } else if (behaviour == "cornerfirst") {
        Send({RecordKind::Corner, 0, 1, 1});
        SendBytes(4, '\x11');
    } else if (behaviour == "cornerlate") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Band, 0, 8, 0});
        SendBytes(8, '\x7f');
        Send({RecordKind::Corner, 0, 1, 1});
        SendBytes(4, '\x11');
    } else if (behaviour == "twocorners") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        for (int corner = 0; corner < 2; ++corner) {
            Send({RecordKind::Corner, 0, 1, 1});
            SendBytes(4, '\x11');
        }
    } else if (behaviour == "cornersize") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Corner, 0, 2, 1});
        SendBytes(8, '\x11');
    } else if (behaviour == "huge") {
        Send({RecordKind::ImageSize, 0, 70000, 70000});
    } else if (behaviour == "short") {
        Send({RecordKind::ImageSize, 0, 2, 2});
    } else if (behaviour == "overlong") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Band, 0, 32, 0});
    } else if (behaviour == "emptyband") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Band, 0, 0, 0});
    } else if (behaviour == "bandfirst") {
        Send({RecordKind::Band, 0, 16, 0});
    } else if (behaviour == "twosizes") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::ImageSize, 0, 4, 4});
    } else if (behaviour == "endearly") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::End, 0, 0, 0});
    } else if (behaviour == "unknown") {
        Send({static_cast<RecordKind>(99), 0, 0, 0});
    } else if (behaviour == "badfailure") {
        Send({RecordKind::Failure, 999, 0, 0});
    } else if (behaviour == "lyingfailure") {
        Send({RecordKind::Failure, static_cast<std::uint32_t>(FailureKind::ReadFailed),
              0x7fffffffffffffff, 0});
    } else if (behaviour == "flood") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        for (;;) {
            Send({RecordKind::Band, 0, 16, 0});
            SendBytes(16, '\x7f');
        }
    } else if (behaviour == "floodscans") {
        // Records the window takes, without end.
        for (;;) {
            Send({RecordKind::Scans, 0, 0, 3});
        }
    } else if (behaviour == "silent") {
        SleepForever();
    } else if (behaviour == "failsleep") {
        StreamSink::SendFailure(DecodeFailure(FailureKind::Corrupt, ImageFormat::Gif));
        SleepForever();
    } else if (behaviour == "closesleep") {
        close(ToWindowDescriptor);
        SleepForever();
    } else if (behaviour == "slowband") {
        Send({RecordKind::ImageSize, 0, 2, 2});
        Send({RecordKind::Band, 0, 16, 0});
        SleepForever();
    } else if (behaviour == "chatty") {
        // Words on every descriptor it was given, and a failure.
        const std::string words(64 * 1024, 'w');
        for (const int descriptor : {1, 2}) {
            [[maybe_unused]] const ssize_t written = write(descriptor, words.data(), words.size());
        }
        StreamSink::SendFailure(DecodeFailure(FailureKind::NotAnImage));
    } else if (behaviour == "futex") {
        // Tells the window it runs (a scan read), then sleeps where no signal but a fatal one
        // wakes it.
        Send({RecordKind::Scans, 0, 0, 1});
        std::atomic<std::uint32_t> word = 0;
        for (;;) {
            syscall(SYS_futex, &word, FUTEX_WAIT_PRIVATE, 0, nullptr, nullptr, 0);
        }
    } else if (behaviour == "forks") {
        // A process of its own making holds the stream after the decoder has sent its image.
        if (fork() == 0) {
            SleepForever();
        }
        SendWholeImage();
    } else if (behaviour == "other") {
        // Another picture at once, in another colour.
        Send({RecordKind::ImageSize, 0, 2, 2});
        SendRows(2, 2, OtherColour);
        Send({RecordKind::End, 0, 0, 0});
    } else if (behaviour == "wordscans") {
        // A progressive image's two scans, each at a word, then the image.
        for (std::uint64_t read = 1; read <= 2; ++read) {
            AwaitWord();
            Send({RecordKind::Scans, 0, read, 2});
        }
        Send({RecordKind::ImageSize, 0, 2, 2});
        SendRows(2, 2, RowColour);
        Send({RecordKind::End, 0, 0, 0});
    } else if (behaviour == "wordrows") {
        // A 2 x 4 image's first row, its second at a word, the rest at another.
        Send({RecordKind::ImageSize, 0, 2, 4});
        SendRows(2, 1, RowColour);
        AwaitWord();
        SendRows(2, 1, RowColour);
        AwaitWord();
        SendRows(2, 2, RowColour);
        Send({RecordKind::End, 0, 0, 0});
    } else if (behaviour == "wordtruncated") {
        // A whole 2 x 4 image, and at the word the finding that the file ends before its end.
        Send({RecordKind::ImageSize, 0, 2, 4});
        SendRows(2, 4, RowColour);
        AwaitWord();
        StreamSink::SendFailure(DecodeFailure(FailureKind::Truncated, ImageFormat::Png));
    } else if (behaviour == "exits") {
        _exit(7);
    }
}

}  // namespace

int main() {
    EndWithTheWindow();
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    char word[16] = {};
    if (pread(ImageDescriptor, word, sizeof word - 1, 0) < 0) {
        return 4;
    }
    Behave(std::string(word, strcspn(word, "\n")));
    _exit(0);
}
