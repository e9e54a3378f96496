#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "imaging/ImageCommands.h"
#include "imaging/PixelFilters.h"
#include "tests/MainWindowDriver.h"
#include "tests/TestPicture.h"

namespace {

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
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Image error"}) << command;
    }
    Click("Open");
    ExpectShown(QImage(), Opaque);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Image error"});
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
    ImagePanel panel{box, g2, obrazok, fileCorner, shownAs};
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
