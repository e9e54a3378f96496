#pragma once

#include <cstdint>
#include <functional>

// How far the work raises this process's resident memory, at its highest, above what was resident
// when it began, in bytes. The kernel's record of the peak is reset first, so a larger peak earlier
// in the process, such as another test's 100-megapixel image, hides nothing. Throws
// std::runtime_error where the kernel cannot reset its record.
std::int64_t PeakGrowthBytes(const std::function<void()>& work);

// The peak resident memory of the work's whole process tree, in bytes: the work runs in a child
// process of its own, and that process's peak is added to the largest peak among the processes it
// started and reaped (the decoders), a bound on what the tree held at any one moment. The child
// has only the calling thread and reports nothing of the work but its memory: check what the work
// does apart.
std::int64_t ProcessTreePeakBytes(const std::function<void()>& work);
