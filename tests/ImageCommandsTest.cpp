#include <sys/wait.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "imaging/ImageCommands.h"
#include "imaging/PixelFilters.h"
#include "tests/MainWindowDriver.h"
#include "tests/TestFileMakers.h"
#include "tests/TestPicture.h"

namespace {

// Opaque noise, which a JPEG decoder takes long over for its size.
QImage Noise(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    std::uint32_t noise = 12345;
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            row[x] = 0xff000000u | noise >> 8;
        }
    }
    return picture;
}

// Runs each test in a fresh working directory, where it puts its own "motyl.jpg".
class ImageCommands : public MainWindowDriver {
protected:
    ImageCommands() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~ImageCommands() override { QDir::setCurrent(previous); }

    void SavePictureFile(const QImage& picture) {
        ASSERT_TRUE(picture.save(PictureFileName, "PNG"));
    }

    // Checks that the image panel shows `picture` through `map` from its corner, and the
    // background wherever the picture does not reach.
    void ExpectShown(const QImage& picture, const std::function<Color(Color)>& map) {
        const QImage shown = Shown("pictureBox2");
        const Color background = Panel("pictureBox2").BackColor();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const bool covered = x < picture.width() && y < picture.height();
                const Color expected =
                    covered ? map(Color::FromWord(picture.pixel(x, y))) : background;
                ASSERT_EQ(Color::FromWord(shown.pixel(x, y)).ToArgb() | 0xff000000u,
                          expected.ToArgb() | (covered ? 0 : 0xff000000u))
                    << x << ", " << y;
            }
        }
    }

    QTemporaryDir folder;
    QString previous;
};

// The file's own pixels, made opaque for comparison: the panel has no alpha of its own.
Color Opaque(Color pixel) {
    return Color::FromWord(pixel.ToArgb() | 0xff000000u);
}

}  // namespace

TEST_F(ImageCommands, OpenBwAndSepiaShowTheFileUnchangedGrayAndSepia) {
    const QImage picture = TestPicture(120, 90).convertToFormat(QImage::Format_RGB32);
    SavePictureFile(picture);
    struct Case {
        const char* command;
        std::function<Color(Color)> map;
    };
    for (const Case& c : {Case{"Open", Opaque},
                          {"BW", GrayPixel},
                          {"Sepia", SepiaPixel},
                          {"BW", GrayPixel},
                          {"Open", Opaque}}) {
        Click(c.command);
        SCOPED_TRACE(c.command);
        ExpectShown(picture, c.map);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ImageCommands, AMissingFileIsReportedAndOnlyOpenClearsThePanel) {
    const QImage picture = TestPicture(60, 40).convertToFormat(QImage::Format_RGB32);
    SavePictureFile(picture);
    Click("Open");
    ASSERT_TRUE(QFile::remove(PictureFileName));

    for (const char* command : {"BW", "Sepia"}) {
        Click(command);
        ExpectShown(picture, Opaque);
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Picture could not be opened"}) << command;
    }
    Click("Open");
    ExpectShown(QImage(), Opaque);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Picture could not be opened"});
}

TEST_F(ImageCommands, AfterAFailedLoadThePanelsHintSaysWhatItShowsAndOffersNoCommandForIt) {
    SavePictureFile(TestPicture(60, 40));
    Click("Open");
    EXPECT_TRUE(Description("pictureBox2").contains("Double-click it"));
    ASSERT_TRUE(QFile::remove(PictureFileName));
    const QString earlierCorner = "The panel still shows the corner of the earlier picture";
    const QString offeredLater = "Once Open, BW or Sepia shows a picture";

    for (const char* command : {"BW", "Sepia"}) {  // the second fails over the first's leftovers
        Click(command);
        const QString told = Description("pictureBox2");
        EXPECT_TRUE(told.contains(earlierCorner)) << command << ": " << told.toStdString();
        EXPECT_TRUE(told.contains(offeredLater)) << command;
        EXPECT_FALSE(told.contains("Double-click it")) << command;
    }
    Click("Open");  // clears the panel
    const QString cleared = Description("pictureBox2");
    EXPECT_TRUE(cleared.startsWith("There are no pixels to see")) << cleared.toStdString();
    EXPECT_TRUE(cleared.contains(offeredLater));
    Click("BW");  // over the cleared panel: still nothing
    EXPECT_FALSE(Description("pictureBox2").contains(earlierCorner));
    TakeErrors();

    SavePictureFile(TestPicture(60, 40));
    Click("Sepia");
    EXPECT_FALSE(Description("pictureBox2").contains(earlierCorner));
    EXPECT_TRUE(Description("pictureBox2").contains("Double-click it"));
}

// The home folder as the test gives it, for as long as it lives.
class HomeFolder {
public:
    explicit HomeFolder(const QString& path) : previous_(qgetenv("HOME")) {
        qputenv("HOME", path.toUtf8());
    }
    ~HomeFolder() { qputenv("HOME", previous_); }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    QByteArray previous_;
};

TEST_F(ImageCommands, AMissingOrUnreadablePictureIsReportedWithItsFolderAndWhatToPutThere) {
    ASSERT_TRUE(QDir(folder.path()).mkpath("lessons/one"));
    QDir::setCurrent(folder.filePath("lessons/one"));
    const HomeFolder home(folder.filePath("lessons"));
    const std::string remedy =
        "ColourLab looks for motyl.jpg in the working directory, ~/one. Put a picture named "
        "motyl.jpg there, then try again.";

    Click("Open");
    ASSERT_EQ(errors.Reports().size(), 1u);
    EXPECT_EQ(errors.Reports()[0].message,
              "Cannot open “motyl.jpg”: the file does not exist.\n" + remedy);
    errors.Clear();

    QFile text(PictureFileName);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture at all");
    text.close();
    Click("BW");
    ASSERT_EQ(errors.Reports().size(), 1u);
    EXPECT_TRUE(errors.Reports()[0].message.ends_with("\n" + remedy))
        << errors.Reports()[0].message;
    errors.Clear();
}

TEST(PictureFolder, WritesTheHomeFolderAsATildeAndOnlyIt) {
    const QString previous = QDir::currentPath();
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("home/lessons"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("homework"));
    const std::string root = folder.path().toStdString();
    const struct {
        const char* home;
        const char* current;
        std::string shown;
    } cases[] = {
        {"home", "home", "~"},
        {"home", "home/lessons", "~/lessons"},
        {"home", "homework", root + "/homework"},
        {"", "homework", root + "/homework"},
    };
    for (const auto& c : cases) {
        const HomeFolder home(*c.home ? folder.filePath(c.home) : QString());
        QDir::setCurrent(folder.filePath(c.current));
        EXPECT_EQ(PictureFolder(), c.shown) << c.home << " " << c.current;
    }
    QDir::setCurrent(previous);
}

// While a command loads, the panel shows only what it showed before, its background, or what the
// command ends with: the corner shown early is filtered once, as the whole picture then is, both
// when a wide JPEG's decoder sends it ahead of the rows and when it is taken from the rows.
TEST_F(ImageCommands, WhatThePanelShowsEarlyIsWhatTheCommandEndsWith) {
    const QImage picture = TestPicture(1000, 700).convertToFormat(QImage::Format_RGB32);
    std::vector<QImage> drawings;
    Panel("pictureBox2").AddShownChange([&] { drawings.push_back(Shown("pictureBox2")); });
    for (const char* format : {"JPEG", "PNG"}) {
        ASSERT_TRUE(picture.save(PictureFileName, format, 90));
        for (const char* command : {"Open", "BW", "Sepia", "Open"}) {
            SCOPED_TRACE(std::string(format) + ", " + command);
            const QImage before = Shown("pictureBox2");
            drawings.clear();
            Click(command);
            const QImage after = Shown("pictureBox2");
            QImage cleared = after;
            cleared.fill(Panel("pictureBox2").BackColor().ToArgb());
            for (std::size_t i = 0; i < drawings.size(); ++i) {
                EXPECT_TRUE(drawings[i] == before || drawings[i] == cleared || drawings[i] == after)
                    << "drawing " << i << " of " << drawings.size();
            }
        }
    }
    EXPECT_TRUE(TakeErrors().empty());
}

// A progressive JPEG's or an interlaced PNG's corner shows early, coarser, after its first scans
// or passes and before its rows, as each command shows the picture: "BW" never draws a picture that
// is not grey. Each command ends with the file's own pixels, as the command shows them.
TEST_F(ImageCommands, ProgressiveAndInterlacedFilesShowEarlyPicturesAsTheCommandShowsThem) {
    const QImage picture = TestPicture(1000, 700).convertToFormat(QImage::Format_RGB32);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(picture));
    std::vector<QImage> drawings;
    Panel("pictureBox2").AddShownChange([&] { drawings.push_back(Shown("pictureBox2")); });
    const auto isGrey = [](const QImage& drawing) {
        for (int y = 0; y < drawing.height(); ++y) {
            for (int x = 0; x < drawing.width(); ++x) {
                const QRgb pixel = drawing.pixel(x, y);
                if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel)) {
                    return false;
                }
            }
        }
        return true;
    };
    struct Case {
        const char* command;
        std::function<Color(Color)> map;
        bool grey;
    };
    for (const auto& [format, file] :
         {std::pair{"progressive JPEG", jpeg}, {"interlaced PNG", InterlacedPng(picture)}}) {
        QFile saved(PictureFileName);
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(saved.write(file), file.size());
        saved.close();
        const QImage decoded(PictureFileName);
        for (const Case& c :
             {Case{"Open", Opaque, false}, {"BW", GrayPixel, true}, {"Sepia", SepiaPixel, false}}) {
            SCOPED_TRACE(std::string(format) + ", " + c.command);
            const QImage before = Shown("pictureBox2");
            drawings.clear();
            Click(c.command);
            ExpectShown(decoded, c.map);
            const QImage after = Shown("pictureBox2");
            QImage cleared = after;
            cleared.fill(Panel("pictureBox2").BackColor().ToArgb());
            int early = 0;
            for (const QImage& drawing : drawings) {
                if (drawing == before || drawing == cleared || drawing == after) {
                    continue;
                }
                ++early;
                EXPECT_TRUE(!c.grey || isGrey(drawing)) << "early picture " << early;
            }
            EXPECT_GE(early, 1);
        }
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST(ImageCommandsOnALargeImage, FilterTheWholeImageButShowOnlyItsCornerAndKeepItsColours) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const QImage picture = TestPicture(640, 480).convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(picture.save(PictureFileName, "PNG"));

    PictureBox box;
    box.SetSize({296, 200});
    Graphics g2 = box.CreateGraphics();
    Bitmap obrazok;
    Bitmap fileCorner;
    std::optional<ShownAs> shownAs;
    bool earlierCorner = false;
    ImagePanel panel{box, g2, obrazok, fileCorner, shownAs, earlierCorner};
    FilteredImageCommand(panel, SepiaPixel, ShownAs::Sepia);
    QDir::setCurrent(previous);

    ASSERT_EQ(obrazok.Width(), 640);
    ASSERT_EQ(obrazok.Height(), 480);
    EXPECT_EQ(obrazok.GetPixel(639, 479), SepiaPixel(Color::FromWord(picture.pixel(639, 479))));
    EXPECT_EQ(Color::FromWord(box.grab().toImage().pixel(295, 199)),
              SepiaPixel(Color::FromWord(picture.pixel(295, 199))));
    // The file's own colours are kept for the shown corner alone, for the readouts.
    ASSERT_EQ(fileCorner.Width(), 296);
    ASSERT_EQ(fileCorner.Height(), 200);
    EXPECT_EQ(fileCorner.GetPixel(295, 199), Color::FromWord(picture.pixel(295, 199)));
}

namespace {

// Runs each test in a fresh working directory; notes whether the image panel showed anything but
// the picture before and its background while a command ran, and can press Escape then.
class LoadsThatEndEarly : public ImageCommands {
protected:
    LoadsThatEndEarly() {
        Panel("pictureBox2").AddShownChange([this] {
            const Color corner = Color::FromWord(Shown("pictureBox2").pixel(0, 0));
            if (watching && corner != beforeCorner && corner != Panel("pictureBox2").BackColor()) {
                sawEarlyRows = true;
                if (escapeOnEarlyRows) {
                    escapeOnEarlyRows = false;
                    QTest::keyClick(&window, Qt::Key_Escape);
                }
            }
        });
    }

    // Shows `before` with "Open", then puts `file` in the picture file's place.
    void Prepare(const QImage& before, const QByteArray& file) {
        watching = false;
        SavePictureFile(before);
        Click("Open");
        QFile picture(PictureFileName);
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(picture.write(file), file.size());
        picture.close();
        beforeCorner = Color::FromWord(before.pixel(0, 0) | 0xff000000u);
        sawEarlyRows = false;
        watching = true;
    }

    // A progressive JPEG of noise, which shows early pictures long before its rows.
    static QByteArray TallProgressiveJpeg() {
        const QImage picture = Noise(3000, 4000);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "JPEG");
        writer.setQuality(90);
        writer.setProgressiveScanWrite(true);
        writer.write(picture);
        return bytes;
    }

    Color beforeCorner = Color::FromWord(0);
    bool watching = false;
    bool sawEarlyRows = false;
    bool escapeOnEarlyRows = false;
};

// What each command leaves on the panel when its load fails after the panel's rows arrived:
// "BW" and "Sepia" leave it as it was, "Open" leaves it cleared.
struct EndingCase {
    const char* command;
    bool keepsThePanel;
};
const EndingCase endingCases[] = {{"Open", false}, {"BW", true}, {"Sepia", true}};

}  // namespace

// A progressive file whose first scans are whole and whose end is missing: the panel shows early
// pictures while the file loads, then ends as the command's failed load leaves it, and the error
// is reported. (The stand-in decoder's tests show the same of rows.)
TEST_F(LoadsThatEndEarly, ATruncatedProgressiveFilesEarlyPicturesShowOnlyWhileItLoads) {
    const QImage before = TestPicture(60, 40).convertToFormat(QImage::Format_RGB32);
    const QByteArray jpeg = TallProgressiveJpeg();
    for (const EndingCase& c : endingCases) {
        SCOPED_TRACE(c.command);
        Prepare(before, jpeg.first(jpeg.size() / 2));
        Click(c.command);
        EXPECT_TRUE(sawEarlyRows);
        ExpectShown(c.keepsThePanel ? before : QImage(), Opaque);
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Picture could not be opened"});
    }
}

// Escape pressed while a progressive JPEG shows its first early picture stops the load: the
// decoder ends at once, the panel ends as after a failed load, and nothing is reported, since the
// user asked for it. The scans still to read then take far longer than the key's handling.
TEST_F(LoadsThatEndEarly, EscapeDuringEarlyPicturesStopsTheLoadWithoutAReport) {
    const QImage before = TestPicture(60, 40).convertToFormat(QImage::Format_RGB32);
    const QByteArray jpeg = TallProgressiveJpeg();
    for (const EndingCase& c : endingCases) {
        SCOPED_TRACE(c.command);
        Prepare(before, jpeg);
        escapeOnEarlyRows = true;
        Click(c.command);
        EXPECT_FALSE(escapeOnEarlyRows) << "Escape was never pressed";
        ExpectShown(c.keepsThePanel ? before : QImage(), Opaque);
        EXPECT_TRUE(TakeErrors().empty());
        EXPECT_TRUE(waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD)
            << "a decoder is left";
    }
}
