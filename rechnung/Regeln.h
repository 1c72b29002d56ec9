#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The rules of a run, for every puzzle it solves.
struct TRegeln {
    static constexpr int MinBasis = 2;
    static constexpr int MaxBasis = 36;

    // Different symbols take different digits (the "?" cells are never bound).
    bool Verschieden = true;
    // Numbers may begin with 0; otherwise a number of two or more cells does not
    // begin with 0, and a number of one symbol or "?" is not 0.
    bool FuehrendeNullen = false;
    // The base, 2 to 36; literal digits in the puzzle are read in it.
    int Basis = 10;
    // The digits the symbols may take, bit d for digit d; unset: every digit of the
    // base. The "?" cells may take every digit.
    std::optional<std::uint64_t> Ziffern;
    // Fixed symbols and their digits, in the order given.
    std::vector<std::pair<char32_t, int>> Vorgaben;

    // Whether the rules are today's rules for additions: distinct digits, no leading
    // zeros, base 10, every digit, nothing fixed.
    bool SindStandard() const
    {
        return Verschieden && !FuehrendeNullen && Basis == 10 && !Ziffern && Vorgaben.empty();
    }
};
