/*
 * Turns an addition of words into a linear equation over its symbols, in two forms: exact weights
 * for the whole sum and small counts per decimal column. WortTabelle replaces letters by slot
 * numbers; the constructor of TGleichung counts these per column, sums the weights and then
 * normalises the columns with MittelRest. The weights have to be taken first, as normalising moves
 * counts into columns the weight loop does not reach.
 */
#include "Gleichung.h"

#include <algorithm>

namespace {

constexpr std::uint16_t AlleZiffern = (1U << Ziffernzahl) - 1;

}  // namespace

std::int64_t MittelRest(std::int64_t a)
{
    // The remainder takes the sign of a: -7 gives -7, then 3; 8 gives 8, then -2.
    std::int64_t r = a % 10;
    if (r < 0)
        r += 10;
    return r > 5 ? r - 10 : r;
}

TWort WortTabelle(std::u32string_view wort, std::u32string_view symbole)
{
    TWort w;
    w.Laenge = static_cast<std::int32_t>(wort.size());
    for (std::size_t j = 0; j < wort.size() && j < static_cast<std::size_t>(MaxBuchstaben); ++j)
        w.Stelle[j] = static_cast<std::uint8_t>(symbole.find(wort[j]) + 1);
    return w;
}

TGleichung::TGleichung(std::span<const TWort> woerter, int symbolZahl)
{
    m = symbolZahl;
    for (int s = 0; s < m; ++s)
        Erlaubt[static_cast<std::size_t>(s)] = AlleZiffern;

    std::size_t laengste = 0;
    for (const auto& w : woerter)
        laengste = std::max(laengste, static_cast<std::size_t>(w.Laenge));
    // Moving tens upwards shortens the counts tenfold per column, so 20 columns
    // above the longest word hold any count of 64 bits.
    Spalten.assign(laengste + 20, {});
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const auto& w = woerter[i];
        // The last word is the sum and counts negative. In SEND + MORE = MONEY the letter E has
        // the weight 100 + 1 - 10 = 91.
        const std::int64_t vorzeichen = i + 1 == woerter.size() ? -1 : 1;
        const auto laenge = static_cast<std::size_t>(w.Laenge);
        for (std::size_t j = 0; j < laenge; ++j)
            Spalten[laenge - 1 - j][w.Stelle[j] - 1U] += vorzeichen;
        Erlaubt[w.Stelle[0] - 1U] &= static_cast<std::uint16_t>(AlleZiffern & ~1U);
    }

    TGross stellenwert = 1;
    for (std::size_t c = 0; c < laengste; ++c) {
        for (std::size_t s = 0; s < Ziffernzahl; ++s)
            Gewicht[s] += stellenwert * Spalten[c][s];
        stellenwert *= 10;
    }
    const auto leer = [](const std::array<std::int64_t, Ziffernzahl>& zahlen) {
        return std::all_of(zahlen.begin(), zahlen.end(), [](std::int64_t a) { return a == 0; });
    };
    for (std::size_t c = 0; c + 1 < Spalten.size(); ++c) {
        // Above the longest word only carries arrive, and only from the column
        // below: from the first empty one up all are empty.
        if (c >= laengste && leer(Spalten[c])) {
            Spalten.resize(c);
            break;
        }
        for (std::size_t s = 0; s < Ziffernzahl; ++s) {
            const std::int64_t r = MittelRest(Spalten[c][s]);
            // Count minus residue is a multiple of ten, so nothing is lost: 18 becomes -2 here and
            // +2 in the next column.
            Spalten[c + 1][s] += (Spalten[c][s] - r) / 10;
            Spalten[c][s] = r;
        }
    }
    while (!Spalten.empty() && leer(Spalten.back()))
        Spalten.pop_back();
    for (int s = 0; s < m; ++s)
        if (Gewicht[static_cast<std::size_t>(s)] == 0)
            Frei.push_back(s);
}
