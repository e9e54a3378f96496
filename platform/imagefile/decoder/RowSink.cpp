/*
 * Copies a finished image into a sink from the top down, in bands as tall as the sink allows.
 */
#include "platform/imagefile/decoder/RowSink.h"

#include <algorithm>

void SendImage(const Bitmap& image, RowSink& sink) {
    sink.Begin(image.Width(), image.Height());
    const auto width = static_cast<std::size_t>(image.Width());
    for (std::int32_t first = 0; first < image.Height();) {
        // The last band may be shorter: 10 rows in bands of 4 go as 4, 4 and 2.
        const std::int32_t count = std::min(sink.BandRows(), image.Height() - first);
        std::span<std::uint32_t> band = sink.Band(first, count);
        std::copy_n(image.ScanLine(first), width * static_cast<std::size_t>(count), band.data());
        sink.Written(count);
        first += count;
    }
}
