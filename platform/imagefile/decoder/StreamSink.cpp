/*
 * Sends the decoded image down the window's pipe as records, some followed by pixels. Begin sizes
 * a ring of page-aligned buffers from the pipe's capacity; Band then gives the current buffer, and
 * Written sends it and moves on to the next. Records and corners are copied into the pipe, while
 * bands are lent when the ring is long enough. Both ways go through SendAll, which ends the
 * process when a write fails.
 */
#include "platform/imagefile/decoder/StreamSink.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/imagefile/protocol/DecoderChannel.h"

namespace {

constexpr std::size_t PageBytes = 4096;

// The window's process has stopped reading: nothing is left to do.
[[noreturn]] void WindowGone() {
    _exit(3);
}

// Writes all of the parts, by `write` (writev, copying) or `lend` (vmsplice, lending the pages).
template <typename Call>
void SendAll(std::span<iovec> parts, Call call) noexcept {
    while (!parts.empty()) {
        const ssize_t count = call(parts);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero ends the process just as an error does, so the last part must not be empty.
        if (count <= 0) {
            WindowGone();
        }
        // Steps past what a partial write took: of parts of 24 and 100 bytes with 60 sent, the
        // first is dropped and the second goes on at byte 36. This changes the caller's iovecs.
        for (auto sent = static_cast<std::size_t>(count); !parts.empty() && sent > 0;) {
            const std::size_t taken = std::min(sent, parts.front().iov_len);
            parts.front().iov_base = static_cast<char*>(parts.front().iov_base) + taken;
            parts.front().iov_len -= taken;
            sent -= taken;
            if (parts.front().iov_len == 0) {
                parts = parts.subspan(1);
            }
        }
    }
}

void Copy(std::span<iovec> parts) noexcept {
    SendAll(parts, [](std::span<iovec> left) {
        return writev(ToWindowDescriptor, left.data(), static_cast<int>(left.size()));
    });
}

void Lend(iovec band) noexcept {
    SendAll(std::span(&band, 1), [](std::span<iovec> left) {
        return vmsplice(ToWindowDescriptor, left.data(), left.size(), 0);
    });
}

void Send(const StreamRecord& record) noexcept {
    iovec part{const_cast<StreamRecord*>(&record), sizeof record};
    Copy(std::span(&part, 1));
}

}  // namespace

StreamSink::StreamSink(Size corner) : cornerAsked_(corner) {
    const int bytes = fcntl(ToWindowDescriptor, F_GETPIPE_SZ);
    pipeBytes_ = bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

void StreamSink::Begin(std::int32_t width, std::int32_t height) noexcept {
    image_ = {width, height};
    rowWords_ = static_cast<std::size_t>(width);
    const std::size_t bandBytes = rowWords_ * sizeof(std::uint32_t) * std::size_t(BandRows());
    // Rounded up to whole pages, 10000 bytes to 12288, so that no lent page is shared by two
    // buffers.
    const std::size_t bufferBytes = (bandBytes + PageBytes - 1) / PageBytes * PageBytes;
    // A spliced band holds a pipe slot per page, and its record one more: once the bands sent
    // after a buffer's band fill more than the pipe holds, the window has read that band.
    // A pipe of unknown size may hold any number of bands: no ring is long enough to lend them.
    const bool lent = pipeBytes_ > 0 && bandBytes <= BandBytes;
    // A 65536-byte pipe and 12288-byte buffers give 5 + 2 = 7 buffers: the six bands sent before a
    // buffer's reuse take at least 18 pages, more than the pipe's 16.
    buffers_ = lent ? pipeBytes_ / bufferBytes + 2 : 1;
    bufferWords_ = bufferBytes / sizeof(std::uint32_t);
    ring_ = static_cast<std::uint32_t*>(std::aligned_alloc(PageBytes, buffers_ * bufferBytes));
    if (ring_ == nullptr) {
        std::abort();  // Begin may not throw; the window reports the decoder's crash
    }
    Send({RecordKind::ImageSize, 0, static_cast<std::uint64_t>(width),
          static_cast<std::uint64_t>(height)});
}

std::int32_t StreamSink::BandRows() const noexcept {
    const std::uint64_t rowBytes = rowWords_ * sizeof(std::uint32_t);
    // A row wider than BandBytes divides to 0, so one row is the least. The division needs the
    // non-zero width that Begin stores.
    return static_cast<std::int32_t>(std::max<std::uint64_t>(1, BandBytes / rowBytes));
}

std::span<std::uint32_t> StreamSink::Band(std::int32_t, std::int32_t count) noexcept {
    // The first row is ignored, since bands go in order; the buffer stays the same until Written
    // advances next_.
    return {ring_ + (next_ % buffers_) * bufferWords_, rowWords_ * static_cast<std::size_t>(count)};
}

void StreamSink::Written(std::int32_t count) noexcept {
    // Must come before next_ advances, or it would name the following buffer.
    const std::span<std::uint32_t> rows = Band(0, count);
    ++next_;
    const StreamRecord record{RecordKind::Band, 0, rows.size_bytes(), 0};
    iovec band{rows.data(), rows.size_bytes()};
    if (buffers_ == 1) {
        iovec parts[] = {{const_cast<StreamRecord*>(&record), sizeof record}, band};
        Copy(parts);
        return;
    }
    // The record is copied because it lives on this stack frame, which is gone before the window
    // may read it.
    Send(record);
    Lend(band);
}

Size StreamSink::Corner() const noexcept {
    return {std::min(cornerAsked_.width, image_.width),
            std::min(cornerAsked_.height, image_.height)};
}

void StreamSink::SendCorner(std::span<const std::uint32_t> pixels) noexcept {
    SendCornerRecord(RecordKind::Corner, pixels);
}

void StreamSink::SendEarlyPicture(std::span<const std::uint32_t> pixels) noexcept {
    SendCornerRecord(RecordKind::Early, pixels);
}

void StreamSink::SendCornerRecord(RecordKind kind, std::span<const std::uint32_t> pixels) noexcept {
    const Size corner = Corner();
    const StreamRecord record{kind, 0, static_cast<std::uint64_t>(corner.width),
                              static_cast<std::uint64_t>(corner.height)};
    iovec parts[] = {{const_cast<StreamRecord*>(&record), sizeof record},
                     {const_cast<std::uint32_t*>(pixels.data()), pixels.size_bytes()}};
    // Copied, as the pixels are the caller's. They must fill exactly the size in the record.
    Copy(parts);
}

void StreamSink::ScansRead(std::int32_t read, std::int32_t all) noexcept {
    Send({RecordKind::Scans, 0, static_cast<std::uint64_t>(read), static_cast<std::uint64_t>(all)});
}

void StreamSink::SendEnd() noexcept {
    Send({RecordKind::End, 0, 0, 0});
}

void StreamSink::SendFailure(const DecodeFailure& failure) noexcept {
    Send({RecordKind::Failure, static_cast<std::uint32_t>(failure.Kind()), failure.First(),
          failure.Second()});
}
