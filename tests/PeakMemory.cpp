#include "tests/PeakMemory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// A figure from /proc/self/status, in bytes: VmRSS (resident now) or VmHWM (the peak).
std::int64_t ResidentBytes(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure + ":")) {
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
