#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "Aufrufen.h"
#include "Sammlung.h"
#include "Text.h"

namespace {

const std::string SendMoreMoney = " 9567\n 1085\n_______________\n10652\n\nSENDMORY\n95671082\n1-te Lösung\n\n"
                                  "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 8\n";

}  // namespace

TEST(Alphametik, WoerterUndListenschreibweiseGebenDenBerichtDesFensters)
{
    for (const std::string argumente : {"SEND MORE = MONEY", "SEND + MORE = MONEY", "'SEND+MORE=MONEY'"}) {
        const TAufruf aufruf = Aufrufen(argumente);
        EXPECT_EQ(aufruf.status, 0) << argumente;
        EXPECT_EQ(OhneLaufzeit(aufruf.aus), SendMoreMoney) << argumente;
        EXPECT_EQ(aufruf.fehler, "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n") << argumente;
    }
}

TEST(Alphametik, StandardeingabeUeberspringtKoepfeUndMeldetAblehnungen)
{
    const TAufruf aufruf = Aufrufen("", "// Gruppe\nSEND+MORE=MONEY\n\nA+A=A\r\nAB+CD=\n");
    EXPECT_EQ(aufruf.status, 2);
    EXPECT_EQ(OhneLaufzeit(aufruf.aus), SendMoreMoney + "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 1\n");
    EXPECT_EQ(aufruf.fehler,
              "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n"
              "Fertig mit der Suche!\nEs gibt KEINE Lösung.\n"
              "Oskar Zwirbelmoos läßt grüßen, die unendliche Geschichte(das NICHTS)!\n"
              "Spalte 6: Nach „=“ steht nichts.\n");
}

TEST(Alphametik, AblehnungenUndFehlbedienung)
{
    struct TFall {
        std::string argumente;
        int status;
        std::string fehlerEnthaelt;
    };
    for (const auto& fall : {TFall{"ABCDEF GHIJK = A", 2, "Zuviele Symbole!"},
                             TFall{"ABCDEFGHIJABCDEF = AB", 2, "höchstens 15"},
                             TFall{"'=AB'", 2, "Es gibt KEINE Summanden!"},
                             TFall{"A B", 2, "SUMMAND... = SUMME"},
                             TFall{"--gibtsnicht", 2, "Unbekannte Option"},
                             TFall{"\"$(printf '\\377')\"", 2, "UTF-8"}}) {
        const TAufruf aufruf = Aufrufen(fall.argumente);
        EXPECT_EQ(aufruf.status, fall.status) << fall.argumente;
        EXPECT_NE(aufruf.fehler.find(fall.fehlerEnthaelt), std::string::npos) << fall.argumente << ": " << aufruf.fehler;
        EXPECT_EQ(aufruf.aus, "") << fall.argumente;
    }
}

#ifdef ALPHAMETIK_NUR_LIBC
// Scripts start the companion once per puzzle, and loading a shared library costs
// about a tenth of the start of a small puzzle: with the C++ runtime linked in,
// the C library is the only one it loads. One call of <cmath> that the compiler
// does not turn into an instruction would bring in the maths library unseen.
TEST(Alphametik, LaedtNurDieCBibliothek)
{
    // The dynamic loader lists what it loads and stops before the program runs.
    FILE* rohr = ::popen(("LD_TRACE_LOADED_OBJECTS=1 " + std::string(ALPHAMETIK)).c_str(), "r");
    ASSERT_NE(rohr, nullptr);
    std::string liste;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        liste.append(puffer, n);
    EXPECT_EQ(::pclose(rohr), 0);
    std::istringstream zeilen(liste);
    int bibliotheken = 0;
    for (std::string name; zeilen >> name;) {
        zeilen.ignore(4096, '\n');
        const std::string datei = name.substr(name.rfind('/') + 1);
        // The kernel's vDSO and the loader itself stand in the list as well.
        if (datei.starts_with("linux-") || datei.starts_with("ld-"))
            continue;
        ++bibliotheken;
        EXPECT_TRUE(datei.starts_with("libc.so")) << datei << " in\n" << liste;
    }
    EXPECT_EQ(bibliotheken, 1) << liste;
}
#endif

TEST(Alphametik, HilfeVersionUndListe)
{
    const TAufruf hilfe = Aufrufen("--help");
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.aus.starts_with("Aufruf: alphametik "));
    // help2man builds the manual page from these lines: options indented by two blanks.
    for (const std::string zeile : {"\n  -h, --help ", "\n      --version ", "\n      --liste ", "\n      -- ",
                                    "\n  2  ", "\n  3  ", "\n  4  ", "\n  5  "})
        EXPECT_NE(hilfe.aus.find(zeile), std::string::npos) << zeile;

    const TAufruf version = Aufrufen("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.aus, "alphametik (Knobelkäfig) " VERSION "\n");

    // Help and version go before everything else in the call, the first of them
    // deciding; after "--" they are words.
    for (const std::string argumente : {"SEND --help", "--gitter --help", "--erfinden -h --summanden 2",
                                        "--basis 16 -h --liste", "--help --version", "--bogus -h"}) {
        const TAufruf aufruf = Aufrufen(argumente);
        EXPECT_EQ(aufruf.status, 0) << argumente;
        EXPECT_EQ(aufruf.aus, hilfe.aus) << argumente;
        EXPECT_EQ(aufruf.fehler, "") << argumente;
    }
    for (const std::string argumente : {"--version x", "SEND --erfinden --version", "--version --help"}) {
        const TAufruf aufruf = Aufrufen(argumente);
        EXPECT_EQ(aufruf.status, 0) << argumente;
        EXPECT_EQ(aufruf.aus, version.aus) << argumente;
    }
    const TAufruf wort = Aufrufen("-- -h = -h");
    EXPECT_EQ(wort.status, 0) << wort.fehler;
    EXPECT_TRUE(wort.aus.ends_with("\nAnzahl Symbole 1\n")) << wort.aus;

    const TAufruf falsch = Aufrufen("--liste x");
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.aus, "");
    EXPECT_NE(falsch.fehler.find("alphametik --help"), std::string::npos);

    const TAufruf liste = Aufrufen("--liste");
    EXPECT_EQ(liste.status, 0);
    std::string erwartet;
    for (const auto& eintrag : Sammlung())
        erwartet += NachUtf8(eintrag) + "\n";
    EXPECT_EQ(liste.aus, erwartet);
}

// 50,000 summands make a solution block larger than the output buffer; it is
// written whole all the same.
TEST(Alphametik, BlockGroesserAlsDerAusgabepuffer)
{
    std::string eintrag = "A";
    for (int i = 1; i < 50000; ++i)
        eintrag += "+A";
    eintrag += "=CDDDD";
    std::string erwartet;
    for (int i = 0; i < 50000; ++i)
        erwartet += "    1\n";
    erwartet += "_______________\n50000\n\nACD\n150\n1-te Lösung\n\nLaufzeit MM.SS.ZZZ\nAnzahl Symbole 3\n";
    const TAufruf aufruf = Aufrufen("", eintrag + "\n");
    EXPECT_EQ(aufruf.status, 0);
    EXPECT_EQ(aufruf.fehler, "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n");
    EXPECT_TRUE(OhneLaufzeit(aufruf.aus) == erwartet) << "output of " << aufruf.aus.size() << " bytes differs";
}

// Before "--" an argument that begins with "-" and goes on is an option: an
// unknown one is refused by name, in either form, wherever it stands; so are two
// jobs in one call, and arguments given to a job that takes none.
TEST(Alphametik, UnbekannteOptionenWerdenAbgelehnt)
{
    struct TFall {
        std::string argumente;
        std::string meldung;
    };
    const std::string hilfe = "\nMehr mit: alphametik --help\n";
    for (const auto& fall : {
             TFall{"-q SEND MORE = MONEY", "alphametik: Unbekannte Option -q." + hilfe},
             TFall{"SEND -Q = MONEY", "alphametik: Unbekannte Option -Q." + hilfe},
             TFall{"SEND MORE = MONEY -x", "alphametik: Unbekannte Option -x." + hilfe},
             TFall{"-SEND+MORE=MONEY", "alphametik: Unbekannte Option -SEND+MORE=MONEY." + hilfe},
             TFall{"--laut SEND MORE = MONEY", "alphametik: Unbekannte Option --laut." + hilfe},
             TFall{"--ziffern 1-9 --liste", "alphametik: --liste erwartet keine weiteren Argumente." + hilfe},
             TFall{"--gitter - --schriftlich",
                   "alphametik: Die Optionen --gitter und --schriftlich schließen einander aus." + hilfe},
         }) {
        const TAufruf aufruf = Aufrufen(fall.argumente);
        EXPECT_EQ(aufruf.status, 2) << fall.argumente;
        EXPECT_EQ(aufruf.aus, "") << fall.argumente;
        EXPECT_EQ(aufruf.fehler, fall.meldung) << fall.argumente;
    }
}

TEST(Alphametik, StrichStrichBeendetOptionenUndStrichIstDieStandardeingabe)
{
    // A puzzle that begins with "-" is an operand after "--": B is 1 to 9.
    for (const std::string argumente : {"-- -B = -B", "-- --B = --B"}) {
        const TAufruf woerter = Aufrufen(argumente);
        EXPECT_EQ(woerter.status, 0) << argumente;
        EXPECT_NE(woerter.aus.find("9 = "), std::string::npos) << argumente;
        EXPECT_TRUE(woerter.aus.ends_with("\nAnzahl Symbole 1\n")) << argumente;
    }

    const TAufruf strich = Aufrufen("-", "SEND+MORE=MONEY\n");
    EXPECT_EQ(strich.status, 0);
    EXPECT_EQ(OhneLaufzeit(strich.aus), SendMoreMoney);
}

TEST(Alphametik, ZeilenNurAusLeerzeichenWerdenUebersprungen)
{
    const TAufruf aufruf = Aufrufen("", "  \n\t \r\nSEND+MORE=MONEY\n \t");
    EXPECT_EQ(aufruf.status, 0);
    EXPECT_EQ(OhneLaufzeit(aufruf.aus), SendMoreMoney);
    EXPECT_EQ(aufruf.fehler, "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n");
}

// A UTF-8 byte order mark at the start of standard input, as Notepad writes
// it, is passed over; anywhere else U+FEFF is a symbol like any other.
TEST(Alphametik, BytemarkeAmAnfangDerEingabe)
{
    const std::string marke = "\xEF\xBB\xBF";
    for (const std::string argumente : {"", "-"}) {
        const TAufruf aufruf = Aufrufen(argumente, marke + "SEND+MORE=MONEY\r\nSEND+MORE=MONEY\n");
        EXPECT_EQ(aufruf.status, 0) << argumente;
        EXPECT_EQ(OhneLaufzeit(aufruf.aus), SendMoreMoney + SendMoreMoney) << argumente;
    }
    const TAufruf zweite = Aufrufen("-", "SEND+MORE=MONEY\n" + marke + "A=A\n");
    EXPECT_EQ(zweite.status, 0);
    EXPECT_TRUE(OhneLaufzeit(zweite.aus).ends_with("Laufzeit MM.SS.ZZZ\nAnzahl Symbole 2\n")) << zweite.aus;
}

// The same characters give the same puzzle as in the window: a no-break space is
// a symbol of its own, and the line ends that the window's boxes show as line
// breaks (CR, U+2028, U+2029) end an entry on standard input. Blanks and tabs
// only separate words from operators.
TEST(Alphametik, ZeichenUndZeilenendenWieImFenster)
{
    const std::string nbsp = "\u00a0";
    for (const TAufruf& aufruf : {Aufrufen("", "A" + nbsp + "=A \n"), Aufrufen("'A" + nbsp + "' = 'A '")}) {
        EXPECT_EQ(aufruf.status, 0);
        EXPECT_EQ(OhneLaufzeit(aufruf.aus), "Laufzeit MM.SS.ZZZ\nAnzahl Symbole 2\n");
        EXPECT_EQ(aufruf.fehler, "Fertig mit der Suche!\nEs gibt KEINE Lösung.\n");
    }

    const TAufruf trenner =
        Aufrufen("", "SEND+MORE=MONEY\u2028SEND+MORE=MONEY\u2029SEND+MORE=MONEY\rSEND+MORE=MONEY\r\n\u2028\u2029");
    EXPECT_EQ(trenner.status, 0);
    EXPECT_EQ(OhneLaufzeit(trenner.aus), SendMoreMoney + SendMoreMoney + SendMoreMoney + SendMoreMoney);
}

// A failed write or read ends the run at once: one message, its own status, and
// nothing after it (no completion message, no further puzzle).
TEST(Alphametik, SchreibUndLesefehlerBeendenSofort)
{
    struct TFall {
        std::string name;
        std::string argumente;
        std::string eingabe;
        int status;
        std::string meldung;
    };
    const std::string schreiben = "alphametik: Die Standardausgabe kann nicht geschrieben werden: ";
    const std::string lesen = "alphametik: Die Standardeingabe kann nicht gelesen werden: ";
    for (const auto& fall : {
             TFall{"voll", "SEND+MORE=MONEY >/dev/full", "", 3, schreiben + "kein Platz mehr auf dem Gerät.\n"},
             TFall{"geschlossen", "SEND+MORE=MONEY >&-", "", 3, schreiben + "sie ist geschlossen.\n"},
             TFall{"Liste voll", "--liste >/dev/full", "", 3, schreiben + "kein Platz mehr auf dem Gerät.\n"},
             TFall{"Hilfe voll", "--help >/dev/full", "", 3, schreiben + "kein Platz mehr auf dem Gerät.\n"},
             TFall{"Fehlerausgabe voll", "SEND+MORE=MONEY 2>/dev/full", "", 3, ""},
             TFall{"Verzeichnis", "</", "", 4, lesen + "sie ist ein Verzeichnis.\n"},
             TFall{"Strich Verzeichnis", "- </", "", 4, lesen + "sie ist ein Verzeichnis.\n"},
             TFall{"Eingabe geschlossen", "<&-", "", 4, lesen + "sie ist geschlossen.\n"},
         }) {
        const TAufruf aufruf = Aufrufen(fall.argumente, fall.eingabe);
        EXPECT_EQ(aufruf.status, fall.status) << fall.name;
        EXPECT_EQ(aufruf.fehler, fall.meldung) << fall.name;
    }
}

// With SIGPIPE ignored a write into a pipe without reader fails with EPIPE: the
// companion stops there instead of writing its report of 263 MB into nothing.
TEST(Alphametik, GebrochenesRohrBeiIgnoriertemSigpipe)
{
    const auto ordner = std::filesystem::temp_directory_path();
    const auto fehlerDatei = ordner / ("alphametik_rohr_" + std::to_string(::getpid()));
    const auto statusDatei = ordner / ("alphametik_status_" + std::to_string(::getpid()));
    const std::string befehl = "trap '' PIPE; (" + std::string(ALPHAMETIK) + " ABCDEFGHIJ=ABCDEFGHIJ 2>"
        + fehlerDatei.string() + "; echo $? >" + statusDatei.string() + ") | head -c 10 >/dev/null";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    std::stringstream fehler;
    fehler << std::ifstream(fehlerDatei).rdbuf();
    int status = -1;
    std::ifstream(statusDatei) >> status;
    std::filesystem::remove(fehlerDatei);
    std::filesystem::remove(statusDatei);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(fehler.str(), "alphametik: Die Standardausgabe kann nicht geschrieben werden: niemand liest mehr mit.\n");
}

TEST(Alphametik, SpeichermangelEndetMitMeldungUndEigenemStatus)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit allows.";
#else
    // The companion runs with its address space limited to 256 MB: a small puzzle
    // still solves, a line of eight million one-letter summands (16 MB, about
    // 600 MB to prepare) runs out of memory and must say so, not abort.
    const auto ordner = std::filesystem::temp_directory_path();
    const auto eingabe = ordner / ("alphametik_gross_" + std::to_string(::getpid()));
    const auto fehler = ordner / ("alphametik_gross_fehler_" + std::to_string(::getpid()));
    const auto aufrufen = [&](const std::string& inhalt) {
        std::ofstream(eingabe) << inhalt;
        const std::string befehl = "ulimit -v 262144; exec " + std::string(ALPHAMETIK) + " <" + eingabe.string()
            + " >/dev/null 2>" + fehler.string();
        const int status = std::system(befehl.c_str());
        std::stringstream meldung;
        meldung << std::ifstream(fehler).rdbuf();
        return std::pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, meldung.str());
    };
    std::string zeile;
    for (int i = 0; i < 8000000; ++i)
        zeile += "A+";
    zeile += "A=B\n";

    EXPECT_EQ(aufrufen("SEND+MORE=MONEY\n"),
              std::pair(0, std::string("Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n")));
    EXPECT_EQ(aufrufen(zeile), std::pair(5, std::string("alphametik: Der Speicher reicht nicht.\n")));
    std::filesystem::remove(eingabe);
    std::filesystem::remove(fehler);
#endif
}

// Options stand in any order before "--", a job's option among them: the job gets
// every other argument, its rules before or after it.
TEST(Alphametik, OptionenInBeliebigerReihenfolge)
{
    const std::string gitter = std::string(BEISPIELE) + "/gitter-buchstaben.txt";
    const std::string division = std::string(BEISPIELE) + "/division-buchstaben.txt";
    struct TFall {
        std::string vorn;
        std::string umgestellt;
    };
    for (const auto& fall : {
             TFall{"--schriftlich --ziffern 0,2-9 " + division, "--ziffern 0,2-9 --schriftlich " + division},
             TFall{"--schriftlich --ziffern 0,2-9 " + division, division + " --ziffern=0,2-9 --schriftlich"},
             TFall{"--gitter --gleiche-ziffern " + gitter, "--gleiche-ziffern " + gitter + " --gitter"},
             TFall{"--help", "-h --help"},
             TFall{"--erfinden --hoechstens 2 --summanden 2 " + std::string(WORTLISTEN) + "/maler.txt",
                   "--hoechstens 2 " + std::string(WORTLISTEN) + "/maler.txt --erfinden --summanden=2"},
         }) {
        const TAufruf vorn = Aufrufen(fall.vorn);
        const TAufruf umgestellt = Aufrufen(fall.umgestellt);
        EXPECT_EQ(vorn.status, 0) << fall.vorn << ": " << vorn.fehler;
        EXPECT_NE(vorn.aus, "") << fall.vorn;
        EXPECT_EQ(umgestellt.status, vorn.status) << fall.umgestellt;
        EXPECT_EQ(OhneLaufzeit(umgestellt.aus), OhneLaufzeit(vorn.aus)) << fall.umgestellt;
        EXPECT_EQ(umgestellt.fehler, vorn.fehler) << fall.umgestellt;
    }

    // After "--" a job's name is a word of the puzzle, not the job.
    const TAufruf woerter = Aufrufen("-- --liste");
    EXPECT_EQ(woerter.status, 2);
    EXPECT_TRUE(woerter.aus.empty());
    EXPECT_TRUE(woerter.fehler.starts_with("Spalte 1: Die Gleichung hat kein Gleichheitszeichen")) << woerter.fehler;
}
