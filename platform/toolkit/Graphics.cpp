/*
 * Turns each drawing call into a painter callback that the panel runs on its kept picture and then
 * shows. Fills go through Draw, images through DrawBlended, which blends their alpha in a separate
 * step.
 */
#include "platform/toolkit/Graphics.h"

#include <QPainter>

#include "platform/toolkit/BitmapImage.h"
#include "platform/toolkit/PictureBox.h"

namespace {

QColor ToQColor(Color color) {
    return QColor::fromRgba(color.ToArgb());
}

}  // namespace

void Graphics::Clear(Color color) {
    const QRect whole = panel_->rect();
    panel_->Draw(whole, [&](QPainter& painter) {
        // Replaces the pixels instead of blending, so nothing drawn earlier shows through.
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
        // The default pen would add an outline to the filled shape.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(brush.GetColor()));
        painter.drawEllipse(box);
    });
}

void Graphics::DrawImage(const Bitmap& image, std::int32_t x, std::int32_t y) {
    const QRect placed(x, y, image.Width(), image.Height());
    // A 100-wide image at x = -30 on a 50-wide panel is visible at 0 to 49, which the shift below
    // turns into image columns 30 to 79.
    const QRect visible = placed & panel_->rect();
    panel_->DrawBlended(visible, [&](QPainter& painter) {
        if (!visible.isEmpty()) {
            painter.drawImage(visible.topLeft(),
                              ImageOverBitmap(image, visible.translated(-placed.topLeft())));
        }
    });
}
