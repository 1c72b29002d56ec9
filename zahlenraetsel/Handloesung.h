#pragma once

// Solving a puzzle by hand: the digits a person has given and struck for each
// variable, every move undoable, and the help of the window's mode "Selbst
// lösen" (Prüfen, Tipp, Aufdecken) from the engine and the explanation. Plain C++.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Rechnung.h"
#include "Regeln.h"

class TVorbereiteteRechnung;

// What a person has found so far: for every variable (the symbols, then the "?"
// cells) the digit given (-1 for none) and the digits struck (bit d).
struct THandstand {
    std::vector<int> Ziffer;
    std::vector<std::uint64_t> Gestrichen;
    bool operator==(const THandstand&) const = default;
};

// What Prüfen found: relations that can no longer hold with the digits given
// and struck (each alone), variables that share a digit where digits must
// differ, variables that put a 0 first, variables with every digit struck; and
// whether the whole puzzle has no solution left though no single one of these
// shows it.
struct THandpruefung {
    std::vector<int> Beziehungen;
    std::vector<int> Doppelt;
    std::vector<int> FuehrendeNull;
    std::vector<int> OhneZiffer;
    bool Unloesbar = false;
    bool Widerspruchsfrei() const
    {
        return Beziehungen.empty() && Doppelt.empty() && FuehrendeNull.empty() && OhneZiffer.empty() && !Unloesbar;
    }
};

// A hint: the explanation's next step from the person's state (its German
// sentence, the relation it looks at, -1 for none), or why there is none.
struct THandtipp {
    std::string Text;
    int Beziehung = -1;
    int Variable = -1;  // the variable the step fixes, -1 when it fixes none
    std::vector<std::pair<int, int>> Folgerungen;  // the step's values: variable = digit
    std::vector<std::pair<int, std::uint64_t>> Gestrichen;  // the digits it strikes (bit d) per variable
    bool Schritt = false;  // false: Text says why no step is given
};

class THandloesung {
public:
    // The puzzle and the rules of its page; the fixed symbols (Vorgaben) start
    // given and the digits outside the run's digit set struck, neither as a move.
    // nullopt when the rules refuse the puzzle.
    static std::optional<THandloesung> Anlegen(std::shared_ptr<const TRechnung> rechnung, const TRegeln& regeln);

    const TRechnung& Rechnung() const { return *rechnung_; }
    const TRegeln& Regeln() const { return regeln_; }
    int VariablenZahl() const { return rechnung_->VariablenZahl(); }
    const THandstand& Stand() const { return stand_; }
    // The variable's name as the table shows it: its symbol, or "?1" for the first "?" cell.
    std::u32string Name(int variable) const;

    // The moves; each is one step of the undo history and false when it changes
    // nothing. Streichen strikes a digit (again: unstrikes it); on the digit
    // given it takes the digit back. Setzen gives a digit (unstriking it) and,
    // where symbols take different digits, strikes it for every other symbol;
    // on the digit given already it takes it back. Loeschen takes the digit back.
    bool Streichen(int variable, int ziffer);
    bool Setzen(int variable, int ziffer);
    bool Loeschen(int variable);
    bool Rueckgaengig();
    bool Wiederholen();
    bool KannRueckgaengig() const { return !zurueck_.empty(); }
    bool KannWiederholen() const { return !vor_.empty(); }
    // Takes the last move back without keeping it for Wiederholen (a click that
    // a double click turns into a Setzen).
    bool LetztenZugVerwerfen();
    // The state as a whole (a file read back); a move of its own.
    bool StandSetzen(const THandstand& stand);

    // For the drawing: the digits each variable can still take (one bit: given).
    std::vector<std::uint64_t> Bekannt() const;
    THandpruefung Pruefen() const;
    THandtipp Tipp();
    // Gives one variable its digit of the solution (the one the next step would
    // fix, else the first without a digit) as a move; the variable, or -1 when
    // every variable has its digit, the puzzle has no solution or its search is
    // too long to find one (Tipp then says so too).
    int Aufdecken();
    // Every variable has a digit, and they solve the puzzle under the rules.
    bool Geloest() const;

    // The state as text, for the file beside the puzzle's; and read back (nullopt
    // when the text does not belong to this puzzle or does not read).
    std::string Speichertext() const;
    std::optional<THandstand> StandLesen(const std::string& text) const;

private:
    THandloesung(std::shared_ptr<const TRechnung> rechnung, const TRegeln& regeln,
                 std::shared_ptr<const TVorbereiteteRechnung> vorbereitet);
    bool Zug(const THandstand& neu);
    // Undo and redo: the state goes onto one stack, the top of the other
    // becomes the state; false when that one is empty.
    bool Umschichten(std::vector<THandstand>& von, std::vector<THandstand>& nach);
    bool IstSymbol(int variable) const { return variable < rechnung_->SymbolZahl(); }
    // Whether the table has the cell of this variable and digit.
    bool Feld(int variable, int ziffer) const
    {
        return variable >= 0 && variable < VariablenZahl() && ziffer >= 0 && ziffer < regeln_.Basis;
    }
    std::uint64_t AlleZiffern() const;
    // A solution (one digit per variable) that keeps the symbols' digits given,
    // else the puzzle's first; empty when it has none or the search is too long.
    std::vector<std::uint8_t> LoesungZumStand() const;

    std::shared_ptr<const TRechnung> rechnung_;
    TRegeln regeln_;
    std::shared_ptr<const TVorbereiteteRechnung> vorbereitet_;
    THandstand stand_;
    std::vector<THandstand> zurueck_;
    std::vector<THandstand> vor_;
    std::vector<std::string> gezeigt_;  // hints given whose conclusion the table cannot hold
};
