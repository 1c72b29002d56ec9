#pragma once

// What a run of the form generators asks for: the form, its sizes and symbols,
// and the rules under which every puzzle has exactly one solution.

#include <cstdint>

#include "Regeln.h"

enum class TForm : std::uint8_t { Gitter, Division, Multiplikation };

// Letters (a pool without vowels), picture symbols, or a skeleton of "?" cells
// with a few digits given.
enum class TSymbolart : std::uint8_t { Buchstaben, Bilder, Fragezeichen };

enum class TRestwahl : std::uint8_t { Beliebig, Mit, Ohne };

// A number of digits from Von to Bis.
struct TStellen {
    int Von = 0;
    int Bis = 0;
};

// A range of the explanation's difficulty (Erklaerung.h), 1 to 5; the whole
// range asks for no rating at all.
struct TStufen {
    int Von = 1;
    int Bis = 5;
    bool Alle() const { return Von <= 1 && Bis >= 5; }
};

// The operators a grid may use, as bits.
enum TGitterzeichen : unsigned { Plus = 1, Minus = 2, Mal = 4, Durch = 8, AlleGitterzeichen = 15 };

struct TFormOptionen {
    TForm Form = TForm::Gitter;
    // The rules of the uniqueness check: distinct digits always; the base, the
    // digit set of the symbols and leading zeros as the run gives them.
    TRegeln Regeln;
    TSymbolart Symbole = TSymbolart::Buchstaben;
    // Grid: the digits of every one of its nine numbers.
    TStellen Stellen{2, 3};
    // Division: dividend and divisor; multiplication: the first and the second factor.
    TStellen Erste{4, 6};
    TStellen Zweite{2, 2};
    unsigned Rechenzeichen = AlleGitterzeichen;
    // Division: whether the final remainder is 0.
    TRestwahl Rest = TRestwahl::Beliebig;
    // Division: a quotient digit 0 gets a step of its own ("-0"), as German
    // schools write it; otherwise its dividend digit is brought down at once.
    bool NullSchritt = false;
    // Only puzzles whose explanation is rated inside this range: the sizes of
    // the numbers steer towards it (TGroessenwahl, Formvorlage.h; a grid's in
    // Gittererfinder.cpp), and so do the digits given (Formbeschriftung.h).
    TStufen Schwierigkeit;
};
