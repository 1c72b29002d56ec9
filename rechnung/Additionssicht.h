#pragma once

// The addition of words that a puzzle may be, seen as the addition's searches take it.

#include <optional>
#include <vector>

#include "Gleichung.h"
#include "Rechnung.h"

// An exact addition of words, read from the model: the word tables, each letter
// referring to slot v + 1 for the variable v of its symbol (so the symbols keep
// the model's order, summands before the sum), which the addition's searches take,
// and the equation built from them when asked (the searches build their own).
struct TAdditionsSicht {
    std::vector<TWort> Woerter;  // the summands in order, then the sum
    int SymbolZahl = 0;

    TGleichung Gleichung() const { return TGleichung(Woerter, SymbolZahl); }
};

// Whether the puzzle is an addition of words and nothing else: one equation, summand
// words joined by "+", one "=", one word after it, every cell a symbol (no digit,
// no "?"). "A+B=C+D", "A=B=C", "(A+B)=C", "+A=B" and "A+1=B" are not.
bool IstGenaueWortaddition(const TRechnung& rechnung);

// The puzzle as an addition of words, the same as the word tables and the equation
// made from the words themselves; nullopt when it is no exact addition of words
// (IstGenaueWortaddition) or does not fit the addition's tables: more than
// MaxSymbole symbols or a word of more than MaxBuchstaben letters. Costs time
// linear in the puzzle's cells.
std::optional<TAdditionsSicht> AdditionsSicht(const TRechnung& rechnung);
