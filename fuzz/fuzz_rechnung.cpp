// Feeds arbitrary text to the reader of puzzles of every shape and, when it is
// accepted, to the engine under rules taken from the first bytes. Every solution
// found must satisfy the relations exactly and the rules; where the brute force
// of the tests is cheap (its own reader and arithmetic, every assignment tried),
// the engine must find exactly its solutions, in the same order (for one equation
// of sums and differences up to 70,000 assignments: 4 letters in base 16); the streamed
// run in small blocks and the count must agree with the collected run.
// The companion's road holds too: a text that it gives to the addition's own search
// (an exact addition of words) must be read by the engine and get the engine's
// count under the standard rules.
// Input: byte 0 the rules (bit 0 equal digits, bit 1 leading zeros, bits 2-7 the
// base: 2 + value % 35), then the puzzle text (UTF-8, or one code point per byte);
// or, where byte 1 is 0xFF, the bytes after it build a sum of quotients
// (Bruchsumme), so that the bounds of such sums meet the brute force often.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Bruteforce.h"
#include "Eintrag.h"
#include "Loeser.h"
#include "Weg.h"
#include "Additionssicht.h"
#include "Rechnung.h"
#include "Rechnungssuche.h"
#include "Fuzzzeichen.h"
#include "Text.h"

namespace {

// Small exact additions: the addition's search and the engine count alike.
void WegPruefen(std::u32string_view text)
{
    if (!IstGenaueWortaddition(text))
        return;
    const auto gelesen = RechnungLesen(text);
    if (!std::holds_alternative<TRechnung>(gelesen))
        std::abort();  // the addition's search would solve what the engine refuses
    const std::u32string ohneLeerzeichen = OhneLeerzeichen(text);
    const TEintragAnsicht teile = EintragAnsehen(ohneLeerzeichen);
    TLoeser loeser;
    const bool bereit = !loeser.Vorbereiten(teile.Summanden, teile.Summe) && !loeser.WortTabellenBauen();
    // The view of the model is the run state's own preparation of the words.
    const auto sicht = AdditionsSicht(std::get<TRechnung>(gelesen));
    if (sicht.has_value() != bereit)
        std::abort();
    if (sicht) {
        if (sicht->Woerter.size() != loeser.Woerter.size() || sicht->SymbolZahl != loeser.SymbolZahl())
            std::abort();
        for (std::size_t i = 0; i < loeser.Woerter.size(); ++i) {
            const TWort& wort = sicht->Woerter[i];
            if (wort.Laenge != loeser.Woerter[i].Laenge || wort.Stelle != loeser.Woerter[i].Stelle)
                std::abort();
        }
    }
    if (!bereit || loeser.SymbolZahl() > 6 || teile.Summanden.size() > 200)
        return;
    const auto vorbereitet = RechnungVorbereiten(std::get<TRechnung>(gelesen), TRegeln{});
    if (vorbereitet.index() != 0)
        std::abort();
    const auto loesungen = RechnungLoesen(*std::get<0>(vorbereitet), 0, [](std::uint64_t) { return false; });
    if (loesungen.Abgebrochen)
        return;
    loeser.LoesungenBehalten = false;
    loeser.LaufBeginnen();
    loeser.Permutieren(loeser.SymbolZahl(), 10);
    if (static_cast<std::size_t>(loeser.LoesungsZahl) != loesungen.Anzahl())
        std::abort();
}

// A sum of two to four terms against a term, from bytes: per term one byte for its
// shape (bits 0-1: a number, a quotient, a product over a number, a number over a
// product; bit 2 a minus before it; bit 3 numbers of two cells), then one byte per
// cell (value % 8: the letters A to F, "?", or the literal digit of the next
// byte % 10); the byte after the terms picks the relation, then the right side.
std::u32string Bruchsumme(const std::uint8_t* daten, std::size_t groesse)
{
    std::size_t i = 0;
    const auto naechstes = [&]() { return i < groesse ? daten[i++] : std::uint8_t{0}; };
    std::u32string text;
    const auto glied = [&]() {
        const std::uint8_t art = naechstes();
        const int zellen = (art & 8) != 0 ? 2 : 1;
        const auto zahl = [&]() {
            for (int z = 0; z < zellen; ++z) {
                const auto zelle = static_cast<char32_t>(naechstes() % 8);
                if (zelle < 6)
                    text += U'A' + zelle;
                else if (zelle == 6)
                    text += U'?';
                else
                    text += U'0' + static_cast<char32_t>(naechstes() % 10);
            }
        };
        zahl();
        switch (art & 3) {
        case 1: text += U'/'; zahl(); break;
        case 2: text += U'*'; zahl(); text += U'/'; zahl(); break;
        case 3: text += U"/("; zahl(); text += U'*'; zahl(); text += U')'; break;
        default: break;
        }
        return (art & 4) != 0;
    };
    const int glieder = 2 + naechstes() % 3;
    for (int g = 0; g < glieder; ++g) {
        const std::size_t anfang = text.size();
        if (glied())
            text.insert(anfang, 1, U'-');
        else if (g > 0)
            text.insert(anfang, 1, U'+');
    }
    static const char32_t* const beziehungen[] = {U"=", U"=", U"<", U">=", U"<=", U">", U"!=", U"="};
    text += beziehungen[naechstes() % 8];
    glied();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse < 1)
        return 0;
    TRegeln regeln;
    regeln.Verschieden = (daten[0] & 1) == 0;
    regeln.FuehrendeNullen = (daten[0] & 2) != 0;
    regeln.Basis = 2 + (daten[0] >> 2) % 35;
    const std::u32string text =
        groesse >= 2 && daten[1] == 0xFF
            ? Bruchsumme(daten + 2, groesse - 2)
            : FuzzZeichen(std::string_view(reinterpret_cast<const char*>(daten + 1), groesse - 1));
    WegPruefen(text);

    const auto gelesen = RechnungLesen(text);
    if (!std::holds_alternative<TRechnung>(gelesen))
        return 0;
    const TRechnung& rechnung = std::get<TRechnung>(gelesen);
    const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (vorbereitet.index() != 0)
        return 0;
    // Bounded: stopped at the first progress call, after 65536 nodes.
    const auto loesungen =
        RechnungLoesen(*std::get<0>(vorbereitet), 0, [](std::uint64_t) { return false; });
    const int n = rechnung.VariablenZahl();
    for (std::size_t i = 0; i < loesungen.Anzahl(); ++i) {
        const std::uint8_t* z = loesungen.Loesung(i);
        if (!RelationenErfuellt(*std::get<0>(vorbereitet), z))
            std::abort();
        for (int a = 0; a < rechnung.SymbolZahl(); ++a) {
            if (z[a] >= regeln.Basis)
                std::abort();
            for (int b = a + 1; regeln.Verschieden && b < rechnung.SymbolZahl(); ++b)
                if (z[a] == z[b])
                    std::abort();
        }
        if (i > 0 && !std::lexicographical_compare(loesungen.Loesung(i - 1), loesungen.Loesung(i - 1) + n, z, z + n))
            std::abort();
    }
    if (loesungen.Abgebrochen)
        return 0;
    // The streamed run in blocks of a few solutions (every split and group of it
    // taken) hands on the same solutions in the same order, and the count agrees.
    std::vector<std::uint8_t> gestroemt;
    const TDurchlauf strom = RechnungDurchlaufen(
        *std::get<0>(vorbereitet),
        [&gestroemt, n](const std::uint8_t* z) {
            gestroemt.insert(gestroemt.end(), z, z + n);
            return true;
        },
        [](std::uint64_t) { return false; }, 3 * (static_cast<std::size_t>(n) + 8));
    if (!strom.Abgebrochen && (strom.Zahl != loesungen.Anzahl() || gestroemt != loesungen.Ziffern))
        std::abort();
    if (RechnungZaehlen(*std::get<0>(vorbereitet)).Zahl != loesungen.Anzahl())
        std::abort();
    // One equation of sums and differences, which the engine searches by its
    // columns and carries, is held against the brute force in larger bases and
    // with more letters: its evaluation is cheap.
    const bool summe = rechnung.Beziehungen.size() == 1 && rechnung.Beziehungen.front().Art == TVergleich::Gleich
                       && std::all_of(rechnung.Knoten.begin(), rechnung.Knoten.end(), [](const TKnoten& k) {
                              return k.Art == TRechenart::Zahl || k.Art == TRechenart::Plus
                                  || k.Art == TRechenart::Minus || k.Art == TRechenart::Negativ;
                          });
    const auto aufwand = OrakelAufwand(text, regeln);
    if (!aufwand || *aufwand > (summe ? 70000U : 5000U))
        return 0;
    try {
        const auto orakel = OrakelLoesen(text, regeln);
        if (!orakel)
            std::abort();  // the engine read it, the brute force must too
        if (orakel->Anzahl() != loesungen.Anzahl() || orakel->Ziffern != loesungen.Ziffern)
            std::abort();
    } catch (const std::overflow_error&) {
        // The brute force's own 128-bit limit; the engine refuses past 2^120.
    }
    return 0;
}
