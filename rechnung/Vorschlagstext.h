#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Rechnung.h"
#include "Rechnungssuche.h"

// The hints of VorschlaegeFinden (Vorschlag.h) as a report shows them, UTF-8 with
// a line feed after every line: one sentence when none is needed (no solution or
// a unique one) or none helps, otherwise the sentence and one line per hint with
// the solution that it leaves. That solution is written by loesungsZeile from its
// digits (one per variable) when given, else as the puzzle's equations with the
// digits put in, joined by "; ".
using TLoesungsZeile = std::function<std::u32string(const std::uint8_t* ziffern)>;
std::string VorschlagsText(const TRechnung& rechnung, const TRechnungsLoesungen& loesungen,
                           const TLoesungsZeile& loesungsZeile = {});
