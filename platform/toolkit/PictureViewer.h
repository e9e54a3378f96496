#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <string>

#include "platform/toolkit/MenuItem.h"
#include "platform/types/Bitmap.h"

// A window of its own that shows a picture whole, at full resolution: fitted to the window when
// it opens, zoomed with Ctrl and the wheel or Ctrl with plus and minus, shown 1:1 with Ctrl+0 and
// fitted again with Ctrl+9, and scrolled when it is larger than the window. The title gives the
// zoom; a smaller picture lies in the middle.
class PictureViewer : public QAbstractScrollArea {
public:
    PictureViewer();

    // The picture to show, or none. Its pixels are read only while the window paints, straight
    // from the bitmap: nothing is copied, and an image emptied meanwhile shows as none. The
    // bitmap must outlive the viewer, or be replaced here before it goes.
    void SetPicture(const Bitmap* picture);
    // What the window says while it has no picture to show.
    void SetNoPictureText(const std::string& text);
    // Opens the window, sized for the picture and fitted to it, or brings it to the front.
    void Open();
    // Adds an item to the window's context menu; its shortcut works in the window.
    void AddMenuItem(MenuItem& item);

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The picture, unless it has been emptied or changed size since it was set.
    const Bitmap* Showable() const;
    void Fit();
    // Zooms keeping the picture's point under `anchor`, a place in the window, where it is.
    void ZoomTo(double zoom, QPointF anchor);
    void ZoomBy(double factor);
    double FitZoom() const;
    double MaxZoom() const;
    QSize ShownSize() const;
    // Where the picture's top-left corner lies in the window.
    QPoint Origin() const;
    void Relayout();
    void AddOwnItem(MenuItem& item, const char* text, std::initializer_list<QKeySequence> keys,
                    EventHandler handler);

    const Bitmap* picture_ = nullptr;
    QSize pictureSize_;
    double zoom_ = 1;
    bool fitting_ = true;  // refits as the window is resized, until the user zooms
    QString noPictureText_;
    MenuItem zoomIn_;
    MenuItem zoomOut_;
    MenuItem actualSize_;
    MenuItem fitToWindow_;
    MenuItem close_;
};
