#include "PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ErrorReport.h"
#include "MenuItem.h"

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
    shownImage_ = nullptr;
    {
        QPainter painter(&Picture());
        painter.setClipRect(area);
        draw(painter);
    }
    repaint(area);
}

void PictureBox::DrawShowing(const Bitmap& image, QRect area,
                             const std::function<void(QPainter&)>& draw) {
    Draw(area, draw);
    shownImage_ = &image;
}

const Bitmap* PictureBox::ShownImage() const {
    return shownImage_ != nullptr && shownImage_->Width() > 0 ? shownImage_ : nullptr;
}

void PictureBox::AddMenuItem(MenuItem& item) {
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(&item);
}

void PictureBox::AddDoubleClick(EventHandler handler) {
    doubleClick_ = std::move(handler);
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

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && doubleClick_) {
        RunReportingErrors(window(), doubleClick_);
    }
}
