#pragma once

// The explanation of a puzzle of any shape, step by step as a person solves it.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Rechnung.h"
#include "Regeln.h"
#include "Rechnungssuche.h"
#include "Zahlenraetsel.h"

// How it reasons. Every relation "=" whose sides are sums and differences of
// numbers (each possibly times a constant) is read as a linear equation and
// written in columns: column k (Spalte 1 the units) says  summands of the column +
// carry into it = the other side's digits + base · carry out, the carry into
// column k named Ük. Literal digits stand in the columns as given, "?" cells are
// digits of their own, a fixed symbol (--vorgabe) is a given value, digit sets,
// bases, leading zeros and equal digits are the run's rules.
//
// The state: for every variable the digits it can still take, for every carry its
// values, and relations Y = X + k found between two letters. A step looks at one
// place, tries every combination of the digits its letters can still take
// (distinct where the rules say so, a relation known between them kept), and
// strikes what fits none. A digit that a letter has taken is struck from the
// others at once (part of the step that fixed it).
//
// The kinds of step, by rank from easy to hard (TSchrittArt):
//   0 Vorgabe          a hint (--vorgabe), used as given (a literal digit stands
//                      in its column as given)
//   1 FuehrendeZiffer  a column with one letter and a carry only: the leading digit
//                      of a longer sum (M = 1)
//   1 Folge            a relation Y = X + k where one of them is known
//   2 Spalte           one column with its carries (O = 0, S = 9, parity, X + Y
//                      ending in Y)
//   2 Beziehung        one column leaves two letters tied: N = E + 1
//   3 Einsetzen        a column with a relation found before substituted
//                      (N + R + Ü2 = E + 10 with N = E + 1 gives R + Ü2 = 9)
//   3 ZweiSpalten      two neighbouring columns as one equation, the carry
//                      between them left open
//   3 Endziffern       the last k digits of a product (an equation of sums,
//                      differences, products and powers holds modulo base^k):
//                      P · P ends in Y
//   4 Schranke         bounds of the whole numbers from the smallest and largest
//                      digits left, for every relation (HIP · HIP has six digits
//                      only with H at least 3)
//   4 Rechnung         a relation that is not linear (a product, a quotient, a
//                      power, a comparison): every combination of its letters'
//                      digits is computed, and what fits none is struck; the
//                      fallback for every shape
//   5 Fallunterscheidung  no step is left: one letter's digits, each followed
//                      through; a case refuted by a single step is one row of a
//                      table, the others an "Annahme" (the letter: among those
//                      with the fewest digits, the one whose cases the next few
//                      steps leave open the fewest)
// The next step is always one that fixes a digit or a relation (or refutes the
// case) of the lowest rank; only when there is none, one that fixes a carry; then
// one that narrows a letter to four digits or fewer; a case split only when no
// such step is left. A letter narrowed to more than four digits keeps them all
// (nothing is used that the text does not say).
//
// Difficulty ("Schwierigkeit", 1 to 5), from the ranks of the deductions used and
// the case splits: how many cases had to be followed to a contradiction, how deep
// the splits nest. Only splits that refute a case count (a split in which every
// case has solutions only tells the solutions apart); a refuted case is a row of
// a table when one step refutes it, else an assumption followed; the effort is
// the assumptions followed plus half the rows of tables.
//   1  no case split, single columns only (rank 2 at most): janko.at's grid
//   2  no case split, relations substituted, two columns at once, the last
//      digits of a product (rank 3): SEND + MORE = MONEY; or one short table
//      (at most six rows, nothing nested, rank 3 at most): TEN + TEN + FORTY =
//      SIXTY
//   3  no case split but bounds or computed relations (rank 4); or splits that
//      do not nest, with an effort of 8 at most
//   4  splits nested at most three deep, an effort of 36 at most: DONALD +
//      GERALD = ROBERT, KARIN + KLAUS = SPIELE; or solutions left to the search
//      (listed below), as for a puzzle printed only with a hint (EINS + EINS =
//      ZWEI without W = 9 has eleven solutions)
//   5  more: splits nested four deep, or an effort above 36
// Over the built-in collection the levels hold 6, 70, 123, 185 and 85 puzzles.
// A puzzle with many solutions is followed until no step is left; then its
// solutions are counted and the first ten listed (the text stays a few hundred
// lines at most: after 250 lines, a redrawn layout counted as one, no case is
// split any more).
//
// Cost: the engine's solutions are computed once (RechnungLoesen), to count and
// list those of a branch; a place tries at most 20,000 combinations, and a place
// that changed nothing is not tried again while its letters and carries stay the
// same. The whole collection takes about three seconds (bench_erklaerung), SEND +
// MORE = MONEY about 50 µs, janko.at's grid about 0.15 ms.

enum class TSchrittArt : std::uint8_t {
    Vorgabe,
    FuehrendeZiffer,
    Folge,
    Spalte,
    Beziehung,
    Einsetzen,
    ZweiSpalten,
    Endziffern,
    Schranke,
    Rechnung,
    Fallunterscheidung,
    Annahme,
    Widerspruch,
    Loesung,
    Loesungsliste
};

// The rank of a kind of step (above) and its German name.
int SchrittRang(TSchrittArt art);
const char* SchrittName(TSchrittArt art);

// Two letters tied by a column: Y = X + Abstand.
struct TVerknuepfung {
    int X = -1;
    int Y = -1;
    int Abstand = 0;
};

struct TSchritt {
    TSchrittArt Art = TSchrittArt::Spalte;
    int Beziehung = -1;  // the relation used (TRechnung::Beziehungen), -1 for none
    int Spalte = -1;     // its column (0 = units), -1 for a whole relation
    std::vector<std::pair<int, int>> Annahmen;     // the case of its branch: (variable, digit)
    std::vector<std::pair<int, int>> Folgerungen;  // values concluded: variable = digit
    std::vector<std::pair<int, std::uint64_t>> Gestrichen;  // digits struck (bit d) per variable
    std::optional<TVerknuepfung> Verknuepfung;     // a relation concluded
    std::vector<std::uint64_t> Bekannt;            // after it: the digits each variable can take
    std::vector<std::uint8_t> Loesung;             // Loesung: its digits, one per variable
    std::size_t Loesungszahl = 0;                  // Loesung: 1; Loesungsliste: the solutions of its branch
    std::string Text;                              // the German sentence (UTF-8)
};

struct TErklaerung {
    std::vector<TSchritt> Schritte;
    std::vector<std::string> Zeilen;  // the German text, line by line (UTF-8)
    std::vector<bool> Gezeichnet;     // per line: whether it redraws the puzzle with the digits known
    int Schwierigkeit = 1;
    int Fallunterscheidungen = 0;  // letters split (in splits that refute a case)
    int Tiefe = 0;                 // deepest nesting of those splits
    int VerfolgteAnnahmen = 0;     // refuted cases followed over more than one step
    int Tabellenzeilen = 0;        // refuted cases of one step (a row of a table)
    int HoechsterRang = 0;         // of the deductions used
    std::size_t Loesungen = 0;
};

// The explanation of a puzzle under the rules; nullopt when the rules refuse the
// puzzle (RechnungVorbereiten) or the puzzle has no variables.
std::optional<TErklaerung> ErklaerungFinden(const TRechnung& rechnung, const TRegeln& regeln);

// The same for a layout of paper (a grid, a written division or multiplication):
// after each step that fixes digits the layout itself is redrawn, indented under
// the step, with the digits known put in and the other cells as their symbols or
// "?" (inside a case of a split on the layout's one line, RaetselEinzeilig), and
// each solution is written on that one line.
std::optional<TErklaerung> ErklaerungFinden(const TZahlenraetsel& raetsel, const TRegeln& regeln);

// The same, the engine's search for the solutions (the only part whose cost grows
// with the puzzle's search space) under a progress hook (Rechnungssuche.h): nullopt
// also when the hook stopped it, so that a window can cancel it or bound its time.
std::optional<TErklaerung> ErklaerungFinden(const TRechnung& rechnung, const TRegeln& regeln,
                                            const TRechnungsFortschritt& fortschritt);

// Whether the explanation is rated at most `hoechstens`: the answer of
// ErklaerungFinden's Schwierigkeit <= hoechstens (false where it gives nullopt),
// found sooner where it can stop: as soon as what was used so far rates it
// higher (a deduction of a rank too high, too many cases refuted, solutions
// left to the search, and for a puzzle of one solution at most, where every
// split refutes a case, a split begun or nested too deep). For the inventor,
// which rates every unique puzzle it finds.
bool SchwierigkeitHoechstens(const TRechnung& rechnung, const TRegeln& regeln, int hoechstens);
