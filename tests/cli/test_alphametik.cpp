#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "Sammlung.h"
#include "Text.h"

namespace {

struct TAufruf {
    std::string aus;
    std::string fehler;
    int status = -1;
};

// Runs the companion through the shell with the given arguments and standard input.
TAufruf Aufrufen(const std::string& argumente, const std::string& eingabe = "")
{
    const auto ordner = std::filesystem::temp_directory_path();
    const auto eingabeDatei = ordner / ("alphametik_ein_" + std::to_string(::getpid()));
    const auto fehlerDatei = ordner / ("alphametik_fehler_" + std::to_string(::getpid()));
    std::ofstream(eingabeDatei) << eingabe;
    const std::string befehl = std::string(ALPHAMETIK) + " " + argumente + " <" + eingabeDatei.string() + " 2>"
        + fehlerDatei.string();
    TAufruf aufruf;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        aufruf.aus.append(puffer, n);
    const int status = ::pclose(rohr);
    aufruf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream fehler;
    fehler << std::ifstream(fehlerDatei).rdbuf();
    aufruf.fehler = fehler.str();
    std::filesystem::remove(eingabeDatei);
    std::filesystem::remove(fehlerDatei);
    return aufruf;
}

// The run time differs from run to run; everything else must not.
std::string OhneLaufzeit(std::string text)
{
    for (auto stelle = text.find("Laufzeit "); stelle != std::string::npos; stelle = text.find("Laufzeit ", stelle + 1))
        text.replace(stelle + 9, 9, "MM.SS.ZZZ");
    return text;
}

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
              "Oskar Zwirbelmoos läßt grüßen, die unendliche Geschichte(das NICHTS)!\n");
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

TEST(Alphametik, HilfeUndListe)
{
    const TAufruf hilfe = Aufrufen("--help");
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_NE(hilfe.aus.find("Aufruf:"), std::string::npos);

    const TAufruf liste = Aufrufen("--liste");
    EXPECT_EQ(liste.status, 0);
    std::string erwartet;
    for (const auto& eintrag : Sammlung())
        erwartet += NachUtf8(eintrag) + "\n";
    EXPECT_EQ(liste.aus, erwartet);
}
