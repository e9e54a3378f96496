#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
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
    // The same for a picture with alpha: `draw` paints, in panel pixels, on a clear layer of
    // straight alpha, which is then blended once over what the panel shows in `area`.
    void DrawBlended(QRect area, const std::function<void(QPainter&)>& draw);

    // What the panel shows, pixel for pixel at the screen's density, and the same put back: a
    // command that drew and then failed can leave the panel as it was.
    Bitmap Kept();
    void Restore(const Bitmap& kept);
    // Shows how far a long load has come, 0 to 1, as a thin bar along the panel's bottom edge over
    // what it shows; none hides it. The bar is no part of what the panel keeps.
    void ShowProgress(std::optional<double> done);

    // Shows the panel's hint, as it holds now, in a message box titled `title` over the window,
    // which takes the focus and is read out by screen readers, until the user closes it.
    void ShowHint(const std::string& title);
    // Tells screen readers the panel's hint as it holds now, whatever has the focus: the result
    // of the command that just drew.
    void AnnounceHint();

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
    void ShownChanged();
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QImage& Picture();

    // Made, or remade keeping its drawing, whenever the panel's size or the screen's pixel
    // density has changed; new parts show the background.
    QImage picture_;
    std::optional<double> progress_;
    EventHandler doubleClick_;
    std::vector<EventHandler> shownChange_;
};
