#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "Eintrag.h"
#include "Pruefen.h"
#include "Sammlung.h"

// Every puzzle of the collection, every step held against all its solutions;
// prints the spread of difficulty.
TEST(Erklaerung, JedeAufgabeDerSammlung)
{
    std::map<int, int> stufen;
    for (const auto& eintrag : Sammlung()) {
        if (IstKopfzeile(eintrag))
            continue;
        stufen[ErklaerungPruefen(eintrag).Schwierigkeit]++;
    }
    for (const auto& [stufe, anzahl] : stufen)
        std::printf("Schwierigkeit %d: %d Aufgaben\n", stufe, anzahl);
}
