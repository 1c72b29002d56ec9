#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <variant>

#include "Eintrag.h"
#include "Pruefen.h"
#include "Sammlung.h"
#include "Text.h"

// Every puzzle of the collection, every step held against all its solutions,
// and the early stop of SchwierigkeitHoechstens against the whole rating at
// the limits where it stops; prints the spread of difficulty.
TEST(Erklaerung, JedeAufgabeDerSammlung)
{
    std::map<int, int> stufen;
    for (const auto& eintrag : Sammlung()) {
        if (IstKopfzeile(eintrag))
            continue;
        const int stufe = ErklaerungPruefen(eintrag).Schwierigkeit;
        stufen[stufe]++;
        const TRechnung rechnung = std::get<TRechnung>(RechnungLesen(eintrag));
        // At 5 nothing stops early.
        for (int b = 1; b <= 4; ++b)
            EXPECT_EQ(SchwierigkeitHoechstens(rechnung, {}, b), stufe <= b) << NachUtf8(eintrag) << " bis " << b;
    }
    int alle = 0;
    for (const auto& [stufe, anzahl] : stufen) {
        std::printf("Schwierigkeit %d: %d Aufgaben\n", stufe, anzahl);
        alle += anzahl;
    }
    // The scale spreads the collection: every level occurs, the middle levels
    // hold most, 5 is kept for the few that need many or deep case splits.
    for (int b = 1; b <= 5; ++b)
        EXPECT_GT(stufen[b], 0) << b;
    EXPECT_GT(stufen[3] + stufen[4], alle / 2);
    EXPECT_LT(stufen[5], alle / 4);
}
