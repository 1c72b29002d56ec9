#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// An addition of words prepared as an equation, the common ground of its searches.
//
// Symbols are numbered 1..m (at most 10) in order of first appearance; the digit
// table has ten slots 1..10, slot p holding the digit of symbol p. A word table
// refers to slots, so a search that permutes the slots re-values every word.
//
// The addition holds exactly when the balance
//     sum over symbols p of Gewicht[p] * digit(p) = 0,
// where Gewicht[p] sums the place values of p in the summands minus those in the
// sum; and no leading letter may be 0.

inline constexpr int MaxSymbole = 10;
inline constexpr int MaxBuchstaben = 15;
inline constexpr int Ziffernzahl = 10;

// Word table: the slot (1..10) of the symbol of each letter, and the length.
struct TWort {
    std::array<std::uint8_t, MaxBuchstaben> Stelle{};
    std::int32_t Laenge = 0;
};

// The digit table: slots 1..10, [0] unused.
using TZiffernTabelle = std::array<std::uint8_t, MaxSymbole + 1>;

// The word table of a word (at most MaxBuchstaben letters, each in symbole).
TWort WortTabelle(std::u32string_view wort, std::u32string_view symbole);

// The equation of an addition given by its word tables (the summands, then the
// sum) over m symbols, for symbols 0..m-1 (slot - 1):
//   Erlaubt: the digits each may take (not 0 for a leading letter), as a bit mask;
//   Gewicht: its exact weight in the balance;
//   Spalten: per column from the units up, the count of each symbol (summands
//            minus sum), brought into -4..5 by moving multiples of ten into the
//            next column, so that a column's counts are its digit equation mod 10;
//            empty columns at the top dropped;
//   Frei:    the symbols of weight 0, which take any digit left over.
struct TGleichung {
    __extension__ typedef __int128 TGross;

    TGleichung(std::span<const TWort> woerter, int symbolZahl);

    int m = 0;
    std::array<std::uint16_t, Ziffernzahl> Erlaubt{};
    std::array<TGross, Ziffernzahl> Gewicht{};
    std::vector<std::array<std::int64_t, Ziffernzahl>> Spalten;
    std::vector<int> Frei;
};

// Residue of a in -4..5.
std::int64_t MittelRest(std::int64_t a);

// Residue of a in 0..9: a weight's or a count's digit equation mod 10.
constexpr int Rest10(std::int64_t a) { return static_cast<int>(((a % 10) + 10) % 10); }
