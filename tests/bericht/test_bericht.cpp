// The closing texts of a run, as every front writes them: for each way a run
// ends, the completion message in its three forms, and the summary lines.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "Bericht.h"
#include "Text.h"

namespace {

struct TSchluss {
    const char* name;
    std::uint64_t anzahl;
    bool mehrUebrig;
    const char* meldung;  // Schlussmeldung
};

const TSchluss Schluesse[] = {
    {"Keine", 0, false, "Fertig mit der Suche!\nEs gibt KEINE Lösung.\n"},
    {"GenauEine", 1, false, "Fertig mit der Arbeit!\nEs gibt genau eine Lösung.\n"},
    {"Zwei", 2, false, "Fertig mit der Arbeit!\nEs gibt 2 Lösungen.\n"},
    {"Viele", 3628800, false, "Fertig mit der Arbeit!\nEs gibt 3628800 Lösungen.\n"},
    {"NachDerErstenAngehalten", 1, true,
     "Angehalten nach der ersten Lösung (--hoechstens)!\nEs gibt mehr als eine Lösung.\n"},
    {"NachZweiAngehalten", 2, true, "Angehalten nach 2 Lösungen (--hoechstens)!\nEs gibt mehr als 2 Lösungen.\n"},
    {"NachVielenAngehalten", 10000000000ULL, true,
     "Angehalten nach 10000000000 Lösungen (--hoechstens)!\nEs gibt mehr als 10000000000 Lösungen.\n"},
};

}  // namespace

TEST(Bericht, SchlussmeldungJeAusgangDesLaufs)
{
    for (const TSchluss& fall : Schluesse) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(Schlussmeldung(fall.anzahl, fall.mehrUebrig), fall.meldung);
    }
}

// The window's message box joins the two lines by a carriage return alone, the
// number puzzle window's status line by a blank; the words are the same.
TEST(Bericht, AbschlussmeldungImMeldungsfensterUndAufEinerZeile)
{
    struct TFall {
        std::int64_t anzahl;
        const char* fenster;
        const char* einzeilig;
    };
    const TFall faelle[] = {
        {0, "Fertig mit der Suche!\rEs gibt KEINE Lösung.", "Fertig mit der Suche! Es gibt KEINE Lösung."},
        {1, "Fertig mit der Arbeit!\rEs gibt genau eine Lösung.",
         "Fertig mit der Arbeit! Es gibt genau eine Lösung."},
        {12, "Fertig mit der Arbeit!\rEs gibt 12 Lösungen.", "Fertig mit der Arbeit! Es gibt 12 Lösungen."},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.anzahl);
        EXPECT_EQ(NachUtf8(Abschlussmeldung(fall.anzahl)), fall.fenster);
        EXPECT_EQ(EinzeiligeAbschlussmeldung(static_cast<std::uint64_t>(fall.anzahl)), fall.einzeilig);
    }
}

TEST(Bericht, SummenzeilenNachDerMeldung)
{
    using std::chrono::milliseconds;
    struct TFall {
        milliseconds dauer;
        int symbole;
        const char* zeilen;
    };
    const TFall faelle[] = {
        {milliseconds(3 * 60000 + 7250), 8, "Laufzeit 03.07.250\nAnzahl Symbole 8\n"},
        {milliseconds(0), 1, "Laufzeit 00.00.000\nAnzahl Symbole 1\n"},
        {milliseconds(-3), 0, "Laufzeit 00.00.000\nAnzahl Symbole 0\n"},  // a clock set back
        // Hours are not written.
        {milliseconds(2 * 3600000 + 59 * 60000 + 59999), 36, "Laufzeit 59.59.999\nAnzahl Symbole 36\n"},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.zeilen);
        EXPECT_EQ(Summenzeilen(fall.dauer, fall.symbole), fall.zeilen);
    }
}

TEST(Bericht, UngezeigteLoesungenNurWennWelcheFehlen)
{
    EXPECT_EQ(UngezeigteLoesungen(0, 1000), "");
    EXPECT_EQ(UngezeigteLoesungen(1000, 1000), "");
    EXPECT_EQ(UngezeigteLoesungen(1250, 1000),
              "… und 250 weitere Lösungen; das Fenster zeigt die ersten 1000.\n\n");
    // One left out is one more solution, not "1 weitere Lösungen".
    EXPECT_EQ(UngezeigteLoesungen(1001, 1000), "… und 1 weitere Lösung; das Fenster zeigt die ersten 1000.\n\n");
}
