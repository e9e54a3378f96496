#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/types/Waiting.h"

// The threading model of the UI thread. Qt's UI thread is single-threaded by design, so
// making it a single-threaded apartment asks nothing of Qt; the call keeps start-up explicit
// about the model the program relies on.
enum class ApartmentState { SingleThreaded = 0 };
void SetCurrentThreadApartmentState(ApartmentState state);

// Holds the UI thread for the given time. The window keeps answering the window system
// meanwhile (repaints, the desktop's liveness checks), but user input waits until it is over; a
// command that a screen reader asks for meanwhile waits until the running one ends (RunCommand).
// Closing the main window meanwhile ends the pause at once with WaitStopped, so that the command
// stops and the program ends without playing the command out.
void Sleep(std::uint32_t milliseconds);

// Runs work that waits for another process on a thread of its own while the UI thread goes on
// answering the window system, user input held until the work is done, as during Sleep. Escape
// stops the work; so does a request to close the main window, which closes once the work has
// ended. An
// exception the work throws comes out here. Installed as the program's way to wait (Waiting.h).
void RunKeepingWindowDrawn(const std::function<void(const StopRequest&)>& work);
// Runs the step on the UI thread once it is free, after the steps asked before it; from a wait's
// work, before the wait ends. Installed as the program's way to run steps (Waiting.h).
void RunOnUiThread(std::function<void()> step);

// While it lives, Sleep records each pause and calls `onPause` instead of waiting, so tests
// can count the pauses of a long command and look at the screen at each of them.
class PauseRecorder {
public:
    explicit PauseRecorder(std::function<void()> onPause = {});
    ~PauseRecorder();
    PauseRecorder(const PauseRecorder&) = delete;
    PauseRecorder& operator=(const PauseRecorder&) = delete;

    const std::vector<std::uint32_t>& Pauses() const { return pauses_; }

private:
    friend void Sleep(std::uint32_t milliseconds);

    std::function<void()> onPause_;
    std::vector<std::uint32_t> pauses_;
};
