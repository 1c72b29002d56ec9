/*
 * Answers the call for doubly true number sums. DoppeltWahrGefragt only looks whether the option
 * is present, so that the inventor can hand the call over; DoppeltWahrErfinden then reads the same
 * arguments with its own table. Language and range of summands are checked completely before the
 * search, so a refused call leaves standard output empty.
 */
#include "DoppeltWahr.h"

#include <optional>
#include <string>

#include "DoppeltWahreSummen.h"
#include "EinAus.h"
#include "Status.h"
#include "Text.h"

namespace {

constexpr int HoechsteSummandenzahl = 99;

// A whole number from 2 to HoechsteSummandenzahl in plain digits; nullopt otherwise.
std::optional<int> Summandenzahl(std::string_view text)
{
    // 99 has two digits, so longer texts are out of range or padded with zeros; the limit also
    // keeps the int below from overflowing.
    if (text.empty() || text.size() > 2)
        return std::nullopt;
    int zahl = 0;
    for (const char z : text) {
        if (z < '0' || z > '9')
            return std::nullopt;
        zahl = zahl * 10 + (z - '0');
    }
    if (zahl < 2 || zahl > HoechsteSummandenzahl)
        return std::nullopt;
    return zahl;
}

}  // namespace

bool DoppeltWahrGefragt(const TArgumente& argumente)
{
    for (const std::string& argument : argumente) {
        // OptionenLesen takes everything after "--" as operands, so the search for the option ends
        // here too.
        if (argument == "--")
            return false;
        if (argument == "--doppelt-wahr" || argument.starts_with("--doppelt-wahr="))
            return true;
    }
    return false;
}

int DoppeltWahrErfinden(const TArgumente& argumente)
{
    std::optional<TZahlsprache> sprache;
    int minSummanden = 2;
    int maxSummanden = 3;
    const std::string summandenFehler = "--summanden erwartet eine Zahl oder einen Bereich wie 2-3";
    // The callbacks hold references to the locals above, so the table must not outlive this call.
    const TOption tabelle[] = {
        {"--doppelt-wahr", "", "--doppelt-wahr erwartet de oder en.",
         [&](const std::string& wert) {
             if (wert == "de")
                 sprache = TZahlsprache::Deutsch;
             else if (wert == "en")
                 sprache = TZahlsprache::Englisch;
             else
                 return Nutzungsfehler("--doppelt-wahr erwartet de oder en, nicht " + wert + ".");
             return -1;
         }},
        {"--summanden", "", summandenFehler + ".",
         [&](const std::string& wert) {
             const auto strich = wert.find('-');
             // Without a hyphen substr(0, npos) is the whole text, and 3 means 3 to 3. "2-4" gives
             // 2 and 4; "4-2", "2-" and "-3" are refused, the last two because an empty half is no
             // number.
             const auto von = Summandenzahl(wert.substr(0, strich));
             const auto bis = strich == std::string::npos ? von : Summandenzahl(wert.substr(strich + 1));
             if (!von || !bis || *bis < *von)
                 return Nutzungsfehler(summandenFehler + ", von 2 bis " + std::to_string(HoechsteSummandenzahl)
                                       + ", nicht " + wert + ".");
             minSummanden = *von;
             maxSummanden = *bis;
             return -1;
         }},
    };
    TArgumente operanden;
    if (const int status = OptionenLesen(argumente, tabelle, "--erfinden --doppelt-wahr", operanden); status >= 0)
        return status;
    if (!operanden.empty())
        return Nutzungsfehler("--doppelt-wahr nimmt keine Wortliste.");
    // The search below dereferences sprache, so a call without a language must end here.
    if (!sprache)
        return Nutzungsfehler("--doppelt-wahr erwartet de oder en.");

    TDateiausgabe& aus = Standardausgabe();
    for (const TDoppeltWahr& aufgabe : DoppeltWahreFinden(*sprache, minSummanden, maxSummanden)) {
        aus.Schreiben(NachUtf8(DoppeltWahrZeile(aufgabe)));
        aus.Schreiben("\n");
    }
    // TDateiausgabe does not write its buffer when destroyed, so the last lines would be lost
    // without this.
    aus.Leeren();
    return StatusErfolg;
}
