#include "platform/toolkit/Thread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

PauseRecorder* recorder = nullptr;

// While it lives, the user's input to every window is held back, to be delivered in order once the
// wait is over, as during a pause, except Escape, which stops the wait; and a request to close a
// window whose closing ends the program (the main window, not the whole-picture window) stops the
// wait too, and the window closes once it has ended, with the input held meanwhile dropped. Qt's
// own way of holding input back while an event loop runs holds the close request too: the program
// would end only after the load.
class InputHeldDuringWait : public QObject {
public:
    explicit InputHeldDuringWait(const StopRequest& stop) : stop_(stop) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputHeldDuringWait() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputHeldDuringWait(const InputHeldDuringWait&) = delete;
    InputHeldDuringWait& operator=(const InputHeldDuringWait&) = delete;

    // Delivers the input held back, or closes the window whose close was put off, once control is
    // back in the event loop.
    void Release() {
        QCoreApplication::instance()->removeEventFilter(this);
        if (closing_) {
            QMetaObject::invokeMethod(closing_, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        for (auto& [receiver, event] : held_) {
            if (receiver) {
                QCoreApplication::postEvent(receiver, event.release());
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            return PutOffClose(watched, *event);
        }
        if (IsEscape(*event)) {
            // The user stops the wait. Accepted as a shortcut's key, so that no shortcut takes it.
            event->accept();
            stop_.Make();
            return true;
        }
        if (event->isInputEvent() || event->type() == QEvent::Shortcut) {
            held_.emplace_back(watched, event->clone());
            return true;
        }
        return false;
    }

private:
    static bool IsEscape(const QEvent& event) {
        return (event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride) &&
               static_cast<const QKeyEvent&>(event).key() == Qt::Key_Escape;
    }

    bool PutOffClose(QObject* watched, QEvent& close) {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !window->isWindow() ||
            !window->testAttribute(Qt::WA_QuitOnClose)) {
            return false;
        }
        close.ignore();
        closing_ = window;
        stop_.Make();
        return true;
    }

    const StopRequest& stop_;
    QPointer<QWidget> closing_;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};

// While it lives, a window whose closing ends the program (the main window) closing ends the
// event loop of a pause, so that a long command stops there instead of playing on behind a closed
// window.
class ClosingEndsPause : public QObject {
public:
    explicit ClosingEndsPause(QEventLoop& pause) : pause_(pause) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ClosingEndsPause() override { QCoreApplication::instance()->removeEventFilter(this); }
    ClosingEndsPause(const ClosingEndsPause&) = delete;
    ClosingEndsPause& operator=(const ClosingEndsPause&) = delete;

    // Whether such a window was closed: the close was not refused.
    bool WindowClosed() const { return closing_ && !closing_->isVisible(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return false;
        }
        auto* window = qobject_cast<QWidget*>(watched);
        if (window != nullptr && window->isWindow() && window->testAttribute(Qt::WA_QuitOnClose)) {
            closing_ = window;
            pause_.quit();  // once the window has handled the close
        }
        return false;
    }

private:
    QEventLoop& pause_;
    QPointer<QWidget> closing_;
};

}  // namespace

void SetCurrentThreadApartmentState(ApartmentState) {}

void Sleep(std::uint32_t milliseconds) {
    if (recorder != nullptr) {
        recorder->pauses_.push_back(milliseconds);
        if (recorder->onPause_) {
            recorder->onPause_();
        }
        return;
    }
    QEventLoop pause;
    const ClosingEndsPause closing(pause);
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), Qt::PreciseTimer, &pause,
                       &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
    if (closing.WindowClosed()) {
        throw WaitStopped();
    }
}

void RunKeepingWindowDrawn(const std::function<void(const StopRequest&)>& work) {
    const StopRequest stop;
    InputHeldDuringWait input(stop);
    QEventLoop waiting;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work(stop);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec();
    // The loop may have ended before the work, when the program is told to quit: the work is asked
    // to stop before it is waited for. Once it has ended, the request changes nothing.
    stop.Make();
    worker.join();
    input.Release();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void RunOnUiThread(std::function<void()> step) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(step), Qt::QueuedConnection);
}

PauseRecorder::PauseRecorder(std::function<void()> onPause) : onPause_(std::move(onPause)) {
    recorder = this;
}

PauseRecorder::~PauseRecorder() {
    recorder = nullptr;
}
