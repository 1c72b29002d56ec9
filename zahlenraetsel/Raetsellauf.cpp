/*
 * Runs the search for a prepared puzzle and turns its solutions into a report, a one-line message
 * and, depending on their number, a filled puzzle or hints. What differs between layouts and
 * equations sits in a TRaetselDarstellung, a set of callbacks that LayoutDarstellung or
 * GleichungsDarstellung builds and LoesenUndBerichten calls. RechnungLoesenUndDarstellen wraps
 * that run and turns a lack of memory into a result. RaetselLesen stands apart and chooses between
 * the two readers of a puzzle's text.
 */
#include "Raetsellauf.h"

#include <algorithm>
#include <new>

#include "Bericht.h"
#include "Raetselsuche.h"
#include "Gleichungstext.h"
#include "Rechnungsbericht.h"
#include "Text.h"
#include "Vorschlagstext.h"

namespace {

TRaetselErgebnis LoesenUndBerichten(const TRechnung& rechnung, const TRaetselDarstellung& darstellung,
                                    const TVorbereiteteRechnung& vorbereitet,
                                    std::chrono::steady_clock::time_point start,
                                    const TRechnungsFortschritt& fortschritt, std::size_t hoechstensBloecke)
{
    TRaetselErgebnis ergebnis;
    // A layout brings its own search; equations leave Loesen unset and so get the engine's.
    const TRechnungsLoesungen loesungen =
        darstellung.Loesen ? darstellung.Loesen(vorbereitet, fortschritt) : RechnungLoesen(vorbereitet, 0, fortschritt);
    // Returns before anything is written, so solutions found up to the stop are dropped and the
    // report stays empty.
    if (loesungen.Abgebrochen) {
        ergebnis.Abgebrochen = true;
        return ergebnis;
    }
    ergebnis.Loesungen = loesungen.Anzahl();
    // With 5000 solutions and a limit of 1000, blocks 1 to 1000 are written and
    // UngezeigteLoesungen gets both numbers. Solutions are indexed from 0, blocks numbered from 1.
    const std::size_t gezeigt = std::min(loesungen.Anzahl(), hoechstensBloecke);
    for (std::size_t i = 0; i < gezeigt; ++i)
        for (const std::u32string& zeile : darstellung.Block(loesungen.Loesung(i), i + 1)) {
            ergebnis.Bericht += NachUtf8(zeile);
            ergebnis.Bericht += '\n';
        }
    ergebnis.Bericht += UngezeigteLoesungen(loesungen.Anzahl(), gezeigt);
    // Taken after the blocks, so the reported time includes writing them, but not the hints or the
    // filled puzzle below.
    const auto ende = std::chrono::steady_clock::now();
    ergebnis.Bericht += Schlussmeldung(loesungen.Anzahl(), false);
    ergebnis.Meldung = EinzeiligeAbschlussmeldung(loesungen.Anzahl());
    ergebnis.Bericht +=
        Summenzeilen(std::chrono::round<std::chrono::milliseconds>(ende - start), rechnung.SymbolZahl());
    // Without a solution neither branch runs, and cells, filled puzzle and hints stay empty.
    if (loesungen.Anzahl() == 1) {
        // Calling an empty std::function throws, and equations have no cells. Block, Einzeilig and
        // Ausgefuellt are called unchecked, so every TRaetselDarstellung must set them.
        if (darstellung.Zellen)
            ergebnis.Zellen = darstellung.Zellen(loesungen.Loesung(0));
        ergebnis.Ausgefuellt = darstellung.Ausgefuellt(loesungen.Loesung(0));
    } else if (loesungen.Anzahl() > 1) {
        ergebnis.Vorschlaege = VorschlagsText(rechnung, loesungen, darstellung.Einzeilig);
    }
    return ergebnis;
}

}  // namespace

TRaetselDarstellung LayoutDarstellung(const TZahlenraetsel& raetsel)
{
    TRaetselDarstellung darstellung;
    darstellung.Block = [&raetsel](const std::uint8_t* ziffern, std::uint64_t nummer) {
        return RaetselLoesungsBlock(raetsel, ziffern, nummer);
    };
    darstellung.Einzeilig = [&raetsel](const std::uint8_t* ziffern) { return RaetselEinzeilig(raetsel, ziffern); };
    darstellung.Ausgefuellt = [&raetsel](const std::uint8_t* ziffern) { return AusgefuelltesRaetsel(raetsel, ziffern); };
    darstellung.Zellen = [&raetsel](const std::uint8_t* ziffern) { return ZellenMitZiffern(raetsel, ziffern); };
    darstellung.Loesen = [&raetsel](const TVorbereiteteRechnung& vorbereitet, const TRechnungsFortschritt& fortschritt) {
        return ZahlenraetselLoesen(raetsel, vorbereitet, 0, fortschritt);
    };
    return darstellung;
}

TRaetselDarstellung GleichungsDarstellung(const TRechnung& rechnung)
{
    TRaetselDarstellung darstellung;
    darstellung.Block = [&rechnung](const std::uint8_t* ziffern, std::uint64_t nummer) {
        return LoesungsBlock(rechnung, ziffern, nummer);
    };
    darstellung.Einzeilig = [&rechnung](const std::uint8_t* ziffern) {
        std::u32string zeile;
        // Joins the equations on one line with "; " between them and none in front: 12+3=15;
        // 4*2=8.
        for (const std::u32string& gleichung : GleichungenMitZiffern(rechnung, ziffern))
            zeile += (zeile.empty() ? U"" : U"; ") + gleichung;
        return zeile;
    };
    darstellung.Ausgefuellt = [&rechnung](const std::uint8_t* ziffern) { return GleichungenMitZiffern(rechnung, ziffern); };
    return darstellung;
}

TRaetselErgebnis RechnungLoesenUndDarstellen(const TRechnung& rechnung, const TRaetselDarstellung& darstellung,
                                            const TVorbereiteteRechnung& vorbereitet,
                                            std::chrono::steady_clock::time_point start,
                                            const TRechnungsFortschritt& fortschritt, std::size_t hoechstensBloecke)
{
    // Unwinding frees the half-written report, and the handler returns a fresh result with only
    // the flag set. Other exceptions pass through to the caller.
    try {
        return LoesenUndBerichten(rechnung, darstellung, vorbereitet, start, fortschritt, hoechstensBloecke);
    } catch (const std::bad_alloc&) {
        TRaetselErgebnis ergebnis;
        ergebnis.Speichermangel = true;
        return ergebnis;
    }
}

TRaetselErgebnis RaetselLoesenUndBerichten(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                          std::chrono::steady_clock::time_point start,
                                          const TRechnungsFortschritt& fortschritt, std::size_t hoechstensBloecke)
{
    // The temporary TRaetselDarstellung lives until the call returns, and its callbacks refer to
    // the caller's raetsel, so nothing dangles during the search.
    return RechnungLoesenUndDarstellen(raetsel.Rechnung, LayoutDarstellung(raetsel), vorbereitet, start, fortschritt,
                                       hoechstensBloecke);
}

std::variant<TZahlenraetsel, TRaetselfehler> RaetselLesen(std::u32string_view text)
{
    auto gitter = GitterLesen(text);
    if (std::holds_alternative<TZahlenraetsel>(gitter))
        return gitter;
    auto schriftlich = SchriftlichLesen(text);
    if (std::holds_alternative<TZahlenraetsel>(schriftlich))
        return schriftlich;
    // Counts only lines with visible content, so a blank line at the end or the \r of Windows line
    // ends does not hide a grid's five lines.
    std::size_t zeilen = 0;
    for (const std::u32string_view zeile : TextZeilen(text))
        if (zeile.find_first_not_of(U" \t\r") != std::u32string_view::npos)
            ++zeilen;
    return zeilen == 5 ? gitter : schriftlich;
}
