#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/imagefile/decoder/RowSink.h"
#include "platform/imagefile/protocol/DecodeFailure.h"

// The decoder process's sink: each band is decoded into a buffer of the process's own and written
// to the window's stream with its record (see DecoderChannel.h). Should the window stop reading,
// the decoder process ends at once.
class StreamSink : public RowSink {
public:
    void Begin(std::int32_t width, std::int32_t height) noexcept override;
    std::int32_t BandRows() const noexcept override;
    std::span<std::uint32_t> Band(std::int32_t first, std::int32_t count) noexcept override;
    void Written(std::int32_t count) noexcept override;

    // Tells the window that every pixel has been sent.
    static void SendEnd() noexcept;
    // Tells the window why there is no image.
    static void SendFailure(const DecodeFailure& failure) noexcept;

private:
    std::size_t rowWords_ = 0;
    std::vector<std::uint32_t> band_;
};
