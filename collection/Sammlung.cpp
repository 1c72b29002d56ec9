/*
 * Keeps the entries in one table, built on the first call and shared by reference, and counts
 * those that IstKopfzeile rejects.
 */
#include "Sammlung.h"

#include "Eintrag.h"

const std::vector<std::u32string>& Sammlung()
{
    static const std::vector<std::u32string> eintraege = {
        U"// englische Sätze und Redensarten",
        U"SEND+MORE=MONEY",
    };
    return eintraege;
}

std::size_t AufgabenZahl(const std::vector<std::u32string>& eintraege)
{
    std::size_t zahl = 0;
    for (const auto& eintrag : eintraege)
        if (!IstKopfzeile(eintrag))
            ++zahl;
    return zahl;
}
