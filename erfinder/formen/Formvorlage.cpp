// The layouts of invented puzzles with marks for their cells, and their symbols.

#include "Formvorlage.h"

#include "Formzufall.h"

namespace {

// The lengths of the two pools, 19 letters and 16 pictures, limit the base through Vorratsgroesse.
// Each character may occur only once, or two digits could get the same symbol.
constexpr std::u32string_view Buchstabenvorrat = U"BCDFGHJKLMNPQRSTVWZ";
constexpr std::u32string_view Bildervorrat = U"●▲■★◆♥♣♠○△□☆◇♡♢♤";

}  // namespace

std::u32string TFormvorlage::Zahl(const std::vector<std::uint8_t>& ziffern)
{
    std::u32string marken;
    for (const std::uint8_t ziffer : ziffern) {
        // The size is read before the push, so the mark names the cell about to be added: with 4
        // cells present, the digits 7 and 2 become cells 4 and 5. Numbering thus runs on across
        // all numbers of the layout.
        marken.push_back(ErsteZellmarke + static_cast<char32_t>(Ziffern.size()));
        Ziffern.push_back(ziffer);
    }
    return marken;
}

std::vector<std::uint8_t> Ziffernfolge(std::uint64_t wert, int basis)
{
    std::vector<std::uint8_t> ziffern;
    const auto b = static_cast<std::uint64_t>(basis);
    // The lowest digit comes out first and each goes in at the front: 13 in base 4 gives 1, then
    // 3, hence {3, 1}. The base must be at least 2, or the loop never ends.
    do {
        ziffern.insert(ziffern.begin(), static_cast<std::uint8_t>(wert % b));
        wert /= b;
    } while (wert > 0);
    return ziffern;
}

int Stellenzahl(std::uint64_t wert, int basis)
{
    int n = 1;
    for (const auto b = static_cast<std::uint64_t>(basis); wert >= b; wert /= b)
        ++n;
    return n;
}

std::uint64_t Potenz(int basis, int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= static_cast<std::uint64_t>(basis);
    return p;
}

int StellenZiehen(const TStellen& stellen, TGroessenwahl wahl, TFormzufall& zufall)
{
    // The fourth draw falls through to the even one below, which can hit the same bound: for 2 to
    // 3 digits and Klein, 2 comes up in 3/4 + 1/8 = 7/8 of the draws.
    if (wahl != TGroessenwahl::Beliebig && stellen.Von < stellen.Bis && zufall.Zwischen(0, 3) > 0)
        return wahl == TGroessenwahl::Klein ? stellen.Von : stellen.Bis;
    return zufall.Zwischen(stellen.Von, stellen.Bis);
}

std::u32string MarkenErsetzen(std::u32string_view text, const std::function<char32_t(int)>& zeichen)
{
    std::u32string ergebnis;
    ergebnis.reserve(text.size());
    for (const char32_t z : text)
        ergebnis.push_back(z >= TFormvorlage::ErsteZellmarke ? zeichen(static_cast<int>(z - TFormvorlage::ErsteZellmarke))
                                                            : z);
    return ergebnis;
}

std::u32string Vorlagentext(const TFormvorlage& vorlage, const std::function<char32_t(int)>& zeichen)
{
    std::u32string text;
    for (const std::u32string& zeile : vorlage.Zeilen) {
        text += MarkenErsetzen(zeile, zeichen);
        text += U'\n';
    }
    return text;
}

int Vorratsgroesse(TSymbolart art)
{
    switch (art) {
    case TSymbolart::Buchstaben: return static_cast<int>(Buchstabenvorrat.size());
    case TSymbolart::Bilder: return static_cast<int>(Bildervorrat.size());
    case TSymbolart::Fragezeichen: return 10;
    }
    return 0;
}

std::u32string SymbolZuordnung(TSymbolart art, int basis, TFormzufall& zufall)
{
    const std::u32string_view vorrat = art == TSymbolart::Bilder ? Bildervorrat : Buchstabenvorrat;
    std::vector<char32_t> symbole(vorrat.begin(), vorrat.end());
    zufall.Mischen(symbole);
    // The base must not exceed the pool's size, or this range runs past the end of symbole.
    return std::u32string(symbole.begin(), symbole.begin() + basis);
}

bool ZiffernErlaubt(const TFormvorlage& vorlage, const TRegeln& regeln)
{
    if (!regeln.Ziffern)
        return true;
    // Bit d of the set allows digit d: with only bits 1 and 2 set, a single cell holding 0 rejects
    // the layout.
    for (const std::uint8_t ziffer : vorlage.Ziffern)
        if ((*regeln.Ziffern >> ziffer & 1U) == 0)
            return false;
    return true;
}
