#pragma once

// The jobs --gitter and --schriftlich: a number puzzle in the layout of paper (a
// magazine grid, a written long division) read from a file or standard input,
// solved under the run's rules and reported in its own layout (raetsel/).

#include "Aufruf.h"

// alphametik --gitter [REGEL-OPTION]... DATEI
int GitterLoesen(const TArgumente& argumente);
// alphametik --schriftlich [REGEL-OPTION]... DATEI
int SchriftlichLoesen(const TArgumente& argumente);
