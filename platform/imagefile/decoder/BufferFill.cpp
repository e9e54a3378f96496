/*
 * Fills a span with one word by doubling its filled prefix.
 */
#include "platform/imagefile/decoder/BufferFill.h"

#include <algorithm>
#include <cstring>

void FillWords(std::span<std::uint32_t> words, std::uint32_t word) {
    if (words.empty()) {
        return;
    }
    words[0] = word;
    for (std::size_t filled = 1; filled < words.size();) {
        // Ten words take runs of 1, 2, 4 and 2; no run exceeds the prefix, so memcpy's ranges
        // never overlap.
        const std::size_t run = std::min(filled, words.size() - filled);
        std::memcpy(words.data() + filled, words.data(), run * sizeof word);
        filled += run;
    }
}
