#include "platform/toolkit/PictureBox.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/CommandQueue.h"
#include "platform/toolkit/MenuItem.h"

PictureBox::PictureBox() {
    InstallAccessibility();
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
    ShownChanged();
}

void PictureBox::ShowHint(const std::string& title) {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(title), HintAlone(),
                    QMessageBox::Ok, window());
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
        RunCommand(window(), doubleClick_);
    }
}
