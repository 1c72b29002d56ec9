#include "Aufruf.h"

#include "EinAus.h"
#include "Status.h"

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
