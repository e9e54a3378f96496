#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/imagefile/decoder/RowSink.h"
#include "platform/imagefile/protocol/DecodeFailure.h"

// The decoder process's sink: each band is decoded into a free slot of the ring it shares with the
// window's process, and a message tells the window where it lies (see DecoderChannel.h). A row
// wider than a slot goes through the slots in pieces. Should the window stop listening, the
// decoder process ends at once.
class RingSink : public RowSink {
public:
    // Maps the ring the window made; done before the sandbox forbids it.
    RingSink();

    void Begin(std::int32_t width, std::int32_t height) noexcept override;
    std::int32_t BandRows() const noexcept override;
    std::span<std::uint32_t> Band(std::int32_t first, std::int32_t count) noexcept override;
    void Written(std::int32_t count) noexcept override;

    // Tells the window why there is no image.
    static void SendFailure(const DecodeFailure& failure) noexcept;

private:
    std::uint32_t FreeSlot() noexcept;
    void SendBand(std::uint32_t slot, std::uint64_t bytes) noexcept;
    unsigned char* Slot(std::uint32_t slot) const;

    unsigned char* ring_ = nullptr;
    std::uint64_t rowBytes_ = 0;
    std::uint64_t sentBytes_ = 0;
    std::uint32_t slotsUsed_ = 0;
    std::uint32_t currentSlot_ = 0;
    std::vector<std::uint32_t> freeSlots_;  // handed back by the window, not yet used again
    std::vector<std::uint32_t> wideRow_;    // a row wider than a slot, before it goes in pieces
};
