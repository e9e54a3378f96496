#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QSize>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit/MenuItem.h"
#include "platform/types/Bitmap.h"
#include "platform/types/Geometry.h"

// A window of its own that shows a picture whole, at full resolution: fitted to the window when
// it opens, zoomed with Ctrl and the wheel or Ctrl with plus and minus, shown 1:1 with Ctrl+0 and
// fitted again with Ctrl+9, and scrolled when it is larger than the window. The title gives the
// zoom; a smaller picture lies in the middle. A probe reads one pixel at a time: the pointer or
// the arrow keys (with Shift, 10 pixels at a step) move it, a thin outline marks its pixel at any
// zoom, and the pixel's readout shows in a line under the picture; a key's move is told to screen
// readers. Only the user changes the zoom: neither a new picture nor a longer readout does. Screen
// readers meet it as a window, while it is open.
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
    // The same for an item that acts on the probe's pixel: enabled only while the probe shows on
    // a picture.
    void AddProbeMenuItem(MenuItem& item);
    // The picture's pixel under the probe, while the probe shows on a picture.
    std::optional<Point> Probe() const;

private:
    void closeEvent(QCloseEvent* event) override;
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
    // Enables the probe's items while it shows on a picture.
    void EnableProbeItems();
    // Makes room under the picture for the readout's lines: the tallest readout's at this width,
    // and at least readoutRoom_.
    void PlaceReadoutLine();
    // A pixel's readout, as the probe's would read, or what the line says without a picture.
    QString PixelReadoutSample() const;
    // The width the readout's line is laid out at.
    int ReadoutLineWidth() const;
    // The height the readout's line needs for `text` at that width.
    int ReadoutHeight(const QString& text) const;
    // Where keyboard zoom keeps the picture's point: the probe's pixel once it shows, else the
    // middle of the window.
    QPointF KeyboardZoomAnchor() const;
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
    QImage ShownPart(QRect area) const;
    void Relayout();
    void AddOwnItem(MenuItem& item, const char* text, std::initializer_list<QKeySequence> keys,
                    EventHandler handler);

    const Bitmap* picture_ = nullptr;
    QSize pictureSize_;
    PixelReadout readout_;
    QPoint probe_;
    bool probeShown_ = false;  // from the first move of the pointer or an arrow key
    QLabel readoutLine_;
    int readoutWidth_ = 0;   // the line's width, for which
    int readoutHeight_ = 0;  // it has the height of the tallest readout so far
    double zoom_ = 1;
    bool fitting_ = true;  // refits as the user resizes the window, until the user zooms
    QSize fittedFor_;      // the window's size when the zoom was last fitted
    int readoutRoom_ = 0;  // the room kept for the readout's line since the window opened
    QString noPictureText_;
    MenuItem zoomIn_;
    MenuItem zoomOut_;
    MenuItem actualSize_;
    MenuItem fitToWindow_;
    MenuItem close_;
    std::vector<MenuItem*> probeItems_;
};
