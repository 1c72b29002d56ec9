#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Rechnung.h"
#include "Zahlenraetsel.h"

// The page "Gleichungen": equations in the engine's notation (Rechnung.h), a
// line each or several in a line separated by ";", read as one puzzle.

// Reads the text as the lines joined by ";" (empty lines count for nothing). A
// refusal names the line and the column (from 1, in code points) of the text
// as it stands in the box; one at the end of a line points just past its last
// character.
std::variant<TRechnung, TRaetselfehler> GleichungenLesen(std::u32string_view text);

// Which page a text read from a file belongs on, when it is no 3 × 3 grid: the
// written page for a written calculation, and for a text that is neither it nor
// equations; the equations' page for equations, except for a single line
// "dividend : divisor = quotient" (numbers, one division sign, one "="), which is
// how a written division begins.
bool GehoertZuGleichungen(std::u32string_view text);

// The equations with the digits of a solution put in, one line each.
std::vector<std::u32string> GleichungenMitZiffern(const TRechnung& rechnung, const std::uint8_t* ziffern);
