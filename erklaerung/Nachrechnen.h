#pragma once

// The fallback step for relations of every shape: every combination of the digits
// its variables can still take, computed exactly.

#include <cstdint>
#include <string>
#include <vector>

#include "Rechnung.h"
#include "Regeln.h"

// Tries every combination of digits (distinct among the symbols where the rules
// say so) of the variables of one relation (TRechnung::Beziehungen), when there are
// at most grenze of them, and strikes from ziffern (bit d per variable) every digit
// that fits none. Values are exact fractions; a combination whose value leaves 128
// bits counts as fitting (nothing is struck that might hold). false when no
// combination fits.
bool RelationNachrechnen(const TRechnung& rechnung, int beziehung, const TRegeln& regeln,
                         std::vector<std::uint64_t>& ziffern, double grenze);

// Whether the relation is an equation of sums, differences and products (powers
// with a constant exponent), so that it holds modulo base^k, and that depends only
// on the lowest k digits of its numbers.
bool IstPolynom(const TRechnung& rechnung, int beziehung);

// The length of the longest number in the relation.
int LaengsteZahl(const TRechnung& rechnung, int beziehung);

// The relation modulo base^stellen: every combination of the variables in the
// lowest stellen digits of its numbers (at most grenze), struck as above; for a
// relation for which IstPolynom holds. false when none fits.
bool EndziffernPruefen(const TRechnung& rechnung, int beziehung, const TRegeln& regeln, int stellen,
                       std::vector<std::uint64_t>& ziffern, double grenze);

// The bounds of both sides from the smallest and largest digit each cell can
// still take: every digit of a variable with which the two sides' ranges cannot
// meet (or be ordered as the relation says) is struck. Products, powers with a
// constant exponent, sums and differences only (a quotient leaves the relation
// alone). false when a variable is left without a digit. beispiel gets, for the
// first digit struck, the ranges of both sides with it.
struct TSchrankenBeispiel {
    int Variable = -1;
    int Ziffer = 0;
    std::string LinksVon, LinksBis, RechtsVon, RechtsBis;
};
bool SchrankenPruefen(const TRechnung& rechnung, int beziehung, const TRegeln& regeln,
                      std::vector<std::uint64_t>& ziffern, TSchrankenBeispiel* beispiel);
