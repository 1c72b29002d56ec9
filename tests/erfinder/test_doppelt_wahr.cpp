// The doubly true number sums against a brute force of their own: the number words
// spelt out here, every candidate checked by its numbers, and the solutions of each
// counted by trying digits letter by letter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "DoppeltWahreSummen.h"

namespace {

// Spelt out without the generator: German units before "UND" and the tens, English
// tens followed by the unit.
std::vector<std::u32string> DeutscheWoerter()
{
    const std::u32string einzeln[] = {U"EINS",     U"ZWEI",     U"DREI",     U"VIER",     U"FÜNF",
                                      U"SECHS",    U"SIEBEN",   U"ACHT",     U"NEUN",     U"ZEHN",
                                      U"ELF",      U"ZWÖLF",    U"DREIZEHN", U"VIERZEHN", U"FÜNFZEHN",
                                      U"SECHZEHN", U"SIEBZEHN", U"ACHTZEHN", U"NEUNZEHN"};
    // Before UND the 1 loses its S: 21 is EIN+UND+ZWANZIG. So the units for the compounds have a
    // list of their own and cannot be taken from einzeln, where 1 is EINS.
    const std::u32string vorne[] = {U"EIN", U"ZWEI", U"DREI", U"VIER", U"FÜNF", U"SECHS", U"SIEBEN", U"ACHT", U"NEUN"};
    const std::u32string zehner[] = {U"ZWANZIG", U"DREISSIG", U"VIERZIG", U"FÜNFZIG",
                                     U"SECHZIG", U"SIEBZIG",  U"ACHTZIG", U"NEUNZIG"};
    // The place in the list is the number itself, which the callers rely on. Place 0 holds an
    // empty word as filler, 1 to 19 come from einzeln, and each ten adds ten entries: 20 is
    // ZWANZIG, 21 to 29 its compounds. That makes 100 entries, up to 99.
    std::vector<std::u32string> woerter{U""};
    woerter.insert(woerter.end(), std::begin(einzeln), std::end(einzeln));
    for (const auto& z : zehner) {
        woerter.push_back(z);
        for (const auto& v : vorne)
            woerter.push_back(v + U"UND" + z);
    }
    return woerter;
}

// Same layout as the German list, the place being the number. The first nine entries of einzeln
// serve again as units, joined without a hyphen: 21 is TWENTY+ONE.
std::vector<std::u32string> EnglischeWoerter()
{
    const std::u32string einzeln[] = {U"ONE",      U"TWO",      U"THREE",   U"FOUR",      U"FIVE",
                                      U"SIX",      U"SEVEN",    U"EIGHT",   U"NINE",      U"TEN",
                                      U"ELEVEN",   U"TWELVE",   U"THIRTEEN", U"FOURTEEN", U"FIFTEEN",
                                      U"SIXTEEN",  U"SEVENTEEN", U"EIGHTEEN", U"NINETEEN"};
    const std::u32string zehner[] = {U"TWENTY", U"THIRTY", U"FORTY", U"FIFTY", U"SIXTY", U"SEVENTY", U"EIGHTY", U"NINETY"};
    std::vector<std::u32string> woerter{U""};
    woerter.insert(woerter.end(), std::begin(einzeln), std::end(einzeln));
    for (const auto& z : zehner) {
        woerter.push_back(z);
        for (int e = 0; e < 9; ++e)
            woerter.push_back(z + einzeln[e]);
    }
    return woerter;
}

// What the brute force expects of one puzzle, compared field by field in Vergleichen. Bruteforce
// sets the numbers and the text, Loesen the rest.
struct TErwarteteSumme {
    std::vector<int> Summanden;
    int Summe = 0;
    std::u32string Aufgabe;
    std::size_t Loesungen = 0;
    // Hints that each occur in exactly one solution, so that giving one makes the puzzle unique.
    // Empty when there is only one solution.
    std::set<std::u32string> Vorschlaege;
    // True when no single letter is enough and Vorschlaege was built from pairs of letters; it can
    // then still be empty if no pair is unique either.
    bool Paare = false;
};

// One hint such as "E=4". The digit must be 0 to 9, since it becomes a single character.
std::u32string Vorgabe(char32_t buchstabe, int ziffer)
{
    return std::u32string{buchstabe, U'=', static_cast<char32_t>(U'0' + ziffer)};
}

// Solves the sum of `woerter` (the last one the sum) by trying digits letter by
// letter: each letter's weight (its place values, negative in the sum) times its
// digit must add up to 0; a branch stops when the letters left cannot make up the
// rest. Fills in the solutions' count and hints; false without a solution.
bool Loesen(const std::vector<std::u32string>& woerter, TErwarteteSumme& aufgabe)
{
    std::map<char32_t, std::int64_t> gewicht;
    std::set<char32_t> vorn;
    for (std::size_t w = 0; w < woerter.size(); ++w) {
        std::int64_t stelle = w + 1 == woerter.size() ? -1 : 1;
        // Goes from the units upwards. EINS+EINS=ZWEI gives E 1000+1000-10=1990, I 100+100-1=199,
        // N 20, S 2, Z -1000 and W -100.
        for (auto z = woerter[w].rbegin(); z != woerter[w].rend(); ++z, stelle *= 10)
            gewicht[*z] += stelle;
        // front() needs a word that is not empty, so the filler at place 0 of the word lists must
        // not get here.
        vorn.insert(woerter[w].front());
    }
    std::vector<char32_t> buchstaben;
    for (const auto& [b, g] : gewicht)
        buchstaben.push_back(b);
    // Heavy letters first, so that a wrong start is cut off early. The order changes the effort,
    // not the solutions found. The lookups add no entries, because all letters are already keys.
    std::sort(buchstaben.begin(), buchstaben.end(),
              [&](char32_t a, char32_t b) { return std::llabs(gewicht[a]) > std::llabs(gewicht[b]); });
    const std::size_t n = buchstaben.size();
    // restBetrag[i] is the most that the letters from i on can still add or take away, each
    // counted with a 9. Ignoring that digits must differ only makes the bound looser, so no
    // solution is lost.
    std::vector<std::int64_t> restBetrag(n + 1, 0);
    for (std::size_t i = n; i-- > 0;)
        restBetrag[i] = restBetrag[i + 1] + 9 * std::llabs(gewicht[buchstaben[i]]);

    std::vector<std::map<char32_t, int>> loesungen;
    std::vector<int> ziffer(n);
    bool belegt[10] = {};
    const auto suchen = [&](auto&& selbst, std::size_t i, std::int64_t summe) -> void {
        // In EINS+EINS=ZWEI the letters after E can move the sum by at most
        // 9*(1000+199+100+20+2)=11889. E=6 already makes 11940, so that branch ends at once, while
        // E=5 with 9950 goes on.
        if (std::llabs(summe) > restBetrag[i])
            return;
        // restBetrag[n] is 0, so the check above has already turned away every sum other than 0,
        // and whatever arrives here is a solution.
        if (i == n) {
            std::map<char32_t, int> loesung;
            for (std::size_t k = 0; k < n; ++k)
                loesung[buchstaben[k]] = ziffer[k];
            loesungen.push_back(loesung);
            return;
        }
        for (int d = vorn.count(buchstaben[i]) ? 1 : 0; d <= 9; ++d) {
            if (belegt[d])
                continue;
            belegt[d] = true;
            ziffer[i] = d;
            selbst(selbst, i + 1, summe + gewicht[buchstaben[i]] * d);
            // Frees the digit for the next try and for the other branches. ziffer[i] needs no
            // reset, as it is overwritten before it is read again.
            belegt[d] = false;
        }
    };
    suchen(suchen, 0, 0);
    aufgabe.Loesungen = loesungen.size();
    if (loesungen.size() > 1) {
        // Counts in how many solutions each hint occurs; a count of 1 means that the hint picks
        // out a single solution.
        std::map<std::u32string, int> einzeln, paare;
        for (const auto& loesung : loesungen)
            for (auto a = loesung.begin(); a != loesung.end(); ++a) {
                ++einzeln[Vorgabe(a->first, a->second)];
                // The map runs in letter order and b starts after a, so a pair gets the same key
                // in every solution and is counted once for each.
                for (auto b = std::next(a); b != loesung.end(); ++b)
                    ++paare[Vorgabe(a->first, a->second) + U"," + Vorgabe(b->first, b->second)];
            }
        for (const auto& [v, zahl] : einzeln)
            if (zahl == 1)
                aufgabe.Vorschlaege.insert(v);
        // Pairs are only a fallback: a single unique letter is enough to leave them out.
        if (aufgabe.Vorschlaege.empty()) {
            aufgabe.Paare = true;
            for (const auto& [v, zahl] : paare)
                if (zahl == 1)
                    aufgabe.Vorschlaege.insert(v);
        }
    }
    return !loesungen.empty();
}

// Every sum of 2 or 3 (`summanden`) number words that holds by its numbers, uses at
// most 10 letters and has a solution, in the documented order.
std::vector<TErwarteteSumme> Bruteforce(const std::vector<std::u32string>& woerter, int summanden)
{
    std::vector<TErwarteteSumme> liste;
    const auto pruefen = [&](const std::vector<int>& zahlen) {
        // Tries every possible sum instead of adding up and looking up the word. Summands that
        // exceed 99 together match none and drop out here.
        for (int summe = 1; summe <= 99; ++summe) {
            int gesamt = 0;
            for (int z : zahlen)
                gesamt += z;
            if (gesamt != summe)
                continue;
            std::vector<std::u32string> teile;
            std::set<char32_t> buchstaben;
            std::u32string text;
            for (int z : zahlen) {
                teile.push_back(woerter[static_cast<std::size_t>(z)]);
                text += (text.empty() ? U"" : U"+") + teile.back();
            }
            teile.push_back(woerter[static_cast<std::size_t>(summe)]);
            text += U"=" + teile.back();
            for (const auto& t : teile)
                buchstaben.insert(t.begin(), t.end());
            // More than ten letters cannot have distinct digits.
            if (buchstaben.size() > 10)
                continue;
            TErwarteteSumme aufgabe;
            aufgabe.Summanden = zahlen;
            aufgabe.Summe = summe;
            aufgabe.Aufgabe = text;
            if (Loesen(teile, aufgabe))
                liste.push_back(aufgabe);
        }
    };
    // Summands never decrease, so each combination comes up once: 1+2 is tried, 2+1 is not.
    for (int a = 1; a <= 99; ++a)
        for (int b = a; b <= 99; ++b) {
            if (summanden == 2) {
                pruefen({a, b});
                continue;
            }
            for (int c = b; c <= 99 && a + b + c <= 99; ++c)
                pruefen({a, b, c});
        }
    // The loops run by summands, so the list has to be put in order of the sum. The summands fix
    // the sum and occur once, so no two entries tie.
    std::sort(liste.begin(), liste.end(), [](const TErwarteteSumme& a, const TErwarteteSumme& b) {
        return std::tie(a.Summe, a.Summanden) < std::tie(b.Summe, b.Summanden);
    });
    return liste;
}

void Vergleichen(const std::vector<TDoppeltWahr>& gefunden, const std::vector<TErwarteteSumme>& erwartet)
{
    // Protects the indexing below from lists of different length. A failure leaves only this
    // function; the calling test goes on.
    ASSERT_EQ(gefunden.size(), erwartet.size());
    for (std::size_t i = 0; i < gefunden.size(); ++i) {
        SCOPED_TRACE(std::to_string(i));
        EXPECT_TRUE(gefunden[i].Aufgabe == erwartet[i].Aufgabe);
        EXPECT_EQ(gefunden[i].Summe, erwartet[i].Summe);
        EXPECT_EQ(gefunden[i].Summanden, erwartet[i].Summanden);
        EXPECT_EQ(gefunden[i].Loesungen, erwartet[i].Loesungen);
        EXPECT_EQ(gefunden[i].Paare, erwartet[i].Paare);
        // Compares the hints without regard to order; the size check after it catches duplicates
        // that the set would swallow.
        EXPECT_TRUE(std::set<std::u32string>(gefunden[i].Vorschlaege.begin(), gefunden[i].Vorschlaege.end())
                    == erwartet[i].Vorschlaege);
        EXPECT_EQ(gefunden[i].Vorschlaege.size(), erwartet[i].Vorschlaege.size());
    }
}

// The pointer refers into `liste` and holds only as long as that vector lives unchanged; nullptr
// when the puzzle is not in it.
const TDoppeltWahr* Suchen(const std::vector<TDoppeltWahr>& liste, std::u32string_view aufgabe)
{
    for (const auto& a : liste)
        if (a.Aufgabe == aufgabe)
            return &a;
    return nullptr;
}

}  // namespace

TEST(DoppeltWahr, ZahlwoerterWieAufRaetselseiten)
{
    // Mostly the irregular forms: EIN without S in 21, SECH and SIEB shortened in 16, 66 and 77,
    // DREISSIG with SS, FORTY without U.
    const struct {
        int Zahl;
        TZahlsprache Sprache;
        std::u32string Wort;
    } faelle[] = {
        {1, TZahlsprache::Deutsch, U"EINS"},           {21, TZahlsprache::Deutsch, U"EINUNDZWANZIG"},
        {16, TZahlsprache::Deutsch, U"SECHZEHN"},      {66, TZahlsprache::Deutsch, U"SECHSUNDSECHZIG"},
        {77, TZahlsprache::Deutsch, U"SIEBENUNDSIEBZIG"}, {30, TZahlsprache::Deutsch, U"DREISSIG"},
        {95, TZahlsprache::Deutsch, U"FÜNFUNDNEUNZIG"}, {12, TZahlsprache::Deutsch, U"ZWÖLF"},
        {1, TZahlsprache::Englisch, U"ONE"},           {21, TZahlsprache::Englisch, U"TWENTYONE"},
        {40, TZahlsprache::Englisch, U"FORTY"},        {99, TZahlsprache::Englisch, U"NINETYNINE"},
    };
    for (const auto& fall : faelle)
        EXPECT_TRUE(Zahlwort(fall.Zahl, fall.Sprache) == fall.Wort) << fall.Zahl;
    const auto de = DeutscheWoerter();
    const auto en = EnglischeWoerter();
    for (int zahl = 1; zahl <= 99; ++zahl) {
        EXPECT_TRUE(Zahlwort(zahl, TZahlsprache::Deutsch) == de[static_cast<std::size_t>(zahl)]) << zahl;
        EXPECT_TRUE(Zahlwort(zahl, TZahlsprache::Englisch) == en[static_cast<std::size_t>(zahl)]) << zahl;
    }
}

TEST(DoppeltWahr, ZweiSummandenWieDieBruteforce)
{
    Vergleichen(DoppeltWahreFinden(TZahlsprache::Deutsch, 2, 2), Bruteforce(DeutscheWoerter(), 2));
    Vergleichen(DoppeltWahreFinden(TZahlsprache::Englisch, 2, 2), Bruteforce(EnglischeWoerter(), 2));
}

TEST(DoppeltWahr, DreiSummandenWieDieBruteforce)
{
    Vergleichen(DoppeltWahreFinden(TZahlsprache::Deutsch, 3, 3), Bruteforce(DeutscheWoerter(), 3));
    Vergleichen(DoppeltWahreFinden(TZahlsprache::Englisch, 3, 3), Bruteforce(EnglischeWoerter(), 3));
}

// 2-3 is the union of 2 and 3, ordered by the sum, then the summands from the first.
TEST(DoppeltWahr, BereichGeordnetNachSummeUndSummanden)
{
    for (const auto sprache : {TZahlsprache::Deutsch, TZahlsprache::Englisch}) {
        auto zwei = Bruteforce(sprache == TZahlsprache::Deutsch ? DeutscheWoerter() : EnglischeWoerter(), 2);
        const auto drei = Bruteforce(sprache == TZahlsprache::Deutsch ? DeutscheWoerter() : EnglischeWoerter(), 3);
        // Appending leaves two sorted runs, so the whole is sorted again. Vectors compare element
        // by element: with the sum 3, {1,1,1} comes before {1,2} although it is longer.
        zwei.insert(zwei.end(), drei.begin(), drei.end());
        std::sort(zwei.begin(), zwei.end(), [](const TErwarteteSumme& a, const TErwarteteSumme& b) {
            return std::tie(a.Summe, a.Summanden) < std::tie(b.Summe, b.Summanden);
        });
        Vergleichen(DoppeltWahreFinden(sprache, 2, 3), zwei);
    }
    // A range whose lower end exceeds the upper gives an empty list.
    EXPECT_TRUE(DoppeltWahreFinden(TZahlsprache::Deutsch, 3, 2).empty());
}

TEST(DoppeltWahr, BekannteAufgaben)
{
    const auto de = DoppeltWahreFinden(TZahlsprache::Deutsch, 2, 3);
    const TDoppeltWahr* eins = Suchen(de, U"EINS+EINS=ZWEI");
    ASSERT_NE(eins, nullptr);
    EXPECT_EQ(eins->Loesungen, 11u);
    EXPECT_FALSE(eins->Paare);
    // Unlike Vergleichen, this also fixes the order of the hints, by letter and then digit. E=4,
    // I=2, N=7, S=1, W=5 and Z=8 all belong to one solution, 4271+4271=8542.
    const std::vector<std::u32string> hinweise = {U"E=4", U"I=2", U"N=6", U"N=7", U"S=1",
                                                  U"W=5", U"W=9", U"Z=6", U"Z=8"};
    EXPECT_TRUE(eins->Vorschlaege == hinweise);
    EXPECT_TRUE(DoppeltWahrZeile(*eins) == U"EINS+EINS=ZWEI  11 Lösungen  Vorschläge: E=4 I=2 N=6 N=7 S=1 W=5 W=9 Z=6 Z=8");

    const auto en = DoppeltWahreFinden(TZahlsprache::Englisch, 2, 3);
    // True as numbers, 6+7+7=20, and as a puzzle: 650+68782+68782=138214.
    EXPECT_NE(Suchen(en, U"SIX+SEVEN+SEVEN=TWENTY"), nullptr);
}

// Covers the forms of the line with values set by hand: singular without any hints, several
// solutions without hints, and pairs, where a comma joins the two halves and a blank separates the
// pairs.
TEST(DoppeltWahr, Zeilenformat)
{
    TDoppeltWahr a;
    a.Aufgabe = U"A+B=C";
    a.Loesungen = 1;
    EXPECT_TRUE(DoppeltWahrZeile(a) == U"A+B=C  1 Lösung");
    a.Loesungen = 3;
    EXPECT_TRUE(DoppeltWahrZeile(a) == U"A+B=C  3 Lösungen  keine Vorschläge");
    a.Paare = true;
    a.Vorschlaege = {U"A=1,B=2", U"A=3,C=4"};
    EXPECT_TRUE(DoppeltWahrZeile(a) == U"A+B=C  3 Lösungen  Paare: A=1,B=2 A=3,C=4");
}
