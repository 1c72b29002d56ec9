#include "Zaehlsuche.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <stdexcept>

#include "Loesungssuche.h"

namespace {

constexpr std::uint32_t AlleZiffern = (1U << Ziffernzahl) - 1;

// With at most this many words (of at most 15 letters) every weight, bound and
// balance stays far inside 64 bits: 100 * 1.2e14 * 9 * 10 < 2e18.
constexpr std::size_t HoechsteWortzahl = 100;

// Columns: the longest word, and room for the tens moved upwards from counts of at
// most HoechsteWortzahl.
constexpr std::size_t Spaltenzahl = MaxBuchstaben + 4;

// LoesungsMasken[a][r]: the digits d with a * d = r (mod 10), as a bit mask; row
// Jede (10) allows every digit, for a symbol that is not solved.
constexpr std::size_t Jede = 10;
constexpr std::array<std::array<std::uint16_t, 10>, 11> LoesungsMasken = [] {
    std::array<std::array<std::uint16_t, 10>, 11> masken{};
    for (std::size_t a = 0; a < 10; ++a)
        for (std::size_t d = 0; d < 10; ++d)
            masken[a][a * d % 10] = static_cast<std::uint16_t>(masken[a][a * d % 10] | (1U << d));
    masken[Jede].fill(AlleZiffern);
    return masken;
}();

// A column's sum (carry plus counts in -4..5 times digits, at most ten symbols)
// and the carry stay far inside +-Versatz; within that range the residue of -sum
// mod 10 comes from a table, as it is asked for at nearly every node.
constexpr std::int64_t Versatz = 1024;
constexpr std::array<std::uint8_t, 2 * Versatz> MinusRest = [] {
    std::array<std::uint8_t, 2 * Versatz> rest{};
    for (std::int64_t v = -Versatz; v < Versatz; ++v)
        rest[static_cast<std::size_t>(v + Versatz)] = static_cast<std::uint8_t>(((-v % 10) + 10) % 10);
    return rest;
}();
std::size_t RestVonMinus(std::int64_t summe) { return MinusRest[static_cast<std::size_t>(summe + Versatz)]; }

// a / 10 rounded down (a column's carry may be negative).
std::int64_t Zehntel(std::int64_t a) { return a >= 0 ? a / 10 : -((9 - a) / 10); }

// Whether the symbols still without a digit can bring the balance to 0: each adds
// its weight times a digit between the smallest and the largest free one; plus and
// minus are the sums of their positive and of their negative weights.
bool Erreichbar(std::int64_t bilanz, std::int64_t plus, std::int64_t minus, std::uint32_t freieZiffern)
{
    if (plus == 0 && minus == 0)
        return bilanz == 0;
    if (freieZiffern == 0)
        return false;
    const std::int64_t kleinste = std::countr_zero(freieZiffern);
    const std::int64_t groesste = 31 - std::countl_zero(freieZiffern);
    return bilanz + plus * kleinste + minus * groesste <= 0 && bilanz + plus * groesste + minus * kleinste >= 0;
}

class TZaehlsuche {
public:
    TZaehlsuche(std::span<const TWort> woerter, int symbolZahl) : m(static_cast<std::size_t>(symbolZahl))
    {
        std::size_t laengste = 0;
        for (const auto& w : woerter)
            laengste = std::max(laengste, static_cast<std::size_t>(w.Laenge));
        for (std::size_t s = 0; s < m; ++s)
            erlaubt[s] = AlleZiffern;
        for (std::size_t c = 0; c < std::min(laengste + 4, Spaltenzahl); ++c)
            spalten[c].fill(0);
        for (std::size_t i = 0; i < woerter.size(); ++i) {
            const auto& w = woerter[i];
            const std::int64_t vorzeichen = i + 1 == woerter.size() ? -1 : 1;
            const auto laenge = static_cast<std::size_t>(w.Laenge);
            for (std::size_t j = 0; j < laenge; ++j)
                spalten[laenge - 1 - j][w.Stelle[j] - 1U] += vorzeichen;
            erlaubt[w.Stelle[0] - 1U] &= AlleZiffern & ~1U;
            fuehrend |= 1U << (w.Stelle[0] - 1U);
        }
        // Counts into -4..5, the tens moved up; above the longest word only carries
        // arrive, so the first empty column there ends the columns.
        const auto leer = [this](std::size_t c) {
            return std::all_of(spalten[c].begin(), spalten[c].begin() + static_cast<std::ptrdiff_t>(m),
                               [](std::int64_t a) { return a == 0; });
        };
        C = laengste;
        for (std::size_t c = 0; c + 1 < Spaltenzahl; ++c) {
            if (c >= laengste && leer(c))
                break;
            for (std::size_t s = 0; s < m; ++s) {
                const std::int64_t a = spalten[c][s];
                if (a < -4 || a > 5) {
                    const std::int64_t r = MittelRest(a);
                    spalten[c + 1][s] += (a - r) / 10;
                    spalten[c][s] = r;
                }
            }
            C = c + 1;
        }
        while (C > 0 && leer(C - 1))
            --C;
        // rest[c][s]: the weight of s in the columns from c upwards, at c's scale.
        rest[C].fill(0);
        for (std::size_t c = C; c-- > 0;)
            for (std::size_t s = 0; s < m; ++s)
                rest[c][s] = rest[c + 1][s] * 10 + spalten[c][s];
    }

    const std::array<std::int64_t, Ziffernzahl>& Gewichte() const { return rest[0]; }
    std::uint32_t Fuehrend() const { return fuehrend; }

    // Narrows the digits of the symbols to `ziffern` (symbols 0..m-1); the leading
    // letters stay those of the words.
    void Einschraenken(const std::array<std::uint16_t, Ziffernzahl>& ziffern)
    {
        for (std::size_t s = 0; s < m; ++s)
            erlaubt[s] &= ziffern[s];
    }

    std::int32_t Zaehlen(std::int32_t grenzeZahl)
    {
        grenze = grenzeZahl;
        Planen();
        Oben(0, 0);
        return gefunden;
    }

private:
    // One symbol getting its digit: its count in the column (0 in the top phase),
    // its weight at the scale of the balance then, and the sums of the positive and
    // the negative weights of the symbols still without a digit after it.
    struct TSchritt {
        std::size_t s;
        std::int64_t zahl;
        std::int64_t gewicht;
        std::int64_t plus;
        std::int64_t minus;
        std::uint32_t vorschau;  // higher columns complete with this digit (bit per column)
        std::size_t rest10;      // zahl mod 10
        std::size_t zeile;       // row of LoesungsMasken: rest10 for a solved symbol, else Jede
    };
    struct TTerm {
        std::size_t s;
        std::int64_t zahl;
    };
    // Filled for the columns in use only: clearing all of them would cost more
    // than the search of many a candidate.
    struct TPlan {
        std::array<TTerm, Ziffernzahl> alte;  // symbols with a digit from before
        std::size_t alteZahl;
        std::array<TSchritt, Ziffernzahl> neue;  // a solved one last, with its row in zeile
        std::size_t neueZahl;
        std::int64_t plus;  // as in TSchritt, on entering the column
        std::int64_t minus;
    };

    // The plan of the top phase and what all columns share. A column's own plan is
    // made when the search first enters it (SpaltePlanen): many candidates fail in
    // the top phase or the lowest columns, and planning all columns would cost them
    // more than their search.
    void Planen()
    {
        // The symbols of each column and the columns of each symbol, as bit masks.
        symbolSpalten.fill(0);
        std::uint32_t inSpalten = 0;
        for (std::size_t c = 0; c < C; ++c) {
            spaltenSymbole[c] = 0;
            for (std::size_t s = 0; s < m; ++s)
                if (spalten[c][s] != 0) {
                    spaltenSymbole[c] |= 1U << s;
                    symbolSpalten[s] |= 1U << c;
                }
            inSpalten |= spaltenSymbole[c];
        }
        // A column above the one being worked on whose symbols all have digits
        // already can be checked mod 10 with the range of carries that could come
        // into it: each column's carry lies between what the smallest and the
        // largest digits would give.
        std::int64_t tief = 0;
        std::int64_t hoch = 0;
        for (std::size_t c = 0; c < C; ++c) {
            traegerUnten[c] = tief;
            traegerOben[c] = hoch;
            for (std::uint32_t symbole = spaltenSymbole[c]; symbole != 0; symbole &= symbole - 1) {
                const std::int64_t zahl = spalten[c][static_cast<std::size_t>(std::countr_zero(symbole))];
                (zahl > 0 ? hoch : tief) += 9 * zahl;
            }
            tief = Zehntel(tief);
            hoch = Zehntel(hoch);
        }

        // The top column's symbols, largest weight first.
        if (C > 0)
            for (std::uint32_t symbole = spaltenSymbole[C - 1]; symbole != 0; symbole &= symbole - 1)
                oben[obenZahl++] = {static_cast<std::size_t>(std::countr_zero(symbole)), 0, 0, 0, 0, 0, 0, Jede};
        std::sort(oben.begin(), oben.begin() + static_cast<std::ptrdiff_t>(obenZahl),
                  [this](const TSchritt& x, const TSchritt& y) {
                      return std::abs(rest[0][x.s]) > std::abs(rest[0][y.s]);
                  });
        TVerteilung v = Offen(0, 0);
        for (std::size_t i = 0; i < obenZahl; ++i)
            Nehmen(oben[i], 0, 1, v);
        obenSymbole = v.vergeben;

        // Symbols in no column have weight 0 and take the digits left over.
        for (std::uint32_t ohne = ((1U << m) - 1) & ~inSpalten; ohne != 0; ohne &= ohne - 1)
            frei[freiZahl++] = static_cast<std::size_t>(std::countr_zero(ohne));
        geplant = 0;
    }

    // The symbols with a digit, and the sums of the positive and the negative
    // weights at the column's scale of those without one.
    struct TVerteilung {
        std::uint32_t vergeben;
        std::int64_t plus;
        std::int64_t minus;
    };

    TVerteilung Offen(std::size_t c, std::uint32_t vergeben) const
    {
        TVerteilung v{vergeben, 0, 0};
        for (std::uint32_t ohne = ((1U << m) - 1) & ~vergeben; ohne != 0; ohne &= ohne - 1) {
            const std::int64_t g = rest[c][static_cast<std::size_t>(std::countr_zero(ohne))];
            (g > 0 ? v.plus : v.minus) += g;
        }
        return v;
    }

    // Step t takes its symbol out at c's scale; the look-ahead of the columns from
    // `ab` upwards that it completes is attached to it.
    void Nehmen(TSchritt& t, std::size_t c, std::size_t ab, TVerteilung& v)
    {
        t.gewicht = rest[c][t.s];
        (t.gewicht > 0 ? v.plus : v.minus) -= t.gewicht;
        t.plus = v.plus;
        t.minus = v.minus;
        v.vergeben |= 1U << t.s;
        for (std::uint32_t hoeher = symbolSpalten[t.s] & ~((1U << ab) - 1); hoeher != 0; hoeher &= hoeher - 1) {
            const auto k = static_cast<std::size_t>(std::countr_zero(hoeher));
            if ((spaltenSymbole[k] & ~v.vergeben) == 0 && traegerOben[k] - traegerUnten[k] < 9)
                t.vorschau |= 1U << k;
        }
    }

    // Column c's plan: its symbols with digits from before, and the order of its
    // new ones. All symbols of the top column and the lower columns have digits.
    void SpaltePlanen(std::size_t c)
    {
        std::uint32_t vorher = obenSymbole;
        for (std::size_t k = 0; k < c; ++k)
            vorher |= spaltenSymbole[k];
        TPlan& p = plaene[c];
        p.alteZahl = 0;
        p.neueZahl = 0;
        TVerteilung v = Offen(c, vorher);
        p.plus = v.plus;
        p.minus = v.minus;
        // The symbol whose digit the column equation fixes: a count prime to ten
        // fixes one digit, an even one up to two, five up to five; among equals
        // the one that appears in the fewest higher columns.
        std::array<int, Ziffernzahl> oberhalb{};
        std::size_t beste = Ziffernzahl;
        for (std::uint32_t symbole = spaltenSymbole[c]; symbole != 0; symbole &= symbole - 1) {
            const auto s = static_cast<std::size_t>(std::countr_zero(symbole));
            const std::int64_t zahl = spalten[c][s];
            if ((vorher >> s & 1U) != 0) {
                p.alte[p.alteZahl++] = {s, zahl};
                continue;
            }
            oberhalb[s] = std::popcount(symbolSpalten[s] >> c >> 1);
            p.neue[p.neueZahl++] = {s, zahl, 0, 0, 0, 0, static_cast<std::size_t>(Rest10(zahl)), Jede};
        }
        const auto guete = [](const TSchritt& t) { return t.rest10 % 2 != 0 && t.rest10 != 5 ? 0 : (t.rest10 == 5 ? 2 : 1); };
        for (std::size_t i = 0; i < p.neueZahl; ++i) {
            const TSchritt& t = p.neue[i];
            if (beste == Ziffernzahl || guete(t) < guete(p.neue[beste])
                || (guete(t) == guete(p.neue[beste]) && oberhalb[t.s] < oberhalb[p.neue[beste].s]))
                beste = i;
        }
        if (beste < Ziffernzahl) {
            std::rotate(p.neue.begin() + static_cast<std::ptrdiff_t>(beste),
                        p.neue.begin() + static_cast<std::ptrdiff_t>(beste) + 1,
                        p.neue.begin() + static_cast<std::ptrdiff_t>(p.neueZahl));
            p.neue[p.neueZahl - 1].zeile = p.neue[p.neueZahl - 1].rest10;
        }
        // The others in a greedy order: next the symbol that completes the most
        // higher columns, then the one in the most higher columns, so that the
        // look-ahead checks those columns before the rest of this one is tried.
        std::uint32_t schon = vorher;
        const std::size_t aufzaehlen = p.neueZahl - (beste < Ziffernzahl ? 1 : 0);
        for (std::size_t i = 0; i < aufzaehlen; ++i) {
            std::size_t wahl = i;
            int besteWertung = -1;
            for (std::size_t j = i; j < aufzaehlen; ++j) {
                const std::size_t x = p.neue[j].s;
                const std::uint32_t danach = schon | 1U << x;
                int fertig = 0;
                for (std::uint32_t hoeher = symbolSpalten[x] & ~((2U << c) - 1); hoeher != 0; hoeher &= hoeher - 1)
                    if ((spaltenSymbole[static_cast<std::size_t>(std::countr_zero(hoeher))] & ~danach) == 0)
                        ++fertig;
                const int wertung = fertig * 16 + oberhalb[x];
                if (wertung > besteWertung) {
                    besteWertung = wertung;
                    wahl = j;
                }
            }
            std::swap(p.neue[i], p.neue[wahl]);
            schon |= 1U << p.neue[i].s;
        }
        for (std::size_t i = 0; i < p.neueZahl; ++i)
            Nehmen(p.neue[i], c, c + 1, v);
        geplant |= 1U << c;
    }

    // Whether each complete higher column in `vorschau` can still come out right.
    bool VorschauPasst(std::uint32_t vorschau) const
    {
        for (; vorschau != 0; vorschau &= vorschau - 1) {
            const auto c = static_cast<std::size_t>(std::countr_zero(vorschau));
            std::int64_t summe = traegerUnten[c];
            for (std::uint32_t symbole = spaltenSymbole[c]; symbole != 0; symbole &= symbole - 1) {
                const auto s = static_cast<std::size_t>(std::countr_zero(symbole));
                summe += spalten[c][s] * d[s];
            }
            // Some carry from traegerUnten to traegerOben must make the sum a multiple of ten.
            if (static_cast<std::int64_t>(RestVonMinus(summe)) > traegerOben[c] - traegerUnten[c])
                return false;
        }
        return true;
    }

    bool Voll() const { return gefunden >= grenze; }

    // Gives symbol t a digit from `moegliche`, if the bound allows, and goes on.
    template <typename TWeiter>
    void Belegen(const TSchritt& t, std::uint32_t moegliche, std::int64_t bilanz, TWeiter weiter)
    {
        // The range the balance must stay in, from the free digits before this
        // one is taken: a little wider than with it taken, and worked out once.
        const std::uint32_t freie = ~belegt & AlleZiffern;
        moegliche &= erlaubt[t.s] & freie;
        if (moegliche == 0)
            return;
        const std::int64_t kleinste = std::countr_zero(freie);
        const std::int64_t groesste = std::bit_width(freie) - 1;
        const std::int64_t von = -(t.plus * groesste + t.minus * kleinste);
        const auto breite = static_cast<std::uint64_t>(-(t.plus * kleinste + t.minus * groesste) - von);
        for (; moegliche != 0; moegliche &= moegliche - 1) {
            const auto ziffer = std::countr_zero(moegliche);
            const std::uint32_t bit = 1U << ziffer;
            const std::int64_t neu = bilanz + t.gewicht * ziffer;
            if (static_cast<std::uint64_t>(neu - von) > breite) {
                // Past the range: so are the larger digits.
                if ((t.gewicht > 0) == (neu > von))
                    break;
                continue;
            }
            d[t.s] = ziffer;
            if (t.vorschau != 0 && !VorschauPasst(t.vorschau))
                continue;
            belegt |= bit;
            weiter(ziffer, neu);
            belegt &= ~bit;
            if (Voll())
                return;
        }
    }

    void Oben(std::size_t i, std::int64_t bilanz)
    {
        if (i == obenZahl) {
            Spalte(0, 0, bilanz);
            return;
        }
        Belegen(oben[i], AlleZiffern, bilanz, [&](int, std::int64_t neu) { Oben(i + 1, neu); });
    }

    // Column c with the carry from below; bilanz is the carry plus the weights of
    // the symbols with digits, at c's scale.
    void Spalte(std::size_t c, std::int64_t uebertrag, std::int64_t bilanz)
    {
        if (c == C) {
            if (uebertrag == 0)
                Frei(0);
            return;
        }
        if ((geplant >> c & 1U) == 0)
            SpaltePlanen(c);
        const TPlan& p = plaene[c];
        if (!Erreichbar(bilanz, p.plus, p.minus, ~belegt & AlleZiffern))
            return;
        std::int64_t summe = uebertrag;
        for (std::size_t i = 0; i < p.alteZahl; ++i)
            summe += p.alte[i].zahl * d[p.alte[i].s];
        Neu(c, 0, summe, bilanz);
    }

    void Neu(std::size_t c, std::size_t i, std::int64_t summe, std::int64_t bilanz)
    {
        const TPlan& p = plaene[c];
        if (i == p.neueZahl) {
            // The column's sum a multiple of ten: then so is the balance.
            if (RestVonMinus(summe) == 0)
                Spalte(c + 1, Zehntel(summe), bilanz / 10);
            return;
        }
        const TSchritt& t = p.neue[i];
        const std::uint32_t moegliche = LoesungsMasken[t.zeile][RestVonMinus(summe)];
        Belegen(t, moegliche, bilanz,
                [&](int ziffer, std::int64_t neu) { Neu(c, i + 1, summe + t.zahl * ziffer, neu); });
    }

    void Frei(std::size_t i)
    {
        if (i == freiZahl) {
            ++gefunden;
            return;
        }
        const std::size_t s = frei[i];
        for (std::uint32_t moegliche = erlaubt[s] & ~belegt & AlleZiffern; moegliche != 0; moegliche &= moegliche - 1) {
            const std::uint32_t bit = moegliche & (0U - moegliche);
            belegt |= bit;
            Frei(i + 1);
            belegt &= ~bit;
            if (Voll())
                return;
        }
    }

    std::size_t m;
    std::size_t C = 0;
    std::array<std::array<std::int64_t, Ziffernzahl>, Spaltenzahl> spalten;  // rows in use cleared
    std::array<std::array<std::int64_t, Ziffernzahl>, Spaltenzahl + 1> rest;
    std::array<std::uint32_t, Ziffernzahl> erlaubt{};
    std::uint32_t fuehrend = 0;  // the symbols that lead a word, bit per symbol
    std::array<TSchritt, Ziffernzahl> oben;
    std::size_t obenZahl = 0;
    std::array<TPlan, Spaltenzahl> plaene;
    std::array<std::size_t, Ziffernzahl> frei{};
    std::array<std::int64_t, Spaltenzahl> traegerUnten;  // range of the carry into each column
    std::array<std::int64_t, Spaltenzahl> traegerOben;
    std::size_t freiZahl = 0;
    std::array<std::uint32_t, Spaltenzahl> spaltenSymbole;  // the symbols of each column
    std::array<std::uint32_t, Ziffernzahl> symbolSpalten;   // the columns of each symbol
    std::uint32_t obenSymbole = 0;                          // the top column's symbols
    std::uint32_t geplant = 0;                              // the columns planned so far

    std::array<int, Ziffernzahl> d{};
    std::uint32_t belegt = 0;
    std::int32_t grenze = 1;
    std::int32_t gefunden = 0;
};

void Pruefen(std::span<const TWort> woerter, int m, std::int32_t grenze)
{
    if (m < 1 || m > Ziffernzahl || woerter.size() < 2 || grenze < 1)
        throw std::invalid_argument("LoesungenZaehlen: ungültige Symbolzahl, Wortzahl oder Grenze");
}

}  // namespace

std::int32_t LoesungenZaehlen(std::span<const TWort> woerter, int m, std::int32_t grenze)
{
    Pruefen(woerter, m, grenze);
    if (woerter.size() > HoechsteWortzahl)
        return LoesungsZahl(woerter, m, grenze);
    TZaehlsuche suche(woerter, m);
    return suche.Zaehlen(grenze);
}

namespace {

bool Eine(std::span<const TWort> woerter, int m, const std::array<std::uint16_t, Ziffernzahl>* ziffern)
{
    Pruefen(woerter, m, 2);
    if (woerter.size() > HoechsteWortzahl)
        return LoesungsZahl(woerter, m, 2) == 1;
    TZaehlsuche suche(woerter, m);
    if (!EinzigMoeglich(std::span(suche.Gewichte()).first(static_cast<std::size_t>(m)), suche.Fuehrend()))
        return false;
    if (ziffern != nullptr)
        suche.Einschraenken(*ziffern);
    return suche.Zaehlen(2) == 1;
}

}  // namespace

bool GenauEineLoesung(std::span<const TWort> woerter, int m)
{
    return Eine(woerter, m, nullptr);
}

bool GenauEineLoesung(std::span<const TWort> woerter, int m, const std::array<std::uint16_t, Ziffernzahl>& ziffern)
{
    return Eine(woerter, m, &ziffern);
}
