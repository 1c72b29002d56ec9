#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Loeser.h"

// The report block of one solution as UTF-8 bytes, for a report written while the
// solutions come: the lines that TProtokoll gives for that solution, each ended by
// a line feed. Every word of a solution begins with a digit other than 0, so its
// value has as many digits as the word has letters, and the block's shape is fixed
// for a puzzle: only the digits and the solution's number change. The block is
// therefore a template, filled in place with one copy and one byte per letter: no
// allocation and no conversion per solution.
class TBerichtsblock {
public:
    // For the puzzle prepared in l (after WortTabellenBauen).
    explicit TBerichtsblock(const TLoeser& l);

    // The most bytes that Schreiben writes.
    std::size_t HoechstGroesse() const { return vorlage.size() + ZahlHoechstens + schluss.size(); }

    // Writes the block of solution `nummer` (from 1), whose digits are in the slots
    // of `ziffern` as TLoeser::Ziffern holds them, from `ziel` on; returns the end.
    char* Schreiben(char* ziel, const std::array<std::uint8_t, TLoeser::MaxSymbole + 1>& ziffern,
                    std::int32_t nummer) const
    {
        std::memcpy(ziel, vorlage.data(), vorlage.size());
        for (const TStelle stelle : stellen)
            ziel[stelle.Versatz] = static_cast<char>('0' + ziffern[stelle.Slot]);
        char* ende = ziel + vorlage.size();
        ende = std::to_chars(ende, ende + ZahlHoechstens, nummer).ptr;
        std::memcpy(ende, schluss.data(), schluss.size());
        return ende + schluss.size();
    }

private:
    static constexpr std::size_t ZahlHoechstens = 11;

    struct TStelle {
        std::uint32_t Versatz;  // of a digit in the template
        std::uint32_t Slot;     // whose digit goes there
    };

    std::string vorlage;  // the block up to the solution's number, digits as '0'
    std::vector<TStelle> stellen;
    std::string schluss;  // "-te Lösung", line feed, the empty line
};
