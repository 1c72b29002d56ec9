/*
 * Tests the puzzle solver TLoeser from input check to printed report. A run goes through
 * Vorbereiten, WortTabellenBauen and LaufBeginnen, then a search that walks the digit assignments
 * in lexicographic order and calls the hooks LoesungGemeldet and Fortschritt; Laufbericht adds the
 * closing lines. Loese bundles these steps and records what the hooks see, so that the fast search
 * and the plain word-by-word one can be compared call by call. The hooks read the solver's state
 * (Zaehler, Ziffern, Loesungen) at the moment of the call. The last tests cover message texts,
 * UTF-8 conversion and line splitting.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "Berichtsblock.h"
#include "Loeser.h"
#include "Text.h"

namespace {

using Zeilen = std::vector<std::u32string>;

// What a run shows to the outside: its solution reports and progress calls.
struct TLauf {
    TLoeser l;
    std::vector<std::pair<std::int32_t, std::string>> loesungen;  // (Zaehler, digit string)
    std::vector<std::pair<std::int32_t, int>> fortschritt;        // (Zaehler, percent)
    // Holds the refusal of either preparing step. When it is set, no search was started, so both
    // lists are empty and fertig stays false.
    std::optional<std::u32string> fehler;
    bool fertig = false;
};

// Bilanz runs Permutieren; Woertlich runs PermutierenWoertlich, the plain reference it is measured
// against.
enum class TSuche { Bilanz, Woertlich };

// Prepares and searches one puzzle and returns the recorded run. The hooks stay installed in the
// returned solver and point back into the TLauf, which is why it lives on the heap: its address
// holds when the unique_ptr is handed on.
std::unique_ptr<TLauf> Loese(const Zeilen& summanden, const std::u32string& summe, TSuche suche = TSuche::Bilanz)
{
    auto lauf = std::make_unique<TLauf>();
    TLoeser& l = lauf->l;
    lauf->fehler = l.Vorbereiten(summanden, summe);
    if (!lauf->fehler)
        lauf->fehler = l.WortTabellenBauen();
    if (lauf->fehler)
        return lauf;
    l.LaufBeginnen();
    // A raw pointer is captured because a reference to the local unique_ptr would dangle once this
    // function returns.
    TLauf* p = lauf.get();
    l.LoesungGemeldet = [p](std::int32_t k) {
        // Solutions are numbered from 1, and k is passed on to Ziffernfolge as it is.
        p->loesungen.emplace_back(p->l.Zaehler, NachUtf8(p->l.Loesungen->Ziffernfolge(static_cast<std::size_t>(k))));
    };
    l.Fortschritt = [p](int prozent) { p->fortschritt.emplace_back(p->l.Zaehler, prozent); };
    // The second argument is the number of digits to choose from. Eight symbols and ten digits
    // give 10*9*8*7*6*5*4*3 = 1814400 assignments.
    lauf->fertig = suche == TSuche::Bilanz ? l.Permutieren(l.SymbolZahl(), 10) : l.PermutierenWoertlich(l.SymbolZahl(), 10);
    return lauf;
}

// Drops the counts and keeps the digit strings in the order found. Each string lists the digits in
// the order of Symbole: "95671082" for SENDMORY means S=9, E=5, N=6 and so on.
std::vector<std::string> Ziffernfolgen(const TLauf& lauf)
{
    std::vector<std::string> folgen;
    for (const auto& [zaehler, folge] : lauf.loesungen)
        folgen.push_back(folge);
    return folgen;
}

std::vector<std::string> ProtokollZeilen(const TLoeser& l)
{
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < l.Protokoll->ZeilenZahl(); ++i)
        zeilen.push_back(NachUtf8(l.Protokoll->Zeile(i)));
    return zeilen;
}

}  // namespace

struct TPruefFall {
    const char* name;
    Zeilen summanden;
    std::u32string summe;
    std::u32string ablehnung;  // empty: accepted
    // The distinct symbols in order of first appearance. They are expected for refused input too,
    // as far as collecting got.
    std::u32string symbole;
    // Counts non-empty lines only; a line of blanks is not empty, and the blank in it is a symbol.
    std::size_t summandenZahl;
};

// GoogleTest finds this overload through the type of its argument and shows the case name in
// failures instead of the raw bytes.
void PrintTo(const TPruefFall& fall, std::ostream* aus) { *aus << fall.name; }

class Vorbereitung : public ::testing::TestWithParam<TPruefFall> {};

// The order of the checks shows when input breaks several rules at once: missing summands are
// reported before an empty sum, and an empty sum before too many symbols, as with ABCDEFGHIJK and
// no sum.
TEST_P(Vorbereitung, PrueftInDerRichtigenReihenfolge)
{
    const TPruefFall& fall = GetParam();
    TLoeser l;
    const auto ablehnung = l.Vorbereiten(fall.summanden, fall.summe);
    // No refusal becomes the empty string, which is how the table marks accepted input.
    EXPECT_EQ(NachUtf8(ablehnung.value_or(U"")), NachUtf8(fall.ablehnung));
    EXPECT_EQ(NachUtf8(l.Symbole), NachUtf8(fall.symbole));
    EXPECT_EQ(l.Summanden.size(), fall.summandenZahl);

    // Lines given as views into a text are checked alike, and keep their text.
    const std::vector<std::u32string_view> ansichten(fall.summanden.begin(), fall.summanden.end());
    TLoeser v;
    EXPECT_EQ(v.Vorbereiten(ansichten, fall.summe), ablehnung);
    EXPECT_EQ(v.Symbole, l.Symbole);
    ASSERT_EQ(v.Summanden.size(), fall.summandenZahl);
    // i advances on non-empty lines only, because Summanden leaves the empty ones out. The size
    // check before it keeps the index in range.
    std::size_t i = 0;
    for (const auto& zeile : fall.summanden)
        if (!zeile.empty()) {
            EXPECT_EQ(v.Summanden[i++], zeile);
        }
}

// The lambda at the end makes the test names. GoogleTest needs them unique and made of letters,
// digits or underscores, so a new case needs a fresh name of that kind.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Vorbereitung,
    ::testing::Values(
        TPruefFall{"EinsEinsZwei", {U"EINS", U"EINS"}, U"ZWEI", U"", U"EINSZW", 2},
        TPruefFall{"SendMoreMoney", {U"SEND", U"MORE"}, U"MONEY", U"", U"SENDMORY", 2},
        TPruefFall{"LeereZeilenZaehlenNicht", {U"", U"SEND", U"", U"MORE", U""}, U"MONEY", U"", U"SENDMORY", 2},
        TPruefFall{"EinSummand", {U"AB"}, U"AB", U"", U"AB", 1},
        TPruefFall{"ZehnSymboleGehen", {U"ABCDE", U"FGHIJ"}, U"JA", U"", U"ABCDEFGHIJ", 2},
        TPruefFall{"BlankUndUmlauteSindSymbole", {U"Ä Ö", U"  "}, U"ÜÄ", U"", U"Ä ÖÜ", 2},
        TPruefFall{"KeineGrossKleinFaltung", {U"a"}, U"A", U"", U"aA", 1},
        TPruefFall{"FremdeZeichenBleibenVerschieden", {U"e\u00e9\u20ac", U"\U0001F600"}, U"E", U"", U"e\u00e9\u20ac\U0001F600E", 2},
        TPruefFall{"KeineSummanden", {}, U"X", TextKeineSummanden.data(), U"", 0},
        TPruefFall{"NurLeereZeilen", {U"", U""}, U"X", TextKeineSummanden.data(), U"", 0},
        TPruefFall{"KeineSummandenVorLeererSumme", {U""}, U"", TextKeineSummanden.data(), U"", 0},
        TPruefFall{"LeereSumme", {U"AB"}, U"", TextLeereSumme.data(), U"AB", 1},
        TPruefFall{"LeereSummeVorSymbolzahl", {U"ABCDEFGHIJK"}, U"", TextLeereSumme.data(), U"ABCDEFGHIJK", 1},
        TPruefFall{"ElfterAusSummand", {U"ABCDEFGHIJK"}, U"A", TextZuvieleSymbole.data(), U"ABCDEFGHIJK", 1},
        TPruefFall{"ElfterAusSumme", {U"ABCDE", U"FGHIJ"}, U"K", TextZuvieleSymbole.data(), U"ABCDEFGHIJK", 2},
        // Collecting stops at the eleventh symbol; the summands are all taken before.
        TPruefFall{"SammelnEndetBeimElften", {U"ABCDEFGHIJKLM", U"", U"NOP"}, U"QR", TextZuvieleSymbole.data(),
                   U"ABCDEFGHIJK", 2},
        TPruefFall{"ElfterImSpaeterenSummand", {U"ABCDE", U"FGHIJ", U"AKLMN"}, U"A", TextZuvieleSymbole.data(),
                   U"ABCDEFGHIJK", 3},
        TPruefFall{"LeereSummeNachZuvielenSymbolen", {U"ABCDEFGHIJKLM", U"NOP"}, U"", TextLeereSumme.data(),
                   U"ABCDEFGHIJK", 2},
        TPruefFall{"ZehnMitWiederholungenGehen", {U"ABCDEFGHIJ", U"JIHGFEDCBA"}, U"AAJJ", U"", U"ABCDEFGHIJ", 2}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(Vorbereitung, WorttabellenZeigenAufDieSlotsIhrerSymbole)
{
    TLoeser l;
    // Both preparing steps return an optional message, so a false value means that the input was
    // accepted.
    ASSERT_FALSE(l.Vorbereiten({U"EINS", U"EINS"}, U"ZWEI"));
    ASSERT_FALSE(l.WortTabellenBauen());
    ASSERT_EQ(l.Woerter.size(), 3u);
    // Only the first Laenge entries of Stelle belong to the word, so the rest is cut off before
    // comparing.
    const auto slots = [](const TLoeser::TWort& w) {
        return std::vector<int>(w.Stelle.begin(), w.Stelle.begin() + w.Laenge);
    };
    EXPECT_EQ(slots(l.Woerter[0]), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(slots(l.Woerter[1]), (std::vector<int>{1, 2, 3, 4}));
    // The sum is the last word. Slots count from 1 by first appearance: E=1, I=2, N=3, S=4, Z=5,
    // W=6, so ZWEI becomes 5, 6, 1, 2.
    EXPECT_EQ(slots(l.Woerter[2]), (std::vector<int>{5, 6, 1, 2}));
}

TEST(Vorbereitung, WoerterUeber15BuchstabenWerdenAbgewiesen)
{
    const std::u32string fuenfzehn(15, U'B');
    const std::u32string sechzehn(16, U'B');
    struct TFall {
        Zeilen summanden;
        std::u32string summe;
        bool abgewiesen;
    };
    // substr(1) drops one B to make room for the A, so the words have exactly 15 and 16 letters.
    // The limit is tried on a summand and on the sum.
    for (const auto& fall : {TFall{{U"A" + fuenfzehn.substr(1)}, U"A" + fuenfzehn.substr(1), false},
                             TFall{{U"A" + sechzehn.substr(1), U"B"}, U"AB", true},
                             TFall{{U"AB"}, U"A" + sechzehn.substr(1), true}}) {
        TLoeser l;
        // Vorbereiten accepts the long words, since they hold just two symbols; the length check
        // belongs to WortTabellenBauen.
        ASSERT_FALSE(l.Vorbereiten(fall.summanden, fall.summe));
        const auto fehler = l.WortTabellenBauen();
        EXPECT_EQ(fehler.has_value(), fall.abgewiesen);
        if (fehler) {
            // The message must name both the word's length, 16, and the limit, 15. After a refusal
            // no partly built word table may remain.
            EXPECT_NE(NachUtf8(*fehler).find("16"), std::string::npos);
            EXPECT_NE(NachUtf8(*fehler).find("15"), std::string::npos);
            EXPECT_TRUE(l.Woerter.empty());
        }
    }
    // A word of exactly 15 letters is searched normally: every A other than 0 solves A..B = A..B.
    const auto lauf = Loese({U"A" + fuenfzehn.substr(1)}, U"A" + fuenfzehn.substr(1));
    // Nine digits for A times nine remaining ones for B make 81. The first is A=1, B=0, hence a 1
    // with 14 zeros in the report lines for the summand and the sum.
    EXPECT_EQ(lauf->loesungen.size(), 81u);
    const auto zeilen = ProtokollZeilen(lauf->l);
    ASSERT_GE(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0], "100000000000000");
    EXPECT_EQ(zeilen[2], "100000000000000");
}

struct TSuchFall {
    const char* name;
    Zeilen summanden;
    std::u32string summe;
    // The number of assignments counted in a full run, including those with a leading zero, which
    // cannot be solutions.
    std::int32_t zaehler;
    std::vector<std::string> ersteLoesungen;  // in the order found
    std::size_t loesungsZahl;
};

void PrintTo(const TSuchFall& fall, std::ostream* aus) { *aus << fall.name; }

class Suche : public ::testing::TestWithParam<TSuchFall> {};

// Both searches must give the same count and the same solutions in the same order, even if one of
// them does not test each assignment singly.
TEST_P(Suche, FindetAlleLoesungenInDerReihenfolgeDesOdometers)
{
    const TSuchFall& fall = GetParam();
    for (const TSuche art : {TSuche::Bilanz, TSuche::Woertlich}) {
        const auto lauf = Loese(fall.summanden, fall.summe, art);
        ASSERT_FALSE(lauf->fehler);
        EXPECT_TRUE(lauf->fertig);
        EXPECT_EQ(lauf->l.Zaehler, fall.zaehler);
        EXPECT_EQ(static_cast<std::size_t>(lauf->l.LoesungsZahl), fall.loesungsZahl);
        auto folgen = Ziffernfolgen(*lauf);
        ASSERT_EQ(folgen.size(), fall.loesungsZahl);
        // The table may list just the first few solutions, so the found list is cut to that
        // length; the minimum keeps it from growing when fewer were found.
        folgen.resize(std::min(folgen.size(), fall.ersteLoesungen.size()));
        EXPECT_EQ(folgen, fall.ersteLoesungen);
    }
}

// The counts follow from the number of symbols: AS+A=MOM has four, so 10*9*8*7 = 5040. AB=AB holds
// for all 90 assignments, less the nine with A=0, which leaves 81. A+B=A would need B=0, a leading
// zero, so it has no solution.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Suche,
    ::testing::Values(
        TSuchFall{"SendMoreMoney", {U"SEND", U"MORE"}, U"MONEY", 1814400, {"95671082"}, 1},
        TSuchFall{"EinsEinsZwei", {U"EINS", U"EINS"}, U"ZWEI", 151200,
                  {"140728", "145729", "160832", "180936", "185937", "281456", "286457", "341768", "361872",
                   "381976", "427185"},
                  11},
        TSuchFall{"AsAMom", {U"AS", U"A"}, U"MOM", 5040, {"9210"}, 1},
        TSuchFall{"AAA", {U"A", U"A"}, U"A", 10, {}, 0},
        TSuchFall{"ABGleichAB", {U"AB"}, U"AB", 90, {"10", "12", "13"}, 81},
        TSuchFall{"NurMitFuehrenderNull", {U"A", U"B"}, U"A", 90, {}, 0},
        TSuchFall{"UmlauteUndBlank", {U"Ä Ö"}, U"Ä Ö", 720, {"102", "103"}, 648}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(Suche, DreiSymboleKommenInLexikographischerFolge)
{
    // ABC = ABC holds for every assignment, so the solutions list the enumeration
    // itself, less the assignments with a leading zero.
    std::vector<std::string> erwartet;
    // A starts at 1 because a leading zero is no solution. That leaves 9*9*8 = 648 of the 720
    // assignments.
    for (char a = '1'; a <= '9'; ++a)
        for (char b = '0'; b <= '9'; ++b)
            for (char c = '0'; c <= '9'; ++c)
                if (a != b && b != c && a != c)
                    erwartet.push_back({a, b, c});
    const auto lauf = Loese({U"ABC"}, U"ABC");
    EXPECT_EQ(Ziffernfolgen(*lauf), erwartet);
    EXPECT_EQ(lauf->l.Zaehler, 720);
    EXPECT_EQ(lauf->loesungen.front().first, 72 + 1) << "the 72 assignments with A = 0 come first";
}

TEST(Suche, FortschrittKommtAlle16384Bewertungen)
{
    struct TFall {
        Zeilen summanden;
        std::u32string summe;
        std::size_t aufrufe;
        std::pair<std::int32_t, int> letzter;
    };
    // Ten symbols give 3628800 / 16384 = 221 full steps, the last at 3620864. The percentage is
    // rounded and measured against 10!, not against the puzzle's own total: SEND+MORE=MONEY ends
    // at 1802240 of 3628800, so its last call says 50. AB=CD has 5040 assignments and never
    // reaches a first step.
    for (const auto& fall : {TFall{{U"ABCDE", U"FGHIJ"}, U"A", 221, {3620864, 100}},
                             TFall{{U"SEND", U"MORE"}, U"MONEY", 110, {1802240, 50}},
                             TFall{{U"ABC"}, U"DE", 1, {16384, 0}},
                             TFall{{U"AB"}, U"CD", 0, {}}}) {
        const auto lauf = Loese(fall.summanden, fall.summe);
        ASSERT_EQ(lauf->fortschritt.size(), fall.aufrufe);
        for (std::size_t i = 0; i < lauf->fortschritt.size(); ++i)
            EXPECT_EQ(lauf->fortschritt[i].first, static_cast<std::int32_t>(i + 1) * 16384);
        // Without a call there is no last element, and back() on an empty vector is undefined.
        if (fall.aufrufe > 0) {
            EXPECT_EQ(lauf->fortschritt.back(), fall.letzter);
        }
    }
}

TEST(Suche, ZehnSymboleDurchlaufenAlle10Fakultaet)
{
    const auto lauf = Loese({U"ABCDEFGHIJ"}, U"ABCDEFGHIJ");
    EXPECT_EQ(lauf->l.Zaehler, 3628800);
    EXPECT_EQ(lauf->l.LoesungsZahl, 3265920);  // 9 * 9!: every assignment without A = 0
}

TEST(Suche, AbbruchAusDemFortschrittHaeltDieSucheAn)
{
    TLoeser l;
    ASSERT_FALSE(l.Vorbereiten({U"ABCDE", U"FGHIJ"}, U"A"));
    ASSERT_FALSE(l.WortTabellenBauen());
    l.LaufBeginnen();
    int aufrufe = 0;
    // The stop is asked for from inside the third call. The search must end right there: it
    // returns false, makes no fourth call and leaves Zaehler at 3 * 16384 = 49152.
    l.Fortschritt = [&](int) {
        if (++aufrufe == 3)
            l.Abbrechen();
    };
    EXPECT_FALSE(l.Permutieren(l.SymbolZahl(), 10));
    EXPECT_EQ(l.Zaehler, 3 * 16384);
    EXPECT_EQ(aufrufe, 3);
}

TEST(Suche, ZehntausendLangeSummandenLaufenExaktDurch)
{
    // Far beyond 64-bit totals: the balance must stay exact and find nothing.
    const Zeilen summanden(10000, U"ABCDEFGHIJABCDE");
    // A is at least 1, so the summands total more than 10^18, which no ten-letter sum can reach. A
    // solution reported here would mean that the arithmetic went wrong.
    const auto lauf = Loese(summanden, U"ABCDEFGHIJ");
    ASSERT_FALSE(lauf->fehler);
    EXPECT_TRUE(lauf->fertig);
    EXPECT_EQ(lauf->l.Zaehler, 3628800);
    EXPECT_EQ(lauf->l.LoesungsZahl, 0);
}

TEST(Suche, BilanzStimmtMitWortweiserPruefungUeberein)
{
    // Random puzzles over a small alphabet: the balance search must report the same
    // solutions at the same counts and make the same progress calls as the plain
    // word-by-word evaluation.
    std::mt19937 zufall(20261215);
    const std::u32string alphabet = U"ABCDEFGH";
    for (int fall = 0; fall < 60; ++fall) {
        // The fixed seed repeats the same puzzles from run to run, but the standard leaves the
        // method of uniform_int_distribution open, so another standard library may draw different
        // ones.
        const auto buchstaben = std::uniform_int_distribution<std::size_t>(2, alphabet.size())(zufall);
        const auto wort = [&](std::size_t laenge) {
            std::u32string w;
            for (std::size_t i = 0; i < laenge; ++i)
                w.push_back(alphabet[std::uniform_int_distribution<std::size_t>(0, buchstaben - 1)(zufall)]);
            return w;
        };
        Zeilen summanden;
        const int zahl = std::uniform_int_distribution<int>(1, 4)(zufall);
        for (int i = 0; i < zahl; ++i)
            summanden.push_back(wort(std::uniform_int_distribution<std::size_t>(1, 4)(zufall)));
        const auto summe = wort(std::uniform_int_distribution<std::size_t>(1, 5)(zufall));
        const auto bilanz = Loese(summanden, summe, TSuche::Bilanz);
        const auto woertlich = Loese(summanden, summe, TSuche::Woertlich);
        // At most eight symbols and five letters stay within both limits, so a refusal is a
        // failure. Both runs get the same input, so checking one is enough.
        ASSERT_FALSE(bilanz->fehler);
        // The pairs include Zaehler, so a right solution reported at a wrong count fails too.
        EXPECT_EQ(bilanz->loesungen, woertlich->loesungen) << NachUtf8(summe);
        EXPECT_EQ(bilanz->fortschritt, woertlich->fortschritt);
        EXPECT_EQ(bilanz->l.Zaehler, woertlich->l.Zaehler);
    }
}

TEST(Bericht, SendMoreMoneyZeileFuerZeile)
{
    const auto lauf = Loese({U"SEND", U"MORE"}, U"MONEY");
    lauf->l.Laufbericht(std::chrono::milliseconds(3 * 60000 + 7250));
    // With two summands a block has nine lines: the summands, the rule, the sum, a blank line,
    // symbols, digits, the number and another blank line. The closing lines follow; 187250 ms are
    // 3 min 7.250 s, shown as 03.07.250.
    EXPECT_EQ(ProtokollZeilen(lauf->l),
              (std::vector<std::string>{" 9567", " 1085", "_______________", "10652", "", "SENDMORY", "95671082",
                                        "1-te Lösung", "", "Laufzeit 03.07.250", "Anzahl Symbole 8"}));
}

TEST(Bericht, WortwerteWerdenBeimMeldenErrechnetWennJemandFragt)
{
    // While a solution is reported, Ziffern holds it: the word values follow from
    // the digits, for the fast search and for the plain reference alike.
    for (const bool woertlich : {false, true}) {
        TLoeser l;
        ASSERT_FALSE(l.Vorbereiten({U"SEND", U"MORE"}, U"MONEY"));
        ASSERT_FALSE(l.WortTabellenBauen());
        l.LaufBeginnen();
        std::vector<std::int64_t> werte;
        l.LoesungGemeldet = [&](std::int32_t) {
            // The values have to be taken inside the hook, because the digits they are computed
            // from change as the search goes on.
            werte = {l.SummandenWert(0), l.SummandenWert(1), l.SummenWert};
        };
        ASSERT_TRUE(woertlich ? l.PermutierenWoertlich(l.SymbolZahl(), 10) : l.Permutieren(l.SymbolZahl(), 10));
        EXPECT_EQ(werte, (std::vector<std::int64_t>{9567, 1085, 10652}));
        // Index 2 is out of range for two summands, although the word table has a third entry, the
        // sum.
        EXPECT_THROW(l.SummandenWert(2), std::out_of_range);
    }
}

TEST(Bericht, SummandenStehenRechtsbuendigUnterDerSumme)
{
    const auto lauf = Loese({U"I", U"DID"}, U"TOO");
    ASSERT_EQ(lauf->l.LoesungsZahl, 1);
    const auto zeilen = ProtokollZeilen(lauf->l);
    // The solution is 9+191=200. The sum has three digits, so the 9 is padded with two blanks.
    EXPECT_EQ(std::vector<std::string>(zeilen.begin(), zeilen.begin() + 4),
              (std::vector<std::string>{"  9", "191", "_______________", "200"}));
}

TEST(Bericht, BloeckeSindDurchnummeriertUndOhneLoesungBleibtNurDerNachspann)
{
    const auto elf = Loese({U"EINS", U"EINS"}, U"ZWEI");
    const auto zeilen = ProtokollZeilen(elf->l);
    ASSERT_EQ(zeilen.size(), 11u * 9u);
    // Block k ends with a blank line at index 9k-1, so its number stands at 9k-2: index 7 for the
    // first block, 97 for the eleventh.
    for (std::size_t k = 1; k <= 11; ++k)
        EXPECT_EQ(zeilen[k * 9 - 2], std::to_string(k) + "-te Lösung");

    const auto keine = Loese({U"A", U"A"}, U"A");
    keine->l.Laufbericht(std::chrono::milliseconds(0));
    EXPECT_EQ(ProtokollZeilen(keine->l), (std::vector<std::string>{"Laufzeit 00.00.000", "Anzahl Symbole 1"}));
}

// The companion writes each solution block from a byte template while the search
// runs; its bytes must be the report's lines exactly, with their line feeds.
TEST(Bericht, BlockVorlageGibtDieZeilenDesProtokolls)
{
    struct TFall {
        const char* name;
        Zeilen summanden;
        std::u32string summe;
    };
    // ABCDE=ABCDE has 30240 - 3024 = 27216 solutions, so the solution number grows from one to
    // five digits and the length of a block changes with it.
    const TFall faelle[] = {
        {"SendMoreMoney", {U"SEND", U"MORE"}, U"MONEY"},
        {"Eingerueckt", {U"I", U"DID"}, U"TOO"},
        {"ElfBloecke", {U"EINS", U"EINS"}, U"ZWEI"},
        {"UmlauteUndBlank", {U"Ä Ö", U"Ü"}, U"Ä Ü"},
        {"EinBuchstabe", {U"A", U"A"}, U"B"},
        {"FuenfstelligeNummern", {U"ABCDE"}, U"ABCDE"},
        {"LeereZeilenUndAstral", {U"", U"\U0001F600B", U"", U"B\U0001F600"}, U"CDC"},
        {"LangeWoerter",
         {U"APPERCEPTION", U"ARISTOCRATIC", U"CONCESSIONAIRE", U"CONSCRIPTION", U"INAPPROPRIATE", U"INCAPACITATE",
          U"INCONSISTENT", U"INTERCEPTION", U"OSTEOPOROSIS", U"PERSPIRATION", U"PRESCRIPTION", U"PROSCRIPTION",
          U"PROSOPOPOEIA", U"PROTECTORATE", U"PROTESTATION", U"STATISTICIAN", U"TRANSOCEANIC", U"TRANSPIRATION"},
         U"ANTIPERSPIRANT"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TLoeser l;
        ASSERT_FALSE(l.Vorbereiten(fall.summanden, fall.summe));
        ASSERT_FALSE(l.WortTabellenBauen());
        l.LaufBeginnen();
        const TBerichtsblock block(l);
        std::string blockweise;
        // HoechstGroesse bounds one block. The buffer is reused for each solution, so its bytes
        // are appended before the next call overwrites them.
        std::string puffer(block.HoechstGroesse(), '\0');
        l.LoesungGemeldet = [&](std::int32_t nummer) {
            // Schreiben returns the end of what it wrote; the bytes behind it may be left over
            // from an earlier, longer block.
            const char* ende = block.Schreiben(puffer.data(), l.Ziffern, nummer);
            blockweise.append(puffer.data(), static_cast<std::size_t>(ende - puffer.data()));
        };
        l.Permutieren(l.SymbolZahl(), 10);
        // Without a solution both texts would be empty and the comparison would pass without
        // testing anything.
        ASSERT_GT(l.LoesungsZahl, 0);
        std::string zeilenweise;
        for (std::size_t i = 0; i < l.Protokoll->LoesungsZeilen(); ++i)
            zeilenweise += NachUtf8(l.Protokoll->Zeile(i)) + "\n";
        EXPECT_EQ(blockweise, zeilenweise);
    }
}

TEST(Bericht, AbschlussmeldungNachLoesungszahl)
{
    // None, one and several solutions each have their own wording, and a carriage return separates
    // the two lines.
    EXPECT_EQ(NachUtf8(Abschlussmeldung(0)), "Fertig mit der Suche!\rEs gibt KEINE Lösung.");
    EXPECT_EQ(NachUtf8(Abschlussmeldung(1)), "Fertig mit der Arbeit!\rEs gibt genau eine Lösung.");
    EXPECT_EQ(NachUtf8(Abschlussmeldung(11)), "Fertig mit der Arbeit!\rEs gibt 11 Lösungen.");
}

TEST(Bericht, LaufzeitInMinutenSekundenMillisekunden)
{
    using std::chrono::milliseconds;
    const std::pair<milliseconds, std::string> faelle[] = {
        {milliseconds(0), "Laufzeit 00.00.000"},
        {milliseconds(3 * 60000 + 7250), "Laufzeit 03.07.250"},
        {milliseconds(59 * 60000 + 59999), "Laufzeit 59.59.999"},
        {milliseconds(3600000 + 2 * 60000 + 3004), "Laufzeit 02.03.004"},  // hours are dropped
    };
    for (const auto& [dauer, text] : faelle)
        EXPECT_EQ(NachUtf8(LaufzeitText(dauer)), text);
}

TEST(Text, Utf8HinUndZurueck)
{
    // The last text sits on the borders between encoded lengths: U+07FF is the last character of
    // two bytes, U+0800 the first of three and U+FFFF the last of three.
    for (const std::u32string text : {U"", U"SEND", U"Lösung äöüß", U"\u20ac\U0001F600", U"\u07ff\u0800\uffff"})
        EXPECT_EQ(AusUtf8(NachUtf8(text)), text);
    // Malformed input must give nullopt: a cut-off sequence, a wrong second byte, an overlong
    // form, a surrogate, a value above U+10FFFF and a byte that UTF-8 never uses.
    for (const std::string kaputt : {"\xc3", "\xc3\x28", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"})
        EXPECT_FALSE(AusUtf8(kaputt).has_value()) << kaputt;
    // The smallest 64-bit number is written as a difference because its absolute value does not
    // fit the type. For the same reason Zahltext cannot get its digits by simply negating it.
    EXPECT_EQ(NachUtf8(Zahltext(-9223372036854775807LL - 1)), "-9223372036854775808");
    EXPECT_EQ(NachUtf8(Zahltext(0)), "0");
}

TEST(Text, ZeilenWieDasTextfeldSieZeigt)
{
    using TZeilen = std::vector<std::u32string_view>;
    // Empty text has no line at all, while a lone line feed makes one empty line. CR LF counts as
    // one line end, but LF CR as two, with an empty line between them.
    const std::pair<std::u32string_view, TZeilen> faelle[] = {
        {U"", {}},
        {U"SEND", {U"SEND"}},
        {U"SEND\nMORE", {U"SEND", U"MORE"}},
        // A final line end adds no empty line; one before it stays a line.
        {U"SEND\nMORE\n", {U"SEND", U"MORE"}},
        {U"SEND\nMORE\n\n", {U"SEND", U"MORE", U""}},
        {U"\n", {U""}},
        {U"SEND\n\nMORE", {U"SEND", U"", U"MORE"}},
        {U"\nMONEY", {U"", U"MONEY"}},
        // Every line end that the box shows as one, alone or as CR LF.
        {U"A\r\nB\rC\u2028D\u2029E\r", {U"A", U"B", U"C", U"D", U"E"}},
        {U"A\n\rB", {U"A", U"", U"B"}},
        {U"A\u2029\u2028B", {U"A", U"", U"B"}},
        // Other characters, even those of other line-breaking conventions, stay.
        {U"A\u00a0\v\f\u0085B", {U"A\u00a0\v\f\u0085B"}},
    };
    for (const auto& [text, zeilen] : faelle)
        EXPECT_EQ(TextZeilen(text), zeilen) << NachUtf8(text);
}

TEST(Bericht, LaufOhneBehalteneLoesungenHatNurDenNachspann)
{
    // A run that hands every solution to LoesungGemeldet and keeps none: its report
    // holds the summary lines only, and still knows the shape of a block.
    TLoeser l;
    ASSERT_FALSE(l.Vorbereiten({U"EINS", U"EINS"}, U"ZWEI"));
    ASSERT_FALSE(l.WortTabellenBauen());
    // With this off, LoesungGemeldet is the one place to get at a solution, so the test collects
    // the sums there.
    l.LoesungenBehalten = false;
    l.LaufBeginnen();
    std::vector<std::int64_t> summen;
    l.LoesungGemeldet = [&](std::int32_t) { summen.push_back(l.SummenWert); };
    ASSERT_TRUE(l.Permutieren(l.SymbolZahl(), 10));
    EXPECT_EQ(summen.size(), 11u);
    // The first solution in search order is 1407+1407=2814.
    EXPECT_EQ(summen.front(), 2814);
    l.Laufbericht(std::chrono::milliseconds(0));
    EXPECT_EQ(l.Protokoll->ZeilenJeLoesung(), 9u);
    EXPECT_EQ(ProtokollZeilen(l), (std::vector<std::string>{"Laufzeit 00.00.000", "Anzahl Symbole 6"}));
}
