#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Aufruf.h"
#include "Regelwahl.h"

class TDateiausgabe;

// The companion's main job: solves the puzzles that the operands give (summand
// words, "=", the sum word; one entry in list notation or an equation of any
// shape; or the tokens of one equation; UTF-8), or with no operand or the single
// operand "-" those on standard input, one puzzle a line, under the run's rules.
// Prints each report on standard output and each completion message on standard
// error.
// Returns StatusErfolg when every puzzle was solved, StatusAbgelehnt otherwise.
int AufgabenLoesen(const TArgumente& operanden, const TLaufRegeln& lauf = {});

// Solves one puzzle and writes its report to `bericht` while the search meets the
// solutions, each block straight as bytes, keeping no solution: memory does not
// grow with their number. The completion message or the refusal goes to
// `meldungen`, after the report's blocks. `weise` as for every shape: the first N
// solutions, the count alone, or JSON (Berichten.h), and progress on a terminal
// (Fortschritt.h). Returns false when the puzzle was refused.
bool AufgabeLoesen(std::span<const std::u32string_view> summanden, std::u32string_view summe, TDateiausgabe& bericht,
                   TDateiausgabe& meldungen, const TBerichtsweise& weise = {});
bool AufgabeLoesen(const std::vector<std::u32string>& summanden, std::u32string_view summe, TDateiausgabe& bericht,
                   TDateiausgabe& meldungen, const TBerichtsweise& weise = {});
