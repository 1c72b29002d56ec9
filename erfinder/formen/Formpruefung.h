#pragma once

// The checks of an invented puzzle, all on the engine that solves it: its
// layout read back by the layout's reader and its solutions counted up to two;
// and whether one of its equations alone fills itself.

#include <string_view>

#include "Formoptionen.h"

// The solutions of the layout `text` under `regeln`, counted up to 2 (2: two or
// more); -1 when the reader or the rules refuse it.
int Loesungszahl(std::u32string_view text, TForm form, const TRegeln& regeln);

// Whether the equation `gleichung` (the engine's notation) has exactly one
// solution on its own under `regeln`, such as a product by 1: then it gives
// itself away without the rest of the puzzle.
bool VerraetSichAllein(std::u32string_view gleichung, const TRegeln& regeln);
