/*
 * Keeps a panel's drawing in an off-screen image and copies it to the screen on each paint. Draw
 * and DrawBlended change that image, repaint at once and then run the shown-change handlers;
 * Restore goes through Draw. Picture() gives access to the image and first fits it to the panel's
 * present size and density.
 */
#include "platform/toolkit/PictureBox.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/Announcement.h"
#include "platform/toolkit/BitmapImage.h"
#include "platform/toolkit/CommandQueue.h"
#include "platform/toolkit/MenuItem.h"

PictureBox::PictureBox() {
    InstallAccessibility();
    SetTabStop(false);
    // paintEvent covers the whole panel with an opaque picture, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Color PictureBox::BackColor() const {
    return Color::FromWord(palette().color(backgroundRole()).rgba());
}

void PictureBox::Draw(QRect area, const std::function<void(QPainter&)>& draw) {
    {
        QPainter painter(&Picture());
        painter.setClipRect(area);
        draw(painter);
    }
    // The painter has ended by now, as paintEvent reads the same image. Unlike update, repaint
    // paints before it returns.
    repaint(area);
    ShownChanged();
}

void PictureBox::DrawBlended(QRect area, const std::function<void(QPainter&)>& draw) {
    QImage& picture = Picture();
    const qreal density = picture.devicePixelRatio();
    // Rounds outward to whole device pixels: at density 1.5, x = 1 with width 3 spans 1.5 to 6, so
    // pixels 1 to 5.
    const QRect pixels =
        QRectF(QPointF(area.topLeft()) * density, QSizeF(area.size()) * density).toAlignedRect() &
        picture.rect();
    if (!pixels.isEmpty()) {
        // Qt would blend in its own rounding, off by one level in about one pixel of seven.
        QImage layer(pixels.size(), QImage::Format_ARGB32);
        layer.fill(Qt::transparent);
        {
            QPainter painter(&layer);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            // The shift is in device pixels, so it must come before the scale: at density 2, an
            // area at x = 10 starts at pixel 20, and 10 * 2 - 20 = 0.
            painter.translate(-QPointF(pixels.topLeft()));
            painter.scale(density, density);
            painter.setClipRect(area);
            draw(painter);
        }
        BlendOnto(picture, pixels.topLeft(), layer);
    }
    repaint(area);
    ShownChanged();
}

Bitmap PictureBox::Kept() {
    const QImage& picture = Picture();
    Bitmap kept = Bitmap::WithUnsetPixels(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        std::memcpy(kept.ScanLine(y), picture.constScanLine(y),
                    static_cast<std::size_t>(picture.width()) * sizeof(std::uint32_t));
    }
    return kept;
}

void PictureBox::Restore(const Bitmap& kept) {
    QImage& picture = Picture();
    const QRect whole = rect();
    Draw(whole, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        QImage restored = ImageOverBitmap(kept);
        // Without the density, a picture kept at density 2 would be drawn twice as large.
        restored.setDevicePixelRatio(picture.devicePixelRatio());
        painter.drawImage(0, 0, restored);
    });
}

void PictureBox::ShowProgress(std::optional<double> done) {
    progress_ = done;
    update();
}

void PictureBox::ShowHint(const std::string& title) {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(title), HintAlone(),
                    QMessageBox::Ok, window());
    // Keeps Qt from reading a hint that looks like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void PictureBox::AnnounceHint() {
    Announce(*this, HintAlone());
}

void PictureBox::AddMenuItem(MenuItem& item) {
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(&item);
}

void PictureBox::AddDoubleClick(EventHandler handler) {
    doubleClick_ = std::move(handler);
}

void PictureBox::AddShownChange(EventHandler handler) {
    shownChange_.push_back(std::move(handler));
}

void PictureBox::DescriptionChanged() {
    ShownChanged();
}

void PictureBox::ShownChanged() {
    // Handlers run in the order added, inside the drawing call. One that always draws on this
    // panel would recurse without end, and adding a handler here would invalidate the loop.
    for (const EventHandler& handler : shownChange_) {
        handler();
    }
}

QImage& PictureBox::Picture() {
    const qreal density = devicePixelRatioF();
    const QSize pixels = size() * density;
    if (picture_.size() != pixels || picture_.devicePixelRatio() != density) {
        QImage remade(pixels, QImage::Format_RGB32);
        remade.setDevicePixelRatio(density);
        remade.fill(palette().color(backgroundRole()));
        // The old picture keeps its own density, so it covers the same panel area as before;
        // whatever lies beyond a smaller size is lost.
        QPainter(&remade).drawImage(0, 0, picture_);
        picture_ = std::move(remade);
    }
    return picture_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    // The painter is clipped to the part that needs painting.
    QPainter painter(this);
    painter.drawImage(0, 0, Picture());
    if (progress_) {
        constexpr int barHeight = 4;
        const QRect track(0, height() - barHeight, width(), barHeight);
        painter.fillRect(track, palette().color(QPalette::Mid));
        // With 0.25 done on a 200-wide panel, the right edge moves in by 150, leaving a bar of 50.
        painter.fillRect(track.adjusted(0, 0, static_cast<int>(-(1 - *progress_) * width()), 0),
                         palette().color(QPalette::Highlight));
    }
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && doubleClick_) {
        RunCommand(window(), doubleClick_);
    }
}
