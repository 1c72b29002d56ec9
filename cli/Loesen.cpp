#include "Loesen.h"

#include <chrono>
#include <optional>
#include <variant>

#include "Additionssicht.h"
#include "Bericht.h"
#include "Berichten.h"
#include "Berichtsblock.h"
#include "EinAus.h"
#include "Eintrag.h"
#include "Fortschritt.h"
#include "Loeser.h"
#include "Rechnung.h"
#include "Rechnen.h"
#include "Status.h"
#include "Text.h"
#include "Weg.h"

namespace {

void ZeileSchreiben(TDateiausgabe& aus, std::u32string_view zeile)
{
    aus.Schreiben(NachUtf8(zeile));
    aus.Schreiben("\n");
}

// The addition's search and report for the run state prepared from `aufgabe`
// (the entry without blanks, as --json names it).
bool VorbereiteteAufgabeLoesen(TLoeser& lauf, std::u32string_view aufgabe,
                               std::chrono::steady_clock::time_point startzeit, TDateiausgabe& bericht,
                               TDateiausgabe& meldungen, const TBerichtsweise& weise);

// The addition's search on the words of the entry, blanks between the words and
// the operators dropped, as the window reads them. A refusal gets the companion's
// line that says what to fix after it.
bool WoerterDesEintragsLoesen(std::u32string_view eintrag, const TLaufRegeln& lauf)
{
    const std::u32string ohneLeerzeichen = OhneLeerzeichen(eintrag);
    const TEintragAnsicht teile = EintragAnsehen(ohneLeerzeichen);
    if (!AufgabeLoesen(teile.Summanden, teile.Summe, Standardausgabe(), Fehlerausgabe(), lauf.Bericht)) {
        if (const auto ort = AblehnungsOrt(eintrag))
            Melden(NachUtf8(*ort) + "\n");
        return false;
    }
    return true;
}

// An exact addition of words, read once: the addition's search runs on the view of
// the engine's model, from which the hints and the explanation come as well. What
// the addition's tables cannot hold (more than ten symbols, a word of more than 15
// letters), told from the text at a look so that a line of a million symbols is
// refused without reading it, and what the model cannot (more summands than the
// reader chains) go to the words of the entry, refused or solved as the window does.
bool AdditionLoesen(std::u32string_view eintrag, const TLaufRegeln& lauf)
{
    const auto startzeit = std::chrono::steady_clock::now();
    if (AblehnungsOrt(eintrag))
        return WoerterDesEintragsLoesen(eintrag, lauf);
    const auto gelesen = RechnungLesen(eintrag);
    const auto* rechnung = std::get_if<TRechnung>(&gelesen);
    const auto sicht = rechnung == nullptr ? std::nullopt : AdditionsSicht(*rechnung);
    if (!sicht)
        return WoerterDesEintragsLoesen(eintrag, lauf);
    TLoeser loeser;
    loeser.AdditionUebernehmen(rechnung->Symbole, sicht->Woerter);
    VorbereiteteAufgabeLoesen(loeser, lauf.Bericht.Json ? OhneLeerzeichen(eintrag) : std::u32string(), startzeit,
                              Standardausgabe(), Fehlerausgabe(), lauf.Bericht);
    if (lauf.Vorschlag)
        VorschlaegeBerichten(*rechnung, lauf.Regeln, Standardausgabe());
    if (lauf.Loesungsweg)
        LoesungswegBerichten(*rechnung, lauf.Regeln, Standardausgabe());
    return true;
}

// Words and "+" that are no exact addition ("A+B=C+D", "A=", "A!B"): the engine of
// every shape solves what its reader took (`gelesen`). What it refuses keeps the
// refusal that the window gives such an entry, when there is one, as its first line.
bool WoerterLoesen(std::u32string_view eintrag, const std::variant<TRechnung, TLesefehler>& gelesen,
                   std::chrono::steady_clock::time_point startzeit, const TLaufRegeln& lauf)
{
    const auto* fehler = std::get_if<TLesefehler>(&gelesen);
    if (fehler == nullptr)
        return RechnungLoesenUndBerichten(gelesen, eintrag, startzeit, lauf.Regeln, Standardausgabe(),
                                          Fehlerausgabe(), lauf.Vorschlag, lauf.Bericht);
    const std::u32string ohneLeerzeichen = OhneLeerzeichen(eintrag);
    const TEintragAnsicht teile = EintragAnsehen(ohneLeerzeichen);
    TLoeser loeser;
    std::string meldung;
    if (const auto fensterText = loeser.Vorbereiten(teile.Summanden, teile.Summe))
        meldung = NachUtf8(*fensterText) + "\n";
    meldung += NachUtf8(SpaltenAngabe(*fehler)) + "\n";
    if (lauf.Bericht.Json)
        JsonFehler(Standardausgabe(), eintrag, meldung);
    Melden(meldung);
    return false;
}

// One puzzle in list notation or as an equation of any shape, read once. An exact
// addition of words under the standard rules takes the addition's own search and
// report.
bool EintragLoesen(std::u32string_view eintrag, const TLaufRegeln& lauf)
{
    if (lauf.Regeln.SindStandard() && IstGenaueWortaddition(eintrag))
        return AdditionLoesen(eintrag, lauf);
    const auto startzeit = std::chrono::steady_clock::now();
    const auto gelesen = RechnungLesen(eintrag);
    const bool geloest = lauf.Regeln.SindStandard() && IstWortaddition(eintrag)
        ? WoerterLoesen(eintrag, gelesen, startzeit, lauf)
        : RechnungLoesenUndBerichten(gelesen, eintrag, startzeit, lauf.Regeln, Standardausgabe(), Fehlerausgabe(),
                                     lauf.Vorschlag, lauf.Bericht);
    // Solved means read: a refusal of the reader returns false.
    if (geloest && lauf.Loesungsweg)
        LoesungswegBerichten(std::get<TRechnung>(gelesen), lauf.Regeln, Standardausgabe());
    return geloest;
}

// An operand that is a word alone, as in "alphametik SEND MORE = MONEY".
bool IstReinesWort(std::u32string_view operand)
{
    return IstWortaddition(operand) && operand.find_first_of(U"+=") == std::u32string_view::npos
        && OhneLeerzeichen(operand) == operand;
}

// A line of standard input that holds no puzzle: empty, only blanks, or a header.
bool OhneAufgabe(std::u32string_view zeile)
{
    return zeile.find_first_not_of(U" \t") == std::u32string::npos || IstKopfzeile(zeile);
}

int StandardeingabeLoesen(const TLaufRegeln& lauf)
{
    TEingabe eingabe;
    bool alleGeloest = true;
    std::string zeile;
    bool ersteZeile = true;
    while (eingabe.ZeileLesen(zeile)) {
        // A byte order mark at the start of the input is no part of a puzzle.
        const auto text = AusUtf8(ersteZeile ? OhneBytemarke(zeile) : zeile);
        ersteZeile = false;
        if (!text) {
            Melden("alphametik: Eingabezeile ist kein gültiges UTF-8.\n");
            alleGeloest = false;
            continue;
        }
        // One entry per line, with the line ends that the window's boxes show as
        // such: besides the line feed also CR, U+2028 and U+2029.
        for (const std::u32string_view eintrag : TextZeilen(*text)) {
            if (OhneAufgabe(eintrag))
                continue;
            alleGeloest = EintragLoesen(eintrag, lauf) && alleGeloest;
        }
    }
    return alleGeloest ? StatusErfolg : StatusAbgelehnt;
}

}  // namespace

bool AufgabeLoesen(const std::vector<std::u32string>& summanden, std::u32string_view summe, TDateiausgabe& bericht,
                   TDateiausgabe& meldungen, const TBerichtsweise& weise)
{
    const std::vector<std::u32string_view> ansichten(summanden.begin(), summanden.end());
    return AufgabeLoesen(std::span<const std::u32string_view>(ansichten), summe, bericht, meldungen, weise);
}

bool AufgabeLoesen(std::span<const std::u32string_view> summanden, std::u32string_view summe, TDateiausgabe& bericht,
                   TDateiausgabe& meldungen, const TBerichtsweise& weise)
{
    const auto startzeit = std::chrono::steady_clock::now();
    std::u32string aufgabe;
    if (weise.Json) {
        for (const std::u32string_view summand : summanden)
            aufgabe.append(aufgabe.empty() ? U"" : U"+").append(summand);
        aufgabe.append(U"=").append(summe);
    }
    TLoeser lauf;
    auto fehler = lauf.Vorbereiten(summanden, summe);
    if (!fehler)
        fehler = lauf.WortTabellenBauen();
    if (fehler) {
        const std::string meldung = NachUtf8(*fehler) + "\n";
        if (weise.Json)
            JsonFehler(bericht, aufgabe, meldung);
        Melden(meldung, bericht, meldungen);
        return false;
    }
    return VorbereiteteAufgabeLoesen(lauf, aufgabe, startzeit, bericht, meldungen, weise);
}

namespace {

bool VorbereiteteAufgabeLoesen(TLoeser& lauf, std::u32string_view aufgabe,
                               std::chrono::steady_clock::time_point startzeit, TDateiausgabe& bericht,
                               TDateiausgabe& meldungen, const TBerichtsweise& weise)
{
    lauf.LoesungenBehalten = false;
    lauf.LaufBeginnen();
    const bool bloecke = !weise.NurAnzahl && !weise.Json;
    TFortschrittsanzeige anzeige(bloecke && bericht.IstTerminal());
    std::optional<TJsonBericht> json;
    if (weise.Json)
        json.emplace(bericht, aufgabe, lauf.Symbole, 0, !weise.NurAnzahl);
    // With --hoechstens N the search is stopped at the (N+1)-th solution, unwritten:
    // so the closing lines know whether more are left. It stops at its next
    // progress call, so solutions past that one are not written either.
    const std::int64_t bis = weise.Hoechstens == 0 ? 0 : static_cast<std::int64_t>(weise.Hoechstens) + 1;
    bool mehrUebrig = false;
    const auto weiter = [&lauf, &mehrUebrig, bis](std::int32_t nummer) {
        if (bis == 0 || nummer < bis)
            return true;
        if (nummer == bis) {
            mehrUebrig = true;
            lauf.Abbrechen();
        }
        return false;
    };
    const TBerichtsblock block(lauf);
    const std::size_t groesse = block.HoechstGroesse();
    if (json && !weise.NurAnzahl) {
        lauf.LoesungGemeldet = [&lauf, &json, &weiter](std::int32_t nummer) {
            if (weiter(nummer))
                json->Loesung(lauf.Ziffern.data() + 1);
        };
    } else if (!bloecke) {
        if (bis != 0)
            lauf.LoesungGemeldet = [&weiter](std::int32_t nummer) { weiter(nummer); };
    } else {
        // A block of very many summands, larger than the output buffer, goes through
        // a buffer of its own (Einsetzen).
        lauf.LoesungGemeldet = [&lauf, &bericht, &block, &weiter, groesse](std::int32_t nummer) {
            if (!weiter(nummer))
                return;
            bericht.Einsetzen(groesse, [&](char* ziel) { return block.Schreiben(ziel, lauf.Ziffern, nummer); });
            if (bericht.IstTerminal())
                bericht.Leeren();
        };
    }
    if (anzeige.Aktiv())
        lauf.Fortschritt = [&anzeige, &lauf](int prozent) {
            anzeige.Zeigen(static_cast<std::uint64_t>(lauf.LoesungsZahl), static_cast<std::uint64_t>(lauf.Zaehler),
                           prozent / 100.0);
        };
    lauf.Permutieren(lauf.SymbolZahl(), 10);
    const auto endzeit = std::chrono::steady_clock::now();
    const auto dauer = std::chrono::round<std::chrono::milliseconds>(endzeit - startzeit);
    anzeige.Ende();
    const std::uint64_t anzahl = mehrUebrig ? weise.Hoechstens : static_cast<std::uint64_t>(lauf.LoesungsZahl);
    if (json) {
        json->Schluss(anzahl, !mehrUebrig, dauer);
        return true;
    }

    Melden(Schlussmeldung(anzahl, mehrUebrig), bericht, meldungen);
    lauf.Laufbericht(dauer);
    const TProtokoll& protokoll = *lauf.Protokoll;
    for (std::size_t i = protokoll.LoesungsZeilen(); i < protokoll.ZeilenZahl(); ++i)
        ZeileSchreiben(bericht, protokoll.Zeile(i));
    bericht.Leeren();
    return true;
}

}  // namespace

int AufgabenLoesen(const TArgumente& argumente, const TLaufRegeln& lauf)
{
    if (const int status = LaufRegelnPruefen(lauf); status >= 0)
        return status;
    std::vector<std::u32string> operanden;
    for (const auto& argument : argumente) {
        auto text = AusUtf8(argument);
        if (!text)
            return Nutzungsfehler("Argument ist kein gültiges UTF-8.");
        operanden.push_back(std::move(*text));
    }
    if (operanden.empty() || (operanden.size() == 1 && operanden[0] == U"-"))
        return StandardeingabeLoesen(lauf);
    if (operanden.size() == 1)
        return EintragLoesen(operanden[0], lauf) ? StatusErfolg : StatusAbgelehnt;

    bool nurWoerter = true;
    for (const auto& operand : operanden)
        nurWoerter = nurWoerter && (operand == U"+" || operand == U"=" || IstReinesWort(operand));
    // The operands are the tokens of one equation ("HIP '*' HIP = HURRAY"), or words
    // and operators, where words side by side before "=" are summands: "SEND MORE = MONEY".
    std::u32string text;
    bool wortVorher = false;
    bool rechts = false;
    for (const auto& operand : operanden) {
        const bool wort = operand != U"+" && operand != U"=";
        if (nurWoerter && wort && wortVorher && rechts)
            return Nutzungsfehler("Erwartet: SUMMAND... = SUMME");
        if (!text.empty())
            text.append(nurWoerter && wort && wortVorher ? U"+" : U" ");
        text.append(operand);
        wortVorher = wort;
        rechts = rechts || operand == U"=";
    }
    if (nurWoerter && !rechts)
        return Nutzungsfehler("Erwartet: SUMMAND... = SUMME");
    return EintragLoesen(text, lauf) ? StatusErfolg : StatusAbgelehnt;
}
