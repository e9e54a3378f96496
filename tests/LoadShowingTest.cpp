// What the image panel shows while a load runs: its progress, its early rows, and the ends that
// Escape and a failure give it. The program is built with a stand-in decoder of its own
// (FakeDecoder.cpp, where ColourLab looks for its decoder), which takes each step of a load only
// at the test's word: the tests hold no expectation of how fast anything runs.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "imaging/ImageCommands.h"
#include "tests/MainWindowDriver.h"

namespace {

// The colour of the stand-in's rows, and that of the other picture it gives.
const Color RowColour = Color::FromWord(0xff2060a0u);
const Color OtherColour = Color::FromWord(0xff405060u);
// Longer than a load runs before the panel shows its progress, and than the progress's pause
// between two showings: a word given this long after the last one always brings a showing.
constexpr int PastTheProgressPause = 600;

// Runs each test in a fresh working directory, holding the picture file, whose first word tells
// the stand-in decoder what to do, and the FIFO through which the test gives its word.
class LoadShowing : public MainWindowDriver {
protected:
    LoadShowing() : previous(QDir::currentPath()) {
        QDir::setCurrent(folder.path());
        EXPECT_EQ(mkfifo("word", 0600), 0);
        // Held open for reading too, so that neither side's opening waits for the other.
        word = open("word", O_RDWR | O_CLOEXEC | O_NONBLOCK);
        EXPECT_GE(word, 0);
        Panel("pictureBox2").AddShownChange([this] { Showing(); });
    }
    ~LoadShowing() override {
        close(word);
        QDir::setCurrent(previous);
    }

    void WriteFile(const QByteArray& contents) {
        QFile file(PictureFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(contents), contents.size());
    }

    // Lets the stand-in take its next step.
    void GiveWord() const { EXPECT_EQ(write(word, "w", 1), 1); }
    void GiveWordLater(int milliseconds) const {
        QTimer::singleShot(milliseconds, [this] { GiveWord(); });
    }

    // Each change of what the panel shows or says: its description and its corner are noted,
    // and `onShowing` acts on it.
    void Showing() {
        descriptions.push_back(Panel("pictureBox2").Description().toStdString());
        corners.push_back(Color::FromWord(Shown("pictureBox2").pixel(0, 0) | 0xff000000u));
        if (onShowing) {
            onShowing();
        }
    }

    bool Said(const std::string& words) const {
        return std::ranges::any_of(descriptions, [&](const std::string& description) {
            return description.find(words) != std::string::npos;
        });
    }

    QTemporaryDir folder;
    QString previous;
    int word = -1;
    std::vector<std::string> descriptions;
    std::vector<Color> corners;
    std::function<void()> onShowing;
};

}  // namespace

// A progressive image's scans all come before its rows: a load that runs past the first moment
// says how many have been read, then says nothing of loading once it is over.
TEST_F(LoadShowing, ALongLoadSaysHowManyScansHaveBeenRead) {
    WriteFile("wordscans");
    GiveWordLater(PastTheProgressPause);
    bool secondGiven = false;
    onShowing = [&] {
        if (!secondGiven && Said("1 of its 2 scans have been read. Escape stops it.")) {
            secondGiven = true;
            GiveWord();
        }
    };
    Click("Open");
    EXPECT_TRUE(secondGiven) << "the first scan's progress was never said";
    EXPECT_EQ(Panel("pictureBox2").Description().toStdString().find("Loading"), std::string::npos);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(LoadShowing, ALongLoadSaysHowManyOfItsRowsHaveArrived) {
    WriteFile("wordrows");
    GiveWordLater(PastTheProgressPause);
    bool lastGiven = false;
    onShowing = [&] {
        if (!lastGiven && Said("50% of its rows have arrived. Escape stops it.")) {
            lastGiven = true;
            GiveWord();
        }
    };
    Click("Open");
    EXPECT_TRUE(lastGiven) << "the rows' progress was never said";
    EXPECT_EQ(Panel("pictureBox2").Description().toStdString().find("Loading"), std::string::npos);
    EXPECT_EQ(Color::FromWord(Shown("pictureBox2").pixel(1, 3)), RowColour);
    EXPECT_TRUE(TakeErrors().empty());
}

namespace {

// What each command leaves on the panel when its load ends without an image after the panel's
// rows arrived: "BW" and "Sepia" leave it as it was, "Open" leaves it cleared.
struct EndingCase {
    const char* command;
    bool keepsThePanel;
    Color rowsShown;  // the stand-in's rows, as the command shows them
};
const EndingCase EndingCases[] = {
    {"Open", false, RowColour},
    {"BW", true, GrayPixel(RowColour)},
    {"Sepia", true, SepiaPixel(RowColour)},
};

}  // namespace

// A file found truncated once its first rows are whole: the panel shows those rows while it
// loads, then ends as the command's failed load leaves it, and the error is reported. Escape once
// the rows show ends the load the same way, and nothing is reported, since the user asked for it.
TEST_F(LoadShowing, EarlyRowsShowOnlyWhileALoadThatEndsWithoutAnImageRuns) {
    const Color background = Panel("pictureBox2").BackColor();
    for (const bool escape : {false, true}) {
        for (const EndingCase& c : EndingCases) {
            SCOPED_TRACE(std::string(c.command) + (escape ? ", Escape" : ", truncated"));
            WriteFile("other");
            Click("Open");
            ASSERT_TRUE(TakeErrors().empty());
            WriteFile("wordtruncated");
            corners.clear();
            bool rowsSeen = false;
            onShowing = [&] {
                if (!rowsSeen && corners.back() == c.rowsShown) {
                    rowsSeen = true;
                    escape ? QTest::keyClick(&window, Qt::Key_Escape) : GiveWord();
                }
            };
            Click(c.command);
            onShowing = nullptr;
            EXPECT_TRUE(rowsSeen) << "the early rows never showed";
            for (const Color corner : corners) {
                EXPECT_TRUE(corner == OtherColour || corner == background || corner == c.rowsShown)
                    << "the panel showed something else: " << HexRgb(corner);
            }
            EXPECT_EQ(Color::FromWord(Shown("pictureBox2").pixel(0, 0)),
                      c.keepsThePanel ? OtherColour : background);
            EXPECT_EQ(TakeErrors(), escape ? std::vector<std::string>{}
                                           : std::vector<std::string>{"Picture could not be opened"});
            EXPECT_TRUE(waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD)
                << "a decoder is left";
        }
    }
}
