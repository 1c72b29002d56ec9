#pragma once

// The written long division searched in its own structure.

#include <optional>

#include "Rechnungssuche.h"
#include "Zahlenraetsel.h"

// The search of a written long division (SchriftlichLesen with ":", "÷" or "/")
// in the order a person checks one, over the same puzzle the engine solves (the
// prepared TRechnung of the layout, whose rules it takes: digit set, fixed
// symbols, distinct or equal digits, leading zeros, base):
//
// 1. the quotient digits that have no step of their own are 0;
// 2. the divisor, digit by digit from the first, over the digits its cells
//    allow, each first digits kept only while the divisors they begin can still
//    leave the first step a quotient digit (as in 3, over the divisors' range);
// 3. for each step in turn: its quotient digit q (ascending, only those whose
//    product with the divisor lies in the span the subtrahend's cells can still
//    take and leaves a difference below the divisor for some value the cells of
//    the number it is taken from can take), the subtrahend S = q · divisor
//    computed and matched against its cells; then the number S is taken from,
//    which must lie in [S, S + divisor - 1]: for the first step the dividend's
//    first digits,
//    later the difference of the step before times b^e plus the e digits brought
//    down, those digits enumerated from the first with that range cutting off
//    every digit outside it, and the line below the step before matched against
//    its cells;
// 4. after the last step the digits brought down after it, so that the final
//    remainder is below the divisor, and the remainder matched.
//
// Matching a number against cells writes its digits (padded with leading zeros
// to the cell count) into the cells from the last one: a literal digit must be
// that digit, a variable with a digit already must have it, a free variable
// takes it when the rules allow it (its digit set, no 0 where it begins a number,
// a digit no other symbol has when digits are distinct). A mismatch ends the
// branch at once. Every digit tried counts as a node; the progress hook is called
// as the engine's is, every 65536 nodes.
//
// What it costs: every node is a digit that keeps the current value inside its
// range, so a skeleton of "?" cells costs at most about one node per pair of
// divisor and dividend that divides as written, and fewer where the spans of
// the cells cut whole ranges off (??? : ?? = ?? with its 81,000 pairs 18,000
// nodes, ???? : ?? = ?? with 810,000 pairs 359,000 nodes, a few nanoseconds each);
// letters cut that down to the divisors and quotient digits whose products match
// the subtrahends' letters (WGVKW : WJD = KS 760 nodes, about 11 µs). The
// solutions are kept as packed keys and sorted by radix as the engine sorts them
// (ascending by the digits of the variables, symbols then "?"; TLoesungsablage),
// about 70 ns a solution with the search, the sort and the rows written (the
// cost grows with the solutions, 36 times the solutions about 38 times the
// time), so the result is the engine's, digit for digit and in order; the
// engine's preparation of the puzzle (RechnungVorbereiten, about 20 µs for a
// division), which the caller makes, gives the rules of each variable.
//
// Where it applies: a division layout whose numbers fit 126 bits with two digits
// to spare, without a limit on the number of solutions kept (a count may have
// one). Returns nullopt for every other layout (grids, multiplications), where
// the caller takes the engine or the multiplication's search.
std::optional<TRechnungsLoesungen> DivisionSuchen(const TZahlenraetsel& raetsel,
                                                  const TVorbereiteteRechnung& vorbereitet,
                                                  const TRechnungsFortschritt& fortschritt = {});
