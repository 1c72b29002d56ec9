#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Fensterfilter.h"
#include "Gleichung.h"
#include "Loesungssuche.h"

namespace {

// The word tables of an addition "W1+W2+...=S", symbols numbered by first appearance.
struct TAddition {
    std::vector<TWort> woerter;
    int m = 0;
};

TAddition Addition(const std::u32string& text)
{
    std::u32string symbole;
    for (const char32_t z : text)
        if (z != U'+' && z != U'=' && symbole.find(z) == std::u32string::npos)
            symbole += z;
    TAddition a;
    a.m = static_cast<int>(symbole.size());
    std::u32string wort;
    std::u32string mitEnde = text;
    mitEnde += U'+';
    for (const char32_t z : mitEnde) {
        if (z == U'+' || z == U'=') {
            a.woerter.push_back(WortTabelle(wort, symbole));
            wort.clear();
        } else {
            wort += z;
        }
    }
    return a;
}

// Every solution by the full search must keep, for each symbol, a digit the filter
// allows; a rejected addition must have none.
void GegenAlleLoesungen(TFensterfilter& filter, const TAddition& a, const std::string& name)
{
    std::array<std::uint16_t, Ziffernzahl> erlaubt{};
    const bool durch = filter.Pruefen(a.woerter, a.m, erlaubt);
    const auto funde = SortierteFunde(a.woerter, a.m);
    ASSERT_TRUE(funde.has_value());
    if (!durch) {
        EXPECT_TRUE(funde->empty()) << name << ": rejected, but it has " << funde->size() << " solutions";
        return;
    }
    for (const TFund fund : *funde)
        for (std::size_t s = 0; s < static_cast<std::size_t>(a.m); ++s)
            ASSERT_NE(erlaubt[s] >> FundZiffer(fund, s) & 1U, 0U)
                << name << ": symbol " << s << " loses digit " << int{FundZiffer(fund, s)};
}

// Additions with solutions whose windows are at the edges of what the filter
// knows: the carry into a longer sum's top, a summand as long as the sum, letters
// repeated across summands and columns, a one-letter sum, four summands.
TEST(Fensterfilter, BehaeltAdditionenMitLoesung)
{
    const std::vector<std::u32string> faelle = {
        U"SEND+MORE=MONEY",          // the top column is the carry alone
        U"TO+GO=OUT",                // a two-letter carry chain to the top
        U"AB+C=AD",                  // a summand as long as the sum
        U"ABC+DEF=GHIJ",             // ten letters
        U"TOO+TOO+TOO+TOO=GOOD",     // four equal summands, carries up to 3
        U"A+B+C+D=EF",               // four summands, a carry of up to 3 from the units
        U"A+B=C",                    // a sum of one letter: one window, units and top
        U"AA+BB=CC",                 // every column the same letters
        U"ABA+BAB=CCC",              // repeated letters across summands
        U"I+DID=TOO",                // summands of different lengths
        U"A+BC+DEF+G=HIJ",           // four summands of different lengths
        U"BE+BE=ABC",                // the sum's top letter also in the summands
        U"X+XY=YZZ",                 // the sum one column longer, a leading letter repeated
    };
    TFensterfilter filter;
    for (const auto& text : faelle) {
        const TAddition a = Addition(text);
        const std::string name(text.begin(), text.end());
        ASSERT_GE(LoesungsZahl(a.woerter, a.m, 1), 1) << name << " should have a solution";
        std::array<std::uint16_t, Ziffernzahl> erlaubt{};
        EXPECT_TRUE(filter.Pruefen(a.woerter, a.m, erlaubt)) << name;
        GegenAlleLoesungen(filter, a, name);
    }
    EXPECT_EQ(filter.Aufgegeben(), 0U);
}

// Additions without a solution that two columns already rule out are rejected; a
// longer sum's top letter keeps only the digits its carry can give.
TEST(Fensterfilter, VerwirftWasZweiSpaltenAusschliessen)
{
    TFensterfilter filter;
    std::array<std::uint16_t, Ziffernzahl> erlaubt{};
    // Too long a sum for its summands, and a summand's units letter that would have
    // to be 0 while it leads a word.
    for (const std::u32string text : {U"AB+CD=EFGH", U"AB+CD=EFGHI", U"A+B=CDE", U"A+B=CA", U"A+BC=BC"}) {
        const TAddition a = Addition(text);
        const std::string name(text.begin(), text.end());
        ASSERT_EQ(LoesungsZahl(a.woerter, a.m, 1), 0) << name;
        EXPECT_FALSE(filter.Pruefen(a.woerter, a.m, erlaubt)) << name;
    }
    const TAddition geld = Addition(U"SEND+MORE=MONEY");
    ASSERT_TRUE(filter.Pruefen(geld.woerter, geld.m, erlaubt));
    EXPECT_EQ(erlaubt[4], 1U << 1) << "M, the carry into the top, is 1";
}

// Random additions of 2 to 4 summands over a few letters (so that many have
// solutions and many have none): every one the filter rejects has no solution,
// and the digits it leaves hold every solution's.
TEST(Fensterfilter, VerwirftNurUnloesbareZufaellige)
{
    std::mt19937 zufall(20260101);
    TFensterfilter filter;
    int verworfen = 0;
    int geloest = 0;
    for (int fall = 0; fall < 3000; ++fall) {
        const int summanden = 2 + fall % 3;
        const std::u32string buchstaben = U"ABCDEFGHIJ";
        const int vorrat = 4 + static_cast<int>(zufall() % 7);
        const auto wort = [&](int laenge) {
            std::u32string w;
            for (int i = 0; i < laenge; ++i)
                w += buchstaben[zufall() % static_cast<unsigned>(vorrat)];
            return w;
        };
        std::u32string text;
        int laengste = 0;
        for (int i = 0; i < summanden; ++i) {
            const int laenge = 1 + static_cast<int>(zufall() % 4);
            laengste = std::max(laengste, laenge);
            if (i > 0)
                text += U'+';
            text.append(wort(laenge));
        }
        text += U'=';
        text.append(wort(laengste + static_cast<int>(zufall() % 2)));
        const TAddition a = Addition(text);
        std::array<std::uint16_t, Ziffernzahl> erlaubt{};
        const std::string name(text.begin(), text.end());
        if (!filter.Pruefen(a.woerter, a.m, erlaubt))
            ++verworfen;
        if (LoesungsZahl(a.woerter, a.m, 1) > 0)
            ++geloest;
        GegenAlleLoesungen(filter, a, name);
        if (HasFatalFailure())
            return;
    }
    // Both kinds occur often enough for the comparison to mean something.
    EXPECT_GT(verworfen, 600);
    EXPECT_GT(geloest, 300);
}

}  // namespace
