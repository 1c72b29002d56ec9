/*
 * Holds a puzzle layout's own search against the general engine and reports differences as gtest
 * failures. A layout is read from text and prepared under the rules of the run; engine, own search
 * and the entries of Raetselsuche.h then all work on that one prepared calculation. The engine's
 * result is the yardstick, down to the order of the solutions. The small builders at the end
 * supply rules and randomly masked layouts as input.
 */
#include "Eigensuche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

#include "Raetselsuche.h"
#include "Text.h"

// ADD_FAILURE records the refusal without leaving the function, as the ASSERT macros work only in
// functions returning void.
std::optional<TZahlenraetsel> Gelesen(const std::string& text)
{
    auto gelesen = SchriftlichLesen(*AusUtf8(text));
    if (const auto* fehler = std::get_if<TRaetselfehler>(&gelesen)) {
        ADD_FAILURE() << "abgelehnt: " << NachUtf8(RaetselfehlerText(*fehler)) << "\n" << text;
        return std::nullopt;
    }
    return std::get<TZahlenraetsel>(std::move(gelesen));
}

std::size_t WieDieEngine(TEigeneSuche suche, const std::string& text, const TRegeln& regeln)
{
    SCOPED_TRACE(text);
    const auto raetsel = Gelesen(text);
    if (!raetsel)
        return 0;
    const auto vorbereitet = RechnungVorbereiten(raetsel->Rechnung, regeln);
    // Alternative 0 holds the prepared calculation, the other one the error; v below refers into
    // it, so vorbereitet has to live as long as v is used.
    if (vorbereitet.index() != 0) {
        ADD_FAILURE() << "Regeln: " << NachUtf8(std::get<TRegelfehler>(vorbereitet).Text);
        return 0;
    }
    const TVorbereiteteRechnung& v = *std::get<0>(vorbereitet);
    const TRechnungsLoesungen engine = RechnungLoesen(v);
    // The empty third argument means no progress hook, so nothing can break the search off and
    // Abgebrochen has to stay false.
    const auto eigen = suche(*raetsel, v, {});
    if (!eigen) {
        ADD_FAILURE() << "die Rechnung nimmt ihre eigene Suche nicht";
        return 0;
    }
    EXPECT_FALSE(eigen->Abgebrochen);
    EXPECT_EQ(eigen->VariablenZahl, engine.VariablenZahl);
    EXPECT_EQ(eigen->Anzahl(), engine.Anzahl());
    EXPECT_TRUE(eigen->Ziffern == engine.Ziffern) << "andere Lösungen oder andere Reihenfolge";
    // The fronts' entries give the same: collected, streamed (in blocks too small
    // for the search's run as well, where the engine streams), counted with and
    // without a limit, and a receiver that stops at the second solution.
    EXPECT_TRUE(ZahlenraetselLoesen(*raetsel, v).Ziffern == engine.Ziffern);
    // A solution takes one byte per variable, so the receiver copies breite bytes from the pointer
    // it is handed.
    const auto breite = static_cast<std::size_t>(engine.VariablenZahl);
    for (const std::size_t block : {StromBlockBytes, std::size_t{64}}) {
        // The small block is tried only on layouts with at most 100 solutions.
        if (block < StromBlockBytes && engine.Anzahl() > 100)
            continue;
        std::vector<std::uint8_t> gestroemt;
        const TDurchlauf lauf = ZahlenraetselDurchlaufen(
            *raetsel, v,
            [&gestroemt, breite](const std::uint8_t* z) {
                gestroemt.insert(gestroemt.end(), z, z + breite);
                return true;
            },
            {}, block);
        EXPECT_EQ(lauf.Zahl, engine.Anzahl());
        EXPECT_FALSE(lauf.Angehalten);
        EXPECT_TRUE(gestroemt == engine.Ziffern) << "gestreamt in Blöcken von " << block << " Bytes";
    }
    // The lambda is const but its call operator is not, so a callee has to call a copy; both runs
    // thus count from 0. The first solution gives 1 < 2 and goes on, the second 2 < 2 and stops.
    const auto bisZweite = [n = 0](const std::uint8_t*) mutable { return ++n < 2; };
    const TDurchlauf angehalten = ZahlenraetselDurchlaufen(*raetsel, v, bisZweite);
    const TDurchlauf engineAngehalten = RechnungDurchlaufen(v, bisZweite);
    EXPECT_EQ(angehalten.Zahl, engineAngehalten.Zahl);
    EXPECT_EQ(angehalten.Angehalten, engineAngehalten.Angehalten);
    EXPECT_EQ(ZahlenraetselZaehlen(*raetsel, v).Zahl, engine.Anzahl());
    const TDurchlauf bisZwei = ZahlenraetselZaehlen(*raetsel, v, 2);
    const TDurchlauf engineBisZwei = RechnungZaehlen(v, 2);
    EXPECT_EQ(bisZwei.Zahl, engineBisZwei.Zahl);
    EXPECT_EQ(bisZwei.Angehalten, engineBisZwei.Angehalten);
    return engine.Anzahl();
}

void TafelWieDieEngine(TEigeneSuche suche, const std::vector<TSuchfall>& faelle)
{
    for (const TSuchfall& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        const std::size_t n = WieDieEngine(suche, fall.Text, fall.Regeln);
        // An EXPECT inside the loop lets the remaining cases run after a mismatch.
        if (fall.Loesungen != SIZE_MAX) {
            EXPECT_EQ(n, fall.Loesungen);
        }
    }
}

void FortschrittHaeltAn(TEigeneSuche suche, const std::string& text, std::size_t loesungen)
{
    SCOPED_TRACE(text);
    const auto raetsel = Gelesen(text);
    ASSERT_TRUE(raetsel);
    const auto vorbereitet = RechnungVorbereiten(raetsel->Rechnung, TRegeln{});
    ASSERT_EQ(vorbereitet.index(), 0U);
    std::uint64_t gemeldet = 0;
    // Returning false asks the search to stop. The layout must need at least 65536 nodes,
    // otherwise the hook is not called and gemeldet stays 0.
    const auto eigen = suche(*raetsel, *std::get<0>(vorbereitet), [&gemeldet](std::uint64_t knoten) {
        gemeldet = knoten;
        return false;
    });
    ASSERT_TRUE(eigen);
    EXPECT_TRUE(eigen->Abgebrochen);
    EXPECT_EQ(gemeldet, 65536U);
    const auto ganz = suche(*raetsel, *std::get<0>(vorbereitet), {});
    ASSERT_TRUE(ganz);
    EXPECT_FALSE(ganz->Abgebrochen);
    EXPECT_EQ(ganz->Anzahl(), loesungen);
}

TRegeln MitNullen()
{
    TRegeln r;
    r.FuehrendeNullen = true;
    return r;
}

TRegeln Gleiche()
{
    TRegeln r;
    r.Verschieden = false;
    return r;
}

TRegeln Basis(int basis)
{
    TRegeln r;
    r.Basis = basis;
    return r;
}

TRegeln BasisMitNullen(int basis)
{
    TRegeln r = Basis(basis);
    r.FuehrendeNullen = true;
    return r;
}

TRegeln Ziffernmenge(std::uint64_t menge)
{
    TRegeln r;
    r.Ziffern = menge;
    return r;
}

TRegeln Vorgabe(char32_t symbol, int ziffer)
{
    TRegeln r;
    r.Vorgaben.emplace_back(symbol, ziffer);
    return r;
}

// frage + buchstabe should not exceed 8; what is left of 8 is the share of digits kept.
std::string Maskiert(const std::string& text, int frage, int buchstabe, std::mt19937& zufall)
{
    // One shuffle per call fixes the letter of each digit: equal digits get equal letters,
    // different digits different ones.
    std::string buchstaben = "ABCDEFGHIJ";
    std::shuffle(buchstaben.begin(), buchstaben.end(), zufall);
    std::string ergebnis;
    for (const char z : text) {
        if (z < '0' || z > '9') {
            ergebnis += z;
            continue;
        }
        // With frage 2 and buchstabe 3, throws 0 and 1 give "?", 2 to 4 a letter, 5 to 7 keep the
        // digit.
        const int wurf = static_cast<int>(zufall() % 8);
        if (wurf < frage)
            ergebnis += '?';
        else if (wurf < frage + buchstabe)
            ergebnis += buchstaben[static_cast<std::size_t>(z - '0')];
        else
            ergebnis += z;
    }
    return ergebnis;
}
