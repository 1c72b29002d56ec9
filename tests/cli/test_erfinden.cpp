/*
 * Runs the alphametik companion with --erfinden and checks its exit status, standard output and
 * standard error byte for byte. Word lists go to it as temporary files or on standard input, and
 * the expected output of a filter, a shard or a thread count is mostly worked out from the plain
 * run on the same list. Printed puzzles are also handed back to the companion to be solved. Where
 * a shell limit on memory or processes is needed, the command runs through a helper that catches
 * both streams in files. The estimate, its report and the progress line are checked partly by
 * calling the library in this process.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <sys/wait.h>
#include <vector>

#include "Aufrufen.h"
#include "Erfinden.h"
#include "Erfinder.h"
#include "Erklaerung.h"
#include "Rechnung.h"
#include "Text.h"
#include "Wortvorrat.h"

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

// A temporary file that lives as long as its object. The path is made of the name and the process
// id, so parallel test programs do not meet, but two live objects of the same name in one program
// would share one file, and the first to go would remove it for both.
class Datei {
public:
    Datei(const std::string& name, const std::string& inhalt)
        : pfad(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        // The unnamed stream is closed at the end of this statement, so the whole content is on
        // disk before a command can read it.
        std::ofstream(pfad) << inhalt;
    }
    ~Datei() { std::filesystem::remove(pfad); }
    // A copy would hold the same path, and its destructor would remove the file while the original
    // is still in use.
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    std::string Pfad() const { return pfad.string(); }

private:
    std::filesystem::path pfad;
};

// Runs a shell command (one that runs the companion under a limit) with its
// standard output and error caught. Unused where AddressSanitizer skips the
// tests under limits.
[[maybe_unused]] TAufruf Befehl(const std::string& befehl)
{
    const Datei aus("erfinden_befehl_aus", "");
    const Datei fehler("erfinden_befehl_fehler", "");
    // The redirections bind to the last command of the string only. After "ulimit ...; exec ..."
    // they catch the companion's streams, while a complaint of ulimit itself goes to the test's
    // own standard error.
    const int status = std::system((befehl + " >" + aus.Pfad() + " 2>" + fehler.Pfad()).c_str());
    TAufruf aufruf;
    // With exec the companion takes the shell's place, so its death by a signal shows here as not
    // exited and becomes -1, which no expected status equals.
    aufruf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(aus.Pfad()).rdbuf();
    aufruf.aus = text.str();
    text.str("");
    text << std::ifstream(fehler.Pfad()).rdbuf();
    aufruf.fehler = text.str();
    return aufruf;
}

// Splits at line feeds. A final line feed adds no empty entry and an empty text gives no entries,
// so the size is the number of lines printed.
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
    // Usable are eins, zwei, drei, vier, fünf, elf, neun, zehn, null, acht, zwölf, sechs and
    // sieben, which makes 13. The hyphens and the ß cost two lines, and "Eins" repeats "eins" once
    // case is ignored. The comment line and the empty line are in none of the three counts.
    EXPECT_EQ(aufruf.fehler, "alphametik: 13 Wörter in " + liste.Pfad() + ", 2 übersprungen, 1 doppelt.\n");
    const auto aufgaben = Zeilen(aufruf.aus);
    ASSERT_GT(aufgaben.size(), 20U);
    EXPECT_EQ(aufgaben.front(), "EINS+EINS=NEUN") << "summands may repeat";

    const Datei erfunden("erfinden_aufgaben", aufruf.aus);
    const TAufruf probe = Aufrufen("- <" + erfunden.Pfad());
    EXPECT_EQ(probe.status, 0);
    std::string erwartet;
    // One pair of lines per puzzle: a single puzzle with no solution or with several would change
    // its pair, so comparing the whole text checks each of them.
    for (std::size_t i = 0; i < aufgaben.size(); ++i)
        erwartet += "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n";
    EXPECT_EQ(probe.fehler, erwartet);
}

// Threads may finish their work in a different order, but the output must not show it. The two
// calls also spell their options differently (-j 1 and -j2, a blank and an equals sign), so both
// spellings must be read alike.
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

// The expected lines are filtered out of the plain run and compared as vectors, so an option must
// keep the order of the lines as well as choose the right ones.
TEST(Erfinden, OptionenWaehlenSummandenUndSummen)
{
    const Datei liste("erfinden_liste", EigeneListe);
    const TAufruf alle = Aufrufen("--erfinden " + liste.Pfad());
    const auto alleZeilen = Zeilen(alle.aus);
    // A puzzle has one summand more than it has plus signs, so a count of 1 means two summands.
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
        // Only equal neighbours are found, so this relies on a repeated summand being printed next
        // to its twin, as in EINS+EINS=NEUN, where the parts are EINS and EINS.
        if (std::adjacent_find(teile.begin(), teile.end()) == teile.end())
            ohneWiederholung.push_back(z);
    }
    EXPECT_EQ(Zeilen(verschieden.aus), ohneWiederholung);
    // Without a repeated summand in the plain run the comparison above would hold even if
    // --verschieden did nothing.
    EXPECT_LT(ohneWiederholung.size(), alleZeilen.size());

    // Sums from the command line, brought into the alphabet, need not be in the list.
    const TAufruf summen = Aufrufen("--erfinden --summe zehn --summe=ELFEN --summanden 2-5 -- - <" + liste.Pfad());
    EXPECT_EQ(summen.status, 0);
    ASSERT_FALSE(summen.aus.empty());
    // ZEHN is in the list but ELFEN is not, so at least one puzzle with ELFEN shows that a given
    // sum is used without being a word of the list.
    bool elfen = false;
    for (const auto& z : Zeilen(summen.aus)) {
        const auto summe = z.substr(z.find('=') + 1);
        EXPECT_TRUE(summe == "ZEHN" || summe == "ELFEN") << z;
        elfen = elfen || summe == "ELFEN";
    }
    EXPECT_TRUE(elfen);
    // Still 13 words: the sums from the command line do not enter the counts of the list.
    EXPECT_EQ(summen.fehler, "alphametik: 13 Wörter von der Standardeingabe, 2 übersprungen, 1 doppelt.\n");

    // Standard input without "-" too.
    EXPECT_EQ(Aufrufen("--erfinden <" + liste.Pfad()).aus, alle.aus);
}

// Each case must end with status 2, an empty standard output and exactly the given message, so a
// caller that reads the puzzles never gets a partial result along with an error.
TEST(Erfinden, FehlerGebenStatusZweiUndNichtsAufDerStandardausgabe)
{
    const Datei liste("erfinden_liste", EigeneListe);
    // Three lines count as skipped: ß, an apostrophe and digits are outside the alphabet. The
    // comment and the empty line are not counted, hence "0 Wörter, 3 übersprungen" below.
    const Datei unbrauchbar("erfinden_unbrauchbar", "# nur Unbrauchbares\nStraße\nit's\n\n12\n");
    struct TFall {
        std::string argumente;
        std::string meldung;
    };
    // Ends the messages about wrong arguments. Those about a list that cannot be read or holds no
    // usable word go without it, since the command line itself was well formed. The leading line
    // feed closes the message's own line.
    const std::string hilfe = "\nMehr mit: alphametik --help\n";
    // The arguments pass through a shell, which the quoting here depends on: '' arrives as an
    // empty argument, and $(printf ...) yields the single byte E4, which is not valid UTF-8 and
    // must come back unchanged in the message.
    const std::vector<TFall> faelle = {
        {"--erfinden /gibt/es/nicht", "alphametik: Die Wortliste /gibt/es/nicht lässt sich nicht lesen: es gibt sie nicht.\n"},
        {"--erfinden /tmp", "alphametik: Die Wortliste /tmp lässt sich nicht lesen: sie ist ein Verzeichnis.\n"},
        // An uncommon cause (ENOTDIR) is named by its number alone.
        {"--erfinden " + liste.Pfad() + "/x",
         "alphametik: Die Wortliste " + liste.Pfad() + "/x lässt sich nicht lesen: Fehler 20.\n"},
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
         "alphametik: Die Summe „STRASSE1“ ist kein brauchbares Wort: nur A bis Z, Ä, Ö, Ü (auch klein), höchstens 15 "
         "Buchstaben, höchstens 10 verschiedene." + hilfe},
        {"--erfinden --summe '' " + liste.Pfad(),
         "alphametik: Die Summe „“ ist kein brauchbares Wort: nur A bis Z, Ä, Ö, Ü (auch klein), höchstens 15 "
         "Buchstaben, höchstens 10 verschiedene." + hilfe},
        {"--erfinden --summe \"$(printf 'K\\344SE')\" " + liste.Pfad(),
         "alphametik: Die Summe „K\xe4SE“ ist kein brauchbares Wort: nur A bis Z, Ä, Ö, Ü (auch klein), höchstens 15 "
         "Buchstaben, höchstens 10 verschiedene." + hilfe},
        {"--erfinden --hoechstens 0 " + liste.Pfad(), "alphametik: --hoechstens erwartet eine Zahl ab 1, nicht 0." + hilfe},
        {"--erfinden --hoechstens=-3 " + liste.Pfad(),
         "alphametik: --hoechstens erwartet eine Zahl ab 1, nicht -3." + hilfe},
        {"--erfinden " + liste.Pfad() + " --hoechstens", "alphametik: --hoechstens erwartet eine Zahl." + hilfe},
        {"--erfinden --schwierigkeit 0 " + liste.Pfad(),
         "alphametik: --schwierigkeit erwartet eine Zahl von 1 bis 5, nicht 0." + hilfe},
        {"--erfinden --schwierigkeit=6 " + liste.Pfad(),
         "alphametik: --schwierigkeit erwartet eine Zahl von 1 bis 5, nicht 6." + hilfe},
        {"--erfinden --schwierigkeit x " + liste.Pfad(),
         "alphametik: --schwierigkeit erwartet eine Zahl von 1 bis 5, nicht x." + hilfe},
        {"--erfinden " + liste.Pfad() + " --schwierigkeit",
         "alphametik: --schwierigkeit erwartet eine Zahl von 1 bis 5." + hilfe},
        {"--erfinden --teil 0/3 " + liste.Pfad(), "alphametik: --teil erwartet K/N, den K-ten von N Teilen, 1 ≤ K ≤ N ≤ 1000000, nicht 0/3." + hilfe},
        {"--erfinden --teil=4/3 " + liste.Pfad(), "alphametik: --teil erwartet K/N, den K-ten von N Teilen, 1 ≤ K ≤ N ≤ 1000000, nicht 4/3." + hilfe},
        {"--erfinden --teil 2 " + liste.Pfad(), "alphametik: --teil erwartet K/N, den K-ten von N Teilen, 1 ≤ K ≤ N ≤ 1000000, nicht 2." + hilfe},
        {"--erfinden --teil 1/1000001 " + liste.Pfad(), "alphametik: --teil erwartet K/N, den K-ten von N Teilen, 1 ≤ K ≤ N ≤ 1000000, nicht 1/1000001." + hilfe},
        {"--erfinden --teil 1/x " + liste.Pfad(), "alphametik: --teil erwartet K/N, den K-ten von N Teilen, 1 ≤ K ≤ N ≤ 1000000, nicht 1/x." + hilfe},
        {"--erfinden " + liste.Pfad() + " --teil", "alphametik: --teil erwartet K/N, den K-ten von N Teilen." + hilfe},
        {"--erfinden -q " + liste.Pfad(), "alphametik: Unbekannte Option -q für --erfinden." + hilfe},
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

// Lists as other programs save them: with a byte order mark, with CR line ends,
// under a file name that is not UTF-8 (opened as given), or in Latin-1 (the lines
// that are not UTF-8 counted and named as such).
TEST(Erfinden, WortlistenAnderenUrsprungs)
{
    std::string mitCr = EigeneListe;
    // Each "\r\n" loses its line feed, so a lone CR is all that separates the words; a reader that
    // splits at line feeds alone would see one single line.
    std::erase(mitCr, '\n');
    // The mark stands directly before "# Zahlen". If it were kept, that line would no longer begin
    // with # and the count of skipped lines could not stay at 2.
    const Datei bom("erfinden_bom", "\xEF\xBB\xBF" + EigeneListe);
    const Datei cr("erfinden_cr", mitCr);
    // The bytes FC and F6 are ü and ö in Latin-1 but broken sequences in UTF-8, so fünf and zwölf
    // are skipped and eins, zwei and neun remain.
    const Datei latin1("erfinden_latin1", "eins\nzwei\nf\xfcnf\nzw\xf6lf\nneun\n");
    const Datei name("erfinden_\xe4", EigeneListe);
    const std::string bilanz = " Wörter in ";
    // The temporary file lives until the end of the full expression, that is until the companion
    // has finished reading it.
    const TAufruf erwartet = Aufrufen("--erfinden " + Datei("erfinden_liste", EigeneListe).Pfad());
    ASSERT_EQ(erwartet.status, 0);
    // Pointers, because the files cannot be copied into a list.
    for (const Datei* datei : {&bom, &cr, &name}) {
        const TAufruf aufruf = Aufrufen("--erfinden '" + datei->Pfad() + "'");
        EXPECT_EQ(aufruf.status, 0) << datei->Pfad();
        EXPECT_EQ(aufruf.fehler, "alphametik: 13 Wörter in " + datei->Pfad() + ", 2 übersprungen, 1 doppelt.\n")
            << datei->Pfad();
        EXPECT_EQ(aufruf.aus, erwartet.aus) << datei->Pfad();
    }
    const TAufruf aufruf = Aufrufen("--erfinden " + latin1.Pfad());
    EXPECT_EQ(aufruf.status, 0);
    EXPECT_EQ(aufruf.fehler, "alphametik: 3 Wörter in " + latin1.Pfad() + ", 2 übersprungen, 0 doppelt.\n"
                             "alphametik: 2 übersprungene Zeilen sind kein gültiges UTF-8; ist die Liste vielleicht "
                             "Latin-1? Umwandeln mit: iconv -f LATIN1 -t UTF-8\n");
}

TEST(Erfinden, EinzahlInDerBilanz)
{
    // The byte FF occurs nowhere in valid UTF-8, so one word and one skipped line remain, and both
    // messages need their singular forms.
    const TAufruf eins = Aufrufen("--erfinden", "eins\n\xff\n");
    // One usable word is enough for status 0; only a list without any ends with 2.
    EXPECT_EQ(eins.status, 0);
    EXPECT_EQ(eins.fehler, "alphametik: 1 Wort von der Standardeingabe, 1 übersprungen, 0 doppelt.\n"
                           "alphametik: 1 übersprungene Zeile ist kein gültiges UTF-8; ist die Liste vielleicht "
                           "Latin-1? Umwandeln mit: iconv -f LATIN1 -t UTF-8\n");
}

// The shards' outputs one after the other are the plain run's output byte for
// byte, for any number of shards and threads; --hoechstens counts per shard.
TEST(Erfinden, TeileHintereinanderSindDerGanzeLauf)
{
    const std::string liste = WORTLISTEN "/oz.txt";
    const TAufruf ganz = Aufrufen("--erfinden " + liste);
    ASSERT_EQ(ganz.status, 0);
    ASSERT_GT(Zeilen(ganz.aus).size(), 100U);
    // 80 shards are more than the 56 words of this list, so a split finer than the words is
    // covered too.
    for (const int teile : {1, 2, 3, 7, 80})
        for (const std::string threads : {"-j 1", "-j 3"}) {
            std::string zusammen;
            for (int teil = 1; teil <= teile; ++teil) {
                const std::string k = std::to_string(teil) + "/" + std::to_string(teile);
                const TAufruf stueck = Aufrufen("--erfinden " + threads + " --teil " + k + " " + liste);
                EXPECT_EQ(stueck.status, 0) << k;
                // The counts on standard error describe the whole list, so each shard reports the
                // same ones as the plain run.
                EXPECT_EQ(stueck.fehler, ganz.fehler) << k;
                // Joined in ascending order of K, without sorting: the shards must be consecutive
                // pieces of the output.
                zusammen += stueck.aus;
            }
            EXPECT_EQ(zusammen, ganz.aus) << teile << " shards, " << threads;
        }

    const auto zweiter = Zeilen(Aufrufen("--erfinden --teil 2/2 " + liste).aus);
    // More than five lines, so that the limit below really cuts something off.
    ASSERT_GT(zweiter.size(), 5U);
    EXPECT_EQ(Zeilen(Aufrufen("--erfinden --teil 2/2 --hoechstens 5 " + liste).aus),
              std::vector<std::string>(zweiter.begin(), zweiter.begin() + 5));
}

// --schaetzen prints the estimate instead of the puzzles, in German, on
// standard output: its candidates close to those the run reports on a terminal.
TEST(Erfinden, SchaetzenStattErfinden)
{
    const TAufruf aufruf = Aufrufen("--erfinden --schaetzen --summanden 2 " WORTLISTEN "/oz.txt");
    EXPECT_EQ(aufruf.status, 0);
    EXPECT_EQ(aufruf.fehler, "alphametik: 56 Wörter in " WORTLISTEN "/oz.txt, 0 übersprungen, 0 doppelt.\n");
    const auto zeilen = Zeilen(aufruf.aus);
    ASSERT_EQ(zeilen.size(), 5U) << aufruf.aus;
    EXPECT_TRUE(zeilen[0].starts_with("Geschätzt aus ")) << zeilen[0];
    // Serves twice: as the expected beginning of the line, and by its length as the place where
    // the number starts.
    const std::string davon = "Davon zu zählen (nach den schnellen Tests und dem Spaltenfilter): etwa ";
    ASSERT_TRUE(zeilen[2].starts_with(davon)) << zeilen[2];
    EXPECT_TRUE(zeilen[3].starts_with("Rechenzeit: etwa ")) << zeilen[3];
    EXPECT_TRUE(zeilen[4].starts_with("Vorschlag: --teil K/N mit N = 1 (je Teil etwa ")) << zeilen[4];
    TWortvorrat liste;
    std::ifstream datei(WORTLISTEN "/oz.txt");
    for (std::string zeile; std::getline(datei, zeile);)
        liste.ZeileNehmen(zeile);
    TErfinderOptionen optionen;
    optionen.MaxSummanden = 2;
    // The same search in this process gives the true counts. Its puzzles are dropped, as only the
    // totals are compared with the estimate.
    const TErfinderStand lauf = Erfinden(liste.Woerter(), optionen, [](const std::u32string&) {});
    const auto wahr = static_cast<double>(lauf.Kandidaten);
    ASSERT_GT(wahr, 500);
    ASSERT_TRUE(zeilen[1].starts_with("Kandidaten: etwa ")) << zeilen[1];
    // stod reads the digits and stops at the blank after them. This works while the count is
    // written out in full; a form such as "1,23 Billionen" would be read as 1 in the C locale.
    const double kandidaten = std::stod(zeilen[1].substr(std::string("Kandidaten: etwa ").size()));
    // The estimate comes from samples, so it may be off by a factor of 1.5 either way: for a true
    // count of 900, anything between 600 and 1350 passes.
    EXPECT_GT(kandidaten, wahr / 1.5);
    EXPECT_LT(kandidaten, wahr * 1.5);
    // The share that reaches the count, against the run's.
    const double gezaehlt = std::stod(zeilen[2].substr(davon.size()));
    // A very small count would make the relative error of the samples too large for the same
    // factor.
    ASSERT_GT(lauf.Gezaehlt, 100U);
    EXPECT_GT(gezaehlt, static_cast<double>(lauf.Gezaehlt) / 1.5);
    EXPECT_LT(gezaehlt, static_cast<double>(lauf.Gezaehlt) * 1.5);
}

// The report in words, with the shards suggested for a long run.
TEST(Erfinden, SchaetzungsberichtInWorten)
{
    TSchaetzung schaetzung;
    schaetzung.Stichproben = 123456;
    schaetzung.Kandidaten = 1.234e12;
    // 2.1 % is reported as 3 %: the error is rounded up, not to the nearest percent.
    schaetzung.Fehler = 0.021;
    // 302,400 seconds on one core are 3.5 days, shown as 4. Divided by 8 cores they are 37,800
    // seconds, 10:30:00. Split into 11 shards that is 3436 seconds each, 57:16, whereas 10 shards
    // would take 63 minutes each.
    schaetzung.Sekunden = 8 * 3600 * 10.5;
    // Gezaehlt has not been set yet, and the report leaves out the line "Davon zu zählen".
    EXPECT_EQ(Schaetzungsbericht(schaetzung, 8),
              "Geschätzt aus 123456 Stichproben:\n"
              "Kandidaten: etwa 1,23 Billionen (± 3 %)\n"
              "Rechenzeit: etwa 4 Tage auf einem Kern dieses Rechners, etwa 10:30:00 mit allen 8 Kernen\n"
              "Vorschlag: --teil K/N mit N = 11 (je Teil etwa 57:16 mit allen 8 Kernen)\n");
    // 2.5e11 of 1.234e12 candidates are 20.3 %, shown as 20 %, and the extra line appears between
    // the candidates and the time.
    schaetzung.Gezaehlt = 2.5e11;
    EXPECT_EQ(Schaetzungsbericht(schaetzung, 8),
              "Geschätzt aus 123456 Stichproben:\n"
              "Kandidaten: etwa 1,23 Billionen (± 3 %)\n"
              "Davon zu zählen (nach den schnellen Tests und dem Spaltenfilter): etwa 250 Milliarden (20 %)\n"
              "Rechenzeit: etwa 4 Tage auf einem Kern dieses Rechners, etwa 10:30:00 mit allen 8 Kernen\n"
              "Vorschlag: --teil K/N mit N = 11 (je Teil etwa 57:16 mit allen 8 Kernen)\n");
    // A negative value means that the share is not known and removes its line again. The small
    // numbers that follow check the other end: a count written out in digits, a time of seconds, a
    // single shard and "mit einem Kern" in the singular.
    schaetzung.Gezaehlt = -1;
    schaetzung.Kandidaten = 4321;
    schaetzung.Sekunden = 3;
    EXPECT_EQ(Schaetzungsbericht(schaetzung, 1),
              "Geschätzt aus 123456 Stichproben:\n"
              "Kandidaten: etwa 4321 (± 3 %)\n"
              "Rechenzeit: etwa 0:03 auf einem Kern dieses Rechners, etwa 0:03 mit einem Kern\n"
              "Vorschlag: --teil K/N mit N = 1 (je Teil etwa 0:03 mit einem Kern)\n");
}

// --alle-ziffern prints the lines of the plain run with ten distinct letters.
TEST(Erfinden, AlleZiffernFiltertDieAusgabe)
{
    const std::string liste = WORTLISTEN "/oz.txt";
    const TAufruf ganz = Aufrufen("--erfinden --summanden 2-3 " + liste);
    std::string zehn;
    for (const auto& zeile : Zeilen(ganz.aus)) {
        // Collects distinct bytes, which are distinct letters only while the words are plain
        // ASCII; an umlaut takes two bytes in UTF-8 and would be counted wrongly.
        std::string buchstaben;
        for (const char z : zeile)
            if (z != '+' && z != '=' && buchstaben.find(z) == std::string::npos)
                buchstaben += z;
        if (buchstaben.size() == 10)
            zehn += zeile + "\n";
    }
    // Guards against a list without such puzzles, for which an empty output would pass.
    ASSERT_GT(Zeilen(zehn).size(), 3U);
    const TAufruf alle = Aufrufen("--erfinden --alle-ziffern -j 3 --summanden 2-3 " + liste);
    EXPECT_EQ(alle.status, 0);
    EXPECT_EQ(alle.aus, zehn);
}

// --schwierigkeit BIS prints the lines of the plain run that the inventor's
// explanation (erklaerung/Erklaerung.h, as --loesungsweg prints it) rates at
// most BIS.
TEST(Erfinden, SchwierigkeitFiltertDieAusgabe)
{
    const std::string liste = WORTLISTEN "/oz.txt";
    const TAufruf ganz = Aufrufen("--erfinden --summanden 2 " + liste);
    std::string leicht;
    const auto zeilen = Zeilen(ganz.aus);
    for (const auto& zeile : zeilen) {
        const auto gelesen = RechnungLesen(*AusUtf8(zeile));
        // The variant must be checked first, since std::get throws when it holds the other
        // alternative. ASSERT leaves the test at once, so the next lines run only on a puzzle that
        // was read.
        ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << zeile;
        const auto weg = ErklaerungFinden(std::get<TRechnung>(gelesen), TRegeln{});
        ASSERT_TRUE(weg.has_value()) << zeile;
        if (weg->Schwierigkeit <= 2)
            leicht += zeile + "\n";
    }
    // Together with the next check this makes sure that the limit of 2 separates the puzzles: some
    // pass and some are dropped.
    ASSERT_GT(Zeilen(leicht).size(), 3U);
    ASSERT_LT(Zeilen(leicht).size(), zeilen.size());
    const TAufruf aufruf = Aufrufen("--erfinden --summanden 2 --schwierigkeit 2 -j 3 " + liste);
    EXPECT_EQ(aufruf.status, 0);
    EXPECT_EQ(aufruf.aus, leicht);
}

// --hoechstens N prints the first N lines of the whole run, whatever the threads.
TEST(Erfinden, HoechstensGibtDieErstenZeilen)
{
    const Datei liste("erfinden_liste", EigeneListe);
    const auto alle = Zeilen(Aufrufen("--erfinden --summanden 2-4 " + liste.Pfad()).aus);
    ASSERT_GT(alle.size(), 50U);
    for (const std::string argumente : {"--hoechstens 7 -j 1", "-j3 --hoechstens=7", "--hoechstens 7 -j 8"}) {
        const TAufruf aufruf = Aufrufen("--erfinden --summanden 2-4 " + argumente + " " + liste.Pfad());
        EXPECT_EQ(aufruf.status, 0) << argumente;
        // The vectors are compared whole, so an eighth line printed by a thread that was still
        // working would fail as well.
        EXPECT_EQ(Zeilen(aufruf.aus), std::vector<std::string>(alle.begin(), alle.begin() + 7)) << argumente;
    }
}

// Threads that cannot start (here: 1000 stacks do not fit into 256 MB of address
// space) leave the work to fewer, with a note; the output stays the same.
TEST(Erfinden, ZuVieleThreadsLaufenMitWenigeren)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit allows.";
#else
    const std::string liste = WORTLISTEN "/maler.txt";
    // The reference for both limited runs below: one thread, no limit.
    const TAufruf einer = Aufrufen("--erfinden -j 1 --summanden 2 " + liste);
    const TAufruf begrenzt =
        Befehl("ulimit -v 262144; exec " + std::string(ALPHAMETIK) + " --erfinden -j 1000 --summanden 2 " + liste);
    EXPECT_EQ(begrenzt.status, 0) << begrenzt.fehler;
    // 1000 threads are asked for but the message speaks of 195, so for this list the run aims at
    // fewer from the outset. How many then start depends on the machine, so the text is compared
    // only up to that number.
    EXPECT_NE(begrenzt.fehler.find("alphametik: Nicht alle 195 Threads ließen sich starten; die Suche läuft mit "),
              std::string::npos)
        << begrenzt.fehler;
    EXPECT_EQ(begrenzt.aus, einer.aus);

    // A limit on processes, which binds only other users than root: the run goes
    // on with the threads that started, or on the main thread alone.
    if (::geteuid() != 0 || std::system("command -v runuser >/dev/null && id nobody >/dev/null") != 0)
        return;
    // Linux counts this limit over all processes and threads of the user, so anything else running
    // as nobody uses it up too, and the number that start is left open. bash is named because
    // ulimit -u is not known to every sh.
    const TAufruf alsNobody = Befehl("runuser -u nobody -- /bin/bash -c 'ulimit -u 3; exec " + std::string(ALPHAMETIK)
                                     + " --erfinden -j 8 --summanden 2 " + liste + "'");
    EXPECT_EQ(alsNobody.status, 0) << alsNobody.fehler;
    EXPECT_NE(alsNobody.fehler.find("alphametik: Nicht alle 8 Threads ließen sich starten; "), std::string::npos)
        << alsNobody.fehler;
    EXPECT_EQ(alsNobody.aus, einer.aus);
#endif
}

// A list of 4 MB (half a million random words of 3 to 9 letters) in 128 MiB of
// address space: the list, its tables and a worker take about 40 MiB (when each
// word was a string of its own, with copies for the repeats and the sums, the
// run needed between 400 and 600 MiB). The first puzzles come as without the
// limit.
TEST(Erfinden, GrosseListeInBegrenztemSpeicher)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than the limit allows.";
#else
    std::string woerter;
    // A fixed start value gives the same list on every run.
    std::uint64_t zustand = 28;
    // A linear congruential generator modulo 2^64, by the wrap-around of unsigned numbers. The
    // result lies from 0 to n - 1.
    const auto zufall = [&zustand](std::uint64_t n) {
        zustand = zustand * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after short periods, so the upper 31 are used;
        // they also keep the result within an int.
        return static_cast<int>((zustand >> 33) % n);
    };
    // Lengths run from 3 to 9, on average 6 letters and a line feed, so 4,000,000 bytes hold about
    // 570,000 words.
    while (woerter.size() < 4'000'000) {
        for (int laenge = 3 + zufall(7); laenge > 0; --laenge)
            woerter.push_back(static_cast<char>('a' + zufall(26)));
        woerter.push_back('\n');
    }
    const Datei liste("erfinden_grosse_liste", woerter);
    // The leading blank separates the options from the program's path, to which the limited run
    // appends this string. A single thread keeps the memory needed independent of the number of
    // cores.
    const std::string argumente = " --erfinden --hoechstens 5 --summanden 2 -j 1 " + liste.Pfad();
    const TAufruf frei = Aufrufen(argumente);
    ASSERT_EQ(frei.status, 0) << frei.fehler;
    ASSERT_EQ(Zeilen(frei.aus).size(), 5U) << frei.aus;
    const TAufruf begrenzt = Befehl("ulimit -v 131072; exec " + std::string(ALPHAMETIK) + argumente);
    EXPECT_EQ(begrenzt.status, 0) << begrenzt.fehler;
    EXPECT_EQ(begrenzt.aus, frei.aus);
    EXPECT_NE(begrenzt.fehler.find(" Wörter in "), std::string::npos) << begrenzt.fehler;
#endif
}

// The progress line fits a terminal line, with the time left from the start.
TEST(Erfinden, FortschrittszeilePasstInDieTerminalbreite)
{
    struct TFall {
        double anteil;
        std::uint64_t gefunden;
        std::size_t breite;
        std::string zeile;
    };
    // The time left follows from 10 seconds elapsed: at 0.25 the whole takes 40 seconds, which
    // leaves 0:30, and at 0.05 it takes 200, which leaves 3:10. At 1e-11 it is 1e12 seconds, about
    // 31,688 years. At 0 nothing can be projected, so the time is left out.
    for (const auto& fall : {
             // A line is cut to one character less than the width: 39 for a width of 40, 19 for
             // 20. Characters count, not bytes, as "gelös" with its two-byte ö ends at the 39th. A
             // width of 1 still shows one character.
             TFall{0.25, 3, 200, "25 %, noch etwa 0:30, 3 gefunden, 12345 Kandidaten gelöst"},
             TFall{0.25, 3, 40, "25 %, noch etwa 0:30, 3 gefunden, 12345"},
             TFall{0.25, 3, 20, "25 %, noch etwa 0:3"},
             TFall{0.0000123, 0, 40, "0,0012 %, noch etwa 9 Tage, 0 gefunden,"},
             TFall{0.05, 1, 80, "5,0 %, noch etwa 3:10, 1 gefunden, 12345 Kandidaten gelöst"},
             TFall{1e-11, 0, 80, "0,0000000010 %, noch etwa 31688 Jahre, 0 gefunden, 12345 Kandidaten gelöst"},
             TFall{1e-15, 0, 100, "0,000000000000 %, noch etwa über eine Million Jahre, 0 gefunden, 12345 Kandidaten gelöst"},
             TFall{0, 0, 40, "0 %, 0 gefunden, 12345 Kandidaten gelös"},
             TFall{0, 0, 1, "0"},
         }) {
        TErfinderStand stand;
        stand.Anteil = fall.anteil;
        stand.Gefunden = fall.gefunden;
        stand.Kandidaten = 12345;
        EXPECT_EQ(Fortschrittszeile(stand, 10, fall.breite), fall.zeile) << fall.breite;
    }
}

// help2man takes an option line apart at the first two blanks: each option of
// the help must stand alone before them (its name and value, no description).
TEST(Erfinden, HilfeTrenntOptionUndBeschreibung)
{
    const TAufruf hilfe = Aufrufen("--help");
    int optionen = 0;
    for (const auto& zeile : Zeilen(hilfe.aus)) {
        const auto anfang = zeile.find_first_not_of(' ');
        // Skips headings at the margin, empty lines and continued descriptions. The test for npos
        // has to come before the character is looked at.
        if (anfang == 0 || anfang == std::string::npos || zeile[anfang] != '-')
            continue;
        ++optionen;
        // The search starts at the option itself, because the indentation before it consists of
        // blanks too.
        const auto trenner = zeile.find("  ", anfang);
        ASSERT_NE(trenner, std::string::npos) << zeile;
        // Before the blanks: options ("-j", "--summe=") and values in capitals ("N[-M]", "WORT").
        std::istringstream teile(zeile.substr(anfang, trenner - anfang));
        // In "--summanden N[-M]" the first part begins with a dash and the second has no small
        // letter. A word of the description that slipped in before the two blanks would usually
        // have one.
        for (std::string teil; teile >> teil;)
            EXPECT_TRUE(teil.starts_with('-') || std::none_of(teil.begin(), teil.end(), ::islower)) << zeile;
    }
    // If the layout of the help changed so that the loop skipped its lines, the checks inside
    // would pass without having seen an option.
    EXPECT_GE(optionen, 10);
    // Two blanks are required on both sides, so an option must stand alone in its column; a
    // mention within a sentence does not count.
    for (const std::string option : {"--hoechstens N", "-j N", "--summanden N[-M]", "--erfinden", "--teil K/N", "--schaetzen", "--alle-ziffern",
                                     "--schwierigkeit BIS"})
        EXPECT_NE(hilfe.aus.find("  " + option + "  "), std::string::npos) << option;
}
