/*
 * Solves a number puzzle laid out as on paper; both jobs share one routine and differ only in the
 * reader they pass and the job name for messages. Options are read and checked first, then the one
 * input is decoded and read into a puzzle. The puzzle's own searches and layout are packed into a
 * form, which GeleseneRechnungBerichten drives to write the report.
 */
#include "Raetsel.h"

#include <chrono>
#include <string>
#include <variant>

#include "Berichten.h"
#include "Raetselsuche.h"
#include "EinAus.h"
#include "Rechnen.h"
#include "Regelwahl.h"
#include "Status.h"
#include "Text.h"
#include "Zahlenraetsel.h"

namespace {

using TLeser = std::variant<TZahlenraetsel, TRaetselfehler> (*)(std::u32string_view);

int RaetselLoesen(const TArgumente& argumente, std::string_view job, TLeser lesen)
{
    TLaufRegeln lauf;
    std::vector<TOption> optionen;
    // Every rule and report option of a solving run.
    for (TOption& option : RegelOptionen(lauf))
        optionen.push_back(std::move(option));
    TArgumente dateien;
    // A status of zero or more ends the job with that exit code, a negative one means go on. The
    // two checks below follow the same rule.
    if (const int status = OptionenLesen(argumente, optionen, job, dateien); status >= 0)
        return status;
    if (const int status = ZiffernWerteLesen(lauf); status >= 0)
        return status;
    if (const int status = LaufRegelnPruefen(lauf); status >= 0)
        return status;
    if (dateien.size() != 1)
        return Nutzungsfehler(std::string(job) + " braucht genau eine Datei (oder - für die Standardeingabe).");

    // Taken before the input is read, so the reported run time covers reading and decoding as well
    // as the search.
    const auto startzeit = std::chrono::steady_clock::now();
    const std::string inhalt = DateiLesen(dateien[0]);
    const auto text = AusUtf8(OhneBytemarke(inhalt));
    if (!text) {
        Melden("alphametik: " + (dateien[0] == "-" ? std::string("Die Standardeingabe") : "Die Datei " + dateien[0])
               + " ist kein gültiges UTF-8.\n");
        return StatusAbgelehnt;
    }
    const auto gelesen = lesen(*text);
    if (const auto* fehler = std::get_if<TRaetselfehler>(&gelesen)) {
        const std::string meldung = "alphametik: " + NachUtf8(RaetselfehlerText(*fehler)) + "\n";
        if (lauf.Bericht.Json)
            JsonFehler(Standardausgabe(), *text, meldung);
        Melden(meldung);
        return StatusAbgelehnt;
    }
    const TZahlenraetsel& raetsel = std::get<TZahlenraetsel>(gelesen);
    // Every function in the form holds raetsel by reference, so gelesen has to outlive the report.
    // Vorlage stays null, so the blocks come from Block; with Durchlaufen set, the solutions
    // arrive one at a time.
    TBerichtsform form;
    form.Block = [&raetsel](const std::uint8_t* ziffern, std::uint64_t nummer) {
        return RaetselLoesungsBlock(raetsel, ziffern, nummer);
    };
    form.Einzeilig = [&raetsel](const std::uint8_t* ziffern) { return RaetselEinzeilig(raetsel, ziffern); };
    form.Durchlaufen = [&raetsel](const TVorbereiteteRechnung& v, const TLoesungsEmpfang& empfang,
                                  const TRechnungsFortschritt& fortschritt) {
        return ZahlenraetselDurchlaufen(raetsel, v, empfang, fortschritt);
    };
    form.Zaehlen = [&raetsel](const TVorbereiteteRechnung& v, std::uint64_t grenze, const TZaehlFortschritt& fortschritt) {
        return ZahlenraetselZaehlen(raetsel, v, grenze, fortschritt);
    };
    form.Loesen = [&raetsel](const TVorbereiteteRechnung& v) { return ZahlenraetselLoesen(raetsel, v); };
    // False means that the rules refused the puzzle. A puzzle without any solution still returns
    // true and ends in StatusErfolg.
    if (!GeleseneRechnungBerichten(raetsel.Rechnung, lauf.Regeln, startzeit, form, Standardausgabe(),
                                   Fehlerausgabe(), lauf.Vorschlag, "alphametik: ", lauf.Bericht, *text))
        return StatusAbgelehnt;
    if (lauf.Loesungsweg)
        LoesungswegBerichten(raetsel, lauf.Regeln, Standardausgabe());
    return StatusErfolg;
}

}  // namespace

int GitterLoesen(const TArgumente& argumente)
{
    return RaetselLoesen(argumente, "--gitter", GitterLesen);
}

int SchriftlichLoesen(const TArgumente& argumente)
{
    return RaetselLoesen(argumente, "--schriftlich", SchriftlichLesen);
}
