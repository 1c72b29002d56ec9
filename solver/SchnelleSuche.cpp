/*
 * Passes the word tables and symbol count of a prepared run state to the searches, or has the
 * state run the fast search itself.
 */
#include "SchnelleSuche.h"

#include <stdexcept>

std::vector<std::int32_t> LoesungsRaenge(const TLoeser& l, TSuchVerfahren verfahren)
{
    return LoesungsRaenge(l.Woerter, l.SymbolZahl(), verfahren);
}

std::int32_t LoesungsZahl(const TLoeser& l, std::int32_t grenze, TSuchVerfahren verfahren)
{
    return LoesungsZahl(l.Woerter, l.SymbolZahl(), grenze, verfahren);
}

bool SchnellPermutieren(TLoeser& l, int m, int n, TSuchVerfahren verfahren)
{
    // Checked before the search starts, so a rejected call leaves l unchanged.
    if (n != TLoeser::MaxSymbole || m != l.SymbolZahl() || m < 1 || m > n || l.Woerter.empty())
        throw std::invalid_argument("SchnellPermutieren: ungültige Symbolzahl oder keine Worttabellen");
    return l.PermutierenSchnell(verfahren);
}
