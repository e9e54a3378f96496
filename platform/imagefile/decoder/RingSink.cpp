/*
 * Passes decoded pixels to the window's process through shared memory: the pixels go into slots of
 * a mapped ring, and a short message for each filled slot gives its number, its byte count and
 * where those bytes belong in the image. Begin sets the row size that the other calls depend on,
 * then Band and Written alternate, Band picking the slot and Written announcing it. An announced
 * slot is not written again until the window sends its number back.
 */
#include "platform/imagefile/decoder/RingSink.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/imagefile/protocol/DecoderChannel.h"

namespace {

// The window's process has stopped listening: nothing is left to do.
[[noreturn]] void WindowGone() {
    _exit(3);
}

// A write may take fewer bytes than asked, so the loop carries on from where the last one stopped,
// and repeats one that a signal interrupted.
void WriteAll(const void* data, std::size_t bytes) noexcept {
    const auto* next = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t count = write(ToWindowDescriptor, next, bytes);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            WindowGone();
        }
        next += count;
        bytes -= static_cast<std::size_t>(count);
    }
}

void Send(const DecoderMessage& message) noexcept {
    WriteAll(&message, sizeof message);
}

}  // namespace

RingSink::RingSink() {
    void* ring = mmap(nullptr, RingBytes, PROT_READ | PROT_WRITE, MAP_SHARED, RingDescriptor, 0);
    if (ring == MAP_FAILED) {
        throw DecodeFailure(FailureKind::ReadFailed, {std::strerror(errno)});
    }
    ring_ = static_cast<unsigned char*>(ring);
}

void RingSink::Begin(std::int32_t width, std::int32_t height) noexcept {
    rowBytes_ = static_cast<std::uint64_t>(width) * sizeof(std::uint32_t);
    // Later calls take a non-empty wideRow_ as the sign that a row does not fit in a slot.
    if (rowBytes_ > SlotBytes) {
        wideRow_.resize(static_cast<std::size_t>(width));
    }
    Send({MessageKind::ImageSize, 0, static_cast<std::uint64_t>(width),
          static_cast<std::uint64_t>(height)});
}

std::int32_t RingSink::BandRows() const noexcept {
    // Only whole rows count: a slot with room for ten and a half rows gives 10. A row wider than a
    // slot gives 0, raised to 1. Begin must have set the divisor.
    return static_cast<std::int32_t>(std::max<std::uint64_t>(1, SlotBytes / rowBytes_));
}

std::span<std::uint32_t> RingSink::Band(std::int32_t, std::int32_t count) noexcept {
    const std::size_t words =
        static_cast<std::size_t>(rowBytes_ / 4) * static_cast<std::size_t>(count);
    if (!wideRow_.empty()) {
        return wideRow_;
    }
    currentSlot_ = FreeSlot();
    return {reinterpret_cast<std::uint32_t*>(Slot(currentSlot_)), words};
}

void RingSink::Written(std::int32_t count) noexcept {
    if (wideRow_.empty()) {
        SendBand(currentSlot_, rowBytes_ * static_cast<std::uint64_t>(count));
        return;
    }
    const auto* row = reinterpret_cast<const unsigned char*>(wideRow_.data());
    // A row two and a half slots long goes as three pieces, the last half a slot, each in a slot
    // of its own.
    for (std::uint64_t done = 0; count == 1 && done < rowBytes_;) {
        const std::uint64_t piece = std::min(SlotBytes, rowBytes_ - done);
        const std::uint32_t slot = FreeSlot();
        std::memcpy(Slot(slot), row + done, piece);
        SendBand(slot, piece);
        done += piece;
    }
}

void RingSink::SendFailure(const DecodeFailure& failure) noexcept {
    std::string record = failure.Serialized();
    // Cut before the message is sent, so that the size it announces matches the bytes that follow.
    record.resize(std::min<std::size_t>(record.size(), MaxFailureBytes));
    Send({MessageKind::Failure, 0, 0, record.size()});
    WriteAll(record.data(), record.size());
}

// A slot not yet used, or else one the window has handed back. Every slot the window has handed
// back by then is read at once: a read per band would cost the decoding a system call each time.
std::uint32_t RingSink::FreeSlot() noexcept {
    if (slotsUsed_ < RingSlots) {
        return slotsUsed_++;
    }
    if (freeSlots_.empty()) {
        std::array<std::uint32_t, RingSlots> handedBack{};
        ssize_t count = 0;
        do {
            count = read(FromWindowDescriptor, handedBack.data(), sizeof handedBack);
        } while (count < 0 && errno == EINTR);
        // End of stream, an error or a broken number (6 bytes are one and a half) ends the
        // process.
        if (count <= 0 || static_cast<std::size_t>(count) % sizeof(std::uint32_t) != 0) {
            WindowGone();
        }
        const auto slotsHandedBack =
            static_cast<std::ptrdiff_t>(count) / std::ptrdiff_t{sizeof(std::uint32_t)};
        freeSlots_.assign(handedBack.begin(), handedBack.begin() + slotsHandedBack);
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    // The number came from outside this process; one past the ring would make Slot point beyond
    // the mapping.
    if (slot >= RingSlots) {
        WindowGone();
    }
    return slot;
}

void RingSink::SendBand(std::uint32_t slot, std::uint64_t bytes) noexcept {
    // sentBytes_ is the offset in the packed image: after two bands of 4000 bytes, the third is
    // sent with 8000.
    Send({MessageKind::Band, slot, sentBytes_, bytes});
    sentBytes_ += bytes;
}

unsigned char* RingSink::Slot(std::uint32_t slot) const {
    return ring_ + std::uint64_t{slot} * SlotBytes;
}
