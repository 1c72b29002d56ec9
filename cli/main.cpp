// alphametik: the command-line companion of Knobelkäfig. Solves alphametics with
// the same search and prints the same report that the window's output box shows.
// This file only picks the job; each job lives in its own file.

#include <algorithm>
#include <new>
#include <string_view>
#include <unistd.h>

#include "Aufruf.h"
#include "EinAus.h"
#include "Erfinden.h"
#include "Hilfe.h"
#include "Liste.h"
#include "Loesen.h"
#include "Raetsel.h"
#include "Regelwahl.h"
#include "Status.h"

namespace {

// A job chosen by an option in first place; it gets the arguments after it.
struct TAuftrag {
    std::string_view option;
    int (*ausfuehren)(const TArgumente&);
};

constexpr TAuftrag Auftraege[] = {
    {"--help", HilfeZeigen},
    {"-h", HilfeZeigen},
    {"--version", VersionZeigen},
    {"--liste", ListeAusgeben},
    {"--erfinden", AufgabenErfinden},
    {"--gitter", GitterLoesen},
    {"--schriftlich", SchriftlichLoesen},
};

int Ausfuehren(int argc, char* argv[])
{
    const TArgumente argumente(argv + std::min(argc, 1), argv + argc);
    if (!argumente.empty())
        for (const auto& auftrag : Auftraege)
            if (auftrag.option == argumente[0])
                return auftrag.ausfuehren(TArgumente(argumente.begin() + 1, argumente.end()));

    // Without a job option: the words of a puzzle. The options of the solving
    // job; a job's option is known, but belongs in first place.
    std::vector<TOption> optionen;
    for (const auto& auftrag : Auftraege)
        optionen.push_back({auftrag.option.starts_with("--") ? auftrag.option : "",
                            auftrag.option.starts_with("--") ? "" : auftrag.option, "",
                            [&auftrag](const std::string&) {
                                return Nutzungsfehler("Die Option " + std::string(auftrag.option)
                                                      + " gehört an den Anfang.");
                            }});
    TArgumente operanden;
    TLaufRegeln lauf;
    for (TOption& option : RegelOptionen(lauf))
        optionen.push_back(std::move(option));
    if (const int status = OptionenLesen(argumente, optionen, "", operanden); status >= 0)
        return status;
    return AufgabenLoesen(operanden, lauf);
}

// Writes the message of a failure that ends the program; standard error may
// itself be the failure, so its own write error is not reported again.
void Abschiedsmeldung(std::string_view meldung)
{
    const std::string text = "alphametik: " + std::string(meldung) + "\n";
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + geschrieben, text.size() - geschrieben);
        if (n <= 0)
            return;
        geschrieben += static_cast<std::size_t>(n);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    try {
        const int status = Ausfuehren(argc, argv);
        Standardausgabe().Leeren();
        return status;
    } catch (const TEinAusFehler& fehler) {
        Abschiedsmeldung(fehler.Meldung);
        return fehler.Status;
    } catch (const std::bad_alloc&) {
        Abschiedsmeldung("Der Speicher reicht nicht.");
        return StatusSpeichermangel;
    }
}
