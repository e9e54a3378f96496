#include "platform/toolkit/CommandQueue.h"

#include <QPointer>
#include <QWidget>
#include <deque>

#include "platform/toolkit/ErrorReport.h"

namespace {

struct WaitingCommand {
    QPointer<QWidget> window;
    std::function<void()> command;
};

std::deque<WaitingCommand> waiting;
bool running = false;

// Marks a command as running for as long as it lives, even if reporting an error fails.
class Running {
public:
    Running() { running = true; }
    ~Running() { running = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

}  // namespace

void RunCommand(QWidget* window, std::function<void()> command) {
    waiting.push_back({window, std::move(command)});
    if (running) {
        return;
    }
    const Running marked;
    while (!waiting.empty()) {
        const WaitingCommand next = std::move(waiting.front());
        waiting.pop_front();
        RunReportingErrors(next.window, next.command);
    }
}
