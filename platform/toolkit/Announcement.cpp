#include "platform/toolkit/Announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <utility>

namespace {

AnnouncementCapture* capture = nullptr;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Send(QWidget& from, const QString& text) {
    QAccessibleAnnouncementEvent announcement(&from, text);
    QAccessible::updateAccessibility(&announcement);
}

#else

// How long a told text stays on the accessibility bus, for the screen reader to read it.
constexpr int TextKeptMs = 5000;

// Text that a screen reader takes as typed into the control with the focus and selected there, a
// child of that control's: the one kind of text that Qt before 6.8 sends in a form screen readers
// speak without a change of focus. Its description would go as an object, not as its text.
class ToldText : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    // The control may go before the text is forgotten: its interface is asked for afresh each
    // time, and there is none once the control has gone.
    ToldText(QWidget& control, QString text) : control_(&control), text_(std::move(text)) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return control_ ? control_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return control_ ? QAccessible::queryAccessibleInterface(control_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QAccessibleInterface* control = parent();
        return control != nullptr ? control->rect() : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Paragraph; }
    // Focused, as the control it belongs to is: the screen reader then speaks it even after the
    // text told before it has gone.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focused = true;
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

    // All of it is selected.
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return 1; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(text_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QPointer<QWidget> control_;
    QString text_;
};

// The told text on the bus now; Qt's accessibility cache owns it.
QAccessible::Id toldId = 0;

void Forget(QAccessible::Id id) {
    if (id != 0 && id == toldId) {
        QAccessible::deleteAccessibleInterface(id);
        toldId = 0;
    }
}

void Send(QWidget& from, const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    Forget(toldId);
    auto* told = new ToldText(focused != nullptr ? *focused : from, text);
    toldId = QAccessible::registerAccessibleInterface(told);
    QAccessibleTextInsertEvent inserted(told, 0, text);
    QAccessible::updateAccessibility(&inserted);
    QTimer::singleShot(TextKeptMs, qApp, [id = toldId] { Forget(id); });
}

#endif

// Holds what is told while its window is not the active one, as when a dialog has just closed,
// until the window is active again: screen readers speak of the active window alone. A newer
// text replaces an older one.
class HeldAnnouncement : public QObject {
public:
    explicit HeldAnnouncement(QWidget& window) : QObject(&window), window_(window) {
        setObjectName("colourlabHeldAnnouncement");
        window.installEventFilter(this);
    }

    void Hold(const QString& text) { text_ = text; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && !text_.isEmpty()) {
            // Once the window has given the focus back to its control.
            QTimer::singleShot(0, &window_,
                               [this, text = std::exchange(text_, {})] { Send(window_, text); });
        }
        return false;
    }

private:
    QWidget& window_;
    QString text_;
};

void Hold(QWidget& window, const QString& text) {
    // Found by its name, which no other child has: the class has no meta-object of its own.
    auto* held = static_cast<HeldAnnouncement*>(
        window.findChild<QObject*>("colourlabHeldAnnouncement", Qt::FindDirectChildrenOnly));
    if (held == nullptr) {
        held = new HeldAnnouncement(window);
    }
    held->Hold(text);
}

}  // namespace

void Announce(QWidget& from, const QString& text) {
    if (capture != nullptr) {
        capture->announced_.push_back(text);
    }
    if (text.isEmpty() || !QAccessible::isActive()) {
        return;
    }
    if (from.window()->isActiveWindow()) {
        Send(from, text);
    } else {
        Hold(*from.window(), text);
    }
}

AnnouncementCapture::AnnouncementCapture() {
    capture = this;
}

AnnouncementCapture::~AnnouncementCapture() {
    capture = nullptr;
}
