#include "platform/toolkit/PictureViewer.h"

#include <QApplication>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/toolkit/BitmapImage.h"
#include "platform/types/Translation.h"

namespace {

constexpr double ZoomStep = 1.25;
constexpr double LargestZoom = 32;
// Zooming out goes down to this, or to the fitted zoom if that is smaller.
constexpr double SmallestZoom = 1.0 / 8;
// The shown picture's sides stay well inside the int range of Qt's scroll bars.
constexpr double LargestShownSide = 1 << 30;
constexpr QSize SmallestWindow{240, 160};

std::string PercentText(double zoom) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double percent = zoom * 100;
    return (percent >= 10 ? locale.toString(percent, 'f', 0) : locale.toString(percent, 'g', 2))
        .toStdString();
}

}  // namespace

PictureViewer::PictureViewer() {
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone ends the program
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setAccessibleName(QString::fromStdString(Translate("PictureViewer", "Whole picture")));
    setAccessibleDescription(QString::fromStdString(
        Translate("PictureViewer",
                  "The picture at full resolution. Ctrl with plus or minus, or Ctrl with the "
                  "mouse wheel, zooms; Ctrl+0 shows it 1:1 and Ctrl+9 fits it to the window. "
                  "The arrow keys scroll, Escape closes, and the Menu key or Shift+F10 lists "
                  "these commands.")));

    AddOwnItem(zoomIn_, Translatable("PictureViewer", "Zoom &in"),
               {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
               [this] { ZoomBy(ZoomStep); });
    AddOwnItem(zoomOut_, Translatable("PictureViewer", "Zoom &out"), {QKeySequence::ZoomOut},
               [this] { ZoomBy(1 / ZoomStep); });
    AddOwnItem(actualSize_, Translatable("PictureViewer", "&Actual size"),
               {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] {
                   fitting_ = false;
                   ZoomTo(1, QRectF(viewport()->rect()).center());
               });
    AddOwnItem(fitToWindow_, Translatable("PictureViewer", "&Fit to window"),
               {QKeySequence(Qt::CTRL | Qt::Key_9)}, [this] { Fit(); });
    AddOwnItem(close_, Translatable("PictureViewer", "&Close"), {QKeySequence(Qt::Key_Escape)},
               [this] { close(); });
    Relayout();
}

void PictureViewer::AddOwnItem(MenuItem& item, const char* text,
                               std::initializer_list<QKeySequence> keys, EventHandler handler) {
    item.SetText(Translate("PictureViewer", text));
    item.SetShortcuts(keys);
    item.AddClick(std::move(handler));
    addAction(&item);
}

void PictureViewer::SetPicture(const Bitmap* picture) {
    picture_ = picture;
    pictureSize_ = picture != nullptr ? QSize(picture->Width(), picture->Height()) : QSize();
    if (fitting_) {
        zoom_ = FitZoom();
    }
    zoom_ = std::min(zoom_, MaxZoom());
    Relayout();
}

void PictureViewer::SetNoPictureText(const std::string& text) {
    noPictureText_ = QString::fromStdString(text);
    viewport()->update();
}

void PictureViewer::Open() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    const QWidget* from = QApplication::activeWindow();
    const QScreen* screen = from != nullptr ? from->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen->availableGeometry().size() * 3 / 4;
    QSize size = pictureSize_.isEmpty() ? SmallestWindow : pictureSize_;
    if (size.width() > room.width() || size.height() > room.height()) {
        size.scale(room, Qt::KeepAspectRatio);
    }
    resize(size.expandedTo(SmallestWindow));
    Fit();
    show();
    activateWindow();
}

void PictureViewer::AddMenuItem(MenuItem& item) {
    insertAction(&close_, &item);  // Close stays last
}

const Bitmap* PictureViewer::Showable() const {
    if (picture_ == nullptr || QSize(picture_->Width(), picture_->Height()) != pictureSize_) {
        return nullptr;
    }
    return picture_;
}

void PictureViewer::Fit() {
    fitting_ = true;
    zoom_ = FitZoom();
    Relayout();
}

void PictureViewer::ZoomTo(double zoom, QPointF anchor) {
    if (pictureSize_.isEmpty()) {
        return;
    }
    const QPointF onPicture = (anchor - Origin()) / zoom_;
    zoom_ = std::clamp(zoom, std::min(SmallestZoom, FitZoom()), MaxZoom());
    Relayout();
    const QPointF origin = anchor - onPicture * zoom_;
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(-origin.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(-origin.y())));
}

void PictureViewer::ZoomBy(double factor) {
    fitting_ = false;
    ZoomTo(zoom_ * factor, QRectF(viewport()->rect()).center());
}

double PictureViewer::FitZoom() const {
    if (pictureSize_.isEmpty()) {
        return 1;
    }
    const QSize room = maximumViewportSize();
    return std::min({double(room.width()) / pictureSize_.width(),
                     double(room.height()) / pictureSize_.height(), MaxZoom()});
}

double PictureViewer::MaxZoom() const {
    const int longest = std::max(pictureSize_.width(), pictureSize_.height());
    return longest > 0 ? std::min(LargestZoom, LargestShownSide / longest) : LargestZoom;
}

QSize PictureViewer::ShownSize() const {
    const auto side = [this](int pixels) {
        return std::max(1, static_cast<int>(std::lround(pixels * zoom_)));
    };
    return pictureSize_.isEmpty() ? QSize()
                                  : QSize(side(pictureSize_.width()), side(pictureSize_.height()));
}

QPoint PictureViewer::Origin() const {
    const QSize shown = ShownSize();
    const QSize window = viewport()->size();
    return {shown.width() < window.width() ? (window.width() - shown.width()) / 2
                                           : -horizontalScrollBar()->value(),
            shown.height() < window.height() ? (window.height() - shown.height()) / 2
                                             : -verticalScrollBar()->value()};
}

// Sets the scroll ranges and the title for the current zoom, and repaints.
void PictureViewer::Relayout() {
    const QSize shown = ShownSize();
    const QSize window = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, shown.width() - window.width()));
    horizontalScrollBar()->setPageStep(window.width());
    verticalScrollBar()->setRange(0, std::max(0, shown.height() - window.height()));
    verticalScrollBar()->setPageStep(window.height());
    setWindowTitle(QString::fromStdString(
        pictureSize_.isEmpty()
            ? Translate("PictureViewer", "Whole picture")
            : FillIn(Translate("PictureViewer", "Whole picture – %1%"), {PercentText(zoom_)})));
    viewport()->update();
}

void PictureViewer::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const Bitmap* picture = Showable();
    if (picture == nullptr) {
        painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12),
                         Qt::AlignCenter | Qt::TextWordWrap, noPictureText_);
        return;
    }
    painter.translate(Origin());
    painter.scale(zoom_, zoom_);
    // Enlarged, each image pixel shows as a sharp square; reduced, neighbours are blended.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 1);
    painter.drawImage(QPointF(0, 0), ImageOverBitmap(*picture));
}

void PictureViewer::resizeEvent(QResizeEvent*) {
    if (fitting_) {
        zoom_ = FitZoom();
    }
    Relayout();
}

void PictureViewer::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    fitting_ = false;
    ZoomTo(zoom_ * std::pow(ZoomStep, event->angleDelta().y() / 120.0), event->position());
    event->accept();
}

void PictureViewer::keyPressEvent(QKeyEvent* event) {
    if (!OpenContextMenuByKey(*this, *event)) {
        QAbstractScrollArea::keyPressEvent(event);
    }
}
