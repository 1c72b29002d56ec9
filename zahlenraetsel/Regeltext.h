#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "Regeln.h"

// The two rule fields of the window, read into the rules of a run (Regeln.h).
//
// Vorgaben: fixed symbols "X=d", separated by commas or blanks ("W=9, E=4"); a
// symbol is one character, d a decimal digit. Erlaubte Ziffern: digits and ranges
// separated by commas ("1-9", "0,2-9"); empty means every digit. In base 10 a
// digit is one decimal digit; in another base (the page "Gleichungen") its
// decimal number or, past 9, its letter as the report writes it ("D=A", "1-F").

// Why a field could not be read: the field, the column (from 1, in code points)
// where the trouble starts, and the message.
struct TRegeltextFehler {
    enum class TFeld { Vorgaben, Ziffern } Feld = TFeld::Vorgaben;
    std::size_t Spalte = 0;
    std::u32string Text;
};

// The base of the rules is set to basis.
std::variant<TRegeln, TRegeltextFehler> RegelnLesen(std::u32string_view vorgaben, std::u32string_view ziffern,
                                                    int basis = 10);
