#pragma once

#include "Aufruf.h"

// --erfinden [OPTIONEN] [WORTLISTE]: invents puzzles with exactly one solution
// from a word list (a file, or standard input when it is missing or "-") and
// prints them one per line in list notation. Options: --summanden N or N-M,
// --verschieden, --summe WORT (repeatable), -j N. Returns StatusErfolg, or
// StatusAbgelehnt for a wrong call, an unreadable file or a list without a usable
// word (then nothing is printed on standard output).
int AufgabenErfinden(const TArgumente& argumente);
