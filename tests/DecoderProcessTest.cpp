#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/imagefile/decoder/Sandbox.h"
#include "platform/imagefile/decoder/StreamSink.h"
#include "platform/imagefile/internal/DecoderProcess.h"
#include "platform/imagefile/internal/OpenedFile.h"
#include "platform/imagefile/protocol/DecoderChannel.h"
#include "platform/imagefile/protocol/LoadLimits.h"
#include "platform/types/AddressSanitizer.h"
#include "platform/types/Waiting.h"
#include "tests/LoaderFixture.h"
#include "tests/PeakMemory.h"

namespace {

using Clock = std::chrono::steady_clock;

class DecoderProcessTest : public LoaderTest {
protected:
    // Decodes a file whose first word tells the stand-in decoder how to behave, asking for the
    // 1 x 1 corner first; the corners handed on go to `corners`, the early pictures to `early`,
    // the scans read to `scans`.
    Bitmap DecodeWithStandIn(const std::string& behaviour, std::chrono::seconds deadline) {
        WriteBytes("motyl.jpg", QByteArray::fromStdString(behaviour));
        const OpenedFile file(PathOf("motyl.jpg"));
        return DecodeInDecoderProcess(
            file, FAKE_DECODER, deadline,
            {.corner = {1, 1},
             .cornerArrived =
                 [this](const Bitmap& corner) {
                     corners.push_back(corner.TopLeft({1, 1}));
                     earlyBeforeCorner = early.size();
                 },
             .earlyPicture =
                 [this](const Bitmap& picture) { early.push_back(picture.Pixels()[0]); },
             .scansRead = [this](std::int32_t read,
                                 std::int32_t all) { scans.emplace_back(read, all); }});
    }

    std::vector<Bitmap> corners;
    std::vector<std::uint32_t> early;   // each early picture's one pixel
    std::size_t earlyBeforeCorner = 0;  // how many had come when the last corner did
    std::vector<std::pair<std::int32_t, std::int32_t>> scans;
};

// The descriptors this process has open.
std::size_t OpenDescriptors() {
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(entries, std::filesystem::directory_iterator()));
}

// Whether this process has a child, running or not yet reaped.
bool HasChildren() {
    return waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

// The way the program waits, with the window's request to stop made before the work starts.
void RunAskedToStop(const std::function<void(const StopRequest&)>& work) {
    const StopRequest stop;
    stop.Make();
    work(stop);
}

// While it lives, the processes that this one's descendants leave behind become its children,
// not init's, so that a test sees every process a load leaves.
class AdoptingOrphans {
public:
    AdoptingOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~AdoptingOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 0); }
    AdoptingOrphans(const AdoptingOrphans&) = delete;
    AdoptingOrphans& operator=(const AdoptingOrphans&) = delete;
};

// Reaps this process's children as they end, for at most `patience`: whether none is left.
bool NoChildLeftWithin(std::chrono::milliseconds patience) {
    const Clock::time_point end = Clock::now() + patience;
    for (;;) {
        const pid_t reaped = waitpid(-1, nullptr, WNOHANG);
        if (reaped < 0 && errno == ECHILD) {
            return true;
        }
        if (reaped == 0) {
            if (Clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

// The same, with the request made a fifth of a second after the work starts.
void RunAskedToStopSoon(const std::function<void(const StopRequest&)>& work) {
    const StopRequest stop;
    std::thread asking([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        stop.Make();
    });
    try {
        work(stop);
    } catch (...) {
        asking.join();
        throw;
    }
    asking.join();
}

void RunStepHere(std::function<void()> step) {
    step();
}

void RunHere(const std::function<void(const StopRequest&)>& work) {
    const StopRequest never;
    work(never);
}

}  // namespace

// Whatever the decoder does, the window ends the load in its own words, no later than its deadline
// (and the second it gives a decoder that closed its stream to end), leaving no process or
// descriptor behind. Each stand-in decoder does what its file's first word says.
TEST_F(DecoderProcessTest, EveryWayADecoderMisbehavesEndsInOurWordsInTimeWithNothingLeft) {
    const std::string cannotRead = "Cannot read “" + PathOf("motyl.jpg") + "”: ";
    const std::string notUnderstood =
        cannotRead +
        "the decoder sent something ColourLab does not understand, and ColourLab ended it.";
    const std::string silent =
        cannotRead + "the decoder sent nothing in 2 seconds, and ColourLab ended it.";
    const std::string unfinished =
        cannotRead +
        "the decoder had not sent the whole image after 2 seconds, and ColourLab ended it.";
    struct Case {
        const char* behaviour;
        std::string message;
    };
    const Case cases[] = {
        {"crash", cannotRead + "the decoder stopped on this file (signal 6)."},
        {"spin", cannotRead + "it is too large: decoding it took longer than 10 seconds of "
                              "processor time, the most a load may take here."},
        {"killed", cannotRead + "the decoder was killed, by the system or another program, "
                                "before it finished."},
        {"hog", cannotRead + "it is too large: decoding it needs more than 1536 MiB of memory, "
                             "the most a load may take here."},
        {"exits", cannotRead + "the decoder ended with status 7 before it sent the whole image."},
        {"short", cannotRead + "the decoder ended with status 0 before it sent the whole image."},
        {"huge", notUnderstood},
        {"overlong", notUnderstood},
        {"emptyband", notUnderstood},
        {"bandfirst", notUnderstood},
        {"twosizes", notUnderstood},
        {"endearly", notUnderstood},
        {"unknown", notUnderstood},
        {"badfailure", notUnderstood},
        {"lyingfailure", notUnderstood},
        {"flood", notUnderstood},
        {"cornerfirst", notUnderstood},
        {"cornerlate", notUnderstood},
        {"twocorners", notUnderstood},
        {"cornersize", notUnderstood},
        {"scansafter", notUnderstood},
        {"scansback", notUnderstood},
        {"scanscount", notUnderstood},
        {"scansmore", notUnderstood},
        {"earlyfirst", notUnderstood},
        {"earlylate", notUnderstood},
        {"earlysize", notUnderstood},
        {"earlypastcorner", notUnderstood},
        {"earlyunread", notUnderstood},
        {"earlyperscan", notUnderstood},
        {"earlypasses", notUnderstood},
        {"earlyshort",
         cannotRead + "the decoder ended with status 0 before it sent the whole image."},
        {"silent", silent},
        {"futex", unfinished},
        {"slowband", unfinished},
        {"floodscans", unfinished},
        {"closesleep", cannotRead + "the decoder closed its stream before it sent the whole image "
                                    "or a reason, and as it did not end, ColourLab ended it 1 s "
                                    "later."},
        {"failsleep", cannotRead + "the GIF data is corrupt."},
        {"chatty", cannotRead + "it is not an image in a format ColourLab reads."},
    };
    const std::chrono::seconds deadline(2);
    const std::size_t descriptorsBefore = OpenDescriptors();
    for (const Case& c : cases) {
        if (UnderAddressSanitizer && std::string(c.behaviour) == "hog") {
            continue;  // AddressSanitizer cannot run under a limit of address space
        }
        SCOPED_TRACE(c.behaviour);
        const Clock::time_point start = Clock::now();
        ExpectLoadError([&] { DecodeWithStandIn(c.behaviour, deadline); }, c.message);
        EXPECT_LT(Clock::now() - start, deadline + std::chrono::seconds(2));
        EXPECT_FALSE(HasChildren());
        EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
    }
}

// The corner asked for is handed on once: as the decoder sent it ahead of the bands, or else from
// the rows once they have come.
TEST_F(DecoderProcessTest, AWholeImageComesThroughTheStreamWithItsCornerHandedOnOnce) {
    const struct {
        const char* behaviour;
        std::uint32_t corner;
    } cases[] = {{"whole", 0x7f7f7f7fu}, {"corner", 0x11111111u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        corners.clear();
        const Bitmap image = DecodeWithStandIn(c.behaviour, std::chrono::seconds(10));
        ASSERT_EQ(image.Width(), 2);
        ASSERT_EQ(image.Height(), 2);
        for (const std::uint32_t pixel : image.Pixels()) {
            EXPECT_EQ(pixel, 0x7f7f7f7fu);
        }
        ASSERT_EQ(corners.size(), 1u);
        ASSERT_EQ(corners[0].Width(), 1);
        ASSERT_EQ(corners[0].Height(), 1);
        EXPECT_EQ(corners[0].Pixels()[0], c.corner);
    }
}

// Early pictures of the corner are handed on as they come, before the corner from the rows, for
// each scan read and for every pass of an interlaced image but the last.
TEST_F(DecoderProcessTest, EarlyPicturesAreHandedOnBeforeTheCornerFromTheRows) {
    const struct {
        const char* behaviour;
        std::vector<std::uint32_t> early;
    } cases[] = {{"scanbyscan", {0x20202020u, 0x40404040u}},
                 {"passbypass",
                  {0x01010101u, 0x02020202u, 0x03030303u, 0x04040404u, 0x05050505u, 0x06060606u}},
                 {"whole", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        corners.clear();
        early.clear();
        const Bitmap image = DecodeWithStandIn(c.behaviour, std::chrono::seconds(10));
        EXPECT_EQ(early, c.early);
        EXPECT_EQ(earlyBeforeCorner, c.early.size());
        ASSERT_EQ(corners.size(), 1u);
        EXPECT_EQ(corners[0].Pixels()[0], 0x7f7f7f7fu);
        EXPECT_EQ(image.GetPixel(1, 1).ToArgb(), 0x7f7f7f7fu);
    }
}

TEST_F(DecoderProcessTest, ScansReadAreHandedOnAsTheyCome) {
    DecodeWithStandIn("scans", std::chrono::seconds(10));
    const std::vector<std::pair<std::int32_t, std::int32_t>> told = {
        {0, 3}, {1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(scans, told);
}

// A decoder that floods the window, or lies about its image, costs no more than the image it
// announced: the window refuses the first record too many.
TEST_F(DecoderProcessTest, AFloodingDecoderKeepsTheProcessTreeSmall) {
    const std::int64_t peak =
        ProcessTreePeakBytes([&] { DecodeWithStandIn("flood", std::chrono::seconds(10)); });
    EXPECT_TRUE(UnderAddressSanitizer || peak < 64 * MiB) << peak / MiB << " MiB";
}

// Closing the window during a load stops it at once, whatever the decoder is doing, and nobody
// is told: the user asked for it.
TEST_F(DecoderProcessTest, TheWindowsRequestToStopEndsTheDecoderAtOnce) {
    InstallWaitRunner(RunAskedToStop, RunStepHere);
    const Clock::time_point start = Clock::now();
    EXPECT_THROW(DecodeWithStandIn("silent", std::chrono::seconds(30)), WaitStopped);
    InstallWaitRunner(RunHere, RunStepHere);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(HasChildren());
}

// The same while the window gives a decoder that closed its stream its second to end: the
// request, made a moment after the start, ends that wait too.
TEST_F(DecoderProcessTest, TheRequestToStopEndsTheWaitForADecoderThatClosedItsStream) {
    InstallWaitRunner(RunAskedToStopSoon, RunStepHere);
    const Clock::time_point start = Clock::now();
    EXPECT_THROW(DecodeWithStandIn("closesleep", std::chrono::seconds(30)), WaitStopped);
    InstallWaitRunner(RunHere, RunStepHere);
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_FALSE(HasChildren());
}

// A decoder asleep where no signal of its own wakes it, when the window crashes: the kernel ends
// it with the window. A child of the test stands for the window, and says when its decoder runs.
TEST_F(DecoderProcessTest, ADecoderAsleepOnAFutexEndsWhenTheWindowIsKilled) {
    const AdoptingOrphans adopting;
    WriteBytes("motyl.jpg", "futex");
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t window = fork();
    ASSERT_GE(window, 0);
    if (window == 0) {
        close(told[0]);
        const OpenedFile file(PathOf("motyl.jpg"));
        try {
            DecodeInDecoderProcess(file, FAKE_DECODER, std::chrono::seconds(60),
                                   {.scansRead = [&](std::int32_t, std::int32_t) {
                                       [[maybe_unused]] const ssize_t written =
                                           write(told[1], "r", 1);
                                   }});
        } catch (...) {
        }
        _exit(0);
    }
    close(told[1]);
    pollfd running{told[0], POLLIN, 0};
    ASSERT_EQ(poll(&running, 1, 10000), 1) << "the decoder did not start";
    char word = 0;
    EXPECT_EQ(read(told[0], &word, 1), 1);
    close(told[0]);
    kill(window, SIGKILL);
    EXPECT_EQ(waitpid(window, nullptr, 0), window);
    EXPECT_TRUE(NoChildLeftWithin(std::chrono::seconds(5))) << "the decoder outlived the window";
}

// A decoder that started a process of its own, which holds the stream and sleeps: it goes with
// the decoder once the image has come.
TEST_F(DecoderProcessTest, AProcessTheDecoderStartedEndsWithTheLoad) {
    const AdoptingOrphans adopting;
    const Bitmap image = DecodeWithStandIn("forks", std::chrono::seconds(10));
    EXPECT_EQ(image.Width(), 2);
    EXPECT_TRUE(NoChildLeftWithin(std::chrono::seconds(5))) << "the decoder's child outlived it";
}

// A wait that the system refuses (here, more descriptors polled than the process may have open)
// is reported as the system's error, not taken for the user's request to stop.
TEST_F(DecoderProcessTest, AFailedWaitIsReportedAsTheSystemsError) {
    if (UnderAddressSanitizer) {
        GTEST_SKIP() << "the sanitizers read memory through descriptors of their own, which the "
                        "limit refuses";
    }
    rlimit descriptors{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &descriptors), 0);
    WriteBytes("motyl.jpg", "scans");
    const OpenedFile file(PathOf("motyl.jpg"));
    ExpectLoadError(
        [&] {
            DecodeInDecoderProcess(file, FAKE_DECODER, std::chrono::seconds(10),
                                   {.scansRead = [&](std::int32_t, std::int32_t) {
                                       const rlimit one{1, descriptors.rlim_max};
                                       setrlimit(RLIMIT_NOFILE, &one);
                                   }});
        },
        "Cannot read “" + PathOf("motyl.jpg") +
            "”: the system could not wait for the decoder (Invalid argument).");
    setrlimit(RLIMIT_NOFILE, &descriptors);
    EXPECT_TRUE(NoChildLeftWithin(std::chrono::seconds(5)));
}

TEST_F(DecoderProcessTest, AMissingDecoderProgramIsReported) {
    WriteBytes("motyl.jpg", "any");
    const OpenedFile file(PathOf("motyl.jpg"));
    ExpectLoadError(
        [&] {
            DecodeInDecoderProcess(file, "/nonexistent/colourlab-decoder",
                                   std::chrono::seconds(DecoderWallSeconds));
        },
        "Cannot read “" + PathOf("motyl.jpg") +
            "”: ColourLab's image decoder /nonexistent/colourlab-decoder could not be "
            "started (No such file or directory).");
}

// The sandbox of the decoder process, entered by a child of the test with its report pipe where
// the window's stream would be: each thing a decoder taken over by a file might try fails.
TEST(DecoderSandbox, LeavesNothingToReachButItsOwnStream) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t bystander = fork();  // another process of the same user
    ASSERT_GE(bystander, 0);
    if (bystander == 0) {
        pause();
        _exit(0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        dup2(report[1], ToWindowDescriptor);
        const int shared = memfd_create("test", 0);
        const bool namespaces = EnterSandbox();
        struct stat status {};
        char* const arguments[] = {const_cast<char*>("/bin/true"), nullptr};
        // Whether the call just made failed with EPERM, read before the next call changes errno.
        const auto deniedNow = [](bool failed) { return failed && errno == EPERM; };
        const std::vector<std::pair<char, bool>> refused = {
            {'o', deniedNow(open("/etc/hostname", O_RDONLY) < 0)},
            {'s', deniedNow(socket(AF_INET, SOCK_STREAM, 0) < 0)},
            {'e', deniedNow(execv("/bin/true", arguments) < 0)},
            {'m', deniedNow(memfd_create("more", 0) < 0)},
            {'p', deniedNow(ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) < 0)},
            {'c', deniedNow(prctl(PR_SET_DUMPABLE, 1) < 0)},
            {'f', deniedNow(syscall(SYS_fork) < 0)},
            {'i', deniedNow(ioctl(ToWindowDescriptor, FIONREAD, &status) < 0)},
            {'k', deniedNow(kill(bystander, SIGKILL) < 0) &&
                      deniedNow(syscall(SYS_tgkill, bystander, bystander, SIGKILL) < 0)},
            {'l', deniedNow(stat("/etc/hostname", &status) < 0) &&
                      deniedNow(fstatat(AT_FDCWD, "/", &status, AT_EMPTY_PATH) < 0)},
            {'w', deniedNow(write(0, "w", 1) < 0) && deniedNow(write(1, "w", 1) < 0) &&
                      deniedNow(write(2, "w", 1) < 0)},
            // Under AddressSanitizer the filter lets the sanitizer write to descriptors of its
            // own making, and so to this one.
            {'g', deniedNow(ftruncate(shared, 1 << 20) < 0) &&
                      (UnderAddressSanitizer || deniedNow(write(shared, "g", 1) < 0))},
        };
        std::string answers;
        for (const auto& [letter, wasRefused] : refused) {
            answers += wasRefused ? letter : '-';
        }
        answers += namespaces ? 'n' : '-';
        _exit(write(ToWindowDescriptor, answers.data(), answers.size()) ==
                      static_cast<ssize_t>(answers.size())
                  ? 0
                  : 1);
    }
    close(report[1]);
    char answers[32] = {};
    EXPECT_GT(read(report[0], answers, sizeof answers - 1), 0);
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(kill(bystander, 0), 0) << "the bystander was killed";
    kill(bystander, SIGKILL);
    waitpid(bystander, nullptr, 0);
    const std::string got(answers);
    EXPECT_EQ(got.substr(0, 12), "osempcfiklwg")
        << "o: open, s: socket, e: exec, m: memfd_create, p: ptrace, c: prctl, f: fork, i: ioctl, "
           "k: signal another process, l: look up a path, w: write to 0-2, g: grow shared memory";
    // Where this system lets a process make a user namespace, the decoder is put in its own.
    const pid_t probe = fork();
    if (probe == 0) {
        _exit(unshare(CLONE_NEWUSER) == 0 ? 0 : 1);
    }
    int probed = 0;
    waitpid(probe, &probed, 0);
    if (WIFEXITED(probed) && WEXITSTATUS(probed) == 0) {
        EXPECT_EQ(got.substr(12), "n") << "the system allows namespaces, and the sandbox made none";
    }
}

// The decoder lends a band's pages to the pipe, and decodes into that buffer again only once the
// pipe cannot still hold them, which it reckons from the pipe's size. Where that size cannot be
// read (here the stream is a socket), each band is copied instead, so that its buffer may be
// decoded into again at once. A child of the test sends two bands and says whether both came
// from the one buffer.
TEST(DecoderStream, BandsAreCopiedWhereThePipesSizeCannotBeRead) {
    for (const bool isPipe : {true, false}) {
        SCOPED_TRACE(isPipe ? "pipe" : "socket");
        int ends[2];
        ASSERT_EQ(isPipe ? pipe(ends) : socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ends[0]);
            dup2(ends[1], ToWindowDescriptor);
            StreamSink sink({0, 0});
            sink.Begin(16, 16);
            std::uint32_t* buffers[2] = {};
            for (std::int32_t band = 0; band < 2; ++band) {
                const std::span<std::uint32_t> rows = sink.Band(band, 1);
                std::fill(rows.begin(), rows.end(), 0xff000000u);
                buffers[band] = rows.data();
                sink.Written(1);
            }
            _exit(buffers[0] == buffers[1] ? 10 : 11);
        }
        close(ends[1]);
        char drained[4096];
        while (read(ends[0], drained, sizeof drained) > 0) {
        }
        close(ends[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), isPipe ? 11 : 10)
            << (isPipe ? "a pipe's bands are not lent" : "a socket's bands are lent");
    }
}
