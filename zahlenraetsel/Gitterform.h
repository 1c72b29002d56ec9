#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The grid page's fields and the five-line text form of a 3 × 3 grid:
//
//   ABC + DDE = FCF        row 1: cell, operator, cell, "=", cell
//    +     +     +         the operators between rows 1 and 2, one per column
//    CB + BGE = BCA        row 2
//    =     =     =         the line of "=" before the result row
//   AEE + CBG = DGAE       row 3, the results of the columns
//
// Each column is as wide as its longest cell; the cells stand right-aligned in
// it, as numbers do on paper, and the signs of the column lines under the middle
// of their column.

enum class TRechenzeichen { Plus, Minus, Mal, Durch };

struct TGitterFelder {
    std::array<std::u32string, 9> Zellen;              // row by row
    std::array<TRechenzeichen, 3> Zeilenzeichen{};      // the operator of each row
    std::array<TRechenzeichen, 3> Spaltenzeichen{};     // the operator of each column
};

// The character with which an operator is written in the text form: + − × :.
char32_t ZeichenVon(TRechenzeichen zeichen);

// Where a field of the grid stands in the text form: its line and columns (from
// 1, in code points, the last one included). Cells are 0 to 8, row operators 9
// to 11, column operators 12 to 14.
struct TFeldStelle {
    int Feld = 0;
    std::size_t Zeile = 0;
    std::size_t Von = 0;
    std::size_t Bis = 0;
};

struct TGitterText {
    std::u32string Text;  // five lines, each ended by a line feed
    std::vector<TFeldStelle> Stellen;
};

// Composes the text form; the cells are taken without the blanks around them.
TGitterText GitterTextBilden(const TGitterFelder& felder);

// The field that stands at, or nearest before, a place of the text form (the
// place of a refusal); -1 when no field stands on that line.
int FeldAn(const TGitterText& text, std::size_t zeile, std::size_t spalte);

// Splits a five-line text form back into fields: every operator (+ - − * × · / :
// ÷ and "=") is a token of its own, blanks separate, other characters make up the
// cells. Empty lines before and after the grid and carriage returns are ignored. Nothing when
// the text is not a 3 × 3 grid of that shape.
std::optional<TGitterFelder> GitterFelderLesen(std::u32string_view text);
