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

void Graphics::Clear(Color color) {
    const QRect whole = panel_->rect();
    panel_->Draw(whole, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(whole, ToQColor(color));
    });
}

void Graphics::FillRectangle(const SolidBrush& brush, std::int32_t x, std::int32_t y,
                             std::int32_t width, std::int32_t height) {
    const QRect rectangle(x, y, width, height);
    panel_->Draw(rectangle, [&](QPainter& painter) {
        painter.fillRect(rectangle, ToQColor(brush.GetColor()));
    });
}

void Graphics::FillEllipse(const SolidBrush& brush, std::int32_t x, std::int32_t y,
                           std::int32_t width, std::int32_t height) {
    const QRect box(x, y, width, height);
    panel_->Draw(box, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(brush.GetColor()));
        painter.drawEllipse(box);
    });
}

void Graphics::DrawImage(const Bitmap& image, std::int32_t x, std::int32_t y) {
    const QRect placed(x, y, image.Width(), image.Height());
    const QRect visible = placed & panel_->rect();
    if (visible.isEmpty()) {
        return;
    }
    panel_->Draw(visible, [&](QPainter& painter) {
        painter.drawImage(visible.topLeft(),
                          WrapPart(image, visible.translated(-placed.topLeft())));
    });
}
