#pragma once

#include <cstdint>

// How the window's process and the decoder process talk. The window opens the image file and
// starts the decoder with these descriptors; the decoder puts its image, band by band, into a ring
// of slots in memory both map, tells the window of each band by a message, and the window copies
// it into its own image and hands the slot back; the copy runs on another core while the next band
// is decoded. Slots of 128 KiB keep a band in the caches from the decoder's write to the window's
// copy: a 24-megapixel JPEG loaded faster than with slots of 1 MiB, and with 64 KiB the messages
// cost more than the caches save.

// The descriptors the decoder process starts with.
constexpr int ImageDescriptor = 3;       // the image file, read-only
constexpr int RingDescriptor = 4;        // the ring, a memory file of RingBytes
constexpr int ToWindowDescriptor = 5;    // messages to the window
constexpr int FromWindowDescriptor = 6;  // the slots the window has copied, one word each

constexpr std::uint32_t RingSlots = 8;
constexpr std::uint64_t SlotBytes = std::uint64_t{1} << 17;
constexpr std::uint64_t RingBytes = RingSlots * SlotBytes;

enum class MessageKind : std::uint32_t {
    ImageSize = 1,  // first: the width, second: the height; comes once, before any band
    Band = 2,       // slot: where the band lies; first: its offset in the image's bytes (each band
                    // follows the one before), second: its bytes
    Failure = 3,    // second: the bytes of the DecodeFailure that follow the message
};

struct DecoderMessage {
    MessageKind kind;
    std::uint32_t slot;
    std::uint64_t first;
    std::uint64_t second;
};

// The most bytes a failure's description may take.
constexpr std::uint64_t MaxFailureBytes = 64 * 1024;
