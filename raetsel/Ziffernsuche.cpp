// What the searches of written calculations share (Ziffernsuche.h).
#include "Ziffernsuche.h"

#include <algorithm>
#include <cstring>

TZellen StellenZellen(const TZahlenraetsel::TStelle& stelle)
{
    TZellen zellen;
    for (const TZelle& z : stelle.Zellen)
        zellen.push_back(z.IstZiffer ? -z.Wert - 1 : z.Wert);
    return zellen;
}

bool AlleVariablenIn(const std::vector<const TZellen*>& zahlen, int variablen)
{
    std::vector<bool> gesehen(static_cast<std::size_t>(variablen), false);
    for (const TZellen* zellen : zahlen)
        for (const int z : *zellen)
            if (z >= 0 && static_cast<std::size_t>(z) < gesehen.size())
                gesehen[static_cast<std::size_t>(z)] = true;
    return std::all_of(gesehen.begin(), gesehen.end(), [](bool g) { return g; });
}

// The first 20 digits (6 bits each, the base is at most 36) are packed into two
// keys, so that most comparisons are two integer comparisons.
void LoesungenSortieren(TRechnungsLoesungen& loesungen)
{
    const auto breite = static_cast<std::size_t>(loesungen.VariablenZahl);
    if (breite == 0 || loesungen.Anzahl() < 2)
        return;
    struct TEintrag {
        std::uint64_t Vorn;
        std::uint64_t Danach;
        const std::uint8_t* Zeile;
    };
    const auto packen = [breite](const std::uint8_t* zeile, std::size_t von) {
        std::uint64_t schluessel = 0;
        for (std::size_t i = von; i < von + 10; ++i)
            schluessel = schluessel << 6 | (i < breite ? zeile[i] : 0U);
        return schluessel;
    };
    std::vector<TEintrag> eintraege;
    eintraege.reserve(loesungen.Anzahl());
    for (std::size_t i = 0; i < loesungen.Anzahl(); ++i) {
        const std::uint8_t* zeile = loesungen.Loesung(i);
        eintraege.push_back({packen(zeile, 0), packen(zeile, 10), zeile});
    }
    std::sort(eintraege.begin(), eintraege.end(), [breite](const TEintrag& x, const TEintrag& y) {
        if (x.Vorn != y.Vorn)
            return x.Vorn < y.Vorn;
        if (x.Danach != y.Danach)
            return x.Danach < y.Danach;
        return breite > 20 && std::memcmp(x.Zeile + 20, y.Zeile + 20, breite - 20) < 0;
    });
    std::vector<std::uint8_t> sortiert;
    sortiert.reserve(loesungen.Ziffern.size());
    for (const TEintrag& eintrag : eintraege)
        sortiert.insert(sortiert.end(), eintrag.Zeile, eintrag.Zeile + breite);
    loesungen.Ziffern = std::move(sortiert);
}

TZaehlFortschritt Zaehlend(const TRechnungsFortschritt& fortschritt)
{
    if (!fortschritt)
        return {};
    return [&fortschritt](std::uint64_t knoten, std::uint64_t) { return fortschritt(knoten); };
}

std::optional<TRechnungsLoesungen> GefundeneLoesungen(std::optional<TLaufende> ende)
{
    if (!ende)
        return std::nullopt;
    return std::move(ende->Loesungen);
}
