#pragma once

// The linear relations of a puzzle in the column view that a person writes down.

#include <cstdint>
#include <optional>
#include <vector>

#include "Rechnung.h"

// One summand of a linear relation: a factor times a number of the puzzle (or a
// constant, written as the digits of its value), cells from the most significant on.
struct TSummand {
    std::int64_t Faktor = 1;
    std::vector<TZelle> Zellen;
    int Zahl = -1;  // the number of the puzzle (TRechnung::Zahlen), -1 for a constant
};

// A relation "=" whose sides are sums and differences of numbers, each number
// possibly times a constant: sum of Faktor · number = 0. Oriented so that the
// carries between its columns are mostly positive, which puts the sums of an
// addition on the left as a person writes them.
struct TLinearGleichung {
    int Beziehung = -1;  // its relation in TRechnung::Beziehungen
    std::vector<TSummand> Summanden;
    int Laenge = 0;      // columns, the longest number's length
    // The carries into each column c = 0 .. Laenge as far as the digits alone allow
    // (from UebertragMin[c] to UebertragMax[c]); into column 0 and out of the last there is none.
    std::vector<std::int64_t> UebertragMin;
    std::vector<std::int64_t> UebertragMax;
    // Whether the column view is used: every factor is below the base and every
    // carry has at most 64 values.
    bool MitSpalten = true;
};

// The coefficient of one variable (or of 1, Variable = -1) in one column.
struct TSpaltenterm {
    int Variable = -1;
    std::int64_t Faktor = 0;
};

// Column c (0 = the units) of a linear relation: the sum of its terms plus the
// carry into it equals base times the carry out of it. Terms of the same variable
// are added up (a variable that cancels is left out); Konstante holds the literal
// digits.
struct TSpalte {
    std::vector<TSpaltenterm> Terme;
    std::int64_t Konstante = 0;
};

// The linear relations of the puzzle in base basis, one entry per relation of
// TRechnung::Beziehungen (nullopt where a relation is not linear or not "=").
std::vector<std::optional<TLinearGleichung>> LinearGleichungen(const TRechnung& rechnung, int basis);

// The column's terms, the same variable's summed up.
TSpalte SpalteVon(const TLinearGleichung& gleichung, int spalte);
