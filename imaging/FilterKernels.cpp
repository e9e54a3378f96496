#include "imaging/FilterKernels.h"

#include <array>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Why the AVX2 kernel gives the map's result bit for bit: it computes GraySum's expression,
// ((GrayWeights::red * red + GrayWeights::green * green) + GrayWeights::blue * blue), written as in
// GraySum on vectors of doubles, one pixel per lane. Channels 0..255 become doubles exactly, as
// (2^52 + c) - 2^52; each multiply and add rounds to nearest, the processor's default mode, as in
// GraySum; no fused multiply-add is formed (the build forbids contraction and the kernel does not
// enable the fma target); and the sum is truncated as GrayLevel truncates it, by rounding toward
// zero and reading the integer 0..255 out of 2^52 + gray, which is exact. The grey level then goes
// into red, green and blue and each byte is added to the map's lift with unsigned saturation, which
// is the map's min(gray + lift, 255); alpha, 0 there, is lifted by 255, which makes every pixel
// opaque as the map does.

namespace {

// The map one word at a time, its 256 tones looked up by grey level: the portable kernel, and the
// end of a run that fills no whole vector. The lookup takes about a third less time than the map's
// own additions and comparisons.
void MapEachWord(std::span<std::uint32_t> words, PixelMap map) {
    std::array<std::uint32_t, 256> tones{};
    for (std::size_t gray = 0; gray < tones.size(); ++gray) {
        tones[gray] = map.Tone(static_cast<std::int32_t>(gray)).ToArgb();
    }
    for (std::uint32_t& word : words) {
        const Color pixel = Color::FromWord(word);
        word = tones[static_cast<std::size_t>(GrayLevel(pixel.R(), pixel.G(), pixel.B()))];
    }
}

#if defined(__x86_64__)

// The word added to each grey word: the map's lifts, and 255 for alpha.
std::int32_t LiftWord(PixelMap map) {
    return static_cast<std::int32_t>(0xff000000u | std::uint32_t{map.redLift} << 16 |
                                     std::uint32_t{map.greenLift} << 8 | map.blueLift);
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
    const __m256d sum =
        (GrayWeights::red * red + GrayWeights::green * green) + GrayWeights::blue * blue;
    const __m256d whole = _mm256_round_pd(sum, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    return _mm256_castpd_si256(_mm256_add_pd(whole, _mm256_set1_pd(TwoToThe52)));
}

// Byte shuffle copying the low byte of each 32-bit lane, a grey level, into its red, green and
// blue bytes, with alpha 0.
__attribute__((target("avx2"))) __m256i GrayWordPicker() {
    return _mm256_setr_epi8(0, 0, 0, -128, 4, 4, 4, -128, 8, 8, 8, -128, 12, 12, 12, -128,  //
                            0, 0, 0, -128, 4, 4, 4, -128, 8, 8, 8, -128, 12, 12, 12, -128);
}

__attribute__((target("avx2"))) __m256i MapWords8(__m256i words, __m256i lift) {
    // Pixels 0, 1, 4, 5 and 2, 3, 6, 7 come back in 64-bit lanes; this puts them in order again.
    const __m256i marked = WithExponentBytes(words);
    const __m256i gray = _mm256_castps_si256(
        _mm256_shuffle_ps(_mm256_castsi256_ps(GrayLevels4(marked, 0)),
                          _mm256_castsi256_ps(GrayLevels4(marked, 2)), _MM_SHUFFLE(2, 0, 2, 0)));
    return _mm256_adds_epu8(_mm256_shuffle_epi8(gray, GrayWordPicker()), lift);
}

__attribute__((target("avx2"))) void Avx2Kernel(std::span<std::uint32_t> words, PixelMap map) {
    const __m256i lift = _mm256_set1_epi32(LiftWord(map));
    std::uint32_t* const data = words.data();
    const std::size_t vectorEnd = words.size() / 8 * 8;
    for (std::size_t i = 0; i < vectorEnd; i += 8) {
        auto* const lanes = reinterpret_cast<__m256i*>(data + i);
        _mm256_storeu_si256(lanes, MapWords8(_mm256_loadu_si256(lanes), lift));
    }
    MapEachWord(words.subspan(vectorEnd), map);
}

#endif

std::vector<NamedKernel> DetectKernels() {
    std::vector<NamedKernel> kernels;
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) {
        kernels.push_back({"avx2", Avx2Kernel});
    }
#endif
    kernels.push_back({"scalar", MapEachWord});
    return kernels;
}

}  // namespace

std::span<const NamedKernel> SupportedKernels() {
    static const std::vector<NamedKernel> kernels = DetectKernels();
    return kernels;
}
