#pragma once

#include <functional>

// Runs work that waits for another process (an image being decoded), in the way the window layer
// has installed: the window's layer runs it beside its event loop, so the window keeps repainting
// while user input waits until the work is done, as during any pause of the window. Without a
// window layer (tests, tools) the work runs right here. An exception the work throws comes out
// here.
void RunWhileWindowWaits(const std::function<void()>& work);

using WaitRunner = void (*)(const std::function<void()>& work);
// Makes every later RunWhileWindowWaits go through `runner`.
void InstallWaitRunner(WaitRunner runner);
