#pragma once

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

// The blocks of LoesungsBlock as UTF-8 bytes, each line ended by a line feed,
// for a report written while the solutions come, numbered 1, 2, ... in the order
// they are written. Every cell of a number is one digit character, so the
// block's shape is fixed for a puzzle: it is a template, copied in steps of 16
// bytes, one byte per variable cell ('0' + digit up to base 10, else by table),
// then the solution's number, kept as text and counted on in place, with
// "-te Lösung" and the empty line, copied the same way. No allocation, no
// conversion, no division and no call per solution.
//
// What a solution costs (bench_bericht, '???+???=1???', blocks of 34 to 39
// bytes, written to /dev/null through TAusgabe): about 6 ns (NurSchreiben). The
// whole report of that puzzle, about 120 ns a solution on a loaded machine, is
// about 4.4 times the addition's (Strom against Blockweise/AlleLoesungen, 27
// ns); of it the search alone takes about 100 ns (NurZaehlen, 3.7 times the
// addition's report), the engine's collecting, sorting and handing on of its
// runs about 12 ns (Gestroemt), the writing the rest.
class TBlockVorlage {
public:
    // For the digits of a base (above 10 the letters A-Z too).
    explicit TBlockVorlage(const TRechnung& rechnung, int basis = 36);

    // The most bytes that Schreiben writes (the block, and up to Ueberhang bytes
    // past its end, which the next block writes over).
    std::size_t HoechstGroesse() const { return laenge + schluss.size(); }

    // Writes the block of the next solution with the digits of the variables in
    // `ziffern` from `ziel` on; returns the end.
    char* Schreiben(char* ziel, const std::uint8_t* ziffern)
    {
        static constexpr char Zeichen[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        Kopieren(ziel, vorlage.data(), laenge);
        if (nurZiffern) {
            for (const TStelle stelle : stellen)
                ziel[stelle.Versatz] = static_cast<char>('0' + ziffern[stelle.Variable]);
        } else {
            for (const TStelle stelle : stellen)
                ziel[stelle.Versatz] = Zeichen[ziffern[stelle.Variable]];
        }
        char* ende = ziel + laenge;
        const std::size_t n = schluss.size() - Ueberhang - zahlAnfang;
        Kopieren(ende, schluss.data() + zahlAnfang, n);
        // Counted on after the copy: the copy of the next block reads the number
        // long after this write, not straight after it.
        Weiterzaehlen();
        return ende + n;
    }

private:
    static constexpr std::size_t ZahlHoechstens = 20;
    static constexpr std::size_t Ueberhang = 16;

    // n bytes in steps of 16: no call, and up to 15 bytes more, read from the
    // padding of `von` and written where the next block goes.
    static void Kopieren(char* nach, const char* von, std::size_t n)
    {
        for (std::size_t i = 0; i < n; i += Ueberhang)
            std::memcpy(nach + i, von + i, Ueberhang);
    }

    // The number in `schluss` one up.
    void Weiterzaehlen()
    {
        std::size_t i = ZahlHoechstens;
        while (i-- > zahlAnfang) {
            if (schluss[i] != '9') {
                ++schluss[i];
                return;
            }
            schluss[i] = '0';
        }
        schluss[--zahlAnfang] = '1';
    }

    struct TStelle {
        std::uint32_t Versatz;   // of a digit in the template
        std::uint32_t Variable;  // whose digit goes there
    };

    std::string vorlage;  // the block up to the solution's number, then Ueberhang bytes
    std::size_t laenge = 0;  // of the block up to the number
    std::vector<TStelle> stellen;
    bool nurZiffern;  // digits 0-9 only: written without the table's load
    // The next block's number, right-aligned in its first ZahlHoechstens bytes,
    // from zahlAnfang on; then "-te Lösung", line feed, the empty line, then
    // Ueberhang bytes.
    std::string schluss;
    std::size_t zahlAnfang = ZahlHoechstens - 1;
};
