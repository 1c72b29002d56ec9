#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Rechnung.h"

// The report block of one solution of a puzzle of any shape: each equation with
// the digits put in (one line each, the puzzle's own operators and relations, a
// binary operator or relation between single blanks), an empty line, the symbols,
// their digits (0-9, then A-Z), "k-te Lösung" and an empty line, so that the
// assignment is found as in the report of an addition.
std::vector<std::u32string> LoesungsBlock(const TRechnung& rechnung, const std::uint8_t* ziffern,
                                          std::uint64_t nummer);

// The end of a solution's block, after the puzzle with its digits and an empty
// line: the symbols, their digits, "k-te Lösung" and an empty line.
std::vector<std::u32string> ZuordnungsZeilen(const TRechnung& rechnung, const std::uint8_t* ziffern,
                                             std::uint64_t nummer);

// One equation (from 0) with the digits put in; the cells that are not variables
// keep their digit.
std::u32string GleichungMitZiffern(const TRechnung& rechnung, std::size_t gleichung, const std::uint8_t* ziffern);

// The equation as written, blanks as in the report, symbols in place.
std::u32string GleichungAlsText(const TRechnung& rechnung, std::size_t gleichung);

// The block of LoesungsBlock as UTF-8 bytes, each line ended by a line feed, for a
// report written while the solutions come. Every cell of a number is one digit
// character, so the block's shape is fixed for a puzzle: it is a template, filled
// in place with one copy, one byte per variable cell and the solution's number: no
// allocation and no conversion per solution.
class TBlockVorlage {
public:
    explicit TBlockVorlage(const TRechnung& rechnung);

    // The most bytes that Schreiben writes.
    std::size_t HoechstGroesse() const { return vorlage.size() + ZahlHoechstens + schluss.size(); }

    // Writes the block of solution `nummer` (from 1) with the digits of the
    // variables in `ziffern` from `ziel` on; returns the end.
    char* Schreiben(char* ziel, const std::uint8_t* ziffern, std::uint64_t nummer) const
    {
        static constexpr char Zeichen[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        std::memcpy(ziel, vorlage.data(), vorlage.size());
        for (const TStelle stelle : stellen)
            ziel[stelle.Versatz] = Zeichen[ziffern[stelle.Variable]];
        char* ende = ziel + vorlage.size();
        ende = std::to_chars(ende, ende + ZahlHoechstens, nummer).ptr;
        std::memcpy(ende, schluss.data(), schluss.size());
        return ende + schluss.size();
    }

private:
    static constexpr std::size_t ZahlHoechstens = 20;

    struct TStelle {
        std::size_t Versatz;  // of a digit in the template
        std::size_t Variable;  // whose digit goes there
    };

    std::string vorlage;  // the block up to the solution's number
    std::vector<TStelle> stellen;
    std::string schluss;  // "-te Lösung", line feed, the empty line
};
