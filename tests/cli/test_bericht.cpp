#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "Aufrufen.h"

// How the solving job reports: --hoechstens, --nur-anzahl and --json for every
// shape and both searches, the stream of a puzzle with millions of solutions in
// bounded memory, and the progress line on a terminal.

namespace {

// A grid of nine symbols with 126 solutions under --gleiche-ziffern, written
// once per test program and removed when it ends.
std::string GitterDatei()
{
    struct TDatei {
        std::filesystem::path pfad =
            std::filesystem::temp_directory_path() / ("alphametik_gitter_" + std::to_string(::getpid()));
        TDatei() { std::ofstream(pfad) << "A + B = C\n+   +   +\nD + E = F\n=   =   =\nG + H = I\n"; }
        ~TDatei()
        {
            std::error_code fehler;
            std::filesystem::remove(pfad, fehler);
        }
    };
    static const TDatei datei;
    return datei.pfad.string();
}

// A puzzle of more than 3 solutions; the job (and its rule), then the puzzle.
struct TForm {
    std::string name;
    std::string job;
    std::string aufgabe;

    std::string Mit(const std::string& optionen) const { return job + " " + optionen + " " + aufgabe; }
};

// The addition's own search, the engine in list notation, with a rule, with
// unknowns, and a grid.
std::vector<TForm> Formen()
{
    return {
        {"Addition", "", "ABC+DEF=GHIJ"},
        {"Subtraktion", "", "'ABC-D=EF'"},
        {"Regel", "--basis 12", "'AB+BA=CC'"},
        {"Unbekannte", "", "'A?+?=1?'"},
        {"Gitter", "--gitter --gleiche-ziffern", GitterDatei()},
    };
}

// The report's blocks: the text before the closing lines "Laufzeit ...".
std::string Bloecke(const std::string& bericht)
{
    return bericht.substr(0, bericht.rfind("Laufzeit "));
}

std::string Schlusszeilen(const std::string& bericht)
{
    return OhneLaufzeit(bericht.substr(bericht.rfind("Laufzeit ")));
}

// The first n blocks of a report: up to the end of "n-te Lösung" and its empty line.
std::string ErsteBloecke(const std::string& bericht, int n)
{
    std::string ende(1, '\n');
    ende.append(std::to_string(n)).append("-te Lösung\n\n");
    const auto stelle = bericht.find(ende);
    return stelle == std::string::npos ? "" : bericht.substr(0, stelle + ende.size());
}

int Anzahl(const std::string& meldung)
{
    const auto stelle = meldung.find("Es gibt ");
    return stelle == std::string::npos ? -1 : std::atoi(meldung.c_str() + stelle + 8);
}

}  // namespace

TEST(Bericht, HoechstensGibtDieErstenInDerFolgeDesBerichts)
{
    for (const TForm& form : Formen()) {
        SCOPED_TRACE(form.name);
        const TAufruf alle = Aufrufen(form.Mit(""));
        ASSERT_EQ(alle.status, 0) << alle.fehler;
        const int anzahl = Anzahl(alle.fehler);
        ASSERT_GT(anzahl, 3);
        for (const int n : {1, 3}) {
            const TAufruf erste = Aufrufen(form.Mit("--hoechstens " + std::to_string(n)));
            EXPECT_EQ(erste.status, 0);
            EXPECT_EQ(Bloecke(erste.aus), ErsteBloecke(alle.aus, n));
            EXPECT_EQ(Schlusszeilen(erste.aus), Schlusszeilen(alle.aus));
            EXPECT_EQ(erste.fehler, n == 1 ? "Angehalten nach der ersten Lösung (--hoechstens)!\n"
                                             "Es gibt mehr als eine Lösung.\n"
                                           : "Angehalten nach 3 Lösungen (--hoechstens)!\n"
                                             "Es gibt mehr als 3 Lösungen.\n");
        }
        // As many as there are, or more: the whole report with its own message.
        for (const int n : {anzahl, anzahl + 1}) {
            const TAufruf ganz = Aufrufen(form.Mit("--hoechstens " + std::to_string(n)));
            EXPECT_EQ(OhneLaufzeit(ganz.aus), OhneLaufzeit(alle.aus));
            EXPECT_EQ(ganz.fehler, alle.fehler);
        }
    }
}

TEST(Bericht, NurAnzahlGibtDieSchlusszeilenOhneBloecke)
{
    for (const TForm& form : Formen()) {
        SCOPED_TRACE(form.name);
        const TAufruf alle = Aufrufen(form.Mit(""));
        const TAufruf anzahl = Aufrufen(form.Mit("--nur-anzahl"));
        EXPECT_EQ(anzahl.status, 0);
        EXPECT_EQ(OhneLaufzeit(anzahl.aus), Schlusszeilen(alle.aus));
        EXPECT_EQ(anzahl.fehler, alle.fehler);
        const TAufruf bis = Aufrufen(form.Mit("--nur-anzahl --hoechstens 2"));
        EXPECT_EQ(OhneLaufzeit(bis.aus), Schlusszeilen(alle.aus));
        EXPECT_EQ(bis.fehler, "Angehalten nach 2 Lösungen (--hoechstens)!\nEs gibt mehr als 2 Lösungen.\n");
    }
}

// Every form: one line, the documented keys, each solution the digits of its block
// (the symbols' line and the digits' line below it).
TEST(Bericht, JsonJeAufgabeEineZeileMitDenLoesungen)
{
    for (const TForm& form : Formen()) {
        SCOPED_TRACE(form.name);
        const TAufruf alle = Aufrufen(form.Mit(""));
        const TAufruf json = Aufrufen(form.Mit("--json"));
        EXPECT_EQ(json.status, 0);
        EXPECT_EQ(json.fehler, "");
        ASSERT_EQ(json.aus.find('\n'), json.aus.size() - 1);
        const auto objekt = nlohmann::json::parse(json.aus);
        std::vector<std::string> schluessel;
        for (const auto& [name, wert] : objekt.items())
            schluessel.push_back(name);
        EXPECT_EQ(schluessel, (std::vector<std::string>{"anzahl", "aufgabe", "laufzeit_ms", "loesungen", "symbole",
                                                        "vollstaendig"}));
        EXPECT_EQ(objekt["anzahl"], Anzahl(alle.fehler));
        EXPECT_EQ(objekt["loesungen"].size(), objekt["anzahl"].get<std::size_t>());
        EXPECT_EQ(objekt["vollstaendig"], true);
        EXPECT_TRUE(objekt["laufzeit_ms"].is_number_integer());
        EXPECT_EQ("Anzahl Symbole " + std::to_string(objekt["symbole"].get<int>()) + "\n",
                  Schlusszeilen(alle.aus).substr(Schlusszeilen(alle.aus).find('\n') + 1));

        // The first block's symbols and digits, as the report writes them (0-9, A-Z).
        const std::string erster = ErsteBloecke(alle.aus, 1);
        const auto ende = erster.rfind("\n1-te Lösung");
        const auto ziffernAnfang = erster.rfind('\n', ende - 1) + 1;
        const auto symboleAnfang = erster.rfind('\n', ziffernAnfang - 2) + 1;
        const std::string symbole = erster.substr(symboleAnfang, ziffernAnfang - 1 - symboleAnfang);
        const std::string ziffern = erster.substr(ziffernAnfang, ende - ziffernAnfang);
        const auto& loesung = objekt["loesungen"][0];
        ASSERT_EQ(symbole.size(), ziffern.size());
        for (std::size_t i = 0; i < symbole.size(); ++i) {
            const int ziffer = ziffern[i] <= '9' ? ziffern[i] - '0' : ziffern[i] - 'A' + 10;
            EXPECT_EQ(loesung[std::string(1, symbole[i])], ziffer) << symbole[i];
        }
    }
}

TEST(Bericht, JsonDieUnbekanntenUnterFragezeichenUndAbgebrochen)
{
    const TAufruf json = Aufrufen("--json --hoechstens 2 'A?+?=1?'");
    EXPECT_EQ(nlohmann::json::parse(json.aus),
              nlohmann::json::parse(R"({"aufgabe":"A?+?=1?","loesungen":[{"A":1,"?":[0,1,1]},{"A":1,"?":[0,2,2]}],)"
                                    R"("anzahl":2,"vollstaendig":false,"symbole":1,"laufzeit_ms":)"
                                    + std::to_string(nlohmann::json::parse(json.aus)["laufzeit_ms"].get<int>())
                                    + "}"));
    const TAufruf anzahl = Aufrufen("--json --nur-anzahl 'Ä+Ö=Ü'");
    const auto objekt = nlohmann::json::parse(anzahl.aus);
    EXPECT_FALSE(objekt.contains("loesungen"));
    EXPECT_EQ(objekt["aufgabe"], "Ä+Ö=Ü");
    EXPECT_EQ(objekt["anzahl"], 32);  // a + b <= 9, both from 1, a != b
}

// Standard input: one line per puzzle, in their order, refusals as objects with
// "fehler" (and on standard error); a layout's "aufgabe" is its file's text.
TEST(Bericht, JsonVonDerStandardeingabeUndAusDateien)
{
    const TAufruf aufruf = Aufrufen("--json", "SEND+MORE=MONEY\nA=\nAB-C=\"D\"\n'AB*C=DE'\n");
    EXPECT_EQ(aufruf.status, 2);
    std::vector<nlohmann::json> zeilen;
    std::istringstream aus(aufruf.aus);
    for (std::string zeile; std::getline(aus, zeile);)
        zeilen.push_back(nlohmann::json::parse(zeile));
    ASSERT_EQ(zeilen.size(), 4U);
    EXPECT_EQ(zeilen[0]["aufgabe"], "SEND+MORE=MONEY");
    EXPECT_EQ(zeilen[0]["loesungen"][0]["Y"], 2);
    EXPECT_EQ(zeilen[1]["aufgabe"], "A=");
    EXPECT_TRUE(zeilen[1]["fehler"].is_string());
    EXPECT_FALSE(zeilen[1].contains("anzahl"));
    EXPECT_EQ(zeilen[2]["aufgabe"], "AB-C=\"D\"");
    EXPECT_EQ(zeilen[3]["aufgabe"], "'AB*C=DE'");
    EXPECT_NE(aufruf.fehler.find(zeilen[1]["fehler"].get<std::string>()), std::string::npos);

    const std::string datei = std::string(BEISPIELE) + "/division-buchstaben.txt";
    std::stringstream text;
    text << std::ifstream(datei).rdbuf();
    const TAufruf division = Aufrufen("--schriftlich --json " + datei);
    const auto objekt = nlohmann::json::parse(division.aus);
    EXPECT_EQ(objekt["aufgabe"], text.str());
    EXPECT_EQ(objekt["anzahl"], 1);
}

TEST(Bericht, FalscheWerteUndUnvertraeglicheOptionen)
{
    for (const std::string& argumente : std::vector<std::string>{"--hoechstens 0 A+B=C", "--hoechstens -3 A+B=C", "--hoechstens 3x A+B=C",
                                        "--hoechstens 1000000000000000000 A+B=C", "A+B=C --hoechstens",
                                        "--json --vorschlag A+B=C", "--json --loesungsweg A+B=C",
                                        "--gitter --json --vorschlag " + GitterDatei()}) {
        const TAufruf aufruf = Aufrufen(argumente);
        EXPECT_EQ(aufruf.status, 2) << argumente;
        EXPECT_EQ(aufruf.aus, "") << argumente;
        EXPECT_NE(aufruf.fehler.find(argumente.find("json") != std::string::npos ? "--json" : "--hoechstens"),
                  std::string::npos)
            << argumente << ": " << aufruf.fehler;
    }
}

// The companion under a limit of its address space (through a shell of its own),
// its standard output through `filter`.
std::string Begrenzt(const std::string& argumente, const std::string& filter)
{
    const std::string befehl = "sh -c \"ulimit -v 65536; exec " + std::string(ALPHAMETIK) + " " + argumente
        + "\" 2>/dev/null | " + filter;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    std::string aus;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        aus.append(puffer, n);
    ::pclose(rohr);
    return aus;
}

// '????+????=1????' has 48,996,000 solutions (collecting them all took 1.5 GB):
// within 64 MiB of address space the first one comes, and millions go out in the
// report's order.
TEST(Bericht, MillionenLoesungenInBegrenztemSpeicher)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit allows.";
#endif
    const std::string aufgabe = "'?\?\?\?+?\?\?\?=1?\?\?\?'";
    EXPECT_EQ(Begrenzt(aufgabe, "head -c 56"), "1000 + 9000 = 10000\n\n\n\n1-te Lösung\n\n1000 + 9001 = 10001");
    // Summands a from 1000 on, each with the a summands b from 10000 - a on: the
    // 3,000,000th is the 165th of a = 2646.
    const std::string ende = "\n2646 + 7518 = 10164\n\n\n\n3000000-te Lösung\n\nLaufzeit MM.SS.ZZZ\nAnzahl Symbole 0\n";
    const std::string bericht = OhneLaufzeit(Begrenzt("--hoechstens 3000000 " + aufgabe, "tail -c 200"));
    ASSERT_GE(bericht.size(), ende.size()) << bericht;
    EXPECT_EQ(bericht.substr(bericht.size() - ende.size()), ende);
}

// On a terminal (standard error and output both, through script(1)), a count that
// runs longer than a second shows its progress on one line, then clears it. (30
// million solutions take the engine a few seconds; 12 million took just about one.)
TEST(Bericht, FortschrittAufDemTerminal)
{
    if (std::system("command -v script >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "script(1) fehlt";
    const std::string befehl = "script -qec \"" + std::string(ALPHAMETIK)
        + " --nur-anzahl --hoechstens 30000000 '?\?\?\?+?\?\?\?=1?\?\?\?'\" /dev/null";
    FILE* rohr = ::popen(befehl.c_str(), "r");
    std::string aus;
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        aus.append(puffer, n);
    ::pclose(rohr);
    const auto zeile = aus.find("Lösungen bisher, ");
    ASSERT_NE(zeile, std::string::npos) << aus;
    EXPECT_EQ(aus.rfind('\r', zeile), aus.rfind("\r", zeile));
    EXPECT_NE(aus.find("\r\033[K", zeile), std::string::npos);
    EXPECT_NE(aus.find("Angehalten nach 30000000 Lösungen"), std::string::npos);
    // Not without a terminal: the same run's standard error holds the message alone.
    EXPECT_EQ(Aufrufen("--nur-anzahl --hoechstens 30000000 '?\?\?\?+?\?\?\?=1?\?\?\?'").fehler,
              "Angehalten nach 30000000 Lösungen (--hoechstens)!\nEs gibt mehr als 30000000 Lösungen.\n");
}
