#pragma once

// Holding an explanation against the engine's solutions.

#include <string>

#include "Erklaerung.h"
#include "Rechnung.h"
#include "Regeln.h"
#include "Zahlenraetsel.h"

// Explains the puzzle under the rules and holds every step against all its
// solutions (RechnungLoesen): a value it concludes, a relation it finds and the
// digits it leaves hold in every solution its branch allows, a contradiction
// closes a branch without solutions, a solution it states is one, and the
// solutions stated or counted at the ends of the branches are all. Adds a
// failure per fault, named by name; returns the explanation.
TErklaerung ErklaerungPruefen(const TRechnung& rechnung, const TRegeln& regeln, const std::string& name);
// The same for a layout of paper, redrawn in its own form: its steps and rating
// are also those of the equations it stands for.
TErklaerung ErklaerungPruefen(const TZahlenraetsel& raetsel, const TRegeln& regeln, const std::string& name);
TErklaerung ErklaerungPruefen(std::u32string_view text, const TRegeln& regeln = {});
