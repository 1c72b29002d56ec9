/*
 * Checks the hints that VorschlaegeFinden draws from a puzzle's solutions: symbol=digit choices
 * that leave exactly one solution. Loesen takes a puzzle text through reading, preparing and
 * solving; Text turns a hint into a string such as "E=4". The tests compare these strings, order
 * included, with a fixed list or with HinweiseNachBruteforce, which solves the puzzle anew for
 * each candidate. Pairs may appear only where no single choice is enough.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Bruteforce.h"
#include "Rechnung.h"
#include "Rechnungssuche.h"
#include "Vorschlag.h"
#include "Text.h"

namespace {

// Puzzle and solutions stay together because the symbol positions in a hint index both
// Rechnung.Symbole and a single solution.
struct TGeloest {
    TRechnung Rechnung;
    TRechnungsLoesungen Loesungen;
};

TGeloest Loesen(std::u32string_view text, const TRegeln& regeln)
{
    auto gelesen = RechnungLesen(text);
    // std::get throws std::bad_variant_access if reading gave another alternative, so a puzzle
    // that cannot be read ends the test here.
    TRechnung rechnung = std::get<TRechnung>(std::move(gelesen));
    const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    return TGeloest{rechnung, RechnungLoesen(*std::get<0>(vorbereitet))};
}

std::string Text(const TRechnung& r, const THinweis& h)
{
    std::string text;
    for (const auto& [s, d] : h.Vorgaben) {
        if (!text.empty())
            text += ",";
        text += NachUtf8(std::u32string(1, r.Symbole[static_cast<std::size_t>(s)])) + "=" + std::to_string(d);
    }
    return text;
}

// The hints by brute force: every fixed symbol (or pair) under which the oracle,
// run again with it as a rule, finds exactly one solution.
std::vector<std::string> HinweiseNachBruteforce(std::u32string_view text, const TRegeln& regeln,
                                                const std::u32string& symbole, bool paare)
{
    std::vector<std::string> hinweise;
    // Code point order is the order the hints are expected in: W=5 stands before Z=6 in the EINS
    // test, although Z comes first in the puzzle.
    std::u32string sortiert = symbole;
    std::sort(sortiert.begin(), sortiert.end());
    const auto eine = [&](const std::vector<std::pair<char32_t, int>>& vorgaben) {
        // The tried choice replaces the Vorgaben of the rules passed in; their base and
        // Verschieden carry over.
        TRegeln mit = regeln;
        mit.Vorgaben = vorgaben;
        return OrakelLoesen(text, mit)->Anzahl() == 1;
    };
    for (std::size_t a = 0; a < sortiert.size(); ++a)
        for (int d = 0; d < regeln.Basis; ++d) {
            const std::string x = NachUtf8(std::u32string(1, sortiert[a])) + "=" + std::to_string(d);
            if (!paare) {
                if (eine({{sortiert[a], d}}))
                    hinweise.push_back(x);
                continue;
            }
            // Starting at a + 1 names each pair of symbols once, lower symbol first. Four symbols
            // in base 10 give 6 * 100 = 600 oracle runs.
            for (std::size_t b = a + 1; b < sortiert.size(); ++b)
                for (int e = 0; e < regeln.Basis; ++e)
                    if (eine({{sortiert[a], d}, {sortiert[b], e}}))
                        hinweise.push_back(x + "," + NachUtf8(std::u32string(1, sortiert[b])) + "=" + std::to_string(e));
        }
    return hinweise;
}

}  // namespace

TEST(Vorschlag, EinsPlusEinsGleichZwei)
{
    const TGeloest g = Loesen(U"EINS+EINS=ZWEI", TRegeln{});
    const TVorschlaege v = VorschlaegeFinden(g.Loesungen, g.Rechnung.Symbole);
    EXPECT_EQ(v.LoesungsZahl, 11U);
    std::vector<std::string> texte;
    for (const THinweis& h : v.Einzeln) {
        texte.push_back(Text(g.Rechnung, h));
        // The solution named is the one the hint leaves.
        const auto [s, d] = h.Vorgaben[0];
        EXPECT_EQ(g.Loesungen.Loesung(h.Loesung)[s], d);
    }
    // E=4 holds in just one of the 11 solutions, 4271+4271=8542; I=2, N=7, S=1, W=5 and Z=8 single
    // out that same one.
    EXPECT_EQ(texte, (std::vector<std::string>{"E=4", "I=2", "N=6", "N=7", "S=1", "W=5", "W=9", "Z=6", "Z=8"}));
    EXPECT_TRUE(v.Paare.empty());
}

TEST(Vorschlag, GleichtDerBruteforce)
{
    struct TFall {
        std::u32string text;
        TRegeln regeln;
    };
    TRegeln gleiche;
    gleiche.Verschieden = false;
    TRegeln basis6;
    basis6.Basis = 6;
    // Single hints (AB+BA=CC, AB*C=DE, ...), only pairs (A+B=C+D, A*B=C*D, the two
    // equations), not even pairs (A+B+C=DE), one solution or none.
    for (const auto& fall : {TFall{U"AB+BA=CC", {}}, TFall{U"A+B=C", {}}, TFall{U"AB-C=DA", {}},
                             TFall{U"A*B=CD", {}}, TFall{U"AB+CD=EF", basis6}, TFall{U"A+B=C+D", gleiche},
                             TFall{U"A/B=C/D", {}}, TFall{U"AB+AB=1CC", {}}, TFall{U"A+B=C+D", {}},
                             TFall{U"A*B=C*D", {}}, TFall{U"A+B=C; C+D=E", {}}, TFall{U"A+B+C=DE", {}},
                             TFall{U"AB*C=DE", {}}, TFall{U"HIP*HIP=HURRAY", {}}}) {
        const TGeloest g = Loesen(fall.text, fall.regeln);
        // SIZE_MAX lifts the limit on pairs, so the list can be compared whole.
        const TVorschlaege v = VorschlaegeFinden(g.Loesungen, g.Rechnung.Symbole, SIZE_MAX);
        const std::string name = NachUtf8(fall.text);
        // For a puzzle with one solution the brute force would still list its digits as hints,
        // while VorschlaegeFinden must offer none, so the comparison is skipped.
        if (v.LoesungsZahl < 2) {
            EXPECT_TRUE(v.Einzeln.empty() && v.Paare.empty()) << name;
            continue;
        }
        std::vector<std::string> einzeln;
        for (const THinweis& h : v.Einzeln)
            einzeln.push_back(Text(g.Rechnung, h));
        EXPECT_EQ(einzeln, HinweiseNachBruteforce(fall.text, fall.regeln, g.Rechnung.Symbole, false)) << name;
        std::vector<std::string> paare;
        for (const THinweis& h : v.Paare)
            paare.push_back(Text(g.Rechnung, h));
        EXPECT_EQ(v.PaareGesamt, paare.size()) << name;
        if (einzeln.empty())
            EXPECT_EQ(paare, HinweiseNachBruteforce(fall.text, fall.regeln, g.Rechnung.Symbole, true)) << name;
        else
            EXPECT_TRUE(paare.empty()) << name;
    }
}

TEST(Vorschlag, HoechstensSoVielePaareMitIhrerGesamtzahl)
{
    const TGeloest g = Loesen(U"A*B=C*D", TRegeln{});
    const TVorschlaege alle = VorschlaegeFinden(g.Loesungen, g.Rechnung.Symbole, SIZE_MAX);
    const TVorschlaege drei = VorschlaegeFinden(g.Loesungen, g.Rechnung.Symbole, 3);
    // With three pairs or fewer the limit would cut nothing and the test would prove nothing.
    ASSERT_GT(alle.Paare.size(), 3U);
    // PaareGesamt counts the pairs before the cut; the kept ones are the first three of the uncut
    // order.
    EXPECT_EQ(drei.PaareGesamt, alle.Paare.size());
    ASSERT_EQ(drei.Paare.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Text(g.Rechnung, drei.Paare[i]), Text(g.Rechnung, alle.Paare[i]));
}
