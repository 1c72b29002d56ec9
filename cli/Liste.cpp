/*
 * Turns away a call that carries arguments, then writes the collection's entries to standard
 * output as UTF-8, one a line.
 */
#include "Liste.h"

#include "EinAus.h"
#include "Sammlung.h"
#include "Status.h"
#include "Text.h"

int ListeAusgeben(const TArgumente& argumente)
{
    if (const int status = KeineArgumente("--liste", argumente); status >= 0)
        return status;
    TDateiausgabe& aus = Standardausgabe();
    for (const auto& eintrag : Sammlung()) {
        aus.Schreiben(NachUtf8(eintrag));
        aus.Schreiben("\n");
    }
    return StatusErfolg;
}
