#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Rechnungssuche.h"

// Hints that make a puzzle unique: fixed symbols ("X=d", as --vorgabe takes them)
// under which exactly one of its solutions is left.
//
// They come from the list of all solutions: a single hint X=d leaves exactly one
// solution when one solution has the digit d at X; a pair of hints X=d, Y=e when
// one solution has both. Counting every symbol and digit of every solution costs
// n·m steps for n solutions over m symbols, every pair n·m²/2: a few milliseconds
// for thousands of solutions. Only symbols are hinted, never the "?" cells.
//
// Order: by the symbols' code points (X before Y within a pair), then the digits.
// Pairs are sought only when no single hint suffices; at most hoechstensPaare of
// them are kept (the first in that order), PaareGesamt tells how many there are.

struct THinweis {
    std::vector<std::pair<int, int>> Vorgaben;  // (symbol from 0, digit), one or two
    std::size_t Loesung = 0;                    // the solution it leaves, from 0
};

struct TVorschlaege {
    std::size_t LoesungsZahl = 0;
    std::vector<THinweis> Einzeln;
    std::vector<THinweis> Paare;
    std::size_t PaareGesamt = 0;
};

TVorschlaege VorschlaegeFinden(const TRechnungsLoesungen& loesungen, std::u32string_view symbole,
                               std::size_t hoechstensPaare = 20);
