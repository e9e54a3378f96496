#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "Form1.h"
#include "ImageCommands.h"
#include "PictureViewer.h"

namespace {

// A figure from /proc/self/status, in bytes: VmRSS (resident now) or VmHWM (the peak).
std::int64_t ResidentBytes(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure + ":")) {
            return std::stoll(line.substr(figure.size() + 1)) * 1024;
        }
    }
    return -1;
}

// Makes the peak start again from what is resident now.
bool ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    return static_cast<bool>(clear << "5" << std::flush);
}

// A photo large enough that one more copy of it shows in the peak, of 6000 x 4000 pixels.
constexpr int Width = 6000, Height = 4000;
constexpr std::int64_t ImageBytes = std::int64_t{Width} * Height * 4;

#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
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
        saved_ = photo.save(PictureFileName, "JPEG", 50);
    }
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
    if (AddressSanitizer) {
        GTEST_SKIP() << QuarantineShowsNoPeak;
    }
    const PhotoFolder folder(Qt::darkCyan);
    ASSERT_TRUE(folder.Saved());

    PictureBox box;
    box.SetSize({296, 200});
    Graphics g2 = box.CreateGraphics();
    Bitmap obrazok;
    ImagePanel panel{box, g2, obrazok};
    OpenCommand(panel);
    ASSERT_EQ(obrazok.Width(), Width);

    ASSERT_TRUE(ResetPeakResident()) << "this kernel cannot reset the peak resident size";
    const std::int64_t residentWithOneImage = ResidentBytes("VmRSS");
    FilteredImageCommand(panel, GrayFilter, ShownAs::Gray);
    const std::int64_t growth = ResidentBytes("VmHWM") - residentWithOneImage;

    const Color corner = obrazok.GetPixel(Width - 1, Height - 1);
    EXPECT_TRUE(corner.R() == corner.G() && corner.G() == corner.B()) << "the second load is grey";
    EXPECT_LT(growth, ImageBytes / 2)
        << "the peak grew by " << growth / (1024 * 1024) << " MiB over a second load of a "
        << ImageBytes / (1024 * 1024) << " MiB image";
}

TEST(ImageCommandsMemory, TheWholePictureIsShownFromTheOneImageWithoutACopy) {
    if (AddressSanitizer) {
        GTEST_SKIP() << QuarantineShowsNoPeak;
    }
    Form1 window;
    window.show();
    {
        const PhotoFolder folder(Qt::darkYellow);
        ASSERT_TRUE(folder.Saved());
        window.findChild<QPushButton*>("button5")->click();
    }

    ASSERT_TRUE(ResetPeakResident()) << "this kernel cannot reset the peak resident size";
    const std::int64_t residentWithOneImage = ResidentBytes("VmRSS");
    const auto pick = [](const QWidget& from, const QString& text) {
        for (QAction* item : from.actions()) {
            if (item->text().remove('&') == text) {
                item->trigger();
            }
        }
    };
    pick(window, "View whole picture");
    PictureViewer* viewer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        viewer = viewer != nullptr ? viewer : dynamic_cast<PictureViewer*>(top);
    }
    ASSERT_TRUE(viewer != nullptr && viewer->isVisible());
    const QImage fitted = viewer->viewport()->grab().toImage();
    pick(*viewer, "Actual size");
    const QImage actualSize = viewer->viewport()->grab().toImage();
    const std::int64_t growth = ResidentBytes("VmHWM") - residentWithOneImage;

    const QRgb photoColour =
        window.findChild<QWidget*>("pictureBox2")->grab().toImage().pixel(0, 0);
    EXPECT_EQ(fitted.pixel(fitted.width() / 2, fitted.height() / 2), photoColour);
    EXPECT_EQ(actualSize.pixel(0, 0), photoColour);
    EXPECT_LT(growth, ImageBytes / 4)
        << "showing a " << ImageBytes / (1024 * 1024) << " MiB image whole took "
        << growth / (1024 * 1024) << " MiB more";
}
