#pragma once

// The fallback step for relations of every shape: every combination of the digits
// its variables can still take, computed exactly.

#include <cstdint>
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
