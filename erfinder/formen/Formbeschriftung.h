#pragma once

// An invented calculation written as a puzzle with exactly one solution: its
// digits as letters or picture symbols, or as a skeleton of "?" cells with the
// fewest digits given that make it unique.

#include <optional>
#include <string>

#include "Formoptionen.h"
#include "Formvorlage.h"

class TFormzufall;

// The puzzle's text in the layout's file form (lines ending with a line feed),
// or nullopt when the calculation makes no good puzzle:
// - letters and pictures: one symbol per digit, drawn at random; refused when a
//   digit lies outside the run's digit set, when one of the template's single
//   equations fills itself alone, or when the engine finds more than one
//   solution;
// - skeleton: every cell "?", then digits given in a random order until the
//   engine finds one solution (the fewest in that order, found by halving), then
//   each given digit taken back again where the puzzle stays unique without it,
//   so that every given digit is needed; a try whose count passes the node
//   limit of Formpruefung.h is dropped.
std::optional<std::u32string> Beschriften(const TFormvorlage& vorlage, const TFormOptionen& optionen,
                                          TFormzufall& zufall);
