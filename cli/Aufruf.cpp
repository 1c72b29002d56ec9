/*
 * Walks a job's argument list once from left to right, hands each recognised option's value to the
 * callback of its table row and collects the rest as operands. One int carries the outcome: -1
 * means go on, while 0 or more is an exit status the caller returns at once. A refusal is reported
 * before its status travels back, so callers must not report it again.
 */
#include "Aufruf.h"

#include <optional>

#include "EinAus.h"
#include "Status.h"

int OptionenLesen(const TArgumente& argumente, std::span<const TOption> tabelle, std::string_view job,
                  TArgumente& operanden)
{
    const auto unbekannt = [job](const std::string& argument) {
        return Nutzungsfehler("Unbekannte Option " + argument + (job.empty() ? "" : " für " + std::string(job))
                              + ".");
    };
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& argument = argumente[i];
        if (optionenZuEnde || argument == "-" || !argument.starts_with('-')) {
            operanden.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionenZuEnde = true;
            continue;
        }
        // The option's name and a value written into the same argument.
        const TOption* option = nullptr;
        std::optional<std::string> wert;
        for (const TOption& o : tabelle) {
            if (!o.lang.empty() && argument == o.lang) {
                option = &o;
            } else if (!o.lang.empty() && !o.wertFehlt.empty() && argument.starts_with(o.lang)
                       && argument.size() > o.lang.size() && argument[o.lang.size()] == '=') {
                option = &o;
                // "--summe=" yields a value that is present but empty, so the next argument is not
                // consumed for it.
                wert = argument.substr(o.lang.size() + 1);
            } else if (!o.kurz.empty() && argument == o.kurz) {
                option = &o;
            } else if (!o.kurz.empty() && !o.wertFehlt.empty() && argument.starts_with(o.kurz)) {
                option = &o;
                // With -j in the table, "-j8" gives "8" and "-j=8" gives "=8".
                wert = argument.substr(o.kurz.size());
            }
            if (option != nullptr)
                break;
        }
        if (option == nullptr)
            return unbekannt(argument);
        if (!option->wertFehlt.empty() && !wert) {
            if (i + 1 >= argumente.size())
                return Nutzungsfehler(option->wertFehlt);
            // The next argument is taken whatever it looks like, even "--"; the increment keeps
            // the loop from reading it again.
            wert = argumente[++i];
        }
        if (const int status = option->nehmen(wert.value_or("")); status >= 0)
            return status;
    }
    return -1;
}

int Nutzungsfehler(std::string_view meldung)
{
    Melden("alphametik: " + std::string(meldung) + "\nMehr mit: alphametik --help\n");
    return StatusAbgelehnt;
}

int KeineArgumente(std::string_view option, const TArgumente& argumente)
{
    if (argumente.empty())
        return -1;
    return Nutzungsfehler(std::string(option) + " erwartet keine weiteren Argumente.");
}
