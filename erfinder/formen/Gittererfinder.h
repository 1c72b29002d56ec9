#pragma once

// The magazine grid of 3 x 3 numbers: three rows "a op b = c", and three columns
// read from top to bottom the same way, the last row the results.

#include <optional>

#include "Formoptionen.h"
#include "Formvorlage.h"

class TFormzufall;

// One try at a grid, as a template for its symbols. The operators are drawn from
// the allowed ones, then the operands a, b of the first row and d of the second
// at random; the other operand e of the second row (the only cell left free once
// these are fixed) is chosen at random among all values that make the six
// equations hold with numbers of the allowed lengths, the operator of the
// result row one that fits. No number is 0, no factor or divisor is 1, every
// quotient is exact, every difference positive, no two of the nine numbers are
// equal. Nullopt when the drawn numbers leave no value. The template's single
// equations are the six rows and columns.
std::optional<TFormvorlage> GitterVorlage(const TFormOptionen& optionen, TFormzufall& zufall);
