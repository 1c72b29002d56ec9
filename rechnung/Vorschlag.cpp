/*
 * Counts how often each symbol takes each digit across all solutions; a combination counted
 * exactly once becomes a hint. Single symbols are tried first, and the much larger pair table is
 * built only when they yield nothing. The singles table is indexed by position in the string, the
 * pair table by rank in code point order, so walking it from front to back already gives the
 * output order.
 */
#include "Vorschlag.h"

#include <algorithm>
#include <numeric>

namespace {

// Row width of both tables; a digit of 36 or more would be counted in another symbol's row.
constexpr std::size_t Ziffern = 36;

// When Anzahl is 1, the last solution counted is also the only one.
struct TZaehlung {
    std::uint32_t Anzahl = 0;
    std::uint32_t Loesung = 0;  // the last one counted
};

}  // namespace

TVorschlaege VorschlaegeFinden(const TRechnungsLoesungen& loesungen, std::u32string_view symbole,
                               std::size_t hoechstensPaare)
{
    TVorschlaege vorschlaege;
    const std::size_t n = loesungen.Anzahl();
    vorschlaege.LoesungsZahl = n;
    const std::size_t m = symbole.size();
    if (n < 2 || m == 0)
        return vorschlaege;

    // The symbols by code point.
    std::vector<std::size_t> reihe(m);
    std::iota(reihe.begin(), reihe.end(), 0);
    std::sort(reihe.begin(), reihe.end(), [&symbole](std::size_t a, std::size_t b) { return symbole[a] < symbole[b]; });

    std::vector<TZaehlung> einzeln(m * Ziffern);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* z = loesungen.Loesung(i);
        for (std::size_t s = 0; s < m; ++s) {
            TZaehlung& zaehlung = einzeln[s * Ziffern + z[s]];
            ++zaehlung.Anzahl;
            zaehlung.Loesung = static_cast<std::uint32_t>(i);
        }
    }
    for (const std::size_t s : reihe)
        for (std::size_t d = 0; d < Ziffern; ++d)
            if (const TZaehlung& zaehlung = einzeln[s * Ziffern + d]; zaehlung.Anzahl == 1)
                vorschlaege.Einzeln.push_back(
                    THinweis{{{static_cast<int>(s), static_cast<int>(d)}}, zaehlung.Loesung});
    if (!vorschlaege.Einzeln.empty())
        return vorschlaege;

    // Pairs: symbol x digit, twice, indexed by the position in `reihe`.
    const std::size_t felder = m * Ziffern;
    std::vector<TZaehlung> paare(felder * felder);
    std::vector<std::size_t> rang(m);
    for (std::size_t r = 0; r < m; ++r)
        rang[reihe[r]] = r;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* z = loesungen.Loesung(i);
        for (std::size_t a = 0; a < m; ++a)
            for (std::size_t b = a + 1; b < m; ++b) {
                // The symbol of lower rank goes first, so a pair has one cell whatever the
                // string's order.
                const std::size_t x = rang[a] < rang[b] ? a : b;
                const std::size_t y = rang[a] < rang[b] ? b : a;
                TZaehlung& zaehlung = paare[(rang[x] * Ziffern + z[x]) * felder + rang[y] * Ziffern + z[y]];
                ++zaehlung.Anzahl;
                zaehlung.Loesung = static_cast<std::uint32_t>(i);
            }
    }
    for (std::size_t k = 0; k < paare.size(); ++k) {
        if (paare[k].Anzahl != 1)
            continue;
        ++vorschlaege.PaareGesamt;
        // Counted before the limit is checked, so the total includes pairs that are not kept.
        if (vorschlaege.Paare.size() >= hoechstensPaare)
            continue;
        // Undoes the index: for m = 3, felder is 108; rank 0 with digit 5 and rank 2 with digit 7
        // give 5 * 108 + 79 = 619, which splits into 5 and 79 = 2 * 36 + 7.
        const std::size_t erstes = k / felder;
        const std::size_t zweites = k % felder;
        vorschlaege.Paare.push_back(THinweis{{{static_cast<int>(reihe[erstes / Ziffern]), static_cast<int>(erstes % Ziffern)},
                                              {static_cast<int>(reihe[zweites / Ziffern]), static_cast<int>(zweites % Ziffern)}},
                                             paare[k].Loesung});
    }
    return vorschlaege;
}
