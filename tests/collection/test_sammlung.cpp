/*
 * Guards the built-in puzzle collection against unintended changes: its order, its size per group,
 * its repeats and the form of its entries. Sammlung yields one flat list in which a header line
 * starts a group and the puzzles after it belong to that group. Gruppen cuts the list at the
 * headers, and Gruppe looks up one group by its exact header text. Adding, removing or moving a
 * puzzle means adjusting the numbers here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Eintrag.h"
#include "Loeser.h"
#include "Sammlung.h"
#include "Text.h"

namespace {

// A header line as it stands in the collection, with its slashes, and the puzzles up to the next
// header.
struct TGruppe {
    std::u32string kopf;
    std::vector<std::u32string> aufgaben;
};

// The collection cut at its headers; puzzles before the first header would be lost,
// so the first entry is checked to be a header separately.
std::vector<TGruppe> Gruppen()
{
    std::vector<TGruppe> gruppen;
    for (const auto& eintrag : Sammlung()) {
        // A header directly followed by another one leaves a group without puzzles, which is kept,
        // as with "// Grübelreihen in verschiedenen Sprachen" and its count of 0.
        if (IstKopfzeile(eintrag))
            gruppen.push_back({eintrag, {}});
        else if (!gruppen.empty())
            gruppen.back().aufgaben.push_back(eintrag);
    }
    return gruppen;
}

// Finds a group by its full header, slashes and umlauts included. An unknown header throws, so the
// test fails with the name of the group instead of reading past the end.
const TGruppe& Gruppe(const std::u32string& kopf)
{
    // Built at the first call and kept until the program ends, so the returned references stay
    // valid.
    static const auto gruppen = Gruppen();
    const auto it = std::find_if(gruppen.begin(), gruppen.end(), [&](const TGruppe& g) { return g.kopf == kopf; });
    if (it == gruppen.end())
        throw std::runtime_error("Gruppe fehlt: " + NachUtf8(kopf));
    return *it;
}

// The umlauts lie outside the range from A to Z and are therefore listed one by one; small letters
// and ß are refused.
bool IstErlaubterBuchstabe(char32_t z)
{
    return (z >= U'A' && z <= U'Z') || z == U'Ä' || z == U'Ö' || z == U'Ü';
}

const std::u32string KopfOz = U"// Dorothy und das Land Oz";

}  // namespace

TEST(Sammlung, HatDieGruppenInIhrerOrdnungUndGroesse)
{
    const auto& eintraege = Sammlung();
    // 487 entries are 469 puzzles and 18 headers.
    ASSERT_EQ(eintraege.size(), 487u);
    EXPECT_EQ(AufgabenZahl(eintraege), 469u);
    ASSERT_TRUE(IstKopfzeile(eintraege.front()));

    // The order matters as well as the counts, which add up to the 469 puzzles checked above.
    const std::vector<std::pair<std::u32string, std::size_t>> erwartet = {
        {U"// englische Sätze und Redensarten", 175},
        {KopfOz, 6},
        {U"// Staaten, Länder, Meere und Planeten", 23},
        {U"// Farben", 47},
        {U"// Schach", 3},
        {U"// Sternbilder", 4},
        {U"// Maler", 65},
        {U"// Bäume", 8},
        {U"// Bibel", 3},
        {U"// Mathematik", 9},
        {U"// lange Wörter, bis zu 14 Buchstaben", 13},
        {U"// Grübelreihen in verschiedenen Sprachen", 0},
        {U"// Englisch", 23},
        {U"// Deutsch", 10},
        {U"// Französisch", 4},
        {U"// Italienisch", 21},
        {U"// Spanisch", 35},
        {U"// griechische Götter", 20},
    };
    const auto gruppen = Gruppen();
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(gruppen.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(gruppen[i].kopf, erwartet[i].first) << "Gruppe " << i + 1;
        EXPECT_EQ(gruppen[i].aufgaben.size(), erwartet[i].second) << NachUtf8(gruppen[i].kopf);
    }
}

TEST(Sammlung, ErsteUndLetzteEintraege)
{
    const auto& eintraege = Sammlung();
    // The entries 0 to 2 are read by index below, so a shorter list has to stop the test.
    ASSERT_GE(eintraege.size(), 3u);
    EXPECT_EQ(eintraege[0], U"// englische Sätze und Redensarten");
    EXPECT_EQ(eintraege[1], U"SEND+MORE=MONEY");
    EXPECT_EQ(eintraege[2], U"AND+HAD+NO=SONS");
    EXPECT_EQ(eintraege.back(), U"HADES+HESTIA+HERA+HERMES+ARTEMIS+EOS+THEIA=DEMETER");
    EXPECT_EQ(Gruppe(U"// Staaten, Länder, Meere und Planeten").aufgaben.front(), U"IDAHO+NEVADA=STATES");
    EXPECT_EQ(Gruppe(U"// lange Wörter, bis zu 14 Buchstaben").aufgaben.back(),
              U"APPERCEPTION+ARISTOCRATIC+CONCESSIONAIRE+CONSCRIPTION+INAPPROPRIATE+INCAPACITATE+"
              U"INCONSISTENT+INTERCEPTION+OSTEOPOROSIS+PERSPIRATION+PRESCRIPTION+PROSCRIPTION+"
              U"PROSOPOPOEIA+PROTECTORATE+PROTESTATION+STATISTICIAN+TRANSOCEANIC+TRANSPIRATION=ANTIPERSPIRANT");
    EXPECT_EQ(Gruppe(U"// Deutsch").aufgaben.front(), U"EINS+EINS+EINS+EINS=VIER");
}

// Two puzzles of "// Englisch" stand twice, as its 1st and 15th and its 2nd and
// 16th puzzles; no other entry of the collection repeats.
TEST(Sammlung, NurDieZweiEnglischenAufgabenStehenDoppelt)
{
    const auto& englisch = Gruppe(U"// Englisch").aufgaben;
    // Ensures that the indices up to 15 exist; they count from 0, so englisch[14] is the 15th
    // puzzle.
    ASSERT_EQ(englisch.size(), 23u);
    EXPECT_EQ(englisch[0], U"ONE+NINE+TWENTY+FIFTY=EIGHTY");
    EXPECT_EQ(englisch[14], U"ONE+NINE+TWENTY+FIFTY=EIGHTY");
    EXPECT_EQ(englisch[1], U"TWO+FOURTEEN+FIFTEEN+TWENTY=FIFTYONE");
    EXPECT_EQ(englisch[15], U"TWO+FOURTEEN+FIFTEEN+TWENTY=FIFTYONE");

    // Counts headers along with puzzles, so a header that stands twice would show up in doppelt
    // too.
    std::map<std::u32string, int> vorkommen;
    for (const auto& eintrag : Sammlung())
        ++vorkommen[eintrag];
    std::set<std::u32string> doppelt;
    for (const auto& [eintrag, zahl] : vorkommen)
        if (zahl > 1)
            doppelt.insert(eintrag);
    EXPECT_EQ(doppelt, (std::set<std::u32string>{U"ONE+NINE+TWENTY+FIFTY=EIGHTY",
                                                 U"TWO+FOURTEEN+FIFTEEN+TWENTY=FIFTYONE"}));
    // The set only tells that these entries occur more than once; here it must be exactly twice.
    EXPECT_EQ(vorkommen[U"ONE+NINE+TWENTY+FIFTY=EIGHTY"], 2);
    EXPECT_EQ(vorkommen[U"TWO+FOURTEEN+FIFTEEN+TWENTY=FIFTYONE"], 2);
}

// The two entries with the letters ATEHEN and HEATIA are kept as they stand.
TEST(Sammlung, GriechischeEintraegeMitIhrenBuchstaben)
{
    const auto& goetter = Gruppe(U"// griechische Götter").aufgaben;
    // Both positions count from 0: the 16th and the 19th puzzle of the group.
    ASSERT_EQ(goetter.size(), 20u);
    EXPECT_EQ(goetter[15], U"HESTIA+HERA+ATEHEN+EOS+THEIA=URANOS");
    EXPECT_EQ(goetter[18], U"HEATIA+HERA+HELIOS+EOS+THEIA+EROS=SELENE");
}

TEST(Sammlung, KopfzeilenBeginnenMitSchraegstrichen)
{
    for (const auto& eintrag : Sammlung()) {
        if (!IstKopfzeile(eintrag))
            continue;
        EXPECT_EQ(eintrag.substr(0, 3), U"// ") << NachUtf8(eintrag);
        // More than three characters means that a title follows the slashes and the blank.
        EXPECT_GT(eintrag.size(), 3u) << NachUtf8(eintrag);
    }
}

// Every puzzle keeps to the entry format and passes the checks of a solve run:
// capitals and umlauts only, 2 to 18 summands, words of 1 to 14 letters, at most
// 10 distinct letters; the solver accepts it and builds its word tables.
TEST(Sammlung, JedeAufgabeBestehtDieVorbereitung)
{
    for (const auto& eintrag : Sammlung()) {
        if (IstKopfzeile(eintrag))
            continue;
        // Adds the puzzle to the message of each failed check below, which would otherwise not say
        // which of the 469 entries it concerns.
        SCOPED_TRACE(NachUtf8(eintrag));
        const auto teile = EintragZerlegen(eintrag);
        // An entry that changes when split and joined again has a stray sign or a second equals
        // sign, for example.
        EXPECT_EQ(EintragBilden(teile.Summanden, teile.Summe), eintrag);
        EXPECT_GE(teile.Summanden.size(), 2u);
        EXPECT_LE(teile.Summanden.size(), 18u);

        std::set<char32_t> buchstaben;
        // A copy, because the sum is appended to it while the solver below still needs the
        // summands alone.
        auto woerter = teile.Summanden;
        woerter.push_back(teile.Summe);
        for (const auto& wort : woerter) {
            EXPECT_GE(wort.size(), 1u);
            EXPECT_LE(wort.size(), 14u);
            for (char32_t z : wort) {
                EXPECT_TRUE(IstErlaubterBuchstabe(z)) << "Zeichen " << static_cast<unsigned>(z);
                buchstaben.insert(z);
            }
        }
        // Counted over the summands and the sum together, since each letter needs a digit of its
        // own and there are only ten.
        EXPECT_LE(buchstaben.size(), 10u);

        // A new solver for each puzzle, so that nothing is carried over from the one before. An
        // empty optional from either step means that there was no objection; the tables are built
        // after the preparation, and only then are the symbols and summands compared with those
        // counted here.
        TLoeser loeser;
        EXPECT_EQ(loeser.Vorbereiten(teile.Summanden, teile.Summe), std::nullopt);
        EXPECT_EQ(loeser.WortTabellenBauen(), std::nullopt);
        EXPECT_EQ(loeser.SymbolZahl(), static_cast<int>(buchstaben.size()));
        EXPECT_EQ(loeser.Summanden.size(), teile.Summanden.size());
    }
}

// The made-up puzzles: 96, spread over the groups as planned, each once in the
// collection, so none repeats a listed entry or another made-up one.
TEST(Sammlung, ErdachteAufgabenStehenEinmalInIhrenGruppen)
{
    const auto& erdacht = ErdachteAufgaben();
    EXPECT_EQ(erdacht.size(), 96u);
    // A group gets an entry only once a made-up puzzle is found in it, so the comparison below
    // also fails if one lands in a group that is not listed. The expected numbers add up to 96: 16
    // + 6 + 65 + 2 + 6 + 1.
    std::map<std::u32string, std::size_t> jeGruppe;
    // The header last passed; the puzzles that follow are counted under it.
    std::u32string kopf;
    for (const auto& eintrag : Sammlung()) {
        if (IstKopfzeile(eintrag))
            kopf = eintrag;
        else if (std::find(erdacht.begin(), erdacht.end(), eintrag) != erdacht.end())
            ++jeGruppe[kopf];
    }
    EXPECT_EQ(jeGruppe, (std::map<std::u32string, std::size_t>{{U"// englische Sätze und Redensarten", 16},
                                                               {KopfOz, 6},
                                                               {U"// Maler", 65},
                                                               {U"// Bibel", 2},
                                                               {U"// Mathematik", 6},
                                                               {U"// Deutsch", 1}}));
    // Begin and end come from two calls, so Sammlung has to return the same list each time.
    for (const auto& eintrag : erdacht)
        EXPECT_EQ(std::count(Sammlung().begin(), Sammlung().end(), eintrag), 1) << NachUtf8(eintrag);
}

// "// Maler": 54 puzzles sum to ARTISTS, the 11 others to a surname that is not
// one of their summands. The Oz group uses the words WIZARD and MAGIC.
TEST(Sammlung, MalerUndOzGruppe)
{
    // Every puzzle of the group falls into one of the two counts, and 54 + 11 gives its 65
    // puzzles.
    std::size_t artists = 0;
    std::size_t andere = 0;
    for (const auto& aufgabe : Gruppe(U"// Maler").aufgaben) {
        const auto teile = EintragZerlegen(aufgabe);
        if (teile.Summe == U"ARTISTS") {
            ++artists;
            continue;
        }
        // A sum that is also a summand would force the other summands to be zero.
        EXPECT_EQ(std::count(teile.Summanden.begin(), teile.Summanden.end(), teile.Summe), 0) << NachUtf8(aufgabe);
        ++andere;
    }
    EXPECT_EQ(artists, 54u);
    EXPECT_EQ(andere, 11u);

    // Collects whole words, summands and sums alike, so WIZARD has to stand as a word of its own
    // and not just as part of a longer one.
    std::set<std::u32string> ozWoerter;
    for (const auto& aufgabe : Gruppe(KopfOz).aufgaben) {
        const auto teile = EintragZerlegen(aufgabe);
        ozWoerter.insert(teile.Summanden.begin(), teile.Summanden.end());
        ozWoerter.insert(teile.Summe);
    }
    EXPECT_TRUE(ozWoerter.contains(U"WIZARD"));
    EXPECT_TRUE(ozWoerter.contains(U"MAGIC"));
}
