#include "FilterKernels.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#include "PixelFilters.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Why the kernels are exact: each computes GrayLevel's ((0.3 * red + 0.59 * green) + 0.11 * blue)
// with the same IEEE double operations in the same order, one pixel per double lane. Channels
// 0..255 become doubles exactly (by conversion, or as (2^52 + c) - 2^52); each multiply and add
// rounds to nearest, the processor's default mode, as in GrayLevel; no fused multiply-add is
// formed (the build forbids contraction and no kernel enables the fma target); and the result is
// truncated (by conversion, or by rounding toward zero and reading the integer 0..255 out of
// 2^52 + gray, which is exact). So each lane gives GrayLevel's result bit for bit.

namespace {

std::int32_t WordGrayLevel(std::uint32_t word) {
    return GrayLevel(std::int32_t(word >> 16 & 0xff), std::int32_t(word >> 8 & 0xff),
                     std::int32_t(word & 0xff));
}

std::uint32_t GrayWord(std::uint32_t word) {
    const auto gray = static_cast<std::uint32_t>(WordGrayLevel(word));
    return 0xff000000u | gray << 16 | gray << 8 | gray;
}

std::uint32_t SepiaWord(std::uint32_t word) {
    const auto gray = static_cast<std::uint32_t>(WordGrayLevel(word));
    const std::uint32_t lifted = std::min(gray + 2 * SepiaDepth, 255u);
    return 0xff000000u | lifted << 16 | lifted << 8 | gray;
}

template <std::uint32_t (*Word)(std::uint32_t)>
void MapWords(std::span<std::uint32_t> words) {
    for (std::uint32_t& word : words) {
        word = Word(word);
    }
}

#if defined(__x86_64__)

enum class Tone { Gray, Sepia };

// --- SSE2, present on every x86-64: four pixels a step, two double lanes at a time.

// Grey levels of the low two 32-bit lanes of each channel.
__m128i GrayLevels2(__m128i red, __m128i green, __m128i blue) {
    const __m128d s = _mm_add_pd(_mm_mul_pd(_mm_set1_pd(0.3), _mm_cvtepi32_pd(red)),
                                 _mm_mul_pd(_mm_set1_pd(0.59), _mm_cvtepi32_pd(green)));
    const __m128d u = _mm_add_pd(s, _mm_mul_pd(_mm_set1_pd(0.11), _mm_cvtepi32_pd(blue)));
    return _mm_cvttpd_epi32(u);
}

__m128i HighPair(__m128i lanes) {
    return _mm_unpackhi_epi64(lanes, lanes);
}

template <Tone tone>
__m128i ToneWords4(__m128i words) {
    const __m128i byte = _mm_set1_epi32(0xff);
    const __m128i red = _mm_and_si128(_mm_srli_epi32(words, 16), byte);
    const __m128i green = _mm_and_si128(_mm_srli_epi32(words, 8), byte);
    const __m128i blue = _mm_and_si128(words, byte);
    const __m128i gray = _mm_unpacklo_epi64(
        GrayLevels2(red, green, blue), GrayLevels2(HighPair(red), HighPair(green), HighPair(blue)));
    // Adding with unsigned byte saturation is min(gray + 80, 255) in the low byte.
    const __m128i lifted =
        tone == Tone::Gray ? gray : _mm_adds_epu8(gray, _mm_set1_epi32(2 * SepiaDepth));
    const __m128i opaque = _mm_set1_epi32(static_cast<std::int32_t>(0xff000000u));
    return _mm_or_si128(_mm_or_si128(opaque, gray),
                        _mm_or_si128(_mm_slli_epi32(lifted, 8), _mm_slli_epi32(lifted, 16)));
}

template <Tone tone, std::uint32_t (*Word)(std::uint32_t)>
void Sse2Kernel(std::span<std::uint32_t> words) {
    std::uint32_t* const data = words.data();
    const std::size_t vectorEnd = words.size() / 4 * 4;
    for (std::size_t i = 0; i < vectorEnd; i += 4) {
        auto* const lanes = reinterpret_cast<__m128i*>(data + i);
        _mm_storeu_si128(lanes, ToneWords4<tone>(_mm_loadu_si128(lanes)));
    }
    MapWords<Word>(words.subspan(vectorEnd));
}

// --- AVX2, chosen at run time: eight pixels a step, four double lanes at a time. Conversions
// between integers and doubles are slow here, so the kernel uses an exact bit trick instead: a
// byte c set into the low mantissa bits of 2^52 makes the double 2^52 + c, and subtracting 2^52
// leaves c exactly.

constexpr double TwoToThe52 = 0x1p52;

// The alpha bytes are not read, so they take the two top bytes of 2^52, 0x43 in pixel 0's and 0x30
// in pixel 1's of each 128-bit half, for the byte shuffles below to copy beside each channel.
__attribute__((target("avx2"))) __m256i WithExponentBytes(__m256i words) {
    const __m256i exponentBytes =
        _mm256_setr_epi32(0x43000000, 0x30000000, 0, 0, 0x43000000, 0x30000000, 0, 0);
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<std::int32_t>(0xff000000u));
    return _mm256_blendv_epi8(words, exponentBytes, alphaBytes);
}

// Byte shuffle making each 64-bit lane 2^52 + one channel (0 blue, 1 green, 2 red) of pixel
// first or first + 1 of its 128-bit half: the channel byte, zeros, and the exponent bytes.
__attribute__((target("avx2"))) __m256i ChannelPicker(std::int64_t channel, std::int64_t first) {
    const auto exponentAndZeros = static_cast<std::int64_t>(0x0307808080808000u);
    const std::int64_t left = exponentAndZeros | (4 * first + channel);
    const std::int64_t right = exponentAndZeros | (4 * (first + 1) + channel);
    return _mm256_setr_epi64x(left, right, left, right);
}

__attribute__((target("avx2"))) __m256d ChannelAsDouble(__m256i words, __m256i picker) {
    const __m256i bits = _mm256_shuffle_epi8(words, picker);
    return _mm256_sub_pd(_mm256_castsi256_pd(bits), _mm256_set1_pd(TwoToThe52));
}

// Grey levels of pixels first and first + 1 of each 128-bit half, in the low 32 bits of the
// 64-bit lanes: rounded toward zero, then added to 2^52, which leaves the integer there.
__attribute__((target("avx2"))) __m256i GrayLevels4(__m256i words, std::int64_t first) {
    const __m256d red = ChannelAsDouble(words, ChannelPicker(2, first));
    const __m256d green = ChannelAsDouble(words, ChannelPicker(1, first));
    const __m256d blue = ChannelAsDouble(words, ChannelPicker(0, first));
    const __m256d s = _mm256_add_pd(_mm256_mul_pd(_mm256_set1_pd(0.3), red),
                                    _mm256_mul_pd(_mm256_set1_pd(0.59), green));
    const __m256d u = _mm256_add_pd(s, _mm256_mul_pd(_mm256_set1_pd(0.11), blue));
    const __m256d whole = _mm256_round_pd(u, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    return _mm256_castpd_si256(_mm256_add_pd(whole, _mm256_set1_pd(TwoToThe52)));
}

template <Tone tone>
__attribute__((target("avx2"))) __m256i ToneWords8(__m256i words) {
    // Pixels 0, 1, 4, 5 and 2, 3, 6, 7 come back in 64-bit lanes; this puts them in order again.
    const __m256i marked = WithExponentBytes(words);
    const __m256i gray = _mm256_castps_si256(
        _mm256_shuffle_ps(_mm256_castsi256_ps(GrayLevels4(marked, 0)),
                          _mm256_castsi256_ps(GrayLevels4(marked, 2)), _MM_SHUFFLE(2, 0, 2, 0)));
    const __m256i lifted =
        tone == Tone::Gray ? gray : _mm256_adds_epu8(gray, _mm256_set1_epi32(2 * SepiaDepth));
    const __m256i opaque = _mm256_set1_epi32(static_cast<std::int32_t>(0xff000000u));
    return _mm256_or_si256(
        _mm256_or_si256(opaque, gray),
        _mm256_or_si256(_mm256_slli_epi32(lifted, 8), _mm256_slli_epi32(lifted, 16)));
}

template <Tone tone, std::uint32_t (*Word)(std::uint32_t)>
__attribute__((target("avx2"))) void Avx2Kernel(std::span<std::uint32_t> words) {
    std::uint32_t* const data = words.data();
    const std::size_t vectorEnd = words.size() / 8 * 8;
    for (std::size_t i = 0; i < vectorEnd; i += 8) {
        auto* const lanes = reinterpret_cast<__m256i*>(data + i);
        _mm256_storeu_si256(lanes, ToneWords8<tone>(_mm256_loadu_si256(lanes)));
    }
    MapWords<Word>(words.subspan(vectorEnd));
}

#endif

std::vector<KernelSet> DetectKernels() {
    std::vector<KernelSet> kernels;
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) {
        kernels.push_back(
            {"avx2", Avx2Kernel<Tone::Gray, GrayWord>, Avx2Kernel<Tone::Sepia, SepiaWord>});
    }
    kernels.push_back(
        {"sse2", Sse2Kernel<Tone::Gray, GrayWord>, Sse2Kernel<Tone::Sepia, SepiaWord>});
#endif
    kernels.push_back({"scalar", MapWords<GrayWord>, MapWords<SepiaWord>});
    return kernels;
}

bool HasSecondCore() {
    static const bool hasSecondCore = std::thread::hardware_concurrency() >= 2;
    return hasSecondCore;
}

}  // namespace

std::span<const KernelSet> SupportedKernels() {
    static const std::vector<KernelSet> kernels = DetectKernels();
    return kernels;
}

void RunKernel(WordKernel kernel, std::span<std::uint32_t> words, Threading threading) {
    if (threading == Threading::Single || words.size() < SplitThreshold || !HasSecondCore()) {
        kernel(words);
        return;
    }
    // The halves meet on a cache-line boundary so the threads never write the same line.
    const std::size_t half = words.size() / 2 / 16 * 16;
    std::jthread second;
    try {
        second = std::jthread(kernel, words.subspan(half));
    } catch (const std::system_error&) {
        // Filtering cannot fail: without a second thread this one does the whole pass.
        kernel(words);
        return;
    }
    kernel(words.first(half));
}
