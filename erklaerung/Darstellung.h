#pragma once

// The German wording of the explanation: names of letters, carries and columns,
// sets of digits, a column as an equation, the puzzle redrawn with the digits known.

#include <cstdint>
#include <string>
#include <vector>

#include "Linear.h"
#include "Spaltenpruefung.h"
#include "Rechnung.h"

// The text with each number that a layout writes as (1X - 10), so that it may
// begin with 0, written as X (a quotient digit, a remainder, digits brought down).
std::string OhneFreieNull(const std::string& text);

struct TDarstellung {
    const TRechnung& Rechnung;
    int Basis = 10;

    // A variable: its symbol, or "?₃" for the third "?" cell (from 1).
    std::string Name(int variable) const;
    // A digit's value in a sentence: decimal ("S = 15" in base 16), since the
    // letters A-Z may be symbols of the puzzle.
    std::string Ziffer(int ziffer) const;
    // A digit in a cell of a number: 0-9, then "[15]" while symbols still stand
    // beside it; with every digit known 0-9, then A-Z as in the report.
    std::string Zelle(int ziffer, bool alleBekannt) const;
    // The carry into column c (from 0): "Ü" and the column's number from 1.
    static std::string Uebertrag(int spalte);
    // "Spalte 3 (Hunderter)"; the names of the places in base 10 only.
    std::string Spaltenname(int spalte) const;
    // "2, 3 oder 5" for the digits of the mask (plus versatz each); "2, 3 und 5"
    // with und.
    std::string Aufzaehlung(std::uint64_t maske, std::int64_t versatz = 0, bool und = false) const;
    // Column c of the relation as a person writes it: the positive summands and the
    // carry in on the left, the others and base times the carry out on the right,
    // a repeated summand as 6·T.
    std::string Spaltengleichung(const TLinearGleichung& gleichung, int spalte) const;
    // "a + 2·b + Ü3" from terms with names: the positive ones (negative = false) or
    // the negated negative ones, and a constant at the end; "0" when empty.
    static std::string Seite(const std::vector<std::pair<std::string, std::int64_t>>& terme, std::int64_t konstante);
    // The equations with the digits known put in (a variable with one digit left),
    // joined by "; ".
    std::string Gezeichnet(const std::vector<std::uint64_t>& bekannt) const;
    // An expression of the puzzle (a node of TRechnung::Knoten), each number cut to
    // its last stellen digits (0: whole), with · for products.
    std::string Ausdruck(int knoten, int stellen = 0) const;
    // "a, b und c".
    static std::string Liste(const std::vector<std::string>& teile);
    // "N = E + 1".
    std::string Verknuepfung(const TVerknuepfung& verknuepfung) const;
    // A relation (TRechnung::Beziehungen) as an expression, its numbers cut to their
    // last stellen digits (0: whole).
    std::string Beziehung(int beziehung, int stellen = 0) const;
    // The sentence of a step at columns up to its conclusions: where (the equation
    // first when mitGleichung), the column as written, and with what is known put
    // in (digits, carries, relations substituted) the column as it then reads; a
    // column that no longer adds up reads "11 = 13".
    std::string Spaltensatz(const TLinearGleichung& gleichung, const std::vector<TSpalte>& spalten,
                            const TSpaltenort& ort, const TStand& st, bool mitGleichung) const;
    // One equation as written.
    std::string GleichungText(int beziehung) const;
};
