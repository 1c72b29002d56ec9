#pragma once

// The puzzle drawn in its own layout with the digits known so far put in, and
// the places of one relation marked: for the explanation's steps and for
// solving by hand. Plain C++.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Rechnung.h"
#include "Zahlenraetsel.h"

// One line of the drawing, and the stretches of it that belong to the marked
// relation: [Anfang, Ende) in code points.
struct TBildzeile {
    std::u32string Text;
    std::vector<std::pair<int, int>> Markiert;
};

// The drawing of a puzzle: its layout (grid, written calculation) when it has
// one, else its equations a line each. A variable whose mask holds exactly one
// digit (bit d) shows that digit (0-9, then A-Z as in the report); the others
// keep their symbol or "?". The numbers of relation `beziehung` (TRechnung::
// Beziehungen, -1 for none) are marked; on the equations, the whole equation.
std::vector<TBildzeile> LoesungsBild(const TRechnung& rechnung, const TZahlenraetsel* layout,
                                     const std::vector<std::uint64_t>& bekannt, int beziehung);

// The numbers (TRechnung::Zahlen) that a relation uses, in the order they stand.
std::vector<int> ZahlenDerBeziehung(const TRechnung& rechnung, int beziehung);
