#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

#include "Bitmap.h"
#include "Button.h"
#include "Color.h"
#include "Control.h"
#include "Graphics.h"

class MenuItem;
class QPainter;

// A panel that shows what is drawn on it through its Graphics. It keeps the drawing in a picture
// of its own size at the screen's pixel density, so a repaint by the window system shows the
// drawing again instead of losing it, and shapes stay sharp on a high-density screen.
class PictureBox : public Control<QWidget> {
public:
    PictureBox();

    Color BackColor() const;
    Graphics CreateGraphics() { return Graphics(*this); }

    // Lets `draw` paint on the kept picture in panel pixels, clipped to `area`, and shows that
    // area on the screen at once, before the command goes on.
    void Draw(QRect area, const std::function<void(QPainter&)>& draw);
    // The same, for a drawing of `image`: the panel then shows that image until the next drawing.
    void DrawShowing(const Bitmap& image, QRect area, const std::function<void(QPainter&)>& draw);
    // The image the panel's last drawing showed, as a whole and at full size; none when that
    // drawing was another, or when the image has been emptied since. The image is read where it
    // lies, so whoever drew it keeps it unchanged while the panel shows it.
    const Bitmap* ShownImage() const;

    // Adds the item to the menu that a right-click on the panel opens; its shortcut works
    // anywhere in the window.
    void AddMenuItem(MenuItem& item);
    // Runs the handler when the panel is double-clicked; errors are reported like a click's.
    void AddDoubleClick(EventHandler handler);

private:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QImage& Picture();

    // Made, or remade keeping its drawing, whenever the panel's size or the screen's pixel
    // density has changed; new parts show the background.
    QImage picture_;
    const Bitmap* shownImage_ = nullptr;
    EventHandler doubleClick_;
};
