#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

#include "Color.h"
#include "Control.h"
#include "Graphics.h"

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

private:
    void paintEvent(QPaintEvent* event) override;
    QImage& Picture();

    // Made, or remade keeping its drawing, whenever the panel's size or the screen's pixel
    // density has changed; new parts show the background.
    QImage picture_;
};
