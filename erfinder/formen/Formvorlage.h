#pragma once

// An invented puzzle before its symbols are chosen: the lines of its layout with
// a mark for every digit cell, the digit of each cell, and the equations that
// must not give themselves away alone; and its writing with letters, picture
// symbols or as a skeleton of "?" cells.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Formoptionen.h"

class TFormzufall;

struct TFormvorlage {
    // Cell k stands in the lines as the character ErsteZellmarke + k, from the
    // last plane of private use, which no layout reader sees.
    static constexpr char32_t ErsteZellmarke = 0x100000;

    TForm Form = TForm::Gitter;
    std::vector<std::u32string> Zeilen;
    std::vector<std::uint8_t> Ziffern;  // the digit of each cell
    // Single equations of the puzzle in the engine's notation (with the marks),
    // each of which must leave more than one way to fill it when taken alone.
    std::vector<std::u32string> Einzelgleichungen;

    // New cells for the digits of a number (most significant first); returns the
    // number as marks.
    std::u32string Zahl(const std::vector<std::uint8_t>& ziffern);
};

// The digits of `wert` in `basis`, most significant first (0 gives one digit 0).
std::vector<std::uint8_t> Ziffernfolge(std::uint64_t wert, int basis);

// The number of digits of `wert` in `basis` (1 for 0).
int Stellenzahl(std::uint64_t wert, int basis);

// base^n, for the small powers of the generators.
std::uint64_t Potenz(int basis, int n);

// How a generator draws the sizes of its numbers for a range of difficulty:
// any size of the run's bounds, or mostly the smallest (three draws in four)
// or mostly the largest. Smaller numbers give harder grids and divisions,
// larger ones easier (a division of 6 digits by 3 is rated 2 six times as
// often as one of 4 to 5 by 2, one of 3 by 1 is rated 4 three times as often).
enum class TGroessenwahl : std::uint8_t { Beliebig, Klein, Gross };

// The digits of a number, from `stellen` by `wahl`.
int StellenZiehen(const TStellen& stellen, TGroessenwahl wahl, TFormzufall& zufall);

// `text` with every mark replaced by zeichen(cell).
std::u32string MarkenErsetzen(std::u32string_view text, const std::function<char32_t(int)>& zeichen);

// The layout's lines with every mark replaced, joined by line feeds (the last
// line ends with one too).
std::u32string Vorlagentext(const TFormvorlage& vorlage, const std::function<char32_t(int)>& zeichen);

// How many symbols the pool of a kind of symbols has: the most digits a base
// may have for it.
int Vorratsgroesse(TSymbolart art);

// A symbol for every digit of the base, distinct, drawn from the pool in a random
// order. Letters are the consonants without Y and X (X is too like ×): a word of
// them cannot be a word of a language by accident.
std::u32string SymbolZuordnung(TSymbolart art, int basis, TFormzufall& zufall);

// Whether every digit of the puzzle lies in the run's digit set (always, when the
// run sets none).
bool ZiffernErlaubt(const TFormvorlage& vorlage, const TRegeln& regeln);
