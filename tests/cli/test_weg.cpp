#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <variant>

#include "Additionssicht.h"
#include "Aufrufen.h"
#include "Eintrag.h"
#include "Loeser.h"
#include "Weg.h"
#include "Rechnung.h"
#include "Rechnungssuche.h"
#include "Text.h"

// The road a puzzle takes: only an exact addition of words under the standard
// rules goes to the addition's own search; every other text to the engine of
// every shape. Whatever the road, the count must be the engine's.

namespace {

// The engine's count of solutions under the standard rules; -1 when its reader or
// its rules refuse the text.
std::int64_t ZahlDerRechnung(std::u32string_view text)
{
    const auto gelesen = RechnungLesen(text);
    if (!std::holds_alternative<TRechnung>(gelesen))
        return -1;
    const auto vorbereitet = RechnungVorbereiten(std::get<TRechnung>(gelesen), TRegeln{});
    if (vorbereitet.index() != 0)
        return -1;
    return static_cast<std::int64_t>(RechnungLoesen(*std::get<0>(vorbereitet)).Anzahl());
}

// The count of the addition's own search, on the text split as the companion
// splits it; -1 when it refuses the text.
std::int64_t ZahlDerAddition(std::u32string_view text)
{
    const std::u32string ohneLeerzeichen = OhneLeerzeichen(text);
    const TEintragAnsicht teile = EintragAnsehen(ohneLeerzeichen);
    TLoeser loeser;
    if (loeser.Vorbereiten(teile.Summanden, teile.Summe) || loeser.WortTabellenBauen())
        return -1;
    loeser.LoesungenBehalten = false;
    loeser.LaufBeginnen();
    loeser.Permutieren(loeser.SymbolZahl(), 10);
    return loeser.LoesungsZahl;
}

// The count through the road the companion chooses for the text.
std::int64_t ZahlAufDemWeg(std::u32string_view text)
{
    return IstGenaueWortaddition(text) ? ZahlDerAddition(text) : ZahlDerRechnung(text);
}

std::string AbschlussVon(std::int64_t zahl)
{
    if (zahl == 0)
        return "Fertig mit der Suche!\nEs gibt KEINE Lösung.\n";
    if (zahl == 1)
        return "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n";
    return "Fertig mit der Arbeit!\nEs gibt " + std::to_string(zahl) + " Lösungen.\n";
}

}  // namespace

// Additions whose sum has a "+" in it once went to the addition's search, which
// read "C+D" as one word: "KEINE Lösung". As an argument, a line of standard input
// and separate operands, they get the engine's count (held against a brute force).
TEST(Weg, SummenMitPlusGebenDieZahlDerRechnung)
{
    struct TFall {
        std::string aufgabe;
        std::string operanden;
        std::int64_t zahl;
    };
    for (const auto& fall : {TFall{"A+B=C+D", "A + B = C + D", 272}, TFall{"A+B=B+A", "A B = B + A", 72},
                             TFall{"AB+CD=CD+AB", "AB + CD = CD + AB", 4032},
                             TFall{"SEND+MORE=MONEY", "SEND MORE = MONEY", 1}, TFall{"A=B+C", "A = B + C", 32}}) {
        EXPECT_EQ(ZahlDerRechnung(AusUtf8(fall.aufgabe).value()), fall.zahl) << fall.aufgabe;
        for (const TAufruf& aufruf : {Aufrufen("'" + fall.aufgabe + "'"), Aufrufen("", fall.aufgabe + "\n"),
                                      Aufrufen(fall.operanden)}) {
            EXPECT_EQ(aufruf.status, 0) << fall.aufgabe;
            EXPECT_EQ(aufruf.fehler, AbschlussVon(fall.zahl)) << fall.aufgabe;
        }
    }
}

// A text of words that the engine's reader refuses is refused with its line (and
// the window's refusal before it, where the window gives one), never solved as
// whatever the addition's search would make of it.
TEST(Weg, WoerterOhneGenaueAdditionWerdenAbgelehnt)
{
    struct TFall {
        std::string aufgabe;
        std::string meldung;
    };
    const std::string nichts = "Oskar Zwirbelmoos läßt grüßen, die unendliche Geschichte(das NICHTS)!\n";
    const std::string ohneVergleich =
        "Die Gleichung hat kein Gleichheitszeichen und keinen Vergleich (=, <, >, <=, >=, !=).\n";
    for (const auto& fall : {
             TFall{"A+=B", "Spalte 2: Dem Rechenzeichen „+“ fehlt eine Zahl.\n"},
             TFall{"SEND+MORE", "Spalte 1: " + ohneVergleich},
             TFall{"A=", nichts + "Spalte 2: Nach „=“ steht nichts.\n"},
             TFall{"A + B =", nichts + "Spalte 7: Nach „=“ steht nichts.\n"},
             TFall{"A!B", "Es gibt KEINE Summanden!\nSpalte 1: " + ohneVergleich},
             TFall{"= AB", "Es gibt KEINE Summanden!\nSpalte 1: Vor „=“ steht nichts.\n"},
             TFall{"ABCDE+FGHIJ=K",
                   "Zuviele Symbole!\nSpalte 13: „K“ ist das 11. Symbol; eine Addition von Wörtern hat höchstens 10.\n"},
             TFall{"A + BABABABABABABABA = AB", "Ein Wort hat 16 Buchstaben, erlaubt sind höchstens 15!\n"
                                                "Spalte 5: Dieses Wort hat 16 Buchstaben; kürzen oder teilen.\n"},
             // A control character is quoted by its number, so that a terminal
             // shows the refusal and does not obey it.
             TFall{"A+B=C \x1b]0;x\x07", "Spalte 7: Vor „U+001B]0“ fehlt ein Rechenzeichen.\n"},
             TFall{"ABCDEFGHIJ\xc2\x9b+A=B",
                   "Zuviele Symbole!\nSpalte 11: „U+009B“ ist das 11. Symbol; eine Addition von Wörtern hat "
                   "höchstens 10.\n"},
         }) {
        for (const TAufruf& aufruf : {Aufrufen("'" + fall.aufgabe + "'"), Aufrufen("", fall.aufgabe + "\n")}) {
            EXPECT_EQ(aufruf.status, 2) << fall.aufgabe;
            EXPECT_EQ(aufruf.aus, "") << fall.aufgabe;
            EXPECT_EQ(aufruf.fehler, fall.meldung) << fall.aufgabe;
        }
    }
    // Separate operands without "=" are a wrong call.
    const TAufruf ohneSumme = Aufrufen("SEND + MORE");
    EXPECT_EQ(ohneSumme.status, 2);
    EXPECT_NE(ohneSumme.fehler.find("Erwartet: SUMMAND... = SUMME"), std::string::npos) << ohneSumme.fehler;
}

// The oracle of the road: every text gets the same count whichever search takes
// it, and a text the engine's reader refuses never goes to the addition's search.
// A table of the shapes at the border, then random texts of words, "+", "=" and
// blanks.
TEST(Weg, JederWegGibtDieZahlDerRechnung)
{
    const auto pruefen = [](const std::u32string& text) {
        const std::int64_t rechnung = ZahlDerRechnung(text);
        if (IstGenaueWortaddition(text)) {
            EXPECT_GE(rechnung, 0) << NachUtf8(text);
            EXPECT_EQ(ZahlDerAddition(text), rechnung) << NachUtf8(text);
        }
        EXPECT_EQ(ZahlAufDemWeg(text), rechnung) << NachUtf8(text);
    };
    for (const std::u32string text :
         {U"A+B=C+D", U"A+B=B+A", U"AB+CD=CD+AB", U"A+=B", U"+A=B", U"A++B=C", U"A+B=C+", U"SEND+MORE",
          U"SEND+MORE=MONEY", U" SEND + MORE = MONEY ", U"A=B", U"A=A", U"AB=BA", U"A+A+A=BA", U"=A", U"A=",
          U"A+B=C=D", U"A!+B=C", U"A!=B", U"ÄÖ+Ü=ÄÄ", U"A\tB=C"})
        pruefen(text);

    std::mt19937 zufall(20270104);
    int genaue = 0;
    for (int i = 0; i < 400; ++i) {
        std::u32string text;
        const int teile = 1 + static_cast<int>(zufall() % 4);
        for (int t = 0; t < teile; ++t) {
            const int laenge = static_cast<int>(zufall() % 3);
            for (int k = 0; k < laenge; ++k)
                text.push_back(static_cast<char32_t>(U'A' + zufall() % 5));
            if (zufall() % 4 == 0)
                text.push_back(U' ');
            if (t + 1 < teile)
                text.push_back(zufall() % 3 == 0 ? U'=' : U'+');
        }
        if (zufall() % 2 == 0) {
            text.push_back(U'=');
            text.append(1 + zufall() % 3, static_cast<char32_t>(U'A' + zufall() % 6));
        }
        genaue += IstGenaueWortaddition(text) ? 1 : 0;
        pruefen(text);
    }
    // Both roads are taken often enough to be held against each other.
    EXPECT_GT(genaue, 40);
    EXPECT_LT(genaue, 360);
}

// The companion tells an exact addition by its text before reading it; the view of
// the model answers the same question for every text that the reader takes and
// that has no ";" (after which the addition's search would read the rest as
// letters). A table of the shapes at the border, then random texts of words with
// operators, digits, "?", parentheses and blanks.
TEST(Weg, TextUndModellErkennenDieselbeAddition)
{
    const auto pruefen = [](const std::u32string& text) {
        const auto gelesen = RechnungLesen(text);
        const auto* rechnung = std::get_if<TRechnung>(&gelesen);
        if (rechnung == nullptr) {
            // Only a chain longer than the reader's bound is an addition it refuses.
            EXPECT_FALSE(IstGenaueWortaddition(text)) << NachUtf8(text);
            return;
        }
        EXPECT_EQ(IstGenaueWortaddition(*rechnung), IstGenaueWortaddition(text)) << NachUtf8(text);
    };
    for (const std::u32string text :
         {U"A+B=C+D", U"A+B=B+A", U"A+=B", U"+A=B", U"A++B=C", U"A+B=C+", U"SEND+MORE", U"SEND+MORE=MONEY",
          U" SEND + MORE = MONEY ", U"A=B", U"A=A", U"A+B=C=D", U"A!+B=C", U"A!=B", U"ÄÖ+Ü=ÄÄ", U"A\tB=C",
          U"(A)+B=C", U"A+B=(C)", U"A-B=C", U"A+1=B", U"A+?=B", U"A+B≠C", U"A+B<=C", U"A×B=C", U"ABCDE+FGHIJ=K", U"x+X=xX"})
        pruefen(text);

    std::mt19937 zufall(20270105);
    const std::u32string zeichen = U"ABCDE+=+=  1?()-!";
    int genaue = 0;
    for (int i = 0; i < 6000; ++i) {
        std::u32string text;
        const std::size_t laenge = 1 + zufall() % 9;
        for (std::size_t k = 0; k < laenge; ++k) {
            // Letters most of the time, so that many texts are additions.
            const std::size_t wahl = zufall() % 3 == 0 ? zufall() % zeichen.size() : zufall() % 5;
            text.push_back(zeichen[wahl]);
        }
        genaue += IstGenaueWortaddition(text) ? 1 : 0;
        pruefen(text);
    }
    EXPECT_GT(genaue, 100);

    // More summands than the reader chains: an addition that only the text tells,
    // which the companion solves as the window does.
    std::u32string lang = U"AB";
    for (int i = 1; i < 2003; ++i)
        lang += U"+AB";
    lang += U"=CDEFG";
    EXPECT_TRUE(IstGenaueWortaddition(lang));
    EXPECT_TRUE(std::holds_alternative<TLesefehler>(RechnungLesen(lang)));
    const std::int64_t zahl = ZahlDerAddition(lang);
    EXPECT_GT(zahl, 0);
    const TAufruf aufruf = Aufrufen("--nur-anzahl", NachUtf8(lang) + "\n");
    EXPECT_EQ(aufruf.status, 0);
    EXPECT_EQ(aufruf.fehler, AbschlussVon(zahl));
}
