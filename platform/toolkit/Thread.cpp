#include "Thread.h"

#include <QEventLoop>
#include <QTimer>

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

PauseRecorder::PauseRecorder(std::function<void()> onPause) : onPause_(std::move(onPause)) {
    recorder = this;
}

PauseRecorder::~PauseRecorder() {
    recorder = nullptr;
}
