#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/imagefile/decoder/Sandbox.h"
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
    const std::string cannotRead = "Cannot read \"" + PathOf("motyl.jpg") + "\": ";
    const std::string notUnderstood =
        cannotRead +
        "the decoder sent something ColourLab does not understand, and ColourLab ended it.";
    const std::string silent =
        cannotRead + "the decoder stopped answering, and ColourLab ended it after 2 seconds.";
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
        {"slowband", silent},
        {"closesleep", silent},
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

TEST_F(DecoderProcessTest, AMissingDecoderProgramIsReported) {
    WriteBytes("motyl.jpg", "any");
    const OpenedFile file(PathOf("motyl.jpg"));
    ExpectLoadError(
        [&] {
            DecodeInDecoderProcess(file, "/nonexistent/colourlab-decoder",
                                   std::chrono::seconds(DecoderWallSeconds));
        },
        "Cannot read \"" + PathOf("motyl.jpg") +
            "\": ColourLab's image decoder /nonexistent/colourlab-decoder could not be "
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
