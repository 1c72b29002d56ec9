#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Aufrufen.h"

namespace {

// A word list as a user might save it: a comment, blanks, Windows line ends,
// umlauts in lower case, a word twice and words that cannot be used.
const std::string EigeneListe =
    "# Zahlen\r\n"
    "eins\r\n"
    "  zwei \r\n"
    "drei\r\n"
    "vier\r\n"
    "fünf\r\n"
    "\r\n"
    "elf\r\n"
    "neun\r\n"
    "zehn\r\n"
    "Eins\r\n"
    "null\r\n"
    "acht\r\n"
    "zwölf\r\n"
    "ein-und-zwanzig\r\n"
    "dreißig\r\n"
    "sechs\r\n"
    "sieben\r\n";

class Datei {
public:
    Datei(const std::string& name, const std::string& inhalt)
        : pfad(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        std::ofstream(pfad) << inhalt;
    }
    ~Datei() { std::filesystem::remove(pfad); }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    std::string Pfad() const { return pfad.string(); }

private:
    std::filesystem::path pfad;
};

std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    std::istringstream ein(text);
    for (std::string zeile; std::getline(ein, zeile);)
        zeilen.push_back(zeile);
    return zeilen;
}

}  // namespace

// Each printed puzzle, handed back to alphametik, has exactly one solution; the
// word counts go to standard error and nothing else when it is no terminal.
TEST(Erfinden, GibtNurEindeutigeAufgabenAus)
{
    const Datei liste("erfinden_liste", EigeneListe);
    const TAufruf aufruf = Aufrufen("--erfinden --summanden 2-4 " + liste.Pfad());
    EXPECT_EQ(aufruf.status, 0);
    EXPECT_EQ(aufruf.fehler, "alphametik: 13 Wörter in " + liste.Pfad() + ", 2 übersprungen, 1 doppelt.\n");
    const auto aufgaben = Zeilen(aufruf.aus);
    ASSERT_GT(aufgaben.size(), 20U);
    EXPECT_EQ(aufgaben.front(), "EINS+EINS=NEUN") << "summands may repeat";

    const Datei erfunden("erfinden_aufgaben", aufruf.aus);
    const TAufruf probe = Aufrufen("- <" + erfunden.Pfad());
    EXPECT_EQ(probe.status, 0);
    std::string erwartet;
    for (std::size_t i = 0; i < aufgaben.size(); ++i)
        erwartet += "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n";
    EXPECT_EQ(probe.fehler, erwartet);
}

TEST(Erfinden, GleicheAusgabeMitEinemUndZweiThreads)
{
    const Datei liste("erfinden_liste", EigeneListe);
    const TAufruf eins = Aufrufen("--erfinden -j 1 --summanden 2-4 " + liste.Pfad());
    const TAufruf zwei = Aufrufen("--erfinden -j2 --summanden=2-4 " + liste.Pfad());
    EXPECT_EQ(eins.status, 0);
    EXPECT_EQ(zwei.status, 0);
    EXPECT_GT(Zeilen(eins.aus).size(), 50U);
    EXPECT_EQ(zwei.aus, eins.aus);
}

TEST(Erfinden, OptionenWaehlenSummandenUndSummen)
{
    const Datei liste("erfinden_liste", EigeneListe);
    const TAufruf alle = Aufrufen("--erfinden " + liste.Pfad());
    const auto alleZeilen = Zeilen(alle.aus);
    const auto zaehlePlus = [](const std::string& z) { return std::count(z.begin(), z.end(), '+'); };

    const TAufruf zwei = Aufrufen("--erfinden --summanden 2 " + liste.Pfad());
    std::vector<std::string> mitZwei;
    for (const auto& z : alleZeilen)
        if (zaehlePlus(z) == 1)
            mitZwei.push_back(z);
    EXPECT_EQ(Zeilen(zwei.aus), mitZwei);

    // --verschieden keeps exactly the puzzles without a repeated summand.
    const TAufruf verschieden = Aufrufen("--erfinden --verschieden " + liste.Pfad());
    std::vector<std::string> ohneWiederholung;
    for (const auto& z : alleZeilen) {
        std::vector<std::string> teile;
        std::istringstream ein(z.substr(0, z.find('=')));
        for (std::string teil; std::getline(ein, teil, '+');)
            teile.push_back(teil);
        if (std::adjacent_find(teile.begin(), teile.end()) == teile.end())
            ohneWiederholung.push_back(z);
    }
    EXPECT_EQ(Zeilen(verschieden.aus), ohneWiederholung);
    EXPECT_LT(ohneWiederholung.size(), alleZeilen.size());

    // Sums from the command line, brought into the alphabet, need not be in the list.
    const TAufruf summen = Aufrufen("--erfinden --summe zehn --summe=ELFEN --summanden 2-5 -- - <" + liste.Pfad());
    EXPECT_EQ(summen.status, 0);
    ASSERT_FALSE(summen.aus.empty());
    bool elfen = false;
    for (const auto& z : Zeilen(summen.aus)) {
        const auto summe = z.substr(z.find('=') + 1);
        EXPECT_TRUE(summe == "ZEHN" || summe == "ELFEN") << z;
        elfen = elfen || summe == "ELFEN";
    }
    EXPECT_TRUE(elfen);
    EXPECT_EQ(summen.fehler, "alphametik: 13 Wörter von der Standardeingabe, 2 übersprungen, 1 doppelt.\n");

    // Standard input without "-" too.
    EXPECT_EQ(Aufrufen("--erfinden <" + liste.Pfad()).aus, alle.aus);
}

TEST(Erfinden, FehlerGebenStatusZweiUndNichtsAufDerStandardausgabe)
{
    const Datei liste("erfinden_liste", EigeneListe);
    const Datei unbrauchbar("erfinden_unbrauchbar", "# nur Unbrauchbares\nStraße\nit's\n\n12\n");
    struct TFall {
        std::string argumente;
        std::string meldung;
    };
    const std::string hilfe = "\nMehr mit: alphametik --help\n";
    const std::vector<TFall> faelle = {
        {"--erfinden /gibt/es/nicht", "alphametik: Die Wortliste /gibt/es/nicht lässt sich nicht lesen: es gibt sie nicht.\n"},
        {"--erfinden /tmp", "alphametik: Die Wortliste /tmp lässt sich nicht lesen: sie ist ein Verzeichnis.\n"},
        {"--erfinden " + unbrauchbar.Pfad(),
         "alphametik: 0 Wörter in " + unbrauchbar.Pfad() + ", 3 übersprungen, 0 doppelt.\n"
         "alphametik: Die Wortliste enthält kein brauchbares Wort (nur A bis Z, Ä, Ö, Ü, höchstens 15 Buchstaben, "
         "höchstens 10 verschiedene).\n"},
        {"--erfinden --summanden 1 " + liste.Pfad(),
         "alphametik: --summanden erwartet eine Zahl oder einen Bereich wie 2-3, von 2 bis 99, nicht 1." + hilfe},
        {"--erfinden --summanden 3-2 " + liste.Pfad(),
         "alphametik: --summanden erwartet eine Zahl oder einen Bereich wie 2-3, von 2 bis 99, nicht 3-2." + hilfe},
        {"--erfinden --summanden", "alphametik: --summanden erwartet eine Zahl oder einen Bereich wie 2-3." + hilfe},
        {"--erfinden -j 0 " + liste.Pfad(), "alphametik: -j erwartet eine Zahl von 1 bis 1024, nicht 0." + hilfe},
        {"--erfinden -jx " + liste.Pfad(), "alphametik: -j erwartet eine Zahl von 1 bis 1024, nicht x." + hilfe},
        {"--erfinden --summe STRASSE1 " + liste.Pfad(),
         "alphametik: Die Summe STRASSE1 ist kein brauchbares Wort: nur A bis Z, Ä, Ö, Ü (auch klein), höchstens 15 "
         "Buchstaben, höchstens 10 verschiedene." + hilfe},
        {"--erfinden --laut " + liste.Pfad(), "alphametik: Unbekannte Option --laut für --erfinden." + hilfe},
        {"--erfinden --verschieden=ja " + liste.Pfad(),
         "alphametik: Unbekannte Option --verschieden=ja für --erfinden." + hilfe},
        {"--erfinden " + liste.Pfad() + " " + liste.Pfad(), "alphametik: --erfinden nimmt nur eine Wortliste." + hilfe},
    };
    for (const auto& fall : faelle) {
        const TAufruf aufruf = Aufrufen(fall.argumente);
        EXPECT_EQ(aufruf.status, 2) << fall.argumente;
        EXPECT_EQ(aufruf.aus, "") << fall.argumente;
        EXPECT_EQ(aufruf.fehler, fall.meldung) << fall.argumente;
    }
}
