// Exact evaluation of one relation over the digits its variables can still take.
#include "Nachrechnen.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

__extension__ typedef __int128 TGanz;

struct TBruch {
    TGanz Zaehler = 0;
    TGanz Nenner = 1;  // > 0
};

std::optional<TGanz> Mal(TGanz a, TGanz b)
{
    TGanz c = 0;
    if (__builtin_mul_overflow(a, b, &c))
        return std::nullopt;
    return c;
}

std::optional<TGanz> Plus(TGanz a, TGanz b)
{
    TGanz c = 0;
    if (__builtin_add_overflow(a, b, &c))
        return std::nullopt;
    return c;
}

// The value of a node; nullopt when it does not fit (then undecided), Ungueltig
// when it has none (a zero divisor, an exponent that is no natural number).
struct TWert {
    bool Ungueltig = false;
    std::optional<TBruch> Bruch;
};

class TRechner {
public:
    TRechner(const TRechnung& r, int basis, const std::vector<int>& ziffern) : r_(r), b_(basis), z_(ziffern) {}

    TWert Wert(int knoten) const
    {
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(knoten)];
        if (k.Art == TRechenart::Zahl) {
            TGanz w = 0;
            for (const TZelle& zelle : r_.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen) {
                const auto m = Mal(w, b_);
                if (!m)
                    return {};
                w = *m + (zelle.IstZiffer ? zelle.Wert : z_[static_cast<std::size_t>(zelle.Wert)]);
            }
            return {false, TBruch{w, 1}};
        }
        const TWert a = Wert(k.Links);
        if (a.Ungueltig)
            return a;
        if (k.Art == TRechenart::Negativ)
            return a.Bruch ? TWert{false, TBruch{-a.Bruch->Zaehler, a.Bruch->Nenner}} : a;
        const TWert c = Wert(k.Rechts);
        if (c.Ungueltig)
            return c;
        if (!a.Bruch || !c.Bruch)
            return {};
        const TBruch x = *a.Bruch;
        const TBruch y = *c.Bruch;
        switch (k.Art) {
        case TRechenart::Plus:
        case TRechenart::Minus: {
            const auto p = Mal(x.Zaehler, y.Nenner);
            const auto q = Mal(y.Zaehler, x.Nenner);
            const auto n = Mal(x.Nenner, y.Nenner);
            if (!p || !q || !n)
                return {};
            const auto s = Plus(*p, k.Art == TRechenart::Plus ? *q : -*q);
            return s ? Gekuerzt(*s, *n) : TWert{};
        }
        case TRechenart::Mal: {
            const auto p = Mal(x.Zaehler, y.Zaehler);
            const auto n = Mal(x.Nenner, y.Nenner);
            return p && n ? Gekuerzt(*p, *n) : TWert{};
        }
        case TRechenart::Durch: {
            if (y.Zaehler == 0)
                return {true, std::nullopt};
            const auto p = Mal(x.Zaehler, y.Nenner);
            const auto n = Mal(x.Nenner, y.Zaehler);
            return p && n ? Gekuerzt(*p, *n) : TWert{};
        }
        case TRechenart::Hoch: {
            if (y.Nenner != 1 || y.Zaehler < 0)
                return {true, std::nullopt};
            TBruch e{1, 1};
            for (TGanz i = 0; i < y.Zaehler; ++i) {
                const auto p = Mal(e.Zaehler, x.Zaehler);
                const auto n = Mal(e.Nenner, x.Nenner);
                if (!p || !n)
                    return {};
                e = TBruch{*p, *n};
                if (i > 200)
                    return {};
            }
            return Gekuerzt(e.Zaehler, e.Nenner);
        }
        default:
            return {};
        }
    }

private:
    static TWert Gekuerzt(TGanz z, TGanz n)
    {
        if (n < 0) {
            z = -z;
            n = -n;
        }
        TGanz a = z < 0 ? -z : z;
        TGanz b = n;
        while (b != 0) {
            const TGanz t = a % b;
            a = b;
            b = t;
        }
        if (a > 1) {
            z /= a;
            n /= a;
        }
        return {false, TBruch{z, n}};
    }

    const TRechnung& r_;
    int b_;
    const std::vector<int>& z_;
};

void Variablen(const TRechnung& r, int knoten, std::vector<int>& vars)
{
    const TKnoten& k = r.Knoten[static_cast<std::size_t>(knoten)];
    if (k.Art == TRechenart::Zahl) {
        for (const TZelle& z : r.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen)
            if (!z.IstZiffer && std::find(vars.begin(), vars.end(), z.Wert) == vars.end())
                vars.push_back(z.Wert);
        return;
    }
    Variablen(r, k.Links, vars);
    if (k.Art != TRechenart::Negativ)
        Variablen(r, k.Rechts, vars);
}

// Whether the relation holds; true where undecided.
bool Gilt(const TRechner& rechner, const TBeziehung& b)
{
    const TWert l = rechner.Wert(b.Links);
    const TWert r = rechner.Wert(b.Rechts);
    if (l.Ungueltig || r.Ungueltig)
        return false;
    if (!l.Bruch || !r.Bruch)
        return true;
    const auto p = Mal(l.Bruch->Zaehler, r.Bruch->Nenner);
    const auto q = Mal(r.Bruch->Zaehler, l.Bruch->Nenner);
    if (!p || !q)
        return true;
    switch (b.Art) {
    case TVergleich::Gleich: return *p == *q;
    case TVergleich::Ungleich: return *p != *q;
    case TVergleich::Kleiner: return *p < *q;
    case TVergleich::KleinerGleich: return *p <= *q;
    case TVergleich::Groesser: return *p > *q;
    case TVergleich::GroesserGleich: return *p >= *q;
    }
    return true;
}

}  // namespace

bool RelationNachrechnen(const TRechnung& rechnung, int beziehung, const TRegeln& regeln,
                         std::vector<std::uint64_t>& ziffern, double grenze)
{
    const TBeziehung& b = rechnung.Beziehungen[static_cast<std::size_t>(beziehung)];
    std::vector<int> vars;
    Variablen(rechnung, b.Links, vars);
    Variablen(rechnung, b.Rechts, vars);
    double kombinationen = 1;
    for (const int v : vars)
        kombinationen *= std::popcount(ziffern[static_cast<std::size_t>(v)]);
    if (kombinationen > grenze)
        return true;
    std::vector<int> wert(ziffern.size(), 0);
    for (std::size_t v = 0; v < ziffern.size(); ++v)
        if (std::popcount(ziffern[v]) == 1)
            wert[v] = std::countr_zero(ziffern[v]);
    std::vector<std::uint64_t> traeger(vars.size(), 0);
    const TRechner rechner(rechnung, regeln.Basis, wert);
    bool moeglich = false;
    const auto tiefe = [&](auto& selbst, std::size_t i, std::uint64_t belegt) -> void {
        if (i == vars.size()) {
            if (!Gilt(rechner, b))
                return;
            moeglich = true;
            for (std::size_t j = 0; j < vars.size(); ++j)
                traeger[j] |= std::uint64_t{1} << wert[static_cast<std::size_t>(vars[j])];
            return;
        }
        const auto v = static_cast<std::size_t>(vars[i]);
        const bool symbol = vars[i] < rechnung.SymbolZahl() && regeln.Verschieden;
        for (std::uint64_t m = ziffern[v] & (symbol ? ~belegt : ~std::uint64_t{0}); m != 0; m &= m - 1) {
            wert[v] = std::countr_zero(m);
            selbst(selbst, i + 1, symbol ? belegt | (m & (~m + 1)) : belegt);
        }
    };
    tiefe(tiefe, 0, 0);
    for (std::size_t j = 0; j < vars.size(); ++j)
        ziffern[static_cast<std::size_t>(vars[j])] &= traeger[j];
    return moeglich;
}
