#include "Spalten.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace {

// The longest number the carries follow: 2^120 has 120 places in base 2.
constexpr std::size_t HoechstensSpalten = 128;

// A cell of a column as it is read: its column, its variable, its sign.
struct TGelesen {
    std::size_t Spalte;
    int Variable;
    int Zeichen;
};

// Adds the numbers of the expression at knoten, times vorzeichen, to the cells and
// the columns' constants; false when it is not a sum or difference of numbers.
bool Sammeln(const TRechnung& r, int knoten, int vorzeichen, std::vector<TGelesen>& zellen,
             std::vector<std::int64_t>& konstante)
{
    // A chain of thousands of terms is as deep as it is long: a stack of its own.
    std::vector<std::pair<int, int>> offen{{knoten, vorzeichen}};
    while (!offen.empty()) {
        const auto [n, zeichen] = offen.back();
        offen.pop_back();
        const TKnoten& k = r.Knoten[static_cast<std::size_t>(n)];
        switch (k.Art) {
        case TRechenart::Zahl: {
            const auto& zahl = r.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen;
            // Leading literal zeros add nothing, however many there are.
            const auto erste = std::find_if(zahl.begin(), zahl.end(),
                                            [](const TZelle& z) { return !z.IstZiffer || z.Wert != 0; });
            const auto laenge = static_cast<std::size_t>(zahl.end() - erste);
            if (laenge > HoechstensSpalten)
                return false;
            if (konstante.size() < laenge)
                konstante.resize(laenge, 0);
            std::size_t j = 0;
            for (auto it = zahl.rbegin(); it != std::make_reverse_iterator(erste); ++it, ++j) {
                if (it->IstZiffer)
                    konstante[j] += zeichen * it->Wert;
                else
                    zellen.push_back(TGelesen{j, it->Wert, zeichen});
            }
            break;
        }
        case TRechenart::Negativ:
            offen.emplace_back(k.Links, -zeichen);
            break;
        case TRechenart::Plus:
        case TRechenart::Minus:
            offen.emplace_back(k.Rechts, k.Art == TRechenart::Plus ? zeichen : -zeichen);
            offen.emplace_back(k.Links, zeichen);
            break;
        default:
            return false;
        }
    }
    return true;
}

// The free letters of a column with one sign that are bound to distinct digits.
struct TGruppe {
    std::int64_t Unten = 0;  // the sum of each one's smallest value
    std::int64_t Oben = 0;
    std::uint64_t Ziffern = 0;  // the digits free to any of them
    int Anzahl = 0;
};

// a / b rounded down and up, b > 1, |a| far below 2^50: through the reciprocal,
// which misses by at most one, then put right (a division of 64-bit integers
// cost the carries' passes most of their time).
std::int64_t AbgerundetGeteilt(std::int64_t a, std::int64_t b, double kehrwert)
{
    auto q = static_cast<std::int64_t>(static_cast<double>(a) * kehrwert);
    while (q * b > a)
        --q;
    while ((q + 1) * b <= a)
        ++q;
    return q;
}

std::int64_t AufgerundetGeteilt(std::int64_t a, std::int64_t b, double kehrwert)
{
    return -AbgerundetGeteilt(-a, b, kehrwert);
}

}  // namespace

std::optional<TSpalten> TSpalten::Bauen(const TRechnung& rechnung, int links, int rechts, int basis)
{
    std::vector<TGelesen> zellen;
    std::vector<std::int64_t> konstante;
    if (!Sammeln(rechnung, links, 1, zellen, konstante) || !Sammeln(rechnung, rechts, -1, zellen, konstante))
        return std::nullopt;
    // A letter's cells of one column taken together: how often it stands there.
    std::sort(zellen.begin(), zellen.end(), [](const TGelesen& a, const TGelesen& b) {
        return a.Spalte != b.Spalte ? a.Spalte < b.Spalte : a.Variable < b.Variable;
    });
    TSpalten s;
    s.basis_ = basis;
    s.konstante_ = std::move(konstante);
    s.spalten_.resize(s.konstante_.size());
    for (std::size_t i = 0; i < zellen.size();) {
        std::size_t bis = i;
        std::int64_t faktor = 0;
        for (; bis < zellen.size() && zellen[bis].Spalte == zellen[i].Spalte && zellen[bis].Variable == zellen[i].Variable;
             ++bis)
            faktor += zellen[bis].Zeichen;
        // Within 32 bits, the ranges of a column and its carries stay far inside 64.
        if (faktor > std::numeric_limits<std::int32_t>::max() || faktor < std::numeric_limits<std::int32_t>::min())
            return std::nullopt;
        if (faktor != 0) {
            s.spalten_[zellen[i].Spalte].push_back(TSpaltenTerm{zellen[i].Variable, static_cast<std::int32_t>(faktor)});
            s.variablen_.push_back(zellen[i].Variable);
        }
        i = bis;
    }
    // By falling size of factor, for the bounds of letters bound to distinct digits.
    for (auto& spalte : s.spalten_)
        std::stable_sort(spalte.begin(), spalte.end(), [](const TSpaltenTerm& a, const TSpaltenTerm& b) {
            return std::abs(std::int64_t{a.Faktor}) > std::abs(std::int64_t{b.Faktor});
        });
    std::sort(s.variablen_.begin(), s.variablen_.end());
    s.variablen_.erase(std::unique(s.variablen_.begin(), s.variablen_.end()), s.variablen_.end());
    // The columns of each variable, the variables one after the other.
    const std::size_t variablen = s.variablen_.empty() ? 0 : static_cast<std::size_t>(s.variablen_.back()) + 1;
    s.vorkommenAb_.assign(variablen + 1, 0);
    for (const auto& spalte : s.spalten_)
        for (const TSpaltenTerm& t : spalte)
            ++s.vorkommenAb_[static_cast<std::size_t>(t.Variable) + 1];
    for (std::size_t v = 0; v < variablen; ++v)
        s.vorkommenAb_[v + 1] += s.vorkommenAb_[v];
    s.vorkommen_.resize(s.vorkommenAb_.back());
    std::vector<std::size_t> frei(s.vorkommenAb_.begin(), s.vorkommenAb_.end() - 1);
    for (std::size_t j = 0; j < s.spalten_.size(); ++j)
        for (const TSpaltenTerm& t : s.spalten_[j])
            s.vorkommen_[frei[static_cast<std::size_t>(t.Variable)]++] = {static_cast<int>(j), t.Faktor};
    return s;
}

bool TSpalten::Liest(int variable) const
{
    return std::binary_search(variablen_.begin(), variablen_.end(), variable);
}

TSpalten::TStand TSpalten::Anfang() const
{
    TStand stand{konstante_, std::vector<int>(spalten_.size())};
    for (std::size_t j = 0; j < spalten_.size(); ++j)
        stand.Frei[j] = static_cast<int>(spalten_[j].size());
    return stand;
}

inline bool TSpalten::Spaltenbereich(std::size_t j, const TStand& stand, const std::uint8_t* gesetzt,
                              const std::uint64_t* erlaubt, std::uint64_t belegt, int gebundenBis, int ohne,
                              std::int64_t& u, std::int64_t& o) const
{
    u = o = stand.Fest[j];
    if (stand.Frei[j] == 0)
        return true;
    // The free letters bound to distinct digits, by sign: each on its own
    // between its extremes, and together at least (at most) what the smallest
    // (largest) digits free give them, the largest factor the smallest digit.
    TGruppe gruppen[2];
    for (const TSpaltenTerm& t : spalten_[j]) {
        const auto var = static_cast<std::size_t>(t.Variable);
        if (gesetzt[var] != 0 || t.Variable == ohne)
            continue;
        std::uint64_t frei = erlaubt[var];
        if (frei == 0)
            return false;  // a letter without a digit: nothing solves the equation
        const bool gebunden = t.Variable < gebundenBis;
        if (gebunden && (frei & ~belegt) != 0)
            frei &= ~belegt;
        const std::int64_t klein = std::int64_t{t.Faktor} * std::countr_zero(frei);
        const std::int64_t gross = std::int64_t{t.Faktor} * (63 - std::countl_zero(frei));
        if (!gebunden) {
            u += std::min(klein, gross);
            o += std::max(klein, gross);
            continue;
        }
        TGruppe& g = gruppen[t.Faktor > 0 ? 0 : 1];
        g.Unten += std::min(klein, gross);
        g.Oben += std::max(klein, gross);
        g.Ziffern |= frei;
        ++g.Anzahl;
    }
    for (int vorzeichen = 0; vorzeichen < 2; ++vorzeichen) {
        TGruppe& g = gruppen[vorzeichen];
        if (g.Anzahl > 1) {
            // The terms stand by falling size of factor (Bauen): the letters
            // met here in that order.
            std::uint64_t aufwaerts = g.Ziffern;
            std::uint64_t abwaerts = g.Ziffern;
            std::int64_t klein = 0;
            std::int64_t gross = 0;
            for (const TSpaltenTerm& t : spalten_[j]) {
                if (gesetzt[static_cast<std::size_t>(t.Variable)] != 0 || t.Variable == ohne
                    || t.Variable >= gebundenBis || (t.Faktor > 0) != (vorzeichen == 0))
                    continue;
                if (aufwaerts == 0)
                    return false;  // fewer digits free than letters that need them
                const int unterste = std::countr_zero(aufwaerts);
                const int oberste = 63 - std::countl_zero(abwaerts);
                aufwaerts &= aufwaerts - 1;
                abwaerts &= ~(std::uint64_t{1} << oberste);
                klein += std::int64_t{t.Faktor} * (vorzeichen == 0 ? unterste : oberste);
                gross += std::int64_t{t.Faktor} * (vorzeichen == 0 ? oberste : unterste);
            }
            g.Unten = std::max(g.Unten, klein);
            g.Oben = std::min(g.Oben, gross);
        }
        u += g.Unten;
        o += g.Oben;
    }
    return true;
}

bool TSpalten::Moeglich(const TStand& stand, const std::uint8_t* gesetzt, const std::uint64_t* erlaubt,
                        std::uint64_t belegt, int gebundenBis) const
{
    const std::size_t n = spalten_.size();
    std::int64_t unten[HoechstensSpalten];
    std::int64_t oben[HoechstensSpalten];
    for (std::size_t j = 0; j < n; ++j)
        if (!Spaltenbereich(j, stand, gesetzt, erlaubt, belegt, gebundenBis, -1, unten[j], oben[j]))
            return false;
    std::int64_t cu[HoechstensSpalten + 1];
    std::int64_t co[HoechstensSpalten + 1];
    return Uebertraege(unten, oben, cu, co);
}

std::uint64_t TSpalten::Filtern(const TStand& stand, int variable, std::uint64_t maske, const std::uint8_t* gesetzt,
                                const std::uint64_t* erlaubt, std::uint64_t belegt, int gebundenBis) const
{
    const auto vorkommen = Vorkommen(variable);
    if (vorkommen.empty())
        return maske;
    const std::size_t n = spalten_.size();
    std::int64_t unten[HoechstensSpalten];
    std::int64_t oben[HoechstensSpalten];
    for (std::size_t j = 0; j < n; ++j)
        if (!Spaltenbereich(j, stand, gesetzt, erlaubt, belegt, gebundenBis, -1, unten[j], oben[j]))
            return 0;
    std::int64_t cu[HoechstensSpalten + 1];
    std::int64_t co[HoechstensSpalten + 1];
    if (!Uebertraege(unten, oben, cu, co))
        return 0;
    // In each of its columns, f·x + R_j + c_j = b·c_(j+1), R_j the range of the
    // column's other letters: f·x within b·c_(j+1) - c_j - R_j.
    const std::int64_t b = basis_;
    std::int64_t xu = 0;
    std::int64_t xo = 63;
    for (const auto& [spalte, faktor] : vorkommen) {
        const auto j = static_cast<std::size_t>(spalte);
        std::int64_t ru = 0;
        std::int64_t ro = 0;
        if (!Spaltenbereich(j, stand, gesetzt, erlaubt, belegt, gebundenBis, variable, ru, ro))
            return 0;
        const std::int64_t u = b * cu[j + 1] - co[j] - ro;
        const std::int64_t o = b * co[j + 1] - cu[j] - ru;
        const std::int64_t f = faktor;
        const auto abgerundet = [](std::int64_t p, std::int64_t q) { return p / q - (p % q < 0 ? 1 : 0); };
        if (f > 0) {
            xu = std::max(xu, -abgerundet(-u, f));
            xo = std::min(xo, abgerundet(o, f));
        } else {
            xu = std::max(xu, -abgerundet(o, -f));
            xo = std::min(xo, abgerundet(-u, -f));
        }
        if (xu > xo)
            return 0;
    }
    const std::uint64_t oberhalb = xo >= 63 ? 0 : ~std::uint64_t{0} << (xo + 1);
    const std::uint64_t unterhalb = (std::uint64_t{1} << xu) - 1;
    return maske & ~oberhalb & ~unterhalb;
}

bool TSpalten::Uebertraege(const std::int64_t* unten, const std::int64_t* oben, std::int64_t* cu,
                           std::int64_t* co) const
{
    const std::size_t n = spalten_.size();
    cu[0] = co[0] = 0;
    if (n == 0)
        return true;
    // The carries c_0 .. c_n: c_0 = c_n = 0, the others bounded from the columns
    // below them, then from those above, until the bounds stay put.
    const std::int64_t b = basis_;
    const double kehrwert = 1.0 / static_cast<double>(b);
    cu[0] = co[0] = 0;
    for (std::size_t j = 0; j < n; ++j) {
        cu[j + 1] = AufgerundetGeteilt(unten[j] + cu[j], b, kehrwert);
        co[j + 1] = AbgerundetGeteilt(oben[j] + co[j], b, kehrwert);
        if (cu[j + 1] > co[j + 1])
            return false;
    }
    if (cu[n] > 0 || co[n] < 0)
        return false;
    cu[n] = co[n] = 0;
    for (int runde = 0; runde < 8; ++runde) {
        bool geaendert = false;
        for (std::size_t j = n; j-- > 0;) {
            // S_j + c_j = b·c_(j+1): c_j within b·c_(j+1) - S_j.
            const std::int64_t u = b * cu[j + 1] - oben[j];
            const std::int64_t o = b * co[j + 1] - unten[j];
            if (u > cu[j]) {
                cu[j] = u;
                geaendert = true;
            }
            if (o < co[j]) {
                co[j] = o;
                geaendert = true;
            }
            if (cu[j] > co[j])
                return false;
        }
        if (!geaendert)
            return true;
        geaendert = false;
        for (std::size_t j = 0; j < n; ++j) {
            const std::int64_t u = AufgerundetGeteilt(unten[j] + cu[j], b, kehrwert);
            const std::int64_t o = AbgerundetGeteilt(oben[j] + co[j], b, kehrwert);
            if (u > cu[j + 1]) {
                cu[j + 1] = u;
                geaendert = true;
            }
            if (o < co[j + 1]) {
                co[j + 1] = o;
                geaendert = true;
            }
            if (cu[j + 1] > co[j + 1])
                return false;
        }
        if (!geaendert)
            return true;
    }
    return true;
}

std::vector<int> TSpalten::Reihenfolge(int variablen, const std::uint64_t* erlaubt) const
{
    std::vector<int> reihenfolge;
    std::vector<bool> vergeben(static_cast<std::size_t>(variablen), false);
    // How often a variable stands in the columns: one that stands in many bounds many.
    std::vector<int> zahl(static_cast<std::size_t>(variablen), 0);
    for (const auto& spalte : spalten_)
        for (const TSpaltenTerm& t : spalte)
            ++zahl[static_cast<std::size_t>(t.Variable)];
    const auto groesse = [erlaubt](int var) { return std::popcount(erlaubt[static_cast<std::size_t>(var)]); };
    std::vector<int> neu;
    while (true) {
        // The lowest and the highest column with letters still free: the carry
        // into the one is known once its letters are, the other's is bounded by
        // the leading letters.
        const auto offen = [&](std::size_t j) {
            return std::any_of(spalten_[j].begin(), spalten_[j].end(),
                               [&](const TSpaltenTerm& t) { return !vergeben[static_cast<std::size_t>(t.Variable)]; });
        };
        std::size_t unterste = 0;
        while (unterste < spalten_.size() && !offen(unterste))
            ++unterste;
        std::size_t oberste = spalten_.size();
        while (oberste > unterste && !offen(oberste - 1))
            --oberste;
        if (unterste == spalten_.size())
            break;
        // The column with the fewest free letters, these two counting half a
        // letter fewer; the lower of two alike.
        std::size_t beste = unterste;
        double besteKosten = 0;
        for (std::size_t j = unterste; j < oberste; ++j) {
            double kosten = 0;
            for (const TSpaltenTerm& t : spalten_[j])
                kosten += vergeben[static_cast<std::size_t>(t.Variable)] ? 0 : 1;
            if (kosten == 0)
                continue;
            if (j == unterste)
                kosten -= 0.5;
            if (j + 1 == oberste)
                kosten -= 0.5;
            if (j == unterste || kosten < besteKosten) {
                beste = j;
                besteKosten = kosten;
            }
        }
        // The column's free letters: those with fewer digits first (a leading
        // letter), then those that stand in more columns; the same letters in the
        // same order whichever side their words stand on.
        neu.clear();
        for (const TSpaltenTerm& t : spalten_[beste])
            if (!vergeben[static_cast<std::size_t>(t.Variable)])
                neu.push_back(t.Variable);
        std::stable_sort(neu.begin(), neu.end(), [&](int a, int b) {
            if (groesse(a) != groesse(b))
                return groesse(a) < groesse(b);
            return zahl[static_cast<std::size_t>(a)] > zahl[static_cast<std::size_t>(b)];
        });
        for (const int var : neu) {
            vergeben[static_cast<std::size_t>(var)] = true;
            reihenfolge.push_back(var);
        }
    }
    for (int var = 0; var < variablen; ++var)
        if (!vergeben[static_cast<std::size_t>(var)])
            reihenfolge.push_back(var);
    return reihenfolge;
}
