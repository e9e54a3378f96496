#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "imaging/PixelFilters.h"

// The fast passes of the pixel maps over packed 0xAARRGGBB words: one kernel per instruction set,
// and the split of a pass over two threads. FilterImage is the way in; the tests and the
// benchmark reach each kernel here.

// Replaces every word of the run by the map's result for it, in place.
using FilterKernel = void (*)(std::span<std::uint32_t> words, PixelMap map);

struct NamedKernel {
    const char* name;  // the instruction set it uses
    FilterKernel filter;
};

// The kernels this processor can run, fastest first; the last one applies the map itself, one
// word at a time.
std::span<const NamedKernel> SupportedKernels();

// Below this many pixels a second thread costs more than it saves (measured on two cores: no gain
// at 256 Ki pixels, 40% less time at 512 Ki).
constexpr std::size_t SplitThreshold = std::size_t{1} << 19;

enum class Threading { Single, Halves };

// A pass over a run of words, in place.
using WordPass = std::function<void(std::span<std::uint32_t> words)>;

// Runs the pass over the words; with Halves, on two contiguous halves on two threads when the run
// reaches SplitThreshold and the machine has a second core.
void RunPass(const WordPass& pass, std::span<std::uint32_t> words, Threading threading);
