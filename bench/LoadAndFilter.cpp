// colourlab_load_and_filter FILE: loads the picture as "BW" does, asking for the panel's corner
// first and each band turned grey as it arrives, and prints this process's peak resident memory and
// its decoder's, in KiB, on one line
// ("98304 4812"). It is the benchmark's whole process for the loader and the filter, set beside
// djpeg as a whole process: a program of its own, plain C++, so that neither its start nor its
// memory holds the window's libraries. A file that cannot be loaded ends it with status 1 and the
// loader's message, so that it also times how long a refused file takes.

#include <sys/resource.h>

#include <cstdio>
#include <exception>

#include "bench/PeakResident.h"
#include "imaging/PixelFilters.h"
#include "platform/imagefile/LoadBitmap.h"

namespace {

// The most memory the decoder had resident, in KiB. The kernel gives a child started with
// posix_spawn, which runs in its parent's memory until it executes the decoder, the larger of
// the parent's peak at that moment and the decoder's own peak. This process has only started
// when it starts the decoder, smaller than the decoder will be, so the figure is the decoder's.
long DecoderPeakResidentKiB() {
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    return children.ru_maxrss;
}

void FilterBandToGrey(Bitmap& image, std::int32_t first, std::int32_t count) {
    const auto width = static_cast<std::size_t>(image.Width());
    FilterPixels({image.ScanLine(first), width * static_cast<std::size_t>(count)}, GrayPixel);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: colourlab_load_and_filter FILE\n");
        return 2;
    }
    try {
        // The main window's panel: what the decoder shows first is made as for the window.
        LoadBitmap(argv[1], {.corner = {296, 200}, .rowsArrived = FilterBandToGrey});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%ld %ld\n", PeakResidentKiB(), DecoderPeakResidentKiB());
    return 0;
}
