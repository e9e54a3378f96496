#pragma once

#include <cstdint>
#include <span>

#include "imaging/PixelFilters.h"

// The passes of the pixel maps over packed 0xAARRGGBB words: an AVX2 kernel where the processor has
// it, and a portable one. FilterPixels is the way in; the tests and the benchmark reach each kernel
// here.

// Replaces every word of the run by the map's result for it, in place.
using FilterKernel = void (*)(std::span<std::uint32_t> words, PixelMap map);

struct NamedKernel {
    const char* name;  // the instruction set it uses
    FilterKernel filter;
};

// The kernels this processor can run, fastest first; the last one applies the map itself, one
// word at a time.
std::span<const NamedKernel> SupportedKernels();
