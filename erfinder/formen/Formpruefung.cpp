// Uniqueness of an invented puzzle, counted by the engine on the layout read back.

#include "Formpruefung.h"

#include <variant>

#include "Erklaerung.h"
#include "Rechnungssuche.h"
#include "Zahlenraetsel.h"

namespace {

int Zaehlen(const TRechnung& rechnung, const TRegeln& regeln, const std::atomic<bool>* halt = nullptr)
{
    const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (vorbereitet.index() != 0)
        return Abgelehnt;
    // A limit of 2 is enough to tell a single solution from several. The search goes on while the
    // callback returns true, that is, below FormKnotengrenze nodes and with no halt set.
    const TRechnungsLoesungen loesungen = RechnungLoesen(*std::get<0>(vorbereitet), 2, [halt](std::uint64_t knoten) {
        return knoten < FormKnotengrenze && !(halt && halt->load(std::memory_order_relaxed));
    });
    // An aborted count is no result even if it had found one solution, since a second could still
    // have followed.
    return loesungen.Abgebrochen ? Abgebrochen : static_cast<int>(loesungen.Anzahl());
}

// The layout `text` read back by the reader of its form.
std::variant<TZahlenraetsel, TRaetselfehler> Lesen(std::u32string_view text, TForm form)
{
    return form == TForm::Gitter ? GitterLesen(text) : SchriftlichLesen(text);
}

}  // namespace

int Loesungszahl(std::u32string_view text, TForm form, const TRegeln& regeln, const std::atomic<bool>* halt)
{
    const auto gelesen = Lesen(text, form);
    if (!std::holds_alternative<TZahlenraetsel>(gelesen))
        return Abgelehnt;
    return Zaehlen(std::get<TZahlenraetsel>(gelesen).Rechnung, regeln, halt);
}

int Schwierigkeit(std::u32string_view text, TForm form, const TRegeln& regeln, const std::atomic<bool>* halt)
{
    const auto gelesen = Lesen(text, form);
    if (!std::holds_alternative<TZahlenraetsel>(gelesen))
        return 0;
    const TRechnung& rechnung = std::get<TZahlenraetsel>(gelesen).Rechnung;
    // The callback ignores its node count, so FormKnotengrenze does not bound this search; only
    // halt can end it early, and the result is then 0, as for a refused layout.
    const auto erklaerung = halt ? ErklaerungFinden(rechnung, regeln, [halt](std::uint64_t) { return !halt->load(); })
                                 : ErklaerungFinden(rechnung, regeln);
    return erklaerung ? erklaerung->Schwierigkeit : 0;
}

bool SchwererAls(std::u32string_view text, TForm form, const TRegeln& regeln, int stufe)
{
    const auto gelesen = Lesen(text, form);
    if (!std::holds_alternative<TZahlenraetsel>(gelesen))
        return false;
    const TRechnung& rechnung = std::get<TZahlenraetsel>(gelesen).Rechnung;
    // A layout the rules refuse has no rating, as Schwierigkeit gives 0.
    if (rechnung.VariablenZahl() == 0 || RechnungVorbereiten(rechnung, regeln).index() != 0)
        return false;
    // Refused layouts have returned before this negation, so that none of them can pass for a hard
    // puzzle.
    return !SchwierigkeitHoechstens(rechnung, regeln, stufe);
}

bool VerraetSichAllein(std::u32string_view gleichung, const TRegeln& regeln)
{
    const auto gelesen = RechnungLesen(gleichung);
    // The count must be exactly 1: no solution, two or more, a refusal and a count cut off at
    // FormKnotengrenze all give false.
    return std::holds_alternative<TRechnung>(gelesen) && Zaehlen(std::get<TRechnung>(gelesen), regeln) == 1;
}
