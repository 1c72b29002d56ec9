// Feeds arbitrary text to the readers of number puzzles in the layouts of paper
// and, when a layout is accepted, solves it with a bound on the search. Every
// solution found must satisfy the equations exactly and fill the layout: a
// written calculation keeps the length of every line, a grid has its rows and
// operator lines and each cell as many digits as cells. A division and a
// multiplication are also solved by their own search, which must give the
// engine's solutions in the engine's order whenever neither search hit its bound.
// Input: byte 0 chooses the reader (bit 0: the written calculations, division
// and multiplication; otherwise the grid) and the rules (bit 1: leading zeros
// allowed, bit 2: equal digits allowed, bit 3: base 12), then the layout's text
// (UTF-8, or one code point per byte).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "Divisionssuche.h"
#include "Multiplikationssuche.h"
#include "Rechnungssuche.h"
#include "Fuzzzeichen.h"
#include "Text.h"
#include "Zahlenraetsel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 1)
        return 0;
    const bool division = (daten[0] & 1) != 0;
    const std::u32string text = FuzzZeichen(std::string_view(reinterpret_cast<const char*>(daten + 1), groesse - 1));
    const auto gelesen = division ? SchriftlichLesen(text) : GitterLesen(text);
    if (const auto* fehler = std::get_if<TRaetselfehler>(&gelesen)) {
        if (fehler->Zeile == 0 || fehler->Spalte == 0 || fehler->Text.empty())
            std::abort();
        return 0;
    }
    const TZahlenraetsel& raetsel = std::get<TZahlenraetsel>(gelesen);
    TRegeln regeln;
    regeln.FuehrendeNullen = (daten[0] & 2) != 0;
    regeln.Verschieden = (daten[0] & 4) == 0;
    regeln.Basis = (daten[0] & 8) != 0 ? 12 : 10;
    const auto vorbereitet = RechnungVorbereiten(raetsel.Rechnung, regeln);
    if (vorbereitet.index() != 0)
        return 0;
    // Bounded: stopped at the first progress call, after 65536 nodes.
    const auto loesungen = RechnungLoesen(*std::get<0>(vorbereitet), 0, [](std::uint64_t) { return false; });
    const auto halt = [](std::uint64_t) { return false; };
    auto eigen = DivisionSuchen(raetsel, *std::get<0>(vorbereitet), halt);
    if (!eigen)
        eigen = MultiplikationSuchen(raetsel, *std::get<0>(vorbereitet), halt);
    if (eigen && !eigen->Abgebrochen && !loesungen.Abgebrochen
        && (eigen->Zahl != loesungen.Zahl || eigen->Ziffern != loesungen.Ziffern))
        std::abort();
    for (std::size_t i = 0; i < loesungen.Anzahl(); ++i) {
        const std::uint8_t* z = loesungen.Loesung(i);
        if (!RelationenErfuellt(*std::get<0>(vorbereitet), z))
            std::abort();
        const auto zeilen = AusgefuelltesRaetsel(raetsel, z);
        if (division) {
            if (zeilen.size() != raetsel.Vorlage.size())
                std::abort();
            for (std::size_t k = 0; k < zeilen.size(); ++k)
                if (zeilen[k].size() != raetsel.Vorlage[k].size())
                    std::abort();
        } else {
            if (zeilen.size() != static_cast<std::size_t>(2 * raetsel.Zeilen - 1))
                std::abort();
            const auto zellen = ZellenMitZiffern(raetsel, z);
            for (std::size_t k = 0; k < zellen.size(); ++k)
                if (zellen[k].size() != raetsel.Stellen[k].Zellen.size())
                    std::abort();
        }
        RaetselLoesungsBlock(raetsel, z, i + 1);
        RaetselEinzeilig(raetsel, z);
    }
    return 0;
}
