#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Bericht.h"
#include "Gleichung.h"
#include "Loesungssuche.h"
#include "Protokoll.h"
#include "Wortliste.h"

// The user-visible texts of the solver.
inline constexpr std::u32string_view TextKeineSummanden = U"Es gibt KEINE Summanden!";
inline constexpr std::u32string_view TextLeereSumme =
    U"Oskar Zwirbelmoos läßt grüßen, die unendliche Geschichte(das NICHTS)!";
inline constexpr std::u32string_view TextZuvieleSymbole = U"Zuviele Symbole!";

// Text of the refusal for a word longer than MaxBuchstaben letters.
std::u32string TextZuLangesWort(std::size_t buchstaben);

// The run state of one alphametic solve: preparation, search and report.
//
// A puzzle is a list of summand words and a sum word; every distinct character is
// a symbol (at most 10, numbered from 1 in order of first appearance, summands
// before the sum). The digit table `Ziffern` has ten slots, numbered 1 to 10;
// slot p holds the digit of symbol p, slots m+1..10 the digits not in use, so the
// ten slots always hold 0..9 once each. Each word table refers to slots, so
// permuting the slots re-values every word at once.
//
// The search is defined as an odometer of swaps over the slots: positions 1..K are
// enumerated, K = m for m <= 9 and K = 9 for m = 10 (the tenth symbol takes the
// digit left over). Position K turns fastest, and the assignments of symbols
// 1..K come in lexicographic order of their digits: 0 1 2, 0 1 3, ... 0 1 9,
// 0 2 1, ... Every arrangement is visited exactly once, 10!/(10-K)! in all (at
// most 3,628,800). `Zaehler` counts evaluations from 1. An assignment is a
// solution when no word begins with a zero and the summands add up to the sum;
// solutions are numbered in the order met.
//
// `Permutieren` makes exactly the odometer's run without visiting every
// assignment (Loesungssuche.h in suche/): it finds all solutions by a column search with
// carries, or by meeting in the middle on the balance below when that is cheaper,
// ranks them in the odometer's order, and replays the solution reports and
// progress calls at the counts the odometer would reach. A puzzle of ten symbols
// with few solutions costs about 0.01 to 0.2 ms instead of the odometer's 10 ms or
// more; a run with many solutions costs what reporting them costs.
//
// `PermutierenOdometer` is the odometer itself, kept as the reference. Each
// assignment differs from the one before by one swap (after the undo swaps that
// end a position's run), and it keeps the balance
//     sum over symbols p of Gewicht[p] * digit(p)
// up to date in O(1) per swap, where Gewicht[p] is the sum of the place values of
// p in the summands minus its place values in the sum. The addition holds exactly
// when the balance is 0; the leading-zero test is one table look-up at the slot
// that holds 0. So an evaluation costs the same however many or long the words
// are, and word values are computed only for solutions. The balance is exact:
// 64-bit arithmetic where the weights allow, 128-bit otherwise.
//
// Progress: after every evaluation whose `Zaehler` is a multiple of 16384 the
// search calls `Fortschritt` with round(Zaehler * 100 / 3628800), capped at 100.
// The divisor is 10! whatever the number of symbols, so fewer than 9 symbols
// never reach 100 %, and 4 symbols or fewer never call the hook. The hook may
// process window events; if it calls `Abbrechen`, the search stops after it.
class TLoeser {
public:
    static constexpr int MaxSymbole = ::MaxSymbole;
    static constexpr int MaxBuchstaben = ::MaxBuchstaben;
    static constexpr std::int32_t FortschrittsTakt = 16384;
    static constexpr std::int32_t AlleZuordnungen = 3628800;

    // Word table: the slot (1..10) of the symbol of each letter, and the length.
    using TWort = ::TWort;

    // The checks of a solve, before any table is built. Takes the lines of the
    // summand box and the first line of the sum box; skips empty summand lines
    // (lines are not trimmed), fills Summanden, Summe and Symbole, and returns the
    // refusal text for no summands, an empty sum or more than 10 symbols, in that
    // order; nullopt when the puzzle passes.
    std::optional<std::u32string> Vorbereiten(const std::vector<std::u32string>& summandenZeilen,
                                              std::u32string_view summenZeile);
    // The same for lines that are views into a caller's text, such as the parts of
    // a list entry: nothing of them is copied but the non-empty summands.
    std::optional<std::u32string> Vorbereiten(std::span<const std::u32string_view> summandenZeilen,
                                              std::u32string_view summenZeile);

    // Builds Woerter for the checked puzzle. Returns the error text
    // when a word has more than 15 letters; then no table is kept and no search
    // may run.
    std::optional<std::u32string> WortTabellenBauen();

    // In place of both steps, a puzzle whose word tables are already built (the
    // summands, then the sum, over the symbols in their order), such as the view of
    // an addition from the engine's model: fills Summanden, Summe, Symbole and
    // Woerter as the two steps would from the words. The puzzle must pass their
    // checks (at least one summand, 1 to 10 symbols, words of 1 to 15 letters, each
    // slot naming a symbol); otherwise it throws std::invalid_argument and keeps
    // nothing of it.
    void AdditionUebernehmen(std::u32string_view symbole, std::span<const TWort> woerter);

    // Starts a run's report: zero LoesungsZahl and Zaehler, fresh Loesungen and a
    // fresh Protokoll for the prepared puzzle. Called after WortTabellenBauen.
    void LaufBeginnen();

    // The whole search over m symbols with n = 10 digits (see above): the odometer's
    // run, made by the fast search when m is the puzzle's symbol count, by the
    // odometer otherwise. Returns false when stopped through Abbrechen, true when
    // the enumeration was exhausted.
    bool Permutieren(int m, int n);

    // The odometer with the balance evaluation, as described above.
    bool PermutierenOdometer(int m, int n);

    // The odometer's run over all symbols, made by the fast search of suche/: all
    // solutions found and ranked first, then replayed in rank order with the
    // progress calls in between, Ziffern holding the odometer's table at each.
    // When the run keeps no solutions (LoesungenBehalten false) and the puzzle has
    // more than StroemendeFunde, the odometer makes the run instead. Needs the word
    // tables; a stop must not be pending.
    bool PermutierenSchnell(TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);

    // The same odometer, but evaluating every assignment through Pruefen and
    // WortWert word by word: the plain reference that the fast evaluation must
    // match call for call. Costs O(letters) per assignment.
    bool PermutierenWoertlich(int m, int n);

    // Evaluates the assignment in Ziffern word by word: reports a solution, then
    // makes the progress call when Zaehler is a multiple of 16384.
    void Pruefen();

    // Value of a word under the current assignment; 0 when it begins with a zero.
    std::int64_t WortWert(const TWort& w) const;
    // Value of summand i (from 0) under the current assignment, computed when asked:
    // a solution's report is built from its digits, so nothing else needs it.
    // Throws std::out_of_range for an i past the summands.
    std::int64_t SummandenWert(std::size_t i) const;

    // Records the solution now in Ziffern: counts it, stores its digit string (when
    // LoesungenBehalten), sets SummenWert and calls LoesungGemeldet. Costs the same
    // however many summands the puzzle has.
    void LoesungMelden();

    // Appends the summary lines for a run of the given duration to Protokoll.
    void Laufbericht(std::chrono::milliseconds dauer);

    // Makes the progress call for the current Zaehler (the hook gets the rounded,
    // capped percentage); returns false when the search is to stop.
    bool FortschrittMelden();

    // Asks a running search to stop at its next progress call.
    void Abbrechen() { AbbruchGewuenscht = true; }
    bool AbbruchVerlangt() const { return AbbruchGewuenscht; }

    // Number of symbols of the prepared puzzle.
    int SymbolZahl() const { return static_cast<int>(Symbole.size()); }

    // Releases the run state of the last puzzle (the hooks stay), for instance
    // after the memory ran out.
    void Freigeben();

    // Run state, overwritten by each run.
    TWortliste Summanden;
    std::u32string Summe;
    std::u32string Symbole;
    std::array<std::uint8_t, MaxSymbole + 1> Ziffern{};  // slots 1..10; [0] unused
    std::vector<TWort> Woerter;                          // summands, then the sum
    std::int32_t Zaehler = 0;
    std::int64_t Gesamt = 0;
    std::int64_t SummenWert = 0;
    bool Gueltig = false;
    std::int32_t LoesungsZahl = 0;
    std::shared_ptr<TLoesungen> Loesungen = std::make_shared<TLoesungen>();
    std::shared_ptr<TProtokoll> Protokoll;

    // Whether LoesungMelden keeps each solution's digits in Loesungen, from which
    // Protokoll builds the solution blocks. A caller that takes every solution
    // from LoesungGemeldet as it comes sets it false: then a run holds no memory
    // in proportion to its solutions (Protokoll gets only the summary lines), and
    // the fast search keeps at most StroemendeFunde found solutions for its replay;
    // a puzzle with more runs through the odometer, which keeps none.
    bool LoesungenBehalten = true;
    std::size_t StroemendeFunde = 1 << 16;

    // Progress hook, called with 0..100 (see above). May be empty.
    std::function<void(int)> Fortschritt;
    // Called after each solution has been recorded, with its number. May be empty.
    std::function<void(std::int32_t)> LoesungGemeldet;

private:
    template <typename Zeilen>
    std::optional<std::u32string> VorbereitenAus(const Zeilen& summandenZeilen, std::u32string_view summenZeile);

    template <typename Bewertung>
    bool Odometer(int m, int n, Bewertung bewertung);

    bool AbbruchGewuenscht = false;
};
