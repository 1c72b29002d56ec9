#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Divisionssuche.h"
#include "Eigensuche.h"
#include "Multiplikationssuche.h"
#include "Raetselorakel.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Zahlenraetsel.h"

// The written multiplication's own search against the engine on the same
// puzzle (the same solutions in the same order) and, under the standard rules,
// against the brute force of the layout: a table of layouts under every rule of a
// run, and random multiplications written as a school writes them, masked with
// "?", letters and digits.

namespace {

std::size_t WieDieEngine(const std::string& text, const TRegeln& regeln = {})
{
    return WieDieEngine(MultiplikationSuchen, text, regeln);
}

// The search's solutions are the brute force's, under the standard rules.
void WieDieBruteForce(const std::string& text)
{
    SCOPED_TRACE(text);
    const auto raetsel = Gelesen(text);
    if (!raetsel)
        return;
    const auto vorbereitet = RechnungVorbereiten(raetsel->Rechnung, TRegeln{});
    ASSERT_EQ(vorbereitet.index(), 0U);
    const auto eigen = MultiplikationSuchen(*raetsel, *std::get<0>(vorbereitet));
    ASSERT_TRUE(eigen);
    std::vector<std::uint8_t> brute;
    for (const TOrakelloesung& loesung : MultiplikationsOrakel(*AusUtf8(text)))
        brute.insert(brute.end(), loesung.begin(), loesung.end());
    EXPECT_TRUE(eigen->Ziffern == brute) << eigen->Anzahl() << " Lösungen gefunden";
}

}  // namespace

TEST(Multiplikationssuche, NurMultiplikationen)
{
    // Grids and divisions are not taken; the division's search takes no multiplication.
    const auto mal = Gelesen("ABC · BA\n    DEB\n     FDA\n    ----\n    GAHA\n");
    const auto geteilt = Gelesen(" WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n");
    ASSERT_TRUE(mal && geteilt);
    const auto gitter = GitterLesen(U"ABC + DDE = FCF\n +     +     +\nCB  + BGE = BCA\n =     =     =\nAEE + CBG = DGAE\n");
    ASSERT_TRUE(std::holds_alternative<TZahlenraetsel>(gitter));
    for (const TZahlenraetsel* r : {&*mal, &*geteilt, &std::get<TZahlenraetsel>(gitter)}) {
        const auto vorbereitet = RechnungVorbereiten(r->Rechnung, TRegeln{});
        ASSERT_EQ(vorbereitet.index(), 0U);
        EXPECT_EQ(MultiplikationSuchen(*r, *std::get<0>(vorbereitet)).has_value(), r == &*mal);
        EXPECT_EQ(DivisionSuchen(*r, *std::get<0>(vorbereitet)).has_value(), r == &*geteilt);
    }
}

// Letters, picture symbols with "+" before the rows and dashes under the
// factors, a digit 0 in the second factor (its row the single cell 0), a
// one-digit second factor (the product at once), skeletons of "?" with a few
// digits given, literal digits alone, each under the rules of a run.
TEST(Multiplikationssuche, TafelUnterAllenRegeln)
{
    const std::string mal = "ABC · BA\n    DEB\n     FDA\n    ----\n    GAHA\n";
    const std::string bilder = " ●▲■ * ▲●\n ---------\n     ★◆▲\n     +♥★●\n     ----\n     ♣●♦●\n";
    const std::string null = "AB · C0D\n    ?C\n      0\n      ?B\n    ----\n    ????\n";
    const std::string einstellig = " ??? × ?\n -----\n    ?0?3\n";
    const std::string buchstabeEinstellig = "ABC × D\n   ----\n   AEFC\n";
    const std::string skelett = "??? · ??\n    ???\n    ????\n   -----\n   ?????\n";
    // 347 * 29 = 10063: 694 under the 2, 3123 under the 9.
    const std::string ziffern = "??7 ⋅ 2?\n    ???\n    ?1??\n   -----\n   ??0?3\n";
    const std::string kurz = "A · BC\n   ?A\n   +?B\n   ---\n   ???\n";
    TafelWieDieEngine(MultiplikationSuchen, {
        {"Buchstaben", mal, {}, 1},
        {"Buchstaben, führende Nullen", mal, MitNullen(), SIZE_MAX},
        {"Buchstaben, gleiche Ziffern", mal, Gleiche(), SIZE_MAX},
        {"Buchstaben, Vorgabe", mal, Vorgabe(U'A', 3), 1},
        {"Buchstaben, falsche Vorgabe", mal, Vorgabe(U'A', 4), 0},
        {"Buchstaben, ohne 7", mal, Ziffernmenge(0x37F), 0},
        {"Buchstaben, Basis 12", mal, Basis(12), SIZE_MAX},
        {"Buchstaben, Basis 16", mal, Basis(16), SIZE_MAX},
        {"Bildsymbole, Plus und Striche", bilder, {}, 1},
        {"Bildsymbole, Basis 9", bilder, Basis(9), SIZE_MAX},
        {"Null im zweiten Faktor", null, {}, 2},
        {"Null im zweiten Faktor, gleiche Ziffern", null, Gleiche(), SIZE_MAX},
        {"Null im zweiten Faktor, führende Nullen", null, MitNullen(), SIZE_MAX},
        {"Null im zweiten Faktor, Basis 8", null, Basis(8), SIZE_MAX},
        {"Einstelliger Faktor", einstellig, {}, 24},
        {"Einstelliger Faktor, führende Nullen", einstellig, MitNullen(), SIZE_MAX},
        {"Einstelliger Faktor, Basis 16", einstellig, Basis(16), SIZE_MAX},
        {"Einstelliger Faktor, Basis 5", einstellig, Basis(5), SIZE_MAX},
        {"Einstelliger Faktor, Buchstaben", buchstabeEinstellig, {}, 31},
        {"Einstelliger Faktor, Buchstaben, Basis 36", buchstabeEinstellig, Basis(36), SIZE_MAX},
        {"Einstelliger Faktor, Buchstaben, 1 bis 9", buchstabeEinstellig, Ziffernmenge(0x3FE), SIZE_MAX},
        {"Nur Unbekannte", skelett, {}, 4243},
        {"Nur Unbekannte, Basis 7", skelett, Basis(7), SIZE_MAX},
        {"Nur Unbekannte, Basis 6, führende Nullen", skelett, BasisMitNullen(6), SIZE_MAX},
        {"Skelett mit Ziffern", ziffern, {}, 1},
        {"Skelett mit Ziffern, führende Nullen", ziffern, MitNullen(), SIZE_MAX},
        {"Einstelliger erster Faktor", kurz, {}, 4},
        {"Einstelliger erster Faktor, führende Nullen", kurz, MitNullen(), SIZE_MAX},
        {"Einstelliger erster Faktor, Basis 5", kurz, Basis(5), SIZE_MAX},
        {"Keine Lösung", "ABC · BA\n    DEB\n     FDA\n    ----\n    GAHB\n", {}, 0},
        {"Ziffern allein", "321 · 23\n    642\n     963\n    ----\n    7383\n", {}, 1},
        {"Ziffern allein, falsch", "321 · 23\n    642\n     963\n    ----\n    7384\n", {}, 0},
    });
    for (const std::string& text : {mal, bilder, null, einstellig, buchstabeEinstellig, skelett, ziffern, kurz})
        WieDieBruteForce(text);
}

namespace {

// A multiplication written as a school writes it: the first factor times each
// digit of the second, each row ending under its digit (0 for a digit 0), a
// "+" before a row and dashes under the factors where the generator chooses,
// then the sum; a one-digit second factor has the product at once. The sign
// and the indent are chosen too.
std::string SchulMultiplikation(unsigned long long a, unsigned long long b, std::mt19937& zufall)
{
    const auto wahl = [&zufall]() { return (zufall() & 1U) != 0; };
    const std::vector<std::string> zeichen = {"·", "*", "×", "⋅"};
    const std::string einzug(zufall() % 3, ' ');
    const std::string erster = std::to_string(a);
    const std::string zweiter = std::to_string(b);
    // Columns count code points: the sign is one.
    const std::size_t spalte = einzug.size() + erster.size() + 3;
    const auto rechtsbuendig = [](const std::string& zahl, std::size_t ende, const char* vorn) {
        const std::string text = vorn + zahl;
        return std::string(ende + 1 - text.size(), ' ') + text + "\n";
    };
    std::string text = einzug + erster + " " + zeichen[zufall() % zeichen.size()] + " " + zweiter + "\n";
    const std::size_t rechts = spalte + zweiter.size() - 1;
    if (wahl())
        text += std::string(rechts + 1, '-') + "\n";
    if (zweiter.size() > 1) {
        for (std::size_t j = 0; j < zweiter.size(); ++j)
            text += rechtsbuendig(std::to_string(a * static_cast<unsigned long long>(zweiter[j] - '0')), spalte + j,
                                  j > 0 && wahl() ? "+" : "");
        text += std::string(rechts + 1, '-') + "\n";
    }
    return text + rechtsbuendig(std::to_string(a * b), rechts, "");
}

unsigned long long Zufallszahl(int stellen, std::mt19937& zufall)
{
    unsigned long long zahl = 1 + zufall() % 9;
    for (int i = 1; i < stellen; ++i)
        zahl = zahl * 10 + (zufall() % 4 == 0 ? 0 : zufall() % 10);
    return zahl;
}

}  // namespace

TEST(Multiplikationssuche, ZufallsmultiplikationenWieDieEngine)
{
    std::mt19937 zufall(20270104);
    for (int fall = 0; fall < 150; ++fall) {
        const int ersteStellen = 1 + static_cast<int>(zufall() % 4);
        const int zweiteStellen = 1 + static_cast<int>(zufall() % 3);
        const unsigned long long a = Zufallszahl(ersteStellen, zufall);
        const unsigned long long b = Zufallszahl(zweiteStellen, zufall);
        const std::string geschrieben = SchulMultiplikation(a, b, zufall);
        SCOPED_TRACE(geschrieben);
        // The multiplication as written is its own only solution.
        EXPECT_EQ(WieDieEngine(geschrieben), 1U);
        // Many "?" on small factors, a few with letters on the larger ones.
        const bool klein = ersteStellen + zweiteStellen <= 4;
        const std::string text = Maskiert(geschrieben, klein ? 5 : 2, klein ? 1 : 4, zufall);
        const TRegeln regeln = fall % 5 == 0 ? MitNullen() : fall % 7 == 0 ? Gleiche() : TRegeln{};
        // The numbers written are among the solutions; the letters stand for
        // distinct digits.
        EXPECT_GE(WieDieEngine(text, regeln), 1U) << text;
        if (klein)
            WieDieBruteForce(text);
    }
}

// Factors of 17 to 19 digits: more places than 64 bits hold, searched in 128.
TEST(Multiplikationssuche, GrosseFaktorenWieDieEngine)
{
    std::mt19937 zufall(4711);
    for (const auto& [a, b] : {std::pair{123456789012345678ULL, 47ULL}, std::pair{98765432109876543ULL, 108ULL},
                               std::pair{1234567890123456789ULL, 7ULL}}) {
        const std::string geschrieben = SchulMultiplikation(a, b, zufall);
        SCOPED_TRACE(geschrieben);
        EXPECT_EQ(WieDieEngine(geschrieben), 1U);
        EXPECT_GE(WieDieEngine(Maskiert(geschrieben, 1, 6, zufall)), 1U);
    }
}

// The progress hook stops the multiplication's search as it stops the engine's.
TEST(Multiplikationssuche, FortschrittHaeltAn)
{
    // 340,249 solutions, as the engine counts them in 1.5 s.
    FortschrittHaeltAn(MultiplikationSuchen, "??? · ???\n   ????\n    ????\n     ????\n   ------\n   ??????\n", 340249);
}
