// The written multiplication: its factors drawn at random, its partial products laid out.

#include "Multiplikationserfinder.h"

#include <algorithm>
#include <string>

#include "Formzufall.h"

// Draws two factors and lays out their written multiplication as rows of symbols.
// MultiplikationVorlage draws the numbers and turns down pairs that give too much away;
// MultiplikationsVorlage then builds the rows. Columns count from 0: for 12 · 34 the second factor
// starts in column 5, the partial product 36 ends in 5, 48 ends in 6, and the dashes and 408 fill
// 4 to 6.
TFormvorlage MultiplikationsVorlage(std::uint64_t a, std::uint64_t b, int basis)
{
    TFormvorlage v;
    v.Form = TForm::Multiplikation;
    const std::u32string erster = v.Zahl(Ziffernfolge(a, basis));
    const std::vector<std::uint8_t> bZiffern = Ziffernfolge(b, basis);
    const std::u32string zweiter = v.Zahl(bZiffern);
    v.Zeilen.push_back(erster + U" · " + zweiter);
    const std::size_t spalteB = erster.size() + 3;
    // Right-aligns a number so that its last cell stands in column rechts. The subtraction is
    // unsigned, so the number must have at most rechts + 1 cells.
    const auto zeile = [](const std::u32string& zahl, std::size_t rechts) {
        return std::u32string(rechts + 1 - zahl.size(), U' ') + zahl;
    };
    const std::size_t m = bZiffern.size();
    const std::u32string summe = v.Zahl(Ziffernfolge(a * b, basis));
    std::size_t links = spalteB + m - summe.size();
    // With one digit the product is the whole puzzle, no single equation of it.
    if (m > 1) {
        for (std::size_t j = 0; j < m; ++j) {
            const std::u32string teil = v.Zahl(Ziffernfolge(a * bZiffern[j], basis));
            v.Einzelgleichungen.push_back(teil + U"=" + erster + U"*" + zweiter.substr(j, 1));
            v.Zeilen.push_back(zeile(teil, spalteB + j));
            links = std::min(links, spalteB + j + 1 - teil.size());
        }
    }
    v.Zeilen.push_back(std::u32string(links, U' ') + std::u32string(spalteB + m - links, U'-'));
    v.Zeilen.push_back(zeile(summe, spalteB + m - 1));
    return v;
}

std::optional<TFormvorlage> MultiplikationVorlage(const TFormOptionen& optionen, TFormzufall& zufall)
{
    const int basis = optionen.Regeln.Basis;
    // The length is drawn first, then a value of that length: two digits in base 10 give 10 to 99.
    const auto zahl = [&](const TStellen& stellen) {
        const int n = zufall.Zwischen(stellen.Von, stellen.Bis);
        return zufall.Zwischen(n == 1 ? 1 : Potenz(basis, n - 1), Potenz(basis, n) - 1);
    };
    const std::uint64_t a = zahl(optionen.Erste);
    const std::uint64_t b = zahl(optionen.Zweite);
    for (const std::uint8_t ziffer : Ziffernfolge(b, basis))
        if (ziffer < 2)
            return std::nullopt;
    // With a = 1 each partial product would just repeat its digit of b.
    if (a < 2)
        return std::nullopt;
    return MultiplikationsVorlage(a, b, basis);
}
