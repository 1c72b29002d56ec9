#pragma once

// An invented calculation written as a puzzle with exactly one solution: its
// digits as letters or picture symbols, or as a skeleton of "?" cells with the
// fewest digits given that make it unique.

#include <atomic>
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
//
// With a range of difficulty (TFormOptionen::Schwierigkeit) the unique puzzle is
// rated by its explanation (Erklaerung.h) and steered towards the range by the
// digits it gives, since a digit given leaves fewer cases to split:
// - skeleton: while the fewest digits are rated too hard, the next digits of the
//   order are given as well; a digit is then taken back only where the puzzle
//   stays unique and no harder than the range allows, so that a low level keeps
//   more digits and a high one the fewest;
// - letters and pictures: while the puzzle is rated too hard, the digit of one
//   more symbol is written in its place (all of its cells), one symbol after
//   another in a random order, two symbols at least left, each puzzle counted
//   again.
// A puzzle then still outside the range (too easy with every digit its order
// could take back, or too hard with the digits given) is refused. `bewertet`
// counts the tries that came to be rated (only with a range). `halt` (when
// given) stops the counts and the rating of the try, which is then refused.
std::optional<std::u32string> Beschriften(const TFormvorlage& vorlage, const TFormOptionen& optionen,
                                          TFormzufall& zufall, int& bewertet,
                                          const std::atomic<bool>* halt = nullptr);
