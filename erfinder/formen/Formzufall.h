#pragma once

// The generators' random numbers: SplitMix64, a small generator whose whole state
// is one 64-bit word, so that a puzzle's numbers follow from its seed alone and
// come out the same on every machine and at every number of threads.

#include <cstdint>
#include <utility>
#include <vector>

class TFormzufall {
public:
    explicit TFormzufall(std::uint64_t startwert) : zustand_(startwert) {}

    // The generator of puzzle `nummer` (from 0) of a run with `startwert`: its own
    // stream, independent of the puzzles before it.
    static TFormzufall FuerRaetsel(std::uint64_t startwert, std::uint64_t nummer)
    {
        TFormzufall misch(startwert ^ (nummer * 0xD1B54A32D192ED03ULL));
        return TFormzufall(misch.Naechste());
    }

    std::uint64_t Naechste()
    {
        zustand_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = zustand_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [von, bis] (von <= bis), without the bias of a plain modulo.
    std::uint64_t Zwischen(std::uint64_t von, std::uint64_t bis)
    {
        const std::uint64_t spanne = bis - von + 1;
        if (spanne == 0)
            return Naechste();
        const std::uint64_t grenze = UINT64_MAX - UINT64_MAX % spanne;
        std::uint64_t z = Naechste();
        while (z >= grenze)
            z = Naechste();
        return von + z % spanne;
    }

    int Zwischen(int von, int bis)
    {
        return static_cast<int>(Zwischen(static_cast<std::uint64_t>(von), static_cast<std::uint64_t>(bis)));
    }

    template <typename T>
    void Mischen(std::vector<T>& werte)
    {
        for (std::size_t i = werte.size(); i > 1; --i)
            std::swap(werte[i - 1], werte[static_cast<std::size_t>(Zwischen(std::uint64_t{0}, i - 1))]);
    }

private:
    std::uint64_t zustand_;
};
