/*
 * Measures the memory some work takes, by two routes. One runs the work in this process, between a
 * reset of the kernel's peak record and a reading of it. The other forks a child that runs the
 * work, adds up its peaks and sends the sum through a pipe as one 64-bit number.
 */
#include "tests/PeakMemory.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// A figure from /proc/self/status, in bytes: VmRSS (resident now) or VmHWM (the peak).
std::int64_t ResidentBytes(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure + ":")) {
            // The kernel writes the figure in kB; stoll skips the blanks before it and stops at
            // the unit.
            return std::stoll(line.substr(figure.size() + 1)) * 1024;
        }
    }
    throw std::runtime_error("/proc/self/status has no " + figure);
}

// Makes the peak start again from what is resident now.
void ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    if (!(clear << "5" << std::flush)) {
        throw std::runtime_error("this kernel cannot reset the peak resident size");
    }
}

}  // namespace

std::int64_t PeakGrowthBytes(const std::function<void()>& work) {
    ResetPeakResident();
    const std::int64_t residentBefore = ResidentBytes("VmRSS");
    work();
    return ResidentBytes("VmHWM") - residentBefore;
}

std::int64_t ProcessTreePeakBytes(const std::function<void()>& work) {
    int report[2];
    if (pipe(report) != 0) {
        throw std::runtime_error("cannot make a pipe to measure a process tree");
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        try {
            work();
        } catch (...) {
            // Only the memory it took counts here.
        }
        rusage self{};
        rusage children{};
        getrusage(RUSAGE_SELF, &self);
        getrusage(RUSAGE_CHILDREN, &children);
        const std::int64_t peak = (std::int64_t{self.ru_maxrss} + children.ru_maxrss) * 1024;
        // _exit skips the exit handlers and the buffered output inherited from the parent, which
        // would otherwise run or be written twice.
        _exit(write(report[1], &peak, sizeof peak) == sizeof peak ? 0 : 1);
    }
    // With this write end left open, the read below would wait forever on a child that died
    // without reporting.
    close(report[1]);
    std::int64_t peak = -1;
    const bool read = child > 0 && ::read(report[0], &peak, sizeof peak) == sizeof peak;
    close(report[0]);
    if (child > 0) {
        waitpid(child, nullptr, 0);
    }
    if (!read) {
        throw std::runtime_error("the measured process tree reported no peak");
    }
    return peak;
}
