#pragma once

#include <string>
#include <string_view>
#include <vector>

// A puzzle entry of the list: summand words joined by "+", then "=", then the sum
// word ("SEND+MORE=MONEY"). Any entry that contains "//" is a group header.

bool IstKopfzeile(std::u32string_view eintrag);

struct TEintragTeile {
    std::vector<std::u32string> Summanden;  // the summand lines, in order
    std::u32string Summe;
};

// Splits an entry as loading it into the input boxes does: every part before a
// "+" is a summand line, the part before the next "=" is the last summand line,
// and what remains is the sum. Parts are taken as they stand, empty ones too.
TEintragTeile EintragZerlegen(std::u32string_view eintrag);

// The same split as views into the entry, which must outlive them: a summand line
// costs a view, not a string of its own, so an entry of millions of summands
// needs little more than its own text.
struct TEintragAnsicht {
    std::vector<std::u32string_view> Summanden;
    std::u32string_view Summe;
};
TEintragAnsicht EintragAnsehen(std::u32string_view eintrag);

// Builds the entry of a puzzle from the summand box's lines (empty lines included)
// and the first line of the sum box.
std::u32string EintragBilden(const std::vector<std::u32string>& summandenZeilen, std::u32string_view summe);
