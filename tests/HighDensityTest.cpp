/*
 * Runs the window and a lone panel with two screen pixels to each panel pixel and side, and checks
 * that shapes use the finer grid while images keep one panel pixel per image pixel. Sizes and
 * positions are passed to the drawing calls in panel pixels, whereas grabbed pictures are indexed
 * in screen pixels, hence the factor Ratio in the loops. The scale has to be in the environment
 * before Qt's application exists, and the fixture stops each test if it did not take effect.
 */
#include <QGuiApplication>

#include "tests/MainWindowDriver.h"

namespace {

// This program runs at a device pixel ratio of 2, as on a high-density screen: set before main
// makes Qt's application. What the panels show is read in the screen's own pixels.
constexpr int Ratio = 2;
// The variable exists only so that its initialiser runs qputenv ahead of main; by the time a
// fixture is set up, Qt has already read the scale.
[[maybe_unused]] const bool highDensity = qputenv("QT_SCALE_FACTOR", "2");

class HighDensity : public MainWindowDriver {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test reads screen
        // pixels at another ratio.
        ASSERT_EQ(window.devicePixelRatioF(), Ratio) << "QT_SCALE_FACTOR=2 is not in force";
    }

    // The lone panel's picture in screen pixels.
    Color OnScreen(int x, int y) { return Color::FromWord(lone.grab().toImage().pixel(x, y)); }

    PictureBox lone;
    Graphics g = lone.CreateGraphics();
};

const Color Orange = Color::FromArgb(255, 128, 0);

}  // namespace

TEST_F(HighDensity, TheSwatchFillsTwiceItsSizeInScreenPixelsWithSharpEdges) {
    Type("255", "128", "0");
    Click("RGB");
    const QImage shown = Shown("pictureBox1");
    ASSERT_EQ(shown.size(), QSize(296 * Ratio, 168 * Ratio));

    const Color background = Background();
    // The scan goes 10 panel pixels past the 50 x 80 swatch on both sides. Screen column 99 must
    // still be orange and column 100 plain background, so a blended edge fails.
    for (int y = 0; y < 90 * Ratio; ++y) {
        for (int x = 0; x < 60 * Ratio; ++x) {
            const bool inside = x < 50 * Ratio && y < 80 * Ratio;
            ASSERT_EQ(Color::FromWord(shown.pixel(x, y)), inside ? Orange : background)
                << "screen pixel " << x << ", " << y;
        }
    }
}

TEST_F(HighDensity, TheEllipseIsDrawnInScreenPixelsNotEnlargedFromPanelPixels) {
    lone.SetSize({120, 90});
    g.Clear(Color::FromArgb(255, 255, 255));
    g.FillEllipse(SolidBrush(Orange), 50, 50, 60, 25);
    const QImage shown = lone.grab().toImage();

    // Enlarged panel pixels would fill every 2 × 2 block of screen pixels in one colour; on the
    // ellipse's edge, some blocks are only partly covered.
    int partlyCovered = 0;
    for (int y = 50 * Ratio; y < 75 * Ratio; y += Ratio) {
        for (int x = 50 * Ratio; x < 110 * Ratio; x += Ratio) {
            const QRgb first = shown.pixel(x, y);
            // The offsets of 1 reach the whole block only because Ratio is 2.
            const bool uniform = shown.pixel(x + 1, y) == first && shown.pixel(x, y + 1) == first &&
                                 shown.pixel(x + 1, y + 1) == first;
            partlyCovered += uniform ? 0 : 1;
        }
    }
    EXPECT_GT(partlyCovered, 0) << "every block on the edge is whole: the ellipse was enlarged";
    EXPECT_EQ(OnScreen(80 * Ratio, 62 * Ratio), Orange) << "the ellipse's centre";
    EXPECT_EQ(OnScreen(50 * Ratio, 50 * Ratio), Color::FromArgb(255, 255, 255)) << "a corner";
}

TEST_F(HighDensity, AnImageShowsOnePanelPixelPerImagePixel) {
    lone.SetSize({20, 10});
    Bitmap image(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            image.SetPixel(x, y, Color::FromArgb(40 * x, 100 * y, 200));
        }
    }
    g.DrawImage(image, 0, 0);
    for (int y = 0; y < 2 * Ratio; ++y) {
        // Goes one panel pixel past the 3 wide image: screen column 5 shows image column 5 / 2 =
        // 2, and columns 6 and 7 show the background.
        for (int x = 0; x < 4 * Ratio; ++x) {
            const Color expected =
                x < 3 * Ratio ? image.GetPixel(x / Ratio, y / Ratio) : lone.BackColor();
            EXPECT_EQ(OnScreen(x, y), expected) << "screen pixel " << x << ", " << y;
        }
    }
}

TEST_F(HighDensity, APartlyTransparentImagePixelIsBlendedOnceInEachOfItsScreenPixels) {
    lone.SetSize({20, 10});
    g.Clear(Color::FromArgb(239, 239, 239));
    Bitmap image(3, 2);
    image.SetPixel(1, 1, Color::FromArgb(82, 255, 0, 8));
    g.DrawImage(image, 2, 3);
    for (int y = 0; y < 10 * Ratio; ++y) {
        for (int x = 0; x < 10 * Ratio; ++x) {
            // Image pixel (1, 1) drawn at (2, 3) lands on panel pixel (3, 4), that is screen
            // columns 6 and 7 in rows 8 and 9. Its green of 0 at alpha 82 over 239 gives 239 * 173
            // / 255 = 162; a second blend would darken that to about 110.
            const bool blended = x / Ratio == 3 && y / Ratio == 4;
            EXPECT_EQ(OnScreen(x, y),
                      blended ? Color::FromArgb(244, 162, 165) : Color::FromArgb(239, 239, 239))
                << "screen pixel " << x << ", " << y;
        }
    }
}
