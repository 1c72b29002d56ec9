#pragma once

#include "Aufruf.h"

// --help: the help text on standard output.
int HilfeZeigen(const TArgumente& argumente);

// --version: the program, its package and the version on standard output.
int VersionZeigen(const TArgumente& argumente);
