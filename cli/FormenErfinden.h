#pragma once

#include <string>
#include <vector>

#include "Arbeitsblattaufruf.h"
#include "Aufruf.h"

// --erfinden --form gitter|division|multiplikation [OPTIONEN]: invents puzzles in
// the layouts of paper, each with exactly one solution, and prints them in the
// file form that --gitter and --schriftlich read, separated by an empty line.
// Options: --anzahl N, --seed S, -j N (default: all cores), --teil K/N,
// --stellen, --symbole, --rechenzeichen (grids), --mit-rest, --ohne-rest,
// --null-schritt (divisions), --arbeitsblatt DATEI (a PDF worksheet instead of
// standard output), and the rules --ziffern, --basis, --fuehrende-nullen. Without
// --seed a seed from the clock, printed on standard error. Returns StatusErfolg,
// or StatusAbgelehnt for a wrong call, a puzzle that could not be found or a
// worksheet that could not be written.
int FormenErfinden(const TArgumente& argumente);

// The worksheet at the end of an inventor's run (word lists and forms): the
// reason on standard error and StatusAbgelehnt (StatusSchreibfehler for "-"), or
// on success, for a file, the line that says how many puzzles went there and -1.
int ArbeitsblattAbschliessen(const std::string& datei, const std::string& titel,
                             const std::vector<TBlattEintrag>& eintraege);

// Whether the arguments of --erfinden ask for a form: an argument --form or
// --form=... before "--".
bool FormGefragt(const TArgumente& argumente);
