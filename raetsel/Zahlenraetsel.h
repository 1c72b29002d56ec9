#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Rechnung.h"

// Number puzzles in the layouts of paper, read from their text form into the
// engine's puzzle (Rechnung.h) together with the layout, so that every solution
// can be shown in the same form as the puzzle:
//
// - the magazine grid: rows of "cell op cell = cell" tied by column equations,
//   written as it looks on paper (an operator line between the rows, a line of
//   "=" before the last row);
// - the written long division (and multiplication) as taught in German schools,
//   each digit under the digit it belongs to.
//
// A cell is a number written with symbols, literal digits and "?", as in the
// engine. The rules of a run (Regeln.h) apply as they do to any other puzzle.

enum class TRaetselForm : std::uint8_t { Gitter, Schriftlich };

// Where a layout breaks: its line and column (from 1, in code points) and why.
struct TRaetselfehler {
    std::size_t Zeile = 0;
    std::size_t Spalte = 0;
    std::u32string Text;
};

// "Zeile L, Spalte S: message", the form in which a refusal names its place.
std::u32string RaetselfehlerText(const TRaetselfehler& fehler);

// A layout that was read: the equations it stands for, and where each number
// stands in the layout.
struct TZahlenraetsel {
    TRaetselForm Form = TRaetselForm::Gitter;
    // The equations of the layout; its symbols and "?" cells are the variables
    // whose digits the engine's solutions give.
    TRechnung Rechnung;
    // For a grid: its size in cells, and the numbers of the cells row by row,
    // the result row last (TRechnung::Zahlen indices).
    int Zeilen = 0;
    int Spalten = 0;
    std::vector<int> Zellen;
    // The layout itself, line by line, with the places of its numbers; filled and
    // read by the functions below only.
    std::vector<std::u32string> Vorlage;
    struct TStelle {
        int Zeile = 0;
        int Spalte = 0;  // where the number's first cell stands in its line
        int Zahl = 0;
    };
    std::vector<TStelle> Stellen;
};

// Reads a grid. Refused with line and column: a line missing or too many, a row
// without "=", an operator where a cell belongs or a cell where an operator
// belongs, rows or columns of different lengths.
std::variant<TZahlenraetsel, TRaetselfehler> GitterLesen(std::u32string_view text);

// Reads a written long division (or multiplication). A layout that does not fit
// the written method is refused with the line and column where it breaks.
std::variant<TZahlenraetsel, TRaetselfehler> SchriftlichLesen(std::u32string_view text);

// The layout with the digits of a solution put in (one digit per variable, as
// the engine's solutions give them), line by line as it looks on paper.
std::vector<std::u32string> AusgefuelltesRaetsel(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern);

// The number of each grid cell with the digits put in, row by row (as Zellen).
std::vector<std::u32string> ZellenMitZiffern(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern);

// The report block of one solution: the filled layout, an empty line, the
// symbols, their digits, "k-te Lösung" and an empty line, as in every report.
std::vector<std::u32string> RaetselLoesungsBlock(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern,
                                                 std::uint64_t nummer);
