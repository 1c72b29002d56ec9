#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rechnung.h"

// The report block of one solution of a puzzle of any shape: each equation with
// the digits put in (one line each, the puzzle's own operators and relations, a
// binary operator or relation between single blanks), an empty line, the symbols,
// their digits (0-9, then A-Z), "k-te Lösung" and an empty line, so that the
// assignment is found as in the report of an addition.
std::vector<std::u32string> LoesungsBlock(const TRechnung& rechnung, const std::uint8_t* ziffern,
                                          std::uint64_t nummer);

// The end of a solution's block, after the puzzle with its digits and an empty
// line: the symbols, their digits, "k-te Lösung" and an empty line.
std::vector<std::u32string> ZuordnungsZeilen(const TRechnung& rechnung, const std::uint8_t* ziffern,
                                             std::uint64_t nummer);

// One equation (from 0) with the digits put in; the cells that are not variables
// keep their digit.
std::u32string GleichungMitZiffern(const TRechnung& rechnung, std::size_t gleichung, const std::uint8_t* ziffern);

// The equation as written, blanks as in the report, symbols in place.
std::u32string GleichungAlsText(const TRechnung& rechnung, std::size_t gleichung);
