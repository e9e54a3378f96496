#include "PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Screen readers present a panel as a picture, with its name and description.
QAccessibleInterface* PanelAccessibility(const QString&, QObject* object) {
    auto* panel = dynamic_cast<PictureBox*>(object);
    // Qt's accessibility cache owns the interface.
    return panel != nullptr ? new QAccessibleWidget(panel, QAccessible::Graphic) : nullptr;
}

}  // namespace

PictureBox::PictureBox() {
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(PanelAccessibility), true);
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
