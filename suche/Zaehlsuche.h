#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Gleichung.h"

// Counting solutions up to a small limit, for the question "exactly one solution?"
// asked of millions of candidate puzzles (the puzzle inventor). Same rules as the
// odometer: distinct digits for distinct symbols, no leading letter 0.
//
// The search works on the balance  sum over symbols p of Gewicht[p] * digit(p) = 0
// (place values in the summands minus those in the sum) and on its columns, whose
// counts are brought into -4..5 by moving tens upwards, as the fast search does:
//   1. The symbols of the top column get their digits first, largest weight first.
//      They fix the size of the numbers, so the bounds below cut most assignments
//      at once (a sum longer than its summands, for instance, begins with 1).
//   2. Then the columns from the units upwards with their carry: each column's new
//      symbols get their digits, one whose count is prime to ten (where possible)
//      from the column's equation mod 10; the column must come out right.
//   3. Symbols of weight 0 take the digits left over.
// After every single digit, what the symbols without a digit can still add to the
// balance (each between the smallest and the largest free digit) must be able to
// bring it to 0. That bound costs a few operations, since the order of the symbols
// is fixed before the search: the sums of their positive and negative weights are
// tables, and the balance is carried along, divided by ten at each column. The
// range it allows is worked out once for all the digits a symbol may take, and as
// the balance moves one way with the digit, the first digit past it ends them. A
// higher column whose symbols all have digits already is checked mod 10 with every
// carry that could come into it.
//
// Cost: on the inventor's candidates (two or three summands of up to about ten
// letters) a few dozen columns entered and a few microseconds each (about 2 us for
// two English words, about 7 us for three painters' names), a seventh to a tenth
// of the column search of LoesungsZahl, which has no top-down start.
//
// Puzzles whose weights could leave 64 bits (very many summands) are counted by
// LoesungsZahl instead, with the same result.

// The number of solutions up to grenze (>= 1): exact below grenze, grenze
// otherwise. The puzzle is given as for LoesungsZahl (word tables, the sum last,
// symbols 1..m); throws std::invalid_argument for the same wrong input.
std::int32_t LoesungenZaehlen(std::span<const TWort> woerter, int m, std::int32_t grenze);

// Whether the weights of a puzzle's symbols (their place values in the summands
// less those in the sum; bit s of fuehrend for a symbol that leads a word) leave
// room for exactly one solution. Not when two symbols have equal weights and the
// same leading rule: swapping their digits keeps a solution a solution. Nor when
// a symbol of weight 0 could take a digit left free as well: with at most 8
// symbols two digits are free, one of them not 0; with 9 one is, which a symbol
// that may be 0 can take.
inline bool EinzigMoeglich(std::span<const std::int64_t> gewichte, std::uint32_t fuehrend)
{
    const std::size_t m = gewichte.size();
    for (std::size_t s = 0; s < m; ++s) {
        const bool fuehrt = (fuehrend >> s & 1U) != 0;
        if (gewichte[s] == 0 && (m <= 8 || (m == 9 && !fuehrt)))
            return false;
        for (std::size_t t = s + 1; t < m; ++t)
            if (gewichte[t] == gewichte[s] && ((fuehrend >> t & 1U) != 0) == fuehrt)
                return false;
    }
    return true;
}

// Whether the puzzle has exactly one solution. A puzzle whose weights leave no
// room for that (EinzigMoeglich) is answered before any search.
bool GenauEineLoesung(std::span<const TWort> woerter, int m);

// The same, with the digits each symbol may take narrowed to ziffern[s] (symbol
// s + 1), as TFensterfilter gives them: each must hold every digit the symbol has
// in any solution, so the answer is the same and only the search is shorter. The
// leading letters, which the answers at once rely on, stay those of the words.
bool GenauEineLoesung(std::span<const TWort> woerter, int m, const std::array<std::uint16_t, Ziffernzahl>& ziffern);
