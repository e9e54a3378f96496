/*
 * Hands waits and steps to the installed runners and carries a stop request on an eventfd. Until
 * runners are installed, both run at once on the calling thread.
 */
#include "platform/types/Waiting.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include "platform/types/Translation.h"

namespace {

void RunHere(const std::function<void(const StopRequest&)>& work) {
    // Nothing here makes this request, so work that polls its descriptor simply goes on.
    const StopRequest never;
    work(never);
}

void StepHere(std::function<void()> step) {
    step();
}

WaitRunner installedWait = RunHere;
StepRunner installedStep = StepHere;

}  // namespace

StopRequest::StopRequest() : descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (descriptor_ < 0) {
        throw std::system_error(errno, std::generic_category(),
                                Translate("Waiting", "The system could not prepare the wait"));
    }
}

StopRequest::~StopRequest() {
    close(descriptor_);
}

void StopRequest::Make() const {
    const std::uint64_t one = 1;
    // Adding to the counter makes the descriptor readable until someone reads it. The result can
    // be ignored: a counter too full to take more is readable already.
    [[maybe_unused]] const ssize_t written = write(descriptor_, &one, sizeof one);
}

void RunWhileWindowWaits(const std::function<void(const StopRequest&)>& work) {
    installedWait(work);
}

void RunOnWindowThread(std::function<void()> step) {
    installedStep(std::move(step));
}

void InstallWaitRunner(WaitRunner waitRunner, StepRunner stepRunner) {
    installedWait = waitRunner;
    installedStep = stepRunner;
}
