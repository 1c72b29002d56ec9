/*
 * Runs the program end to end on puzzles laid out as number grids or as written divisions and
 * multiplications, and compares what it prints with fixed texts. Each case hands an argument
 * string, and sometimes standard input, to Aufrufen and then checks the exit status, the report in
 * aus and the messages in fehler. Reports pass through OhneLaufzeit where they are compared whole,
 * so that the expected text can hold MM.SS.ZZZ instead of a measured time. The tests share the
 * constants below but no changing state, and the two that write temporary files remove them at
 * their end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Aufrufen.h"
#include "Text.h"

// The jobs --gitter and --schriftlich through the companion: the report in the
// layout of the file, the rules of a run, the refusals and the exit statuses.

namespace {

// BEISPIELE is a macro that has to be defined from outside this code, as a string with the
// directory of the example layouts; file names are appended after a "/".
const std::string Beispiele = BEISPIELE;
// This text is expected in fehler, apart from the report in aus, so a change of wording or of the
// output stream breaks most tests here.
const std::string Eindeutig = "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n";
const std::string Offen = "A + B = ?\n+   +   +\nC + D = ?\n=   =   =\n? + ? = ??\n";

}  // namespace

// The published answers, checked by hand: janko.at's grid 723 + 115 = 838 /
// 32 + 205 = 237 / 755 + 320 = 1075, and 24092 : 257 = 93 remainder 191; the
// multiplication 321 · 23 = 7383 (642 + 9630).
TEST(Raetsel, BerichtInDerFormDerDatei)
{
    const TAufruf gitter = Aufrufen("--gitter " + Beispiele + "/gitter-buchstaben.txt");
    EXPECT_EQ(gitter.status, 0) << gitter.fehler;
    EXPECT_EQ(OhneLaufzeit(gitter.aus), "723 + 115 = 838\n +     +     +\n32  + 205 = 237\n =     =     =\n755 + 320 = 1075\n\n"
                                        "ABCDEFG\n7231580\n1-te Lösung\n\nLaufzeit MM.SS.ZZZ\nAnzahl Symbole 7\n");
    EXPECT_EQ(gitter.fehler, Eindeutig);

    // The same grid with picture characters, a blank line in front, CRLF line ends and operator
    // rows out of line with the numbers. The report must still come out with the columns aligned,
    // and the symbols are listed by first appearance, not by character code.
    const TAufruf bilder = Aufrufen("--gitter -", "\n●▲■ + ★★◆ = ♥■♥\r\n +     +     +\r\n■▲ + ▲♣◆ = ▲■●\r\n = = =\r\n●◆◆ + ■▲♣ = ★♣●◆\r\n");
    EXPECT_EQ(bilder.status, 0) << bilder.fehler;
    EXPECT_TRUE(bilder.aus.starts_with("723 + 115 = 838\n +     +     +\n32  + 205 = 237\n =     =     =\n755 + 320 = 1075\n\n"
                                       "●▲■★◆♥♣\n7231580\n1-te Lösung\n\nLaufzeit "))
        << bilder.aus;

    // The steps behind the layout: 9 · 257 = 2313 leaves 2409 - 2313 = 96, the 2 brought down
    // makes 962, and 962 - 3 · 257 = 191. Nine letters are used, so one digit (8) stays without a
    // symbol.
    const TAufruf division = Aufrufen("--schriftlich " + Beispiele + "/division-buchstaben.txt");
    EXPECT_EQ(division.status, 0) << division.fehler;
    EXPECT_EQ(OhneLaufzeit(division.aus), " 24092 : 257 = 93\n-2313\n ----\n   962\n  -771\n   ---\n   191\n\nWGVKJDSNY\n240957316\n"
                                          "1-te Lösung\n\nLaufzeit MM.SS.ZZZ\nAnzahl Symbole 9\n");
    EXPECT_EQ(division.fehler, Eindeutig);

    // The partial products start with the leading digit of the factor: 642 = 2 · 321 stands one
    // place further left than 963 = 3 · 321, so the sum is 6420 + 963 = 7383.
    const TAufruf mal = Aufrufen("--schriftlich " + Beispiele + "/multiplikation-buchstaben.txt");
    EXPECT_EQ(mal.status, 0) << mal.fehler;
    EXPECT_EQ(OhneLaufzeit(mal.aus), "321 · 23\n    642\n     963\n    ----\n    7383\n\nABCDEFGH\n32164978\n1-te Lösung\n\n"
                                     "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 8\n");

    // The redirection in the argument string works because the command goes through a shell. A
    // layout without letters still prints its two lines for symbols and digits, both empty, which
    // is why blank lines stand in a row before "1-te Lösung".
    const TAufruf unbekannt = Aufrufen("--schriftlich - < " + Beispiele + "/division-unbekannt.txt");
    EXPECT_EQ(unbekannt.status, 0) << unbekannt.fehler;
    EXPECT_EQ(OhneLaufzeit(unbekannt.aus), " 24092 : 257 = 93\n-2313\n ----\n   962\n  -771\n   ---\n   191\n\n\n\n"
                                           "1-te Lösung\n\nLaufzeit MM.SS.ZZZ\nAnzahl Symbole 0\n");
}

// A quotient digit 0 with a step of its own, as German schools write it:
// 4836 : 12 = 403 comes back in its layout; with letters, 3648 : 12 = 304 as well
// (checked by hand: 36 - 36 = 0, 04 - 0 = 4, 48 - 48 = 0).
TEST(Raetsel, NullschrittDerSchule)
{
    // 48 - 48 leaves nothing, so the 3 is brought down as 03; 12 does not go into it, 0 is
    // subtracted, and the 6 makes 36. With every digit given, the report has to repeat this text
    // character by character.
    const std::string ziffern = " 4836 : 12 = 403\n-48\n --\n  03\n  -0\n  --\n   36\n  -36\n  ---\n    0\n";
    const TAufruf aufruf = Aufrufen("--schriftlich -", ziffern);
    EXPECT_EQ(aufruf.status, 0) << aufruf.fehler;
    EXPECT_EQ(OhneLaufzeit(aufruf.aus), ziffern + "\n\n\n1-te Lösung\n\nLaufzeit MM.SS.ZZZ\nAnzahl Symbole 0\n");
    EXPECT_EQ(aufruf.fehler, Eindeutig);

    // The letters fit two divisions, since G = 0 and EF = 12 allow ABCD = 3648 as well as 4836.
    // The second solution is the layout in ziffern, so that string is used again in the expected
    // report.
    const TAufruf buchstaben = Aufrufen(
        "--schriftlich -", " ABCD : EF = AGC\n-AB\n --\n  GC\n  -G\n  --\n   CD\n  -CD\n  ---\n    G\n");
    EXPECT_EQ(buchstaben.status, 0) << buchstaben.fehler;
    EXPECT_EQ(OhneLaufzeit(buchstaben.aus),
              " 3648 : 12 = 304\n-36\n --\n  04\n  -0\n  --\n   48\n  -48\n  ---\n    0\n\nABCDEFG\n3648120\n1-te Lösung\n\n"
              + ziffern + "\nABCDEFG\n4836120\n2-te Lösung\n\nLaufzeit MM.SS.ZZZ\nAnzahl Symbole 7\n");
    EXPECT_EQ(buchstaben.fehler, "Fertig mit der Arbeit!\nEs gibt 2 Lösungen.\n");
}

// Every rule of a run applies; the hints name the solutions in the layout's own
// one-line form.
TEST(Raetsel, RegelnUndVorschlaege)
{
    // One run: the arguments, the text for standard input (empty where a file is named) and the
    // exact messages.
    struct TFall {
        std::string argumente;
        std::string eingabe;
        std::string meldungen;
    };
    const std::string janko = Beispiele + "/gitter-buchstaben.txt";
    // Finding no solution is a result and not an error, so the loop expects status 0 for A=6 too.
    // With leading zeros and equal digits allowed, the example grid gains a second solution, the
    // one with 0 for every letter.
    for (const auto& fall : {
             TFall{"--gitter --vorgabe A=7 " + janko, "", Eindeutig},
             TFall{"--gitter --vorgabe=A=6 " + janko, "", "Fertig mit der Suche!\nEs gibt KEINE Lösung.\n"},
             // A and B fixed: C and D from 3 to 8 with 7 <= C + D <= 9.
             TFall{"--gitter --vorgabe A=1,B=2 -", Offen, "Fertig mit der Arbeit!\nEs gibt 8 Lösungen.\n"},
             // The digit set binds the symbols only: C and D from 3 to 5, the "?" free.
             TFall{"--gitter --vorgabe A=1 --vorgabe B=2 --ziffern 1-5 -", Offen,
                   "Fertig mit der Arbeit!\nEs gibt 6 Lösungen.\n"},
             TFall{"--gitter --fuehrende-nullen --gleiche-ziffern " + janko, "", "Fertig mit der Arbeit!\nEs gibt 2 Lösungen.\n"},
             // 1 + 1 = 2, 2 + 2 = 4 ... in base 5: 4 : 2 = 2 in the division.
             TFall{"--schriftlich --basis 5 -", " 4 : 2 = ?\n-4\n -\n 0\n", Eindeutig},
         }) {
        const TAufruf aufruf = Aufrufen(fall.argumente, fall.eingabe);
        EXPECT_EQ(aufruf.status, 0) << fall.argumente << ": " << aufruf.fehler;
        EXPECT_EQ(aufruf.fehler, fall.meldungen) << fall.argumente;
    }

    // The pairs (C, D) in report order are 34, 35, 36, 43, 45, 53, 54 and 63. The digit 6 occurs
    // once for C, in the 8th, and once for D, in the 3rd, while 3, 4 and 5 each occur at least
    // twice for either letter, so no other single hint is enough.
    const TAufruf vorschlag = Aufrufen("--gitter --vorschlag --vorgabe A=1,B=2 -", Offen);
    EXPECT_TRUE(vorschlag.aus.ends_with("Anzahl Symbole 4\n\nVorschläge: jede dieser Vorgaben lässt genau eine der 8 "
                                        "Lösungen übrig.\n  C=6  1 + 2 = 3; 6 + 3 = 9; 7 + 5 = 12 (8-te Lösung)\n"
                                        "  D=6  1 + 2 = 3; 3 + 6 = 9; 4 + 8 = 12 (3-te Lösung)\n"))
        << vorschlag.aus;
    const TAufruf division = Aufrufen("--schriftlich --vorschlag " + Beispiele + "/division-buchstaben.txt");
    EXPECT_TRUE(division.aus.ends_with("\n\nVorschlag: keiner nötig, die Lösung ist eindeutig.\n")) << division.aus;
}

// The explanation after a layout's report: janko.at's grid is solved by forced
// steps alone, the written division down to its solution; both give a difficulty.
TEST(Raetsel, LoesungswegNachDemBericht)
{
    const TAufruf gitter = Aufrufen("--gitter --loesungsweg " + Beispiele + "/gitter-buchstaben.txt");
    EXPECT_EQ(gitter.status, 0) << gitter.fehler;
    const auto weg = gitter.aus.find("Anzahl Symbole 7\n\nLösungsweg:\n");
    // Has to stop the test here: substr throws std::out_of_range when it is given npos.
    ASSERT_NE(weg, std::string::npos) << gitter.aus;
    const std::string text = gitter.aus.substr(weg);
    // An "Annahme" in the text would mean that the solver had to try a digit; this grid must get
    // by without one.
    EXPECT_EQ(text.find("Annahme"), std::string::npos) << text;
    EXPECT_NE(text.find("D = 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Lösung: ABCDEFG = 7231580"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("Schwierigkeit: 1\n")) << text;

    // With both options the hint has to come before the explanation, whose closing count is part
    // of the report in aus, not just of the messages.
    const TAufruf division =
        Aufrufen("--schriftlich --vorschlag --loesungsweg " + Beispiele + "/division-buchstaben.txt");
    EXPECT_EQ(division.status, 0) << division.fehler;
    const auto vorschlag = division.aus.find("Vorschlag: keiner nötig");
    const auto divisionsweg = division.aus.find("\n\nLösungsweg:\n");
    ASSERT_NE(vorschlag, std::string::npos) << division.aus;
    ASSERT_NE(divisionsweg, std::string::npos) << division.aus;
    EXPECT_LT(vorschlag, divisionsweg);
    EXPECT_NE(division.aus.find("Es gibt genau eine Lösung.\nSchwierigkeit: ", divisionsweg), std::string::npos)
        << division.aus;
}

// Files as Notepad saves them, with a UTF-8 byte order mark before the layout:
// read from the file and from standard input as without it.
TEST(Raetsel, BytemarkeAmAnfang)
{
    // The process number in the name keeps test processes that run at the same time from
    // overwriting each other's file.
    const auto datei = std::filesystem::temp_directory_path() / ("alphametik_marke_" + std::to_string(::getpid()));
    for (const std::string beispiel : {"gitter-buchstaben.txt", "division-buchstaben.txt", "multiplikation-buchstaben.txt"}) {
        const std::string job = beispiel.starts_with("gitter") ? "--gitter " : "--schriftlich ";
        std::stringstream inhalt;
        inhalt << std::ifstream(Beispiele + "/" + beispiel).rdbuf();
        // The stream is a temporary, so the file is closed and written out at the end of this
        // statement, before the program reads it.
        std::ofstream(datei) << "\xEF\xBB\xBF" << inhalt.str();
        const TAufruf ohne = Aufrufen(job + Beispiele + "/" + beispiel);
        ASSERT_EQ(ohne.status, 0) << beispiel;
        // Both runs finish before the loop body starts: first the file by name, then the same
        // bytes through standard input. Each is measured against the run on the file without the
        // mark.
        for (const TAufruf& mit : {Aufrufen(job + datei.string()), Aufrufen(job + "- < " + datei.string())}) {
            EXPECT_EQ(mit.status, 0) << beispiel << ": " << mit.fehler;
            EXPECT_EQ(OhneLaufzeit(mit.aus), OhneLaufzeit(ohne.aus)) << beispiel;
            EXPECT_EQ(mit.fehler, Eindeutig) << beispiel;
        }
    }
    std::filesystem::remove(datei);
}

// Status 2 stands for a puzzle or a command line that is refused, 4 for a file that cannot be
// read.
TEST(Raetsel, AblehnungenUndRueckgabewerte)
{
    struct TFall {
        std::string argumente;
        std::string eingabe;
        int status;
        std::string fehler;
    };
    const std::string janko = Beispiele + "/gitter-buchstaben.txt";
    // This pointer to the help follows errors of the command line; errors in a layout or a file
    // come without it.
    const std::string hilfe = "\nMehr mit: alphametik --help\n";
    // The byte C4 is "Ä" in Latin-1, but in UTF-8 it opens a two-byte character, and the blank
    // after it cannot continue one.
    const auto datei = std::filesystem::temp_directory_path() / ("alphametik_latin1_" + std::to_string(::getpid()));
    std::ofstream(datei) << "\xC4 + B = C\n";
    // Places count from 1 and include leading blanks: in " WGVKW : WJD KS" the K stands in column
    // 14. The file is an ordinary argument and not a value of --gitter, so SEND counts as a second
    // file and is refused.
    for (const auto& fall : {
             TFall{"--gitter -", "ABC + DDE = FCF\nCB + BGE = BCA\n = = =\nAEE + CBG = DGAE\n", 2,
                   "alphametik: Zeile 2, Spalte 1: Zwischen zwei Zeilen mit Zahlen fehlt die Zeile der Rechenzeichen "
                   "(vor der Ergebniszeile die der Gleichheitszeichen).\n"},
             TFall{"--schriftlich -", " WGVKW : WJD KS\n-WSNS\n ----\n   KYW\n", 2,
                   "alphametik: Zeile 1, Spalte 14: Nach dem Divisor „WJD“ fehlt „=“ vor dem Quotienten.\n"},
             TFall{"--schriftlich " + janko, "", 2, "alphametik: Zeile 1, Spalte 5: Nach dem Dividenden „ABC“ fehlt das "
                                                    "Zeichen „:“ vor dem Divisor.\n"},
             TFall{"--gitter --basis 8 -", "A7 + 1 = 8A\n+ + +\nB + C = D\n= = =\nE + F = G\n", 2,
                   "alphametik: Die Ziffer 8 gibt es in der Basis 8 nicht.\n"},
             TFall{"--gitter -", "ABCDEFGHIJK + A = B\n+ + +\nA + B = C\n= = =\nA + B = C\n", 2,
                   "alphametik: Zuviele Symbole! Die Aufgabe hat 11 verschiedene, die Basis 10 nur 10 Ziffern.\n"},
             TFall{"--gitter " + datei.string(), "", 2, "alphametik: Die Datei " + datei.string() + " ist kein gültiges UTF-8.\n"},
             TFall{"--gitter /gibt/es/nicht.txt", "", 4,
                   "alphametik: Die Datei /gibt/es/nicht.txt kann nicht gelesen werden: es gibt sie nicht.\n"},
             TFall{"--schriftlich " + Beispiele, "", 4,
                   "alphametik: Die Datei " + Beispiele + " kann nicht gelesen werden: sie ist ein Verzeichnis.\n"},
             TFall{"--gitter", "", 2, "alphametik: --gitter braucht genau eine Datei (oder - für die Standardeingabe)." + hilfe},
             TFall{"--schriftlich " + janko + " " + janko, "", 2,
                   "alphametik: --schriftlich braucht genau eine Datei (oder - für die Standardeingabe)." + hilfe},
             TFall{"--gitter --basis 99 " + janko, "", 2,
                   "alphametik: Falscher Wert für --basis: \"99\" (erwartet: eine Zahl von 2 bis 36)." + hilfe},
             TFall{"SEND --gitter " + janko, "", 2,
                   "alphametik: --gitter braucht genau eine Datei (oder - für die Standardeingabe)." + hilfe},
             TFall{janko + " --gitter --schriftlich", "", 2,
                   "alphametik: Die Optionen --gitter und --schriftlich schließen einander aus." + hilfe},
         }) {
        const TAufruf aufruf = Aufrufen(fall.argumente, fall.eingabe);
        EXPECT_EQ(aufruf.status, fall.status) << fall.argumente;
        // A refusal leaves standard output empty, so a reader of the report does not get half of
        // one.
        EXPECT_EQ(aufruf.aus, "") << fall.argumente;
        EXPECT_EQ(aufruf.fehler, fall.fehler) << fall.argumente;
    }
    std::filesystem::remove(datei);
    // A file name that begins with "-" goes after "--".
    const TAufruf strich = Aufrufen("--gitter -- -", Offen);
    // Status 0 shows that a lone "-" after "--" still reads standard input, here Offen; a name
    // that does not exist would give 4.
    EXPECT_EQ(strich.status, 0);
}

// The width is counted in characters after decoding, since an umlaut takes two bytes in UTF-8 and
// a count of bytes would reject lines that fit.
TEST(Raetsel, HilfeInAchtzigSpalten)
{
    const TAufruf hilfe = Aufrufen("--help");
    ASSERT_EQ(hilfe.status, 0);
    for (const std::string wort : {"--gitter DATEI", "--schriftlich DATEI"})
        EXPECT_NE(hilfe.aus.find(wort), std::string::npos) << wort;
    std::size_t anfang = 0;
    // Splitting the undecoded text is sound because a newline byte does not occur inside a longer
    // UTF-8 character.
    for (std::size_t ende = hilfe.aus.find('\n'); ende != std::string::npos; ende = hilfe.aus.find('\n', anfang)) {
        const std::string zeile = hilfe.aus.substr(anfang, ende - anfang);
        EXPECT_LE(AusUtf8(zeile)->size(), 80U) << zeile;
        // Steps over the newline; otherwise the next search would find the same one again and the
        // loop would not end.
        anfang = ende + 1;
    }
}

// A division of "?" cells alone, which the companion solves by the division's
// own search: counted, cut off after two solutions, and as JSON, each the same
// as the full report's first solutions and count (6,616, as the brute force of
// the library's tests counts them).
TEST(Raetsel, GerippeGezaehltUndBegrenzt)
{
    const std::string gerippe = " ??? : ?? = ??\n-??\n --\n  ??\n -??\n  --\n   ?\n";
    const TAufruf alle = Aufrufen("--schriftlich -", gerippe);
    EXPECT_EQ(alle.status, 0) << alle.fehler;
    EXPECT_EQ(alle.fehler, "Fertig mit der Arbeit!\nEs gibt 6616 Lösungen.\n");
    const std::string zweite = "2-te Lösung\n\n";
    // Keeps the full report up to and including the blank line after the second solution. The
    // first hit is the right one, as "12-te Lösung" comes later in the text.
    const std::string ersteZwei = alle.aus.substr(0, alle.aus.find(zweite) + zweite.size());
    EXPECT_TRUE(ersteZwei.starts_with(" 110 : 10 = 11\n")) << ersteZwei;

    const TAufruf zwei = Aufrufen("--hoechstens 2 --schriftlich -", gerippe);
    EXPECT_EQ(zwei.status, 0) << zwei.fehler;
    // The shortened report has to go straight on with the running time after the second solution.
    EXPECT_EQ(OhneLaufzeit(zwei.aus), ersteZwei + "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 0\n");
    EXPECT_EQ(zwei.fehler, "Angehalten nach 2 Lösungen (--hoechstens)!\nEs gibt mehr als 2 Lösungen.\n");

    // Counting alone must give the same message as the full run, which guards against a count that
    // differs from the solutions printed.
    const TAufruf anzahl = Aufrufen("--nur-anzahl --schriftlich -", gerippe);
    EXPECT_EQ(anzahl.status, 0) << anzahl.fehler;
    EXPECT_EQ(anzahl.fehler, alle.fehler);
    const TAufruf bisZehn = Aufrufen("--nur-anzahl --hoechstens 10 --schriftlich -", gerippe);
    EXPECT_EQ(bisZehn.fehler, "Angehalten nach 10 Lösungen (--hoechstens)!\nEs gibt mehr als 10 Lösungen.\n");

    // The "?" entry lists the 14 cells in reading order: 110, 10, 11, then the steps 10, 10, 10
    // and 0. "vollstaendig" is false because the limit ended the search.
    const TAufruf json = Aufrufen("--json --hoechstens 1 --schriftlich -", gerippe);
    EXPECT_EQ(json.status, 0) << json.fehler;
    EXPECT_NE(json.aus.find("\"loesungen\":[{\"?\":[1,1,0,1,0,1,1,1,0,1,0,1,0,0]}],\"anzahl\":1,\"vollstaendig\":false"),
              std::string::npos)
        << json.aus;
}
