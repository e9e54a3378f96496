#pragma once

#include <cstdint>
#include <functional>

// How far the work raises this process's resident memory, at its highest, above what was resident
// when it began, in bytes. The kernel's record of the peak is reset first, so a larger peak earlier
// in the process, such as another test's 100-megapixel image, hides nothing. Throws
// std::runtime_error where the kernel cannot reset its record.
std::int64_t PeakGrowthBytes(const std::function<void()>& work);
