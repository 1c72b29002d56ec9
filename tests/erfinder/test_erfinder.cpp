#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Eintrag.h"
#include "Erfinder.h"
#include "Erklaerung.h"
#include "Loeser.h"
#include "Rechnung.h"
#include "Sammlung.h"
#include "Text.h"
#include "Wortvorrat.h"

namespace {

using TWoerter = std::vector<std::u32string>;

TWortvorrat Liste(const std::vector<std::string>& zeilen)
{
    TWortvorrat liste;
    for (const auto& zeile : zeilen)
        liste.ZeileNehmen(zeile);
    return liste;
}

std::vector<std::string> Utf8(const TWoerter& texte)
{
    std::vector<std::string> ergebnis;
    for (const auto& t : texte)
        ergebnis.push_back(NachUtf8(t));
    return ergebnis;
}

std::vector<std::string> Erfunden(const TWoerter& woerter, const TErfinderOptionen& optionen)
{
    std::vector<std::string> aufgaben;
    Erfinden(woerter, optionen, [&](const std::u32string& eintrag) { aufgaben.push_back(NachUtf8(eintrag)); });
    return aufgaben;
}

// The number of solutions of a puzzle by the solver's whole run, as the window
// makes it; -1 when the solver refuses the puzzle.
int Loesungszahl(const TWoerter& summanden, const std::u32string& summe)
{
    TLoeser l;
    if (l.Vorbereiten(summanden, summe) || l.WortTabellenBauen())
        return -1;
    l.LaufBeginnen();
    l.Permutieren(l.SymbolZahl(), TLoeser::MaxSymbole);
    return l.LoesungsZahl;
}

// Every row of summands (non-decreasing places, or increasing when distinct), in
// the order of the inventor: place by place, a row before its extensions; for
// each, every sum in the order of the sums; kept when the solver finds exactly one
// solution. Nothing is pruned.
std::vector<std::string> RoheKraft(const TWoerter& woerter, const TErfinderOptionen& optionen, int* geloest)
{
    // A sum given twice is tried once, at its first place.
    TWoerter summen;
    for (const auto& summe : optionen.Summen.empty() ? woerter : optionen.Summen)
        if (std::find(summen.begin(), summen.end(), summe) == summen.end())
            summen.push_back(summe);
    std::vector<std::string> aufgaben;
    std::vector<std::size_t> reihe;
    std::function<void()> weiter = [&]() {
        if (static_cast<int>(reihe.size()) >= optionen.MinSummanden) {
            TWoerter summanden;
            for (const auto i : reihe)
                summanden.push_back(woerter[i]);
            for (const auto& summe : summen) {
                ++*geloest;
                if (Loesungszahl(summanden, summe) == 1)
                    aufgaben.push_back(NachUtf8(EintragBilden(summanden, summe)));
            }
        }
        if (static_cast<int>(reihe.size()) == optionen.MaxSummanden)
            return;
        const std::size_t ab = reihe.empty() ? 0 : reihe.back() + (optionen.Verschieden ? 1 : 0);
        for (std::size_t i = ab; i < woerter.size(); ++i) {
            reihe.push_back(i);
            weiter();
            reihe.pop_back();
        }
    };
    weiter();
    return aufgaben;
}

TEST(Wortliste, BringtWoerterInsAlphabetUndZaehltWasFehlt)
{
    const auto liste = Liste({
        "eins", "  Zwei\t", "drei\r", "", "   ", "# Kommentar mit ß", "  # auch einer", "fünf", "ÄrGeR",
        "EINS",                                          // equal to eins: dropped
        "Eins ",                                         // so is this
        "Straße", "it's", "x-ray", "A1", "zwei worte",  // skipped: ß, apostrophe, hyphen, digit, inner blank
        "café", "naïve", "ﬁx",                           // skipped: accents, a ligature
        "abcdefghijklmnop",                              // 16 letters
        "abcdefghijk",                                   // 11 distinct letters
        "\xff\xfe",                                      // not UTF-8
        "aaaaaaaaaaaaaaa",                               // 15 letters, one distinct: kept
        "abcdefghij",                                    // 10 distinct: kept
    });
    EXPECT_EQ(Utf8(liste.Woerter()),
              (std::vector<std::string>{"EINS", "ZWEI", "DREI", "FÜNF", "ÄRGER", "AAAAAAAAAAAAAAA", "ABCDEFGHIJ"}));
    EXPECT_EQ(liste.Uebersprungen(), 11U);
    EXPECT_EQ(liste.Doppelte(), 2U);
}

// The first line may carry a UTF-8 byte order mark; CR alone, CR LF, U+2028 and
// U+2029 end lines as LF does; lines that are not UTF-8 are counted apart.
TEST(Wortliste, ByteOrderMarkZeilenendenUndNichtUtf8)
{
    struct TFall {
        const char* name;
        std::vector<std::string> zeilen;
        std::vector<std::string> woerter;
        std::size_t uebersprungen;
        std::size_t nichtUtf8;
    };
    for (const auto& fall : {
             TFall{"BOM", {"\xEF\xBB\xBF" "eins", "zwei"}, {"EINS", "ZWEI"}, 0, 0},
             TFall{"BOM vor Kommentar", {"\xEF\xBB\xBF# Zahlen", "eins"}, {"EINS"}, 0, 0},
             TFall{"BOM nur am Anfang", {"eins", "\xEF\xBB\xBFzwei"}, {"EINS"}, 1, 0},
             TFall{"CR", {"eins\rzwei\rdrei\r"}, {"EINS", "ZWEI", "DREI"}, 0, 0},
             TFall{"BOM und CR", {"\xEF\xBB\xBF" "eins\rzwei"}, {"EINS", "ZWEI"}, 0, 0},
             TFall{"CR LF", {"eins\r\nzwei\r\n"}, {"EINS", "ZWEI"}, 0, 0},
             TFall{"U+2028 und U+2029", {"eins\u2028zwei\u2029drei"}, {"EINS", "ZWEI", "DREI"}, 0, 0},
             TFall{"Latin-1", {"k\xe4se", "b\xe4r", "eins", "Stra\xdf" "e", "Straße"}, {"EINS"}, 4, 3},
         }) {
        const auto liste = Liste(fall.zeilen);
        EXPECT_EQ(Utf8(liste.Woerter()), fall.woerter) << fall.name;
        EXPECT_EQ(liste.Uebersprungen(), fall.uebersprungen) << fall.name;
        EXPECT_EQ(liste.NichtUtf8(), fall.nichtUtf8) << fall.name;
    }
}

// Repeats are found among thousands of words (the table of places grows several
// times) and after Abschliessen (which frees it), whatever case they are written
// in; the words keep the order of their first lines.
TEST(Wortliste, DoppelteUnterTausendenUndNachDemAbschliessen)
{
    std::vector<std::string> woerter;
    const std::string buchstaben = "einszwdr";
    for (const char a : buchstaben)
        for (const char b : buchstaben)
            for (const char c : buchstaben)
                for (const char d : buchstaben)
                    woerter.push_back({a, b, c, d});
    TWortvorrat liste;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        liste.ZeileNehmen(woerter[i]);
        // Each word again later in capitals, and every third one at once.
        if (i % 3 == 0)
            liste.ZeileNehmen(woerter[i]);
        if (i >= 100) {
            std::string gross = woerter[i - 100];
            for (char& z : gross)
                z = static_cast<char>(z - 'a' + 'A');
            liste.ZeileNehmen(gross);
        }
    }
    liste.Abschliessen();
    for (std::size_t i = woerter.size() - 100; i < woerter.size(); ++i)
        liste.ZeileNehmen(woerter[i]);
    liste.ZeileNehmen("neu");
    std::vector<std::string> erwartet;
    for (std::string wort : woerter) {
        for (char& z : wort)
            z = static_cast<char>(z - 'a' + 'A');
        erwartet.push_back(wort);
    }
    erwartet.push_back("NEU");
    EXPECT_EQ(Utf8(liste.Woerter()), erwartet);
    EXPECT_EQ(liste.Doppelte(), (woerter.size() + 2) / 3 + woerter.size());
    EXPECT_EQ(liste.Liste().size(), woerter.size() + 1);
}

TEST(Wortliste, ErfinderWortFolgtDemEingabefilter)
{
    EXPECT_EQ(ErfinderWort(U"äöüÄÖÜaz"), U"ÄÖÜÄÖÜAZ");
    EXPECT_EQ(ErfinderWort(U""), std::nullopt);
    EXPECT_EQ(ErfinderWort(U"ı"), std::nullopt) << "dotless i is no letter of the alphabet";
    EXPECT_EQ(ErfinderWort(U"\U0001F600"), std::nullopt);
}

struct TFall {
    const char* name;
    std::vector<std::string> zeilen;
    TErfinderOptionen optionen;
};

void PrintTo(const TFall& fall, std::ostream* aus) { *aus << fall.name; }

class ErfinderGegenRoheKraft : public ::testing::TestWithParam<TFall> {};

// The inventor finds exactly what trying every combination with the solver finds,
// in the same order.
TEST_P(ErfinderGegenRoheKraft, FindetGenauDieEindeutigen)
{
    const TFall& fall = GetParam();
    const TWoerter woerter = Liste(fall.zeilen).Woerter();
    int geloest = 0;
    const auto soll = RoheKraft(woerter, fall.optionen, &geloest);
    const auto ist = Erfunden(woerter, fall.optionen);
    EXPECT_EQ(ist, soll);
    EXPECT_GE(soll.size(), 3U) << "the list should give a few puzzles";
    EXPECT_GT(geloest, 200);
    for (const auto& aufgabe : ist) {
        const auto teile = EintragZerlegen(*AusUtf8(aufgabe));
        EXPECT_EQ(Loesungszahl(teile.Summanden, teile.Summe), 1) << aufgabe;
    }
}

TErfinderOptionen Optionen(int von, int bis, bool verschieden = false, TWoerter summen = {}, unsigned threads = 2)
{
    TErfinderOptionen o;
    o.MinSummanden = von;
    o.MaxSummanden = bis;
    o.Verschieden = verschieden;
    o.Summen = std::move(summen);
    o.Threads = threads;
    return o;
}

const std::vector<std::string> Zahlen = {"eins", "zwei", "drei", "vier", "fünf", "elf", "null", "neun",
                                         "zehn", "acht", "Eins", "sechs", "zwölf", "vierzehn"};
const std::vector<std::string> Englisch = {"to", "go", "out", "i", "did", "too", "a", "as", "mom", "no",
                                           "on", "late", "it's", "so", "sos", "toot", "tot", "do", "dot"};
const std::vector<std::string> Umlaute = {"Bär", "Öl", "Übel", "Ära", "Äre", "Bö", "Ödem", "Ruß", "rüde",
                                          "Öre", "öde", "Bärte", "Ähre", "Ü", "Bö", "Räder"};

INSTANTIATE_TEST_SUITE_P(
    Listen, ErfinderGegenRoheKraft,
    ::testing::Values(TFall{"Zahlen_2_3", Zahlen, Optionen(2, 3)},
                      TFall{"Zahlen_2_4_verschieden", Zahlen, Optionen(2, 4, true)},
                      TFall{"Zahlen_3_einThread", Zahlen, Optionen(3, 3, false, {}, 1)},
                      TFall{"Englisch_2_3", Englisch, Optionen(2, 3)},
                      TFall{"Englisch_Summen", Englisch, Optionen(2, 4, false, {U"LATE", U"TOOT", U"GOOD", U"LATE"})},
                      TFall{"Umlaute_2_3", Umlaute, Optionen(2, 3, false, {}, 3)}),
    [](const ::testing::TestParamInfo<TFall>& fall) { return std::string(fall.param.name); });

// The order of the output does not depend on the number of threads, also when the
// units finish in another order than they are written.
TEST(Erfinder, GleicheAusgabeFuerJedeThreadzahl)
{
    std::ifstream datei(WORTLISTEN "/maler.txt");
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);)
        zeilen.push_back(zeile);
    TWoerter maler = Liste(zeilen).Woerter();
    ASSERT_GT(maler.size(), 150U);
    maler.resize(60);
    const auto eins = Erfunden(maler, Optionen(2, 2, false, {}, 1));
    EXPECT_GT(eins.size(), 30U);
    EXPECT_EQ(Erfunden(maler, Optionen(2, 2, false, {}, 2)), eins);
    EXPECT_EQ(Erfunden(maler, Optionen(2, 2, false, {}, 7)), eins);
}

// Hoechstens N gives the first N puzzles of the whole run, for any number of threads.
TEST(Erfinder, HoechstensGibtDieErstenAufgaben)
{
    const TWoerter woerter = Liste(Zahlen).Woerter();
    const auto alle = Erfunden(woerter, Optionen(2, 4, false, {}, 1));
    ASSERT_GT(alle.size(), 40U);
    for (const std::uint64_t n : {std::uint64_t{1}, std::uint64_t{17}, std::uint64_t{alle.size()}})
        for (const unsigned threads : {1U, 2U, 5U}) {
            TErfinderOptionen o = Optionen(2, 4, false, {}, threads);
            o.Hoechstens = n;
            std::vector<std::string> erste;
            const auto ende = Erfinden(woerter, o, [&](const std::u32string& e) { erste.push_back(NachUtf8(e)); });
            EXPECT_EQ(erste, std::vector<std::string>(alle.begin(), alle.begin() + static_cast<std::ptrdiff_t>(n)))
                << n << " with " << threads << " threads";
            EXPECT_EQ(ende.Gefunden, n);
        }
    TErfinderOptionen mehr = Optionen(2, 4, false, {}, 2);
    mehr.Hoechstens = alle.size() + 1;
    EXPECT_EQ(Erfunden(woerter, mehr), alle);
}

// Words of four letters from eight: every row of summands has at most eight
// letters, so nothing is pruned by letters and the rows that begin with the first
// word alone take seconds. The share done must grow while they run, not only once
// they are finished, and stopping from the progress hook must stop the workers.
TEST(Erfinder, AnteilWaechstSchonInDerErstenEinheit)
{
    TWoerter woerter;
    const std::u32string buchstaben = U"EINSZWDR";
    for (const char32_t a : buchstaben)
        for (const char32_t b : buchstaben)
            for (const char32_t c : buchstaben)
                for (const char32_t d : buchstaben)
                    woerter.push_back({a, b, c, d});
    struct TGenug {};
    std::vector<TErfinderStand> staende;
    const auto beginn = std::chrono::steady_clock::now();
    EXPECT_THROW(Erfinden(woerter, Optionen(2, 3, false, {}, 2), [](const std::u32string&) {},
                          [&](const TErfinderStand& stand) {
                              staende.push_back(stand);
                              if (staende.size() == 3)
                                  throw TGenug{};
                          }),
                 TGenug);
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(5)) << "the workers stop at once";
    ASSERT_EQ(staende.size(), 3U);
    EXPECT_GT(staende[0].Anteil, 0.0);
    EXPECT_GT(staende[2].Anteil, staende[0].Anteil);
    EXPECT_LT(staende[2].Anteil, 0.5);
    EXPECT_GT(staende[2].Kandidaten, 0U);
    EXPECT_EQ(staende[2].Threads, 2U);
}

TEST(Erfinder, StandWirdGemeldetUndAusnahmenHaltenDieSuche)
{
    const TWoerter woerter = Liste(Zahlen).Woerter();
    int aufrufe = 0;
    EXPECT_THROW(Erfinden(woerter, Optionen(2, 4), [&](const std::u32string&) {
        if (++aufrufe == 2)
            throw std::runtime_error("Schreibfehler");
    }), std::runtime_error);
    EXPECT_EQ(aufrufe, 2);

    const auto ende = Erfinden(woerter, Optionen(2, 3), [](const std::u32string&) {});
    EXPECT_EQ(ende.Anteil, 1.0);
    EXPECT_GT(ende.Kandidaten, ende.Gefunden);
    EXPECT_GT(ende.Gefunden, 0U);
}

// The shards' outputs one after the other are the whole run's output, for any
// number of shards (also more than there are first summands) and threads; their
// ranges of first summands follow each other without a gap.
TEST(Erfinder, TeileHintereinanderErgebenDenGanzenLauf)
{
    std::ifstream datei(WORTLISTEN "/oz.txt");
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);)
        zeilen.push_back(zeile);
    struct TListe {
        const char* name;
        TWoerter woerter;
        TErfinderOptionen optionen;
    };
    const std::vector<TListe> listen = {
        {"Zahlen_2_4", Liste(Zahlen).Woerter(), Optionen(2, 4)},
        {"Englisch_verschieden", Liste(Englisch).Woerter(), Optionen(2, 3, true)},
        {"Englisch_Summen", Liste(Englisch).Woerter(), Optionen(2, 4, false, {U"LATE", U"TOOT", U"GOOD"})},
        {"Umlaute_2_3", Liste(Umlaute).Woerter(), Optionen(2, 3)},
        {"Oz_2_3", Liste(zeilen).Woerter(), Optionen(2, 3)},
    };
    for (const auto& liste : listen) {
        const auto ganz = Erfunden(liste.woerter, liste.optionen);
        ASSERT_GT(ganz.size(), 3U) << liste.name;
        const int n = static_cast<int>(liste.woerter.size());
        for (const int teile : {1, 2, 3, 7, n + 5})
            for (const unsigned threads : {1U, 3U}) {
                TErfinderOptionen o = liste.optionen;
                o.Threads = threads;
                o.Teile = teile;
                std::vector<std::string> zusammen;
                int bisher = 0;
                for (int teil = 1; teil <= teile; ++teil) {
                    o.Teil = teil;
                    const auto [von, bis] = ErsteSummanden(liste.woerter, o);
                    EXPECT_EQ(von, bisher) << liste.name << " " << teil << "/" << teile;
                    EXPECT_GE(bis, von) << liste.name << " " << teil << "/" << teile;
                    bisher = bis;
                    const auto stueck = Erfunden(liste.woerter, o);
                    zusammen.insert(zusammen.end(), stueck.begin(), stueck.end());
                }
                EXPECT_EQ(bisher, n) << liste.name << " /" << teile;
                EXPECT_EQ(zusammen, ganz) << liste.name << " in " << teile << " shards, " << threads << " threads";
            }
    }
}

// The shards are cut by the estimated work, not by the count of words: rows that
// begin early in the list have the most extensions, so on the painters' list the
// first of two shards takes fewer than half of the first summands.
TEST(Erfinder, TeileNachGeschaetzterArbeit)
{
    std::ifstream datei(WORTLISTEN "/maler.txt");
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);)
        zeilen.push_back(zeile);
    const TWoerter maler = Liste(zeilen).Woerter();
    TErfinderOptionen o = Optionen(2, 3);
    o.Teile = 2;
    o.Teil = 1;
    const auto [von, bis] = ErsteSummanden(maler, o);
    EXPECT_EQ(von, 0);
    EXPECT_GT(bis, 0);
    EXPECT_LT(bis, static_cast<int>(maler.size()) / 2);
    o.Teil = 2;
    EXPECT_EQ(ErsteSummanden(maler, o), std::make_pair(bis, static_cast<int>(maler.size())));
}

// The sampled estimate of the candidates lies within a factor of 1.5 of the
// count of the whole run (in fact within a few per cent), also for a shard; the
// processor time is positive.
TEST(Erfinder, SchaetzungTrifftDieZahlDerKandidaten)
{
    std::ifstream datei(WORTLISTEN "/oz.txt");
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);)
        zeilen.push_back(zeile);
    struct TListe {
        const char* name;
        TWoerter woerter;
        TErfinderOptionen optionen;
    };
    TErfinderOptionen zweiterTeil = Optionen(2, 3);
    zweiterTeil.Teil = 2;
    zweiterTeil.Teile = 3;
    const std::vector<TListe> listen = {
        {"Zahlen_2_4", Liste(Zahlen).Woerter(), Optionen(2, 4)},
        {"Englisch_verschieden", Liste(Englisch).Woerter(), Optionen(2, 4, true)},
        {"Oz_2_3", Liste(zeilen).Woerter(), Optionen(2, 3)},
        {"Oz_3_Summen", Liste(zeilen).Woerter(), Optionen(3, 3, false, {U"DOROTHY", U"WIZARD"})},
        {"Oz_Teil_2_von_3", Liste(zeilen).Woerter(), zweiterTeil},
    };
    for (const auto& liste : listen) {
        const auto wahr = static_cast<double>(Erfinden(liste.woerter, liste.optionen, [](const std::u32string&) {}).Kandidaten);
        ASSERT_GT(wahr, 100) << liste.name;
        const TSchaetzung schaetzung = Schaetzen(liste.woerter, liste.optionen, 0.5);
        EXPECT_GT(schaetzung.Stichproben, 1000U) << liste.name;
        EXPECT_GT(schaetzung.Kandidaten, wahr / 1.5) << liste.name;
        EXPECT_LT(schaetzung.Kandidaten, wahr * 1.5) << liste.name;
        EXPECT_GT(schaetzung.Sekunden, 0) << liste.name;
        EXPECT_LT(schaetzung.Fehler, 0.2) << liste.name;
    }
}

// AlleZiffern keeps exactly the puzzles of ten distinct letters, in their order.
TEST(Erfinder, AlleZiffernBehaeltDieMitZehnBuchstaben)
{
    std::ifstream datei(WORTLISTEN "/oz.txt");
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);)
        zeilen.push_back(zeile);
    const TWoerter oz = Liste(zeilen).Woerter();
    for (const auto& optionen : {Optionen(2, 3), Optionen(2, 3, true, {}, 1), Optionen(2, 4, false, {U"DOROTHY", U"SCARECROW"})}) {
        std::vector<std::string> zehn;
        for (const auto& aufgabe : Erfunden(oz, optionen)) {
            std::vector<char32_t> buchstaben;
            const std::u32string text = *AusUtf8(aufgabe);
            for (const char32_t z : text)
                if (z != U'+' && z != U'=' && std::find(buchstaben.begin(), buchstaben.end(), z) == buchstaben.end())
                    buchstaben.push_back(z);
            if (buchstaben.size() == 10)
                zehn.push_back(aufgabe);
        }
        ASSERT_GE(zehn.size(), 3U);
        TErfinderOptionen alle = optionen;
        alle.AlleZiffern = true;
        EXPECT_EQ(Erfunden(oz, alle), zehn);
    }
}

std::vector<std::string> Zeilen(const std::string& pfad)
{
    std::ifstream datei(pfad);
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);)
        zeilen.push_back(zeile);
    return zeilen;
}

// The filter of column windows only rejects candidates without a solution: the
// found puzzles with it are those without it, in the same order, for runs of 2
// to 4 summands (the filter takes those of 2 and 3; Fensterfilter tests it alone
// on 4) and any number of threads; and it does reject some, so that fewer reach
// the count.
TEST(Erfinder, FensterfilterAendertNichtsAmErgebnis)
{
    TWoerter maler = Liste(Zeilen(WORTLISTEN "/maler.txt")).Woerter();
    ASSERT_GT(maler.size(), 150U);
    const TWoerter oz = Liste(Zeilen(WORTLISTEN "/oz.txt")).Woerter();
    const TWoerter zahlen = Liste(Zahlen).Woerter();
    const TWoerter wenigeMaler(maler.begin(), maler.begin() + 60);
    const TWoerter nochWeniger(maler.begin(), maler.begin() + 24);
    struct TLauf {
        const char* name;
        const TWoerter& woerter;
        TErfinderOptionen optionen;
    };
    const TLauf laeufe[] = {
        {"Maler_2", wenigeMaler, Optionen(2, 2)},
        {"Oz_2_3", oz, Optionen(2, 3)},
        {"Maler_3_verschieden", wenigeMaler, Optionen(3, 3, true)},
        {"Maler_2_4", nochWeniger, Optionen(2, 4)},
        {"Zahlen_2_4", zahlen, Optionen(2, 4)},
    };
    for (const TLauf& lauf : laeufe) {
        TErfinderOptionen ohne = lauf.optionen;
        ohne.Fensterfilter = false;
        ohne.Threads = 1;
        std::vector<std::string> soll;
        const auto ohneStand = Erfinden(lauf.woerter, ohne, [&](const std::u32string& e) { soll.push_back(NachUtf8(e)); });
        EXPECT_EQ(ohneStand.Verworfen, 0U) << lauf.name;
        EXPECT_GT(soll.size(), 10U) << lauf.name;
        for (const unsigned threads : {1U, 3U}) {
            TErfinderOptionen mit = lauf.optionen;
            mit.Threads = threads;
            std::vector<std::string> ist;
            const auto stand = Erfinden(lauf.woerter, mit, [&](const std::u32string& e) { ist.push_back(NachUtf8(e)); });
            EXPECT_EQ(ist, soll) << lauf.name << " with " << threads << " threads";
            EXPECT_EQ(stand.Kandidaten, ohneStand.Kandidaten) << lauf.name;
            EXPECT_GT(stand.Verworfen, 0U) << lauf.name << ": the filter should reject some";
            EXPECT_LT(stand.Gezaehlt, ohneStand.Gezaehlt) << lauf.name;
        }
    }
}

// Schwierigkeit BIS keeps the puzzles of the plain run whose explanation
// (ErklaerungFinden, the rating --loesungsweg prints) is rated at most BIS, in
// their order.
TEST(Erfinder, SchwierigkeitBehaeltDieLeichtenAufgaben)
{
    const TWoerter oz = Liste(Zeilen(WORTLISTEN "/oz.txt")).Woerter();
    const auto alle = Erfunden(oz, Optionen(2, 2));
    std::array<std::vector<std::string>, 6> bis;
    for (const auto& aufgabe : alle) {
        const auto gelesen = RechnungLesen(*AusUtf8(aufgabe));
        ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << aufgabe;
        const auto weg = ErklaerungFinden(std::get<TRechnung>(gelesen), TRegeln{});
        ASSERT_TRUE(weg.has_value()) << aufgabe;
        for (int b = weg->Schwierigkeit; b <= 5; ++b)
            bis[static_cast<std::size_t>(b)].push_back(aufgabe);
    }
    // Every rating occurs, so each limit keeps some and drops others.
    for (std::size_t b = 1; b < 5; ++b)
        ASSERT_LT(bis[b - 1].size(), bis[b].size()) << b;
    for (int b = 1; b <= 5; ++b) {
        const unsigned threads = b % 2 == 0 ? 1U : 3U;
        TErfinderOptionen o = Optionen(2, 2, false, {}, threads);
        o.Schwierigkeit = b;
        EXPECT_EQ(Erfunden(oz, o), bis[static_cast<std::size_t>(b)]) << b << " with " << threads << " threads";
    }
    TErfinderOptionen erste = Optionen(2, 2);
    erste.Schwierigkeit = 2;
    erste.Hoechstens = 5;
    EXPECT_EQ(Erfunden(oz, erste), std::vector<std::string>(bis[2].begin(), bis[2].begin() + 5));
}

TEST(Erfinder, LehntFalscheOptionenAb)
{
    const TWoerter woerter = {U"EINS", U"ZWEI"};
    const auto nichts = [](const std::u32string&) {};
    EXPECT_THROW(Erfinden(woerter, Optionen(1, 3), nichts), std::invalid_argument);
    EXPECT_THROW(Erfinden(woerter, Optionen(3, 2), nichts), std::invalid_argument);
    EXPECT_THROW(Erfinden(woerter, Optionen(2, 2, false, {U"klein"}), nichts), std::invalid_argument);
    EXPECT_THROW(Erfinden({U"eins"}, Optionen(2, 2), nichts), std::invalid_argument);
    for (const auto& [teil, teile] : {std::pair{0, 3}, std::pair{4, 3}, std::pair{1, 0}, std::pair{-1, 2}}) {
        TErfinderOptionen o = Optionen(2, 3);
        o.Teil = teil;
        o.Teile = teile;
        EXPECT_THROW(Erfinden(woerter, o, nichts), std::invalid_argument) << teil << "/" << teile;
        EXPECT_THROW(ErsteSummanden(woerter, o), std::invalid_argument) << teil << "/" << teile;
    }
    for (const int schwierigkeit : {-1, 6}) {
        TErfinderOptionen o = Optionen(2, 3);
        o.Schwierigkeit = schwierigkeit;
        EXPECT_THROW(Erfinden(woerter, o, nichts), std::invalid_argument) << schwierigkeit;
    }
    EXPECT_EQ(Erfunden({}, Optionen(2, 3)), std::vector<std::string>{});
}

}  // namespace
