#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Eintrag.h"
#include "Loeser.h"
#include "Sammlung.h"
#include "Text.h"

namespace {

// Value of a word when symbol p of `symbole` takes digit ziffern[p-1] ('0'..'9');
// -1 when the word begins with a zero.
std::int64_t Wert(const std::u32string& wort, const std::u32string& symbole, const std::u32string& ziffern)
{
    std::int64_t wert = 0;
    for (std::size_t j = 0; j < wort.size(); ++j) {
        const auto ziffer = static_cast<std::int64_t>(ziffern[symbole.find(wort[j])] - U'0');
        if (j == 0 && ziffer == 0)
            return -1;
        wert = wert * 10 + ziffer;
    }
    return wert;
}

// Every solution by a plain enumeration of its own, independent of the solver:
// digits are given to the symbols in order of first appearance (summands, then
// the sum), never 0 to a first letter, and an assignment is a solution when the
// weighted sum of its digits is 0, where a symbol's weight is its place values
// in the summands minus those in the sum. Digit strings as the solver writes them.
class TAbzaehlung {
public:
    explicit TAbzaehlung(const TEintragTeile& teile)
    {
        auto woerter = teile.Summanden;
        woerter.push_back(teile.Summe);
        for (const auto& wort : woerter)
            for (char32_t z : wort)
                if (symbole.find(z) == std::u32string::npos)
                    symbole.push_back(z);
        gewicht.assign(symbole.size(), 0);
        fuehrend.assign(symbole.size(), false);
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            const std::int64_t vorzeichen = i + 1 == woerter.size() ? -1 : 1;
            std::int64_t stellenwert = 1;
            for (std::size_t j = woerter[i].size(); j-- > 0;) {
                gewicht[symbole.find(woerter[i][j])] += vorzeichen * stellenwert;
                stellenwert *= 10;
            }
            fuehrend[symbole.find(woerter[i][0])] = true;
        }
        ziffern.assign(symbole.size(), U'0');
        Vergeben(0, 0);
        std::sort(loesungen.begin(), loesungen.end());
    }

    std::u32string symbole;
    std::vector<std::u32string> loesungen;

private:
    void Vergeben(std::size_t p, std::int64_t bilanz)
    {
        if (p == symbole.size()) {
            if (bilanz == 0)
                loesungen.push_back(ziffern);
            return;
        }
        for (int d = fuehrend[p] ? 1 : 0; d <= 9; ++d) {
            if (belegt[static_cast<std::size_t>(d)])
                continue;
            belegt[static_cast<std::size_t>(d)] = true;
            ziffern[p] = U'0' + static_cast<char32_t>(d);
            Vergeben(p + 1, bilanz + gewicht[p] * d);
            belegt[static_cast<std::size_t>(d)] = false;
        }
    }

    std::vector<std::int64_t> gewicht;
    std::vector<bool> fuehrend;
    std::array<bool, 10> belegt{};
    std::u32string ziffern;
};

struct TErgebnis {
    std::int32_t loesungen = 0;
    std::vector<std::u32string> ziffernfolgen;
    std::u32string symbole;
};

TErgebnis Loesen(const TEintragTeile& teile)
{
    TLoeser loeser;
    TErgebnis ergebnis;
    if (loeser.Vorbereiten(teile.Summanden, teile.Summe) || loeser.WortTabellenBauen()) {
        ADD_FAILURE() << "vom Löser abgewiesen";
        return ergebnis;
    }
    loeser.LaufBeginnen();
    EXPECT_TRUE(loeser.Permutieren(loeser.SymbolZahl(), TLoeser::MaxSymbole));
    ergebnis.loesungen = loeser.LoesungsZahl;
    ergebnis.symbole = loeser.Symbole;
    for (std::int32_t k = 1; k <= loeser.LoesungsZahl; ++k)
        ergebnis.ziffernfolgen.push_back(loeser.Loesungen->Ziffernfolge(static_cast<std::size_t>(k)));
    return ergebnis;
}

}  // namespace

// Solves every puzzle of the collection. Each reported solution is checked on its
// own: distinct digits for distinct letters, no word beginning with a zero, and
// summands that add up to the sum (the long words of up to 14 letters still fit
// in 64 bits). The solver must report exactly the solutions that the plain
// enumeration finds, every made-up puzzle has exactly one, and so has every
// listed puzzle but four.
TEST(SammlungLoesen, JedeAufgabeUndJedeLoesungStimmt)
{
    const auto& erdacht = ErdachteAufgaben();
    std::size_t geloest = 0;
    std::set<std::u32string> nichtEindeutig;
    for (const auto& eintrag : Sammlung()) {
        if (IstKopfzeile(eintrag))
            continue;
        SCOPED_TRACE(NachUtf8(eintrag));
        const auto teile = EintragZerlegen(eintrag);
        const auto ergebnis = Loesen(teile);
        ++geloest;
        if (ergebnis.loesungen != 1)
            nichtEindeutig.insert(eintrag);

        ASSERT_EQ(ergebnis.ziffernfolgen.size(), static_cast<std::size_t>(ergebnis.loesungen));
        std::set<std::u32string> verschieden(ergebnis.ziffernfolgen.begin(), ergebnis.ziffernfolgen.end());
        EXPECT_EQ(verschieden.size(), ergebnis.ziffernfolgen.size());
        for (const auto& ziffern : ergebnis.ziffernfolgen) {
            ASSERT_EQ(ziffern.size(), ergebnis.symbole.size());
            EXPECT_EQ(std::set<char32_t>(ziffern.begin(), ziffern.end()).size(), ziffern.size()) << NachUtf8(ziffern);
            std::int64_t summe = 0;
            bool fuehrendeNull = false;
            for (const auto& summand : teile.Summanden) {
                const auto w = Wert(summand, ergebnis.symbole, ziffern);
                fuehrendeNull = fuehrendeNull || w < 0;
                summe += w;
            }
            const auto s = Wert(teile.Summe, ergebnis.symbole, ziffern);
            EXPECT_FALSE(fuehrendeNull || s < 0) << NachUtf8(ziffern);
            EXPECT_EQ(summe, s) << NachUtf8(ziffern);
        }
        const TAbzaehlung abzaehlung(teile);
        EXPECT_EQ(abzaehlung.symbole, ergebnis.symbole);
        auto gemeldet = ergebnis.ziffernfolgen;
        std::sort(gemeldet.begin(), gemeldet.end());
        EXPECT_EQ(gemeldet, abzaehlung.loesungen);

        if (std::find(erdacht.begin(), erdacht.end(), eintrag) != erdacht.end()) {
            EXPECT_EQ(ergebnis.loesungen, 1) << "erdachte Aufgabe";
        }
    }
    EXPECT_EQ(geloest, 469u);
    // The two entries kept with the letters ATEHEN and HEATIA have two solutions
    // each, as has GAIA+...=ARTEMIS; APOLLON has none.
    EXPECT_EQ(nichtEindeutig, (std::set<std::u32string>{
                                  U"HESTIA+HERA+ATEHEN+EOS+THEIA=URANOS",
                                  U"PONTOS+HESTIA+HELIOS+SELENE+EOS=APOLLON",
                                  U"GAIA+HADES+HESTIA+DEMETER+THEIA=ARTEMIS",
                                  U"HEATIA+HERA+HELIOS+EOS+THEIA+EROS=SELENE",
                              }));
}
