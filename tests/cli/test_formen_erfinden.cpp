#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "Arbeitsblattaufruf.h"
#include "Aufrufen.h"
#include "Erklaerung.h"
#include "Rechnung.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Zahlenraetsel.h"

// alphametik --erfinden --form: the puzzles as --gitter and --schriftlich read
// them, one empty line between two, each with exactly one solution; seeds that
// repeat a run at any thread count and in shares; the refusals of options that
// do not fit.

namespace {

// The puzzles of an output: blocks of lines separated by one empty line.
std::vector<std::string> Bloecke(const std::string& aus)
{
    std::vector<std::string> bloecke;
    std::string block;
    std::size_t anfang = 0;
    while (anfang < aus.size()) {
        const std::size_t ende = aus.find('\n', anfang);
        const std::string zeile = aus.substr(anfang, ende - anfang);
        anfang = ende == std::string::npos ? aus.size() : ende + 1;
        if (zeile.empty()) {
            bloecke.push_back(block);
            block.clear();
        } else {
            block += zeile + "\n";
        }
    }
    if (!block.empty())
        bloecke.push_back(block);
    return bloecke;
}

std::size_t Loesungen(const std::string& block, bool gitter, const TRegeln& regeln = {})
{
    const auto text = AusUtf8(block);
    if (!text)
        return 0;
    const auto gelesen = gitter ? GitterLesen(*text) : SchriftlichLesen(*text);
    if (!std::holds_alternative<TZahlenraetsel>(gelesen)) {
        ADD_FAILURE() << NachUtf8(RaetselfehlerText(std::get<TRaetselfehler>(gelesen))) << "\n" << block;
        return 0;
    }
    const auto vorbereitet = RechnungVorbereiten(std::get<TZahlenraetsel>(gelesen).Rechnung, regeln);
    if (vorbereitet.index() != 0)
        return 0;
    return RechnungLoesen(*std::get<0>(vorbereitet)).Anzahl();
}

}  // namespace

TEST(FormenErfinden, JedesRaetselEinBlockMitGenauEinerLoesung)
{
    struct TFall {
        std::string argumente;
        bool gitter;
        TRegeln regeln;
    };
    TRegeln basis8;
    basis8.Basis = 8;
    const TFall faelle[] = {
        {"--form gitter --anzahl 4 --seed 1", true, {}},
        {"--form=gitter --symbole bilder --rechenzeichen '+,−' --stellen 3 --anzahl 3 --seed 2", true, {}},
        {"--form gitter --basis 8 --anzahl 3 --seed 3", true, basis8},
        {"--form division --anzahl 4 --seed 4", false, {}},
        {"--form division --symbole fragezeichen --null-schritt --anzahl 2 --seed 5", false, {}},
        {"--form division --stellen 6,3 --mit-rest --anzahl 2 --seed 6", false, {}},
        {"--form multiplikation --stellen 2-3,2 --anzahl 3 --seed 7", false, {}},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.argumente);
        const TAufruf aufruf = Aufrufen("--erfinden " + fall.argumente);
        ASSERT_EQ(aufruf.status, 0) << aufruf.fehler;
        EXPECT_EQ(aufruf.fehler, "");
        const auto bloecke = Bloecke(aufruf.aus);
        const auto anzahl = fall.argumente.find("--anzahl ");
        EXPECT_EQ(bloecke.size(), std::stoul(fall.argumente.substr(anzahl + 9)));
        EXPECT_EQ(aufruf.aus.find("\n\n\n"), std::string::npos);
        for (const std::string& block : bloecke)
            EXPECT_EQ(Loesungen(block, fall.gitter, fall.regeln), 1U) << block;
    }
    // The reading jobs themselves agree.
    const TAufruf gitter = Aufrufen("--erfinden --form gitter --seed 8");
    const TAufruf geloest = Aufrufen("--gitter -", gitter.aus);
    EXPECT_EQ(geloest.status, 0);
    EXPECT_NE(geloest.fehler.find("Es gibt genau eine Lösung."), std::string::npos) << geloest.fehler;
}

// --json: one line a puzzle, its layout as "aufgabe" (the block of the text
// output) and its one solution as solving the layout gives it.
TEST(FormenErfinden, JsonWieDasGeloesteRaetsel)
{
    for (const std::string form : {"gitter", "division --symbole fragezeichen", "multiplikation"}) {
        const std::string lauf = "--erfinden --form " + form + " --anzahl 3 --seed 11";
        const auto bloecke = Bloecke(Aufrufen(lauf).aus);
        const TAufruf json = Aufrufen(lauf + " --json");
        EXPECT_EQ(json.status, 0) << json.fehler;
        std::istringstream zeilen(json.aus);
        std::size_t i = 0;
        for (std::string zeile; std::getline(zeilen, zeile); ++i) {
            const auto objekt = nlohmann::json::parse(zeile);
            ASSERT_LT(i, bloecke.size()) << form;
            EXPECT_EQ(objekt["aufgabe"], bloecke[i]) << form;
            EXPECT_EQ(objekt["anzahl"], 1) << form;
            const std::string job = form == "gitter" ? "--gitter" : "--schriftlich";
            const auto geloest = nlohmann::json::parse(Aufrufen(job + " --json -", bloecke[i]).aus);
            EXPECT_EQ(objekt["loesungen"], geloest["loesungen"]) << form << "\n" << bloecke[i];
        }
        EXPECT_EQ(i, bloecke.size()) << form;
    }
}

TEST(FormenErfinden, StartwertWiederholtDenLauf)
{
    const std::string lauf = "--erfinden --form division --anzahl 6";
    const TAufruf ohne = Aufrufen(lauf);
    ASSERT_EQ(ohne.status, 0);
    // The seed from the clock is printed so that the run can be repeated.
    const std::string vorn = "alphametik: --seed ";
    ASSERT_EQ(ohne.fehler.rfind(vorn, 0), 0U) << ohne.fehler;
    const std::string startwert = ohne.fehler.substr(vorn.size(), ohne.fehler.find(' ', vorn.size()) - vorn.size());
    const TAufruf wieder = Aufrufen(lauf + " --seed " + startwert);
    EXPECT_EQ(wieder.aus, ohne.aus);
    EXPECT_EQ(wieder.fehler, "");
    EXPECT_EQ(Aufrufen(lauf + " -j 4 --seed " + startwert).aus, ohne.aus);
    EXPECT_EQ(Aufrufen(lauf + " --seed " + startwert + " --teil 1/2").aus + "\n"
                  + Aufrufen(lauf + " --seed " + startwert + " --teil 2/2").aus,
              ohne.aus);
}

// --schwierigkeit: every puzzle is rated so by --loesungsweg of its own
// reading job; the run repeats at any thread count; a level the options do not
// reach is said so.
TEST(FormenErfinden, SchwierigkeitWieDerLoesungsweg)
{
    const struct {
        std::string argumente;
        std::string job;
        int von;
        int bis;
    } faelle[] = {
        {"--form division --symbole fragezeichen --schwierigkeit 4-5 --anzahl 2 --seed 9", "--schriftlich", 4, 5},
        {"--form multiplikation --schwierigkeit 1 --anzahl 3 --seed 10", "--schriftlich", 1, 1},
        {"--form gitter --symbole bilder --schwierigkeit=2-3 --anzahl 3 --seed 11", "--gitter", 2, 3},
        {"--form gitter --schwierigkeit 4 --anzahl 2 --seed 12", "--gitter", 4, 4},
        {"--form division --stellen 4-6,1-3 --schwierigkeit 4 --anzahl 2 --seed 13", "--schriftlich", 4, 4},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.argumente);
        const TAufruf aufruf = Aufrufen("--erfinden " + fall.argumente);
        ASSERT_EQ(aufruf.status, 0) << aufruf.fehler;
        EXPECT_EQ(Aufrufen("--erfinden -j 3 " + fall.argumente).aus, aufruf.aus);
        for (const std::string& block : Bloecke(aufruf.aus)) {
            SCOPED_TRACE(block);
            const TAufruf weg = Aufrufen(fall.job + " - --loesungsweg", block);
            EXPECT_EQ(weg.status, 0);
            const auto stelle = weg.aus.rfind("Schwierigkeit: ");
            ASSERT_NE(stelle, std::string::npos) << weg.aus;
            const int stufe = weg.aus[stelle + 15] - '0';
            EXPECT_GE(stufe, fall.von);
            EXPECT_LE(stufe, fall.bis);
        }
    }
    // A level the form never reaches is refused before any try, saying how
    // high it goes; one it may reach but did not within its tries, after them.
    const struct {
        std::string argumente;
        std::string meldung;
    } unerreichbar[] = {
        {"--form gitter --schwierigkeit 5",
         "alphametik: Ein Gitter aus Buchstaben erreicht Schwierigkeit 5 nicht; höchstens 4.\n"},
        {"--form gitter --symbole fragezeichen --stellen 3-4 --schwierigkeit 3-5",
         "alphametik: Ein Gitter dieser Größe als Gerüst erreicht Schwierigkeit 3-5 nicht; höchstens 2.\n"},
        {"--form gitter --symbole bilder --rechenzeichen '*:' --schwierigkeit 4",
         "alphametik: Ein Gitter mit diesen Rechenzeichen aus Bildern erreicht Schwierigkeit 4 nicht; höchstens 3.\n"},
        {"--form division --schwierigkeit 5",
         "alphametik: Eine Division aus Buchstaben erreicht Schwierigkeit 5 nicht; höchstens 4.\n"},
        {"--form multiplikation --schwierigkeit 5-5",
         "alphametik: Eine Multiplikation aus Buchstaben erreicht Schwierigkeit 5 nicht; höchstens 4.\n"},
        {"--form gitter --rechenzeichen '*:' --schwierigkeit 3",
         "alphametik: Rätsel 1 ließ sich in 300 bewerteten Versuchen nicht mit Schwierigkeit 3 erfinden"},
    };
    for (const auto& fall : unerreichbar) {
        SCOPED_TRACE(fall.argumente);
        const TAufruf aufruf = Aufrufen("--erfinden --seed 1 " + fall.argumente);
        EXPECT_EQ(aufruf.status, 2);
        EXPECT_EQ(aufruf.aus, "");
        EXPECT_TRUE(aufruf.fehler.starts_with(fall.meldung)) << aufruf.fehler;
    }
}

TEST(FormenErfinden, Ablehnungen)
{
    const struct {
        std::string argumente;
        std::string meldung;
    } faelle[] = {
        {"--form kreis", "--form erwartet gitter, division oder multiplikation, nicht kreis."},
        {"--form gitter --schwierigkeit 0", "--schwierigkeit erwartet eine Stufe N oder N-M von 1 bis 5, nicht 0."},
        {"--form gitter --schwierigkeit 4-2", "--schwierigkeit erwartet eine Stufe N oder N-M von 1 bis 5, nicht 4-2."},
        {"--form division --schwierigkeit 6", "--schwierigkeit erwartet eine Stufe N oder N-M von 1 bis 5, nicht 6."},
        {"--form division --rechenzeichen +", "--rechenzeichen gilt nur für --form gitter."},
        {"--form gitter --rechenzeichen %", "--rechenzeichen erwartet Rechenzeichen aus + − × :"},
        {"--form gitter --ohne-rest", "--ohne-rest gilt nur für --form division."},
        {"--form gitter --gleiche-ziffern", "--gleiche-ziffern passt nicht zu --form"},
        {"--form gitter --vorgabe A=1", "--vorgabe passt nicht zu --form"},
        {"--form gitter --nur-anzahl", "--nur-anzahl passt nicht zu --erfinden --form"},
        {"--form gitter --hoechstens 2", "--hoechstens passt nicht zu --erfinden --form"},
        {"--form gitter --json --arbeitsblatt x.pdf", "--json und --arbeitsblatt schließen einander aus."},
        {"--form division --stellen 5", "--stellen erwartet für eine Division DIVIDEND,DIVISOR"},
        {"--form division --stellen 2,3", "Der Dividend braucht mehr Stellen als der Divisor."},
        {"--form gitter --stellen 0-3", "--stellen erwartet für ein Gitter N oder N-M"},
        {"--form division --symbole fragezeichen --basis 12", "geht --basis bis 10."},
        {"--form gitter --symbole fragezeichen --ziffern 1-9", "--ziffern gilt für Symbole"},
        {"--form gitter woerter.txt", "--erfinden --form nimmt keine Wortliste."},
        {"--form gitter --anzahl 0", "--anzahl erwartet eine Zahl von 1 bis"},
        {"--form gitter --seed x", "--seed erwartet eine Zahl von 0 bis 18446744073709551615, nicht x."},
        {"--form gitter --teil 3/2", "--teil erwartet K/N"},
        {"--form gitter --summanden 2", "--summanden"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.argumente);
        const TAufruf aufruf = Aufrufen("--erfinden " + fall.argumente);
        EXPECT_EQ(aufruf.status, 2);
        EXPECT_EQ(aufruf.aus, "");
        EXPECT_NE(aufruf.fehler.find(fall.meldung), std::string::npos) << aufruf.fehler;
    }
    // Sizes that leave no puzzle: the run says so and fails.
    const TAufruf keins = Aufrufen("--erfinden --form gitter --basis 2 --stellen 1 --seed 1");
    EXPECT_EQ(keins.status, 2);
    EXPECT_NE(keins.fehler.find("Rätsel 1 ließ sich in"), std::string::npos) << keins.fehler;
}

namespace {

// The output of a command run through the shell (for pdftotext and pdfinfo).
std::string Ausgabe(const std::string& befehl)
{
    std::string aus;
    FILE* rohr = ::popen(befehl.c_str(), "r");
    char puffer[4096];
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        aus.append(puffer, n);
    ::pclose(rohr);
    return aus;
}

// The pages of a PDF as text in the order of drawing (pdftotext -raw), a form
// feed between two.
std::vector<std::string> PdfSeiten(const std::filesystem::path& pdf)
{
    std::vector<std::string> seiten;
    const std::string text = Ausgabe("pdftotext -raw " + pdf.string() + " -");
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = std::min(text.find('\f', anfang), text.size());
        seiten.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return seiten;
}

// The first page headed "Lösungen", or the number of pages.
std::size_t ErsteLoesungsseite(const std::vector<std::string>& seiten)
{
    std::size_t seite = 0;
    while (seite < seiten.size() && seiten[seite].rfind("Lösungen", 0) != 0)
        ++seite;
    return seite;
}

// Runs of blanks as one: pdftotext spaces the columns of a layout its own way.
std::string Verdichtet(const std::string& text)
{
    std::string ergebnis;
    for (const char z : text) {
        if (z == ' ' && (ergebnis.empty() || ergebnis.back() == ' ' || ergebnis.back() == '\n'))
            continue;
        ergebnis.push_back(z);
    }
    return ergebnis;
}

std::vector<std::string> ZeilenVon(const std::string& block)
{
    std::vector<std::string> zeilen;
    std::istringstream ein(block);
    for (std::string zeile; std::getline(ein, zeile);)
        zeilen.push_back(Verdichtet(zeile));
    return zeilen;
}

// The filled layout of a puzzle, line by line.
std::vector<std::string> Ausgefuellt(const std::string& block, bool gitter)
{
    const auto text = *AusUtf8(block);
    const auto gelesen = gitter ? GitterLesen(text) : SchriftlichLesen(text);
    const auto& raetsel = std::get<TZahlenraetsel>(gelesen);
    const auto loesungen = RechnungLoesen(*std::get<0>(RechnungVorbereiten(raetsel.Rechnung, {})));
    std::vector<std::string> zeilen;
    for (const std::u32string& zeile : AusgefuelltesRaetsel(raetsel, loesungen.Loesung(0)))
        zeilen.push_back(Verdichtet(NachUtf8(zeile)));
    return zeilen;
}

}  // namespace

// The worksheet: A4 pages, the puzzles numbered first, the filled layouts on
// the pages after them, nothing of a solution on a page of puzzles.
TEST(FormenErfinden, ArbeitsblattMitLoesungenAmEnde)
{
    if (std::system("command -v pdftotext >/dev/null && command -v pdfinfo >/dev/null") != 0)
        GTEST_SKIP() << "pdftotext und pdfinfo fehlen (poppler-utils)";
    const auto pdf = std::filesystem::temp_directory_path() / ("arbeitsblatt_" + std::to_string(::getpid()) + ".pdf");
    for (const auto& [lauf, gitter, titel] :
         {std::tuple<std::string, bool, std::string>{"--form gitter --anzahl 14 --seed 3", true, "Zahlengitter"},
          {"--form division --symbole fragezeichen --anzahl 5 --seed 3", false, "Schriftliche Division"}}) {
        SCOPED_TRACE(lauf);
        const auto bloecke = Bloecke(Aufrufen("--erfinden " + lauf).aus);
        const TAufruf aufruf = Aufrufen("--erfinden " + lauf + " --arbeitsblatt " + pdf.string());
        ASSERT_EQ(aufruf.status, 0) << aufruf.fehler;
        EXPECT_EQ(aufruf.aus, "");
        EXPECT_NE(aufruf.fehler.find(std::to_string(bloecke.size()) + " Rätsel mit Lösungen in " + pdf.string()),
                  std::string::npos)
            << aufruf.fehler;
        EXPECT_NE(Ausgabe("pdfinfo " + pdf.string()).find("595.276 x 841.89 pts (A4)"), std::string::npos);

        // The pages as text in the order of drawing: each line of a layout a
        // line of its own, the first one after the puzzle's number.
        const std::vector<std::string> seiten = PdfSeiten(pdf);
        const std::size_t loesungsseite = ErsteLoesungsseite(seiten);
        ASSERT_GT(loesungsseite, 0U);
        ASSERT_LT(loesungsseite, seiten.size());
        std::vector<std::string> aufgaben;
        std::vector<std::string> loesungen;
        for (std::size_t s = 0; s < seiten.size(); ++s) {
            EXPECT_EQ(seiten[s].rfind((s < loesungsseite ? titel : "Lösungen") + " Seite " + std::to_string(s + 1), 0), 0U)
                << seiten[s];
            for (std::string zeile : ZeilenVon(seiten[s]))
                (s < loesungsseite ? aufgaben : loesungen).push_back(zeile);
        }
        const auto steht = [](const std::vector<std::string>& zeilen, const std::string& zeile) {
            return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
        };
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            SCOPED_TRACE(bloecke[i]);
            const std::string nummer = std::to_string(i + 1) + ". ";
            const std::vector<std::string> raetsel = ZeilenVon(bloecke[i]);
            const std::vector<std::string> gefuellt = Ausgefuellt(bloecke[i], gitter);
            ASSERT_EQ(raetsel.size(), gefuellt.size());
            EXPECT_TRUE(steht(aufgaben, nummer + raetsel[0]));
            EXPECT_TRUE(steht(loesungen, nummer + gefuellt[0]));
            for (std::size_t k = 1; k < raetsel.size(); ++k) {
                EXPECT_TRUE(steht(aufgaben, raetsel[k])) << raetsel[k];
                EXPECT_TRUE(steht(loesungen, gefuellt[k])) << gefuellt[k];
            }
            // What the solution fills in stands on no page of puzzles.
            for (std::size_t k = 0; k < raetsel.size(); ++k)
                if (gefuellt[k] != raetsel[k]) {
                    EXPECT_FALSE(steht(aufgaben, gefuellt[k])) << gefuellt[k];
                    EXPECT_FALSE(steht(aufgaben, nummer + gefuellt[k])) << gefuellt[k];
                }
        }
    }
    std::filesystem::remove(pdf);
    // "-" is standard output; a failed write there is status 3, as for every report.
    const TAufruf strom = Aufrufen("--erfinden --form gitter --anzahl 2 --seed 1 --arbeitsblatt - | pdftotext - -");
    EXPECT_EQ(strom.status, 0);
    EXPECT_NE(strom.aus.find("Zahlengitter"), std::string::npos) << strom.aus;
    EXPECT_NE(strom.aus.find("Lösungen"), std::string::npos) << strom.aus;
    const TAufruf voll = Aufrufen("--erfinden --form gitter --seed 1 --arbeitsblatt - >/dev/full");
    EXPECT_EQ(voll.status, 3);
    EXPECT_NE(voll.fehler.find("kein Platz mehr auf dem Gerät"), std::string::npos) << voll.fehler;
    // A file that cannot be written: the writer's reason, status 2.
    const TAufruf falsch = Aufrufen("--erfinden --form gitter --seed 1 --arbeitsblatt /nonexistent/blatt.pdf");
    EXPECT_EQ(falsch.status, 2);
    EXPECT_NE(falsch.fehler.find("Die Datei /nonexistent/blatt.pdf lässt sich nicht anlegen: den Ordner gibt es nicht."), std::string::npos)
        << falsch.fehler;
}

namespace {

// The explanation that solving the puzzle with --loesungsweg prints after its
// report: from the line "Lösungsweg:" on.
std::string Loesungsweg(const TAufruf& geloest)
{
    const std::size_t anfang = geloest.aus.find("\nLösungsweg:\n");
    EXPECT_NE(anfang, std::string::npos) << geloest.aus;
    return anfang == std::string::npos ? "" : geloest.aus.substr(anfang + 1);
}

std::string OhneLeerraum(const std::string& text)
{
    std::string ergebnis;
    for (const char z : text)
        if (z != ' ' && z != '\n')
            ergebnis.push_back(z);
    return ergebnis;
}

}  // namespace

// --loesungsweg with an inventor: each puzzle followed by the explanation that
// solving it with --loesungsweg prints, an empty line between two puzzles.
TEST(FormenErfinden, LoesungswegNachJedemRaetsel)
{
    const std::string lauf = "--erfinden --form gitter --anzahl 2 --seed 3";
    const auto bloecke = Bloecke(Aufrufen(lauf).aus);
    ASSERT_EQ(bloecke.size(), 2U);
    std::string erwartet;
    for (const std::string& block : bloecke)
        erwartet += (erwartet.empty() ? "" : "\n") + block + "\n" + Loesungsweg(Aufrufen("--gitter - --loesungsweg", block));
    const TAufruf mit = Aufrufen(lauf + " --loesungsweg");
    EXPECT_EQ(mit.status, 0) << mit.fehler;
    EXPECT_EQ(mit.aus, erwartet);

    const std::string woerter = "SEND\nMORE\nMONEY\nEINS\nZWEI\nDREI\nNEUN\n";
    const TAufruf liste = Aufrufen("--erfinden --hoechstens 2 -", woerter);
    std::istringstream zeilen(liste.aus);
    erwartet.clear();
    for (std::string aufgabe; std::getline(zeilen, aufgabe);)
        erwartet += (erwartet.empty() ? "" : "\n") + aufgabe + "\n\n" + Loesungsweg(Aufrufen("--loesungsweg '" + aufgabe + "'"));
    const TAufruf listeMit = Aufrufen("--erfinden --hoechstens 2 --loesungsweg -", woerter);
    EXPECT_EQ(listeMit.status, 0) << listeMit.fehler;
    EXPECT_EQ(listeMit.aus, erwartet);

    // The explanation has no place in a JSON line, and an estimate invents nothing.
    const TAufruf json = Aufrufen(lauf + " --json --loesungsweg");
    EXPECT_EQ(json.status, 2);
    EXPECT_NE(json.fehler.find("Die Option --json geht nicht mit --loesungsweg"), std::string::npos) << json.fehler;
    const TAufruf schaetzen = Aufrufen("--erfinden --schaetzen --arbeitsblatt x.pdf -", woerter);
    EXPECT_EQ(schaetzen.status, 2);
    EXPECT_NE(schaetzen.fehler.find("--arbeitsblatt passt nicht zu --schaetzen"), std::string::npos) << schaetzen.fehler;
}

// A worksheet with --loesungsweg: on the solution pages, after each filled
// layout, the whole explanation that solving the puzzle prints (its last lines
// "Lösung: …" and "Schwierigkeit: n" too), going on over page breaks; nothing of
// it on the pages of puzzles, and no word outside the margins.
TEST(FormenErfinden, ArbeitsblattMitLoesungsweg)
{
    if (std::system("command -v pdftotext >/dev/null") != 0)
        GTEST_SKIP() << "pdftotext fehlt (poppler-utils)";
    const auto pdf = std::filesystem::temp_directory_path() / ("loesungsweg_" + std::to_string(::getpid()) + ".pdf");
    const std::string woerter = "SEND\nMORE\nMONEY\nEINS\nZWEI\nDREI\nNEUN\n";
    const struct {
        std::string lauf;
        std::string job;  // how one puzzle of the plain run is solved
        bool seitenwechsel;  // an explanation spans a page break
    } faelle[] = {
        {"--form gitter --anzahl 3 --seed 3", "--gitter -", false},
        // Long explanations: several pages each.
        {"--form division --symbole fragezeichen --anzahl 2 --seed 3", "--schriftlich -", true},
        {"--hoechstens 3 -", "", true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.lauf);
        const bool liste = fall.job.empty();
        const std::string klartext = Aufrufen("--erfinden " + fall.lauf, liste ? woerter : "").aus;
        std::vector<std::string> raetsel = Bloecke(klartext);
        if (liste) {
            raetsel.clear();
            std::istringstream zeilen(klartext);
            for (std::string zeile; std::getline(zeilen, zeile);)
                raetsel.push_back(zeile);
        }
        ASSERT_GE(raetsel.size(), 2U);
        const TAufruf aufruf =
            Aufrufen("--erfinden --loesungsweg --arbeitsblatt " + pdf.string() + " " + fall.lauf, liste ? woerter : "");
        ASSERT_EQ(aufruf.status, 0) << aufruf.fehler;

        const std::vector<std::string> seiten = PdfSeiten(pdf);
        const std::size_t erste = ErsteLoesungsseite(seiten);
        ASSERT_GT(erste, 0U);
        ASSERT_LT(erste, seiten.size());
        // The solution pages as one text without blanks and line breaks (the
        // wrapping is the writer's), their headings left out; where each page begins.
        std::string loesungen;
        std::vector<std::size_t> seitenanfang;
        for (std::size_t s = erste; s < seiten.size(); ++s) {
            const std::string kopf = "Lösungen Seite " + std::to_string(s + 1) + "\n";
            ASSERT_EQ(seiten[s].rfind(kopf, 0), 0U) << seiten[s];
            seitenanfang.push_back(loesungen.size());
            loesungen += OhneLeerraum(seiten[s].substr(kopf.size()));
        }
        const auto seite = [&](std::size_t stelle) {
            return std::upper_bound(seitenanfang.begin(), seitenanfang.end(), stelle) - seitenanfang.begin();
        };
        std::string aufgabenseiten;
        for (std::size_t s = 0; s < erste; ++s)
            aufgabenseiten += seiten[s];
        EXPECT_EQ(aufgabenseiten.find("Lösungsweg"), std::string::npos);
        EXPECT_EQ(aufgabenseiten.find("Lösung:"), std::string::npos);
        EXPECT_EQ(aufgabenseiten.find("Schwierigkeit"), std::string::npos);

        bool gewechselt = false;
        std::size_t stelle = 0;
        for (std::size_t i = 0; i < raetsel.size(); ++i) {
            SCOPED_TRACE(raetsel[i]);
            const std::string weg = Loesungsweg(liste ? Aufrufen("--loesungsweg '" + raetsel[i] + "'")
                                                      : Aufrufen(fall.job + " --loesungsweg", raetsel[i]));
            // The solution found, in a case split indented.
            ASSERT_NE(weg.find("Lösung: "), std::string::npos) << weg;
            // Its number, then the explanation after the filled layout.
            const std::size_t nummer = loesungen.find(std::to_string(i + 1) + ".", stelle);
            ASSERT_NE(nummer, std::string::npos);
            const std::size_t anfang = loesungen.find(OhneLeerraum(weg), nummer);
            ASSERT_NE(anfang, std::string::npos) << weg;
            if (liste) {
                // A written addition: the words in a column, the sum below a rule;
                // filled in with the numbers of the explanation's solution.
                const auto alsSpalte = [](const std::string& zeile) {
                    const std::string summe = OhneLeerraum(zeile.substr(zeile.find('=') + 1));
                    const std::string summanden = OhneLeerraum(zeile.substr(0, zeile.find('=')));
                    std::size_t breite = summe.size();
                    for (std::size_t von = 0; von < summanden.size();) {
                        const std::size_t bis = std::min(summanden.find('+', von), summanden.size());
                        breite = std::max(breite, bis - von);
                        von = bis + 1;
                    }
                    return summanden + std::string(breite + 2, '-') + summe;
                };
                const std::size_t also = weg.find(", also ", weg.find("Lösung: "));
                const std::string zahlen = weg.substr(also + 7, weg.find(".\n", also) - also - 7);
                EXPECT_NE(OhneLeerraum(aufgabenseiten).find(alsSpalte(raetsel[i])), std::string::npos) << aufgabenseiten;
                EXPECT_EQ(OhneLeerraum(aufgabenseiten).find(alsSpalte(zahlen)), std::string::npos) << zahlen;
                EXPECT_NE(loesungen.substr(nummer, anfang - nummer).find(alsSpalte(zahlen)), std::string::npos) << zahlen;
            }
            stelle = anfang + OhneLeerraum(weg).size();
            gewechselt = gewechselt || seite(anfang) != seite(stelle - 1);
        }
        if (fall.seitenwechsel) {
            EXPECT_TRUE(gewechselt);
        }
        EXPECT_EQ(stelle, loesungen.size());

        // Every word inside the 20 mm margins of A4 (595.276 x 841.89 points).
        const std::string kaesten = Ausgabe("pdftotext -bbox " + pdf.string() + " -");
        std::size_t woerterZahl = 0;
        for (std::size_t w = kaesten.find("<word "); w != std::string::npos; w = kaesten.find("<word ", w + 1)) {
            const auto wert = [&](const std::string& name) {
                return std::stod(kaesten.substr(kaesten.find(name + "=\"", w) + name.size() + 2));
            };
            ++woerterZahl;
            EXPECT_GE(wert("xMin"), 56.0);
            EXPECT_LE(wert("xMax"), 595.276 - 56.0);
            EXPECT_GE(wert("yMin"), 56.0);
            EXPECT_LE(wert("yMax"), 841.89 - 56.0);
        }
        EXPECT_GT(woerterZahl, 100U);
    }
    std::filesystem::remove(pdf);
}

// The lines of an explanation for a worksheet: the text --loesungsweg prints,
// and marked (set monospaced) exactly the puzzle redrawn with the digits known,
// which alone has no word in small letters; in a case split too.
TEST(FormenErfinden, WegzeilenMarkierenDasNeuGezeichneteRaetsel)
{
    std::vector<TRechnung> rechnungen;
    for (const std::u32string text : {U"SEND+MORE=MONEY", U"SEND+SEND+EINS=DREI"})
        rechnungen.push_back(std::get<TRechnung>(RechnungLesen(text)));
    rechnungen.push_back(std::get<TZahlenraetsel>(GitterLesen(U"DQS + QL = DMB\n +    +     +\nML  + LL = SQ\n"
                                                              U" =    =     =\nDBB + RQ = DDG\n"))
                             .Rechnung);
    rechnungen.push_back(std::get<TZahlenraetsel>(SchriftlichLesen(U" ????? : ?0 = ???3\n-9?\n --\n  ???\n -3??\n"
                                                                   U"  ---\n   ?5?\n  -???\n   ---\n    ?6\n"))
                             .Rechnung);
    for (const TRechnung& rechnung : rechnungen) {
        SCOPED_TRACE(NachUtf8(rechnung.Symbole));
        const auto erklaerung = ErklaerungFinden(rechnung, {});
        ASSERT_TRUE(erklaerung);
        const std::vector<TWegzeile> zeilen = Wegzeilen(rechnung, {});
        ASSERT_EQ(zeilen.size(), erklaerung->Zeilen.size());
        std::size_t gezeichnet = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            const std::string& text = zeilen[i].Text;
            EXPECT_EQ(text, erklaerung->Zeilen[i]);
            const bool klein = std::any_of(text.begin(), text.end(), [](char z) { return z >= 'a' && z <= 'z'; });
            EXPECT_EQ(zeilen[i].Gezeichnet, text.starts_with("  ") && !klein) << text;
            gezeichnet += zeilen[i].Gezeichnet ? 1 : 0;
        }
        EXPECT_GT(gezeichnet, 0U);
    }
}
