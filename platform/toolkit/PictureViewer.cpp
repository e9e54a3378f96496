#include "platform/toolkit/PictureViewer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/toolkit/Announcement.h"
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
// How far Shift with an arrow key moves the probe, in image pixels.
constexpr int LongProbeStep = 10;
// How far the probe's outline reaches beyond its pixel, in window pixels.
constexpr int ProbeOutline = 2;

// The keys of the window, said after the probe's readout.
std::string KeysText() {
    return Translate("PictureViewer",
                     "The picture at full resolution. The pointer or the arrow keys move a probe "
                     "over it, Shift with an arrow 10 pixels at a step, and the line under the "
                     "picture reads the pixel. Ctrl with plus or minus, or Ctrl with the mouse "
                     "wheel, zooms; Ctrl+0 shows it 1:1 and Ctrl+9 fits it to the window. Escape "
                     "closes, and the Menu key or Shift+F10 lists these commands.");
}

// Gives whole percents from 10 up and two significant digits below, so small zooms stay distinct:
// 1.25 reads 125 and 0.034 reads 3.4, with the decimal sign of the locale. The largest zoom reads
// 3200, without a group separator.
std::string PercentText(double zoom) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double percent = zoom * 100;
    return (percent >= 10 ? locale.toString(percent, 'f', 0) : locale.toString(percent, 'g', 2))
        .toStdString();
}

// Screen readers meet the viewer as the window it is, not as the scroll area it is made of.
QAccessibleInterface* ViewerInterface(const QString&, QObject* object) {
    if (auto* viewer = dynamic_cast<PictureViewer*>(object)) {
        return new QAccessibleWidget(viewer, QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

PictureViewer::PictureViewer() {
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(ViewerInterface), true);
    setAttribute(Qt::WA_QuitOnClose, false);  // the main window alone ends the program
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    setAccessibleName(QString::fromStdString(Translate("PictureViewer", "Whole picture")));
    readoutLine_.setParent(this);
    readoutLine_.setWordWrap(true);
    readoutLine_.setMargin(4);
    readoutLine_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    readoutLine_.setTextFormat(Qt::PlainText);

    AddOwnItem(zoomIn_, Translatable("PictureViewer", "Zoom &in"),
               {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
               [this] { ZoomBy(ZoomStep); });
    AddOwnItem(zoomOut_, Translatable("PictureViewer", "Zoom &out"), {QKeySequence::ZoomOut},
               [this] { ZoomBy(1 / ZoomStep); });
    AddOwnItem(actualSize_, Translatable("PictureViewer", "&Actual size"),
               {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] {
                   fitting_ = false;
                   ZoomTo(1, KeyboardZoomAnchor());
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

void PictureViewer::SetPicture(const Bitmap* picture, PixelReadout readout) {
    picture_ = picture;
    readout_ = std::move(readout);
    pictureSize_ = picture != nullptr ? QSize(picture->Width(), picture->Height()) : QSize();
    // The zoom is the user's: a new picture, after BW say, is shown as the last one was.
    zoom_ = std::min(zoom_, MaxZoom());
    if (!pictureSize_.isEmpty()) {
        probe_ = QPoint(std::min(probe_.x(), pictureSize_.width() - 1),
                        std::min(probe_.y(), pictureSize_.height() - 1));
    }
    Relayout();
    ReadProbe();
}

void PictureViewer::SetNoPictureText(const std::string& text) {
    noPictureText_ = QString::fromStdString(text);
    viewport()->update();
    ReadProbe();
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
    size = size.expandedTo(SmallestWindow);
    // The readout's line lies under the picture, beside the room the picture fits in, with room
    // for a pixel's readout from the start: a readout that grows takes no room from the picture.
    resize(size);
    readoutRoom_ = ReadoutHeight(PixelReadoutSample());
    PlaceReadoutLine();
    // The picture and its readout together keep to the room, however many lines the readout
    // wraps to in a narrow window.
    const int readoutHeight = viewportMargins().bottom();
    size.setHeight(std::max(SmallestWindow.height() / 2,
                            std::min(size.height(), room.height() - readoutHeight)));
    resize(size + QSize(0, readoutHeight));
    // In the middle of the screen, whatever the window system would choose: the window is sized
    // to fit the screen, and so lies wholly on it.
    QRect placed(QPoint(), this->size());
    placed.moveCenter(screen->availableGeometry().center());
    move(placed.topLeft());
    Fit();
    show();
    activateWindow();
    setFocus();  // a window takes no focus itself otherwise, only its children
}

void PictureViewer::AddMenuItem(MenuItem& item) {
    insertAction(&close_, &item);  // Close stays last
}

void PictureViewer::AddProbeMenuItem(MenuItem& item) {
    AddMenuItem(item);
    probeItems_.push_back(&item);
    EnableProbeItems();
}

std::optional<Point> PictureViewer::Probe() const {
    if (picture_ == nullptr || !probeShown_) {
        return std::nullopt;
    }
    return Point{probe_.x(), probe_.y()};
}

void PictureViewer::EnableProbeItems() {
    for (MenuItem* item : probeItems_) {
        item->SetEnabled(Probe().has_value());
    }
}

void PictureViewer::MoveProbe(QPoint pixel) {
    if (pictureSize_.isEmpty()) {
        return;
    }
    probe_ = QPoint(std::clamp(pixel.x(), 0, pictureSize_.width() - 1),
                    std::clamp(pixel.y(), 0, pictureSize_.height() - 1));
    probeShown_ = true;
    ScrollToProbe();
    viewport()->update();
    ReadProbe();
}

void PictureViewer::ScrollToProbe() {
    // The whole outline that marks the pixel, two window pixels around it.
    const QRectF area =
        PixelArea(probe_).adjusted(-ProbeOutline, -ProbeOutline, ProbeOutline, ProbeOutline);
    const QRect window = viewport()->rect();
    const auto scrollBy = [](QScrollBar* bar, double before, double after, int side) {
        if (before < 0) {
            bar->setValue(bar->value() + static_cast<int>(std::floor(before)));
        } else if (after > side) {
            bar->setValue(bar->value() + static_cast<int>(std::ceil(after - side)));
        }
    };
    scrollBy(horizontalScrollBar(), area.left(), area.right(), window.width());
    scrollBy(verticalScrollBar(), area.top(), area.bottom(), window.height());
}

void PictureViewer::ReadProbe() {
    EnableProbeItems();
    if (picture_ == nullptr) {
        readoutLine_.clear();
        setAccessibleDescription(
            QString::fromStdString(Lines({noPictureText_.toStdString(), KeysText()})));
        PlaceReadoutLine();
        return;
    }
    std::string readout;
    if (probeShown_) {
        readout = readout_({probe_.x(), probe_.y()});
    } else {
        readout = Translate("PictureViewer",
                            "Move the pointer over the picture, or press an arrow key, to read a "
                            "pixel.");
    }
    readoutLine_.setText(QString::fromStdString(readout));
    // The keys, which a screen reader says as the window takes the focus; a move of the probe
    // is told on its own, without them.
    setAccessibleDescription(QString::fromStdString(KeysText()));
    PlaceReadoutLine();
}

QString PictureViewer::PixelReadoutSample() const {
    // Pixels' readouts have the same lines, but for a few that explain their grey level.
    return picture_ != nullptr && readout_ ? QString::fromStdString(readout_({0, 0}))
                                           : readoutLine_.text();
}

int PictureViewer::ReadoutLineWidth() const {
    // Laid out as if a scroll bar showed beside it, whether or not one does, so that the line's
    // height does not change with the zoom.
    return width() - verticalScrollBar()->sizeHint().width();
}

int PictureViewer::ReadoutHeight(const QString& text) const {
    if (text.isEmpty()) {
        return 0;
    }
    const int lineWidth = ReadoutLineWidth();
    if (text == readoutLine_.text()) {
        return readoutLine_.heightForWidth(lineWidth);
    }
    QLabel measured(text);
    measured.setWordWrap(true);
    measured.setMargin(readoutLine_.margin());
    measured.setFont(readoutLine_.font());
    return measured.heightForWidth(lineWidth);
}

void PictureViewer::PlaceReadoutLine() {
    // Readouts differ in their number of lines. The line keeps the height of the tallest one at
    // this width, and at least the room kept for it when the window opened, so that the picture
    // does not move under the pointer from pixel to pixel.
    if (ReadoutLineWidth() != readoutWidth_) {
        readoutWidth_ = ReadoutLineWidth();
        readoutHeight_ = 0;
    }
    readoutHeight_ = std::max(readoutHeight_, ReadoutHeight(readoutLine_.text()));
    const int height = readoutLine_.text().isEmpty() ? 0 : std::max(readoutRoom_, readoutHeight_);
    if (height != viewportMargins().bottom()) {
        setViewportMargins(0, 0, 0, height);
    }
    const QRect picture = viewport()->geometry();
    readoutLine_.setGeometry(picture.left(), picture.bottom() + 1, picture.width(), height);
}

// With the origin at (-100, 0) and zoom 4, pixel (30, 5) covers the square of side 4 at (20, 20).
QRectF PictureViewer::PixelArea(QPoint pixel) const {
    return {QPointF(Origin()) + QPointF(pixel) * zoom_, QSizeF(zoom_, zoom_)};
}

void PictureViewer::Fit() {
    fitting_ = true;
    fittedFor_ = size();
    zoom_ = FitZoom();
    Relayout();
}

void PictureViewer::ZoomTo(double zoom, QPointF anchor) {
    if (pictureSize_.isEmpty()) {
        return;
    }
    // Taken with the old zoom and scroll values, so it must come before either changes.
    const QPointF onPicture = (anchor - Origin()) / zoom_;
    // The lower limit cannot exceed the upper one, as clamp requires, because FitZoom is itself
    // held to MaxZoom.
    zoom_ = std::clamp(zoom, std::min(SmallestZoom, FitZoom()), MaxZoom());
    Relayout();
    // Going from zoom 1 to 2 about (400, 300) with the origin at (0, 0) puts the new origin at
    // (-400, -300), so the bars go to 400 and 300. Relayout has run by now; with the old ranges
    // the bars would cut these values short. Along a side that fits the window, Origin centres the
    // picture instead.
    const QPointF origin = anchor - onPicture * zoom_;
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(-origin.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(-origin.y())));
}

void PictureViewer::ZoomBy(double factor) {
    fitting_ = false;
    ZoomTo(zoom_ * factor, KeyboardZoomAnchor());
}

QPointF PictureViewer::KeyboardZoomAnchor() const {
    // The probe stays where it is on the screen, as the pointer's point does when the wheel zooms.
    return probeShown_ ? PixelArea(probe_).center() : QRectF(viewport()->rect()).center();
}

double PictureViewer::FitZoom() const {
    if (pictureSize_.isEmpty()) {
        return 1;
    }
    // The room is counted without scroll bars, as a fitted picture needs none. The tighter side
    // decides: 1600 by 900 in 800 by 600 gives 0.5. Small pictures are enlarged, up to MaxZoom.
    const QSize room = maximumViewportSize();
    return std::min({double(room.width()) / pictureSize_.width(),
                     double(room.height()) / pictureSize_.height(), MaxZoom()});
}

double PictureViewer::MaxZoom() const {
    const int longest = std::max(pictureSize_.width(), pictureSize_.height());
    // The side limit takes over only above 33,554,432 pixels (2 to the 25th); up to there 32 is
    // the smaller.
    return longest > 0 ? std::min(LargestZoom, LargestShownSide / longest) : LargestZoom;
}

QSize PictureViewer::ShownSize() const {
    const auto side = [this](int pixels) {
        // A side never vanishes: 3 pixels at zoom 1/8 come to 0.375, which rounds to 0 and is
        // raised to 1.
        return std::max(1, static_cast<int>(std::lround(pixels * zoom_)));
    };
    return pictureSize_.isEmpty() ? QSize()
                                  : QSize(side(pictureSize_.width()), side(pictureSize_.height()));
}

// Each axis goes its own way: a side of 300 in a window of 800 is centred at 250, while a side
// that fills or exceeds the window starts at minus the scroll value.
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
    // A picture that fits the window without scroll bars needs none, whether or not they show
    // at the moment.
    const QSize room = maximumViewportSize();
    const bool fits = shown.width() <= room.width() && shown.height() <= room.height();
    const QSize window = fits ? room : viewport()->size();
    // The range is what does not fit: 1000 shown in 800 scrolls from 0 to 200, and a side that
    // fits gets 0 to 0.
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
    if (picture_ == nullptr) {
        painter.drawText(viewport()->rect().adjusted(12, 12, -12, -12),
                         Qt::AlignCenter | Qt::TextWordWrap, noPictureText_);
        return;
    }
    painter.drawImage(event->rect().topLeft(), ShownPart(event->rect()));
    if (probeShown_) {
        // Black just around the pixel and white around that, so it shows on any colour; at
        // least one window pixel wide however small the zoom makes the image pixel.
        const QRect pixel = PixelArea(probe_).toAlignedRect();
        painter.setPen(Qt::black);
        painter.drawRect(pixel.adjusted(-1, -1, 0, 0));
        painter.setPen(Qt::white);
        painter.drawRect(
            pixel.adjusted(-ProbeOutline, -ProbeOutline, ProbeOutline - 1, ProbeOutline - 1));
    }
}

// The picture at the current zoom in `area` of the window, over the window's background: drawn as
// a layer of straight alpha, then blended once, as the image panel blends it, so that a
// partly transparent pixel shows here in the colour it shows there and the readout gives.
QImage PictureViewer::ShownPart(QRect area) const {
    const qreal density = viewport()->devicePixelRatioF();
    QImage layer(area.size() * density, QImage::Format_ARGB32);
    layer.setDevicePixelRatio(density);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.translate(Origin() - area.topLeft());
        painter.scale(zoom_, zoom_);
        // Enlarged, each image pixel shows as a sharp square; reduced, neighbours are blended.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 1);
        painter.drawImage(QPointF(0, 0), ImageOverBitmap(*picture_));
    }
    QImage shown(layer.size(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(density);
    shown.fill(palette().color(QPalette::Window));
    BlendOnto(shown, {0, 0}, layer);
    return shown;
}

void PictureViewer::closeEvent(QCloseEvent* event) {
    QAbstractScrollArea::closeEvent(event);
    // A hidden window still counts among the program's windows for screen readers, which would
    // list it as if it were open: its window-system window goes once it has closed, and is made
    // afresh when it opens again.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible()) {
            destroy();
        }
    });
}

void PictureViewer::resizeEvent(QResizeEvent*) {
    PlaceReadoutLine();
    // Refitted only when the user resizes the window, not when the readout's line takes more
    // room from the picture.
    if (fitting_ && size() != fittedFor_) {
        fittedFor_ = size();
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
    // An ordinary wheel notch is 120 units: 240 zooms by 1.5625, -120 by 0.8, and finer wheels
    // give fractions of a step. The point under the pointer stays in place.
    ZoomTo(zoom_ * std::pow(ZoomStep, event->angleDelta().y() / 120.0), event->position());
    event->accept();
}

void PictureViewer::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int step = modifiers == Qt::ShiftModifier ? LongProbeStep : 1;
    QPoint move;
    switch (event->key()) {
        case Qt::Key_Left:
            move = {-step, 0};
            break;
        case Qt::Key_Right:
            move = {step, 0};
            break;
        case Qt::Key_Up:
            move = {0, -step};
            break;
        case Qt::Key_Down:
            move = {0, step};
            break;
        default:
            break;
    }
    if (!move.isNull() && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        MoveProbe(probe_ + move);
        // Told to screen readers: the pixel's readout alone. The pointer's moves, many a second,
        // are not, so that they do not cut each other short.
        Announce(*this, readoutLine_.text());
    } else if (!OpenContextMenuByKey(*this, *event)) {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void PictureViewer::mouseMoveEvent(QMouseEvent* event) {
    // The image pixel painted in the window pixel under the pointer: the one under its centre.
    const QPointF centre = event->position() + QPointF(0.5, 0.5);
    // With the origin at 10 and zoom 4, window pixel 13 gives 0.875, so image pixel 0, and 14
    // gives 1.125, so pixel 1. Pixel 9 gives -0.125, which floor takes to -1, off the picture; a
    // plain cast would make it 0.
    const QPointF onPicture = (centre - QPointF(Origin())) / zoom_;
    const QPoint pixel(static_cast<int>(std::floor(onPicture.x())),
                       static_cast<int>(std::floor(onPicture.y())));
    // Off the picture the probe stays at the last pixel read, rather than being clamped to the
    // edge as the arrow keys are.
    if (QRect(QPoint(), pictureSize_).contains(pixel)) {
        MoveProbe(pixel);
    }
}
