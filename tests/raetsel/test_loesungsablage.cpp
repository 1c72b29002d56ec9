#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Ziffernsuche.h"

// The store of the written calculations' solutions against a plain sort of the
// rows: the same rows in the engine's (bytewise) order, for every packing of the
// digits into keys, runs long and short, rows sharing long prefixes, and the
// rows as found when the run was cut off.

namespace {

struct TFall {
    const char* Name;
    int Variablen;
    int Basis;
    std::size_t Zeilen;
    int Vorn;  // leading digits drawn from only two values, so that runs share prefixes
};

std::vector<std::uint8_t> Zufallszeilen(const TFall& fall, std::mt19937& zufall)
{
    std::vector<std::uint8_t> ziffern;
    for (std::size_t z = 0; z < fall.Zeilen; ++z)
        for (int i = 0; i < fall.Variablen; ++i) {
            const auto wert = i < fall.Vorn ? (zufall() % 2) * static_cast<unsigned>(fall.Basis - 1)
                                            : zufall() % static_cast<unsigned>(fall.Basis);
            ziffern.push_back(static_cast<std::uint8_t>(wert));
        }
    // Some rows twice: equal keys must come out as equal rows.
    const auto breite = static_cast<std::size_t>(fall.Variablen);
    for (std::size_t z = 0; z + 7 < fall.Zeilen; z += 7)
        std::copy_n(ziffern.begin() + static_cast<std::ptrdiff_t>(z * breite), breite,
                    ziffern.begin() + static_cast<std::ptrdiff_t>((z + 3) * breite));
    return ziffern;
}

// The rows as strings (the digits are below 36, so the order is the bytewise one).
std::vector<std::string> Zeilen(const std::vector<std::uint8_t>& ziffern, int variablen)
{
    std::vector<std::string> zeilen;
    const auto breite = static_cast<std::size_t>(variablen);
    for (std::size_t von = 0; von < ziffern.size(); von += breite)
        zeilen.emplace_back(ziffern.begin() + static_cast<std::ptrdiff_t>(von),
                            ziffern.begin() + static_cast<std::ptrdiff_t>(von + breite));
    return zeilen;
}

}  // namespace

TEST(Loesungsablage, SortiertWieDieZeilenBytweise)
{
    const TFall faelle[] = {
        {"eine_Variable", 1, 10, 50, 0},
        {"ein_Schluessel_Basis_10", 16, 10, 3000, 6},
        {"zwei_Schluessel_Basis_10", 22, 10, 5000, 8},
        {"Basis_2", 70, 2, 2000, 40},
        {"Basis_36_mit_Luecken", 23, 36, 4000, 12},
        {"Basis_7_vier_Schluessel", 80, 7, 1500, 30},
        {"breiter_als_vier_Schluessel", 70, 10, 1200, 20},
        {"kurzer_Lauf", 12, 16, 20, 4},
    };
    std::mt19937 zufall(20270104);
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const std::vector<std::uint8_t> ziffern = Zufallszeilen(fall, zufall);
        auto erwartet = Zeilen(ziffern, fall.Variablen);
        std::sort(erwartet.begin(), erwartet.end());
        for (const bool sortieren : {true, false}) {
            TLoesungsablage ablage(fall.Variablen, fall.Basis);
            for (std::size_t von = 0; von < ziffern.size(); von += static_cast<std::size_t>(fall.Variablen))
                ablage.Aufnehmen(ziffern.data() + von);
            TRechnungsLoesungen loesungen;
            loesungen.VariablenZahl = fall.Variablen;
            loesungen.Zahl = fall.Zeilen;
            ablage.Abgeben(loesungen, sortieren);
            if (sortieren)
                EXPECT_EQ(Zeilen(loesungen.Ziffern, fall.Variablen), erwartet);
            else
                EXPECT_EQ(loesungen.Ziffern, ziffern);
        }
    }
}
