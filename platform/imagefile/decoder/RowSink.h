#pragma once

#include <cstdint>
#include <span>

#include "platform/types/Bitmap.h"
#include "platform/types/Geometry.h"

// Where a decoder puts the image it decodes: band by band from the top, so that the window's
// process can take each band while the next is decoded. The decoder writes every pixel of each
// band it asks for. No call throws, so the C libraries' callbacks may make them.
class RowSink {
public:
    virtual ~RowSink() = default;

    // The image's size, once known; called before any band. The size is within the pixel limit.
    virtual void Begin(std::int32_t width, std::int32_t height) noexcept = 0;
    // The most rows one band may hold.
    virtual std::int32_t BandRows() const noexcept = 0;
    // Room for count rows (at most BandRows()) starting at row first, packed.
    virtual std::span<std::uint32_t> Band(std::int32_t first, std::int32_t count) noexcept = 0;
    // The first count rows of the band last given hold their final pixels.
    virtual void Written(std::int32_t count) noexcept = 0;

    // The image's top-left corner that the window shows first, clipped to the image; known once
    // Begin has been called.
    virtual Size Corner() const noexcept = 0;
    // Hands that corner over ahead of the bands, its rows packed, for a decoder that can decode it
    // in less time than the whole rows it lies in; at most once, after Begin and before any band.
    virtual void SendCorner(std::span<const std::uint32_t> pixels) noexcept = 0;
    // Hands over an early, coarser picture of that corner, its rows packed, for a decoder that has
    // one before the image's own pixels: a progressive JPEG's after one of its scans, an interlaced
    // image's after one of its passes. After Begin and before any band, never with SendCorner; at
    // most once for each scan told read by ScansRead, or for each pass but the last.
    virtual void SendEarlyPicture(std::span<const std::uint32_t> pixels) noexcept = 0;

    // How many of the file's scans have been read, of all, for a decoder that reads every scan
    // before the first band (a progressive JPEG's); called before any band.
    virtual void ScansRead(std::int32_t read, std::int32_t all) noexcept = 0;
};

// Puts a whole decoded image into the sink, for decoders that make the image before it can go.
void SendImage(const Bitmap& image, RowSink& sink);
// Puts the rows of such an image into the sink, which Begin has already been given its size.
void SendRows(const Bitmap& image, RowSink& sink);

// Hands the sink the corner of an image decoded in passes over the whole image, as its passes so
// far have made it: each pixel as the first of its block of `block`, which those passes have set.
// With blocks of one pixel the corner is the image's own, and goes ahead of the rows.
void SendCornerInBlocks(const Bitmap& image, Size block, RowSink& sink);
