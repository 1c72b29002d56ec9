// Feeds arbitrary text to the preparation and, when it is accepted, to the search.
// Input: summand lines, then "=", then the sum box's text (its first line counts).
// Bytes that are not UTF-8 are read one code point per byte, so any input reaches
// the solver. Small puzzles are also searched word by word and must give the same
// solutions, and every reported solution must add up.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Loeser.h"
#include "Fuzzzeichen.h"
#include "Text.h"

namespace {


std::vector<std::u32string> Zeilen(std::u32string_view text)
{
    std::vector<std::u32string> zeilen;
    for (;;) {
        const auto umbruch = text.find(U'\n');
        zeilen.emplace_back(text.substr(0, umbruch));
        if (umbruch == std::u32string_view::npos)
            return zeilen;
        text.remove_prefix(umbruch + 1);
    }
}

void Pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

std::vector<std::u32string> Suche(const std::vector<std::u32string>& summanden, const std::u32string& summe,
                                  bool woertlich)
{
    TLoeser l;
    if (l.Vorbereiten(summanden, summe) || l.WortTabellenBauen())
        return {};
    l.LaufBeginnen();
    const bool fertig = woertlich ? l.PermutierenWoertlich(l.SymbolZahl(), 10) : l.Permutieren(l.SymbolZahl(), 10);
    Pruefe(fertig);
    std::vector<std::u32string> loesungen;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(l.LoesungsZahl); ++k) {
        loesungen.push_back(l.Loesungen->Ziffernfolge(k));
        // The block's sum line is the sum of its summand lines.
        const std::size_t erste = (k - 1) * l.Protokoll->ZeilenJeLoesung();
        std::int64_t gesamt = 0;
        for (std::size_t i = 0; i < l.Summanden.size(); ++i)
            gesamt += std::stoll(NachUtf8(l.Protokoll->Zeile(erste + i)));
        Pruefe(gesamt == std::stoll(NachUtf8(l.Protokoll->Zeile(erste + l.Summanden.size() + 1))));
    }
    return loesungen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::u32string text = FuzzZeichen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
    const auto gleich = text.find(U'=');
    const std::u32string_view links = std::u32string_view(text).substr(0, gleich);
    const std::u32string rechts = gleich == std::u32string::npos ? U"" : text.substr(gleich + 1);
    const std::vector<std::u32string> summanden = Zeilen(links);
    const std::u32string summe = Zeilen(rechts).front();

    TLoeser l;
    if (l.Vorbereiten(summanden, summe) || l.WortTabellenBauen())
        return 0;
    // Keep each input fast: the full search of ten symbols is left to the tests.
    if (l.SymbolZahl() > 6)
        return 0;
    const auto loesungen = Suche(summanden, summe, false);
    if (l.SymbolZahl() <= 5 && summanden.size() <= 200)
        Pruefe(loesungen == Suche(summanden, summe, true));
    return 0;
}
