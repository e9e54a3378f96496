/*
 * Loads a large one-colour photo and measures how far the peak memory grows while it is loaded
 * again through a filter, or shown whole in the viewer. In both tests the first load happens
 * outside the measurement, so the growth counts only what is needed on top of an image already
 * held. The results are checked too, so that a command that did nothing cannot pass for a thrifty
 * one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

#include "app/Form1.h"
#include "imaging/ImageCommands.h"
#include "platform/toolkit/PictureViewer.h"
#include "platform/types/AddressSanitizer.h"
#include "tests/PeakMemory.h"

namespace {

// A photo large enough that one more copy of it shows in the peak, of 6000 x 4000 pixels.
constexpr int Width = 6000, Height = 4000;
// 6000 * 4000 * 4 = 96,000,000 bytes, about 91 MiB.
constexpr std::int64_t ImageBytes = std::int64_t{Width} * Height * 4;

constexpr const char* QuarantineShowsNoPeak =
    "AddressSanitizer keeps freed memory in quarantine, so the peak shows nothing";

// While it lives, the working directory is a fresh folder holding the photo, in one colour, as
// the image file.
class PhotoFolder {
public:
    explicit PhotoFolder(QColor colour) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
        QImage photo(Width, Height, QImage::Format_RGB32);
        photo.fill(colour);
        // Saved under a relative name, so the working directory must already be the new folder.
        // The result is kept for the test to assert on, as a constructor cannot use gtest's fatal
        // assertions.
        saved_ = photo.save(PictureFileName, "JPEG", 50);
    }
    // The body runs before the members are destroyed, so the process has left the folder by the
    // time QTemporaryDir removes it.
    ~PhotoFolder() { QDir::setCurrent(previous_); }
    PhotoFolder(const PhotoFolder&) = delete;
    PhotoFolder& operator=(const PhotoFolder&) = delete;

    bool Saved() const { return saved_; }

private:
    QTemporaryDir folder_;
    QString previous_;
    bool saved_ = false;
};

}  // namespace

TEST(ImageCommandsMemory, ASecondLoadNeverHoldsTheFirstImageBeside) {
    if (UnderAddressSanitizer) {
        GTEST_SKIP() << QuarantineShowsNoPeak;
    }
    const PhotoFolder folder(Qt::darkCyan);
    ASSERT_TRUE(folder.Saved());

    PictureBox box;
    box.SetSize({296, 200});
    Graphics g2 = box.CreateGraphics();
    Bitmap obrazok;
    Bitmap fileCorner;
    std::optional<ShownAs> shownAs;
    bool earlierCorner = false;
    ImagePanel panel{box, g2, obrazok, fileCorner, shownAs, earlierCorner};
    OpenCommand(panel);
    ASSERT_EQ(obrazok.Width(), Width);

    const std::int64_t growth =
        PeakGrowthBytes([&] { FilteredImageCommand(panel, GrayPixel, ShownAs::Gray); });

    // The last pixel lies far outside the 296 x 200 panel, so it is grey only if the filter went
    // over the whole image and not just the shown corner.
    const Color corner = obrazok.GetPixel(Width - 1, Height - 1);
    EXPECT_TRUE(corner.R() == corner.G() && corner.G() == corner.B()) << "the second load is grey";
    // Holding both images at once would add about 91 MiB; the limit of half that leaves room for
    // smaller buffers.
    EXPECT_LT(growth, ImageBytes / 2)
        << "the peak grew by " << growth / (1024 * 1024) << " MiB over a second load of a "
        << ImageBytes / (1024 * 1024) << " MiB image";
}

TEST(ImageCommandsMemory, TheWholePictureIsShownFromTheOneImageWithoutACopy) {
    if (UnderAddressSanitizer) {
        GTEST_SKIP() << QuarantineShowsNoPeak;
    }
    Form1 window;
    window.show();
    {
        // The folder goes at the end of this block, so the viewer opened later cannot read the
        // photo from its file again.
        const PhotoFolder folder(Qt::darkYellow);
        ASSERT_TRUE(folder.Saved());
        window.findChild<QPushButton*>("button5")->click();
    }

    const auto pick = [](const QWidget& from, const QString& text) {
        for (QAction* item : from.actions()) {
            // Menu texts may carry an ampersand that marks the shortcut key, so it is dropped
            // before comparing.
            if (item->text().remove('&') == text) {
                item->trigger();
            }
        }
    };
    PictureViewer* viewer = nullptr;
    QImage fitted;
    QImage actualSize;
    // The grabs are part of the measurement because a scaled or converted copy might be made only
    // when the viewer paints.
    const std::int64_t growth = PeakGrowthBytes([&] {
        pick(window, "View whole picture");
        for (QWidget* top : QApplication::topLevelWidgets()) {
            viewer = viewer != nullptr ? viewer : dynamic_cast<PictureViewer*>(top);
        }
        // The viewer is asserted only after the measurement, so a missing one must be passed over
        // here.
        if (viewer != nullptr) {
            fitted = viewer->viewport()->grab().toImage();
            pick(*viewer, "Actual size");
            actualSize = viewer->viewport()->grab().toImage();
        }
    });
    ASSERT_TRUE(viewer != nullptr && viewer->isVisible());

    // Taken from the panel and not from Qt::darkYellow, since JPEG may change the colour slightly.
    const QRgb photoColour =
        window.findChild<QWidget*>("pictureBox2")->grab().toImage().pixel(0, 0);
    EXPECT_EQ(fitted.pixel(fitted.width() / 2, fitted.height() / 2), photoColour);
    EXPECT_EQ(actualSize.pixel(0, 0), photoColour);
    // A quarter is 24,000,000 bytes, which even a full-size copy at one byte per pixel would
    // reach.
    EXPECT_LT(growth, ImageBytes / 4)
        << "showing a " << ImageBytes / (1024 * 1024) << " MiB image whole took "
        << growth / (1024 * 1024) << " MiB more";
}
