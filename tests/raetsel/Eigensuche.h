#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Rechnungssuche.h"
#include "Regeln.h"
#include "Zahlenraetsel.h"

// What the tests of the written calculations' own searches share: the layout
// read (a refusal is a test failure), the search held against the engine on it,
// rules of a run, and digits masked.

// The layout as SchriftlichLesen reads it; nullopt (and a failure) when refused.
std::optional<TZahlenraetsel> Gelesen(const std::string& text);

using TEigeneSuche = std::optional<TRechnungsLoesungen> (*)(const TZahlenraetsel&, const TVorbereiteteRechnung&,
                                                            const TRechnungsFortschritt&);

// The layout's own search and the engine agree on the layout under the rules,
// and so do the fronts' entries (Raetselsuche.h): collected, streamed in blocks
// (one too small for the search's run as well), stopped by the receiver, counted
// with and without a limit. Returns the number of solutions.
std::size_t WieDieEngine(TEigeneSuche suche, const std::string& text, const TRegeln& regeln = {});

// A layout of a table under the rules of a run, with the number of its
// solutions (SIZE_MAX: only compared with the engine).
struct TSuchfall {
    const char* Name;
    std::string Text;
    TRegeln Regeln;
    std::size_t Loesungen;
};

// Every case of the table as WieDieEngine, each with its number of solutions.
void TafelWieDieEngine(TEigeneSuche suche, const std::vector<TSuchfall>& faelle);

// The search on the layout, stopped by the progress hook at its first call (after
// 65536 nodes), says so; without a hook it finds `loesungen` solutions.
void FortschrittHaeltAn(TEigeneSuche suche, const std::string& text, std::size_t loesungen);

TRegeln MitNullen();
TRegeln Gleiche();
TRegeln Basis(int basis);
TRegeln BasisMitNullen(int basis);
TRegeln Ziffernmenge(std::uint64_t menge);
TRegeln Vorgabe(char32_t symbol, int ziffer);

// The layout's digits made "?" (probability frage of 8), letters (one letter per
// digit, probability buchstabe of 8), or kept.
std::string Maskiert(const std::string& text, int frage, int buchstabe, std::mt19937& zufall);
