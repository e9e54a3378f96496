#include "platform/types/Waiting.h"

namespace {

void RunHere(const std::function<void()>& work) {
    work();
}

WaitRunner installed = RunHere;

}  // namespace

void RunWhileWindowWaits(const std::function<void()>& work) {
    installed(work);
}

void InstallWaitRunner(WaitRunner runner) {
    installed = runner;
}
