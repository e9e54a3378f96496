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

void PictureBox::Draw(QRect area, const std::function<void(QPainter&)>& draw) {
    {
        QPainter painter(&Picture());
        painter.setClipRect(area);
        draw(painter);
    }
    repaint(area);
}

QImage& PictureBox::Picture() {
    const qreal density = devicePixelRatioF();
    const QSize pixels = size() * density;
    if (picture_.size() != pixels || picture_.devicePixelRatio() != density) {
        QImage remade(pixels, QImage::Format_RGB32);
        remade.setDevicePixelRatio(density);
        remade.fill(palette().color(backgroundRole()));
        QPainter(&remade).drawImage(0, 0, picture_);
        picture_ = std::move(remade);
    }
    return picture_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    // The painter is clipped to the part that needs painting.
    QPainter(this).drawImage(0, 0, Picture());
}
