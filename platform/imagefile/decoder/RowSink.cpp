/*
 * Copies a finished Bitmap into a RowSink, either whole in bands from the top or only its
 * first-shown corner, which goes before any band.
 */
#include "platform/imagefile/decoder/RowSink.h"

#include <algorithm>
#include <vector>

void SendImage(const Bitmap& image, RowSink& sink) {
    sink.Begin(image.Width(), image.Height());
    SendRows(image, sink);
}

void SendRows(const Bitmap& image, RowSink& sink) {
    const auto width = static_cast<std::size_t>(image.Width());
    for (std::int32_t first = 0; first < image.Height();) {
        const std::int32_t count = std::min(sink.BandRows(), image.Height() - first);
        std::span<std::uint32_t> band = sink.Band(first, count);
        // One copy takes the whole band, so the bitmap's rows must lie one after another without
        // padding.
        std::copy_n(image.ScanLine(first), width * static_cast<std::size_t>(count), band.data());
        sink.Written(count);
        first += count;
    }
}

void SendCornerInBlocks(const Bitmap& image, Size block, RowSink& sink) {
    const Size corner = sink.Corner();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(corner.width) *
                                      static_cast<std::size_t>(corner.height));
    for (std::int32_t y = 0; y < corner.height; ++y) {
        // Integer division finds the block's first row, and below its first column: with blocks of
        // 8, row 13 reads row 8.
        const std::uint32_t* from = image.ScanLine(y / block.height * block.height);
        std::uint32_t* to = pixels.data() + static_cast<std::size_t>(y * corner.width);
        for (std::int32_t x = 0; x < corner.width; ++x) {
            to[x] = from[x / block.width * block.width];
        }
    }
    // Only blocks of one pixel give final pixels; coarser ones go as an early picture.
    block.width == 1 && block.height == 1 ? sink.SendCorner(pixels) : sink.SendEarlyPicture(pixels);
}
