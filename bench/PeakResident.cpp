/*
 * Clears and reads the kernel's high-water mark of this process's resident memory through two
 * files under /proc/self, throwing when either step fails.
 */
#include "bench/PeakResident.h"

#include <fstream>
#include <stdexcept>
#include <string>

void ResetPeakResident() {
    std::ofstream clear("/proc/self/clear_refs");
    // The flush hands the write to the kernel inside the test, so a refusal shows here instead of
    // staying in the buffer.
    if (!(clear << "5" << std::flush)) {
        throw std::runtime_error("this kernel cannot reset the peak resident size");
    }
}

long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(6));
        }
    }
    throw std::runtime_error("/proc/self/status has no VmHWM");
}
