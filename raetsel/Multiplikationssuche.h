#pragma once

// The written multiplication searched in its own structure.

#include <optional>

#include "Rechnungssuche.h"
#include "Zahlenraetsel.h"

// The search of a written multiplication (SchriftlichLesen with · ⋅ * ×), over
// the same puzzle the engine solves (the prepared TRechnung of the layout, whose
// rules it takes: digit set, fixed symbols, distinct or equal digits, leading
// zeros, base). Each row under the factors is the first factor a times its
// multiplier: a partial product a · d for each digit d of the second factor b
// (none when b has one digit), the product a · b. Digit by digit from the units
// up, each row's digit at place k is the last digit of the row's carry into
// place k plus a's digit k times the multiplier, so that a's lowest digits and
// the multipliers decide the rows' lowest digits:
//
// 1. a's units digit;
// 2. b's digits from the first, each d of a b of several digits only where the
//    span of its partial product's cells can hold a · d for some a in the span
//    of a's cells, the partial product's units digit matched at once;
// 3. with b known, a's range [unten, oben] from every row (a · multiplier in the
//    span of the row's cells), and the product's units digit matched;
// 4. a's further digits from the units up, each only where some value of a's
//    cells above it keeps a in its range, and every row's digit at its place
//    matched (beyond a row's cells it must be 0);
// 5. with a known, each row's carry above a's places matched against the row's
//    first cells.
//
// Matching a digit gives it to its cell as the division's search does
// (Divisionssuche.h): a literal digit must be that digit, a variable with a digit
// already must have it, a free variable takes it when the rules allow it. A
// mismatch ends the branch at once. Every digit tried counts as a node; the
// progress hook is called as the engine's is, every 65536 nodes.
//
// What it costs: a skeleton of "?" cells about one node per pair of factors
// whose rows fit their cells, since every digit of a and b is tried once in its
// branch and the rows' digits are computed, not tried (??? · ?? with 4,243
// solutions 8,375 nodes, ??? · ??? with 340,249 solutions 397,000 nodes);
// letters cut a's units digit and each of b's digits down to those whose last
// digits match the rows' last cells, and every further digit of a to those whose
// rows' digits match (ABC · BA 113 nodes, a four-digit by three-digit factor of
// ten letters 202). The solutions are kept as packed keys and sorted by radix as
// the engine sorts them (TLoesungsablage; with the rows written about 40 ns a
// solution, a third of the 35 ms of ??? · ???), so the result is the engine's,
// digit for digit and in order; the engine's preparation of the puzzle
// (RechnungVorbereiten, about 20 µs), which the caller makes, gives the rules of
// each variable.
//
// Where it applies: a multiplication layout whose numbers fit 126 bits with two
// digits to spare. Returns nullopt for every other layout, where the caller takes
// the engine.
std::optional<TRechnungsLoesungen> MultiplikationSuchen(const TZahlenraetsel& raetsel,
                                                        const TVorbereiteteRechnung& vorbereitet,
                                                        const TRechnungsFortschritt& fortschritt = {});
