#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "Divisionssuche.h"
#include "Eigensuche.h"
#include "Raetselsuche.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Zahlenraetsel.h"

// The written long division's own search against the engine on the same
// puzzle: the same solutions in the same order, for the examples, a table of
// layouts under every rule of a run, and random divisions written as a school
// writes them, masked with "?", letters and digits.

namespace {

std::size_t WieDieEngine(const std::string& text, const TRegeln& regeln = {})
{
    return WieDieEngine(DivisionSuchen, text, regeln);
}

}  // namespace

TEST(Divisionssuche, BeispieleWieDieEngine)
{
    std::size_t divisionen = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(BEISPIELE)) {
        SCOPED_TRACE(eintrag.path().string());
        std::ifstream datei(eintrag.path());
        std::stringstream inhalt;
        inhalt << datei.rdbuf();
        auto gelesen = SchriftlichLesen(*AusUtf8(inhalt.str()));
        if (!std::holds_alternative<TZahlenraetsel>(gelesen))
            gelesen = GitterLesen(*AusUtf8(inhalt.str()));
        ASSERT_TRUE(std::holds_alternative<TZahlenraetsel>(gelesen));
        const TZahlenraetsel& raetsel = std::get<TZahlenraetsel>(gelesen);
        const auto vorbereitet = RechnungVorbereiten(raetsel.Rechnung, TRegeln{});
        ASSERT_EQ(vorbereitet.index(), 0U);
        const TVorbereiteteRechnung& v = *std::get<0>(vorbereitet);
        const bool division = raetsel.Form == TRaetselForm::Schriftlich && raetsel.Rechenzeichen == U':';
        // Grids and multiplications are left to the engine.
        EXPECT_EQ(DivisionSuchen(raetsel, v).has_value(), division);
        EXPECT_TRUE(ZahlenraetselLoesen(raetsel, v).Ziffern == RechnungLoesen(v).Ziffern);
        if (division) {
            ++divisionen;
            EXPECT_EQ(WieDieEngine(inhalt.str()), 1U);
        }
    }
    EXPECT_GE(divisionen, 2U);
}

// Layouts of every kind (remainder or none, quotient digits 0 with and without a
// step of their own, a difference 0 written or left out, "?" skeletons with a few
// digits given, letters), each under the rules of a run.
TEST(Divisionssuche, TafelUnterAllenRegeln)
{
    const std::string hendess = " WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n";
    const std::string nullschritt = " ABCD : EF = AGC\n-AB\n --\n  GC\n  -G\n  --\n   CD\n  -CD\n  ---\n    G\n";
    const std::string ohneSchritt = " ABCD : A = EBBD\n-A\n -\n   CD\n  -CB\n   --\n    D\n";
    const std::string gemischt = " ABCBD : AB = ECCA\n-AB\n --\n  CC\n  -C\n  --\n   CBD\n   -BD\n   ---\n     C\n";
    const std::string restNull = " ABCD : AB = A0C\n-AB\n --\n   CD\n  -CD\n   --\n    E\n";
    const std::string skelett = " 2?0?2 : ?57 = 9?\n-2???\n ----\n   ??2\n  -?71\n   ---\n   1?1\n";
    const std::string differenzNull = " 9??? : ?? = ???\n-??\n --\n  0??\n  -??\n  ---\n    ?\n";
    const std::string nullAmEnde = " 2??? : ?? = ???\n-??\n --\n  0?\n  -0\n  --\n   ??\n   -0\n   --\n   ??\n";
    const std::string nachDemLetzten = " A??? : B = ???\n-??\n --\n    ?\n";
    const std::string einstellig = " ?? : ? = ?\n-??\n --\n  ?\n";
    const std::string nurUnbekannte = " ??? : ?? = ??\n-??\n --\n  ??\n -??\n  --\n   ?\n";
    TafelWieDieEngine(DivisionSuchen, {
        {"Buchstaben", hendess, {}, 1},
        {"Buchstaben, führende Nullen", hendess, MitNullen(), SIZE_MAX},
        {"Buchstaben, Vorgabe", hendess, Vorgabe(U'W', 2), 1},
        {"Buchstaben, falsche Vorgabe", hendess, Vorgabe(U'W', 3), 0},
        {"Buchstaben, ohne 9", hendess, Ziffernmenge(0x1FF), 0},
        {"Nullschritt", nullschritt, {}, 2},
        {"Nullschritt, gleiche Ziffern", nullschritt, Gleiche(), SIZE_MAX},
        {"Nullschritt, führende Nullen", nullschritt, MitNullen(), SIZE_MAX},
        {"Nullschritt, Basis 12", nullschritt, Basis(12), SIZE_MAX},
        {"Nullschritt, Basis 9", nullschritt, Basis(9), SIZE_MAX},
        {"Ohne Schritt für die 0", ohneSchritt, {}, 3},
        {"Ohne Schritt, gleiche Ziffern", ohneSchritt, Gleiche(), SIZE_MAX},
        {"Ohne Schritt, führende Nullen", ohneSchritt, MitNullen(), SIZE_MAX},
        {"Ohne Schritt, Basis 16", ohneSchritt, Basis(16), SIZE_MAX},
        {"Ohne Schritt, Vorgabe", ohneSchritt, Vorgabe(U'E', 1), SIZE_MAX},
        {"Beide Weisen", gemischt, {}, 1},
        {"Beide Weisen, gleiche Ziffern", gemischt, Gleiche(), SIZE_MAX},
        {"Beide Weisen, Basis 14", gemischt, Basis(14), SIZE_MAX},
        {"Rest 0", restNull, {}, 4},
        {"Rest 0, gleiche Ziffern", restNull, Gleiche(), SIZE_MAX},
        {"Rest 0, ohne 5", restNull, Ziffernmenge(0x3DF), SIZE_MAX},
        {"Rest 0, 0 bis 7", restNull, Ziffernmenge(0xFF), SIZE_MAX},
        {"Skelett mit Ziffern", skelett, {}, 10},
        {"Skelett, führende Nullen", skelett, MitNullen(), SIZE_MAX},
        {"Differenz 0 geschrieben", differenzNull, {}, 894},
        {"Differenz 0, führende Nullen", differenzNull, MitNullen(), SIZE_MAX},
        {"Nullschritt am Ende", nullAmEnde, {}, 155},
        {"Null nach dem letzten Schritt", nachDemLetzten, {}, 336},
        {"Null nach dem letzten Schritt, gleiche Ziffern", nachDemLetzten, Gleiche(), SIZE_MAX},
        {"Null nach dem letzten Schritt, Basis 3", nachDemLetzten, Basis(3), SIZE_MAX},
        {"Einstellig", einstellig, {}, SIZE_MAX},
        {"Einstellig, führende Nullen", einstellig, MitNullen(), SIZE_MAX},
        {"Einstellig, Basis 3", einstellig, Basis(3), SIZE_MAX},
        {"Einstellig, Basis 36", einstellig, Basis(36), SIZE_MAX},
        {"Nur Unbekannte, Basis 5, führende Nullen", nurUnbekannte, BasisMitNullen(5), SIZE_MAX},
        {"Nur Unbekannte, Basis 4", nurUnbekannte, Basis(4), SIZE_MAX},
        {"Nur Unbekannte", nurUnbekannte, {}, 6616},
        {"Nur Unbekannte, Basis 6", nurUnbekannte, Basis(6), SIZE_MAX},
        {"Ziffern allein", " 4836 : 12 = 403\n-48\n --\n  03\n  -0\n  --\n   36\n  -36\n  ---\n    0\n", {}, 1},
        {"Ziffern allein, falsch", " 4836 : 12 = 404\n-48\n --\n  03\n  -0\n  --\n   36\n  -36\n  ---\n    0\n", {}, 0},
    });
}

namespace {

// A division written as a school writes it: each quotient digit 0 after the
// first either without a step (its digit brought down with the next) or with the
// subtrahend 0, and a difference 0 before brought-down digits written or left
// out, each chosen by the generator.
std::string SchulDivision(unsigned long long dividend, unsigned long long divisor, std::mt19937& zufall)
{
    const std::string ziffern = std::to_string(dividend);
    const std::size_t n = ziffern.size();
    const auto wahl = [&zufall]() { return (zufall() & 1U) != 0; };
    const auto rechtsbuendig = [](const std::string& zahl, std::size_t ende, const char* vorn) {
        const std::string text = vorn + zahl;
        return std::string(ende + 1 - text.size(), ' ') + text;
    };
    std::size_t p = 0;
    unsigned long long w = 0;
    while (w < divisor)
        w = w * 10 + static_cast<unsigned long long>(ziffern[p++] - '0');
    std::string quotient;
    std::vector<std::string> zeilen;
    while (true) {
        const unsigned long long q = w / divisor;
        quotient += static_cast<char>('0' + q);
        const std::string abzug = std::to_string(q * divisor);
        zeilen.push_back(rechtsbuendig(abzug, p, "-"));
        zeilen.push_back(rechtsbuendig(std::string(abzug.size(), '-'), p, ""));
        const unsigned long long d = w - q * divisor;
        if (p == n) {
            zeilen.push_back(rechtsbuendig(std::to_string(d), p, ""));
            break;
        }
        // The next digit comes down; for a quotient digit 0 without a step of
        // its own the one after it as well.
        std::string geholt;
        unsigned long long t = d;
        while (true) {
            geholt += ziffern[p];
            t = t * 10 + static_cast<unsigned long long>(ziffern[p++] - '0');
            if (t >= divisor || p == n || wahl())
                break;
            quotient += '0';
        }
        zeilen.push_back(rechtsbuendig(d > 0 ? std::to_string(d) + geholt : wahl() ? "0" + geholt : std::to_string(t), p,
                                       ""));
        // A last quotient digit 0 without a step: the line is the remainder.
        if (t < divisor && p == n && wahl()) {
            quotient += '0';
            break;
        }
        w = t;
    }
    std::string text = " " + ziffern + " : " + std::to_string(divisor) + " = " + quotient + "\n";
    for (const std::string& zeile : zeilen)
        text += zeile + "\n";
    return text;
}

}  // namespace

TEST(Divisionssuche, ZufallsdivisionenWieDieEngine)
{
    std::mt19937 zufall(20270104);
    for (int fall = 0; fall < 120; ++fall) {
        const unsigned long long divisor = 2 + zufall() % (fall % 3 == 0 ? 9 : fall % 3 == 1 ? 98 : 400);
        // Every other case a quotient with many digits 0, half of them without remainder.
        unsigned long long dividend = divisor + zufall() % (fall % 2 == 0 ? 9000 : 90000);
        if (fall % 2 == 1) {
            unsigned long long quotient = 1 + zufall() % 9;
            for (auto stellen = 1 + zufall() % 3; stellen > 0; --stellen)
                quotient = quotient * 10 + (zufall() % 2 == 0 ? 0 : zufall() % 10);
            dividend = divisor * quotient + (fall % 4 == 1 ? 0 : zufall() % divisor);
        }
        const std::string geschrieben = SchulDivision(dividend, divisor, zufall);
        SCOPED_TRACE(geschrieben);
        // The division as written is its own only solution.
        EXPECT_EQ(WieDieEngine(geschrieben), 1U);
        const std::string text = Maskiert(geschrieben, fall % 4 == 0 ? 5 : 2, fall % 4 == 0 ? 0 : 4, zufall);
        const TRegeln regeln = fall % 5 == 0 ? MitNullen() : fall % 7 == 0 ? Gleiche() : TRegeln{};
        // The numbers written are among the solutions (with equal digits allowed
        // too); the letters stand for distinct digits.
        const std::size_t n = WieDieEngine(text, regeln);
        EXPECT_GE(n, 1U) << text;
    }
}

// The progress hook stops the division's search as it stops the engine's.
TEST(Divisionssuche, FortschrittHaeltAn)
{
    FortschrittHaeltAn(DivisionSuchen, " ???? : ?? = ??\n-???\n ---\n  ???\n -???\n  ---\n   ??\n", 239265);
}
