#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "Darstellung.h"
#include "Erklaerung.h"
#include "Pruefen.h"
#include "Text.h"
#include "Zahlenraetsel.h"

// GCC 12 warns wrongly about overlapping copies in the concatenation of a string
// literal and a temporary string (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace {

TRegeln Vorgabe(char32_t zeichen, int ziffer)
{
    TRegeln r;
    r.Vorgaben.emplace_back(zeichen, ziffer);
    return r;
}

TRegeln Basis(int basis)
{
    TRegeln r;
    r.Basis = basis;
    return r;
}

bool Enthaelt(const TErklaerung& e, const std::string& teil)
{
    return std::any_of(e.Zeilen.begin(), e.Zeilen.end(), [&teil](const std::string& z) { return z.find(teil) != std::string::npos; });
}

bool MitAnnahme(const TErklaerung& e)
{
    return std::any_of(e.Schritte.begin(), e.Schritte.end(), [](const TSchritt& s) { return s.Art == TSchrittArt::Annahme; });
}

std::string Lesen(const std::string& pfad)
{
    std::ifstream datei(pfad);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

// A random sum or difference of two or three words of 1 to `laengste` letters
// from `buchstaben`, equal to a word one letter longer than a random word.
std::u32string ZufallsSumme(std::mt19937& zufall, std::u32string_view buchstaben, int laengste)
{
    const auto wort = [&]() {
        std::u32string w;
        const int laenge = 1 + static_cast<int>(zufall() % static_cast<unsigned>(laengste));
        for (int j = 0; j < laenge; ++j)
            w += buchstaben[zufall() % buchstaben.size()];
        return w;
    };
    std::u32string text = wort();
    for (int s = 1 + static_cast<int>(zufall() % 2); s > 0; --s)
        text += (zufall() % 4 == 0 ? U"-" : U"+") + wort();
    text += U"=" + wort() + wort().substr(0, 1);
    return text;
}

std::string Text(const TErklaerung& e)
{
    std::string text;
    for (const std::string& z : e.Zeilen)
        text += z + "\n";
    return text;
}

}  // namespace

// The entry puzzle as the published solutions do it: no assumption, N = E + 1
// stated, R = 8 from a relation substituted, short, easy.
TEST(Erklaerung, SendMoreMoneyOhneAnnahme)
{
    const TErklaerung e = ErklaerungPruefen(U"SEND+MORE=MONEY");
    EXPECT_FALSE(MitAnnahme(e));
    EXPECT_EQ(e.Fallunterscheidungen, 0);
    EXPECT_LE(e.Zeilen.size(), 25U);
    EXPECT_LE(e.Schwierigkeit, 2);
    EXPECT_TRUE(Enthaelt(e, "N = E + 1"));
    EXPECT_TRUE(Enthaelt(e, "  9END + 10RE = 10NEY"));
    EXPECT_TRUE(Enthaelt(e, "Lösung: SENDMORY = 95671082, also 9567 + 1085 = 10652."));
    const auto einsetzen = std::find_if(e.Schritte.begin(), e.Schritte.end(),
                                        [](const TSchritt& s) { return s.Art == TSchrittArt::Einsetzen; });
    ASSERT_NE(einsetzen, e.Schritte.end());
    EXPECT_EQ(einsetzen->Spalte, 1);
    EXPECT_NE(einsetzen->Text.find("R + Ü2 = 9"), std::string::npos) << einsetzen->Text;
}

// The puzzles German pages print with a hint: explained from the hint on, with
// one assumption at most.
TEST(Erklaerung, AufgabenMitVorgabe)
{
    struct TFall {
        std::u32string Text;
        TRegeln Regeln;
        int HoechstensFaelle;
    };
    for (const TFall& fall : {TFall{U"EINS+EINS=ZWEI", Vorgabe(U'W', 9), 1}, TFall{U"KARIN+KLAUS=SPIELE", Vorgabe(U'L', 0), 1},
                              TFall{U"WRONG+WRONG=RIGHT", Vorgabe(U'O', 0), 1}}) {
        const TErklaerung e = ErklaerungPruefen(fall.Text, fall.Regeln);
        const std::string name = NachUtf8(fall.Text);
        EXPECT_EQ(e.Schritte.front().Art, TSchrittArt::Vorgabe) << name;
        EXPECT_LE(e.Fallunterscheidungen, fall.HoechstensFaelle) << name << "\n" << Text(e);
        // Printed with the hint because they are hard (or not unique) without it.
        EXPECT_LE(e.Schwierigkeit, 3) << name;
        EXPECT_GE(ErklaerungPruefen(fall.Text).Schwierigkeit, 4) << name;
    }
}

// Every shape the engine solves gets an explanation whose every value holds.
TEST(Erklaerung, JedeFormJedeRegel)
{
    TRegeln gleich;
    gleich.Verschieden = false;
    TRegeln nullen;
    nullen.FuehrendeNullen = true;
    TRegeln ungerade;
    ungerade.Ziffern = 0b1010101010;
    struct TFall {
        std::u32string Text;
        TRegeln Regeln;
    };
    for (const TFall& fall : {
             TFall{U"MONEY-MORE=SEND", {}},        TFall{U"AB+1C=DE", {}},
             TFall{U"?A+B?=CC", {}},               TFall{U"A+B=C; A<B", {}},
             TFall{U"A+B=C; C+A=D", {}},           TFall{U"AB+BA=CC+DD", {}},
             TFall{U"HIP*HIP=HURRAY", {}},         TFall{U"AB*C=DE", {}},
             TFall{U"ABC/D=EF", {}},               TFall{U"A^B=CD", {}},
             TFall{U"THIRTY+5*TWELVE=NINETY", {}}, TFall{U"A*(B+C)=(D+E)*A", {}},
             TFall{U"-A+B=C", {}},                 TFall{U"AB>BA; A+B=C", {}},
             TFall{U"AA+BB=CC", gleich},           TFall{U"AB+CD=EF", nullen},
             TFall{U"A+B=CD", ungerade},           TFall{U"SEND+MORE=MONEY", Basis(9)},
             TFall{U"A+B+C=DE", {}},               TFall{U"MIX+FUN+AND=MATH", {}},
             TFall{U"ABC+DEF=GHIJ", Basis(16)},    TFall{U"A+A+A+A+A+A+A+A+A+A+A=BA", {}},
             TFall{U"A+A=A", {}},                  TFall{U"TO+GO=OUT", {}},
         })
        ErklaerungPruefen(fall.Text, fall.Regeln);
}

// Layouts read into equations: the grid and the written calculations.
TEST(Erklaerung, GitterUndSchriftlich)
{
    const auto gitter = GitterLesen(*AusUtf8(Lesen(BEISPIELE "/gitter-buchstaben.txt")));
    ASSERT_TRUE(std::holds_alternative<TZahlenraetsel>(gitter));
    const TErklaerung e = ErklaerungPruefen(std::get<TZahlenraetsel>(gitter), {}, "gitter-buchstaben");
    EXPECT_EQ(e.Fallunterscheidungen, 0) << Text(e);
    // Short: at most 25 lines besides the grid redrawn (five lines, indented)
    // after each step that fixes a digit.
    const auto gezeichnet = static_cast<std::size_t>(
        std::count_if(e.Zeilen.begin(), e.Zeilen.end(), [](const std::string& z) { return z.starts_with("  "); }));
    EXPECT_LE(e.Zeilen.size() - gezeichnet, 25U) << Text(e);
    EXPECT_EQ(gezeichnet % 5, 0U) << Text(e);
    ASSERT_GE(e.Schritte.size(), 2U);
    EXPECT_EQ(e.Schritte[0].Art, TSchrittArt::FuehrendeZiffer);  // D = 1 from the longer sum
    EXPECT_LE(e.Schwierigkeit, 2);
    for (const char* datei : {"/division-buchstaben.txt", "/division-unbekannt.txt", "/multiplikation-buchstaben.txt"}) {
        const auto schriftlich = SchriftlichLesen(*AusUtf8(Lesen(std::string(BEISPIELE) + datei)));
        ASSERT_TRUE(std::holds_alternative<TZahlenraetsel>(schriftlich)) << datei;
        const TErklaerung weg = ErklaerungPruefen(std::get<TZahlenraetsel>(schriftlich), {}, datei);
        // The layout's way of letting a number begin with 0, (1S - 10), is
        // written as the number itself.
        const std::string text = Text(weg);
        EXPECT_EQ(text.find(" - 10)"), std::string::npos) << text;
        EXPECT_EQ(text.find(" − 10)"), std::string::npos) << text;
    }
}

// A skeleton division of deep case splits: the layout is drawn in full on the
// main line of reasoning and on its one line inside the cases, so that the text
// stays as long as the equations' and its steps and rating are the same
// (ErklaerungPruefen holds them against those of the equations).
TEST(Erklaerung, SchriftlichMitFallunterscheidungen)
{
    const auto gelesen = SchriftlichLesen(U" ??6?? : 1? = ???\n-???\n ---\n  ??2\n -???\n  ---\n   ??7\n  -???\n   ---\n    ??\n");
    ASSERT_TRUE(std::holds_alternative<TZahlenraetsel>(gelesen));
    const TErklaerung e = ErklaerungPruefen(std::get<TZahlenraetsel>(gelesen), {}, "tiefe Division");
    EXPECT_GE(e.Fallunterscheidungen, 2) << Text(e);
    EXPECT_TRUE(Enthaelt(e, "        1?627 : 1? = 6?? Rest 1?")) << Text(e);  // in the case ?₁ = 1, ?₆ = 6
    EXPECT_TRUE(Enthaelt(e, "  -1??")) << Text(e);                            // the full layout before the split
    EXPECT_LE(e.Zeilen.size(), 400U);
}

TEST(Erklaerung, ZahlenDieMitNullBeginnenDuerfen)
{
    for (const auto& [roh, gelesen] : std::initializer_list<std::pair<std::string, std::string>>{
             {"DDN = WJD · (1S − 10)", "DDN = WJD · S"},
             {"KY2 = (2GVK - 2313) * 10 + (12 - 10)", "KY2 = (2GVK - 2313) * 10 + 2"},
             {"(1ÄB - 100) + (103 − 100)", "ÄB + 03"},
             {"(1AB - 10) + (1A - 100) + (2A - 10) + (1 - 1)", "(1AB - 10) + (1A - 100) + (2A - 10) + (1 - 1)"},
             {"(1A - 10", "(1A - 10"},
         })
        EXPECT_EQ(OhneFreieNull(roh), gelesen) << roh;
}

// Random additions and subtractions of short words under random rules.
TEST(Erklaerung, ZufaelligeAufgaben)
{
    std::mt19937 zufall(29);
    const std::u32string buchstaben = U"ABCDEFG";
    for (int i = 0; i < 150; ++i) {
        const std::u32string text = ZufallsSumme(zufall, buchstaben, 3);
        TRegeln regeln;
        regeln.Verschieden = zufall() % 5 != 0;
        regeln.FuehrendeNullen = zufall() % 5 == 0;
        if (zufall() % 4 == 0)
            regeln.Basis = 6 + static_cast<int>(zufall() % 6);
        if (zufall() % 4 == 0)
            regeln.Vorgaben.emplace_back(text[0], 1 + static_cast<int>(zufall() % 5));
        const auto gelesen = RechnungLesen(text);
        ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen));
        if (!ErklaerungFinden(std::get<TRechnung>(gelesen), regeln))
            continue;  // refused by the rules, as the engine refuses it
        ErklaerungPruefen(std::get<TRechnung>(gelesen), regeln, NachUtf8(text));
    }
}

// SchwierigkeitHoechstens stops early but answers as the whole explanation
// does, for every limit: on random puzzles of one, none or many solutions under
// random rules, and on the shapes of paper.
TEST(Erklaerung, SchwierigkeitHoechstensWieDieGanzeErklaerung)
{
    std::mt19937 zufall(31);
    const std::u32string buchstaben = U"ABCDEFGHI";
    struct TAufgabe {
        std::string name;
        TRechnung rechnung;
        TRegeln regeln;
    };
    std::vector<TAufgabe> aufgaben;
    for (int i = 0; i < 300; ++i) {
        const std::u32string text = ZufallsSumme(zufall, buchstaben, 4);
        TRegeln regeln;
        regeln.Verschieden = zufall() % 5 != 0;
        if (zufall() % 4 == 0)
            regeln.Basis = 6 + static_cast<int>(zufall() % 6);
        aufgaben.push_back({NachUtf8(text), std::get<TRechnung>(RechnungLesen(text)), regeln});
    }
    for (const std::string datei : {"gitter-buchstaben.txt", "division-buchstaben.txt", "multiplikation-buchstaben.txt"}) {
        const std::u32string text = *AusUtf8(Lesen(BEISPIELE "/" + datei));
        const auto gelesen = datei.starts_with("gitter") ? GitterLesen(text) : SchriftlichLesen(text);
        aufgaben.push_back({datei, std::get<TZahlenraetsel>(gelesen).Rechnung, TRegeln{}});
    }
    // Rated 5 for the cases followed, and for splits nested four deep.
    for (const std::u32string text : {U"THE+UNDER=WORLD", U"BUT+ITS+STILL=FUNNY"})
        aufgaben.push_back({NachUtf8(text), std::get<TRechnung>(RechnungLesen(text)), TRegeln{}});
    std::map<int, int> stufen;
    for (const TAufgabe& a : aufgaben) {
        const auto ganz = ErklaerungFinden(a.rechnung, a.regeln);
        stufen[ganz ? ganz->Schwierigkeit : 0]++;
        for (int b = 1; b <= 5; ++b)
            EXPECT_EQ(SchwierigkeitHoechstens(a.rechnung, a.regeln, b), ganz && ganz->Schwierigkeit <= b)
                << a.name << " bis " << b;
    }
    // Every level occurs, so every way of stopping is tried.
    for (int b = 1; b <= 5; ++b)
        EXPECT_GT(stufen[b], 0) << b;
}

// Where people's ratings place puzzles: a short table is easy, the puzzles
// printed with a hint (or famous for being hard) are hard.
TEST(Erklaerung, SchwierigkeitWieMenschenUrteilen)
{
    const struct {
        std::u32string Text;
        int Von;
        int Bis;
    } faelle[] = {
        {U"SEND+MORE=MONEY", 1, 2},     {U"TEN+TEN+FORTY=SIXTY", 1, 2},   {U"DONALD+GERALD=ROBERT", 4, 5},
        {U"KARIN+KLAUS=SPIELE", 4, 5},  {U"EINS+EINS=ZWEI", 4, 5},        {U"CROSS+ROADS=DANGER", 3, 4},
    };
    for (const auto& fall : faelle) {
        const TErklaerung e = ErklaerungPruefen(fall.Text);
        EXPECT_GE(e.Schwierigkeit, fall.Von) << NachUtf8(fall.Text);
        EXPECT_LE(e.Schwierigkeit, fall.Bis) << NachUtf8(fall.Text);
    }
}

// Many solutions: reasoned until no step is left, then counted and the first ones
// listed, a few hundred lines at most.
TEST(Erklaerung, VieleLoesungenBegrenzt)
{
    const TErklaerung e = ErklaerungPruefen(U"MIX+FUN+AND=MATH");
    EXPECT_GT(e.Loesungen, 100U);
    EXPECT_LE(e.Zeilen.size(), 300U);
    EXPECT_TRUE(Enthaelt(e, "… und "));
    EXPECT_GE(e.Schwierigkeit, 4);
}

// Whole texts, read as a reader reads them: the entry puzzle, a hinted puzzle
// with a case split, janko.at's grid, a lettered and a skeleton division and a
// multiplication, each layout redrawn in its own form. A change of wording shows
// here first.
TEST(Erklaerung, GoldeneTexte)
{
    EXPECT_EQ(Text(ErklaerungPruefen(U"SEND+MORE=MONEY")), Lesen(GOLDEN "/send-more-money.txt"));
    EXPECT_EQ(Text(ErklaerungPruefen(U"WRONG+WRONG=RIGHT", Vorgabe(U'O', 0))), Lesen(GOLDEN "/wrong-wrong-right-o0.txt"));
    for (const std::string name :
         {"gitter-buchstaben", "division-buchstaben", "division-unbekannt", "multiplikation-buchstaben"}) {
        const std::u32string text = *AusUtf8(Lesen(BEISPIELE "/" + name + ".txt"));
        const auto gelesen = name.starts_with("gitter") ? GitterLesen(text) : SchriftlichLesen(text);
        ASSERT_TRUE(std::holds_alternative<TZahlenraetsel>(gelesen)) << name;
        EXPECT_EQ(Text(ErklaerungPruefen(std::get<TZahlenraetsel>(gelesen), {}, name)), Lesen(GOLDEN "/" + name + ".txt"))
            << name;
    }
}
