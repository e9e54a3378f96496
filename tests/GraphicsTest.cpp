/*
 * Draws on a lone panel through its Graphics, then grabs the widget's painting and reads pixels
 * from it, so the checks rest on what the panel paints and not on what was asked of it. The
 * fixture gives each test its own 40 x 30 panel, drawing surface and blue brush, so no drawing
 * carries over. The last test instead shows the panel on the screen and collects the paint events
 * that reach it during each drawing call.
 */
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <functional>

#include "platform/toolkit/Graphics.h"
#include "platform/toolkit/PictureBox.h"
#include "tests/TestPrinting.h"

namespace {

// A lone panel, as the window shows it, and its surface.
class GraphicsTest : public testing::Test {
protected:
    // Runs once the members are built, so the surface already exists when the panel gets its size
    // and has to follow the change.
    GraphicsTest() { panel.SetSize({40, 30}); }

    // What the panel shows on the screen, read back from its painting.
    Color Shown(int x, int y) { return Color::FromWord(panel.grab().toImage().pixel(x, y)); }

    // Declared ahead of g, which is made from it: members are destroyed in reverse order, so the
    // panel outlives its surface.
    PictureBox panel;
    Graphics g = panel.CreateGraphics();
    SolidBrush brush{Color::Blue()};
};

}  // namespace

TEST_F(GraphicsTest, PanelStartsInItsBackgroundColour) {
    EXPECT_EQ(Shown(0, 0), panel.BackColor());
    EXPECT_EQ(Shown(39, 29), panel.BackColor());
}

TEST_F(GraphicsTest, FillCoversExactlyItsRectangleAndClearCoversAll) {
    g.Clear(Color::FromArgb(10, 20, 30));
    g.FillRectangle(brush, 5, 6, 10, 4);
    // The rectangle covers x 5 to 14 and y 6 to 9, so (14, 9) is its last pixel, and (15, 9) and
    // (14, 10) are the first ones past its right and bottom edges.
    EXPECT_EQ(Shown(5, 6), Color::Blue());
    EXPECT_EQ(Shown(14, 9), Color::Blue());
    EXPECT_EQ(Shown(15, 9), Color::FromArgb(10, 20, 30));
    EXPECT_EQ(Shown(14, 10), Color::FromArgb(10, 20, 30));

    g.Clear(panel.BackColor());
    EXPECT_EQ(Shown(5, 6), panel.BackColor());
}

TEST_F(GraphicsTest, TranslucentFillsBlendAndTransparentOnesChangeNothing) {
    g.Clear(Color::FromArgb(0, 0, 255));
    brush.SetColor(Color::FromArgb(0, 0, 255, 0));
    g.FillRectangle(brush, 0, 0, 40, 30);
    EXPECT_EQ(Shown(3, 3), Color::FromArgb(0, 0, 255));

    brush.SetColor(Color::FromArgb(128, 0, 255, 0));
    g.FillRectangle(brush, 0, 0, 40, 30);
    // Alpha 128 of 255 leaves 255 * 128 / 255 = 128 of green and 255 * 127 / 255 = 127 of blue;
    // the tolerance of 1 allows for rounding.
    const Color blended = Shown(3, 3);
    EXPECT_NEAR(blended.G(), 128, 1);
    EXPECT_NEAR(blended.B(), 127, 1);
}

TEST_F(GraphicsTest, EllipseCoversItsCentreButNotTheCornersOfItsBox) {
    g.Clear(Color::FromArgb(255, 255, 255));
    g.FillEllipse(brush, 10, 10, 20, 10);
    EXPECT_EQ(Shown(20, 15), Color::Blue());
    for (auto [x, y] : {std::pair{10, 10}, {29, 10}, {10, 19}, {29, 19}}) {
        EXPECT_EQ(Shown(x, y), Color::FromArgb(255, 255, 255)) << x << ", " << y;
    }
}

TEST_F(GraphicsTest, ImageIsDrawnPixelForPixelFromTheCornerAndClippedToThePanel) {
    Bitmap image(50, 50);
    image.SetPixel(0, 0, Color::FromArgb(1, 2, 3));
    image.SetPixel(39, 29, Color::FromArgb(4, 5, 6));
    // One column past the 40 wide panel, so this pixel must be clipped away.
    image.SetPixel(40, 29, Color::FromArgb(7, 8, 9));
    g.DrawImage(image, 0, 0);
    EXPECT_EQ(Shown(0, 0), Color::FromArgb(1, 2, 3));
    EXPECT_EQ(Shown(39, 29), Color::FromArgb(4, 5, 6));
    EXPECT_EQ(Shown(1, 1), panel.BackColor()) << "transparent pixels leave the panel as it was";
}

// Every alpha over two backgrounds, each pixel blended once and rounded as Over rounds it, also
// where the panel's colour under the image is not one colour and where the image is placed off
// the corner and partly off the panel.
TEST_F(GraphicsTest, ImagePixelsWithAlphaAreBlendedOnceOverWhatThePanelShows) {
    panel.SetSize({256, 4});
    g.Clear(Color::FromArgb(239, 239, 239));
    brush.SetColor(Color::FromArgb(10, 200, 30));
    g.FillRectangle(brush, 0, 2, 256, 2);
    Bitmap image(256, 4);
    // Column x holds alpha x, so one row of the 256 wide panel goes through every alpha from 0 to
    // 255.
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int y = 0; y < 4; ++y) {
            image.SetPixel(alpha, y, Color::FromArgb(alpha, 255 - alpha, 7, alpha / 2));
        }
    }
    // Grabbed ahead of the images, so the expected colours start from what the panel really
    // showed: grey in rows 0 and 1, green in rows 2 and 3.
    const QImage before = panel.grab().toImage();
    g.DrawImage(image, 0, 0);
    g.DrawImage(image, 100, 1);
    const QImage shown = panel.grab().toImage();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 256; ++x) {
            Color expected = Color::FromWord(before.pixel(x, y));
            expected = Over(image.GetPixel(x, y), expected);
            // Where the second drawing lies over the first, the blends follow in drawing order:
            // panel pixel (120, 2) takes image pixel (120, 2), then (20, 1).
            if (x >= 100 && y >= 1) {
                expected = Over(image.GetPixel(x - 100, y - 1), expected);
            }
            ASSERT_EQ(Color::FromWord(shown.pixel(x, y)), expected) << x << ", " << y;
        }
    }
}

TEST_F(GraphicsTest, DrawingIsKeptWhenThePanelIsRepainted) {
    g.FillRectangle(brush, 0, 0, 5, 5);
    panel.hide();
    panel.show();
    panel.repaint();
    EXPECT_EQ(Shown(2, 2), Color::Blue());
}

namespace {

// Collects the areas a widget is painted in, as the window system has them shown.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }

    QRegion painted;

protected:
    // Returning false lets the event go on to the widget, which still paints itself while it is
    // watched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

}  // namespace

TEST_F(GraphicsTest, EveryDrawingIsPaintedOnTheScreenBeforeTheCommandGoesOn) {
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    const Bitmap image(10, 8);
    struct Case {
        const char* drawing;
        std::function<void()> draw;
        QRect area;
    };
    // The 10 x 8 image at (35, 25) reaches past the panel, so only its 5 x 5 visible part is
    // expected.
    for (const Case& c :
         {Case{"clear", [&] { g.Clear(Color::Blue()); }, {0, 0, 40, 30}},
          {"rectangle", [&] { g.FillRectangle(brush, 5, 6, 10, 4); }, {5, 6, 10, 4}},
          {"ellipse", [&] { g.FillEllipse(brush, 2, 3, 20, 10); }, {2, 3, 20, 10}},
          {"image", [&] { g.DrawImage(image, 35, 25); }, {35, 25, 5, 5}}}) {
        PaintWatch watch(panel);
        c.draw();
        // No events are processed between the drawing and this check, so a repaint that was merely
        // queued would leave the region empty and fail.
        EXPECT_TRUE(watch.painted.contains(c.area)) << c.drawing;
    }
}
