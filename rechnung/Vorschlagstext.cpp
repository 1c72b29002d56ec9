/*
 * Turns the hints computed for a puzzle's solution list into German report text. VorschlagsText
 * asks VorschlaegeFinden once, then picks one of five outcomes: no solution, a unique one, single
 * hints, no helpful pair, or pairs. Both hint lists go through HinweisZeile, which looks each
 * hint's solution up by index, so the hints and the digits must come from the same solution list.
 */
#include "Vorschlagstext.h"

#include <algorithm>

#include "Bericht.h"
#include "Rechnungsbericht.h"
#include "Text.h"
#include "Vorschlag.h"

namespace {

// Joins the hint's assignments with commas, so symbols X and Y with digits 3 and 5 give "X=3,Y=5".
// VorschlagsText also calls it to measure the column width.
std::string Vorgaben(const TRechnung& rechnung, const THinweis& hinweis)
{
    std::string text;
    for (const auto& [symbol, ziffer] : hinweis.Vorgaben) {
        if (!text.empty())
            text += ',';
        text += NachUtf8(std::u32string(1, rechnung.Symbole[static_cast<std::size_t>(symbol)]));
        text += '=';
        text += std::to_string(ziffer);
    }
    return text;
}

// The hint, padded to a column, then the solution it leaves: its equations with
// the digits put in and its number in the report.
std::string HinweisZeile(const TRechnung& rechnung, const TRechnungsLoesungen& loesungen, const THinweis& hinweis,
                         std::size_t breite, const TLoesungsZeile& loesungsZeile)
{
    std::string zeile("  ");
    zeile += Vorgaben(rechnung, hinweis);
    // The 2 is the indent already in zeile. With breite 7 and "X=3", zeile holds 5 characters and
    // gets 4 spaces. The comparison keeps the unsigned subtraction from wrapping.
    zeile.append(breite + 2 > zeile.size() ? breite + 2 - zeile.size() : 0, ' ');
    zeile += "  ";
    const std::uint8_t* ziffern = loesungen.Loesung(hinweis.Loesung);
    // An empty std::function tests false, which is the default argument's case.
    if (loesungsZeile) {
        zeile += NachUtf8(loesungsZeile(ziffern));
    } else {
        for (std::size_t g = 0; g < rechnung.Gleichungen.size(); ++g) {
            if (g > 0)
                zeile += "; ";
            zeile += NachUtf8(GleichungMitZiffern(rechnung, g, ziffern));
        }
    }
    zeile += " (";
    // Loesung counts from 0, the printed number from 1.
    zeile += std::to_string(hinweis.Loesung + 1);
    zeile += NachUtf8(TextTeLoesung);
    zeile += ")\n";
    return zeile;
}

}  // namespace

std::string VorschlagsText(const TRechnung& rechnung, const TRechnungsLoesungen& loesungen,
                           const TLoesungsZeile& loesungsZeile)
{
    const TVorschlaege vorschlaege = VorschlaegeFinden(loesungen, rechnung.Symbole);
    if (vorschlaege.LoesungsZahl == 0)
        return "Vorschlag: keiner nötig, die Aufgabe hat keine Lösung.\n";
    if (vorschlaege.LoesungsZahl == 1)
        return "Vorschlag: keiner nötig, die Lösung ist eindeutig.\n";
    // The longest hint text in the list, without indent; 0 for an empty list.
    const auto breite = [&rechnung](const std::vector<THinweis>& hinweise) {
        std::size_t b = 0;
        for (const THinweis& h : hinweise)
            b = std::max(b, Vorgaben(rechnung, h).size());
        return b;
    };
    std::string text;
    if (!vorschlaege.Einzeln.empty()) {
        text = "Vorschläge: jede dieser Vorgaben lässt genau eine der ";
        text += std::to_string(vorschlaege.LoesungsZahl);
        text += " Lösungen übrig.\n";
        for (const THinweis& h : vorschlaege.Einzeln)
            text += HinweisZeile(rechnung, loesungen, h, breite(vorschlaege.Einzeln), loesungsZeile);
        return text;
    }
    const std::string loesungsZahl = std::to_string(vorschlaege.LoesungsZahl);
    // Tests the total, not the kept list, which is capped.
    if (vorschlaege.PaareGesamt == 0) {
        text = "Vorschläge: weder eine Vorgabe noch ein Paar von Vorgaben lässt genau eine der ";
        text += loesungsZahl;
        text += " Lösungen übrig.\n";
        return text;
    }
    text = "Vorschläge: keine einzelne Vorgabe genügt; jedes dieser Paare lässt genau eine der ";
    text += loesungsZahl;
    text += " Lösungen übrig";
    // Only a shortened list gets this clause: with 20 kept of 57 it reads "die ersten 20 von 57".
    if (vorschlaege.Paare.size() < vorschlaege.PaareGesamt) {
        text += " (die ersten ";
        text += std::to_string(vorschlaege.Paare.size());
        text += " von ";
        text += std::to_string(vorschlaege.PaareGesamt);
        text += ", nach Symbol und Ziffer geordnet)";
    }
    text += ".\n";
    for (const THinweis& h : vorschlaege.Paare)
        text += HinweisZeile(rechnung, loesungen, h, breite(vorschlaege.Paare), loesungsZeile);
    return text;
}
