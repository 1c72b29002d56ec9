/*
 * Sends each puzzle text down two paths and compares the ends: RechnungLesen and AdditionsSicht on
 * one, EintragAnsehen and TLoeser's Vorbereiten and WortTabellenBauen on the other. Tables and
 * equations are flattened to text first, so that one EXPECT_EQ covers a whole structure and a
 * failure prints both sides. A third run state takes over the view's tables, and it and the
 * prepared one are then run with the same calls to compare their counts. Further tests settle
 * which texts get no view and which tables AdditionUebernehmen throws on.
 */
#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Additionssicht.h"
#include "Eintrag.h"
#include "Loeser.h"
#include "Rechnung.h"
#include "Text.h"

// The addition seen from the model against the run state that the main window
// prepares from the same words: the symbols in the same order, the same word
// tables, the same equation (leading letters, weights, columns, free symbols).

namespace {

// Appends a blank and the number.
void Anhaengen(std::string& text, const std::string& zahl)
{
    text += ' ';
    text += zahl;
}

// One line per word: its length, a colon, then the entries of Stelle in order, so that swapped
// words or places give a different text.
std::string Tabellen(const std::vector<TWort>& woerter)
{
    std::string text;
    for (const TWort& w : woerter) {
        text += std::to_string(w.Laenge);
        text += ':';
        // to_string promotes the byte to int, so it comes out as a number and not as a character.
        for (const std::uint8_t stelle : w.Stelle)
            Anhaengen(text, std::to_string(stelle));
        text += '\n';
    }
    return text;
}

// Builds the digits from the units up, each put in front of the last: -120 leaves the remainders
// 0, -2 and -1, which give "120", and the sign is added at the end.
std::string Zahl(TGleichung::TGross a)
{
    const bool negativ = a < 0;
    std::string ziffern;
    // The body runs before the test, so that 0 gives "0" and not an empty text.
    do {
        const auto rest = static_cast<int>(a % 10);
        // The remainder has the sign of a. Negating it, and not a itself, also works for the most
        // negative value, whose negation would overflow.
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + (rest < 0 ? -rest : rest)));
        a /= 10;
    } while (a != 0);
    std::string text(negativ ? "-" : "");
    text += ziffern;
    return text;
}

// Every field of the equation, as text, so that two compare as a whole.
std::string Beschreibung(const TGleichung& g)
{
    std::string text = "m";
    Anhaengen(text, std::to_string(g.m));
    text += "\nErlaubt";
    for (const std::uint16_t ziffern : g.Erlaubt)
        Anhaengen(text, std::to_string(ziffern));
    text += "\nGewicht";
    for (const TGleichung::TGross gewicht : g.Gewicht)
        Anhaengen(text, Zahl(gewicht));
    // Each column starts a labelled line of its own, so that the columns {1, 2}, {3} and {1}, {2,
    // 3} do not read alike.
    for (const auto& spalte : g.Spalten) {
        text += "\nSpalte";
        for (const std::int64_t zahl : spalte)
            Anhaengen(text, std::to_string(zahl));
    }
    text += "\nFrei";
    for (const int s : g.Frei)
        Anhaengen(text, std::to_string(s));
    return text;
}

// The name becomes part of the test's name, so it must be unique and made of ASCII letters and
// digits.
struct TFall {
    const char* name;
    std::u32string text;
};

class AdditionsSichtWieDieWoerter : public ::testing::TestWithParam<TFall> {};

TEST_P(AdditionsSichtWieDieWoerter, GleichtDemVorbereitetenLauf)
{
    const std::u32string& text = GetParam().text;
    const auto gelesen = RechnungLesen(text);
    // An ASSERT, since std::get on the next line would throw for a refused text.
    ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << NachUtf8(text);
    const TRechnung& rechnung = std::get<TRechnung>(gelesen);
    EXPECT_TRUE(IstGenaueWortaddition(rechnung));
    const auto sicht = AdditionsSicht(rechnung);
    ASSERT_TRUE(sicht.has_value()) << NachUtf8(text);

    // Only this path gets the text without blanks; RechnungLesen had it as written, so the case
    // with blanks and a tab also shows that they leave the model unchanged.
    std::u32string ohneLeerzeichen;
    for (const char32_t zeichen : text)
        if (!IstLeerzeichen(zeichen))
            ohneLeerzeichen.push_back(zeichen);
    const TEintragAnsicht teile = EintragAnsehen(ohneLeerzeichen);
    TLoeser lauf;
    ASSERT_FALSE(lauf.Vorbereiten(teile.Summanden, teile.Summe));
    ASSERT_FALSE(lauf.WortTabellenBauen());

    EXPECT_EQ(NachUtf8(rechnung.Symbole), NachUtf8(lauf.Symbole));
    EXPECT_EQ(sicht->SymbolZahl, lauf.SymbolZahl());
    EXPECT_EQ(Tabellen(sicht->Woerter), Tabellen(lauf.Woerter));
    const TGleichung gleichung = sicht->Gleichung();
    EXPECT_EQ(Beschreibung(gleichung), Beschreibung(TGleichung(lauf.Woerter, lauf.SymbolZahl())));
    // The leading letters, which no digit 0 may take, and only those.
    for (std::size_t s = 0; s < rechnung.Symbole.size(); ++s) {
        // Worked out from the words themselves, not from the tables under test. In SEND+MORE=MONEY
        // only S and M lead; a word of one letter counts too, so in A+B+A=C all three do.
        bool fuehrt = false;
        for (const std::u32string_view wort : teile.Summanden)
            fuehrt = fuehrt || wort.front() == rechnung.Symbole[s];
        fuehrt = fuehrt || teile.Summe.front() == rechnung.Symbole[s];
        // Bit 0 of Erlaubt[s] stands for the digit 0. Comparing for equality checks both ways: a
        // leading letter must lack the bit, any other must have it.
        EXPECT_EQ((gleichung.Erlaubt[s] & 1U) == 0, fuehrt) << NachUtf8(text) << " symbol " << s;
    }

    // The run state taken from the view is the one the words prepare, and solves alike.
    TLoeser uebernommen;
    uebernommen.AdditionUebernehmen(rechnung.Symbole, sicht->Woerter);
    EXPECT_EQ(NachUtf8(uebernommen.Symbole), NachUtf8(lauf.Symbole));
    EXPECT_EQ(Tabellen(uebernommen.Woerter), Tabellen(lauf.Woerter));
    // The loop below indexes both lists by the length of one, so a difference in size has to stop
    // the test here.
    ASSERT_EQ(uebernommen.Summanden.size(), lauf.Summanden.size());
    for (std::size_t i = 0; i < lauf.Summanden.size(); ++i)
        EXPECT_EQ(NachUtf8(uebernommen.Summanden[i]), NachUtf8(lauf.Summanden[i]));
    EXPECT_EQ(NachUtf8(uebernommen.Summe), NachUtf8(lauf.Summe));
    // Both run states get the same calls in the same order, so that differing counts can only come
    // from what was prepared.
    for (TLoeser* l : {&lauf, &uebernommen}) {
        l->LoesungenBehalten = false;
        l->LaufBeginnen();
        l->Permutieren(l->SymbolZahl(), 10);
    }
    EXPECT_EQ(uebernommen.LoesungsZahl, lauf.LoesungsZahl);
    EXPECT_EQ(uebernommen.Zaehler, lauf.Zaehler);
}

std::vector<TFall> Faelle()
{
    // No text may have more than ten distinct symbols: ABCDE+FGHIJ=AJ uses exactly ten, while
    // ABCDE+FGHIJ=K further down has eleven and gets no view.
    std::vector<TFall> faelle = {
        {"SendMoreMoney", U"SEND+MORE=MONEY"},
        {"MitLeerzeichen", U" SEND + MORE\t= MONEY "},
        {"EinsEinsZwei", U"EINS+EINS=ZWEI"},
        {"GleicheWoerter", U"EINS+EINS+EINS+EINS=VIER"},
        {"Umlaute", U"KÄSE+ÖL+ÜBER=SÜSSÄ"},
        {"SummeAlsSummand", U"ZWEI+ZWEI=ZWEI"},
        {"EinSummand", U"AB=BA"},
        {"EinBuchstabe", U"A+B+A=C"},
        {"NurEinBuchstabe", U"A=A"},
        {"NeueBuchstabenInDerSumme", U"AB+BA=XYZ"},
        {"ZehnSymbole", U"ABCDE+FGHIJ=AJ"},
        {"FuenfzehnBuchstaben", U"ABCDEFGHIJABCDE+A=BAAAAAAAAAAAAA"},
        {"ZeichenAlsSymbole", U"x!+●=😀x"},
        {"ZweiHoeher", U"A+A+A+A+A+A+A+A+A+A+A+A=BC"},
    };
    TFall viele{"NeunundneunzigSummanden", U""};
    for (int i = 0; i < 99; ++i) {
        // No plus before the first word, because a leading sign is another shape: "+A=B" has no
        // view. With i from 0 to 98, ZEHN comes 50 times and TAUSEND 49 times.
        if (i > 0)
            viele.text += U'+';
        viele.text += i % 2 == 0 ? U"ZEHN" : U"TAUSEND";
    }
    viele.text += U"=ZEHNTAUSEND";
    faelle.push_back(viele);
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Additionen, AdditionsSichtWieDieWoerter, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<TFall>& fall) { return std::string(fall.param.name); });

// Other shapes have no view, and neither have additions that the tables cannot
// hold, though they are additions of words.
TEST(AdditionsSicht, NichtFuerAndereFormen)
{
    // Near misses of A+B=C, all still readable: a second relation or equation, parentheses, a
    // sign, another operator or relation, a literal digit, a "?".
    for (const std::u32string text :
         {U"A+B=C+D", U"A=B=C", U"(A+B)=C", U"A+(B)=C", U"+A=B", U"A=+B", U"A+-B=C", U"-A+B=C", U"A-B=C", U"A*B=C",
          U"A+1=B", U"A+B=10", U"A+?=B", U"A+B<C", U"A+B!=C", U"A+B≠C", U"A+B=C;A=B", U"A^B=C", U"A+B=C×D"}) {
        const auto gelesen = RechnungLesen(text);
        ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << NachUtf8(text);
        EXPECT_FALSE(IstGenaueWortaddition(std::get<TRechnung>(gelesen))) << NachUtf8(text);
        EXPECT_FALSE(AdditionsSicht(std::get<TRechnung>(gelesen)).has_value()) << NachUtf8(text);
    }
    // The first has eleven symbols; the other two have only two, but a word longer than the
    // fifteen letters accepted above.
    for (const std::u32string text : {U"ABCDE+FGHIJ=K", U"A+BABABABABABABABA=AB", U"ABABABABABABABABA=A"}) {
        const auto gelesen = RechnungLesen(text);
        ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << NachUtf8(text);
        EXPECT_TRUE(IstGenaueWortaddition(std::get<TRechnung>(gelesen))) << NachUtf8(text);
        EXPECT_FALSE(AdditionsSicht(std::get<TRechnung>(gelesen)).has_value()) << NachUtf8(text);
    }
    // A separator closes the one equation: the model is an addition of words.
    const auto getrennt = RechnungLesen(U"A+B=C;");
    ASSERT_TRUE(std::holds_alternative<TRechnung>(getrennt));
    EXPECT_TRUE(AdditionsSicht(std::get<TRechnung>(getrennt)).has_value());
}

// The run state takes no tables that its own preparation would not give.
TEST(AdditionsSicht, LaufNimmtNurGueltigeTabellen)
{
    TLoeser lauf;
    const auto sicht = AdditionsSicht(std::get<TRechnung>(RechnungLesen(U"AB+BC=CA")));
    ASSERT_TRUE(sicht.has_value());
    EXPECT_THROW(lauf.AdditionUebernehmen(U"AB", sicht->Woerter), std::invalid_argument);  // C has no symbol
    // A single table cannot be both a summand and the sum.
    EXPECT_THROW(lauf.AdditionUebernehmen(U"ABC", std::span<const TWort>(sicht->Woerter).first(1)),
                 std::invalid_argument);
    EXPECT_THROW(lauf.AdditionUebernehmen(U"", {}), std::invalid_argument);
    // The refused calls have left no symbols behind, and the same object then takes valid tables.
    EXPECT_TRUE(lauf.Symbole.empty());
    EXPECT_NO_THROW(lauf.AdditionUebernehmen(U"ABC", sicht->Woerter));
    // Only symbols and tables were handed over, so the word must have been put together again from
    // them.
    EXPECT_EQ(NachUtf8(lauf.Summe), "CA");
}

}  // namespace
