#pragma once

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <functional>
#include <string>

#include "platform/toolkit/MenuItem.h"
#include "platform/types/Bitmap.h"
#include "platform/types/Geometry.h"

// A window of its own that shows a picture whole, at full resolution: fitted to the window when
// it opens, zoomed with Ctrl and the wheel or Ctrl with plus and minus, shown 1:1 with Ctrl+0 and
// fitted again with Ctrl+9, and scrolled when it is larger than the window. The title gives the
// zoom; a smaller picture lies in the middle. A probe reads one pixel at a time: the pointer or
// the arrow keys (with Shift, 10 pixels at a step) move it, a thin outline marks its pixel at any
// zoom, and the pixel's readout shows in a line under the picture; a key's move is told to screen
// readers.
class PictureViewer : public QAbstractScrollArea {
public:
    using PixelReadout = std::function<std::string(Point)>;

    PictureViewer();

    // The picture to show, or none, and the readout of any of its pixels. Its pixels are read
    // only while the window paints, straight from the bitmap: nothing is copied. The bitmap must
    // stay unchanged while it is set, and be replaced here before it changes or goes.
    void SetPicture(const Bitmap* picture, PixelReadout readout);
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
    void mouseMoveEvent(QMouseEvent* event) override;

    // Moves the probe to `pixel`, kept on the picture, scrolls it into view and reads it out.
    void MoveProbe(QPoint pixel);
    void ScrollToProbe();
    // Shows the probe's readout under the picture.
    void ReadProbe();
    // Makes room under the picture for the readout's lines.
    void PlaceReadoutLine();
    // Where the picture's pixel lies in the window, at the current zoom.
    QRectF PixelArea(QPoint pixel) const;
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
    PixelReadout readout_;
    QPoint probe_;
    bool probeShown_ = false;  // from the first move of the pointer or an arrow key
    QLabel readoutLine_;
    double zoom_ = 1;
    bool fitting_ = true;  // refits as the window is resized, until the user zooms
    QString noPictureText_;
    MenuItem zoomIn_;
    MenuItem zoomOut_;
    MenuItem actualSize_;
    MenuItem fitToWindow_;
    MenuItem close_;
};
