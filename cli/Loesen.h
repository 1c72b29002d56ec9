#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Aufruf.h"

class TAusgabe;

// The companion's main job: solves the puzzles that the operands give (summand
// words, "=", the sum word; or one entry in list notation; UTF-8), or with no
// operand or the single operand "-" those on standard input, one entry a line. Prints each
// report on standard output and each completion message on standard error.
// Returns StatusErfolg when every puzzle was solved, StatusAbgelehnt otherwise.
int AufgabenLoesen(const TArgumente& operanden);

// Solves one puzzle and writes its report to `bericht` while the search meets the
// solutions, each block straight as bytes, keeping no solution: memory does not
// grow with their number. The completion message or the refusal goes to
// `meldungen`, after the report's blocks. Returns false when the puzzle was refused.
bool AufgabeLoesen(std::span<const std::u32string_view> summanden, std::u32string_view summe, TAusgabe& bericht,
                   TAusgabe& meldungen);
bool AufgabeLoesen(const std::vector<std::u32string>& summanden, std::u32string_view summe, TAusgabe& bericht,
                   TAusgabe& meldungen);
