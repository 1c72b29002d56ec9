#include "Rechnen.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "EinAus.h"
#include "Erklaerung.h"
#include "Loeser.h"
#include "Rechnung.h"
#include "Rechnungsbericht.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Vorschlagstext.h"

bool IstWortaddition(std::u32string_view text)
{
    int gleich = 0;
    bool wortVorher = false;   // the last character that was no blank belongs to a word
    bool leerDazwischen = false;
    for (const char32_t zeichen : text) {
        if (IstLeerzeichen(zeichen)) {
            leerDazwischen = true;
            continue;
        }
        const bool operatorZeichen = zeichen == U'+' || zeichen == U'=';
        if (!operatorZeichen) {
            if ((zeichen >= U'0' && zeichen <= U'9') || zeichen == U'?' || IstRechenzeichen(zeichen))
                return false;
            if (wortVorher && leerDazwischen)
                return false;  // two words with only a blank between them
        }
        if (zeichen == U'=' && ++gleich > 1)
            return false;
        wortVorher = !operatorZeichen;
        leerDazwischen = false;
    }
    // "!=" is a relation, not a word ending in "!".
    return text.find(U"!=") == std::u32string_view::npos;
}

std::u32string OhneLeerzeichen(std::u32string_view text)
{
    std::u32string ergebnis;
    for (const char32_t zeichen : text)
        if (!IstLeerzeichen(zeichen))
            ergebnis.push_back(zeichen);
    return ergebnis;
}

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

}  // namespace

void VorschlaegeBerichten(std::u32string_view text, const TRegeln& regeln, TAusgabe& bericht)
{
    const auto gelesen = RechnungLesen(text);
    if (!std::holds_alternative<TRechnung>(gelesen))
        return;
    const TRechnung& rechnung = std::get<TRechnung>(gelesen);
    const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (vorbereitet.index() != 0)
        return;
    bericht.Schreiben("\n");
    bericht.Schreiben(VorschlagsText(rechnung, RechnungLoesen(*std::get<0>(vorbereitet)),
                                     [&rechnung](const std::uint8_t* ziffern) { return Gleichungen(rechnung, ziffern); }));
    bericht.Leeren();
}

void LoesungswegBerichten(std::u32string_view text, const TRegeln& regeln, TAusgabe& bericht)
{
    const auto gelesen = RechnungLesen(text);
    if (!std::holds_alternative<TRechnung>(gelesen))
        return;
    const auto erklaerung = ErklaerungFinden(std::get<TRechnung>(gelesen), regeln);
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

bool RechnungLoesenUndBerichten(std::u32string_view text, const TRegeln& regeln, TAusgabe& bericht,
                                TAusgabe& meldungen, bool vorschlag)
{
    const auto startzeit = std::chrono::steady_clock::now();
    const auto gelesen = RechnungLesen(text);
    if (const auto* fehler = std::get_if<TLesefehler>(&gelesen)) {
        Melden(NachUtf8(SpaltenAngabe(*fehler)) + "\n", bericht, meldungen);
        return false;
    }
    const TRechnung& rechnung = std::get<TRechnung>(gelesen);
    TBerichtsform form;
    form.Block = [&rechnung](const std::uint8_t* ziffern, std::uint64_t nummer) {
        return LoesungsBlock(rechnung, ziffern, nummer);
    };
    form.Einzeilig = [&rechnung](const std::uint8_t* ziffern) { return Gleichungen(rechnung, ziffern); };
    return GeleseneRechnungBerichten(rechnung, regeln, startzeit, form, bericht, meldungen, vorschlag);
}

bool GeleseneRechnungBerichten(const TRechnung& rechnung, const TRegeln& regeln,
                               std::chrono::steady_clock::time_point startzeit, const TBerichtsform& form,
                               TAusgabe& bericht, TAusgabe& meldungen, bool vorschlag, std::string_view vorsatz)
{
    const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (const auto* fehler = std::get_if<TRegelfehler>(&vorbereitet)) {
        Melden(std::string(vorsatz) + NachUtf8(fehler->Text) + "\n", bericht, meldungen);
        return false;
    }
    const TRechnungsLoesungen loesungen = RechnungLoesen(*std::get<0>(vorbereitet));
    for (std::size_t i = 0; i < loesungen.Anzahl(); ++i) {
        std::string block;
        for (const std::u32string& zeile : form.Block(loesungen.Loesung(i), i + 1)) {
            block += NachUtf8(zeile);
            block += '\n';
        }
        bericht.Schreiben(block);
        if (bericht.IstTerminal())
            bericht.Leeren();
    }
    const auto endzeit = std::chrono::steady_clock::now();

    std::u32string meldung = Abschlussmeldung(static_cast<std::int64_t>(loesungen.Anzahl()));
    for (auto& zeichen : meldung)
        if (zeichen == U'\r')
            zeichen = U'\n';
    Melden(NachUtf8(meldung) + "\n", bericht, meldungen);
    bericht.Schreiben(NachUtf8(LaufzeitText(std::chrono::round<std::chrono::milliseconds>(endzeit - startzeit))));
    bericht.Schreiben("\nAnzahl Symbole " + NachUtf8(Zahltext(rechnung.SymbolZahl())) + "\n");
    if (vorschlag) {
        bericht.Schreiben("\n");
        bericht.Schreiben(VorschlagsText(rechnung, loesungen, form.Einzeilig));
    }
    bericht.Leeren();
    return true;
}
