#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Rechnung.h"

// A German explanation of how to solve an addition of words (base 10, distinct
// digits, no leading zero), as a person solves it: column by column with the
// carries, and only where the deductions stop, an assumption followed through.
//
// The deductions: each column's equation  sum of its summand letters + carry in
// = its sum letter + 10 · carry out  is tried with every digit its letters and
// carries can still take (when that is at most 20,000 combinations), and every
// digit or carry that fits no combination is struck: this finds the leading 1 of
// a longer sum, X + Y ending in Y (X is 0 or 9), parities and bounds. A digit that
// a letter has taken is struck from all others. When nothing more follows, the
// letter with the fewest digits left (the first of them) is assumed to take each
// of them in turn ("Annahme: X=d"), each branch followed through to a
// contradiction or a solution.
//
// Difficulty ("Schwierigkeit", 1 to 5), from the deductions and the letters that
// had to be assumed (each with all the digits tried for it):
//   1  no assumption, at most four deductions
//   2  no assumption
//   3  one letter assumed
//   4  at most five letters assumed, nested at most two deep
//   5  more
//
// Each step records the assumptions of its branch and the values it concludes,
// so that a test can hold every step against the list of all solutions.

struct TErklaerungsSchritt {
    std::vector<std::pair<int, int>> Annahmen;      // (symbol from 0, digit) of the branch
    std::vector<std::pair<int, int>> Folgerungen;   // values concluded: symbol = digit
    bool Widerspruch = false;                       // the branch has no solution
    std::vector<std::uint8_t> Loesung;              // a solution found (digits of the symbols)
};

struct TLoesungsweg {
    std::vector<std::string> Zeilen;  // the German text, line by line (UTF-8)
    std::vector<TErklaerungsSchritt> Schritte;
    int Schwierigkeit = 1;
    int Annahmen = 0;  // letters assumed (each tried with all its digits)
    int Tiefe = 0;     // deepest nesting of assumptions
};

// The explanation of a puzzle that is an addition of words (one "=", numbers of
// symbols joined by "+" on the left, one on the right); nullopt for any other
// shape or more than ten symbols.
std::optional<TLoesungsweg> LoesungswegFinden(const TRechnung& rechnung);
