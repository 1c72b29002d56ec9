// alphametik: the command-line companion of Knobelkäfig. Solves alphametics with
// the same search and prints the same report that the window's output box shows.
// This file only picks the job; each job lives in its own file.

#include <algorithm>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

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

// A job chosen by an option; it gets the other arguments.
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

const TAuftrag* AuftragZu(std::string_view argument)
{
    for (const auto& auftrag : Auftraege)
        if (auftrag.option == argument)
            return &auftrag;
    return nullptr;
}

int Ausfuehren(int argc, char* argv[])
{
    const TArgumente argumente(argv + std::min(argc, 1), argv + argc);
    // --help and --version answer whatever else the call holds, as GNU tools do:
    // the first of them before "--".
    for (const std::string& argument : argumente) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return HilfeZeigen({});
        if (argument == "--version")
            return VersionZeigen({});
    }
    // A job's option may stand anywhere before "--", as every other option; the job
    // gets the arguments without it. No value of an option begins with "--" or is
    // "-h", so a job's option is never taken for one.
    const TAuftrag* gewaehlt = nullptr;
    TArgumente uebrige;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const TAuftrag* auftrag = AuftragZu(argumente[i]);
        if (argumente[i] == "--") {
            uebrige.insert(uebrige.end(), argumente.begin() + static_cast<std::ptrdiff_t>(i), argumente.end());
            break;
        }
        if (auftrag == nullptr) {
            uebrige.push_back(argumente[i]);
            continue;
        }
        if (gewaehlt != nullptr && gewaehlt->ausfuehren != auftrag->ausfuehren)
            return Nutzungsfehler("Die Optionen " + std::string(gewaehlt->option) + " und "
                                  + std::string(auftrag->option) + " schließen einander aus.");
        gewaehlt = auftrag;
    }
    if (gewaehlt != nullptr)
        return gewaehlt->ausfuehren(uebrige);

    // Without a job option: the words of a puzzle, and the options of the solving job.
    TArgumente operanden;
    TLaufRegeln lauf;
    const std::vector<TOption> optionen = RegelOptionen(lauf);
    if (const int status = OptionenLesen(argumente, optionen, "", operanden); status >= 0)
        return status;
    if (const int status = ZiffernWerteLesen(lauf); status >= 0)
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
