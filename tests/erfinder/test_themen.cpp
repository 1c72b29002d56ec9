/*
 * Checks, theme by theme, that a search over a word list yields the made-up puzzles the collection
 * holds for it. Each parameter supplies words, possible sums and search limits; the test runs
 * Erfinden once, gathers the reported entries as keys in a set, then walks ErdachteAufgaben and
 * looks up those built wholly from the theme's words. Both sides pass through EintragZerlegen and
 * Schluessel, and the lookup works only while they share that key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Eintrag.h"
#include "Erfinder.h"
#include "Sammlung.h"
#include "Text.h"
#include "Wortvorrat.h"

namespace {

using TWoerter = std::vector<std::u32string>;

TWoerter Wortliste(const std::string& name)
{
    // A file that cannot be opened gives no lines and raises no error here.
    std::ifstream datei(std::string(WORTLISTEN) + "/" + name);
    TWortvorrat vorrat;
    for (std::string zeile; std::getline(datei, zeile);)
        vorrat.ZeileNehmen(zeile);
    return vorrat.Woerter();
}

// A puzzle with its summands sorted: the same puzzle whatever their order.
std::u32string Schluessel(const TWoerter& summanden, const std::u32string& summe)
{
    TWoerter sortiert = summanden;
    std::sort(sortiert.begin(), sortiert.end());
    return EintragBilden(sortiert, summe);
}

struct TThema {
    const char* name;
    TWoerter woerter;
    TWoerter summen;  // empty: the list's words
    int bis;          // most summands
    bool verschieden;
};

// Lets GoogleTest show the theme's name in its messages instead of the raw bytes of the struct.
void PrintTo(const TThema& thema, std::ostream* aus) { *aus << thema.name; }

class Themen : public ::testing::TestWithParam<TThema> {};

// The collection's made-up puzzles were found by searching the themes' word lists;
// the inventor finds each of them again.
TEST_P(Themen, FindenDieErdachtenAufgabenDerSammlung)
{
    const TThema& thema = GetParam();
    TErfinderOptionen optionen;
    optionen.MaxSummanden = thema.bis;
    optionen.Verschieden = thema.verschieden;
    optionen.Summen = thema.summen;
    std::set<std::u32string> gefunden;
    Erfinden(thema.woerter, optionen, [&](const std::u32string& eintrag) {
        const auto teile = EintragZerlegen(eintrag);
        gefunden.insert(Schluessel(teile.Summanden, teile.Summe));
    });

    // Mirrors the meaning of an empty summen, so that a theme such as Oz is filtered with its own
    // words as sums.
    const TWoerter& summen = thema.summen.empty() ? thema.woerter : thema.summen;
    const auto enthalten = [](const TWoerter& liste, const std::u32string& wort) {
        return std::find(liste.begin(), liste.end(), wort) != liste.end();
    };
    int erdachte = 0;
    for (const auto& eintrag : ErdachteAufgaben()) {
        const auto teile = EintragZerlegen(eintrag);
        // Puzzles of other themes are skipped by their words alone. Neither bis nor verschieden is
        // looked at, so a puzzle with four summands from a theme limited to three would still be
        // expected.
        if (!enthalten(summen, teile.Summe)
            || !std::all_of(teile.Summanden.begin(), teile.Summanden.end(),
                            [&](const std::u32string& w) { return enthalten(thema.woerter, w); }))
            continue;
        ++erdachte;
        EXPECT_TRUE(gefunden.contains(Schluessel(teile.Summanden, teile.Summe))) << NachUtf8(eintrag);
    }
    // Without this, a theme that matches no puzzle would pass without having checked anything.
    EXPECT_GT(erdachte, 0) << "made-up puzzles of this theme";
    std::cout << erdachte << " made-up puzzles of the theme, " << gefunden.size() << " found in all\n";
}

// The names become part of the test names, so each must be unique and made of ASCII letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Sammlung, Themen,
    ::testing::Values(TThema{"Oz", Wortliste("oz.txt"), {}, 3, true},
                      TThema{"MalerArtists", Wortliste("maler.txt"), {U"ARTISTS"}, 3, true},
                      TThema{"Malersummen", Wortliste("maler.txt"), {}, 2, true},
                      TThema{"Bibel", Wortliste("bibel.txt"), Wortliste("bibel-summen.txt"), 4, true},
                      TThema{"Genetik", Wortliste("genetik.txt"), {U"SPECIES", U"GENETIC"}, 4, true},
                      TThema{"Zahlen", {U"EINS", U"ZWEI", U"DREI", U"VIER", U"FÜNF", U"ACHT", U"NEUN", U"ELF"},
                             {U"ZEHN"}, 6, false}),
    [](const ::testing::TestParamInfo<TThema>& thema) { return std::string(thema.param.name); });

}  // namespace
