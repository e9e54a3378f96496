#include "platform/toolkit/Thread.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <exception>
#include <thread>

namespace {

PauseRecorder* recorder = nullptr;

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

void RunKeepingWindowDrawn(const std::function<void()>& work) {
    QEventLoop waiting;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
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
