#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The fast grey and sepia passes over packed 0xAARRGGBB words: one kernel set per instruction
// set, and the split of a pass over two threads. FilterImage is the way in; the tests and the
// benchmark reach each kernel set here.

// Replaces every word of the run by its grey (or sepia) word, in place.
using WordKernel = void (*)(std::span<std::uint32_t> words);

struct KernelSet {
    const char* name;
    WordKernel gray;
    WordKernel sepia;
};

// The kernel sets this processor can run, fastest first; the last one is portable C++.
std::span<const KernelSet> SupportedKernels();

// Below this many pixels a second thread costs more than it saves (measured on two cores: no gain
// at 256 Ki pixels, 40% less time at 512 Ki).
constexpr std::size_t SplitThreshold = std::size_t{1} << 19;

enum class Threading { Single, Halves };

// Runs the kernel over the words; with Halves, on two contiguous halves on two threads when the
// run reaches SplitThreshold and the machine has a second core.
void RunKernel(WordKernel kernel, std::span<std::uint32_t> words, Threading threading);
