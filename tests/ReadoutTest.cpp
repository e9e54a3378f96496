#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <string_view>
#include <vector>

#include "imaging/ImageCommands.h"
#include "tests/MainWindowDriver.h"

namespace {

// The swatch panel's readout after a colour command: the lines it must hold, each in full. The
// numbers are grouped as English writes them, which is what these tests run in.
struct ReadoutCase {
    const char* command;
    const char* first;
    const char* second;
    const char* third;
    std::vector<const char*> lines;
};

const ReadoutCase ReadoutCases[] = {
    {"RGB",
     "0",
     "0",
     "0",
     {"RGB fills the swatch with red 0, green 0 and blue 0.", "RGB: 0, 0, 0 · #000000",
      "CMY: 255, 255, 255 · each is 255 minus its channel",
      "CMYK: K = 255, the smallest of 255, 255, 255 · 255 − K is 0, so nothing can be rescaled: "
      "CMYK refuses this colour",
      "HSV: no hue (a grey), saturation 0%, value 0%"}},
    {"CMY",
     "0",
     "0",
     "0",
     {"CMY fills the swatch with cyan 0, magenta 0 and yellow 0:",
      "red = 255 − 0 = 255, green = 255 − 0 = 255, blue = 255 − 0 = 255",
      "RGB: 255, 255, 255 · #FFFFFF",
      "CMYK: K = 0, the smallest of 0, 0, 0 · rescaled by (X − K) × 255 / (255 − K): 0, 0, 0",
      "HSV: no hue (a grey), saturation 0%, value 100%"}},
    {"CMY",
     "100",
     "50",
     "200",
     {"red = 255 − 100 = 155, green = 255 − 50 = 205, blue = 255 − 200 = 55",
      "RGB: 155, 205, 55 · #9BCD37",
      "CMYK: K = 50, the smallest of 100, 50, 200 · rescaled by (X − K) × 255 / (255 − K): 62, "
      "0, 186",
      "HSV: hue 80°, saturation 73%, value 80%"}},
    {"CMYK",
     "0",
     "0",
     "0",
     {"K = the smallest of the three = 0, so 255 − K = 255",
      "K is 0: there is no black part to leave out, so the swatch is the CMY colour of the "
      "fields, red 255, green 255, blue 255.",
      "RGB: 255, 255, 255 · #FFFFFF"}},
    // K = 0: nothing to take out, and the division by 255 undoes the product.
    {"CMYK",
     "0",
     "128",
     "255",
     {"K = the smallest of the three = 0, so 255 − K = 255",
      "C' = (0 − 0) × 255 / 255 = 0 / 255 = 0", "M' = (128 − 0) × 255 / 255 = 32,640 / 255 = 128",
      "Y' = (255 − 0) × 255 / 255 = 65,025 / 255 = 255",
      "K is 0: there is no black part to leave out, so the swatch is the CMY colour of the "
      "fields, red 255, green 127, blue 0.",
      "RGB: 255, 127, 0 · #FF7F00", "HSV: hue 30°, saturation 100%, value 100%"}},
    // K = 254, the largest black part that leaves something to divide by.
    {"CMYK",
     "254",
     "255",
     "255",
     {"K = the smallest of the three = 254, so 255 − K = 1",
      "C' = (254 − 254) × 255 / 1 = 0 / 1 = 0", "M' = (255 − 254) × 255 / 1 = 255 / 1 = 255",
      "The swatch leaves the black part out: printing K = 254 over it would give back, to within "
      "the truncation, the CMY colour of the fields, 254, 255, 255, which is red 1, green 0, "
      "blue 0.",
      "RGB: 255, 0, 0 · #FF0000",
      "CMYK: K = 0, the smallest of 0, 255, 255 · rescaled by (X − K) × 255 / (255 − K): 0, 255, "
      "255",
      "HSV: hue 0°, saturation 100%, value 100%"}},
    // The product 16843011 × 255 passes the 32-bit range and wraps around to 509.
    {"CMYK",
     "16843011",
     "0",
     "0",
     {"C' = (16,843,011 − 0) × 255 / 255 = 509 / 255 = 1",
      "Each division is truncated toward zero. Some of these steps passed the 32-bit range and "
      "wrapped around, as whole numbers in ColourLab do.",
      "RGB: 254, 255, 255 · #FEFFFF"}},
    {"CMYK",
     "0",
     "0",
     "-10",
     {"CMYK takes the black part out of cyan 0, magenta 0 and yellow −10:",
      "K = the smallest of the three = −10, so 255 − K = 265",
      "C' = (0 − (−10)) × 255 / 265 = 2,550 / 265 = 9",
      "Y' = (−10 − (−10)) × 255 / 265 = 0 / 265 = 0",
      "The swatch leaves the black part K = −10 out. The fields 0, 0, −10 lie outside 0..255, so "
      "they name no CMY colour that printing K over the swatch could give back.",
      "RGB: 246, 246, 255 · #F6F6FF"}},
    // 255 / -745 truncates toward zero.
    {"CMYK",
     "1001",
     "1000",
     "1000",
     {"K = the smallest of the three = 1,000, so 255 − K = −745",
      "C' = (1,001 − 1,000) × 255 / (−745) = 255 / (−745) = 0", "RGB: 255, 255, 255 · #FFFFFF"}},
};

// The one CMYK readout shown whole, so that its lines are also checked for their order.
const char* const CmykOf100_50_200 =
    "CMYK takes the black part out of cyan 100, magenta 50 and yellow 200:\n"
    "K = the smallest of the three = 50, so 255 − K = 205\n"
    "C' = (100 − 50) × 255 / 205 = 12,750 / 205 = 62\n"
    "M' = (50 − 50) × 255 / 205 = 0 / 205 = 0\n"
    "Y' = (200 − 50) × 255 / 205 = 38,250 / 205 = 186\n"
    "Each division is truncated toward zero.\n"
    "The swatch is the CMY colour of 62, 0, 186:\n"
    "red = 255 − 62 = 193, green = 255 − 0 = 255, blue = 255 − 186 = 69\n"
    "The swatch leaves the black part out: printing K = 50 over it would give back, to within the "
    "truncation, the CMY colour of the fields, 100, 50, 200, which is red 155, green 205, blue "
    "55.\n"
    "RGB: 193, 255, 69 · #C1FF45\n"
    "CMY: 62, 0, 186 · each is 255 minus its channel\n"
    "CMYK: K = 0, the smallest of 62, 0, 186 · rescaled by (X − K) × 255 / (255 − K): 62, 0, 186\n"
    "HSV: hue 80°, saturation 73%, value 100%";

QStringList LinesOf(const QString& text) {
    return text.split('\n');
}

// A panel's hint and description end with one line on how to reach its commands, which stays
// whatever the panel shows; the readout is all that comes before it.
QString ReadoutPart(const QString& told) {
    return told.left(told.lastIndexOf('\n'));
}

// The RGB line a readout gives for the colour at the swatch's corner, as the panel shows it.
QString RgbLineOf(Color shown) {
    return QString::asprintf("RGB: %d, %d, %d · #%02X%02X%02X", shown.R(), shown.G(), shown.B(),
                             shown.R(), shown.G(), shown.B());
}

class SwatchReadout : public MainWindowDriver {
protected:
    QString Readout() { return ReadoutPart(Description("pictureBox1")); }
};

}  // namespace

TEST_F(SwatchReadout, GivesTheColourDrawnInEveryModelWithTheWorking) {
    for (const ReadoutCase& c : ReadoutCases) {
        const std::string name =
            std::string(c.command) + " " + c.first + ", " + c.second + ", " + c.third;
        Type(c.first, c.second, c.third);
        Click(c.command);
        ASSERT_TRUE(TakeErrors().empty()) << name;

        const QStringList lines = LinesOf(Readout());
        for (const char* line : c.lines) {
            EXPECT_TRUE(lines.contains(QString(line))) << name << " lacks \"" << line << "\" in:\n"
                                                       << Readout().toStdString();
        }
        EXPECT_TRUE(lines.contains(RgbLineOf(Swatch(0, 0))))
            << name << ": the readout is not of the colour drawn";
        EXPECT_EQ(ReadoutPart(Hover("pictureBox1")), Readout())
            << name << ": the hint is the readout";
    }
    Type("100", "50", "200");
    Click("CMYK");
    EXPECT_EQ(Readout(), CmykOf100_50_200);
}

TEST_F(SwatchReadout, AfterAFailedCommandDescribesWhatThePanelStillShows) {
    const QString empty = Readout();
    EXPECT_TRUE(empty.contains("50 × 80 swatch")) << "before any command, what the panel will show";

    Type("1", "2", "3");
    Click("RGB");
    const QString earlier = Readout();
    struct Case {
        const char* command;
        const char* first;
        QString readout;  // "RGB" clears the panel first; "CMY" and "CMYK" leave it as it was
    };
    for (const Case& c :
         {Case{"CMY", "-1", earlier}, {"CMYK", "255", earlier}, {"RGB", "256", empty}}) {
        Type(c.first, "255", "255");
        Click(c.command);
        EXPECT_EQ(TakeErrors().size(), 1u) << c.command;
        EXPECT_EQ(Readout(), c.readout) << c.command;
    }
}

TEST_F(SwatchReadout, AfterAlfaGivesTheLastFramesBlendAndAfterColorThePickedColour) {
    PauseRecorder pauses;
    Click("ALFA");
    const QStringList alfa = LinesOf(Readout());
    EXPECT_TRUE(alfa.first().startsWith("ALFA's last frame draws green of alpha 0"));
    EXPECT_EQ(RgbLineOf(Swatch(40, 40)), "RGB: 0, 0, 255 · #0000FF") << "the overlap's blend";
    EXPECT_TRUE(alfa.contains("RGB: 0, 0, 255 · #0000FF"));
    EXPECT_TRUE(alfa.contains("HSV: hue 240°, saturation 100%, value 100%"));

    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor(192, 48, 96));
        dialog->accept();
    });
    Click("Color");
    const QStringList chosen = LinesOf(Readout());
    // The swatch first, as Copy colour copies it, then the ellipse, each named.
    ASSERT_EQ(chosen.size(), 10);
    EXPECT_EQ(chosen[0], "The swatch, whose colour Copy colour copies as #0000FF:");
    EXPECT_EQ(chosen[1], "RGB: 0, 0, 255 · #0000FF");
    EXPECT_EQ(chosen[5], "The ellipse, in the colour you picked in Color:");
    EXPECT_EQ(chosen[6], "RGB: 192, 48, 96 · #C03060");
    EXPECT_EQ(chosen[7], "CMY: 63, 207, 159 · each is 255 minus its channel");
    EXPECT_TRUE(chosen.contains("HSV: hue 340°, saturation 75%, value 75%"));
    for (QAction* item : window.actions()) {
        if (item->text().remove('&') == "Copy colour") {
            item->trigger();
        }
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#0000FF") << "what the readout says it copies";

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    Click("Color");
    EXPECT_EQ(LinesOf(Readout()), chosen) << "a cancelled dialog draws nothing";
    Type("256", "0", "0");
    Click("RGB");  // clears the panel, then fails
    TakeErrors();
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->accept();
    });
    Click("Color");
    EXPECT_EQ(LinesOf(Readout()).first(),
              "The panel shows no swatch, so Copy colour has nothing to copy.");
}

namespace {

// A pixel of the readout's picture, with what the readout must say of it and what BW and Sepia
// show there, all worked out by hand (IEEE doubles, each step rounded on its own).
struct PixelCase {
    int x, y;
    QRgb file;
    const char* fileText;  // #RRGGBB and red, green, blue
    const char* working;   // of the grey level
    int gray;
    int sepiaRed;  // sepia's red and green; its blue is the grey
    // Where the decimal working gives a whole number that the doubles fall just short of: that
    // number, which the readout explains.
    std::optional<int> byHand = std::nullopt;
    // Of a partly transparent pixel, what Open shows over the panel's (239, 239, 239).
    const char* blendedText = nullptr;
};

const PixelCase PixelCases[] = {
    // The README's example.
    {0, 0, qRgb(212, 140, 37), "#D48C25 · red 212, green 140, blue 37",
     "(0.3 × 212 + 0.59 × 140) + 0.11 × 37 = 150.26999999999998", 150, 230},
    // Grey levels whose sum falls just below a whole number, so truncation takes one off.
    {1, 0, qRgb(1, 1, 1), "#010101 · red 1, green 1, blue 1",
     "(0.3 × 1 + 0.59 × 1) + 0.11 × 1 = 0.9999999999999999", 0, 80, 1},
    {2, 0, qRgb(128, 128, 128), "#808080 · red 128, green 128, blue 128",
     "(0.3 × 128 + 0.59 × 128) + 0.11 × 128 = 127.99999999999999", 127, 207, 128},
    {3, 0, qRgb(0, 23, 13), "#00170D · red 0, green 23, blue 13",
     "(0.3 × 0 + 0.59 × 23) + 0.11 × 13 = 14.999999999999998", 14, 94, 15},
    {4, 0, qRgb(10, 10, 10), "#0A0A0A · red 10, green 10, blue 10",
     "(0.3 × 10 + 0.59 × 10) + 0.11 × 10 = 9.999999999999998", 9, 89, 10},
    // Sums that are whole, or halves, as doubles: truncation takes nothing off.
    {5, 0, qRgb(100, 100, 100), "#646464 · red 100, green 100, blue 100",
     "(0.3 × 100 + 0.59 × 100) + 0.11 × 100 = 100", 100, 180},
    {5, 1, qRgb(0, 0, 0), "#000000 · red 0, green 0, blue 0", "(0.3 × 0 + 0.59 × 0) + 0.11 × 0 = 0",
     0, 80},
    {0, 1, qRgb(255, 255, 255), "#FFFFFF · red 255, green 255, blue 255",
     "(0.3 × 255 + 0.59 × 255) + 0.11 × 255 = 255", 255, 255},
    {1, 1, qRgb(0, 1, 31), "#00011F · red 0, green 1, blue 31",
     "(0.3 × 0 + 0.59 × 1) + 0.11 × 31 = 4", 4, 84},
    {2, 1, qRgb(176, 176, 176), "#B0B0B0 · red 176, green 176, blue 176",
     "(0.3 × 176 + 0.59 × 176) + 0.11 × 176 = 176", 176, 255},
    {3, 1, qRgb(255, 0, 0), "#FF0000 · red 255, green 0, blue 0",
     "(0.3 × 255 + 0.59 × 0) + 0.11 × 0 = 76.5", 76, 156},
    // Half transparent: the filters make it opaque.
    {4, 1, qRgba(200, 100, 50, 128), "#C86432 · red 200, green 100, blue 50",
     "(0.3 × 200 + 0.59 × 100) + 0.11 × 50 = 124.5", 124, 204, std::nullopt,
     "#DBA990 · red 219, green 169, blue 144"},
};

QImage ReadoutPicture() {
    QImage picture(6, 2, QImage::Format_ARGB32);
    for (const PixelCase& c : PixelCases) {
        picture.setPixel(c.x, c.y, c.file);
    }
    return picture;
}

Color GrayOf(const PixelCase& c) {
    return Color::FromArgb(c.gray, c.gray, c.gray);
}

Color SepiaOf(const PixelCase& c) {
    return Color::FromArgb(c.sepiaRed, c.sepiaRed, c.gray);
}

QString ChannelsText(Color colour) {
    return QString::asprintf("#%02X%02X%02X · red %d, green %d, blue %d", colour.R(), colour.G(),
                             colour.B(), colour.R(), colour.G(), colour.B());
}

// What the image panel's readout must say of a pixel after `command`: the file's colour, the
// colour shown when a filter changed it or a blend over the background did, and the working of
// both filters from the file's colour.
QStringList PixelReadoutOf(const PixelCase& c, std::string_view command) {
    QStringList lines{
        QString::asprintf("Pixel (%d, %d) of the 6 × 2 picture, in the file: ", c.x, c.y) +
        c.fileText};
    if (qAlpha(c.file) != 255) {
        lines << QString::asprintf("Its alpha is %d of 255: BW and Sepia make it opaque.",
                                   qAlpha(c.file));
    }
    if (command == "Open" && c.blendedText != nullptr) {
        lines << QString("Shown over the background: ") + c.blendedText;
    }
    if (command == "BW") {
        lines << "Shown in grey: " + ChannelsText(GrayOf(c));
    } else if (command == "Sepia") {
        lines << "Shown in sepia: " + ChannelsText(SepiaOf(c));
    }
    lines << QString("BW: grey = ") + c.working + QString::asprintf(", truncated: %d", c.gray);
    if (c.byHand) {
        lines << QString::asprintf(
            "By hand the sum is exactly %d, but 0.3, 0.59 and 0.11 have no exact binary form: the "
            "three rounded products add up to just below %d, and truncation takes that down to "
            "%d.",
            *c.byHand, *c.byHand, c.gray);
    }
    lines << QString::asprintf(
        "Sepia: (%d, %d, %d): red and green are the grey raised by 80, at most 255; blue "
        "is the grey",
        c.sepiaRed, c.sepiaRed, c.gray);
    return lines;
}

class PixelReadout : public MainWindowDriver {
protected:
    PixelReadout() : previous(QDir::currentPath()) {
        QDir::setCurrent(folder.path());
        EXPECT_TRUE(ReadoutPicture().save(PictureFileName, "PNG"));
    }
    ~PixelReadout() override { QDir::setCurrent(previous); }

    QStringList HoverPixel(int x, int y) {
        return LinesOf(ReadoutPart(Hover("pictureBox2", {x, y})));
    }
    Color PanelPixel(int x, int y) { return Color::FromWord(Shown("pictureBox2").pixel(x, y)); }

    QTemporaryDir folder;
    QString previous;
};

}  // namespace

// BW and Sepia read the file afresh, so whatever the panel shows, the readout works from the
// file's colour, and what it predicts is what pressing BW or Sepia then shows there.
TEST_F(PixelReadout, AfterEachImageCommandPredictsWhatBwAndSepiaThenShow) {
    for (const char* command : {"Open", "BW", "Sepia"}) {
        Click(command);
        for (const PixelCase& c : PixelCases) {
            EXPECT_EQ(HoverPixel(c.x, c.y).join('\n').toStdString(),
                      PixelReadoutOf(c, command).join('\n').toStdString())
                << command << " at " << c.x << ", " << c.y;
        }
        Click("BW");
        for (const PixelCase& c : PixelCases) {
            EXPECT_EQ(PanelPixel(c.x, c.y), GrayOf(c)) << "BW after " << command;
        }
        Click("Sepia");
        for (const PixelCase& c : PixelCases) {
            EXPECT_EQ(PanelPixel(c.x, c.y), SepiaOf(c)) << "Sepia after " << command;
        }
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PixelReadout, HasNoPixelBeyondThePictureNorWhileThereIsNoPicture) {
    const QString noPicture = ReadoutPart(Hover("pictureBox2", {1, 1}));
    EXPECT_EQ(noPicture, ReadoutPart(Description("pictureBox2"))) << "before any load";
    EXPECT_TRUE(noPicture.contains("no pixels to see")) << noPicture.toStdString();

    Click("Open");
    EXPECT_EQ(ReadoutPart(Hover("pictureBox2", {6, 0})),
              "(6, 0) lies beyond the 6 × 2 picture: there is no pixel here.");
    EXPECT_EQ(ReadoutPart(Hover("pictureBox2", {200, 150})),
              "(200, 150) lies beyond the 6 × 2 picture: there is no pixel here.");

    // The panel keeps showing the picture of the last "Open", but the failed load let it go.
    ASSERT_TRUE(QFile::remove(PictureFileName));
    Click("BW");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Picture could not be opened"});
    const QString leftOver = ReadoutPart(Hover("pictureBox2", {1, 1}));
    EXPECT_TRUE(leftOver.startsWith("The panel still shows the corner of the earlier picture"))
        << leftOver.toStdString();
    Click("Open");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Picture could not be opened"});
    EXPECT_EQ(ReadoutPart(Hover("pictureBox2", {1, 1})), noPicture) << "Open cleared the panel";
}
