/*
 * Makes, copies and addresses images held as one block of packed 32-bit pixels. Every image of a
 * given size is made through the constructor taking UnsetPixels, which alone checks the size and
 * takes the memory; the public constructor then clears the pixels, while WithUnsetPixels leaves
 * them as they are. GetPixel and SetPixel go through CheckedIndex, while ScanLine and Pixels check
 * nothing.
 */
#include "platform/types/Bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/types/Errors.h"
#include "platform/types/NumberFormat.h"
#include "platform/types/Translation.h"

namespace {

// Large buffers are aligned to 2 MiB and offered to the kernel's transparent huge pages: filling
// a fresh buffer then takes one page fault per 2 MiB instead of one per 4 KiB, which on virtual
// machines is most of the cost of the first pass over a new image.
constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

std::uint32_t* AllocatePixels(std::size_t count) {
    // Cannot overflow: the constructor has already limited the count to MaxPixels, which makes 512
    // MiB at most.
    const std::size_t bytes = count * sizeof(std::uint32_t);
    const bool large = bytes >= HugePageBytes;
    // aligned_alloc wants a size that is a multiple of the alignment. A 1000 × 1000 image needs
    // 4,000,000 bytes and gets 4,194,304, two huge pages; a 50 × 80 one needs 16,000 and comes
    // from plain malloc.
    const std::size_t rounded =
        large ? (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes : bytes;
    void* pixels = large ? std::aligned_alloc(HugePageBytes, rounded) : std::malloc(bytes);
    if (pixels == nullptr) {
        throw std::bad_alloc();
    }
    if (large) {
        madvise(pixels, rounded, MADV_HUGEPAGE);  // only a hint: refusing it costs speed alone
    }
    return static_cast<std::uint32_t*>(pixels);
}

}  // namespace

Bitmap::Bitmap(std::int32_t width, std::int32_t height) : Bitmap(width, height, UnsetPixels{}) {
    std::fill(pixels_.get(), pixels_.get() + PixelCount(), 0u);
}

Bitmap::Bitmap(std::int32_t width, std::int32_t height, UnsetPixels)
    : width_(width), height_(height) {
    // Multiplied in 64 bits: 65536 × 65536 would overflow 32 bits and could slip under the limit.
    if (width < 1 || height < 1 || std::int64_t{width} * height > MaxPixels) {
        throw ArgumentError(
            FillIn(Translate("Bitmap",
                             "An image of %1 × %2 pixels cannot be made: each "
                             "side must be at least 1 and the image at most %3 "
                             "pixels."),
                   {WholeNumber(width, UserNumberFormat()), WholeNumber(height, UserNumberFormat()),
                    WholeNumber(MaxPixels, UserNumberFormat())}));
    }
    pixels_.reset(AllocatePixels(PixelCount()));
}

Bitmap Bitmap::WithUnsetPixels(std::int32_t width, std::int32_t height) {
    return Bitmap(width, height, UnsetPixels{});
}

Bitmap Bitmap::TopLeft(Size size) const {
    // A side shorter than asked for keeps its own length: a 4 × 3 image asked for 50 × 80 gives 4
    // × 3. No pixel stays unset, as the loop writes each row in full.
    Bitmap corner = WithUnsetPixels(std::min(width_, size.width), std::min(height_, size.height));
    for (std::int32_t y = 0; y < corner.Height(); ++y) {
        std::copy_n(ScanLine(y), corner.Width(), corner.ScanLine(y));
    }
    return corner;
}

void Bitmap::FreePixels::operator()(std::uint32_t* pixels) const {
    // Memory from malloc and from aligned_alloc alike is given back with free, so the deleter need
    // not know which it was.
    std::free(pixels);
}

Color Bitmap::GetPixel(std::int32_t x, std::int32_t y) const {
    return Color::FromWord(pixels_[CheckedIndex(x, y)]);
}

void Bitmap::SetPixel(std::int32_t x, std::int32_t y, Color color) {
    pixels_[CheckedIndex(x, y)] = color.ToArgb();
}

std::size_t Bitmap::PixelCount() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
}

std::size_t Bitmap::RowOffset(std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
}

std::size_t Bitmap::CheckedIndex(std::int32_t x, std::int32_t y) const {
    // Each coordinate is checked by itself, since an index check alone would take x = width_ for
    // the first pixel of the next row. The empty 0 × 0 image has no valid place, so it throws here
    // too.
    if (x < 0 || x >= width_ || y < 0 || y >= height_) {
        throw ArgumentError(FillIn(
            Translate("Bitmap", "The pixel (%1, %2) lies outside the %3 × %4 image."),
            {WholeNumber(x, UserNumberFormat()), WholeNumber(y, UserNumberFormat()),
             WholeNumber(width_, UserNumberFormat()), WholeNumber(height_, UserNumberFormat())}));
    }
    return RowOffset(y) + static_cast<std::size_t>(x);
}
