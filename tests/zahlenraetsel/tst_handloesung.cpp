// Solving by hand without a window: moves and their undo history, Prüfen, Tipp
// and Aufdecken on the janko grid and a written division, the state's text,
// and the drawing of a puzzle with the digits known.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Handloesung.h"
#include "Loesungsbild.h"
#include "Text.h"
#include "Zahlenraetsel.h"

namespace {

std::u32string Datei(const std::string& name)
{
    std::ifstream datei(std::string(BEISPIELE) + "/" + name);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return *AusUtf8(inhalt.str());
}

std::shared_ptr<const TZahlenraetsel> Lesen(const std::string& name, bool gitter)
{
    auto gelesen = gitter ? GitterLesen(Datei(name)) : SchriftlichLesen(Datei(name));
    return std::make_shared<const TZahlenraetsel>(std::get<TZahlenraetsel>(std::move(gelesen)));
}

THandloesung Anlegen(const std::shared_ptr<const TZahlenraetsel>& raetsel, const TRegeln& regeln = {})
{
    auto hand = THandloesung::Anlegen(std::shared_ptr<const TRechnung>(raetsel, &raetsel->Rechnung), regeln);
    EXPECT_TRUE(hand);
    return std::move(*hand);
}

int Symbol(const THandloesung& hand, char32_t zeichen)
{
    return static_cast<int>(hand.Rechnung().Symbole.find(zeichen));
}

// The janko grid's solution: A=7 B=2 C=3 D=1 E=5 F=8 G=0.
const std::vector<std::pair<char32_t, int>> Janko{{U'A', 7}, {U'B', 2}, {U'C', 3}, {U'D', 1},
                                                   {U'E', 5}, {U'F', 8}, {U'G', 0}};

// Acts on a hint as a person does: gives the digits it concludes, strikes the
// digits it strikes.
void Befolgen(THandloesung& hand, const THandtipp& tipp)
{
    for (const auto& [variable, ziffer] : tipp.Folgerungen)
        if (hand.Stand().Ziffer[static_cast<std::size_t>(variable)] != ziffer)
            hand.Setzen(variable, ziffer);
    for (const auto& [variable, maske] : tipp.Gestrichen)
        for (int d = 0; d < 64; ++d)
            if ((maske >> d & 1U) && !(hand.Stand().Gestrichen[static_cast<std::size_t>(variable)] >> d & 1U)
                && hand.Stand().Ziffer[static_cast<std::size_t>(variable)] < 0)
                hand.Streichen(variable, d);
}

}  // namespace

TEST(Handloesung, ZuegeUndIhrVerlauf)
{
    THandloesung hand = Anlegen(Lesen("gitter-buchstaben.txt", true));
    const int a = Symbol(hand, U'A');
    const int b = Symbol(hand, U'B');
    std::vector<THandstand> staende{hand.Stand()};
    // A digit given is struck for every other symbol; striking it for A itself
    // takes it back; striking again unstrikes.
    EXPECT_TRUE(hand.Setzen(a, 7));
    EXPECT_EQ(hand.Stand().Ziffer[static_cast<std::size_t>(a)], 7);
    for (int v = 0; v < hand.VariablenZahl(); ++v)
        EXPECT_EQ(hand.Stand().Gestrichen[static_cast<std::size_t>(v)] >> 7 & 1U, v == a ? 0U : 1U);
    staende.push_back(hand.Stand());
    EXPECT_TRUE(hand.Streichen(b, 3));
    staende.push_back(hand.Stand());
    EXPECT_TRUE(hand.Setzen(b, 3));  // a struck digit given: unstruck
    EXPECT_EQ(hand.Stand().Gestrichen[static_cast<std::size_t>(b)] >> 3 & 1U, 0U);
    staende.push_back(hand.Stand());
    EXPECT_TRUE(hand.Streichen(a, 7));
    EXPECT_EQ(hand.Stand().Ziffer[static_cast<std::size_t>(a)], -1);
    staende.push_back(hand.Stand());
    EXPECT_TRUE(hand.Setzen(b, 3));  // the digit given again takes it back
    EXPECT_EQ(hand.Stand().Ziffer[static_cast<std::size_t>(b)], -1);
    staende.push_back(hand.Stand());
    EXPECT_FALSE(hand.Loeschen(b));  // nothing to take back: no move
    EXPECT_FALSE(hand.Setzen(b, 10));

    // Undo walks back through every state, redo forward again.
    for (std::size_t i = staende.size() - 1; i > 0; --i) {
        EXPECT_EQ(hand.Stand(), staende[i]);
        EXPECT_TRUE(hand.Rueckgaengig());
    }
    EXPECT_EQ(hand.Stand(), staende.front());
    EXPECT_FALSE(hand.Rueckgaengig());
    for (std::size_t i = 1; i < staende.size(); ++i) {
        EXPECT_TRUE(hand.Wiederholen());
        EXPECT_EQ(hand.Stand(), staende[i]);
    }
    EXPECT_FALSE(hand.Wiederholen());
    // A new move after undo drops what could have been redone; a move thrown
    // away leaves nothing to redo.
    hand.Rueckgaengig();
    hand.Streichen(a, 1);
    EXPECT_FALSE(hand.KannWiederholen());
    EXPECT_TRUE(hand.LetztenZugVerwerfen());
    EXPECT_FALSE(hand.KannWiederholen());
    EXPECT_EQ(hand.Stand(), staende[staende.size() - 2]);
}

TEST(Handloesung, RegelnGebenDenAnfang)
{
    TRegeln regeln;
    regeln.Vorgaben = {{U'A', 7}};
    regeln.Ziffern = 0x1FF;  // every digit but 9
    THandloesung hand = Anlegen(Lesen("gitter-buchstaben.txt", true), regeln);
    const int a = Symbol(hand, U'A');
    EXPECT_EQ(hand.Stand().Ziffer[static_cast<std::size_t>(a)], 7);
    EXPECT_TRUE(hand.Stand().Gestrichen[static_cast<std::size_t>(Symbol(hand, U'B'))] >> 9 & 1U);
    EXPECT_TRUE(hand.Stand().Gestrichen[static_cast<std::size_t>(Symbol(hand, U'B'))] >> 7 & 1U);
    EXPECT_FALSE(hand.KannRueckgaengig());
}

TEST(Handloesung, PruefenMarkiertWasNichtPasst)
{
    const auto raetsel = Lesen("gitter-buchstaben.txt", true);
    {
        // Right digits: nothing to mark; one wrong digit breaks the first row.
        THandloesung hand = Anlegen(raetsel);
        for (const auto& [zeichen, ziffer] : Janko)
            if (zeichen != U'F' && zeichen != U'G')
                hand.Setzen(Symbol(hand, zeichen), ziffer);
        EXPECT_TRUE(hand.Pruefen().Widerspruchsfrei());
        hand.Setzen(Symbol(hand, U'F'), 9);
        const THandpruefung pruefung = hand.Pruefen();
        EXPECT_FALSE(pruefung.Widerspruchsfrei());
        ASSERT_FALSE(pruefung.Beziehungen.empty());
        const std::vector<int> zahlen = ZahlenDerBeziehung(hand.Rechnung(), pruefung.Beziehungen.front());
        // The relation marked holds F: ABC + DDE = FCF or a column through F.
        bool mitF = false;
        for (const int z : zahlen)
            for (const TZelle& zelle : hand.Rechnung().Zahlen[static_cast<std::size_t>(z)].Zellen)
                mitF = mitF || (!zelle.IstZiffer && zelle.Wert == Symbol(hand, U'F'));
        EXPECT_TRUE(mitF);
    }
    {
        // A digit twice, a leading 0, a symbol with every digit struck.
        THandloesung hand = Anlegen(raetsel);
        hand.Setzen(Symbol(hand, U'B'), 4);
        hand.Setzen(Symbol(hand, U'C'), 4);
        hand.Setzen(Symbol(hand, U'A'), 0);
        for (int d = 0; d < 10; ++d)
            if (!(hand.Stand().Gestrichen[static_cast<std::size_t>(Symbol(hand, U'G'))] >> d & 1U))
                hand.Streichen(Symbol(hand, U'G'), d);
        const THandpruefung pruefung = hand.Pruefen();
        EXPECT_EQ(pruefung.Doppelt, (std::vector<int>{Symbol(hand, U'B'), Symbol(hand, U'C')}));
        EXPECT_EQ(pruefung.FuehrendeNull, std::vector<int>{Symbol(hand, U'A')});
        EXPECT_EQ(pruefung.OhneZiffer, std::vector<int>{Symbol(hand, U'G')});
    }
    {
        // A strike that leaves no solution though each relation alone still
        // holds is found by the whole puzzle: G struck 0 only shows in a column.
        THandloesung hand = Anlegen(raetsel);
        hand.Streichen(Symbol(hand, U'G'), 0);
        const THandpruefung pruefung = hand.Pruefen();
        EXPECT_TRUE(!pruefung.Beziehungen.empty() || pruefung.Unloesbar);
    }
}

TEST(Handloesung, PruefenDerDivision)
{
    // The written division's relations (subtrahends, differences, remainders
    // less than the divisor) checked one by one: its solution passes, a digit
    // changed does not.
    THandloesung hand = Anlegen(Lesen("division-buchstaben.txt", false));
    while (hand.Aufdecken() >= 0) {
    }
    ASSERT_TRUE(hand.Geloest());
    EXPECT_TRUE(hand.Pruefen().Widerspruchsfrei());
    const int k = Symbol(hand, U'K');
    hand.Setzen(k, (hand.Stand().Ziffer[static_cast<std::size_t>(k)] + 1) % 10);
    const THandpruefung pruefung = hand.Pruefen();
    EXPECT_FALSE(pruefung.Widerspruchsfrei());
    EXPECT_FALSE(pruefung.Beziehungen.empty() && pruefung.Doppelt.empty());
}

TEST(Handloesung, TippFuehrtBisZurLoesung)
{
    for (const auto& [name, gitter] : {std::pair{"gitter-buchstaben.txt", true}, std::pair{"division-buchstaben.txt", false}}) {
        SCOPED_TRACE(name);
        THandloesung hand = Anlegen(Lesen(name, gitter));
        int schritte = 0;
        std::vector<std::string> texte;
        while (!hand.Geloest()) {
            ASSERT_LT(++schritte, 100);
            const THandstand vorher = hand.Stand();
            const THandtipp tipp = hand.Tipp();
            ASSERT_TRUE(tipp.Schritt) << tipp.Text;
            EXPECT_FALSE(tipp.Text.empty());
            Befolgen(hand, tipp);
            // Every hint tells the person something they did not have: a digit
            // or a strike for the table, or a relation not told before.
            ASSERT_TRUE(hand.Stand() != vorher || std::find(texte.begin(), texte.end(), tipp.Text) == texte.end())
                << tipp.Text;
            texte.push_back(tipp.Text);
        }
        EXPECT_FALSE(hand.Tipp().Schritt);
    }
    THandloesung hand = Anlegen(Lesen("gitter-buchstaben.txt", true));
    for (const auto& [zeichen, ziffer] : Janko)
        EXPECT_EQ(hand.Stand().Ziffer[static_cast<std::size_t>(Symbol(hand, zeichen))], -1);
    // A wrong digit: no step, a pointer to Prüfen.
    hand.Setzen(Symbol(hand, U'A'), 1);
    const THandtipp tipp = hand.Tipp();
    EXPECT_FALSE(tipp.Schritt);
    EXPECT_NE(tipp.Text.find("Prüfen"), std::string::npos);
}

TEST(Handloesung, AufdeckenGibtDieZifferDerLoesung)
{
    THandloesung hand = Anlegen(Lesen("gitter-buchstaben.txt", true));
    // The first symbol revealed is the one the next hint fixes.
    const THandtipp tipp = hand.Tipp();
    const int erste = hand.Aufdecken();
    ASSERT_GE(tipp.Variable, 0) << tipp.Text;
    EXPECT_EQ(erste, tipp.Variable);
    // A wrong digit given is corrected by Aufdecken; every digit comes out right.
    hand.Setzen(Symbol(hand, U'E'), 9);
    int aufgedeckt = 0;
    while (hand.Aufdecken() >= 0)
        ASSERT_LT(++aufgedeckt, 10);
    EXPECT_TRUE(hand.Geloest());
    for (const auto& [zeichen, ziffer] : Janko)
        EXPECT_EQ(hand.Stand().Ziffer[static_cast<std::size_t>(Symbol(hand, zeichen))], ziffer);
    EXPECT_TRUE(hand.Pruefen().Widerspruchsfrei());
}

TEST(Handloesung, StandAlsText)
{
    const auto raetsel = Lesen("gitter-buchstaben.txt", true);
    THandloesung hand = Anlegen(raetsel);
    hand.Setzen(Symbol(hand, U'A'), 7);
    hand.Streichen(Symbol(hand, U'G'), 4);
    hand.Streichen(Symbol(hand, U'G'), 9);
    const std::string text = hand.Speichertext();
    EXPECT_NE(text.find("A = 7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("G ≠ 4 7 9\n"), std::string::npos) << text;
    THandloesung frisch = Anlegen(raetsel);
    const auto gelesen = frisch.StandLesen(text);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(*gelesen, hand.Stand());
    // Another puzzle's state, or a line that does not read, is not taken.
    THandloesung division = Anlegen(Lesen("division-buchstaben.txt", false));
    EXPECT_FALSE(division.StandLesen(text));
    for (const std::string& kaputt : {text + "A = 12\n", text + "Q = 1\n", text + "A ist 3\n", std::string("A = 7\n")})
        EXPECT_FALSE(frisch.StandLesen(kaputt)) << kaputt;
}

TEST(Loesungsbild, ZiffernUndMarke)
{
    const auto raetsel = Lesen("gitter-buchstaben.txt", true);
    THandloesung hand = Anlegen(raetsel);
    hand.Setzen(Symbol(hand, U'A'), 7);
    hand.Setzen(Symbol(hand, U'G'), 0);
    // Relation 0: the first row.
    const auto bild = LoesungsBild(raetsel->Rechnung, raetsel.get(), hand.Bekannt(), 0);
    ASSERT_EQ(bild.size(), 5U);
    EXPECT_EQ(NachUtf8(bild[0].Text), "7BC + DDE = FCF");
    EXPECT_EQ(NachUtf8(bild[4].Text), "7EE + CB0 = D07E");
    EXPECT_EQ(bild[0].Markiert, (std::vector<std::pair<int, int>>{{0, 3}, {6, 9}, {12, 15}}));
    EXPECT_TRUE(bild[2].Markiert.empty());
    // Without a layout: the equations, the one of the relation marked whole.
    const auto gleichungen = LoesungsBild(raetsel->Rechnung, nullptr, hand.Bekannt(), 0);
    ASSERT_FALSE(gleichungen.empty());
    EXPECT_EQ(gleichungen[0].Markiert.size(), 1U);
    EXPECT_NE(NachUtf8(gleichungen[0].Text).find("7BC"), std::string::npos);
    // A written division: the numbers of a relation found by their cells.
    const auto division = Lesen("division-buchstaben.txt", false);
    std::vector<std::uint64_t> keine(static_cast<std::size_t>(division->Rechnung.VariablenZahl()), 0x3FF);
    bool markiert = false;
    for (int b = 0; b < static_cast<int>(division->Rechnung.Beziehungen.size()); ++b)
        for (const TBildzeile& zeile : LoesungsBild(division->Rechnung, division.get(), keine, b))
            markiert = markiert || !zeile.Markiert.empty();
    EXPECT_TRUE(markiert);
    EXPECT_EQ(NachUtf8(LoesungsBild(division->Rechnung, division.get(), keine, -1)[0].Text), " WGVKW : WJD = KS");
}

TEST(Handloesung, GrosseSucheOhneTipp)
{
    // A grid whose search runs for minutes (ten letters in a product of unknown
    // partners, no solution): Tipp and Aufdecken give up and say so instead of
    // keeping the window waiting; Prüfen claims nothing it could not decide.
    auto gelesen = GitterLesen(U"ABCDE * FGHIJ = ?????????\n"
                               U"  -       -        -\n"
                               U"???   * ???   = ?????\n"
                               U"  =       =        =\n"
                               U"????? * ????? = ?????????\n");
    ASSERT_TRUE(std::holds_alternative<TZahlenraetsel>(gelesen));
    const auto raetsel = std::make_shared<const TZahlenraetsel>(std::get<TZahlenraetsel>(std::move(gelesen)));
    THandloesung hand = Anlegen(raetsel);
    const THandtipp tipp = hand.Tipp();
    EXPECT_FALSE(tipp.Schritt);
    EXPECT_NE(tipp.Text.find("zu groß"), std::string::npos) << tipp.Text;
    EXPECT_EQ(hand.Aufdecken(), -1);
    EXPECT_FALSE(hand.KannRueckgaengig());
    EXPECT_FALSE(hand.Pruefen().Unloesbar);
}
