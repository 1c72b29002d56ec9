// The streamed run against the collected one: the same solutions in the same
// order, whatever the size of its blocks, one by one or in runs, and the stops
// where they belong; the report's template against the lines of a block.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Rechnung.h"
#include "Rechnungsbericht.h"
#include "Rechnungssuche.h"
#include "Regeln.h"
#include "Text.h"

namespace {

struct TFall {
    const char32_t* Text;
    TRegeln Regeln;
};

TRegeln Regeln(bool verschieden = true, int basis = 10, bool fuehrendeNullen = false,
               std::vector<std::pair<char32_t, int>> vorgaben = {}, std::optional<std::uint64_t> ziffern = {})
{
    TRegeln r;
    r.Verschieden = verschieden;
    r.Basis = basis;
    r.FuehrendeNullen = fuehrendeNullen;
    r.Vorgaben = std::move(vorgaben);
    r.Ziffern = ziffern;
    return r;
}

// Sums (searched from the units up, so the first variable comes late), products,
// quotients, relations, unknowns before and after symbols, equal digits, other
// bases, fixed symbols and digit sets, no variable at all, no solution.
const std::vector<TFall>& Faelle()
{
    static const std::vector<TFall> faelle = {
        {U"ABC-D=EF", Regeln()},
        {U"??*?=1??", Regeln()},
        {U"?A+B?=C??", Regeln()},
        {U"AB+CD=EF", Regeln(false)},
        {U"AB+CD=EF", Regeln(true, 10, true)},
        {U"A+B=C", Regeln(true, 12)},
        {U"AB<CD", Regeln(true, 10, false, {{U'C', 3}})},
        {U"AB*C=DE", Regeln(true, 10, false, {}, std::uint64_t{0x3FD})},
        {U"A/BC+D/EF=1/G", Regeln()},
        {U"A^B=CD; A<B", Regeln()},
        {U"XY-YX=?", Regeln(false)},
        {U"1+1=2", Regeln()},
        {U"A+A=A1", Regeln()},
        // Nine and eleven variables of 4 bits, eleven of 6 bits (more than a key
        // of 64 bits holds) and six of 6 bits: the sort's keys of 32 and 64 bits
        // and its indices.
        {U"ABC+DEF=GHI", Regeln()},
        {U"ABCDEFGHIJK=KJIHGFEDCBA", Regeln(false, 10, false, {}, std::uint64_t{0x206})},
        {U"ABCDEFGHIJK=KJIHGFEDCBA", Regeln(false, 36, false, {}, std::uint64_t{0x800000006})},
        {U"ABCDEF=FEDCBA", Regeln(false, 36, false, {}, std::uint64_t{0xC0000000E})},
    };
    return faelle;
}

std::shared_ptr<const TVorbereiteteRechnung> Vorbereitet(const TFall& fall)
{
    const auto gelesen = RechnungLesen(fall.Text);
    EXPECT_TRUE(std::holds_alternative<TRechnung>(gelesen));
    const auto vorbereitet = RechnungVorbereiten(std::get<TRechnung>(gelesen), fall.Regeln);
    EXPECT_EQ(vorbereitet.index(), 0U);
    return std::get<0>(vorbereitet);
}

std::vector<std::vector<std::uint8_t>> Gesammelt(const TVorbereiteteRechnung& v)
{
    const TRechnungsLoesungen l = RechnungLoesen(v);
    std::vector<std::vector<std::uint8_t>> alle;
    for (std::size_t i = 0; i < l.Anzahl(); ++i)
        alle.emplace_back(l.Loesung(i), l.Loesung(i) + l.VariablenZahl);
    return alle;
}

TEST(Strom, JedeBlockgroesseGibtDieLoesungenInDerBerichtsfolge)
{
    for (const TFall& fall : Faelle()) {
        std::string text;  // the puzzles are ASCII
        for (const char32_t* z = fall.Text; *z != 0; ++z)
            text.push_back(static_cast<char>(*z));
        SCOPED_TRACE(text);
        const auto v = Vorbereitet(fall);
        const auto erwartet = Gesammelt(*v);
        const auto breite = static_cast<std::size_t>(VariablenZahl(*v));
        // One solution a block (every variable split), a few, and the default.
        for (const std::size_t bytes : {std::size_t{1}, 3 * (breite + 4), StromBlockBytes}) {
            std::vector<std::vector<std::uint8_t>> gestroemt;
            const TDurchlauf lauf = RechnungDurchlaufen(
                *v,
                [&](const std::uint8_t* ziffern) {
                    gestroemt.emplace_back(ziffern, ziffern + breite);
                    return true;
                },
                {}, bytes);
            EXPECT_EQ(gestroemt, erwartet) << "Blockbytes " << bytes;
            EXPECT_EQ(lauf.Zahl, erwartet.size());
            EXPECT_FALSE(lauf.Angehalten);
            EXPECT_FALSE(lauf.Abgebrochen);

            std::vector<std::vector<std::uint8_t>> inLaeufen;
            const TDurchlauf blockweise = RechnungBlockweiseDurchlaufen(
                *v,
                [&](const std::uint8_t* ziffern, std::size_t anzahl) {
                    EXPECT_GT(anzahl, 0U);
                    EXPECT_LE(anzahl * breite, std::max(StromStueck, breite));
                    for (std::size_t i = 0; i < anzahl; ++i)
                        inLaeufen.emplace_back(ziffern + i * breite, ziffern + (i + 1) * breite);
                    return true;
                },
                {}, bytes);
            EXPECT_EQ(inLaeufen, erwartet) << "Blockbytes " << bytes << ", in Läufen";
            EXPECT_EQ(blockweise.Zahl, erwartet.size());
            EXPECT_FALSE(blockweise.Angehalten);
        }
        EXPECT_EQ(RechnungZaehlen(*v).Zahl, erwartet.size());
    }
}

TEST(Strom, DerEmpfaengerHaeltNachDenErstenAn)
{
    const auto v = Vorbereitet({U"??*?=1??", Regeln()});
    const auto erwartet = Gesammelt(*v);
    ASSERT_GT(erwartet.size(), 20U);
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{100}, StromBlockBytes}) {
        std::vector<std::vector<std::uint8_t>> gestroemt;
        const TDurchlauf lauf = RechnungDurchlaufen(
            *v,
            [&](const std::uint8_t* ziffern) {
                gestroemt.emplace_back(ziffern, ziffern + VariablenZahl(*v));
                return gestroemt.size() < 7;
            },
            {}, bytes);
        EXPECT_TRUE(lauf.Angehalten);
        EXPECT_EQ(lauf.Zahl, 7U);
        EXPECT_EQ(gestroemt, std::vector(erwartet.begin(), erwartet.begin() + 7)) << "Blockbytes " << bytes;
    }
    // A receiver of runs that stops in its first: the run counts whole.
    std::size_t laeufe = 0;
    std::size_t ersterLauf = 0;
    const TDurchlauf blockweise = RechnungBlockweiseDurchlaufen(*v, [&](const std::uint8_t*, std::size_t anzahl) {
        ersterLauf = anzahl;
        ++laeufe;
        return false;
    });
    EXPECT_TRUE(blockweise.Angehalten);
    EXPECT_EQ(laeufe, 1U);
    EXPECT_EQ(blockweise.Zahl, ersterLauf);
    EXPECT_EQ(ersterLauf, erwartet.size());  // fewer than a run holds

    const TDurchlauf gezaehlt = RechnungZaehlen(*v, 5);
    EXPECT_EQ(gezaehlt.Zahl, 5U);
    EXPECT_TRUE(gezaehlt.Angehalten);
    const TDurchlauf alle = RechnungZaehlen(*v, erwartet.size() + 1);
    EXPECT_EQ(alle.Zahl, erwartet.size());
    EXPECT_FALSE(alle.Angehalten);
}

// The progress hook sees the nodes of all blocks, growing, and stops the run.
TEST(Strom, FortschrittUeberAlleBloecke)
{
    const auto v = Vorbereitet({U"?\?\?+?\?\?=1?\?\?", Regeln()});
    std::uint64_t zuletzt = 0;
    std::uint64_t aufrufe = 0;
    std::uint64_t empfangen = 0;
    const TDurchlauf lauf = RechnungDurchlaufen(
        *v,
        [&](const std::uint8_t*) {
            ++empfangen;
            return true;
        },
        [&](std::uint64_t knoten) {
            EXPECT_GT(knoten, zuletzt);
            zuletzt = knoten;
            return ++aufrufe < 3;
        },
        64);
    EXPECT_TRUE(lauf.Abgebrochen);
    EXPECT_EQ(aufrufe, 3U);
    EXPECT_EQ(lauf.Zahl, empfangen);
    EXPECT_GE(lauf.Knoten, zuletzt);

    std::uint64_t gefundenZuletzt = 0;
    const TDurchlauf gezaehlt = RechnungZaehlen(*v, 0, [&](std::uint64_t, std::uint64_t gefunden) {
        EXPECT_GE(gefunden, gefundenZuletzt);
        gefundenZuletzt = gefunden;
        return true;
    });
    EXPECT_EQ(gezaehlt.Zahl, 489600U);  // pairs of three-digit numbers from 1000 up
    EXPECT_GT(gefundenZuletzt, 0U);
}

// The template writes, block after block, the bytes of LoesungsBlock's lines,
// numbered on across the lengths of the number (9 to 10, 99 to 100, 999 to
// 1000): symbols with umlauts, literal digits, "?" cells, relations, several
// equations, and the digits above 9 of other bases.
TEST(Strom, DieVorlageSchreibtDieZeilenDesBlocks)
{
    const std::vector<TFall> faelle = {
        {U"ÄB+?1=CÖ", Regeln(false, 16)},
        {U"A*B<C; ?-A=Z", Regeln(false, 36)},
        {U"AB-?=C", Regeln(false)},
        {U"1+1=2", Regeln()},
    };
    for (const TFall& fall : faelle) {
        const TRechnung rechnung = std::get<TRechnung>(RechnungLesen(fall.Text));
        SCOPED_TRACE(NachUtf8(fall.Text));
        const auto v = Vorbereitet(fall);
        const std::size_t breite = static_cast<std::size_t>(VariablenZahl(*v));
        TBlockVorlage vorlage(rechnung, fall.Regeln.Basis);
        std::string puffer(vorlage.HoechstGroesse(), '\0');
        std::vector<std::uint8_t> ziffern(breite);
        const auto basis = static_cast<std::size_t>(fall.Regeln.Basis);
        for (std::uint64_t nummer = 1; nummer <= 1005; ++nummer) {
            for (std::size_t var = 0; var < breite; ++var)
                ziffern[var] = static_cast<std::uint8_t>((nummer * 7 + var * 13) % basis);
            std::string erwartet;
            for (const std::u32string& zeile : LoesungsBlock(rechnung, ziffern.data(), nummer))
                erwartet += NachUtf8(zeile) + "\n";
            const char* ende = vorlage.Schreiben(puffer.data(), ziffern.data());
            ASSERT_LE(static_cast<std::size_t>(ende - puffer.data()), puffer.size());
            ASSERT_EQ(std::string(puffer.data(), static_cast<std::size_t>(ende - puffer.data())), erwartet)
                << "Nummer " << nummer;
        }
    }
}

}  // namespace
