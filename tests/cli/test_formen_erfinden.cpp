#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "Aufrufen.h"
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

TEST(FormenErfinden, Ablehnungen)
{
    const struct {
        std::string argumente;
        std::string meldung;
    } faelle[] = {
        {"--form kreis", "--form erwartet gitter, division oder multiplikation, nicht kreis."},
        {"--form gitter --schwierigkeit 2", "--schwierigkeit gibt es für --form noch nicht"},
        {"--form division --rechenzeichen +", "--rechenzeichen gilt nur für --form gitter."},
        {"--form gitter --rechenzeichen %", "--rechenzeichen erwartet Rechenzeichen aus + − × :"},
        {"--form gitter --ohne-rest", "--ohne-rest gilt nur für --form division."},
        {"--form gitter --gleiche-ziffern", "--gleiche-ziffern passt nicht zu --form"},
        {"--form gitter --vorgabe A=1", "--vorgabe passt nicht zu --form"},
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
