#pragma once

#include <cstdint>
#include <span>

#include "platform/imagefile/decoder/RowSink.h"
#include "platform/imagefile/protocol/DecodeFailure.h"
#include "platform/imagefile/protocol/DecoderChannel.h"

// The decoder process's sink: each band is decoded into a buffer of the process's own and sent on
// the window's stream after its record (see DecoderChannel.h). The band's pages are lent to the
// pipe rather than copied into it (vmsplice), so a band's buffer is decoded into again only once
// the pipe cannot still hold it: the buffers go round a ring longer than the pipe. A row wider than
// a band, or any band when the pipe's size cannot be read, is copied into the pipe instead. Should
// the window close its end of the stream, the next write ends the process; should it stop reading
// but keep its end, the write waits until the window kills the process at the load's deadline.
class StreamSink : public RowSink {
public:
    // Asks the pipe's size; made before the sandbox, which refuses that. The window shows the
    // image's top-left corner of at most `corner` first.
    explicit StreamSink(Size corner);

    void Begin(std::int32_t width, std::int32_t height) noexcept override;
    std::int32_t BandRows() const noexcept override;
    std::span<std::uint32_t> Band(std::int32_t first, std::int32_t count) noexcept override;
    void Written(std::int32_t count) noexcept override;
    Size Corner() const noexcept override;
    void SendCorner(std::span<const std::uint32_t> pixels) noexcept override;
    void SendEarlyPicture(std::span<const std::uint32_t> pixels) noexcept override;
    void ScansRead(std::int32_t read, std::int32_t all) noexcept override;

    // Tells the window that every pixel has been sent.
    static void SendEnd() noexcept;
    // Tells the window why there is no image.
    static void SendFailure(const DecodeFailure& failure) noexcept;

private:
    std::size_t pipeBytes_;  // 0 when the system would not say
    Size cornerAsked_;
    Size image_{0, 0};
    std::size_t rowWords_ = 0;
    std::size_t bufferWords_ = 0;  // one band's buffer, in whole pages
    std::size_t buffers_ = 0;      // in the ring; 1 when the bands are copied
    std::size_t next_ = 0;         // the band sent next
    // Never freed: the pipe may still hold a band's pages after the sink has gone, until the window
    // has read them, and the process ends right after the stream does.
    std::uint32_t* ring_ = nullptr;

    void SendCornerRecord(RecordKind kind, std::span<const std::uint32_t> pixels) noexcept;
};
