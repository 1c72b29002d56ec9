#include "Spalten.h"

#include <algorithm>
#include <bit>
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

std::int64_t AbgerundetGeteilt(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::int64_t AufgerundetGeteilt(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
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
    std::sort(s.variablen_.begin(), s.variablen_.end());
    s.variablen_.erase(std::unique(s.variablen_.begin(), s.variablen_.end()), s.variablen_.end());
    return s;
}

bool TSpalten::Liest(int variable) const
{
    return std::binary_search(variablen_.begin(), variablen_.end(), variable);
}

bool TSpalten::Moeglich(const std::uint8_t* z, const std::uint8_t* gesetzt, const std::uint64_t* erlaubt,
                        std::uint64_t belegt, int gebundenBis) const
{
    const std::size_t n = spalten_.size();
    if (n == 0)
        return true;
    std::int64_t unten[HoechstensSpalten];
    std::int64_t oben[HoechstensSpalten];
    for (std::size_t j = 0; j < n; ++j) {
        std::int64_t u = konstante_[j];
        std::int64_t o = u;
        for (const TSpaltenTerm& t : spalten_[j]) {
            const auto var = static_cast<std::size_t>(t.Variable);
            if (gesetzt[var] != 0) {
                const std::int64_t w = std::int64_t{t.Faktor} * z[var];
                u += w;
                o += w;
                continue;
            }
            std::uint64_t frei = erlaubt[var];
            if (frei == 0)
                return false;  // a letter without a digit: nothing solves the equation
            if (t.Variable < gebundenBis && (frei & ~belegt) != 0)
                frei &= ~belegt;
            const std::int64_t klein = std::int64_t{t.Faktor} * std::countr_zero(frei);
            const std::int64_t gross = std::int64_t{t.Faktor} * (63 - std::countl_zero(frei));
            u += std::min(klein, gross);
            o += std::max(klein, gross);
        }
        unten[j] = u;
        oben[j] = o;
    }
    // The carries c_0 .. c_n: c_0 = c_n = 0, the others bounded from the columns
    // below them, then from those above, until the bounds stay put.
    std::int64_t cu[HoechstensSpalten + 1];
    std::int64_t co[HoechstensSpalten + 1];
    const std::int64_t b = basis_;
    cu[0] = co[0] = 0;
    for (std::size_t j = 0; j < n; ++j) {
        cu[j + 1] = AufgerundetGeteilt(unten[j] + cu[j], b);
        co[j + 1] = AbgerundetGeteilt(oben[j] + co[j], b);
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
            const std::int64_t u = AufgerundetGeteilt(unten[j] + cu[j], b);
            const std::int64_t o = AbgerundetGeteilt(oben[j] + co[j], b);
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
        int beste = -1;
        std::size_t besteFrei = 0;
        for (std::size_t j = 0; j < spalten_.size(); ++j) {
            std::size_t frei = 0;
            for (const TSpaltenTerm& t : spalten_[j])
                frei += vergeben[static_cast<std::size_t>(t.Variable)] ? 0 : 1;
            if (frei > 0 && (beste < 0 || frei < besteFrei)) {
                beste = static_cast<int>(j);
                besteFrei = frei;
            }
        }
        if (beste < 0)
            break;
        // The column's free letters: those with fewer digits first (a leading
        // letter), then those that stand in more columns; the same letters in the
        // same order whichever side their words stand on.
        neu.clear();
        for (const TSpaltenTerm& t : spalten_[static_cast<std::size_t>(beste)])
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
