/*
 * Carries a puzzle from its text to the finished report: it is prepared under the rules, a search
 * hands over the solutions, and these become blocks, a JSON object or a bare count, followed by
 * the closing lines. RechnungLoesenUndBerichten deals with the reader's refusal and sets up the
 * usual form; GeleseneRechnungBerichten does the rest, for that form or for one that a layout
 * brings. Hints and the explanation can also be written on their own after a report.
 */
#include "Rechnen.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "Bericht.h"
#include "Berichten.h"
#include "EinAus.h"
#include "Erklaerung.h"
#include "Fortschritt.h"
#include "Loeser.h"
#include "Rechnung.h"
#include "Rechnungsbericht.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Vorschlagstext.h"

namespace {

// The equations with the digits put in, joined by "; ".
std::u32string Gleichungen(const TRechnung& rechnung, const std::uint8_t* ziffern)
{
    std::u32string zeile;
    for (std::size_t g = 0; g < rechnung.Gleichungen.size(); ++g) {
        if (g > 0)
            zeile += U"; ";
        zeile += GleichungMitZiffern(rechnung, g, ziffern);
    }
    return zeile;
}

void ErklaerungSchreiben(const std::optional<TErklaerung>& erklaerung, TDateiausgabe& bericht)
{
    // Without an explanation nothing is written, not even the blank line that sets it off from the
    // report.
    if (!erklaerung)
        return;
    std::string zeilen = "\n";
    for (const std::string& zeile : erklaerung->Zeilen) {
        zeilen += zeile;
        zeilen += '\n';
    }
    bericht.Schreiben(zeilen);
    bericht.Leeren();
}

}  // namespace

void VorschlaegeBerichten(const TRechnung& rechnung, const TRegeln& regeln, TDateiausgabe& bericht)
{
    // Prepares and solves the puzzle afresh, since the addition's own search keeps no solutions to
    // build hints from. If the rules refuse it, the hints are left out without a message.
    const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (vorbereitet.index() != 0)
        return;
    bericht.Schreiben("\n");
    bericht.Schreiben(VorschlagsText(rechnung, RechnungLoesen(*std::get<0>(vorbereitet)),
                                     [&rechnung](const std::uint8_t* ziffern) { return Gleichungen(rechnung, ziffern); }));
    bericht.Leeren();
}

void LoesungswegBerichten(const TRechnung& rechnung, const TRegeln& regeln, TDateiausgabe& bericht)
{
    ErklaerungSchreiben(ErklaerungFinden(rechnung, regeln), bericht);
}

void LoesungswegBerichten(const TZahlenraetsel& raetsel, const TRegeln& regeln, TDateiausgabe& bericht)
{
    ErklaerungSchreiben(ErklaerungFinden(raetsel, regeln), bericht);
}

bool RechnungLoesenUndBerichten(std::u32string_view text, const TRegeln& regeln, TDateiausgabe& bericht,
                                TDateiausgabe& meldungen, bool vorschlag, const TBerichtsweise& weise)
{
    // A statement of its own, because the order in which a call's arguments are evaluated is not
    // fixed: now() written beside RechnungLesen could run after the reading.
    const auto startzeit = std::chrono::steady_clock::now();
    return RechnungLoesenUndBerichten(RechnungLesen(text), text, startzeit, regeln, bericht, meldungen, vorschlag,
                                      weise);
}

bool RechnungLoesenUndBerichten(const std::variant<TRechnung, TLesefehler>& gelesen, std::u32string_view text,
                                std::chrono::steady_clock::time_point startzeit, const TRegeln& regeln,
                                TDateiausgabe& bericht, TDateiausgabe& meldungen, bool vorschlag,
                                const TBerichtsweise& weise)
{
    if (const auto* fehler = std::get_if<TLesefehler>(&gelesen)) {
        const std::string meldung = NachUtf8(SpaltenAngabe(*fehler)) + "\n";
        if (weise.Json)
            JsonFehler(bericht, text, meldung);
        Melden(meldung, bericht, meldungen);
        return false;
    }
    const TRechnung& rechnung = std::get<TRechnung>(gelesen);
    // The form keeps only the address of vorlage, which therefore has to live until the report is
    // done. Block and Durchlaufen stay empty: the template writes the blocks and the engine
    // streams the solutions in runs.
    TBlockVorlage vorlage(rechnung, regeln.Basis);
    TBerichtsform form;
    form.Vorlage = &vorlage;
    form.Einzeilig = [&rechnung](const std::uint8_t* ziffern) { return Gleichungen(rechnung, ziffern); };
    return GeleseneRechnungBerichten(rechnung, regeln, startzeit, form, bericht, meldungen, vorschlag, "", weise,
                                     text);
}

bool GeleseneRechnungBerichten(const TRechnung& rechnung, const TRegeln& regeln,
                               std::chrono::steady_clock::time_point startzeit, const TBerichtsform& form,
                               TDateiausgabe& bericht, TDateiausgabe& meldungen, bool vorschlag,
                               std::string_view vorsatz, const TBerichtsweise& weise, std::u32string_view aufgabe)
{
    const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (const auto* fehler = std::get_if<TRegelfehler>(&vorbereitet)) {
        const std::string meldung = std::string(vorsatz) + NachUtf8(fehler->Text) + "\n";
        if (weise.Json)
            JsonFehler(bericht, aufgabe, meldung);
        Melden(meldung, bericht, meldungen);
        return false;
    }
    // Refers to what vorbereitet holds, which is needed up to the hints at the very end.
    const TVorbereiteteRechnung& v = *std::get<0>(vorbereitet);
    const bool bloecke = !weise.NurAnzahl && !weise.Json;
    TFortschrittsanzeige anzeige(bloecke && bericht.IstTerminal());
    std::optional<TJsonBericht> json;
    if (weise.Json)
        json.emplace(bericht, aufgabe, rechnung.Symbole, rechnung.UnbekannteZahl, !weise.NurAnzahl);

    // With --hoechstens N the search runs on to the (N+1)-th solution, unwritten:
    // so the closing lines know whether more are left.
    const std::uint64_t bis = weise.Hoechstens == 0 ? 0 : weise.Hoechstens + 1;
    TDurchlauf lauf;
    std::uint64_t nummer = 0;
    if (weise.NurAnzahl) {
        lauf = form.Zaehlen(v, bis, [&anzeige](std::uint64_t knoten, std::uint64_t gefunden) {
            anzeige.Zeigen(gefunden, knoten);
            return true;
        });
    } else {
        std::string block;
        // A run holds its solutions back to back, breite bytes each: with 8 variables the third
        // solution starts at byte 16.
        const std::size_t breite = static_cast<std::size_t>(VariablenZahl(v));
        const std::size_t groesse = form.Vorlage != nullptr ? form.Vorlage->HoechstGroesse() : 0;
        // The common case in a loop of its own: the template, no limit, not to a
        // terminal (so no progress shown either).
        const bool nurVorlage = form.Vorlage != nullptr && !json && bis == 0 && !bericht.IstTerminal();
        // Takes a run of solutions from the search and returns false to stop it. It counts in
        // nummer, which the progress callback below reads by reference.
        const auto empfang = [&](const std::uint8_t* ziffern, std::size_t anzahl) {
            if (nurVorlage) {
                TBlockVorlage& vorlage = *form.Vorlage;
                for (std::size_t i = 0; i < anzahl; ++i, ziffern += breite)
                    bericht.Einsetzen(groesse, [&](char* ziel) { return vorlage.Schreiben(ziel, ziffern); });
                // The whole run is added at once. Here nummer serves the progress callback alone,
                // as the closing total comes from lauf.Zahl.
                nummer += anzahl;
                return true;
            }
            for (; anzahl > 0; --anzahl, ziffern += breite) {
                // Counting comes before writing. With N = 2, bis is 3: solutions 1 and 2 are
                // written, the third raises nummer to 3 and stops the search unwritten. Without a
                // limit bis is 0, which nummer, already at 1 for the first solution, does not
                // meet.
                if (++nummer == bis)
                    return false;
                if (json) {
                    json->Loesung(ziffern);
                } else if (form.Vorlage != nullptr) {
                    bericht.Einsetzen(groesse, [&](char* ziel) { return form.Vorlage->Schreiben(ziel, ziffern); });
                } else {
                    // block lives outside the lambda so that its storage can be reused from one
                    // solution to the next.
                    block.clear();
                    for (const std::u32string& zeile : form.Block(ziffern, nummer)) {
                        block += NachUtf8(zeile);
                        block += '\n';
                    }
                    bericht.Schreiben(block);
                }
                // On a terminal each solution shows as soon as it is found; other output may stay
                // in the buffer.
                if (bericht.IstTerminal())
                    bericht.Leeren();
                // True at every 65536th solution. The node count is not known at this point, so 0
                // is passed.
                if ((nummer & 0xFFFF) == 0)
                    anzeige.Zeigen(nummer, 0);
            }
            return true;
        };
        const auto fortschritt = [&anzeige, &nummer](std::uint64_t knoten) {
            anzeige.Zeigen(nummer, knoten);
            return true;
        };
        // A layout's own search hands over single solutions. Each is passed on as a run of one, so
        // numbering, limit and output work as for the engine's runs.
        if (form.Durchlaufen)
            lauf = form.Durchlaufen(
                v, [&empfang](const std::uint8_t* ziffern) { return empfang(ziffern, 1); }, fortschritt);
        else
            lauf = RechnungBlockweiseDurchlaufen(v, empfang, fortschritt);
    }
    const bool mehrUebrig = lauf.Angehalten;
    // After a stop the number reported is the limit itself, which leaves out the extra solution
    // that was found but not written.
    const std::uint64_t anzahl = mehrUebrig ? weise.Hoechstens : lauf.Zahl;
    // The clock stops before the closing lines and the hints, so the second search for the hints
    // is not part of the run time.
    const auto endzeit = std::chrono::steady_clock::now();
    const auto dauer = std::chrono::round<std::chrono::milliseconds>(endzeit - startzeit);
    anzeige.Ende();
    if (json) {
        // With JSON the object is the whole report: the closing message, the run time line and the
        // hints below are skipped.
        json->Schluss(anzahl, !mehrUebrig, dauer);
        return true;
    }

    Melden(Schlussmeldung(anzahl, mehrUebrig), bericht, meldungen);
    bericht.Schreiben(Summenzeilen(dauer, rechnung.SymbolZahl()));
    if (vorschlag) {
        // The hints need every solution; they are searched again, kept this time.
        bericht.Schreiben("\n");
        // Solves through form.Loesen rather than the engine directly, so a layout that has its own
        // search gets hints drawn from that search. The limit N plays no part here.
        bericht.Schreiben(VorschlagsText(rechnung, form.Loesen(v), form.Einzeilig));
    }
    bericht.Leeren();
    return true;
}
