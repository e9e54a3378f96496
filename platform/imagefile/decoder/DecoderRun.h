#pragma once

#include <functional>

// Runs a decoder program's work and ends the process: status 0 once the image has gone to the
// window, 1 once the window has been told why there is none (DecodeFailure, or memory running
// out), 2 when the decoder cannot run at all (no sandbox, say). The message it then writes to
// standard error leads nowhere (DecoderChannel.h): the window tells the user the status alone, and
// takes no words of the decoder's.
// The process ends with _exit: nothing it holds needs tearing down, and the sandbox would refuse
// what Qt's and the sanitizers' exit handlers do.
[[noreturn]] void RunDecoder(const std::function<void()>& work);
