// alphametik: the command-line companion of Knobelkäfig. Solves alphametics with
// the same search and prints the same report that the window's output box shows.
// This file only picks the job; each job lives in its own file.

#include <new>
#include <string_view>
#include <unistd.h>

#include "Aufruf.h"
#include "EinAus.h"
#include "Erfinden.h"
#include "Hilfe.h"
#include "Liste.h"
#include "Loesen.h"
#include "Regelwahl.h"
#include "Status.h"
#include "Text.h"

namespace {

// A job chosen by an option in first place; it gets the arguments after it.
struct TAuftrag {
    std::u32string_view option;
    int (*ausfuehren)(const TArgumente&);
};

constexpr TAuftrag Auftraege[] = {
    {U"--help", HilfeZeigen},
    {U"-h", HilfeZeigen},
    {U"--version", VersionZeigen},
    {U"--liste", ListeAusgeben},
    {U"--erfinden", AufgabenErfinden},
};

const TAuftrag* AuftragZu(std::u32string_view option)
{
    for (const auto& auftrag : Auftraege)
        if (auftrag.option == option)
            return &auftrag;
    return nullptr;
}

int Ausfuehren(int argc, char* argv[])
{
    TArgumente argumente;
    for (int i = 1; i < argc; ++i) {
        auto argument = AusUtf8(argv[i]);
        if (!argument)
            return Nutzungsfehler("Argument ist kein gültiges UTF-8.");
        argumente.push_back(std::move(*argument));
    }

    if (!argumente.empty())
        if (const TAuftrag* auftrag = AuftragZu(argumente[0]))
            return auftrag->ausfuehren(TArgumente(argumente.begin() + 1, argumente.end()));

    // Without a job option: the words of a puzzle. "--" ends the options, so that
    // the words after it may begin with "--".
    TArgumente operanden;
    TRegeln regeln;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        auto& argument = argumente[i];
        if (!optionenZuEnde)
            if (const auto status = RegelOptionLesen(argumente, i, regeln)) {
                if (*status >= 0)
                    return *status;
                continue;
            }
        if (!optionenZuEnde && argument == U"--") {
            optionenZuEnde = true;
            continue;
        }
        if (!optionenZuEnde && argument.size() > 1 && argument.starts_with(U"--")) {
            if (AuftragZu(argument))
                return Nutzungsfehler("Die Option " + NachUtf8(argument) + " gehört an den Anfang.");
            return Nutzungsfehler("Unbekannte Option " + NachUtf8(argument));
        }
        operanden.push_back(std::move(argument));
    }
    return AufgabenLoesen(operanden, regeln);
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
