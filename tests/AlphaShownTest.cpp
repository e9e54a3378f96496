#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "imaging/ImageCommands.h"
#include "platform/toolkit/PictureViewer.h"
#include "tests/MainWindowDriver.h"

namespace {

// Every picture here is Side x Side pixels of one partly transparent colour, the file's own,
// except a fully transparent pixel at (1, 0).
constexpr int Side = 64;
const Color PartlyTransparent = Color::FromArgb(82, 255, 0, 8);
// What one blend of it over the panel's background, (239, 239, 239), gives: 82/255 of the
// colour and 173/255 of the background is (244.1, 162.1, 164.7).
const Color BlendedOnce = Color::FromArgb(244, 162, 165);
const Color PanelBackground = Color::FromArgb(239, 239, 239);

std::uint32_t FilePixel(Color colour, int x, int y) {
    return x == 1 && y == 0 ? 0u : colour.ToArgb();
}

QByteArray Png(Color colour) {
    QImage picture(Side, Side, QImage::Format_ARGB32);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            picture.setPixel(x, y, FilePixel(colour, x, y));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "PNG"));
    return png;
}

void AppendLittle(QByteArray& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.append(static_cast<char>(value >> (8 * i) & 0xff));
    }
}

// A 32-bit BMP with a version 4 header, whose bit fields give the alpha its own byte.
QByteArray Bmp(Color colour) {
    constexpr std::uint32_t HeadersBytes = 14 + 108;
    constexpr std::uint32_t DataBytes = Side * Side * 4;
    QByteArray bmp("BM");
    AppendLittle(bmp, HeadersBytes + DataBytes, 4);
    AppendLittle(bmp, 0, 4);
    AppendLittle(bmp, HeadersBytes, 4);
    AppendLittle(bmp, 108, 4);
    AppendLittle(bmp, Side, 4);
    AppendLittle(bmp, Side, 4);  // rows bottom to top
    AppendLittle(bmp, 1, 2);
    AppendLittle(bmp, 32, 2);
    AppendLittle(bmp, 3, 4);  // bit fields
    AppendLittle(bmp, DataBytes, 4);
    for (const std::uint32_t value : {2835u, 2835u, 0u, 0u, 0x00ff0000u, 0x0000ff00u, 0x000000ffu,
                                      0xff000000u, 0x73524742u}) {  // ..., the sRGB colour space
        AppendLittle(bmp, value, 4);
    }
    bmp.append(QByteArray(HeadersBytes - bmp.size(), '\0'));
    for (int y = Side - 1; y >= 0; --y) {
        for (int x = 0; x < Side; ++x) {
            AppendLittle(bmp, FilePixel(colour, x, y), 4);
        }
    }
    return bmp;
}

// A GIF, whose transparency is all or nothing: opaque `colour` with its one transparent pixel.
// Its LZW data clears the table after every two pixels, so that every code is 3 bits wide.
QByteArray Gif(Color colour) {
    QByteArray gif("GIF89a");
    AppendLittle(gif, Side, 2);
    AppendLittle(gif, Side, 2);
    gif.append("\x80\x00\x00", 3);  // a global table of 2 colours
    for (const std::uint8_t channel :
         {colour.R(), colour.G(), colour.B(), std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}}) {
        gif.append(static_cast<char>(channel));
    }
    gif.append("\x21\xf9\x04\x01\x00\x00\x01\x00", 8);  // colour 1 is transparent
    gif.append(',');
    AppendLittle(gif, 0, 4);
    AppendLittle(gif, Side, 2);
    AppendLittle(gif, Side, 2);
    gif.append('\0');
    gif.append('\2');  // the least code size
    constexpr std::uint32_t Clear = 4, End = 5;
    std::vector<std::uint32_t> codes;
    for (int i = 0; i < Side * Side; ++i) {
        if (i % 2 == 0) {
            codes.push_back(Clear);
        }
        codes.push_back(i == 1 ? 1 : 0);
    }
    codes.push_back(End);
    QByteArray data;
    std::uint32_t bits = 0;
    int held = 0;
    for (const std::uint32_t code : codes) {
        bits |= code << held;
        held += 3;
        while (held >= 8) {
            data.append(static_cast<char>(bits & 0xff));
            bits >>= 8;
            held -= 8;
        }
    }
    data.append(static_cast<char>(bits));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(static_cast<char>(block.size()));
        gif.append(block);
    }
    gif.append('\0');
    gif.append(';');
    return gif;
}

struct AlphaFile {
    const char* format;
    QByteArray (*make)(Color);
    // How the file gives the partly transparent colour.
    Color file;
};

const AlphaFile AlphaFiles[] = {
    {"PNG", Png, PartlyTransparent},
    {"BMP", Bmp, PartlyTransparent},
    {"GIF", Gif, Color::FromArgb(255, 0, 8)},
};

// Opens each file on the image panel, in a fresh working directory.
class AlphaShown : public MainWindowDriver {
protected:
    AlphaShown() : previous(QDir::currentPath()) { QDir::setCurrent(folder.path()); }
    ~AlphaShown() override { QDir::setCurrent(previous); }

    void SetUp() override {
        ASSERT_EQ(Panel("pictureBox2").BackColor(), PanelBackground) << "the hand-made values";
    }

    void Open(const AlphaFile& file) {
        QFile saved(PictureFileName);
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly | QIODevice::Truncate));
        saved.write(file.make(file.file));
        saved.close();
        Click("Open");
        ASSERT_TRUE(TakeErrors().empty());
    }

    // What the screen shows of the panel at (x, y): read from the screen, whose pixels the
    // window system has (an X server's, under Xvfb), and from the panel's painting of itself.
    Color PanelShows(int x, int y) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        const QPoint at = Panel("pictureBox2").mapTo(&window, QPoint(x, y));
        const QImage screen =
            window.screen()->grabWindow(window.winId(), at.x(), at.y(), 1, 1).toImage();
        const Color painted = Color::FromWord(Shown("pictureBox2").pixel(x, y) | 0xff000000u);
        EXPECT_EQ(Color::FromWord(screen.pixel(0, 0) | 0xff000000u), painted) << x << ", " << y;
        return painted;
    }

    static PictureViewer* Viewer() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* viewer = dynamic_cast<PictureViewer*>(top); viewer && viewer->isVisible()) {
                return viewer;
            }
        }
        return nullptr;
    }

    // The colour in the middle of the whole-picture window, where the picture lies.
    static Color ViewerShowsInTheMiddle() {
        const QImage shown = Viewer()->viewport()->grab().toImage();
        return Color::FromWord(shown.pixel(shown.width() / 2, shown.height() / 2) | 0xff000000u);
    }

    QTemporaryDir folder;
    QString previous;
};

}  // namespace

// The panel keeps what it shows and repaints from it, and a grab paints it anew: both the first
// showing and every repaint are checked here.
TEST_F(AlphaShown, ThePanelBlendsAPartlyTransparentPixelOnceOverItsBackground) {
    for (const AlphaFile& file : AlphaFiles) {
        SCOPED_TRACE(file.format);
        Open(file);
        const Color once = Over(file.file, PanelBackground);
        if (file.file == PartlyTransparent) {
            EXPECT_EQ(once, BlendedOnce);
        }
        EXPECT_EQ(PanelShows(0, 0), once);
        EXPECT_EQ(PanelShows(Side - 1, Side - 1), once);
        EXPECT_EQ(PanelShows(1, 0), PanelBackground) << "the fully transparent pixel";
        EXPECT_EQ(PanelShows(Side, 0), PanelBackground) << "beyond the picture";

        Panel("pictureBox2").repaint();
        EXPECT_EQ(PanelShows(0, 0), once) << "after a repaint";
        Click("Open");
        EXPECT_EQ(PanelShows(0, 0), once) << "after a second Open";
    }
}

TEST_F(AlphaShown, TheReadoutNamesTheColourThePanelShows) {
    Open(AlphaFiles[0]);
    const QString readout = Hover("pictureBox2", {0, 0});
    EXPECT_TRUE(readout.contains("in the file: #FF0008 · red 255, green 0, blue 8"))
        << readout.toStdString();
    EXPECT_TRUE(readout.contains("Its alpha is 82 of 255"));
    EXPECT_TRUE(
        readout.contains("Shown over the background: #F4A2A5 · red 244, green 162, blue 165"))
        << readout.toStdString();

    Open(AlphaFiles[2]);
    EXPECT_FALSE(Hover("pictureBox2", {0, 0}).contains("Shown over")) << "an opaque pixel";
}

TEST_F(AlphaShown, TheWholePictureWindowBlendsItOnceAtEveryZoom) {
    for (const AlphaFile& file : {AlphaFiles[0], AlphaFiles[1]}) {
        SCOPED_TRACE(file.format);
        Open(file);
        QTest::mouseDClick(&Panel("pictureBox2"), Qt::LeftButton);
        PictureViewer* viewer = Viewer();
        ASSERT_NE(viewer, nullptr);
        viewer->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        EXPECT_EQ(ViewerShowsInTheMiddle(), BlendedOnce) << "fitted";
        QTest::keyClick(viewer, Qt::Key_0, Qt::ControlModifier);
        EXPECT_EQ(ViewerShowsInTheMiddle(), BlendedOnce) << viewer->windowTitle().toStdString();
        // Reduced, neighbours are blended with each other before the picture is blended over
        // the background: a picture of one colour stays that colour.
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(viewer, Qt::Key_Minus, Qt::ControlModifier);
            EXPECT_EQ(ViewerShowsInTheMiddle(), BlendedOnce) << viewer->windowTitle().toStdString();
        }
        viewer->close();
    }
}
