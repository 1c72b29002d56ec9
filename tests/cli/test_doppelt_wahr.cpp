// alphametik --erfinden --doppelt-wahr as a user calls it: its lines are those of
// the library, in its order; wrong calls print nothing on standard output.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Aufrufen.h"
#include "DoppeltWahreSummen.h"
#include "Text.h"

namespace {

// Builds the expected standard output from the library's own results, so the tests cover the way
// from the options to the printed lines, whatever puzzles the library finds. von and bis are the
// fewest and the most summands, both included.
std::string Erwartet(TZahlsprache sprache, int von, int bis)
{
    std::string text;
    for (const auto& aufgabe : DoppeltWahreFinden(sprache, von, bis))
        text += NachUtf8(DoppeltWahrZeile(aufgabe)) + "\n";
    return text;
}

}  // namespace

TEST(DoppeltWahr, ListenDerSprachen)
{
    // Without --summanden the call must give the puzzles of two and three summands.
    const TAufruf de = Aufrufen("--erfinden --doppelt-wahr de");
    EXPECT_EQ(de.status, 0) << de.fehler;
    EXPECT_EQ(de.aus, Erwartet(TZahlsprache::Deutsch, 2, 3));
    // The line break put in front lets even the first line match, while a longer puzzle that ends
    // in EINS+EINS=ZWEI does not.
    EXPECT_NE(("\n" + de.aus).find("\nEINS+EINS=ZWEI  11 Lösungen  Vorschläge: E=4 I=2 N=6 N=7 S=1 W=5 W=9 Z=6 Z=8\n"),
              std::string::npos);
    EXPECT_EQ(de.fehler, "");

    // A single 3 means the range 3 to 3. Both values may follow "=" or a blank, and the two
    // options may come in either order.
    const TAufruf en = Aufrufen("--erfinden --summanden=3 --doppelt-wahr=en");
    EXPECT_EQ(en.status, 0) << en.fehler;
    EXPECT_EQ(en.aus, Erwartet(TZahlsprache::Englisch, 3, 3));
    EXPECT_NE(en.aus.find("SIX+SEVEN+SEVEN=TWENTY  "), std::string::npos);
    EXPECT_EQ(Aufrufen("--erfinden --doppelt-wahr en --summanden 2-3").aus, Erwartet(TZahlsprache::Englisch, 2, 3));
}

TEST(DoppeltWahr, FalscheAufrufe)
{
    // Meldung is only a part of the message: it is searched for in standard error, so the text
    // around it may differ.
    const struct {
        const char* Argumente;
        const char* Meldung;
    } faelle[] = {
        {"--erfinden --doppelt-wahr fr", "--doppelt-wahr erwartet de oder en, nicht fr."},
        {"--erfinden --doppelt-wahr", "--doppelt-wahr erwartet de oder en."},
        {"--erfinden --doppelt-wahr de liste.txt", "--doppelt-wahr nimmt keine Wortliste."},
        {"--erfinden --doppelt-wahr de --summanden 1", "--summanden erwartet eine Zahl oder einen Bereich wie 2-3"},
        {"--erfinden --doppelt-wahr de --summanden 3-2", "--summanden erwartet eine Zahl oder einen Bereich wie 2-3"},
        {"--erfinden --doppelt-wahr de --verschieden", "Unbekannte Option --verschieden"},
        {"--erfinden --doppelt-wahr de -j 2", "Unbekannte Option -j"},
        // After -- it is the name of a word list, which does not exist.
        {"--erfinden -- --doppelt-wahr", "Die Wortliste --doppelt-wahr lässt sich nicht lesen"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Argumente);
        const TAufruf aufruf = Aufrufen(fall.Argumente);
        EXPECT_EQ(aufruf.status, 2);
        EXPECT_EQ(aufruf.aus, "");
        EXPECT_NE(aufruf.fehler.find(fall.Meldung), std::string::npos) << aufruf.fehler;
    }
}
