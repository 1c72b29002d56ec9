// The one entry by which the fronts solve a layout of paper: the layout's own
// search where it has one, otherwise the engine.
#include "Raetselsuche.h"

#include <algorithm>
#include <optional>

#include "Divisionssuche.h"
#include "Multiplikationssuche.h"
#include "Ziffernsuche.h"

namespace {

// The layout's own search in the way `art` says; nullopt where it has none.
std::optional<TLaufende> Laufen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                const TZaehlFortschritt& fortschritt, TLaufart art)
{
    // An empty result means the layout does not suit this search, so the next one is asked; a
    // result without solutions still counts as an answer.
    if (auto ende = DivisionLaufen(raetsel, vorbereitet, fortschritt, art))
        return ende;
    return MultiplikationLaufen(raetsel, vorbereitet, fortschritt, art);
}

}  // namespace

TRechnungsLoesungen ZahlenraetselLoesen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                        std::size_t grenze, const TRechnungsFortschritt& fortschritt)
{
    // Only a call with limit 0 tries the layout's own search; with another limit, or a layout
    // neither search takes, the engine solves it.
    if (grenze == 0)
        if (auto ende = Laufen(raetsel, vorbereitet, Zaehlend(fortschritt), {}))
            return std::move(ende->Loesungen);
    return RechnungLoesen(vorbereitet, grenze, fortschritt);
}
// Collects the solutions first and passes them to `empfang` one by one only after the search has
// ended.
TDurchlauf ZahlenraetselDurchlaufen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                    const TLoesungsEmpfang& empfang, const TRechnungsFortschritt& fortschritt,
                                    std::size_t blockBytes)
{
    // At least 1, since it divides `blockBytes` below: 1000 bytes and 8 variables give a bound of
    // 125 solutions.
    const auto breite = static_cast<std::size_t>(std::max(1, VariablenZahl(vorbereitet)));
    const auto ende = Laufen(raetsel, vorbereitet, Zaehlend(fortschritt), {false, std::max<std::size_t>(1, blockBytes / breite)});
    // On overflow nothing has reached `empfang` yet, so the engine can start from the beginning
    // without handing over a solution twice.
    if (!ende || ende->Ueberlauf)
        return RechnungDurchlaufen(vorbereitet, empfang, fortschritt, blockBytes);
    TDurchlauf lauf;
    lauf.Knoten = ende->Loesungen.Knoten;
    lauf.Abgebrochen = ende->Loesungen.Abgebrochen;
    // An aborted search delivers none of its solutions and leaves `Zahl` untouched.
    if (lauf.Abgebrochen)
        return lauf;
    for (std::size_t i = 0; i < ende->Loesungen.Anzahl(); ++i) {
        // Counted before the call, so the solution at which `empfang` returns false is included: a
        // stop at the third gives 3.
        ++lauf.Zahl;
        if (!empfang(ende->Loesungen.Loesung(i))) {
            lauf.Angehalten = true;
            break;
        }
    }
    return lauf;
}

TDurchlauf ZahlenraetselZaehlen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                std::uint64_t grenze, const TZaehlFortschritt& fortschritt)
{
    // Here `grenze` goes to the search itself, which reports through `Angehalten` whether it
    // stopped.
    const auto ende = Laufen(raetsel, vorbereitet, fortschritt, {true, grenze});
    if (!ende)
        return RechnungZaehlen(vorbereitet, grenze, fortschritt);
    TDurchlauf lauf;
    lauf.Zahl = ende->Loesungen.Zahl;
    lauf.Knoten = ende->Loesungen.Knoten;
    lauf.Abgebrochen = ende->Loesungen.Abgebrochen;
    lauf.Angehalten = ende->Angehalten;
    return lauf;
}
