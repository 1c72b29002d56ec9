#pragma once

#include <string>

#include "Rechnung.h"
#include "Rechnungssuche.h"

// The hints of VorschlaegeFinden (Vorschlag.h) as a report shows them, UTF-8 with
// a line feed after every line: one sentence when none is needed (no solution or
// a unique one) or none helps, otherwise the sentence and one line per hint with
// the solution that it leaves.
std::string VorschlagsText(const TRechnung& rechnung, const TRechnungsLoesungen& loesungen);
