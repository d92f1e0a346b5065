#include "host/Crc32.h"

#include <zlib.h>

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KIVORA_CRC_FOLDING 1
#include <immintrin.h>
#endif

namespace KivoraHost {

namespace {

std::uint32_t TableCrc(std::uint32_t crc, const unsigned char* data, std::size_t size)
{
    // zlib takes at most a uInt's worth at a time.
    constexpr std::size_t Chunk = 1u << 30;
    uLong value = crc;
    for (std::size_t done = 0; done < size; done += Chunk)
        value = ::crc32(value, data + done, static_cast<uInt>(std::min(Chunk, size - done)));
    return static_cast<std::uint32_t>(value);
}

#ifdef KIVORA_CRC_FOLDING

#define KIVORA_FOLDING_TARGET __attribute__((target("pclmul,sse4.1")))

KIVORA_FOLDING_TARGET inline __m128i Load(const unsigned char* at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The 128 bits moved on by the distance the constants stand for, added to the bits there.
KIVORA_FOLDING_TARGET inline __m128i Fold(__m128i bits, __m128i constants, __m128i there)
{
    return _mm_xor_si128(
        _mm_xor_si128(_mm_clmulepi64_si128(bits, constants, 0x00), _mm_clmulepi64_si128(bits, constants, 0x11)), there);
}

// The CRC register after whole 16-byte blocks (size a multiple of 16, at least 64), from and to the register as it
// runs: zlib's value with every bit inverted.
KIVORA_FOLDING_TARGET std::uint32_t FoldBlocks(std::uint32_t crc, const unsigned char* data, std::size_t size)
{
    // Bit-reflected remainders of x^(4*128+32) and x^(4*128-32), of x^(128+32) and x^(128-32), and of x^64, modulo the
    // polynomial; then the polynomial itself and its Barrett constant.
    const __m128i byFour = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i byOne = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i to32 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i barrett = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);

    __m128i x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(data + 16);
    __m128i x3 = Load(data + 32);
    __m128i x4 = Load(data + 48);
    data += 64;
    size -= 64;
    for (; size >= 64; data += 64, size -= 64) {
        x1 = Fold(x1, byFour, Load(data));
        x2 = Fold(x2, byFour, Load(data + 16));
        x3 = Fold(x3, byFour, Load(data + 32));
        x4 = Fold(x4, byFour, Load(data + 48));
    }
    x1 = Fold(x1, byOne, x2);
    x1 = Fold(x1, byOne, x3);
    x1 = Fold(x1, byOne, x4);
    for (; size >= 16; data += 16, size -= 16)
        x1 = Fold(x1, byOne, Load(data));
    // 128 bits to 64, 64 to 32, then the remainder.
    __m128i x = _mm_xor_si128(_mm_clmulepi64_si128(x1, byOne, 0x10), _mm_srli_si128(x1, 8));
    x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, low32), to32, 0x00), _mm_srli_si128(x, 4));
    __m128i quotient = _mm_clmulepi64_si128(_mm_and_si128(x, low32), barrett, 0x10);
    quotient = _mm_clmulepi64_si128(_mm_and_si128(quotient, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, quotient), 1));
}

bool CanFold()
{
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}

#endif

} // namespace

std::uint32_t Crc32::Of(const unsigned char* data, std::size_t size)
{
    std::uint32_t crc = 0;
#ifdef KIVORA_CRC_FOLDING
    if (size >= 64 && CanFold()) {
        const std::size_t folded = size & ~std::size_t{15};
        crc = ~FoldBlocks(~crc, data, folded);
        data += folded;
        size -= folded;
    }
#endif
    return TableCrc(crc, data, size);
}

} // namespace KivoraHost
