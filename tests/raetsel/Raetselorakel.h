#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A slow second solving of number puzzles in the layouts of paper, written apart
// from the library's readers and the engine, so that the tests can hold them
// against it. The layouts are read plainly (cells are the runs of characters
// between blanks and operators; the layouts are taken to be well formed) and
// solved under the standard rules: distinct digits
// for distinct symbols, "?" free, no number of two or more cells beginning with 0
// and no symbol or "?" alone being 0, except a division's final remainder
// written as one cell.
//
// A solution is the digits of the variables in the library's order: the symbols
// in order of first appearance line by line, then the "?" cells in order.
// Solutions are returned sorted.

using TOrakelloesung = std::vector<std::uint8_t>;

// The grid: every assignment of digits to its symbols and "?" cells, each row and
// column equation checked with exact fractions (* and / before + and -) as soon
// as its cells have digits.
std::vector<TOrakelloesung> GitterOrakel(std::u32string_view text);

// The long division: every dividend and divisor that fits the pattern's cells,
// divided digit by digit as a school child does, in every way of writing it
// (a quotient digit 0 with a step of its own, "-0", or none; a difference 0
// before the digits brought down written or left out); the lines that come out
// are laid out under the dividend and matched cell by cell against the pattern.
std::vector<TOrakelloesung> DivisionsOrakel(std::u32string_view text);

// The written multiplication: every pair of factors that fits the pattern, the
// partial products (one per digit of the second factor, each ending under its
// digit) and their sum worked out and matched cell by cell.
std::vector<TOrakelloesung> MultiplikationsOrakel(std::u32string_view text);
