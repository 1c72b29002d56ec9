#pragma once

#include "Aufruf.h"

// --erfinden --doppelt-wahr de|en [--summanden N[-M]]: prints the doubly true
// number sums of erfinder/DoppeltWahreSummen.h, one per line (DoppeltWahrZeile), in the
// order of DoppeltWahreFinden. Takes no word list. Returns StatusErfolg, or
// StatusAbgelehnt for a wrong call (then nothing is printed on standard output).
int DoppeltWahrErfinden(const TArgumente& argumente);

// Whether the arguments of --erfinden ask for the doubly true number sums: an
// argument --doppelt-wahr or --doppelt-wahr=... before "--".
bool DoppeltWahrGefragt(const TArgumente& argumente);
