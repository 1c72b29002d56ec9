/*
 * Runs the program end to end on puzzles written as equations and compares its output with fixed
 * texts. Most tests loop over a table of cases: Aufrufen runs the argument string, with standard
 * input where needed, and the exit status, the report in aus and the messages in fehler are
 * checked. Expected counts and digits are written out, so a change in the solver, the wording or
 * the order of solutions shows up here. The tests do not depend on each other or on their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Aufrufen.h"
#include "Text.h"

// Puzzles of every shape through the companion: the report of each solution (the
// equations with digits put in, then the symbols, their digits and the number),
// the options of the rules, and the refusals with their place.

namespace {

// Expected in fehler; the solution itself is checked separately in aus.
const std::string Eindeutig = "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n";

}  // namespace

// Symbols are listed by first appearance: MONEY-MORE=SEND gives MONEYRSD, and 10652897 puts M = 1,
// O = 0 and so on below them.
TEST(Rechnen, JedeFormMitIhremBericht)
{
    // The arguments as typed in a shell, and the whole report with its running time masked.
    struct TFall {
        std::string argumente;
        std::string bericht;
    };
    // The quotes keep the shell from acting on "*" and ";". An equation may come as one argument
    // or as several, with the same report. In NORTH/SOUTH=EAST/WEST neither quotient is whole, so
    // the sides have to be compared exactly: 51304 · 8760 = 61904 · 7260. The report keeps ":" or
    // "/" as the puzzle has it, and writes digits over 9 as letters: F + F = 30 is 1E in base 16.
    for (const auto& fall : {
             TFall{"'MONEY-MORE=SEND'",
                   "10652 - 1085 = 9567\n\nMONEYRSD\n10652897\n1-te Lösung\n\nLaufzeit MM.SS.ZZZ\nAnzahl Symbole 8\n"},
             TFall{"'HIP*HIP=HURRAY'", "958 * 958 = 917764\n\nHIPURAY\n9581764\n1-te Lösung\n\n"
                                       "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 7\n"},
             TFall{"HIP '*' HIP = HURRAY", "958 * 958 = 917764\n\nHIPURAY\n9581764\n1-te Lösung\n\n"
                                           "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 7\n"},
             TFall{"'ABB:C=DB; E*A=C; FC:GA=B'", "288 : 6 = 48\n3 * 2 = 6\n96 : 12 = 8\n\nABCDEFG\n2864391\n"
                                                 "1-te Lösung\n\nLaufzeit MM.SS.ZZZ\nAnzahl Symbole 7\n"},
             TFall{"'NORTH/SOUTH=EAST/WEST'", "51304 / 61904 = 7260 / 8760\n\nNORTHSUEAW\n5130469728\n1-te Lösung\n\n"
                                              "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 10\n"},
             TFall{"--vorgabe W=9 'EINS + EINS = ZWEI'", "1457 + 1457 = 2914\n\nEINSZW\n145729\n1-te Lösung\n\n"
                                                         "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 6\n"},
             TFall{"--basis 16 --vorgabe A=15 'A+A=BC'", "F + F = 1E\n\nABC\nF1E\n1-te Lösung\n\n"
                                                         "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 3\n"},
         }) {
        const TAufruf aufruf = Aufrufen(fall.argumente);
        EXPECT_EQ(aufruf.status, 0) << fall.argumente << ": " << aufruf.fehler;
        EXPECT_EQ(OhneLaufzeit(aufruf.aus), fall.bericht) << fall.argumente;
        EXPECT_EQ(aufruf.fehler, Eindeutig) << fall.argumente;
    }
}

// These counts were chosen so that each depends on a rule: chains of "=", comparisons, written
// digits, "?" cells, bases and several puzzles in one input.
TEST(Rechnen, ZahlDerLoesungenMitRegelnUndAusDerStandardeingabe)
{
    struct TFall {
        std::string argumente;
        std::string eingabe;
        std::string meldungen;
    };
    // 768 is the number of ways to give A + B, C + D and E + F one sum: the sums 7, 8, 12 and 13
    // have three pairs of digits each (48 ways), 9, 10 and 11 have four (192 ways). A<D halves the
    // solutions, since the summands can be swapped. AB+AB=1CC has 61, 72, 83 and 94, so a letter
    // may equal a digit written in the puzzle. The last case has no arguments and gives one pair
    // of messages for each input line.
    for (const auto& fall : {
             TFall{"'AB+BA=CC+DD=EE+FF'", "", "Fertig mit der Arbeit!\nEs gibt 768 Lösungen.\n"},
             TFall{"'ABC+DEF=GHI; A<D'", "", "Fertig mit der Arbeit!\nEs gibt 544 Lösungen.\n"},
             TFall{"'AB+AB=1CC'", "", "Fertig mit der Arbeit!\nEs gibt 4 Lösungen.\n"},
             // 1234 + 1234 = 2468 is out of 1-4; 1212 + 1212 = 2424 uses equal digits.
             TFall{"EINS+EINS=ZWEI --gleiche-ziffern --ziffern 1-4", "", Eindeutig},
             // A, B, C distinct, A + B = C: A = 0 would make C = B, so 36 pairs minus A = B.
             TFall{"--fuehrende-nullen 'A+B=C'", "", "Fertig mit der Arbeit!\nEs gibt 32 Lösungen.\n"},
             // 10 to 18 = 2·B: B = 5 to 9, the unknown digit follows.
             TFall{"'A?=B*2'", "", "Fertig mit der Arbeit!\nEs gibt 5 Lösungen.\n"},
             // 1 + 1 = 10 in base 2.
             TFall{"--basis=2 --gleiche-ziffern 'A+A=BC'", "", Eindeutig},
             TFall{"", "MONEY-MORE=SEND\nHIP*HIP=HURRAY\n",
                   "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\nFertig mit der Arbeit!\n"
                   "Es gibt genau eine Lösung.\n"},
         }) {
        const TAufruf aufruf = Aufrufen(fall.argumente, fall.eingabe);
        EXPECT_EQ(aufruf.status, 0) << fall.argumente;
        EXPECT_EQ(aufruf.fehler, fall.meldungen) << fall.argumente;
    }
}

// Additions of words keep their own report, blanks or not; anything else takes
// the engine, and so does an addition under other rules.
TEST(Rechnen, AdditionenBleibenBeiIhremBericht)
{
    // A plain addition is printed as a column with a rule above the sum, right-aligned, hence the
    // blank before 9567.
    const TAufruf mitLeerzeichen = Aufrufen("'SEND + MORE = MONEY'");
    EXPECT_EQ(mitLeerzeichen.status, 0);
    EXPECT_TRUE(mitLeerzeichen.aus.starts_with(" 9567\n 1085\n_______________\n10652\n")) << mitLeerzeichen.aus;

    // S is 9 in the solution anyway, so the digits stay the same and the test sees just the change
    // to the one-line report. Words given as separate arguments are added even without a "+".
    const TAufruf mitRegel = Aufrufen("--vorgabe S=9 SEND MORE = MONEY");
    EXPECT_EQ(mitRegel.status, 0);
    EXPECT_TRUE(mitRegel.aus.starts_with("9567 + 1085 = 10652\n")) << mitRegel.aus;
}

// A refusal ends with status 2, an empty report and a single message. Columns count from 1 and
// point at the sign or word at fault.
TEST(Rechnen, AblehnungenNennenUrsacheUndStelle)
{
    struct TFall {
        std::string argumente;
        std::string meldung;
    };
    // 'SEND MORE=MONEY' is one argument here, so the missing sign is an error, in column 6. The
    // last case needs --gleiche-ziffern to reach the check of size at all: its 16 letters would
    // otherwise be too many for base 10. Its product can have up to 42 digits, far more than 2^120
    // holds.
    for (const auto& fall : {
             TFall{"'(A+B=C'", "Spalte 1: Die Klammer wird nicht geschlossen.\n"},
             TFall{"'A+B)=C'", "Spalte 4: Die Klammer zu hat keine Klammer auf.\n"},
             TFall{"'A*=B'", "Spalte 2: Dem Rechenzeichen „*“ fehlt eine Zahl.\n"},
             TFall{"'A-B='", "Spalte 4: Nach „=“ steht nichts.\n"},
             TFall{"'<B-A'", "Spalte 1: Vor „<“ steht nichts.\n"},
             TFall{"'A-B'", "Spalte 1: Die Gleichung hat kein Gleichheitszeichen und keinen Vergleich "
                            "(=, <, >, <=, >=, !=).\n"},
             TFall{"'SEND MORE=MONEY'", "Spalte 6: Vor „MORE“ fehlt ein Rechenzeichen.\n"},
             TFall{"'ABCDEFGHIJK-A=B'", "Zuviele Symbole! Die Aufgabe hat 11 verschiedene, die Basis 10 nur 10 "
                                        "Ziffern.\n"},
             TFall{"--basis 8 'A-B=9'", "Die Ziffer 9 gibt es in der Basis 8 nicht.\n"},
             TFall{"--vorgabe X=1 'A-B=C'", "Das vorgegebene Symbol X kommt in der Aufgabe nicht vor.\n"},
             TFall{"--ziffern 1-5 --vorgabe A=7 'A-B=C'", "Die Vorgabe A=7 ist keine der erlaubten Ziffern.\n"},
             TFall{"--basis 8 --vorgabe A=8 'A-B=C'", "Die Vorgabe A=8 liegt außerhalb der Basis 8.\n"},
             TFall{"'ABCDEFGHIJKLMNOP*ABCDEFGHIJKLMNOP*ABCDEFGHIJ=1' --gleiche-ziffern",
                   "Eine Zahl der Aufgabe wird zu groß, um genau gerechnet zu werden (höchstens 2^120, etwa 36 "
                   "Dezimalstellen).\n"},
         }) {
        const TAufruf aufruf = Aufrufen(fall.argumente);
        EXPECT_EQ(aufruf.status, 2) << fall.argumente;
        EXPECT_EQ(aufruf.aus, "") << fall.argumente;
        EXPECT_EQ(aufruf.fehler, fall.meldung) << fall.argumente;
    }
}

// Powers whose values are small, in bases whose digits are large: solved, not
// refused as too large.
TEST(Rechnen, KleinePotenzenGrosserBasen)
{
    // The counts can be checked by hand. C^(C-C)=1 holds for each digit from 1 to 15. F^(C-F)=A
    // leaves 3^2 = 9 and 2^3 = 8, both with C = 5. A^(B+B)+C=D has 156 solutions with A = 1, 9
    // with A = 2 and 4 with A = 3, together 169. A*B^(C+C)=D leaves 3 · 2^2 = 12, as B = 1 would
    // make A equal to D. A limit taken from the largest digits alone would refuse some of these.
    for (const auto& [argumente, meldung] : {
             std::pair{"--basis 16 'C^(C-C)=1'", "Es gibt 15 Lösungen."},
             std::pair{"--basis 16 'F^(C-F)=A'", "Es gibt 2 Lösungen."},
             std::pair{"--basis 36 '7^(C-C)=C'", "Es gibt genau eine Lösung."},
             // 15^30 plus a digit stays below 2^120; 16^30 would not.
             std::pair{"--basis 16 'A^(B+B)+C=D'", "Es gibt 169 Lösungen."},
             std::pair{"--basis 16 'A^(B+B)-C=D'", "Es gibt 20 Lösungen."},
             // With distinct digits at most 13·15^28; 15·15^30 only with --gleiche-ziffern.
             std::pair{"--basis 16 'A*B^(C+C)=D'", "Es gibt genau eine Lösung."},
         }) {
        const TAufruf aufruf = Aufrufen(argumente);
        EXPECT_EQ(aufruf.status, 0) << argumente;
        EXPECT_EQ(aufruf.fehler, std::string("Fertig mit der Arbeit!\n") + meldung + "\n") << argumente;
    }
}

// A line of a million distinct characters on standard input, operators and digits
// among them: refused at its first error, in column 8, as a short puzzle is.
TEST(Rechnen, ZeileVonEinerMillionVerschiedenenZeichen)
{
    std::u32string zeichen;
    // Surrogates are skipped because UTF-8 cannot encode them, U+2028 and U+2029 because they are
    // separators of lines and paragraphs and the input has to stay one line. The last character is
    // about U+F4A64, still below the end of Unicode at U+10FFFF.
    for (char32_t c = U'!'; zeichen.size() < 1000000; ++c)
        if (!(c >= 0xD800 && c <= 0xDFFF) && c != U'\r' && c != 0x2028 && c != 0x2029)
            zeichen.push_back(c);
    // The text is several megabytes long, too much for an argument, so it goes through standard
    // input. Counting from "!" in column 1, "(" is the eighth character.
    const TAufruf aufruf = Aufrufen("", NachUtf8(zeichen) + "=A\n");
    EXPECT_EQ(aufruf.status, 2);
    EXPECT_EQ(aufruf.aus, "");
    // A failure prints 200 bytes at most, in case the message repeats the long line.
    EXPECT_TRUE(aufruf.fehler.starts_with("Spalte 8: Vor „(“ fehlt ein Rechenzeichen.\n")) << aufruf.fehler.substr(0, 200);
    EXPECT_EQ(std::count(aufruf.fehler.begin(), aufruf.fehler.end(), '\n'), 1) << "one line, one refusal";
}

// Each value breaks one rule: a base outside 2 to 36, a missing or empty value, a range running
// backwards, a digit above 35, a hint without a digit or with two symbols, and a value for a
// switch that takes none. The wording is left open here; just the prefix is required.
TEST(Rechnen, FalscheWerteDerRegeln)
{
    for (const std::string argumente : {"--basis 1 A=B", "--basis 37 A=B", "--basis", "--ziffern 5-2 A=B",
                                        "--ziffern '' A=B", "--ziffern 1-36 A=B", "--vorgabe W A=B",
                                        "--vorgabe WX=1 A=B", "--gleiche-ziffern=ja A=B"}) {
        const TAufruf aufruf = Aufrufen(argumente);
        EXPECT_EQ(aufruf.status, 2) << argumente;
        EXPECT_EQ(aufruf.aus, "") << argumente;
        EXPECT_NE(aufruf.fehler.find("alphametik: "), std::string::npos) << argumente << ": " << aufruf.fehler;
    }
}

// In a base over 10 a digit of --vorgabe and --ziffern may be written as the report
// writes it (A to Z, lowercase too) as well as by its decimal number, and --basis
// may come after them.
TEST(Rechnen, ZiffernUeberNeunWieImBericht)
{
    // Two spellings of the same rules, by number and by letter, which must lead to the same
    // report.
    struct TFall {
        std::string zahlen;
        std::string zeichen;
    };
    // Letters count on from A = 10, so F is 15 and W is 32. D=32 fits E=1 because 32 + 32 = 64 = 1
    // · 36 + 28.
    for (const auto& fall : {
             TFall{"--basis 16 --ziffern 1-15 'AB+BA=CC'", "--basis 16 --ziffern 1-F 'AB+BA=CC'"},
             TFall{"--basis 16 --ziffern 1-15 'AB+BA=CC'", "--ziffern 1-F --basis 16 'AB+BA=CC'"},
             TFall{"--basis 16 --ziffern 0,1,10-15 'A+B=CD'", "--ziffern 0,1,A-f --basis=16 'A+B=CD'"},
             TFall{"--basis 36 --vorgabe D=32 'D+D=EF'", "--vorgabe D=W --basis 36 'D+D=EF'"},
             TFall{"--basis 36 --vorgabe D=32,E=1 'D+D=EF'", "--basis 36 --vorgabe D=w,E=1 'D+D=EF'"},
         }) {
        const TAufruf zahlen = Aufrufen(fall.zahlen);
        const TAufruf zeichen = Aufrufen(fall.zeichen);
        EXPECT_EQ(zahlen.status, 0) << fall.zahlen << ": " << zahlen.fehler;
        // Keeps the comparison below from passing on two reports that agree but hold no solution.
        EXPECT_NE(zahlen.aus.find("1-te Lösung"), std::string::npos) << fall.zahlen;
        EXPECT_EQ(zeichen.status, 0) << fall.zeichen << ": " << zeichen.fehler;
        EXPECT_EQ(OhneLaufzeit(zeichen.aus), OhneLaufzeit(zahlen.aus)) << fall.zeichen;
    }

    // The layouts read their rules alike (this grid has no solution in base 12).
    const std::string gitter = std::string(BEISPIELE) + "/gitter-buchstaben.txt";
    // In A=11 and A=B the left side is a symbol of the grid and the right side a digit, so this B
    // means 11 and not the symbol B.
    const TAufruf zahl = Aufrufen("--basis 12 --vorgabe A=11 --gitter " + gitter);
    const TAufruf buchstabe = Aufrufen("--vorgabe A=B --gitter --basis 12 " + gitter);
    EXPECT_EQ(zahl.status, 0) << zahl.fehler;
    EXPECT_EQ(buchstabe.status, 0) << buchstabe.fehler;
    EXPECT_EQ(OhneLaufzeit(buchstabe.aus), OhneLaufzeit(zahl.aus));

    struct TAblehnung {
        std::string argumente;
        std::string meldung;
    };
    const std::string hilfe = "\nMehr mit: alphametik --help\n";
    // The message for 1-G names base 16 although --basis comes later, so digits are judged after
    // all options have been read. Without --basis the base is 10, and A is already refused. ZZ is
    // no single digit and gets the general message on the form of the value.
    for (const auto& fall : {
             TAblehnung{"--vorgabe D=W 'D+D=EF'",
                        "alphametik: Falscher Wert für --vorgabe: \"D=W\" (W ist keine Ziffer der Basis 10)." + hilfe},
             TAblehnung{"--ziffern 1-G --basis 16 'A=B'",
                        "alphametik: Falscher Wert für --ziffern: \"1-G\" (G ist keine Ziffer der Basis 16)." + hilfe},
             TAblehnung{"--basis 36 --ziffern 1-ZZ 'A=B'",
                        "alphametik: Falscher Wert für --ziffern: \"1-ZZ\" (erwartet: Ziffern und Bereiche von 0 bis "
                        "35, über 9 auch A bis Z der Basis, etwa 1-9, 0,2-9 oder 1-F)." + hilfe},
             TAblehnung{"--schriftlich --vorgabe K=A -",
                        "alphametik: Falscher Wert für --vorgabe: \"K=A\" (A ist keine Ziffer der Basis 10)." + hilfe},
         }) {
        const TAufruf aufruf = Aufrufen(fall.argumente);
        EXPECT_EQ(aufruf.status, 2) << fall.argumente;
        EXPECT_EQ(aufruf.aus, "") << fall.argumente;
        EXPECT_EQ(aufruf.fehler, fall.meldung) << fall.argumente;
    }
}

// The hints come after the report, for an addition as for any other shape, and
// each names the solution it leaves by its number in the report.
TEST(Rechnen, VorschlaegeNachDemBericht)
{
    // The hints are ordered by symbol, then digit, and several may lead to the same solution, as
    // six do to 4271 + 4271 = 8542. W=9 is the hint that makes this puzzle unique in
    // JedeFormMitIhremBericht.
    const TAufruf eins = Aufrufen("--vorschlag EINS+EINS=ZWEI");
    EXPECT_EQ(eins.status, 0);
    const std::string hinweise = "\nVorschläge: jede dieser Vorgaben lässt genau eine der 11 Lösungen übrig.\n"
                                 "  E=4  4271 + 4271 = 8542 (11-te Lösung)\n"
                                 "  I=2  4271 + 4271 = 8542 (11-te Lösung)\n"
                                 "  N=6  2864 + 2864 = 5728 (7-te Lösung)\n"
                                 "  N=7  4271 + 4271 = 8542 (11-te Lösung)\n"
                                 "  S=1  4271 + 4271 = 8542 (11-te Lösung)\n"
                                 "  W=5  4271 + 4271 = 8542 (11-te Lösung)\n"
                                 "  W=9  1457 + 1457 = 2914 (2-te Lösung)\n"
                                 "  Z=6  3417 + 3417 = 6834 (8-te Lösung)\n"
                                 "  Z=8  4271 + 4271 = 8542 (11-te Lösung)\n";
    EXPECT_TRUE(eins.aus.ends_with("Anzahl Symbole 6\n" + hinweise)) << eins.aus;
    // The blocks of the report are those of the window, numbered as the hints say.
    EXPECT_NE(eins.aus.find("\n4271\n4271\n_______________\n8542\n\nEINSZW\n427185\n11-te Lösung\n"),
              std::string::npos);

    // No single hint can do here: with A or B fixed, C and D can still be swapped, and the other
    // way round. A=1,C=3 leaves 1 · B = 3 · D, where B = 6 and D = 2 is the one choice with
    // distinct digits.
    const TAufruf paare = Aufrufen("--vorschlag 'A*B=C*D'");
    EXPECT_NE(paare.aus.find("\nVorschläge: keine einzelne Vorgabe genügt; jedes dieser Paare lässt genau eine der 40 "
                             "Lösungen übrig (die ersten 20 von 72, nach Symbol und Ziffer geordnet).\n"
                             "  A=1,C=3  1 * 6 = 3 * 2 (2-te Lösung)\n"),
              std::string::npos)
        << paare.aus;

    // The cases in which no hint is listed. A+A=A would need A = 0, which a number may not begin
    // with here. In A+B+C=DE the summands can be put in any order, so the 198 solutions are 33
    // sets of three digits in 6 orders each.
    for (const auto& [argumente, zeile] :
         {std::pair{"--vorschlag 'HIP*HIP=HURRAY'", "Vorschlag: keiner nötig, die Lösung ist eindeutig.\n"},
          std::pair{"--vorschlag 'A+A=A'", "Vorschlag: keiner nötig, die Aufgabe hat keine Lösung.\n"},
          std::pair{"--vorschlag 'A+B+C=DE'",
                    "Vorschläge: weder eine Vorgabe noch ein Paar von Vorgaben lässt genau eine der 198 Lösungen "
                    "übrig.\n"}}) {
        const TAufruf aufruf = Aufrufen(argumente);
        EXPECT_EQ(aufruf.status, 0) << argumente;
        EXPECT_TRUE(aufruf.aus.ends_with(std::string("\n\n") + zeile)) << argumente << ": " << aufruf.aus;
    }
}

TEST(Rechnen, LoesungswegNachDemBericht)
{
    const TAufruf send = Aufrufen("--loesungsweg SEND+MORE=MONEY");
    EXPECT_EQ(send.status, 0);
    const auto weg = send.aus.find("\nLösungsweg:\n");
    // Without the heading the searches below would have no starting point, so the test stops here.
    ASSERT_NE(weg, std::string::npos) << send.aus;
    EXPECT_LT(send.aus.find("Anzahl Symbole 8\n"), weg);  // after the report
    // SEND+MORE=MONEY has to be solved by deduction alone, without trying a digit.
    EXPECT_EQ(send.aus.find("Annahme:", weg), std::string::npos) << send.aus;
    for (const std::string folgerung : {"M = 1", "O = 0", "N = E + 1", "S = 9", "R = 8"})
        EXPECT_NE(send.aus.find(folgerung, weg), std::string::npos) << folgerung;
    // The puzzle is shown again with the digits found so far: S = 9, M = 1 and O = 0 are put in,
    // while E, N, D, R and Y are still open.
    EXPECT_NE(send.aus.find("\n  9END + 10RE = 10NEY\n", weg), std::string::npos) << send.aus;
    EXPECT_NE(send.aus.find("Lösung: SENDMORY = 95671082, also 9567 + 1085 = 10652.\n", weg), std::string::npos);
    EXPECT_TRUE(send.aus.ends_with("Es gibt genau eine Lösung.\nSchwierigkeit: 2\n")) << send.aus;

    // Every shape and every rule: a product, a hint, several equations.
    for (const auto& [argumente, zeile] :
         {std::pair{"--loesungsweg 'HIP*HIP=HURRAY'", "Lösung: HIPURAY = 9581764, also 958 * 958 = 917764.\n"},
          std::pair{"--loesungsweg --vorgabe W=9 EINS+EINS=ZWEI", "Vorgegeben ist W = 9.\n  EINS + EINS = Z9EI\n"},
          std::pair{"--loesungsweg 'A+B=C; C+A=D' --ziffern 1-6", "Es gibt "}}) {
        const TAufruf aufruf = Aufrufen(argumente);
        EXPECT_EQ(aufruf.status, 0) << argumente;
        const auto start = aufruf.aus.find("\nLösungsweg:\n");
        ASSERT_NE(start, std::string::npos) << argumente << ": " << aufruf.aus;
        // Searching from the heading on keeps a match in the report before it from counting.
        EXPECT_NE(aufruf.aus.find(zeile, start), std::string::npos) << argumente << ": " << aufruf.aus;
        EXPECT_NE(aufruf.aus.rfind("\nSchwierigkeit: "), std::string::npos) << argumente;
    }
}
