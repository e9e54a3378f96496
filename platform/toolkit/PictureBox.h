#pragma once

#include <QImage>
#include <QWidget>

#include "Color.h"
#include "Control.h"
#include "Graphics.h"

// A panel that shows what is drawn on it through its Graphics. It keeps the drawing in a
// surface image of its own size, so a repaint by the window system shows the drawing again
// instead of losing it.
class PictureBox : public Control<QWidget> {
public:
    PictureBox();

    Color BackColor() const;
    Graphics CreateGraphics() { return Graphics(*this); }
    // What the panel shows, the size of the panel.
    const QImage& Surface() { return SizedSurface(); }

private:
    friend class Graphics;

    void paintEvent(QPaintEvent* event) override;
    QImage& SizedSurface();

    // The surface is made, or remade keeping its drawing, whenever the panel's size has
    // changed; new parts show the background.
    QImage surface_;
};
