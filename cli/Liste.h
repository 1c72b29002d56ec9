#pragma once

#include "Aufruf.h"

// --liste: the built-in collection on standard output, one entry a line.
int ListeAusgeben(const TArgumente& argumente);
