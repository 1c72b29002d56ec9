#pragma once

// Puzzles of every shape (subtraction, products, quotients, several equations,
// relations, other bases, fixed symbols): read, solved and reported by the engine
// in rechnung/. Additions of words under today's rules keep their own search and
// report (Loesen.h); Weg.h decides which road a puzzle takes.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Rechnung.h"
#include "Rechnungsbericht.h"
#include "Rechnungssuche.h"
#include "Regeln.h"
#include "Regelwahl.h"

class TDateiausgabe;
struct TZahlenraetsel;

// A solution on one line, as the hints name it.
using TEinzeilig = std::function<std::u32string(const std::uint8_t* ziffern)>;

// How the report shows a puzzle's solutions: the block of each (its lines, the
// last one empty), and the one line of a hint.
// Vorlage, when given, writes the blocks instead of Block, without allocating.
struct TBerichtsform {
    std::function<std::vector<std::u32string>(const std::uint8_t* ziffern, std::uint64_t nummer)> Block;
    TBlockVorlage* Vorlage = nullptr;
    TEinzeilig Einzeilig;
    // The searches of the report: the engine's, unless a layout brings its own
    // (a written division's or multiplication's, Raetselsuche.h). Without
    // Durchlaufen the engine streams the solutions in runs
    // (RechnungBlockweiseDurchlaufen).
    std::function<TDurchlauf(const TVorbereiteteRechnung&, const TLoesungsEmpfang&, const TRechnungsFortschritt&)>
        Durchlaufen;
    std::function<TDurchlauf(const TVorbereiteteRechnung&, std::uint64_t, const TZaehlFortschritt&)> Zaehlen =
        [](const TVorbereiteteRechnung& v, std::uint64_t grenze, const TZaehlFortschritt& fortschritt) {
            return RechnungZaehlen(v, grenze, fortschritt);
        };
    std::function<TRechnungsLoesungen(const TVorbereiteteRechnung&)> Loesen = [](const TVorbereiteteRechnung& v) {
        return RechnungLoesen(v);
    };
};

// Reads, checks and solves a puzzle of any shape and writes its report to
// `bericht` as `weise` says: each solution's block while the search streams them
// (RechnungDurchlaufen: bounded memory, the report's order), then the completion
// message to `meldungen`, then the run time and the number of symbols; or the
// JSON object (Berichten.h). A refusal (with the column where the text breaks,
// when it does) goes to `meldungen`. Returns false when refused.
bool RechnungLoesenUndBerichten(std::u32string_view text, const TRegeln& regeln, TDateiausgabe& bericht,
                                TDateiausgabe& meldungen, bool vorschlag = false, const TBerichtsweise& weise = {});
// The same for `gelesen`, what the reader made of `text`, from startzeit on (the
// start of the run time, taken before the reading).
bool RechnungLoesenUndBerichten(const std::variant<TRechnung, TLesefehler>& gelesen, std::u32string_view text,
                                std::chrono::steady_clock::time_point startzeit, const TRegeln& regeln,
                                TDateiausgabe& bericht, TDateiausgabe& meldungen, bool vorschlag,
                                const TBerichtsweise& weise);

// The same for a puzzle already read (from startzeit on, the start of the run
// time; `aufgabe` its text for JSON), its solutions shown in `form`: a refusal by
// the rules goes to `meldungen` after `vorsatz`; then each block, the completion
// message, the run time and the number of symbols, with vorschlag the hints.
// Progress goes to standard error (Fortschritt.h).
bool GeleseneRechnungBerichten(const TRechnung& rechnung, const TRegeln& regeln,
                               std::chrono::steady_clock::time_point startzeit, const TBerichtsform& form,
                               TDateiausgabe& bericht, TDateiausgabe& meldungen, bool vorschlag,
                               std::string_view vorsatz = "", const TBerichtsweise& weise = {},
                               std::u32string_view aufgabe = {});

// With vorschlag: after the report, the hints that make the puzzle unique (fixed
// symbols written as --vorgabe takes them, each with the solution it leaves), or
// the one line that it needs none. For an addition solved by its own search the
// hints come from the engine's run of the same puzzle.
void VorschlaegeBerichten(const TRechnung& rechnung, const TRegeln& regeln, TDateiausgabe& bericht);

// After the report: how a person solves the puzzle, step by step, and its
// difficulty.
void LoesungswegBerichten(const TRechnung& rechnung, const TRegeln& regeln, TDateiausgabe& bericht);
// The same for a layout of paper (a grid or a written calculation), redrawn in
// its own form after each step.
void LoesungswegBerichten(const TZahlenraetsel& raetsel, const TRegeln& regeln, TDateiausgabe& bericht);
