#pragma once

// The floor of every search that visits the assignments in the odometer's order:
// its swaps over ten slots with K positions (nine, as for ten letters, unless
// given), evaluating nothing; 10!/(10-K)! assignments.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

inline std::int32_t Odometerboden(std::array<std::uint8_t, 11>& ziffern, std::size_t K = 9)
{
    constexpr std::size_t N = 10;
    std::array<std::size_t, N + 1> wahl{};
    for (std::size_t p = 1; p <= N; ++p)
        ziffern[p] = static_cast<std::uint8_t>(p - 1);
    for (std::size_t p = 1; p <= K; ++p)
        wahl[p] = p;
    std::int32_t zaehler = 1;
    std::size_t p = K;
    while (p > 0) {
        if (wahl[p] < N) {
            ++wahl[p];
            std::swap(ziffern[p], ziffern[wahl[p]]);
            benchmark::DoNotOptimize(ziffern);
            p = K;
            ++zaehler;
        } else {
            for (std::size_t q = N; q > p; --q)
                std::swap(ziffern[p], ziffern[q]);
            wahl[p] = p;
            --p;
        }
    }
    return zaehler;
}
