#pragma once

#include <exception>
#include <functional>

// The window's request that a wait end before its work is done: the user pressed Escape or closed
// the window, or the program is quitting. The work polls Descriptor() beside what it waits on; it
// becomes readable once the request is made.
class StopRequest {
public:
    StopRequest();
    ~StopRequest();
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    int Descriptor() const { return descriptor_; }
    // Makes the request; from any thread.
    void Make() const;

private:
    int descriptor_;
};

// Thrown by work that ended because the window asked it to stop. It ends the command like any
// error, but the user, who asked for it, is not told.
class WaitStopped : public std::exception {
public:
    const char* what() const noexcept override { return "the window asked the wait to stop"; }
};

// Runs work that waits for another process (an image being decoded), in the way the window layer
// has installed: the window's layer runs it beside its event loop, so the window keeps repainting
// while user input waits until the work is done, as during any pause of the window, and Escape,
// a request to close the window or the program quitting stops the work. Without a window layer (tests, tools) the work runs right
// here and is never asked to stop. An exception the work throws comes out here.
void RunWhileWindowWaits(const std::function<void(const StopRequest&)>& work);

// Runs `step` on the window's thread as soon as that thread is free, from the work of a wait: to
// show what a load has brought so far, say. Steps run in the order asked, all before the wait
// ends. Without a window layer the step runs right here.
void RunOnWindowThread(std::function<void()> step);

using WaitRunner = void (*)(const std::function<void(const StopRequest&)>& work);
using StepRunner = void (*)(std::function<void()> step);
// Makes every later RunWhileWindowWaits and RunOnWindowThread go through these.
void InstallWaitRunner(WaitRunner waitRunner, StepRunner stepRunner);
