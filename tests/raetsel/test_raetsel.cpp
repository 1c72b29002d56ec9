#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Raetselorakel.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Zahlenraetsel.h"

// The readers of the grid and the written long division with the engine, held
// against a brute force that reads and solves the layouts on its own; the
// refusals with their places; the filled layouts of the report.

namespace {

using TLeser = std::variant<TZahlenraetsel, TRaetselfehler> (*)(std::u32string_view);

std::u32string U32(const std::string& text)
{
    return *AusUtf8(text);
}

std::string Utf8(const std::u32string& text)
{
    return NachUtf8(text);
}

TZahlenraetsel Gelesen(TLeser lesen, const std::string& text)
{
    auto gelesen = lesen(U32(text));
    if (const auto* fehler = std::get_if<TRaetselfehler>(&gelesen)) {
        ADD_FAILURE() << "abgelehnt: " << Utf8(RaetselfehlerText(*fehler)) << "\n" << text;
        return {};
    }
    return std::get<TZahlenraetsel>(std::move(gelesen));
}

std::vector<TOrakelloesung> Loesungen(const TZahlenraetsel& raetsel, const TRegeln& regeln = {})
{
    const auto vorbereitet = RechnungVorbereiten(raetsel.Rechnung, regeln);
    if (vorbereitet.index() != 0) {
        ADD_FAILURE() << "Regeln: " << Utf8(std::get<TRegelfehler>(vorbereitet).Text);
        return {};
    }
    const TRechnungsLoesungen l = RechnungLoesen(*std::get<0>(vorbereitet));
    std::vector<TOrakelloesung> ergebnis;
    for (std::size_t i = 0; i < l.Anzahl(); ++i)
        ergebnis.emplace_back(l.Loesung(i), l.Loesung(i) + l.VariablenZahl);
    return ergebnis;
}

std::string Ziffern(const TOrakelloesung& loesung)
{
    std::string text;
    for (const std::uint8_t z : loesung)
        text.push_back(static_cast<char>('0' + z));
    return text;
}

std::string Zeilen(const std::vector<std::u32string>& zeilen)
{
    std::string text;
    for (const std::u32string& zeile : zeilen)
        text += Utf8(zeile) + "\n";
    return text;
}

struct TFall {
    const char* name;
    std::string text;
    std::size_t loesungen;
    std::string eine;  // the digits of one of the solutions, symbols then "?"; empty: not checked
};

void MitOrakelVergleichen(TLeser lesen, std::vector<TOrakelloesung> (*orakel)(std::u32string_view),
                          const std::vector<TFall>& faelle)
{
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TZahlenraetsel raetsel = Gelesen(lesen, fall.text);
        const auto engine = Loesungen(raetsel);
        const auto brute = orakel(U32(fall.text));
        EXPECT_EQ(engine, brute);
        EXPECT_EQ(engine.size(), fall.loesungen);
        if (!fall.eine.empty()) {
            bool gefunden = false;
            for (const auto& loesung : engine)
                gefunden = gefunden || Ziffern(loesung) == fall.eine;
            EXPECT_TRUE(gefunden) << fall.eine;
        }
        // Every solution satisfies the equations exactly.
        const auto vorbereitet = RechnungVorbereiten(raetsel.Rechnung, TRegeln{});
        for (const auto& loesung : engine)
            EXPECT_TRUE(RelationenErfuellt(*std::get<0>(vorbereitet), loesung.data()));
    }
}

}  // namespace

// janko.at's grid, published answer 723 + 115 = 838 / 32 + 205 = 237 /
// 755 + 320 = 1075: A=7 B=2 C=3 D=1 E=5 F=8 G=0.
const std::string Janko = "ABC + DDE = FCF\n +     +     +\nCB  + BGE = BCA\n =     =     =\nAEE + CBG = DGAE\n";

// Four symbols and five "?" cells: many solutions.
const std::string Offen = "A + B = ?\n+   +   +\nC + D = ?\n=   =   =\n? + ? = ??\n";

TEST(Gitter, WieDieBruteForce)
{
    MitOrakelVergleichen(GitterLesen, GitterOrakel, {
        {"janko.at, Buchstaben", Janko, 1, "7231580"},
        {"janko.at, Bildsymbole", "●▲■ + ★★◆ = ♥■♥\n +     +     +\n■▲  + ▲♣◆ = ▲■●\n =     =     =\n●◆◆ + ■▲♣ = ★♣●◆\n",
         1, "7231580"},
        // CR LF and CR line ends, empty lines around, blanks of any amount,
        // operators touching the cells, trailing blanks.
        {"Zeilenenden und Abstände", "\r\n\nABC+DDE=FCF  \r+ + +\rCB +BGE= BCA\r\n= = =\nAEE + CBG   = DGAE\n\n\n", 1,
         "7231580"},
        // The same grid with cells as "?" and literal digits: the "?" are shared
        // by their row and column.
        {"Unbekannte und Ziffern", "A?C + DD5 = ?C?\n +     +     +\nC?  + 20E = 2CA\n =     =     =\nAEE + C2? = 10AE\n", 1,
         "731528820"},
        // Subtraction, product and quotient in rows and columns.
        // Subtraction, product and quotient: 35 - 14 = 21, 3 * 2 = 6, 105 : 7 = 15.
        {"Minus, mal, durch", "AB  - CD = EC\n *    :    -\nA   * E  = F\n =    =    =\nCGB : H  = CB\n", 1, "35142607"},
        // En dash and dot operator as minus and times: the same grid.
        {"Halbgeviertstrich und Multiplikationspunkt", "AB  – CD = EC\n ⋅    :    –\nA   ⋅ E  = F\n =    =    =\nCGB : H  = CB\n",
         1, "35142607"},
        {"Mehrere Lösungen", Offen, 224, "1234374610"},
        {"Keine Lösung", "A + B = C\n +   +   +\nD + E = F\n =   =   =\nG + H = I\n", 0, ""},
        // Four cells a row, * before + and -: 4 + 8 * 3 = 28, 4 * 2 + 8 = 16, ...
        {"Punkt vor Strich, 4 x 4", "A + B * C = DB\n*   +   -    +\nD * E - A = B\n+   -   +    +\nB - 5 + A = ?\n=   =   =    =\n1E + ? * C = AC\n",
         1, "4832679"},
    });
}

// 4836 : 12 = 403 as German schools write it, the quotient digit 0 with a step.
const std::string Nullschritt = " 4836 : 12 = 403\n-48\n --\n  03\n  -0\n  --\n   36\n  -36\n  ---\n    0\n";

// The division of hendess.net's kind, 24092 : 257 = 93 remainder 191.
const std::string Hendess = " WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n";

TEST(Schriftlich, WieDieBruteForce)
{
    MitOrakelVergleichen(SchriftlichLesen, DivisionsOrakel, {
        {"24092 : 257 = 93 Rest 191", Hendess, 1, "240957316"},
        {"Bildsymbole, ohne Minus, andere Striche", " ●▲◆★● ÷ ●♥♦ = ★■\n ●■♣■\n ____\n   ★♠●\n   ♦♦♣\n   ———\n   ♣★♣\n", 1,
         "240957316"},
        {"Halbgeviertstrich als Minus", " WGVKW : WJD = KS\n–WSNS\n ––––\n   KYW\n  –DDN\n   ---\n   NKN\n", 1, "240957316"},
        {"Unbekannte", " 2?0?2 : ?57 = 9?\n-2???\n ----\n   ?62\n  -?71\n   ---\n   1?1\n", 1, "4923313979"},
        {"Mehrere Lösungen", " 2?0?2 : ?57 = 9?\n-2???\n ----\n   ??2\n  -?71\n   ---\n   1?1\n", 10, ""},
        // 6035 : 6 = 1005: after 6 - 6 = 0 the 0 and the 3 come down with the 5,
        // the line shows 35; two quotient digits 0.
        {"Quotientenziffer 0, Differenz 0", " ABCD : A = EBBD\n-A\n -\n   CD\n  -CB\n   --\n    D\n", 3, "60351"},
        // 1236 : 12 = 103, remainder 0 written as one symbol.
        {"Rest 0", " ABCD : AB = A0C\n-AB\n --\n   CD\n  -CD\n   --\n    E\n", 4, "12360"},
        {"Rest 0 als Ziffer", " 1??6 : 1? = ???\n-1?\n --\n   ?6\n  -?6\n   --\n    0\n", 9, "232103233"},
        {"Keine Lösung", " WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKW\n", 0, ""},
        {"Nur Unbekannte, zwei Schritte", " ??? : ?? = ??\n-??\n --\n  ??\n -??\n  --\n   ?\n", 6616, "12311111113112"},
        // Quotient digits 0 after the last step: 1400 : 7 = 200 and 1403 : 7 = 200
        // Rest 3 bring both digits down into the final remainder.
        {"Null nach dem letzten Schritt, Rest 0", " ???? : ? = ???\n-??\n --\n    0\n", 58, "1400720014"},
        {"Null nach dem letzten Schritt", " A??? : B = ???\n-??\n --\n    ?\n", 336, "17403200143"},
        // 7050 : 7 = 1007 Rest 1: two digits 0 between the steps.
        {"Null zwischen den Schritten", " A0BC : A = D00A\n-A\n -\n   BC\n  -??\n   --\n    D\n", 5, "750149"},
        // The school's way with a step of its own for a quotient digit 0: the
        // line 03 is the difference 0 and the 3 brought down, -0 is 12 * 0.
        {"Nullschritt, Ziffern", Nullschritt, 1, ""},
        // 4836 : 12 = 403 and 3648 : 12 = 304.
        {"Nullschritt, Buchstaben", " ABCD : EF = AGC\n-AB\n --\n  GC\n  -G\n  --\n   CD\n  -CD\n  ---\n    G\n", 2,
         "4836120"},
        {"Nullschritt, Unbekannte", " 4??? : ?? = ???\n-??\n --\n  ??\n  -?\n  --\n   ??\n  -??\n  ---\n    ?\n", 793,
         "836124034803036360"},
        // A difference 0 written before the digits brought down, without a step
        // for the 0: 9648 : 24 = 402.
        {"Differenz 0 geschrieben, Ziffern", " 9648 : 24 = 402\n-96\n --\n  048\n  -48\n  ---\n    0\n", 1, ""},
        {"Differenz 0 geschrieben, Unbekannte", " 9??? : ?? = ???\n-??\n --\n  0??\n  -??\n  ---\n    ?\n", 894,
         "648244029648480"},
        // 48036 : 12 = 4003: the difference 0 written, 0, 3 and 6 brought down.
        {"Differenz 0 vor einer heruntergeholten 0", " 48036 : 12 = 4003\n-48\n --\n  0036\n   -36\n   ---\n     0\n", 1, ""},
        // Both ways in one layout: 24048 : 24 = 1002, the first 0 with its step,
        // the second without.
        {"Beide Weisen gemischt", " ABCBD : AB = ECCA\n-AB\n --\n  CC\n  -C\n  --\n   CBD\n   -BD\n   ---\n     C\n", 1, ""},
        // The last quotient digit 0 with its step: 2413 : 24 = 100 Rest 13.
        {"Nullschritt am Ende", " 2??? : ?? = ???\n-??\n --\n  0?\n  -0\n  --\n   ??\n   -0\n   --\n   ??\n", 155,
         "413241002411313"},
    });
}

// 321 * 23 = 7383 with letters: 642 under the 2, 963 under the 3.
const std::string Mal = "ABC · BA\n    DEB\n     FDA\n    ----\n    GAHA\n";

TEST(Schriftlich, MultiplikationWieDieBruteForce)
{
    MitOrakelVergleichen(SchriftlichLesen, MultiplikationsOrakel, {
        {"321 * 23 = 7383", Mal, 1, "32164978"},
        {"Multiplikationspunkt", "ABC ⋅ BA\n    DEB\n     FDA\n    ----\n    GAHA\n", 1, "32164978"},
        {"Bildsymbole, Striche und Plus", " ●▲■ * ▲●\n ---------\n     ★◆▲\n     +♥★●\n     ----\n     ♣●♦●\n", 1, "32164978"},
        // A digit 0 of the second factor has the line 0.
        {"Null im zweiten Faktor", "AB · C0D\n    ?C\n      0\n      ?B\n    ----\n    ????\n", 2, "4621949246"},
        {"Einstelliger Faktor", " ??? × ?\n -----\n    ?0?3\n", 24, ""},
        {"Keine Lösung", "ABC · BA\n    DEB\n     FDA\n    ----\n    GAHB\n", 0, ""},
    });
}

struct TAblehnung {
    std::string text;
    std::size_t zeile;
    std::size_t spalte;
    std::string meldung;  // a part of the message
};

void AblehnungenPruefen(TLeser lesen, const std::vector<TAblehnung>& faelle)
{
    for (const TAblehnung& fall : faelle) {
        const auto gelesen = lesen(U32(fall.text));
        const auto* fehler = std::get_if<TRaetselfehler>(&gelesen);
        if (fehler == nullptr) {
            ADD_FAILURE() << "nicht abgelehnt:\n" << fall.text;
            continue;
        }
        EXPECT_EQ(fehler->Zeile, fall.zeile) << fall.text;
        EXPECT_EQ(fehler->Spalte, fall.spalte) << fall.text;
        const std::string text = Utf8(RaetselfehlerText(*fehler));
        EXPECT_TRUE(text.starts_with("Zeile " + std::to_string(fall.zeile) + ", Spalte " + std::to_string(fall.spalte) + ": "))
            << text;
        EXPECT_NE(text.find(fall.meldung), std::string::npos) << text;
    }
}

TEST(Gitter, AblehnungenMitZeileUndSpalte)
{
    const std::string z2 = " +     +     +\n";
    const std::string z3 = "CB  + BGE = BCA\n";
    const std::string z4 = " =     =     =\n";
    const std::string z5 = "AEE + CBG = DGAE\n";
    AblehnungenPruefen(GitterLesen, {
        {"\n  \n", 1, 1, "leer"},
        {"ABC + DDE = FCF\n" + z3 + z4 + z5, 2, 1, "fehlt die Zeile der Rechenzeichen"},
        {Janko + "A + B = C\n", 6, 1, "Eine Zeile zu viel"},
        {"ABC + DDE = FCF\n" + z2, 3, 1, "fehlt eine Zeile mit Zahlen"},
        {"ABC + DDE = FCF\n" + z2 + z3 + z2 + z5, 4, 2, "Zeile von Gleichheitszeichen"},
        {"ABC + DDE = FCF\n" + z4 + z5, 2, 2, "mindestens zwei Zeilen"},
        {"ABC + DDE + FCF\n" + z2 + z3 + z4 + z5, 1, 1, "kein Gleichheitszeichen"},
        {"ABC = DDE = FCF\n" + z2 + z3 + z4 + z5, 1, 11, "mehr als ein Gleichheitszeichen"},
        {"ABC + + DDE = FCF\n" + z2 + z3 + z4 + z5, 1, 7, "Hier gehört eine Zahl hin, kein Rechenzeichen „+“"},
        {"ABC + DDE FCF\n" + z2 + z3 + z4 + z5, 1, 11, "Zwischen „DDE“ und „FCF“ fehlt ein Rechenzeichen"},
        {"ABC + DDE = FCF +\n" + z2 + z3 + z4 + z5, 1, 17, "Nach dem Ergebnis „FCF“"},
        {"ABC + DDE = FCF\n" + z2 + "CB + BGE =\n" + z4 + z5, 3, 10, "fehlt eine Zahl"},
        {"ABC + DDE = FCF\n +     +\n" + z3 + z4 + z5, 2, 2, "braucht 3 Rechenzeichen, eines je Spalte, hat aber 2"},
        {"ABC + DDE = FCF\n + + + -\n" + z3 + z4 + z5, 2, 8, "hat aber 4"},
        {"ABC + DDE = FCF\n +  x  +\n" + z3 + z4 + z5, 2, 5, "In der Zeile der Rechenzeichen steht eine Zahl: „x“"},
        {"ABC + DDE = FCF\n" + z2 + z3 + " = =\n" + z5, 4, 2, "braucht 3 Gleichheitszeichen"},
        {"ABC + DDE = FCF\n + = +\n" + z3 + z4 + z5, 2, 4, "Ein „=“ gehört nur in die Zeile vor der Ergebniszeile"},
        {"ABC + DDE = FCF\n" + z2 + "CB + BGE + X = BCA\n" + z4 + z5, 3, 1, "hat 3 Zahlen vor dem Gleichheitszeichen, die erste Zeile 2"},
        {"AB = C\n" + z2 + z3 + z4 + z5, 1, 1, "mindestens zwei Zahlen vor dem Gleichheitszeichen"},
        {"ABC + (D) = FCF\n" + z2 + z3 + z4 + z5, 1, 7, "„(“ kann im Gitter nicht stehen"},
        {"ABC + DDE = FCF\n" + z2 + "\n" + z3 + z4 + z5, 3, 1, "Leere Zeile"},
        {" +     +     +\n" + z3 + z4 + z5, 1, 2, "beginnt mit einer Zeile von Zahlen"},
        // Empty lines before the grid count: the places are those of the file.
        {"\n\r\nABC + DDE = FCF\r\n" + z3 + z4 + z5, 4, 1, "fehlt die Zeile der Rechenzeichen"},
    });
}

TEST(Schriftlich, AblehnungenMitZeileUndSpalte)
{
    const std::string schritte = "-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n";
    AblehnungenPruefen(SchriftlichLesen, {
        {"", 1, 1, "leer"},
        {" WGVKW = KS\n" + schritte, 1, 8, "fehlt das Zeichen „:“"},
        {" WGVKW : WJD KS\n" + schritte, 1, 14, "Nach dem Divisor „WJD“ fehlt „=“"},
        {" WGVKW : = KS\n" + schritte, 1, 10, "fehlt der Divisor"},
        {" WGVKW : WJD =\n" + schritte, 1, 15, "fehlt der Quotient"},
        {" WGVKW : WJD = KS R\n" + schritte, 1, 19, "Nach dem Quotienten"},
        {" WGVKW : WJD = KS\n", 2, 1, "fehlt die erste Subtraktion"},
        {" WGVKW : WJD = KS\nWSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n", 2, 1,
         "„WSNS“ steht nicht unter den Ziffern des Dividenden"},
        {" WGVKW : WJD = KS\n-WSNS\n   KYW\n  -DDN\n   ---\n   NKN\n", 3, 1, "Unter der abzuziehenden Zahl „WSNS“ fehlt der Strich"},
        {" WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n", 7, 1, "Unter dem Strich fehlt der Rest"},
        {" WGVKW : WJD = K\n" + schritte, 5, 4, "2 Subtraktionen, der Quotient „K“ nur 1 Ziffern"},
        {" WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n -DDN\n   ---\n   NKN\n", 5, 5, "unter die letzte Ziffer der Zeile darüber"},
        {" WGVKW : WJD = KSX\n" + schritte, 2, 5, "dann hat der Quotient 2 Ziffern, nicht 3"},
        {" WGVKW : WJD = KS\n-WSNS\n ----\n  KYW\n  -DDN\n   ---\n   NKN\n", 4, 5, "fehlt die heruntergeholte Ziffer"},
        {" WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n  NKN\n", 7, 5, "endet links von der abzuziehenden Zahl"},
        {" WGVKW : WJD = KS\n-WSNS\n ----\n   KY\n", 4, 5, "unter die letzte Ziffer des Dividenden"},
        {" WGVKW : WJD = KS\n-WSNS\n ----\n    KYW\n  -DDN\n   ---\n   NKN\n", 4, 5, "„KYW“ steht nicht unter den Ziffern"},
        {" WGVKW : WJD = KS\n-WSNS X\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n", 2, 7, "mehr als eine Zahl: „X“ ist zu viel"},
        {" WGVKW : WJD = KS\n-WS*S\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n", 2, 4, "„*“ gehört nicht in diese Zeile"},
        {" WGVKW : WJD = KS\n-WSNS\n ----\n  -KYW\n  -DDN\n   ---\n   NKN\n", 4, 3, "keine abzuziehende Zahl"},
        {" WGVKW : WJD = KS\n ----\n   KYW\n", 2, 1, "nicht der Strich"},
        {" WGVKW : WJD = KS\n-WSNS\n ----\n\n   KYW\n", 4, 1, "Leere Zeile"},
        // The step of a quotient digit 0 is a step like any other: its
        // subtrahend ends under the line above, the line below brings a digit down.
        {" 4836 : 12 = 403\n-48\n --\n  03\n   -0\n   --\n   36\n  -36\n  ---\n    0\n", 5, 5,
         "„0“ gehört unter die letzte Ziffer der Zeile darüber"},
        {" 4836 : 12 = 403\n-48\n --\n  03\n  -0\n  --\n   3\n  -36\n  ---\n    0\n", 7, 4, "fehlt die heruntergeholte Ziffer"},
        // A written 0 before other digits only as the difference 0 under the
        // subtrahend's last digit: not in the first line, a subtrahend, or a line
        // whose first digit stands elsewhere.
        {" 04836 : 12 = 403\n -48\n  --\n   03\n   -0\n   --\n    36\n   -36\n   ---\n     0\n", 1, 2,
         "Die Zahl „04836“ beginnt mit 0"},
        {" 4836 : 012 = 403\n-48\n --\n  03\n  -0\n  --\n   36\n  -36\n  ---\n    0\n", 1, 9, "„012“ beginnt mit 0"},
        {" 4836 : 12 = 0403\n-48\n --\n  03\n  -0\n  --\n   36\n  -36\n  ---\n    0\n", 1, 14, "„0403“ beginnt mit 0"},
        {" 4836 : 12 = 403\n-48\n --\n  03\n -00\n  --\n   36\n  -36\n  ---\n    0\n", 5, 3, "„00“ beginnt mit 0"},
        {" 4836 : 12 = 403\n-48\n --\n  036\n  -36\n  ---\n   00\n", 7, 4, "„00“ beginnt mit 0"},
        {" 48036 : 12 = 4003\n-48\n --\n   036\n   -36\n   ---\n     0\n", 4, 4, "„036“ beginnt mit 0"},
    });
}

TEST(Schriftlich, MultiplikationAblehnungen)
{
    AblehnungenPruefen(SchriftlichLesen, {
        {"ABC ·\n", 1, 6, "Nach dem Malzeichen fehlt der zweite Faktor"},
        {"ABC · BA X\n", 1, 10, "Nach dem zweiten Faktor steht noch etwas"},
        {"ABC · BA\n    ----\n", 3, 1, "Hier fehlt das erste Teilprodukt"},
        {"ABC · BA\n    DEB\n    ----\n    GAHA\n", 3, 1, "also gehören 2 Teilprodukte über den Strich, nicht 1"},
        {"ABC · BA\n    DEB\n     FDA\n    GAHA\n", 4, 1, "nicht 3"},
        {"ABC · BA\n    DEB\n     FDA\n", 4, 1, "fehlen der Strich und ihre Summe"},
        {"ABC · BA\n    DEB\n     FDA\n    ----\n", 5, 1, "fehlt die Summe"},
        {"ABC · BA\n   DEB\n     FDA\n    ----\n    GAHA\n", 2, 6, "„DEB“ gehört mit seiner letzten Ziffer unter die 1. Ziffer"},
        {"ABC · BA\n    DEB\n    FDA\n    ----\n    GAHA\n", 3, 7, "unter die 2. Ziffer"},
        {"ABC · BA\n    DEB\n     FDA\n    ----\n   GAHA\n", 5, 7, "Die Summe „GAHA“"},
        {"ABC · BA\n    DEB\n     FDA\n    ----\n    GAHA\n    X\n", 6, 1, "Nach dem Produkt steht noch etwas"},
        {"ABC · B\n    DEB\n     FDA\n", 3, 1, "nur das Produkt"},
        {"ABC · BA\n    D-B\n", 2, 6, "„-“ gehört nicht in diese Zeile"},
    });
}

TEST(Bericht, GitterAusgefuelltMitSpaltenbreiten)
{
    const TZahlenraetsel raetsel = Gelesen(GitterLesen, Janko);
    EXPECT_EQ(raetsel.Zeilen, 3);
    EXPECT_EQ(raetsel.Spalten, 3);
    const std::vector<std::uint8_t> ziffern{7, 2, 3, 1, 5, 8, 0};
    EXPECT_EQ(Zeilen(RaetselLoesungsBlock(raetsel, ziffern.data(), 1)),
              "723 + 115 = 838\n +     +     +\n32  + 205 = 237\n =     =     =\n755 + 320 = 1075\n\nABCDEFG\n7231580\n"
              "1-te Lösung\n\n");
    // The cells in the order of Zellen, each a number of Rechnung.
    std::vector<std::string> zellen;
    for (const int zahl : raetsel.Zellen) {
        std::string text;
        for (const TZelle& zelle : raetsel.Rechnung.Zahlen[static_cast<std::size_t>(zahl)].Zellen)
            text.push_back(static_cast<char>('0' + (zelle.IstZiffer ? zelle.Wert : ziffern[static_cast<std::size_t>(zelle.Wert)])));
        zellen.push_back(text);
    }
    EXPECT_EQ(zellen, (std::vector<std::string>{"723", "115", "838", "32", "205", "237", "755", "320", "1075"}));
    EXPECT_EQ(Zeilen(ZellenMitZiffern(raetsel, ziffern.data())), "723\n115\n838\n32\n205\n237\n755\n320\n1075\n");
    EXPECT_EQ(Utf8(RaetselEinzeilig(raetsel, ziffern.data())), "723 + 115 = 838; 32 + 205 = 237; 755 + 320 = 1075");

    // Ragged input comes out aligned; wide cells centre their operators; the
    // operators of the rows and columns are kept, "?" and digits filled in.
    const TZahlenraetsel breit = Gelesen(GitterLesen, "A*BC=?0\n:  - +\nA -B=C\n=  =  =\nA:? = ?\n");
    EXPECT_EQ(breit.Zeilen, 3);
    const std::vector<std::uint8_t> d{4, 2, 8, 1, 9, 2};  // A B C, then the "?" row by row
    EXPECT_EQ(Zeilen(AusgefuelltesRaetsel(breit, d.data())), "4 * 28 = 10\n:   -    +\n4 - 2  = 8\n=   =    =\n4 : 9  = 2\n");
}

TEST(Bericht, DivisionBehaeltIhreAbstaende)
{
    const std::string text = "\n\n  WGVKW  :WJD=  KS   \n -WSNS\n  ----\n    KYW\n  - DDN\n    ---\n    NKN\n\n";
    const TZahlenraetsel raetsel = Gelesen(SchriftlichLesen, text);
    const auto loesungen = Loesungen(raetsel);
    ASSERT_EQ(loesungen.size(), 1U);
    EXPECT_EQ(Zeilen(RaetselLoesungsBlock(raetsel, loesungen[0].data(), 1)),
              "  24092  :257=  93\n -2313\n  ----\n    962\n  - 771\n    ---\n    191\n\nWGVKJDSNY\n240957316\n1-te Lösung\n\n");
    EXPECT_EQ(Utf8(RaetselEinzeilig(raetsel, loesungen[0].data())), "24092 : 257 = 93 Rest 191");
}

// The rules of a run bind the layout's symbols as they bind any puzzle's.
TEST(Bericht, RegelnGeltenFuerDieSymbole)
{
    const TZahlenraetsel raetsel = Gelesen(GitterLesen, Offen);
    const auto alle = Loesungen(raetsel);
    std::vector<TOrakelloesung> mitA1;
    for (const auto& l : alle)
        if (l[0] == 1)
            mitA1.push_back(l);
    ASSERT_FALSE(mitA1.empty());
    ASSERT_LT(mitA1.size(), alle.size());
    TRegeln regeln;
    regeln.Vorgaben = {{U'A', 1}};
    EXPECT_EQ(Loesungen(raetsel, regeln), mitA1);
    regeln.Vorgaben = {{U'?', 1}};
    EXPECT_EQ(RechnungVorbereiten(raetsel.Rechnung, regeln).index(), 1U);  // "?" is no symbol
}
