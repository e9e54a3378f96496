#pragma once

#include <array>
#include <span>

#include "platform/imagefile/decoder/InputFile.h"
#include "platform/imagefile/decoder/RowSink.h"
#include "platform/imagefile/protocol/ImageFormats.h"

// The bytes at the start of a file that choose its reader: all the decoder reads of it before it
// enters its sandbox, so that no parser runs on the file outside it.
constexpr std::size_t LeadingBytes = 64;

// The file's first LeadingBytes bytes, fewer if it is shorter. Throws DecodeFailure.
struct Leading {
    std::array<unsigned char, LeadingBytes> bytes{};
    std::size_t count = 0;
    std::span<const unsigned char> Bytes() const { return std::span(bytes).first(count); }
};
Leading LeadingBytesOf(const InputFile& file);

// Which reader a file needs, from its first bytes alone, whatever its name says: that of the
// format whose signature it starts with (ImageFormats.h), the X bitmap reader when it may be an
// X bitmap (which that reader tells, in the sandbox), and Qt's readers for every other file.
Reader ReaderFor(std::span<const unsigned char> leading);

// Decodes the file into the sink with the reader, which is not Qt. Throws DecodeFailure;
// std::bad_alloc when memory runs out.
void DecodeImage(Reader reader, const InputFile& file, RowSink& sink);
