#pragma once

#include <cstdint>
#include <vector>

#include "Loesungssuche.h"
#include "Loeser.h"

// The searches of suche/ for the puzzle prepared in a run state (after
// WortTabellenBauen): they read only its word tables.

std::vector<std::int32_t> LoesungsRaenge(const TLoeser& l, TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);

std::int32_t LoesungsZahl(const TLoeser& l, std::int32_t grenze,
                          TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);

// The run of the odometer over m = l.SymbolZahl() symbols and n = 10 digits, made
// by the fast search (TLoeser::PermutierenSchnell): same solution reports,
// progress calls, final Zaehler and return value (false when stopped through
// Abbrechen). Throws std::invalid_argument for any other m or n or when no word
// tables are built. A stop must not already be pending.
bool SchnellPermutieren(TLoeser& l, int m, int n, TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);
