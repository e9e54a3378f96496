#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/imagefile/decoder/Sandbox.h"
#include "platform/imagefile/internal/DecoderProcess.h"
#include "platform/imagefile/internal/OpenedFile.h"
#include "platform/types/AddressSanitizer.h"
#include "tests/LoaderFixture.h"

namespace {

using DecoderProcessTest = LoaderTest;

}  // namespace

// The fake decoder does what its file's first word says.
TEST_F(DecoderProcessTest, EveryWayADecoderEndsIsReportedAsSuch) {
    const std::string path = PathOf("motyl.jpg");
    const std::string cannotRead = "Cannot read \"" + path + "\": ";
    const std::string stopped = cannotRead + "the decoder stopped on this file (";
    // SIGSEGV, or SIGABRT under AddressSanitizer, which catches the first to report it.
    struct Case {
        const char* word;
        std::string message;
    };
    const Case cases[] = {
        {"crash", stopped + "signal "},
        {"spin", cannotRead + "it is too large: decoding it took longer than 10 seconds of "
                              "processor time, the most a load may take here."},
        {"killed", cannotRead + "the decoder was killed, by the system or another program, "
                                "before it finished."},
        {"hog", cannotRead + "it is too large: decoding it needs more than 1536 MiB of memory, "
                             "the most a load may take here."},
        {"huge", stopped + "it sent an image of 70000 x 70000 pixels)."},
        {"short", stopped + "it ended with status 0 and no whole image)."},
        {"stray", stopped + "it sent a band out of place)."},
    };
    for (const Case& c : cases) {
        if (UnderAddressSanitizer && std::string(c.word) == "hog") {
            continue;  // AddressSanitizer cannot run under a limit of address space
        }
        SCOPED_TRACE(c.word);
        WriteBytes("motyl.jpg", c.word);
        const OpenedFile file(path);
        ExpectLoadError([&] { DecodeInDecoderProcess(file, FAKE_DECODER); }, c.message);
    }
}

TEST_F(DecoderProcessTest, AMissingDecoderProgramIsReported) {
    WriteBytes("motyl.jpg", "any");
    const OpenedFile file(PathOf("motyl.jpg"));
    ExpectLoadError([&] { DecodeInDecoderProcess(file, "/nonexistent/colourlab-decoder"); },
                    "Cannot read \"" + PathOf("motyl.jpg") +
                        "\": ColourLab's image decoder /nonexistent/colourlab-decoder could not be "
                        "started (No such file or directory).");
}

// The sandbox of the decoder process, entered by a child of the test: it may still write to the
// descriptors it has, but opening a file, making a socket and starting a program all fail.
TEST(DecoderSandbox, LeavesNoWayToOpenAFileReachTheNetworkOrStartAProgram) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        EnterSandbox();
        const bool openRefused = open("/etc/hostname", O_RDONLY) < 0 && errno == EPERM;
        const bool socketRefused = socket(AF_INET, SOCK_STREAM, 0) < 0 && errno == EPERM;
        char* const arguments[] = {const_cast<char*>("/bin/true"), nullptr};
        const bool programRefused = execv("/bin/true", arguments) < 0 && errno == EPERM;
        const char answers[] = {openRefused ? 'o' : '-', socketRefused ? 's' : '-',
                                programRefused ? 'p' : '-'};
        _exit(write(report[1], answers, sizeof answers) == sizeof answers ? 0 : 1);
    }
    close(report[1]);
    char answers[4] = {};
    EXPECT_EQ(read(report[0], answers, 3), 3);
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(std::string(answers), "osp") << "o: open refused, s: socket, p: program";
}
