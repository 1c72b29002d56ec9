#pragma once

// Puzzles of every shape (subtraction, products, quotients, several equations,
// relations, other bases, fixed symbols): read, solved and reported by the engine
// in rechnung/. Additions of words under today's rules keep their own search and
// report (Loesen.h); this file decides which road a puzzle takes.

#include <string>
#include <string_view>

#include "Regeln.h"

class TAusgabe;

// Whether the text is an addition of words in list notation as the window's list
// holds them: symbols, "+" and at most one "=", blanks only between a word and an
// operator (they are dropped). Such a text under the standard rules is solved by
// the addition's own search, refusals included.
bool IstWortaddition(std::u32string_view text);

// The text without its blanks.
std::u32string OhneLeerzeichen(std::u32string_view text);

// Reads, checks and solves a puzzle of any shape and writes its report to
// `bericht`: each solution's block, then the completion message to `meldungen`,
// then the run time and the number of symbols. A refusal (with the column where
// the text breaks, when it does) goes to `meldungen`. Returns false when refused.
bool RechnungLoesenUndBerichten(std::u32string_view text, const TRegeln& regeln, TAusgabe& bericht,
                                TAusgabe& meldungen, bool vorschlag = false);

// With vorschlag: after the report, the hints that make the puzzle unique (fixed
// symbols written as --vorgabe takes them, each with the solution it leaves), or
// the one line that it needs none. For an addition solved by its own search the
// hints come from the engine's run of the same text.
void VorschlaegeBerichten(std::u32string_view text, const TRegeln& regeln, TAusgabe& bericht);

// After the report: how a person solves the puzzle, step by step, and its
// difficulty (for additions of words under the standard rules; other puzzles get
// one line that says so).
void LoesungswegBerichten(std::u32string_view text, const TRegeln& regeln, TAusgabe& bericht);
