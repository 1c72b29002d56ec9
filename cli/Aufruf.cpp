/*
 * Turns a job's command line into values or a refusal. OptionenLesen matches the arguments against
 * the job's table and hands each value to its row's callback, which can use ZahlLesen,
 * ThreadsLesen or TeilLesen to check it. The readers that return int share one convention: -1
 * means go on, 0 or above is an exit status to pass up at once. Nutzungsfehler has already
 * reported when it returns, so a caller only returns its status.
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
        // Only the first "--" is swallowed; a second one finds optionenZuEnde set and becomes an
        // operand.
        if (argument == "--") {
            optionenZuEnde = true;
            continue;
        }
        // The option's name and a value written into the same argument.
        const TOption* option = nullptr;
        std::optional<std::string> wert;
        // The first matching row wins. A long option takes a joined value only after "=", so
        // --summen is not read as --summe with the value n. A short one takes whatever follows it,
        // so -j8 gives 8.
        for (const TOption& o : tabelle) {
            if (!o.lang.empty() && argument == o.lang) {
                option = &o;
            } else if (!o.lang.empty() && !o.wertFehlt.empty() && argument.starts_with(o.lang)
                       && argument.size() > o.lang.size() && argument[o.lang.size()] == '=') {
                option = &o;
                wert = argument.substr(o.lang.size() + 1);
            } else if (!o.kurz.empty() && argument == o.kurz) {
                option = &o;
            } else if (!o.kurz.empty() && !o.wertFehlt.empty() && argument.starts_with(o.kurz)) {
                option = &o;
                wert = argument.substr(o.kurz.size());
            }
            if (option != nullptr)
                break;
        }
        if (option == nullptr)
            return unbekannt(argument);
        // "--summe=" has set wert to an empty text, so it does not consume the next argument.
        // Otherwise the next argument is the value, even when it begins with "-".
        if (!option->wertFehlt.empty() && !wert) {
            if (i + 1 >= argumente.size())
                return Nutzungsfehler(option->wertFehlt);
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

std::optional<std::uint64_t> ZahlLesen(std::string_view text, std::uint64_t von, std::uint64_t bis)
{
    // UINT64_MAX has 20 digits, so no longer text is read, not even one with leading zeros.
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    std::uint64_t zahl = 0;
    for (const char z : text) {
        if (z < '0' || z > '9')
            return std::nullopt;
        const auto ziffer = static_cast<std::uint64_t>(z - '0');
        // Tests before multiplying, since unsigned arithmetic would wrap silently. After
        // 1844674407370955161 a digit 5 still fits (the limit is that very number), while a 6
        // lowers the limit to 1844674407370955160 and is refused.
        if (zahl > (UINT64_MAX - ziffer) / 10)
            return std::nullopt;
        zahl = zahl * 10 + ziffer;
    }
    if (zahl < von || zahl > bis)
        return std::nullopt;
    return zahl;
}

int ThreadsLesen(const std::string& wert, unsigned& threads)
{
    constexpr unsigned HoechsteThreadzahl = 1024;
    const auto zahl = ZahlLesen(wert, 1, HoechsteThreadzahl);
    if (!zahl)
        return Nutzungsfehler("-j erwartet eine Zahl von 1 bis " + std::to_string(HoechsteThreadzahl) + ", nicht "
                              + wert + ".");
    threads = static_cast<unsigned>(*zahl);
    return -1;
}

int TeilLesen(const std::string& wert, std::uint64_t hoechstens, std::uint64_t& teil, std::uint64_t& teile)
{
    // N is read first because it is the upper limit of K: 3/8 gives 3 and 8, 9/8 is refused.
    // Without a slash n stays empty, and so does k. teil and teile are set only on success.
    const auto strich = wert.find('/');
    const auto n = strich == std::string::npos ? std::nullopt : ZahlLesen(wert.substr(strich + 1), 1, hoechstens);
    const auto k = n ? ZahlLesen(wert.substr(0, strich), 1, *n) : std::nullopt;
    if (!k)
        return Nutzungsfehler(std::string(TeilErwartet) + ", 1 ≤ K ≤ N ≤ " + std::to_string(hoechstens) + ", nicht "
                              + wert + ".");
    teil = *k;
    teile = *n;
    return -1;
}
