#pragma once

// The deduction at columns: every combination of the digits at one or two
// neighbouring columns of a linear relation, with the carries between them.

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "Erklaerung.h"
#include "Linear.h"

using TMaske = std::uint64_t;

inline int Anzahl(TMaske m) { return std::popcount(m); }
inline int Erste(TMaske m) { return std::countr_zero(m); }
inline TMaske Bit(std::int64_t i) { return TMaske{1} << i; }

// What a branch of the explanation knows.
struct TStand {
    std::vector<TMaske> Ziffern;                   // per variable, bit d for digit d
    std::vector<std::vector<TMaske>> Uebertraege;  // per linear relation, per column 0 .. Laenge (bit: value - min)
    std::vector<TVerknuepfung> Verknuepfungen;     // relations Y = X + k found
};

// The columns Von..Bis of the linear relation Gleichung (its index in
// TStand::Uebertraege), with or without the relations found.
struct TSpaltenort {
    int Gleichung = 0;
    int Von = 0;
    int Bis = 0;
    bool MitVerknuepfungen = false;
};

struct TSpaltenregeln {
    int Basis = 10;
    bool Verschieden = true;  // distinct digits for the symbols
    int SymbolZahl = 0;       // variables from here on are "?" cells, bound to differ from nothing
    double Grenze = 0;        // a place with more combinations is not tried (nothing is struck)
};

// Tries every combination of the digits the letters at the place can still take
// (distinct where the rules say so, relations kept: one between two letters of
// the place as a condition, one to a letter outside as its digit that follows,
// which must be free and distinct too), each with every carry in: a combination
// fits when every column's sum is the base times a carry out that is still
// possible. New digits and carries into neu (of the letters of the place and
// their partners); false when none fits. verknuepfung gets a relation Y = X + k
// between two letters still open that holds in every combination that fits and
// was not known (added to neu too).
bool SpaltenPruefen(const TLinearGleichung& gleichung, const std::vector<TSpalte>& spalten, const TSpaltenort& ort,
                    const TSpaltenregeln& regeln, const TStand& st, TStand& neu, std::optional<TVerknuepfung>& verknuepfung);
