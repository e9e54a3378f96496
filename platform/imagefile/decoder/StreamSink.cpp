#include "platform/imagefile/decoder/StreamSink.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/imagefile/protocol/DecoderChannel.h"

namespace {

// The window's process has stopped reading: nothing is left to do.
[[noreturn]] void WindowGone() {
    _exit(3);
}

// Writes the record and the bytes after it, in one call where the pipe takes them whole.
void Send(const StreamRecord& record, std::span<const std::byte> bytes = {}) noexcept {
    iovec parts[] = {{const_cast<StreamRecord*>(&record), sizeof record},
                     {const_cast<std::byte*>(bytes.data()), bytes.size()}};
    iovec* next = parts;
    int left = bytes.empty() ? 1 : 2;
    while (left > 0) {
        const ssize_t count = writev(ToWindowDescriptor, next, left);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            WindowGone();
        }
        for (auto written = static_cast<std::size_t>(count); left > 0 && written > 0;) {
            const std::size_t taken = std::min(written, next->iov_len);
            next->iov_base = static_cast<char*>(next->iov_base) + taken;
            next->iov_len -= taken;
            written -= taken;
            if (next->iov_len == 0) {
                ++next;
                --left;
            }
        }
    }
}

}  // namespace

void StreamSink::Begin(std::int32_t width, std::int32_t height) noexcept {
    rowWords_ = static_cast<std::size_t>(width);
    band_.resize(rowWords_ * static_cast<std::size_t>(BandRows()));
    Send({RecordKind::ImageSize, 0, static_cast<std::uint64_t>(width),
          static_cast<std::uint64_t>(height)});
}

std::int32_t StreamSink::BandRows() const noexcept {
    const std::uint64_t rowBytes = rowWords_ * sizeof(std::uint32_t);
    return static_cast<std::int32_t>(std::max<std::uint64_t>(1, BandBytes / rowBytes));
}

std::span<std::uint32_t> StreamSink::Band(std::int32_t, std::int32_t count) noexcept {
    return {band_.data(), rowWords_ * static_cast<std::size_t>(count)};
}

void StreamSink::Written(std::int32_t count) noexcept {
    const std::span<const std::uint32_t> rows(band_.data(),
                                              rowWords_ * static_cast<std::size_t>(count));
    Send({RecordKind::Band, 0, rows.size_bytes(), 0}, std::as_bytes(rows));
}

void StreamSink::SendEnd() noexcept {
    Send({RecordKind::End, 0, 0, 0});
}

void StreamSink::SendFailure(const DecodeFailure& failure) noexcept {
    Send({RecordKind::Failure, static_cast<std::uint32_t>(failure.Kind()), failure.First(),
          failure.Second()});
}
