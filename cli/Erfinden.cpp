/*
 * Runs the inventor from its arguments to the finished output. AufgabenErfinden hands special
 * forms to their own jobs, otherwise reads options and a word list, and then either prints an
 * estimate or starts the search. Erfinden reports back through callbacks: found puzzles are
 * printed at once or collected for the worksheet, and progress rewrites one line on standard
 * error. Standard output carries only puzzles or the estimate, while balances, progress and
 * complaints go to standard error. The helpers at the top turn raw numbers into German text.
 */
#include "Erfinden.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <unistd.h>

#include "Arbeitsblattaufruf.h"
#include "DoppeltWahr.h"
#include "EinAus.h"
#include "Erfinder.h"
#include "FormenErfinden.h"
#include "Fortschritt.h"
#include "Rechnen.h"
#include "Rechnung.h"
#include "Status.h"
#include "Text.h"
#include "Wortvorrat.h"

namespace {

constexpr int HoechsteSummandenzahl = 99;
// Limits both what --teil accepts and what the estimate suggests, so a suggested N can be used as
// it stands.
constexpr std::uint64_t HoechsteTeilzahl = 1'000'000;

// A share in per cent with a decimal comma: whole numbers from 10 % on, below that
// two significant digits (at most twelve decimals), so that even a run of years
// shows movement.
std::string Prozent(double anteil)
{
    const double prozent = anteil * 100;
    int stellen = 0;
    // Counts how often the value must be multiplied by ten to reach two digits before the point:
    // 1.234 needs one step and prints as 1,2 %, 0.0123 needs three and prints as 0,012 %, 45.6
    // needs none and prints as 46 %. The limit lies just below 10 so that a product that rounding
    // left a hair short does not cost an extra decimal.
    for (double p = prozent; p < 9.999999 && stellen < 12; p *= 10)
        ++stellen;
    // Zero never grows, so the loop ran to its limit of twelve; it is shown as a plain 0 %.
    if (prozent == 0)
        stellen = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", stellen, prozent);
    std::string ergebnis = text;
    if (const auto punkt = ergebnis.find('.'); punkt != std::string::npos)
        ergebnis[punkt] = ',';
    return ergebnis + " %";
}

// A number of candidates: whole below a million ("45327"), above rounded to three
// digits in words ("1,23 Millionen").
std::string Menge(double zahl)
{
    // Sorted from the largest down, because the loop takes the first step that the number reaches.
    static const std::pair<double, const char*> stufen[] = {
        {1e15, "Billiarden"}, {1e12, "Billionen"}, {1e9, "Milliarden"}, {1e6, "Millionen"}};
    char text[64];
    for (const auto& [wert, name] : stufen)
        if (zahl >= wert) {
            // Only the top step can get here, since any smaller one would have been passed over
            // for the next larger. 2.5e18 prints as 2500 Billiarden, where %.3g would switch to an
            // exponent.
            if (zahl >= wert * 1000) {
                std::snprintf(text, sizeof text, "%.0f %s", zahl / wert, name);
            } else {
                std::snprintf(text, sizeof text, "%.3g %s", zahl / wert, name);
            }
            std::string ergebnis = text;
            if (const auto punkt = ergebnis.find('.'); punkt != std::string::npos)
                ergebnis[punkt] = ',';
            return ergebnis;
        }
    std::snprintf(text, sizeof text, "%.0f", zahl);
    return text;
}

std::string Anzahl(std::size_t zahl, std::string_view eins, std::string_view mehrere)
{
    // Only exactly one takes the singular; zero reads "0 Wörter".
    return std::to_string(zahl) + " " + std::string(zahl == 1 ? eins : mehrere);
}

}  // namespace

std::string Fortschrittszeile(const TErfinderStand& stand, double sekunden, std::size_t breite)
{
    std::string zeile = Prozent(stand.Anteil);
    // Extrapolates from the share done, taking the pace as constant: 60 seconds for a quarter
    // leave 60 * 0.75 / 0.25 = 180. At 0 this would divide by zero, and at 1 nothing is left to
    // wait for.
    if (stand.Anteil > 0 && stand.Anteil < 1)
        zeile += ", noch etwa " + Dauer(sekunden * (1 - stand.Anteil) / stand.Anteil);
    zeile += ", " + std::to_string(stand.Gefunden) + " gefunden, ";
    zeile += std::to_string(stand.Kandidaten) + " Kandidaten gelöst";
    return AufBreite(std::move(zeile), breite);
}

// kerne must be at least 1, because the times are divided by it.
std::string Schaetzungsbericht(const TSchaetzung& schaetzung, unsigned kerne)
{
    std::string bericht = "Geschätzt aus " + std::to_string(schaetzung.Stichproben) + " Stichproben:\n";
    bericht += "Kandidaten: etwa " + Menge(schaetzung.Kandidaten);
    if (schaetzung.Kandidaten > 0) {
        char fehler[32];
        // Fehler is a fraction and is rounded up, so the margin is not understated: 0.031 prints
        // as ± 4 %.
        std::snprintf(fehler, sizeof fehler, "%.0f", std::ceil(schaetzung.Fehler * 100));
        bericht += std::string(" (± ") + fehler + " %)";
    }
    // A negative Gezaehlt leaves this line out, and the test of Kandidaten protects the division.
    // 250 of 1000 candidates print as 25 %.
    if (schaetzung.Gezaehlt >= 0 && schaetzung.Kandidaten > 0) {
        char anteil[32];
        std::snprintf(anteil, sizeof anteil, "%.0f", schaetzung.Gezaehlt / schaetzung.Kandidaten * 100);
        bericht += "\nDavon zu zählen (nach den schnellen Tests und dem Spaltenfilter): etwa "
            + Menge(schaetzung.Gezaehlt) + " (" + anteil + " %)";
    }
    bericht += "\nRechenzeit: etwa " + Dauer(schaetzung.Sekunden) + " auf einem Kern dieses Rechners, etwa "
        + Dauer(schaetzung.Sekunden / kerne) + " mit " + (kerne == 1 ? std::string("einem Kern") : "allen "
        + std::to_string(kerne) + " Kernen") + "\n";
    // Shards of about an hour with all cores of this machine.
    const double teile = std::clamp(std::ceil(schaetzung.Sekunden / kerne / 3600), 1.0, static_cast<double>(HoechsteTeilzahl));
    // The clamp has already brought the value between 1 and HoechsteTeilzahl, so the cast is exact
    // and the division below has no zero. 100000 seconds on 8 cores are 12500, or 3.47 hours,
    // which gives N = 4 with 3125 seconds for each part.
    const auto n = static_cast<std::uint64_t>(teile);
    bericht += "Vorschlag: --teil K/N mit N = " + std::to_string(n) + " (je Teil etwa "
        + Dauer(schaetzung.Sekunden / kerne / static_cast<double>(n)) + " mit "
        + (kerne == 1 ? std::string("einem Kern") : "allen " + std::to_string(kerne) + " Kernen") + ")\n";
    return bericht;
}

int AufgabenErfinden(const TArgumente& argumente)
{
    // These jobs have tables of their own and get the arguments untouched. They must be asked
    // first, since the table below does not know --doppelt-wahr and would refuse it.
    if (DoppeltWahrGefragt(argumente))
        return DoppeltWahrErfinden(argumente);
    if (FormGefragt(argumente))
        return FormenErfinden(argumente);
    TErfinderOptionen optionen;
    bool schaetzen = false;
    bool loesungsweg = false;
    std::optional<std::string> arbeitsblatt;
    const std::string summandenFehler = "--summanden erwartet eine Zahl oder einen Bereich wie 2-3";
    // Each callback stores its value straight into the locals above by reference. They run in the
    // order of the command line, so of a repeated single-valued option the last one counts.
    const TOption tabelle[] = {
        {"--summanden", "", summandenFehler + ".",
         [&](const std::string& wert) {
             const auto strich = wert.find('-');
             // A single number stands for both ends, since substr(0, npos) is the whole text: 3
             // gives 3 to 3, 2-3 gives 2 to 3, and 3-2 is refused.
             const auto von = ZahlLesen(wert.substr(0, strich), 2, HoechsteSummandenzahl);
             const auto bis = strich == std::string::npos ? von : ZahlLesen(wert.substr(strich + 1), 2, HoechsteSummandenzahl);
             if (!von || !bis || *bis < *von)
                 return Nutzungsfehler(summandenFehler + ", von 2 bis " + std::to_string(HoechsteSummandenzahl)
                                       + ", nicht " + wert + ".");
             optionen.MinSummanden = static_cast<int>(*von);
             optionen.MaxSummanden = static_cast<int>(*bis);
             return -1;
         }},
        {"--verschieden", "", "",
         [&](const std::string&) {
             optionen.Verschieden = true;
             return -1;
         }},
        {"--alle-ziffern", "", "",
         [&](const std::string&) {
             optionen.AlleZiffern = true;
             return -1;
         }},
        {"--summe", "", "--summe erwartet ein Wort.",
         [&](const std::string& wert) {
             const auto text = AusUtf8(wert);
             // Invalid UTF-8 and an unusable word both leave summe empty and share one refusal.
             const auto summe = text ? ErfinderWort(*text) : std::nullopt;
             if (!summe)
                 return Nutzungsfehler("Die Summe „" + wert
                                       + "“ ist kein brauchbares Wort: nur A bis Z, Ä, Ö, Ü (auch klein), höchstens "
                                         "15 Buchstaben, höchstens 10 verschiedene.");
             // Appends, so --summe may be given several times to collect several sums.
             optionen.Summen.push_back(*summe);
             return -1;
         }},
        {"--schaetzen", "", "",
         [&](const std::string&) {
             schaetzen = true;
             return -1;
         }},
        {"--hoechstens", "", "--hoechstens erwartet eine Zahl.",
         [&](const std::string& wert) {
             const auto zahl = ZahlLesen(wert, 1, 999'999'999'999'999'999);
             if (!zahl)
                 return Nutzungsfehler("--hoechstens erwartet eine Zahl ab 1, nicht " + wert + ".");
             optionen.Hoechstens = *zahl;
             return -1;
         }},
        {"--schwierigkeit", "", "--schwierigkeit erwartet eine Zahl von 1 bis 5.",
         [&](const std::string& wert) {
             const auto zahl = ZahlLesen(wert, 1, 5);
             if (!zahl)
                 return Nutzungsfehler("--schwierigkeit erwartet eine Zahl von 1 bis 5, nicht " + wert + ".");
             optionen.Schwierigkeit = static_cast<int>(*zahl);
             return -1;
         }},
        {"--teil", "", std::string(TeilErwartet) + ".",
         [&](const std::string& wert) {
             std::uint64_t teil = 0;
             std::uint64_t teile = 0;
             if (const int status = TeilLesen(wert, HoechsteTeilzahl, teil, teile); status >= 0)
                 return status;
             // TeilLesen has limited both numbers to HoechsteTeilzahl, so they fit an int.
             optionen.Teil = static_cast<int>(teil);
             optionen.Teile = static_cast<int>(teile);
             return -1;
         }},
        {"", "-j", "-j erwartet die Zahl der Threads.",
         [&](const std::string& wert) { return ThreadsLesen(wert, optionen.Threads); }},
        {"--loesungsweg", "", "",
         [&](const std::string&) {
             loesungsweg = true;
             return -1;
         }},
        {"--arbeitsblatt", "", "--arbeitsblatt erwartet den Namen einer PDF-Datei.",
         [&](const std::string& wert) {
             // Kept as the bytes given. That the optional is set also serves as the switch for
             // worksheet mode further down.
             arbeitsblatt = wert;
             return -1;
         }},
    };
    TArgumente dateien;
    if (const int status = OptionenLesen(argumente, tabelle, "--erfinden", dateien); status >= 0)
        return status;
    if (dateien.size() > 1)
        return Nutzungsfehler("--erfinden nimmt nur eine Wortliste.");
    // An estimate yields no puzzles that could be explained or set. When both options are given,
    // the refusal names --loesungsweg.
    if (schaetzen && (loesungsweg || arbeitsblatt))
        return Nutzungsfehler(std::string(loesungsweg ? "--loesungsweg" : "--arbeitsblatt")
                              + " passt nicht zu --schaetzen, das nichts erfindet.");

    TWortvorrat liste;
    // Without a file the list comes from standard input, just as with "-".
    const bool standard = dateien.empty() || dateien[0] == "-";
    // The name as given: a Unix file name is bytes, in whatever encoding.
    const std::string datei = standard ? "-" : dateien[0];
    // Opening is inside the block as well, because the constructor of TEingabe throws the same
    // error as a failed read.
    try {
        TEingabe eingabe(datei);
        std::string zeile;
        while (eingabe.ZeileLesen(zeile))
            liste.ZeileNehmen(zeile);
    } catch (const TEinAusFehler& fehler) {
        // The inventor's own words: a word list's failure, and an uncommon cause by
        // its number alone.
        const std::string ursache = Ursache(fehler.Fehler, false);
        // A failure of standard input is passed on with its own status, StatusLesefehler. An
        // unreadable list file counts as a wrong call instead and ends with StatusAbgelehnt.
        if (standard)
            throw TEinAusFehler{StatusLesefehler, "Die Standardeingabe kann nicht gelesen werden: " + ursache + ".",
                                fehler.Fehler};
        Melden("alphametik: Die Wortliste " + datei + " lässt sich nicht lesen: " + ursache + ".\n");
        return StatusAbgelehnt;
    }
    const std::string name = standard ? "von der Standardeingabe" : "in " + datei;
    // Comes after the last line and before the list and its counts are first used below.
    liste.Abschliessen();
    std::string bilanz = "alphametik: " + Anzahl(liste.Liste().size(), "Wort", "Wörter") + " " + name + ", "
        + std::to_string(liste.Uebersprungen()) + " übersprungen, " + std::to_string(liste.Doppelte())
        + " doppelt.\n";
    // The hint appears only when lines failed as UTF-8, because a list in another encoding would
    // otherwise just seem to have many unusable words.
    if (liste.NichtUtf8() > 0)
        bilanz += "alphametik: " + std::to_string(liste.NichtUtf8())
            + (liste.NichtUtf8() == 1 ? " übersprungene Zeile ist" : " übersprungene Zeilen sind")
            + " kein gültiges UTF-8; ist die Liste vielleicht Latin-1? Umwandeln mit: iconv -f LATIN1 -t UTF-8\n";
    Melden(bilanz);
    // The balance is already out at this point, so the user sees how many lines were skipped
    // before reading that none was usable.
    if (liste.Liste().empty()) {
        Melden("alphametik: Die Wortliste enthält kein brauchbares Wort (nur A bis Z, Ä, Ö, Ü, höchstens 15 "
               "Buchstaben, höchstens 10 verschiedene).\n");
        return StatusAbgelehnt;
    }

    if (schaetzen) {
        const TSchaetzung schaetzung = Schaetzen(liste.Liste(), optionen);
        // hardware_concurrency may return 0 when the number is unknown; the maximum keeps the
        // report from dividing by zero.
        Standardausgabe().Schreiben(Schaetzungsbericht(schaetzung, std::max(1U, std::thread::hardware_concurrency())));
        Standardausgabe().Leeren();
        return StatusErfolg;
    }

    // Must be set before Erfinden is called, which receives it with the options. With laufen at 0
    // the message says that the main thread searches alone.
    optionen.WenigerThreads = [](unsigned laufen, unsigned gewuenscht) {
        Melden("alphametik: Nicht alle " + std::to_string(gewuenscht) + " Threads ließen sich starten; "
               + (laufen == 0 ? std::string("die Suche läuft im Hauptthread allein weiter.")
                              : "die Suche läuft mit " + std::to_string(laufen) + " weiter.")
               + "\n");
    };

    TDateiausgabe& aus = Standardausgabe();
    // Progress goes to a terminal only, on one line that is rewritten.
    const bool fortschritt = ::isatty(STDERR_FILENO) == 1;
    // The steady clock does not jump when the system time is changed, so the durations stay right.
    const auto start = std::chrono::steady_clock::now();
    const auto vergangen = [&start]() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bool zeileOffen = false;
    const auto standZeigen = [&](const TErfinderStand& stand) {
        aus.Leeren();
        // The carriage return goes back to the start of the line, and the escape sequence at the
        // end erases what a longer previous line left behind. No line feed follows, so the next
        // state overwrites this one.
        std::string zeile = "\r";
        zeile += Fortschrittszeile(stand, vergangen(), Terminalbreite());
        zeile += "\033[K";
        Melden(zeile);
        // Remembers that the cursor stands in an unfinished line, which the closing summary must
        // replace and end.
        zeileOffen = true;
    };
    std::vector<TBlattEintrag> blatt;
    bool erstes = true;
    const auto schreiben = [&](const std::u32string& eintrag) {
        // For a worksheet nothing is printed here; the entries wait in blatt until the search is
        // over, because the sheet is made in one go.
        if (arbeitsblatt) {
            blatt.push_back(Wortblatteintrag(eintrag, loesungsweg));
            return;
        }
        // With its explanation a puzzle is a block, an empty line between two.
        if (loesungsweg && !erstes)
            aus.Schreiben("\n");
        erstes = false;
        aus.Schreiben(NachUtf8(eintrag));
        aus.Schreiben("\n");
        if (loesungsweg) {
            // The explanation needs the parsed puzzle, not its text. If parsing yields something
            // other than a TRechnung, the puzzle stands without an explanation.
            const auto gelesen = RechnungLesen(eintrag);
            if (const auto* rechnung = std::get_if<TRechnung>(&gelesen))
                LoesungswegBerichten(*rechnung, {}, aus);
        }
        // Someone watching sees each puzzle at once. Into a file or pipe without a progress
        // display the output stays buffered and goes out in large writes.
        if (aus.IstTerminal() || fortschritt)
            aus.Leeren();
    };
    // Stays empty when standard error is no terminal, so that no control sequences end up in a
    // log.
    std::function<void(const TErfinderStand&)> stand;
    if (fortschritt)
        stand = standZeigen;
    // Both callbacks refer to locals of this function, among them blatt, aus and zeileOffen, which
    // therefore have to be declared before the search and outlive it.
    const TErfinderStand ende = Erfinden(liste.Liste(), optionen, schreiben, stand);
    aus.Leeren();
    // Only if progress was shown: the summary overwrites its line and ends it with a line feed, so
    // that the shell prompt starts on a fresh one.
    if (zeileOffen) {
        std::string zeile = "\r";
        zeile += Anzahl(ende.Gefunden, "Aufgabe", "Aufgaben") + " mit genau einer Lösung, ";
        zeile += std::to_string(ende.Kandidaten) + " Kandidaten gelöst, ";
        zeile += Dauer(vergangen());
        zeile += "\033[K\n";
        Melden(zeile);
    }
    // Without a puzzle no sheet is written; this is reported but still counts as success, since
    // the search itself ran to its end.
    if (arbeitsblatt && blatt.empty())
        Melden("alphametik: Keine Aufgabe gefunden, also kein Arbeitsblatt.\n");
    else if (arbeitsblatt)
        if (const int status = ArbeitsblattAbschliessen(*arbeitsblatt, "Buchstabenrechnungen", blatt); status >= 0)
            return status;
    return StatusErfolg;
}
