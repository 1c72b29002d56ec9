#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Bericht.h"

// The digit strings of a run's solutions, numbered from 1 in the order found,
// stored compactly (one byte per symbol) so that millions of solutions fit.
class TLoesungen {
public:
    explicit TLoesungen(int symbolZahl = 0) : m(symbolZahl) {}

    void Anhaengen(const std::uint8_t* ziffern);  // m digits 0..9
    std::size_t Anzahl() const { return m == 0 ? 0 : daten.size() / static_cast<std::size_t>(m); }
    int SymbolZahl() const { return m; }
    // Digit k (1-based) of solution nummer (1-based).
    std::uint8_t Ziffer(std::size_t nummer, int k) const
    {
        return daten[(nummer - 1) * static_cast<std::size_t>(m) + static_cast<std::size_t>(k - 1)];
    }
    // The digit string of solution nummer (1-based): one decimal digit per symbol.
    std::u32string Ziffernfolge(std::size_t nummer) const;

private:
    int m;
    std::vector<std::uint8_t> daten;
};

// The report of a run as the output box shows it, line by line. Each solution
// makes one block of (summands + 7) lines:
//   each summand value right-aligned to the width of the sum,
//   "_______________", the sum, an empty line, the symbols, the digit string,
//   "k-te Lösung", an empty line;
// the summary lines follow the blocks. Lines are generated on demand from the
// digit strings, so a report of millions of solutions costs a few bytes each.
class TProtokoll {
public:
    // The slots (1..10) of a word's letters, four bits each from the first letter
    // on, and the number of letters (at most 15) in the top four bits: eight bytes
    // a word, so that a report of millions of summands holds little per summand.
    class TWortStellen {
    public:
        TWortStellen() = default;
        TWortStellen(const std::uint8_t* stellen, std::size_t laenge);
        std::size_t Laenge() const { return static_cast<std::size_t>(gepackt >> 60); }
        std::uint8_t Stelle(std::size_t j) const { return static_cast<std::uint8_t>(gepackt >> (4 * j) & 0xFU); }

    private:
        std::uint64_t gepackt = 0;
    };

    TProtokoll(std::u32string symbole, std::vector<TWortStellen> summanden, TWortStellen summe,
               std::shared_ptr<const TLoesungen> loesungen);
    // A report that will hold no solution block (its run keeps no solutions): it
    // needs the number of summands but none of their word tables.
    TProtokoll(std::u32string symbole, std::size_t summandenZahl);

    std::size_t ZeilenZahl() const;
    std::u32string Zeile(std::size_t i) const;
    std::size_t ZeilenJeLoesung() const { return summandenZahl + 7; }
    std::size_t LoesungsZeilen() const { return loesungen->Anzahl() * ZeilenJeLoesung(); }
    // Appends a line after the solution blocks.
    void Anhaengen(std::u32string zeile) { nachspann.push_back(std::move(zeile)); }
    // All lines joined by '\n' (no line break after the last).
    std::u32string Text() const;

private:
    std::int64_t Wert(const TWortStellen& wort, std::size_t nummer) const;

    std::u32string symbole;
    std::vector<TWortStellen> summanden;
    std::size_t summandenZahl = 0;
    TWortStellen summe;
    std::shared_ptr<const TLoesungen> loesungen;
    std::vector<std::u32string> nachspann;
};
