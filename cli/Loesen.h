#pragma once

#include "Aufruf.h"

// The companion's main job: solves the puzzles that the operands give (summand
// words, "=", the sum word; or one entry in list notation), or with no operand or
// the single operand "-" those on standard input, one entry a line. Prints each
// report on standard output and each completion message on standard error.
// Returns StatusErfolg when every puzzle was solved, StatusAbgelehnt otherwise.
int AufgabenLoesen(const TArgumente& operanden);
