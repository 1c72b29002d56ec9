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
    // The layout itself, line by line (outer empty lines and trailing blanks
    // dropped), and every number written in it with its place: for a grid the
    // cells row by row, for a division the lines from the top. Filled and read by
    // the functions below only.
    std::vector<std::u32string> Vorlage;
    struct TStelle {
        int Zeile = 0;   // from 0, in Vorlage
        int Spalte = 0;  // where the number's first cell stands in its line, from 0
        std::vector<TZelle> Zellen;  // variables as in Rechnung, or literal digits
    };
    std::vector<TStelle> Stellen;
    // For a grid: the operators between the cells of each row (Spalten - 1 per
    // row, the last one "="), and those of the operator lines between the rows
    // (Spalten per line, Zeilen - 2 lines; the line of "=" is not kept).
    std::u32string Zeilenzeichen;
    std::u32string Spaltenzeichen;
    // For a written calculation: the sign of its first line as written (: ÷ /
    // for a division, · ⋅ * × for a multiplication).
    char32_t Rechenzeichen = 0;
};

// Reads a grid. Its size: R rows of cells (R >= 3), each of C cells (C >= 3):
// C - 1 operands joined by operators, "=", the result; between two rows a line
// of C operators, one per column, and before the last row a line of C "=".
// Column k then reads "row 1 op row 2 op ... = last row", every row and every
// column is an equation, with the engine's precedence (* and / before + and -).
// The 3 x 3 grid of the magazines has five lines. Tokens are separated by any
// amount of blanks (an operator may also touch a cell); the operators need not
// stand exactly under the gaps. Operators: + - − – * × · ⋅ : / ÷; a cell is a word
// of symbols, literal digits and "?", one code point each; the engine's other
// operator characters (^ ( ) ; < > ≤ ≥ ≠) cannot stand in a grid. Empty lines
// before and after the grid and trailing blanks are ignored; lines end at LF,
// CR LF or CR (TextZeilen). Symbols are numbered in order of first appearance,
// row by row; each "?" cell is one unknown digit, shared by its row and column.
// Refused with line and column: a line missing or too many, a row without "=",
// an operator where a cell belongs or a cell where an operator belongs, rows of
// different lengths, an operator line with the wrong number of operators.
std::variant<TZahlenraetsel, TRaetselfehler> GitterLesen(std::u32string_view text);

// Reads a written long division (or multiplication) as taught in German schools:
//
//      WGVKW : WJD = KS        dividend : divisor = quotient (also ÷ or /)
//     -WSNS                    divisor times the first quotient digit ("-" optional, also − or –)
//      ----                    a line of dashes (- − _ – —)
//        KYW                   the difference, the next dividend digit brought down
//       -DDN                   divisor times the next quotient digit
//        ---
//        NKN                   the final remainder
//
// Columns count code points (a tab is one). The last cell of every line below
// the first stands under the dividend digit it belongs to; that fixes the
// quotient digit of each subtraction and how many digits are brought down. A
// quotient digit 0 is written in either of two ways, decided by the layout for
// each such digit, and both may stand in one layout:
//
// - with no step of its own: its dividend digit is brought down as well, so the
//   line of the difference ends one column further to the right for each such
//   digit; every quotient digit between two steps, and after the last one, is
//   0. In 6035 : 6 = 1005, after 6 - 6 = 0 the digits 0, 3 and 5 are brought
//   down, and the line shows 35 under the 3 and the 5 (or 0035, the difference 0
//   written before them);
// - with a step of its own, as German schools often write it: a subtrahend 0
//   (divisor times 0) stands under the line's last digit, and the line below it
//   is the line's number again with the next digit brought down. 4836 : 12 = 403
//   is written 48 under 48, then 03 (the difference 0, the 3 brought down), -0,
//   then 36, -36 and the remainder 0.
//
// The line below a subtraction is the difference followed by the digits brought
// down. A difference of 0 shows only its brought-down digits (without their
// leading zeros), or is written as the digit 0 under the subtrahend's last
// digit; so a line may begin with 0 exactly there, when the difference has one
// digit. Otherwise no written number begins with 0, except a final remainder
// and a subtrahend written as the single digit 0. The quotient has one digit for
// every dividend digit from the first subtraction's on.
//
// The equations, for step j with subtrahend S, quotient digit q, the number W it
// is taken from (the dividend's first digits, then the line above), the line
// below T and the e digits B brought down:  S = divisor * q,  T = (W - S) * 10^e
// + B,  W - S < divisor, and the final remainder < divisor; every quotient digit
// without a step is 0. B, q, single-cell lines and a line T of e + 1 cells are
// written as 1B - 10^e, 1q - 10, 1T - 10 and 1T - 10^(e+1), numbers that begin
// with a literal 1, so that the rule against leading zeros binds the written
// lines only where the written method never puts a 0 first; a step's q is 0
// exactly when its S is. Symbols are numbered in order of first appearance,
// line by line; each "?" is one unknown digit.
//
// Refused with line and column: no ":" or "=" in the first line, a subtrahend or
// remainder that does not stand under the dividend, a missing line of dashes or
// remainder, more steps than quotient digits, a quotient of the wrong length, a
// digit brought down too few or too many, more than one number in a line, a
// literal 0 written before other digits anywhere but as a difference 0 under
// the subtrahend's last digit (04836 : 12, -00, a line 036 under 48036).
//
// A first line with a multiplication sign (· ⋅ * ×) and no division sign is a
// written multiplication:
//
//     ABC · BA                 factor · factor, then a line of dashes (optional)
//         DEB                  the first factor times each digit of the second,
//          FDA                 each ending under its digit (a "+" before it optional)
//        ----                  a line of dashes
//        GAHA                  their sum, ending under the last digit
//
// A digit 0 of the second factor has the partial product 0 (one cell); with a
// one-digit second factor the product follows at once. The equations: each
// partial product P = first factor * (1d - 10) for its digit d, the sum of the
// partial products shifted, and the sum = first factor * second factor.
std::variant<TZahlenraetsel, TRaetselfehler> SchriftlichLesen(std::u32string_view text);

// The layout with the digits of a solution put in (one digit per variable, as
// the engine's solutions give them), line by line as it looks on paper.
std::vector<std::u32string> AusgefuelltesRaetsel(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern);

// The layout with its numbers written as given, one text per number of Stellen
// (each of one code point per cell), line by line as it looks on paper: the
// writer of AusgefuelltesRaetsel, also for a layout filled only in part (a cell
// still open written as its symbol or "?").
std::vector<std::u32string> RaetselMitZahlen(const TZahlenraetsel& raetsel, const std::vector<std::u32string>& zahlen);

// The number of each grid cell with the digits put in, row by row (as Zellen).
std::vector<std::u32string> ZellenMitZiffern(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern);

// The solution on one line, for the hints after a report: a grid's rows joined
// by "; ", a division as "dividend : divisor = quotient Rest remainder".
std::u32string RaetselEinzeilig(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern);
// The same with the numbers written as given (as for RaetselMitZahlen).
std::u32string RaetselEinzeilig(const TZahlenraetsel& raetsel, const std::vector<std::u32string>& zahlen);

// The report block of one solution: the filled layout, an empty line, the
// symbols, their digits, "k-te Lösung" and an empty line, as in every report.
std::vector<std::u32string> RaetselLoesungsBlock(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern,
                                                 std::uint64_t nummer);
