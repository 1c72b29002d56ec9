#pragma once

// Digits packed into one 64-bit key and back, for sorting solutions by radix:
// `bits` bits a digit (bit_width(base - 1)), the first digit in the highest of
// the anzahl * bits <= 64 bits used, so that keys compare as their digit strings
// do. With 4 bits a digit (bases 9 to 16) eight digits at a time, their bytes
// squeezed into nibbles (or spread back) by shifts and masks.

#include <cstddef>
#include <cstdint>
#include <cstring>

inline std::uint64_t SchluesselPacken(const std::uint8_t* ziffern, std::size_t anzahl, unsigned bits)
{
    std::uint64_t k = 0;
    std::size_t i = 0;
    if (bits == 4)
        for (; i + 8 <= anzahl; i += 8) {
            std::uint64_t x = 0;
            std::memcpy(&x, ziffern + i, sizeof x);
            x = __builtin_bswap64(x);  // the first digit highest
            x = (x | (x >> 4)) & 0x00FF00FF00FF00FFULL;
            x = (x | (x >> 8)) & 0x0000FFFF0000FFFFULL;
            x = (x | (x >> 16)) & 0x00000000FFFFFFFFULL;
            k = (k << 32) | x;
        }
    for (; i < anzahl; ++i)
        k = (k << bits) | ziffern[i];
    return k;
}

inline void SchluesselEntpacken(std::uint64_t k, std::uint8_t* ziffern, std::size_t anzahl, unsigned bits)
{
    std::size_t i = 0;
    if (bits == 4)
        for (; i + 8 <= anzahl; i += 8) {
            std::uint64_t x = (k >> (4 * (anzahl - i - 8))) & 0x00000000FFFFFFFFULL;
            x = (x | (x << 16)) & 0x0000FFFF0000FFFFULL;
            x = (x | (x << 8)) & 0x00FF00FF00FF00FFULL;
            x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0FULL;
            x = __builtin_bswap64(x);
            std::memcpy(ziffern + i, &x, sizeof x);
        }
    const std::uint64_t maske = (std::uint64_t{1} << bits) - 1;
    for (; i < anzahl; ++i)
        ziffern[i] = static_cast<std::uint8_t>((k >> (bits * (anzahl - 1 - i))) & maske);
}
