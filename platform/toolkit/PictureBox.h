#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/Graphics.h"
#include "platform/types/Bitmap.h"
#include "platform/types/Color.h"

class MenuItem;
class QPainter;

// A panel that shows what is drawn on it through its Graphics. It keeps the drawing in a picture
// of its own size at the screen's pixel density, so a repaint by the window system shows the
// drawing again instead of losing it, and shapes stay sharp on a high-density screen. Screen
// readers meet it as a picture with its name and description.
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
    // Runs the handler as a command when the panel is double-clicked, as a click runs its own.
    void AddDoubleClick(EventHandler handler);
    // Runs the handler after every change to what the panel shows or says: each drawing, and
    // each change of its description (a new readout, for instance).
    void AddShownChange(EventHandler handler);

private:
    void DescriptionChanged() override;
    // Draws, shows the drawing at once and tells the listeners; `shownImage` is the image it
    // shows whole, if any.
    void Paint(QRect area, const std::function<void(QPainter&)>& draw, const Bitmap* shownImage);
    void ShownChanged();
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QImage& Picture();

    // Made, or remade keeping its drawing, whenever the panel's size or the screen's pixel
    // density has changed; new parts show the background.
    QImage picture_;
    const Bitmap* shownImage_ = nullptr;
    EventHandler doubleClick_;
    std::vector<EventHandler> shownChange_;
};
