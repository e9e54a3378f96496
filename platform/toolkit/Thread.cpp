#include "platform/toolkit/Thread.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <thread>

namespace {

PauseRecorder* recorder = nullptr;

// While it lives, a request to close a window whose closing ends the program (the main window, not
// the whole-picture window) is put off and stops the wait: the window closes once the wait has
// ended, not seconds later or never.
class CloseDuringWait : public QObject {
public:
    explicit CloseDuringWait(const StopRequest& stop) : stop_(stop) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~CloseDuringWait() override { QCoreApplication::instance()->removeEventFilter(this); }
    CloseDuringWait(const CloseDuringWait&) = delete;
    CloseDuringWait& operator=(const CloseDuringWait&) = delete;

    // Closes the window whose close was put off, once control is back in the event loop.
    void CloseNow() {
        QCoreApplication::instance()->removeEventFilter(this);
        if (closing_) {
            QMetaObject::invokeMethod(closing_, &QWidget::close, Qt::QueuedConnection);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Close || window == nullptr || !window->isWindow() ||
            !window->testAttribute(Qt::WA_QuitOnClose)) {
            return false;
        }
        event->ignore();
        closing_ = window;
        stop_.Make();
        return true;
    }

private:
    const StopRequest& stop_;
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
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), Qt::PreciseTimer, &pause,
                       &QEventLoop::quit);
    pause.exec(QEventLoop::ExcludeUserInputEvents);
}

void RunKeepingWindowDrawn(const std::function<void(const StopRequest&)>& work) {
    const StopRequest stop;
    CloseDuringWait closing(stop);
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
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    closing.CloseNow();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

PauseRecorder::PauseRecorder(std::function<void()> onPause) : onPause_(std::move(onPause)) {
    recorder = this;
}

PauseRecorder::~PauseRecorder() {
    recorder = nullptr;
}
