// The companion's job of inventing grids, written divisions and multiplications.

#include "FormenErfinden.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "Arbeitsblattaufruf.h"
#include "Berichten.h"
#include "EinAus.h"
#include "Formerfinder.h"
#include "Formnachrechnung.h"
#include "Formvorlage.h"
#include "Regelwahl.h"
#include "Status.h"
#include "Rechnen.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Zahlenraetsel.h"

namespace {

// Bounds the number of puzzles for --anzahl and is also the limit handed to TeilLesen for --teil.
constexpr std::uint64_t HoechsteAnzahl = 1'000'000;

// N or N-M, each from 1 to `hoechstens`.
std::optional<TStellen> Stellenbereich(std::string_view text, int hoechstens)
{
    // Without a dash find returns npos and substr(0, npos) takes the whole text, so "3" becomes
    // the range 3 to 3, while "2-3" splits into 2 and 3.
    const auto strich = text.find('-');
    const auto von = ZahlLesen(text.substr(0, strich), 1, static_cast<std::uint64_t>(hoechstens));
    const auto bis = strich == std::string_view::npos ? von
                                                      : ZahlLesen(text.substr(strich + 1), 1, static_cast<std::uint64_t>(hoechstens));
    // A reversed range such as "3-2" is refused, so callers can rely on 1 <= Von <= Bis <=
    // hoechstens. That upper bound came in as an int, which is why the casts below cannot lose
    // anything.
    if (!von || !bis || *bis < *von)
        return std::nullopt;
    return TStellen{static_cast<int>(*von), static_cast<int>(*bis)};
}

// Decodes the text to code points first, because signs such as − and × take several bytes in
// UTF-8, then joins one flag per sign into a set. A repeated sign changes nothing, and several
// spellings lead to the same flag: "+-" and "+,−" both give Plus | Minus.
std::optional<unsigned> Rechenzeichenliste(std::string_view text)
{
    const auto zeichen = AusUtf8(text);
    if (!zeichen)
        return std::nullopt;
    unsigned menge = 0;
    for (const char32_t z : *zeichen) {
        switch (z) {
        case U'+': menge |= Plus; break;
        case U'-': case U'−': case U'–': menge |= Minus; break;
        case U'*': case U'×': case U'·': case U'x': menge |= Mal; break;
        case U':': case U'/': case U'÷': menge |= Durch; break;
        case U',': case U' ': break;
        default: return std::nullopt;
        }
    }
    // An empty text, or one of commas and spaces only, names no operation and counts as an error,
    // just like an unknown character.
    return menge == 0 ? std::nullopt : std::optional<unsigned>(menge);
}

// N, or N-M.
std::string Stufentext(const TStufen& stufen)
{
    std::string text = std::to_string(stufen.Von);
    if (stufen.Bis != stufen.Von) {
        text += '-';
        text += std::to_string(stufen.Bis);
    }
    return text;
}

// One invented puzzle as --json writes a solved one: "aufgabe" its layout, its one
// solution in "loesungen", and the time reading it back and solving it took as
// "laufzeit_ms".
void JsonSchreiben(TDateiausgabe& aus, const std::u32string& text, TForm form, const TRegeln& regeln)
{
    // Reads the finished text back instead of taking over results of the invention. The form and
    // rules must be those the puzzle was invented with, since under others it could have no
    // solution or several.
    const auto start = std::chrono::steady_clock::now();
    const TNachgerechneteForm geloest = FormNachrechnen(text, form, regeln);
    const TRechnung& rechnung = geloest.Raetsel.Rechnung;
    TJsonBericht json(aus, text, rechnung.Symbole, rechnung.UnbekannteZahl, true);
    // Index 0 needs at least one solution to exist, which holds because the caller passes only
    // puzzles invented to have exactly one.
    json.Loesung(geloest.Loesung.Loesung(0));
    json.Schluss(1, true,
                 std::chrono::round<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start));
}

}  // namespace

bool FormGefragt(const TArgumente& argumente)
{
    for (const std::string& argument : argumente) {
        // What follows "--" is an operand, even if it looks like an option.
        if (argument == "--")
            return false;
        // The equals sign belongs to the prefix, so a longer option name that merely begins with
        // --form does not match.
        if (argument == "--form" || argument.starts_with("--form="))
            return true;
    }
    return false;
}

int ArbeitsblattAbschliessen(const std::string& datei, const std::string& titel,
                             const std::vector<TBlattEintrag>& eintraege)
{
    if (const auto fehler = ArbeitsblattErstellen(datei, titel, eintraege)) {
        Melden("alphametik: " + *fehler + "\n");
        return datei == "-" ? StatusSchreibfehler : StatusAbgelehnt;
    }
    if (datei != "-")
        Melden("alphametik: " + std::to_string(eintraege.size()) + " Rätsel mit Lösungen in " + datei
               + " geschrieben.\n");
    // -1 means that no exit status is settled yet, the same convention as in the option handlers:
    // callers return a value of 0 or more and go on otherwise.
    return -1;
}

// Works in three stages: read all options, check how they fit together, then invent and print.
// Checks between options wait until everything is read, so the order on the command line does not
// matter, and a wrong call ends before the first puzzle is written.
int FormenErfinden(const TArgumente& argumente)
{
    TFormOptionen optionen;
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the lower bound
    // of one thread below.
    TFormlauf lauf;
    // As for word lists, all cores unless -j says otherwise; the puzzles are the
    // same with any number.
    lauf.Threads = std::max(1U, std::thread::hardware_concurrency());
    TLaufRegeln regeln;
    // Empty means that no --seed was given; 0 cannot stand for that, as it is a valid seed.
    std::optional<std::uint64_t> startwert;
    // Kept as raw text, because its syntax and limits depend on --form, which may come later on
    // the command line.
    std::string stellen;
    std::optional<std::string> arbeitsblatt;
    // These flags record that an option was given, which the values in optionen alone cannot tell
    // from a default. The checks after reading need the difference.
    bool formGewaehlt = false;
    bool zeichenGewaehlt = false;
    bool restGewaehlt = false;
    bool nullSchritt = false;
    // Each handler stores its value and returns -1 to go on, or the status of a usage error. The
    // handlers capture local variables by reference, so the table must not outlive this call.
    std::vector<TOption> tabelle = {
        {"--form", "", "--form erwartet gitter, division oder multiplikation.",
         [&](const std::string& wert) {
             if (wert == "gitter")
                 optionen.Form = TForm::Gitter;
             else if (wert == "division")
                 optionen.Form = TForm::Division;
             else if (wert == "multiplikation")
                 optionen.Form = TForm::Multiplikation;
             else
                 return Nutzungsfehler("--form erwartet gitter, division oder multiplikation, nicht " + wert + ".");
             formGewaehlt = true;
             return -1;
         }},
        {"--anzahl", "", "--anzahl erwartet eine Zahl.",
         [&](const std::string& wert) {
             const auto zahl = ZahlLesen(wert, 1, HoechsteAnzahl);
             if (!zahl)
                 return Nutzungsfehler("--anzahl erwartet eine Zahl von 1 bis " + std::to_string(HoechsteAnzahl)
                                       + ", nicht " + wert + ".");
             lauf.Anzahl = *zahl;
             return -1;
         }},
        {"--seed", "", "--seed erwartet eine Zahl.",
         [&](const std::string& wert) {
             // The upper limit is the whole range of the type, so any seed this program reports
             // can be given back to it.
             startwert = ZahlLesen(wert, 0, UINT64_MAX);
             if (!startwert)
                 return Nutzungsfehler("--seed erwartet eine Zahl von 0 bis " + std::to_string(UINT64_MAX) + ", nicht "
                                       + wert + ".");
             return -1;
         }},
        {"--stellen", "", "--stellen erwartet Stellenzahlen, etwa 2-3 oder 5,2.",
         [&](const std::string& wert) {
             stellen = wert;
             return -1;
         }},
        {"--symbole", "", "--symbole erwartet buchstaben, bilder oder fragezeichen.",
         [&](const std::string& wert) {
             if (wert == "buchstaben")
                 optionen.Symbole = TSymbolart::Buchstaben;
             else if (wert == "bilder")
                 optionen.Symbole = TSymbolart::Bilder;
             else if (wert == "fragezeichen")
                 optionen.Symbole = TSymbolart::Fragezeichen;
             else
                 return Nutzungsfehler("--symbole erwartet buchstaben, bilder oder fragezeichen, nicht " + wert + ".");
             return -1;
         }},
        {"--rechenzeichen", "", "--rechenzeichen erwartet Rechenzeichen, etwa +− oder +,−,×,:.",
         [&](const std::string& wert) {
             const auto menge = Rechenzeichenliste(wert);
             if (!menge)
                 return Nutzungsfehler("--rechenzeichen erwartet Rechenzeichen aus + − × : (auch - * /), nicht "
                                       + wert + ".");
             optionen.Rechenzeichen = *menge;
             zeichenGewaehlt = true;
             return -1;
         }},
        {"--mit-rest", "", "",
         [&](const std::string&) {
             // --mit-rest and --ohne-rest write the same field, so if both are given the handler
             // that runs last decides.
             optionen.Rest = TRestwahl::Mit;
             restGewaehlt = true;
             return -1;
         }},
        {"--ohne-rest", "", "",
         [&](const std::string&) {
             optionen.Rest = TRestwahl::Ohne;
             restGewaehlt = true;
             return -1;
         }},
        {"--null-schritt", "", "",
         [&](const std::string&) {
             nullSchritt = true;
             return -1;
         }},
        {"--arbeitsblatt", "", "--arbeitsblatt erwartet den Namen einer PDF-Datei.",
         [&](const std::string& wert) {
             arbeitsblatt = wert;
             return -1;
         }},
        {"--schwierigkeit", "", "--schwierigkeit erwartet eine Stufe N oder N-M von 1 bis 5.",
         [&](const std::string& wert) {
             // Difficulty levels have the same syntax as digit ranges, so the same reader serves
             // with 5 as its limit: "2-4" gives Von 2 and Bis 4, and "3" gives 3 for both.
             const auto stufen = Stellenbereich(wert, 5);
             if (!stufen)
                 return Nutzungsfehler("--schwierigkeit erwartet eine Stufe N oder N-M von 1 bis 5, nicht " + wert + ".");
             optionen.Schwierigkeit = {stufen->Von, stufen->Bis};
             return -1;
         }},
        {"--teil", "", std::string(TeilErwartet) + ".",
         [&](const std::string& wert) { return TeilLesen(wert, HoechsteAnzahl, lauf.Teil, lauf.Teile); }},
        {"", "-j", "-j erwartet die Zahl der Threads.",
         [&](const std::string& wert) { return ThreadsLesen(wert, lauf.Threads); }},
    };
    // The rule options join the same table, so that one pass reads both kinds in any order.
    for (TOption& option : RegelOptionen(regeln))
        tabelle.push_back(std::move(option));
    TArgumente operanden;
    if (const int status = OptionenLesen(argumente, tabelle, "--erfinden --form", operanden); status >= 0)
        return status;
    // Runs after the whole command line has been read, so it sees the final rules wherever their
    // options stood.
    if (const int status = ZiffernWerteLesen(regeln); status >= 0)
        return status;
    // The form has to be named; without this check a missing --form would silently fall back on
    // whatever optionen.Form starts with.
    if (!formGewaehlt)
        return Nutzungsfehler("--form erwartet gitter, division oder multiplikation.");
    if (!operanden.empty())
        return Nutzungsfehler("--erfinden --form nimmt keine Wortliste.");

    // The rules: distinct digits are what makes a symbol a digit; the others
    // have no meaning for an invented form.
    const TRegeln& r = regeln.Regeln;
    if (!r.Verschieden)
        return Nutzungsfehler("--gleiche-ziffern passt nicht zu --form: jedes Symbol steht für eine eigene Ziffer.");
    if (!r.Vorgaben.empty())
        return Nutzungsfehler("--vorgabe passt nicht zu --form: die erfundenen Rätsel geben keine Symbole vor.");
    if (regeln.Vorschlag)
        return Nutzungsfehler("--vorschlag passt nicht zu --erfinden --form.");
    if (const int status = LaufRegelnPruefen(regeln); status >= 0)
        return status;
    // The report's options of solving: every invented puzzle has one solution.
    if (regeln.Bericht.Hoechstens > 0 || regeln.Bericht.NurAnzahl)
        return Nutzungsfehler(std::string(regeln.Bericht.NurAnzahl ? "--nur-anzahl" : "--hoechstens")
                              + " passt nicht zu --erfinden --form; die Zahl der Rätsel gibt --anzahl.");
    // Both options decide where a puzzle goes. The handler below looks at the worksheet first, so
    // --json would otherwise be ignored without a word.
    if (regeln.Bericht.Json && arbeitsblatt)
        return Nutzungsfehler("--json und --arbeitsblatt schließen einander aus.");
    // The kind of symbols limits the base. This can be compared only now, since --symbole and
    // --basis may come in either order.
    const int hoechsteBasis = Vorratsgroesse(optionen.Symbole);
    if (r.Basis > hoechsteBasis)
        return Nutzungsfehler("Mit --symbole "
                              + std::string(optionen.Symbole == TSymbolart::Buchstaben ? "buchstaben"
                                            : optionen.Symbole == TSymbolart::Bilder   ? "bilder"
                                                                                       : "fragezeichen")
                              + " geht --basis bis " + std::to_string(hoechsteBasis) + ".");
    if (r.Ziffern && optionen.Symbole == TSymbolart::Fragezeichen)
        return Nutzungsfehler("--ziffern gilt für Symbole; die Fragezeichen eines Gerüsts nehmen jede Ziffer.");
    // The same copy of the rules serves the invention, the JSON report, the worksheet and the
    // explanation, so a puzzle is solved again under the rules it was made for.
    optionen.Regeln = r;
    const bool gitter = optionen.Form == TForm::Gitter;
    if (!gitter && zeichenGewaehlt)
        return Nutzungsfehler("--rechenzeichen gilt nur für --form gitter.");
    if (optionen.Form != TForm::Division && (restGewaehlt || nullSchritt))
        return Nutzungsfehler(std::string(restGewaehlt ? (optionen.Rest == TRestwahl::Mit ? "--mit-rest" : "--ohne-rest")
                                                       : "--null-schritt")
                              + " gilt nur für --form division.");
    optionen.NullSchritt = nullSchritt;

    // --stellen: for a grid the digits of every number, for a written
    // calculation those of its two numbers, separated by a comma.
    FormGroessenVorgeben(optionen);
    // The sizes set by FormGroessenVorgeben stay unless --stellen was given, so this has to follow
    // that call; the other way round the defaults would overwrite the user's choice.
    if (!stellen.empty()) {
        if (gitter) {
            const auto bereich = Stellenbereich(stellen, 5);
            if (!bereich)
                return Nutzungsfehler("--stellen erwartet für ein Gitter N oder N-M, die Stellen jeder Zahl von 1 bis "
                                      "5, nicht " + stellen + ".");
            optionen.Stellen = *bereich;
        } else {
            const bool division = optionen.Form == TForm::Division;
            const int ersteHoechstens = division ? 12 : 6;
            const auto komma = stellen.find(',');
            // Without a comma both ranges stay empty and the one message below covers the case.
            // "5,2" gives 5 to 5 and 2 to 2; "4-5,2" gives 4 to 5 and 2 to 2.
            const auto erste = komma == std::string::npos ? std::nullopt : Stellenbereich(stellen.substr(0, komma), ersteHoechstens);
            const auto zweite = komma == std::string::npos ? std::nullopt : Stellenbereich(stellen.substr(komma + 1), 6);
            if (!erste || !zweite)
                return Nutzungsfehler(std::string("--stellen erwartet für ")
                                      + (division ? "eine Division DIVIDEND,DIVISOR" : "eine Multiplikation FAKTOR,FAKTOR")
                                      + ", jedes N oder N-M (bis " + std::to_string(ersteHoechstens) + " und 6 Stellen), etwa "
                                      + (division ? "5,2" : "3,2") + ", nicht " + stellen + ".");
            // Compares the longest dividend with the shortest divisor, so only ranges without a
            // single fitting pair are refused. "3,3" fails as 3 <= 3, but "4-5,3-6" passes as 5 >
            // 3, although it also contains pairs such as 4 and 6.
            if (division && erste->Bis <= zweite->Von)
                return Nutzungsfehler("--stellen: Der Dividend braucht mehr Stellen als der Divisor.");
            optionen.Erste = *erste;
            optionen.Zweite = *zweite;
        }
    }

    // Needs the final form, rules, symbols and sizes, so it comes after all of them are set.
    if (const auto meldung = StufeUnerreichbar(optionen))
        return Nutzungsfehler(*meldung);

    if (!startwert) {
        // The seed is reported before the run, so even an interrupted run can be repeated, and
        // after all checks, so a wrong call does not announce one.
        startwert = Uhrstartwert();
        Melden("alphametik: --seed " + std::to_string(*startwert) + " wiederholt diesen Lauf.\n");
    }
    lauf.Startwert = *startwert;
    TDateiausgabe& aus = Standardausgabe();
    bool erstes = true;
    bool gefunden = true;
    // Collects the entries during the run, because the worksheet is written in one go at the end.
    std::vector<TBlattEintrag> blatt;
    // Calls the overload that takes options, run and handler, not this function again. The handler
    // gets a number counted from 0, hence the + 1 in the messages, and an empty puzzle when none
    // was found; it answers false then and true otherwise.
    FormenErfinden(optionen, lauf, [&](std::uint64_t nummer, const std::optional<std::u32string>& raetsel) {
        if (!raetsel) {
            // The limit differs by case: without a chosen difficulty it is FormVersuche attempts,
            // with one it is the number of rated attempts FormBewertungen gives for those levels.
            if (optionen.Schwierigkeit.Alle())
                Melden("alphametik: Rätsel " + std::to_string(nummer + 1) + " ließ sich in "
                       + std::to_string(FormVersuche)
                       + " Versuchen nicht mit genau einer Lösung erfinden; andere --stellen, --basis oder "
                         "--rechenzeichen helfen vielleicht.\n");
            else
                Melden("alphametik: Rätsel " + std::to_string(nummer + 1) + " ließ sich in "
                       + std::to_string(FormBewertungen(optionen.Schwierigkeit)) + " bewerteten Versuchen nicht mit Schwierigkeit "
                       + Stufentext(optionen.Schwierigkeit)
                       + " erfinden; eine andere --schwierigkeit, andere --stellen oder --symbole helfen "
                         "vielleicht.\n");
            // Leads to StatusAbgelehnt at the end and keeps the worksheet from being written.
            // Puzzles already printed remain.
            gefunden = false;
            return false;
        }
        // With a worksheet the puzzles go there, not to standard output.
        if (arbeitsblatt) {
            blatt.push_back(FormBlatteintrag(*raetsel, optionen.Form, optionen.Regeln, regeln.Loesungsweg));
            return true;
        }
        if (regeln.Bericht.Json) {
            JsonSchreiben(aus, *raetsel, optionen.Form, optionen.Regeln);
        } else {
            // The separator goes before each puzzle except the first, so three puzzles get two of
            // them and none trails after the last.
            if (!erstes)
                aus.Schreiben("\n");
            erstes = false;
            aus.Schreiben(NachUtf8(*raetsel));
            // The explanation as --gitter and --schriftlich print it after the report.
            if (regeln.Loesungsweg)
                LoesungswegBerichten(FormLesen(*raetsel, optionen.Form), optionen.Regeln, aus);
        }
        // On a terminal each puzzle should appear as soon as it is found; for a file or pipe the
        // output may gather in the buffer until the flush after the run.
        if (aus.IstTerminal())
            aus.Leeren();
        return true;
    });
    // Also reached after a failed puzzle, so those found before it still get out.
    aus.Leeren();
    // A worksheet is made only from a complete run, never from the puzzles gathered before a
    // failure.
    if (arbeitsblatt && gefunden) {
        const char* titel = optionen.Form == TForm::Gitter     ? "Zahlengitter"
                          : optionen.Form == TForm::Division ? "Schriftliche Division"
                                                             : "Schriftliche Multiplikation";
        if (const int status = ArbeitsblattAbschliessen(*arbeitsblatt, titel, blatt); status >= 0)
            return status;
    }
    return gefunden ? StatusErfolg : StatusAbgelehnt;
}
