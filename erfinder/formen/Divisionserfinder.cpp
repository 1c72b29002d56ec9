// The written long division: its numbers drawn at random, its steps laid out.

#include "Divisionserfinder.h"

#include <algorithm>
#include <string>

#include "Formzufall.h"

namespace {

// The lines of a division under construction, every number placed by the
// dividend digit under which its last cell stands (from 1).
class TDivisionssatz {
public:
    TDivisionssatz(TFormvorlage& vorlage, int basis) : v_(vorlage), basis_(basis) {}

    // The column of dividend digit p; the dividend starts in column 1, so that a
    // minus sign fits before a subtrahend as long as it.
    static std::size_t Spalte(std::size_t p) { return p; }

    std::u32string Zahl(std::uint64_t wert) { return v_.Zahl(Ziffernfolge(wert, basis_)); }

    void Zeile(const std::u32string& zahl, std::size_t p, char32_t vorzeichen)
    {
        const std::size_t anfang = Spalte(p) + 1 - zahl.size();
        std::u32string zeile(anfang, U' ');
        if (vorzeichen != 0)
            zeile[anfang - 1] = vorzeichen;
        v_.Zeilen.push_back(zeile + zahl);
    }

    void Striche(std::size_t breite, std::size_t p)
    {
        v_.Zeilen.push_back(std::u32string(Spalte(p) + 1 - breite, U' ') + std::u32string(breite, U'-'));
    }

private:
    TFormvorlage& v_;
    int basis_;
};

}  // namespace

TFormvorlage DivisionsVorlage(std::uint64_t dividend, std::uint64_t divisor, int basis, bool nullSchritt)
{
    TFormvorlage v;
    v.Form = TForm::Division;
    const std::vector<std::uint8_t> ziffern = Ziffernfolge(dividend, basis);
    const std::size_t n = ziffern.size();
    const auto b = static_cast<std::uint64_t>(basis);
    // The first number taken from: the shortest beginning of the dividend not
    // less than the divisor.
    std::size_t p = 0;
    std::uint64_t w = 0;
    while (p < n && w < divisor)
        w = w * b + ziffern[p++];
    const std::size_t p1 = p;
    std::vector<std::uint8_t> quotient(n - p1 + 1, 0);
    {
        std::uint64_t rest = w;
        for (std::size_t i = p1; i <= n; ++i) {
            quotient[i - p1] = static_cast<std::uint8_t>(rest / divisor);
            rest = rest % divisor;
            if (i < n)
                rest = rest * b + ziffern[i];
        }
    }
    const std::u32string dividendZellen = v.Zahl(ziffern);
    const std::u32string divisorZellen = v.Zahl(Ziffernfolge(divisor, basis));
    const std::u32string quotientZellen = v.Zahl(quotient);
    v.Zeilen.push_back(U" " + dividendZellen + U" : " + divisorZellen + U" = " + quotientZellen);

    TDivisionssatz satz(v, basis);
    std::size_t breiteOben = static_cast<std::size_t>(Stellenzahl(w, basis));
    for (;;) {
        const std::uint64_t q = w / divisor;
        const std::uint64_t s = q * divisor;
        const std::u32string subtrahend = satz.Zahl(s);
        if (q != 0)
            v.Einzelgleichungen.push_back(subtrahend + U"=" + divisorZellen + U"*"
                                          + quotientZellen.substr(p - p1, 1));
        satz.Zeile(subtrahend, p, U'-');
        satz.Striche(std::max(breiteOben, subtrahend.size()), p);
        std::uint64_t t = w - s;
        if (p == n) {
            satz.Zeile(satz.Zahl(t), p, 0);
            break;
        }
        // Digits brought down: one with a step for every quotient digit,
        // otherwise until the number is not less than the divisor or the
        // dividend ends.
        t = t * b + ziffern[p++];
        while (!nullSchritt && t < divisor && p < n)
            t = t * b + ziffern[p++];
        const std::u32string unten = satz.Zahl(t);
        satz.Zeile(unten, p, 0);
        if (!nullSchritt && t < divisor)
            break;
        w = t;
        breiteOben = unten.size();
    }
    return v;
}

std::optional<TFormvorlage> DivisionVorlage(const TFormOptionen& optionen, TFormzufall& zufall)
{
    const int basis = optionen.Regeln.Basis;
    // Hard levels from short numbers, easy ones from long ones.
    const TStufen& stufen = optionen.Schwierigkeit;
    const TGroessenwahl wahl = stufen.Alle() ? TGroessenwahl::Beliebig
                             : stufen.Von >= 4 ? TGroessenwahl::Klein
                             : stufen.Bis <= 2 ? TGroessenwahl::Gross
                                               : TGroessenwahl::Beliebig;
    const int stellen = StellenZiehen(optionen.Erste, wahl, zufall);
    const int divisorStellen = StellenZiehen(optionen.Zweite, wahl, zufall);
    if (stellen <= divisorStellen)
        return std::nullopt;
    const std::uint64_t divisor = zufall.Zwischen(std::max<std::uint64_t>(2, Potenz(basis, divisorStellen - 1)),
                                                  Potenz(basis, divisorStellen) - 1);
    std::uint64_t rest = 0;
    if (optionen.Rest == TRestwahl::Mit)
        rest = zufall.Zwischen(std::uint64_t{1}, divisor - 1);
    else if (optionen.Rest == TRestwahl::Beliebig)
        rest = zufall.Zwischen(std::uint64_t{0}, divisor - 1);
    const std::uint64_t kleinster = Potenz(basis, stellen - 1);
    const std::uint64_t groesster = Potenz(basis, stellen) - 1;
    const std::uint64_t qVon = kleinster > rest ? (kleinster - rest + divisor - 1) / divisor : 1;
    const std::uint64_t qBis = (groesster - rest) / divisor;
    if (qVon > qBis)
        return std::nullopt;
    const std::uint64_t quotient = zufall.Zwischen(qVon, qBis);
    if (optionen.Symbole != TSymbolart::Fragezeichen) {
        const std::vector<std::uint8_t> q = Ziffernfolge(quotient, basis);
        if (std::find(q.begin(), q.end(), 1) != q.end())
            return std::nullopt;
    }
    return DivisionsVorlage(quotient * divisor + rest, divisor, basis, optionen.NullSchritt);
}
