#pragma once

#include <cstddef>
#include <string>

#include "Aufruf.h"

struct TErfinderStand;
struct TSchaetzung;

// --erfinden [OPTIONEN] [WORTLISTE]: invents puzzles with exactly one solution
// from a word list (a file, its name taken as the bytes given, or standard input
// when it is missing or "-") and prints them one per line in list notation.
// Options: --summanden N or N-M, --verschieden, --alle-ziffern, --summe WORT (repeatable),
// --hoechstens N, --schwierigkeit BIS, --teil K/N, --schaetzen (an estimate of the run instead), -j N. Returns StatusErfolg, or StatusAbgelehnt for a wrong call,
// an unreadable file or a list without a usable word (then nothing is printed on
// standard output).
int AufgabenErfinden(const TArgumente& argumente);

// The progress line for a terminal of `breite` columns: the share done, the time
// left (estimated from `sekunden` gone), the puzzles found and the candidates
// solved. Cut to breite - 1 columns: a line that reaches the last column wraps on
// some terminals, and a carriage return then no longer goes back to its start.
std::string Fortschrittszeile(const TErfinderStand& stand, double sekunden, std::size_t breite);

// The report of --schaetzen for a machine of `kerne` cores, in German: the
// samples, the candidates (rounded, with their error), the processor time on one
// and on all cores, and a number of shards of about an hour each.
std::string Schaetzungsbericht(const TSchaetzung& schaetzung, unsigned kerne);
