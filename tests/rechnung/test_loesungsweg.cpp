/*
 * Checks the step-by-step explanation of a word addition against the complete solver. Pruefen
 * takes one puzzle down two paths: LoesungswegFinden yields the explaining steps,
 * RechnungVorbereiten and RechnungLoesen yield the full list of solutions, and the steps are then
 * compared with that list. The tests feed it small hand-picked puzzles and the whole collection,
 * and check separately the early conclusions of one well-known puzzle and the kinds of puzzle for
 * which no explanation is given.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "Eintrag.h"
#include "Loesungsweg.h"
#include "Rechnung.h"
#include "Rechnungssuche.h"
#include "Sammlung.h"
#include "Text.h"

namespace {

// Holds every step of the explanation against the list of all solutions: a value
// it concludes holds in every solution its branch allows, a branch it closes as a
// contradiction allows none, and the solutions it ends with are exactly all.
void Pruefen(std::u32string_view text)
{
    const std::string name = NachUtf8(text);
    const auto gelesen = RechnungLesen(text);
    // A failed ASSERT leaves this function but not its caller, so a loop over several puzzles goes
    // on; the name in the message tells which puzzle it was.
    ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << name;
    const TRechnung& r = std::get<TRechnung>(gelesen);
    const auto weg = LoesungswegFinden(r);
    ASSERT_TRUE(weg.has_value()) << name;
    const auto vorbereitet = RechnungVorbereiten(r, TRegeln{});
    // Alternative 0 of the result is the prepared puzzle, alternative 1 the refusal by the rules;
    // std::get<0> below relies on this.
    ASSERT_EQ(vorbereitet.index(), 0U) << name;
    const TRechnungsLoesungen alle = RechnungLoesen(*std::get<0>(vorbereitet));
    const auto m = static_cast<std::size_t>(r.SymbolZahl());

    // Solutions as strings of digit characters.
    const auto ziffern = [](const std::uint8_t* z, std::size_t n) {
        // One character per digit is enough, since the default rules used here count in base ten.
        std::string folge;
        for (std::size_t i = 0; i < n; ++i)
            folge.push_back(static_cast<char>('0' + z[i]));
        return folge;
    };
    std::set<std::string> erwartet;
    for (std::size_t i = 0; i < alle.Anzahl(); ++i)
        erwartet.insert(ziffern(alle.Loesung(i), m));
    std::set<std::string> gefunden;
    for (const TErklaerungsSchritt& schritt : weg->Schritte) {
        for (std::size_t i = 0; i < alle.Anzahl(); ++i) {
            const std::uint8_t* z = alle.Loesung(i);
            // A branch is the list of assumed symbol-digit pairs. With no assumptions all_of is
            // true, so such a step is held against the complete list of solutions.
            const bool imZweig = std::all_of(schritt.Annahmen.begin(), schritt.Annahmen.end(), [z](const auto& a) {
                return z[a.first] == a.second;
            });
            if (!imZweig)
                continue;
            EXPECT_FALSE(schritt.Widerspruch) << name << ": a contradiction where a solution is";
            for (const auto& [s, d] : schritt.Folgerungen)
                EXPECT_EQ(z[s], d) << name << ": a concluded value that a solution of its branch has not";
        }
        // Steps that end in a solution carry its digits. Collecting them in a set makes the order
        // in which the branches were explored irrelevant to the comparison.
        if (!schritt.Loesung.empty())
            gefunden.insert(ziffern(schritt.Loesung.data(), schritt.Loesung.size()));
    }
    EXPECT_EQ(gefunden, erwartet) << name;
    EXPECT_GE(weg->Schwierigkeit, 1);
    EXPECT_LE(weg->Schwierigkeit, 5);
}

}  // namespace

TEST(Loesungsweg, SendMoreMoneyFolgertMOundSvorJederAnnahme)
{
    const auto r = std::get<TRechnung>(RechnungLesen(U"SEND+MORE=MONEY"));
    const auto weg = LoesungswegFinden(r);
    ASSERT_TRUE(weg);
    std::map<std::string, int> vorAnnahme;
    for (const TErklaerungsSchritt& schritt : weg->Schritte)
        if (schritt.Annahmen.empty())
            for (const auto& [s, d] : schritt.Folgerungen)
                vorAnnahme[NachUtf8(std::u32string(1, r.Symbole[static_cast<std::size_t>(s)]))] = d;
    EXPECT_EQ(vorAnnahme["M"], 1);
    EXPECT_EQ(vorAnnahme["O"], 0);
    EXPECT_EQ(vorAnnahme["S"], 9);
    EXPECT_EQ(weg->Zeilen.back(), "Schwierigkeit: " + std::to_string(weg->Schwierigkeit));
    // The symbols stand in order of first appearance, S E N D M O R Y, so the line reads 9567 +
    // 1085 = 10652.
    EXPECT_NE(std::find(weg->Zeilen.begin(), weg->Zeilen.end(), "    Lösung: SENDMORY = 95671082"), weg->Zeilen.end());
}

TEST(Loesungsweg, NurFuerAdditionenVonWoertern)
{
    // Each text can be read as a puzzle but falls outside the explainable kind: a subtraction, a
    // product, a literal digit inside a word, a second relation, and eleven letters for ten
    // digits.
    for (const std::u32string text : {U"MONEY-MORE=SEND", U"HIP*HIP=HURRAY", U"AB+1C=DE", U"A+B=C; A<B",
                                      U"ABCDEFGHIJK+A=B"})
        EXPECT_FALSE(LoesungswegFinden(std::get<TRechnung>(RechnungLesen(text))).has_value()) << NachUtf8(text);
}

TEST(Loesungsweg, KleineFaelleMitVielenOderKeinenLoesungen)
{
    // A+A=A would need A=0, which a leading digit may not be, and eleven times A ending in A gives
    // A=B, so both have no solution. A+B=C has 32, and TO+GO=OUT just 21+81=102.
    for (const std::u32string text : {U"A+A=A", U"A+B=C", U"AB+BA=CC", U"EINS+EINS=ZWEI", U"TO+GO=OUT",
                                      U"A+A+A+A+A+A+A+A+A+A+A=BA"})
        Pruefen(text);
}

// Every puzzle of the collection, every step held against all its solutions.
TEST(Loesungsweg, JedeAufgabeDerSammlungSchrittFuerSchritt)
{
    // Tally of puzzles per difficulty, printed at the end for information; no expectation depends
    // on it.
    std::map<int, int> schwierigkeiten;
    for (const auto& eintrag : Sammlung()) {
        if (IstKopfzeile(eintrag))
            continue;
        Pruefen(eintrag);
        schwierigkeiten[LoesungswegFinden(std::get<TRechnung>(RechnungLesen(eintrag)))->Schwierigkeit]++;
    }
    for (const auto& [stufe, anzahl] : schwierigkeiten)
        std::printf("Schwierigkeit %d: %d Aufgaben\n", stufe, anzahl);
}
