#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Gleichung.h"

// A filter of additions by windows of two neighbouring columns, for the puzzle
// inventor: most of its candidates have no solution, and most of those fail
// already in two columns side by side.
//
// A window is the pair of columns k and k+1 (from the units upwards) on its own:
// the letters of the summands and of the sum there, a carry into column k of
// 0..(summands - 1) (exactly 0 at the units), and a carry out of column k+1 that
// is free (exactly 0 at the top column of the sum). The digits each letter can
// take so that both columns add up, with distinct digits for distinct letters
// and no 0 for a word's first letter, are worked out once per kind of window:
// its letters numbered by first appearance, which of its positions hold a word's
// first letter, and whether it touches the units or the top. (A letter that
// leads a word only outside the window is not marked in the key, so that there
// are fewer kinds; the candidate's own digits keep 0 from it.) The table of kinds grows as candidates bring
// new ones; one table per thread, so the hot path takes no lock.
//
// A candidate's windows are taken from the units and the top inwards; each
// narrows the digits of its letters, and the first letter left without a digit
// rejects the candidate; then a letter left with one digit takes it from the
// others. Each window sees only its own letters, so all this is a necessary
// condition: every solution of the whole addition takes, for each letter, a
// digit that every window allows. A rejected candidate has no
// solution; the count decides the others, with the narrowed digits as its
// allowed ones (which shortens its search, and the leading letters stay marked
// as such).
//
// Cost: a few hash look-ups per candidate (one per window), a fraction of the
// count. Working out a kind of window enumerates the digits of its letters in
// both columns, the sum's letter of each column following from the others; it
// stops once every letter has shown every digit it could take, and gives up
// after a bound of steps (then the window allows every digit: it narrows
// nothing, which is still right). Additions of 2 to 4 summands are filtered;
// others pass with the rules' digits only.
class TFensterfilter {
public:
    // Whether the addition (word tables, the sum last, symbols 1..m) may have a
    // solution. erlaubt[s] (symbol s + 1) then holds the digits s can take by
    // every window, each a superset of its digits in any solution; when the filter
    // rejects, erlaubt holds nothing of use.
    bool Pruefen(std::span<const TWort> woerter, int m, std::array<std::uint16_t, Ziffernzahl>& erlaubt);

    // The kinds of window worked out so far, and how many gave up at the bound.
    std::size_t Arten() const { return arten.size(); }
    std::size_t Aufgegeben() const { return aufgegeben; }

private:
    // A kind of window: per letter (by first appearance) the digits it can take.
    struct TArt {
        std::array<std::uint16_t, Ziffernzahl> ziffern{};
    };
    struct TPlatz {
        std::uint64_t schluessel = 0;  // 0: free
        std::uint32_t art = 0;
    };
    const TArt& Nachschlagen(std::uint64_t schluessel);
    void Wachsen();

    std::vector<TPlatz> tafel;   // open addressing on the key
    std::vector<TArt> arten;     // in the order they were worked out
    std::size_t aufgegeben = 0;
};
