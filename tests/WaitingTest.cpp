#include <gtest/gtest.h>
#include <poll.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/types/Errors.h"
#include "platform/types/Waiting.h"

namespace {

// Counts how often it is painted.
class CountingWidget : public QWidget {
public:
    std::atomic<int> paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Notes when it is closed.
class ClosingWidget : public QWidget {
public:
    std::atomic<bool> closed = false;

protected:
    void closeEvent(QCloseEvent*) override { closed = true; }
};

// Waits, on the work's own thread, until the condition holds or ten seconds have passed.
template <typename Condition>
void WaitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

// The program's Application installs RunKeepingWindowDrawn as the way to wait: a window asked to
// repaint while a decoder works is painted before the work ends, and timers run.
TEST(WaitingForAnotherProcess, TheWindowRepaintsAndTimersRunMeanwhile) {
    CountingWidget window;
    window.resize(50, 50);
    window.show();
    QCoreApplication::processEvents();
    const int paintsBefore = window.paints;
    std::atomic<bool> timerRan = false;
    QTimer::singleShot(0, [&] { timerRan = true; });
    window.update();
    RunWhileWindowWaits([&](const StopRequest&) {
        WaitUntil([&] { return timerRan && window.paints > paintsBefore; });
    });
    EXPECT_TRUE(timerRan);
    EXPECT_GT(window.paints, paintsBefore);
}

TEST(WaitingForAnotherProcess, TheWorksErrorComesOutAsItWasThrown) {
    EXPECT_THROW(RunWhileWindowWaits([](const StopRequest&) { throw ImageLoadError("no image"); }),
                 ImageLoadError);
}

// Closing the main window during a wait asks the work to stop, and the window closes once the
// work has ended; closing a window that does not end the program (the whole-picture window) asks
// nothing of the work.
TEST(WaitingForAnotherProcess, ClosingTheMainWindowStopsTheWorkThenClosesIt) {
    for (const bool endsTheProgram : {true, false}) {
        SCOPED_TRACE(endsTheProgram ? "main window" : "other window");
        ClosingWidget window;
        window.setAttribute(Qt::WA_QuitOnClose, endsTheProgram);
        window.show();
        QCoreApplication::processEvents();
        QTimer::singleShot(0, &window, &QWidget::close);
        bool asked = false;
        RunWhileWindowWaits([&](const StopRequest& stop) {
            pollfd request{stop.Descriptor(), POLLIN, 0};
            WaitUntil([&] { return window.closed || poll(&request, 1, 0) == 1; });
            asked = poll(&request, 1, 0) == 1;
        });
        EXPECT_EQ(asked, endsTheProgram);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.isVisible());
    }
}

// The program told to quit ends the wait's event loop before the work has ended: the work is
// asked to stop before it is waited for, so that the program does not hang until it ends.
TEST(WaitingForAnotherProcess, QuittingDuringAWaitAsksTheWorkToStop) {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    bool asked = false;
    RunWhileWindowWaits([&](const StopRequest& stop) {
        pollfd request{stop.Descriptor(), POLLIN, 0};
        asked = poll(&request, 1, 10000) == 1;
    });
    EXPECT_TRUE(asked);
    // An application told to quit ends every event loop at once until it runs its own again.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
}

// Keys typed during a wait reach the window only once the wait is over, in order.
TEST(WaitingForAnotherProcess, InputMeanwhileIsHeldUntilTheWorkEnds) {
    QLineEdit field;
    field.show();
    QCoreApplication::processEvents();
    std::atomic<bool> typed = false;
    QString duringTheWait;
    QTimer::singleShot(0, &field, [&] {
        QTest::keyClicks(&field, "ab");
        duringTheWait = field.text();
        typed = true;
    });
    RunWhileWindowWaits([&](const StopRequest&) { WaitUntil([&] { return bool(typed); }); });
    EXPECT_EQ(duringTheWait, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(field.text(), "ab");
}
