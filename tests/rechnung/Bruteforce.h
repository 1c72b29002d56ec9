#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Regeln.h"

// A slow second reading of puzzles of every shape, written apart from the engine so
// that the tests can hold the engine against it: its own tokenizer and parser, its
// own exact arithmetic (fractions of 128-bit integers, every step checked for
// overflow), and a search that tries every assignment of digits to the variables
// one after the other, the first variable slowest, so that the solutions come out
// in ascending order without sorting.
//
// Only the rules' digit constraints are applied (distinct digits, leading zeros,
// base, digit set, fixed symbols); whether the rules are sound for the puzzle (too
// many symbols, a digit outside the base, ...) is the engine's business and is not
// checked here.

struct TOrakelLoesungen {
    int VariablenZahl = 0;
    std::vector<std::uint8_t> Ziffern;  // VariablenZahl bytes per solution, ascending
    // Counted apart from the digits: a puzzle of literal numbers alone that holds
    // has one solution of no digits.
    std::size_t Zahl = 0;

    std::size_t Anzahl() const { return Zahl; }
};

// Every solution of the puzzle under the rules; nullopt when the text is not a
// puzzle. Throws std::overflow_error when a value leaves the 128-bit range (the
// test puzzles are chosen so that this does not happen).
std::optional<TOrakelLoesungen> OrakelLoesen(std::u32string_view text, const TRegeln& regeln);

// The number of assignments the oracle will try: the size of its search space, so
// that a caller can keep the brute force cheap.
std::optional<std::uint64_t> OrakelAufwand(std::u32string_view text, const TRegeln& regeln);
