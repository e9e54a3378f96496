#include "Graphics.h"

#include <QPainter>

#include "PictureBox.h"

namespace {

QColor ToQColor(Color color) {
    return QColor::fromRgba(color.ToArgb());
}

// A part of the image as a Qt image over the bitmap's own memory: nothing is copied, however
// large the image.
QImage WrapPart(const Bitmap& image, QRect part) {
    const std::uint32_t* first = image.ScanLine(part.y()) + part.x();
    return QImage(reinterpret_cast<const uchar*>(first), part.width(), part.height(),
                  static_cast<qsizetype>(image.Width()) * 4, QImage::Format_ARGB32);
}

}  // namespace

QImage& Graphics::Surface() {
    return panel_->SizedSurface();
}

void Graphics::Clear(Color color) {
    Surface().fill(ToQColor(color));
    panel_->repaint();
}

void Graphics::FillRectangle(const SolidBrush& brush, std::int32_t x, std::int32_t y,
                             std::int32_t width, std::int32_t height) {
    QPainter(&Surface()).fillRect(x, y, width, height, ToQColor(brush.GetColor()));
    panel_->repaint(x, y, width, height);
}

void Graphics::FillEllipse(const SolidBrush& brush, std::int32_t x, std::int32_t y,
                           std::int32_t width, std::int32_t height) {
    {
        QPainter painter(&Surface());
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(brush.GetColor()));
        painter.drawEllipse(x, y, width, height);
    }
    panel_->repaint(x, y, width, height);
}

void Graphics::DrawImage(const Bitmap& image, std::int32_t x, std::int32_t y) {
    const QRect placed(x, y, image.Width(), image.Height());
    const QRect visible = placed & Surface().rect();
    if (visible.isEmpty()) {
        return;
    }
    QPainter(&Surface())
        .drawImage(visible.topLeft(), WrapPart(image, visible.translated(-placed.topLeft())));
    panel_->repaint(visible);
}
