#include "PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox() {
    SetTabStop(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Color PictureBox::BackColor() const {
    return Color::FromWord(palette().color(backgroundRole()).rgba());
}

QImage& PictureBox::SizedSurface() {
    if (surface_.size() != size()) {
        QImage resized(size(), QImage::Format_RGB32);
        resized.fill(palette().color(backgroundRole()));
        QPainter(&resized).drawImage(0, 0, surface_);
        surface_ = std::move(resized);
    }
    return surface_;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), SizedSurface(), event->rect());
}
