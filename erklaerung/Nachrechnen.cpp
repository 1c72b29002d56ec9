// Exact evaluation of one relation over the digits its variables can still take.
#include "Nachrechnen.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// Narrows the digits that the variables of one relation can still take, with bit d of a mask in
// ziffern standing for digit d. Two of the checks share one search: it writes each combination
// into wert, and an evaluator reads it from there, either exactly as fractions or modulo a power
// of the base. The third check does not enumerate combinations but fixes one digit at a time and
// compares the ranges of both sides. Each of them walks the expression tree recursively by node
// index. Arithmetic uses signed 128-bit integers, and an overflow reported by the checked
// operations counts as "could hold", so it strikes nothing.
__extension__ typedef __int128 TGanz;

// The positive denominator lets Gilt multiply crosswise without turning an inequality round.
struct TBruch {
    TGanz Zaehler = 0;
    TGanz Nenner = 1;  // > 0
};

// The builtin reports an overflow instead of running into undefined behaviour. Callers turn the
// empty result into an undecided value or, for ranges, into Offen; the same goes for Plus.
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
    // The two fields give three states: a fraction, Ungueltig, or neither. The last is what
    // "return {}" produces, and it means undecided.
    bool Ungueltig = false;
    std::optional<TBruch> Bruch;
};

// Keeps references to the puzzle and to the digits, so both must outlive it. Digits that the
// search changes later are seen without building a new object.
class TRechner {
public:
    TRechner(const TRechnung& r, int basis, const std::vector<int>& ziffern) : r_(r), b_(basis), z_(ziffern) {}

    TWert Wert(int knoten) const
    {
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(knoten)];
        if (k.Art == TRechenart::Zahl) {
            // Horner's scheme from the most significant cell on: the digits 4, 0, 7 in base 10
            // give 4, 40, 407. Where a cell is no literal digit, its Wert is the index of a
            // variable in z_.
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
        // Tested before the undecided case, so a right operand without a value rejects the
        // combination even when the left one is undecided.
        if (c.Ungueltig)
            return c;
        if (!a.Bruch || !c.Bruch)
            return {};
        const TBruch x = *a.Bruch;
        const TBruch y = *c.Bruch;
        switch (k.Art) {
        case TRechenart::Plus:
        case TRechenart::Minus: {
            // Brings both fractions to a common denominator: 1/2 + 1/3 gives p = 3, q = 2, n = 6
            // and thus 5/6.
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
            // Multiplies by the reciprocal, which can leave n negative: 3 divided by -6 arrives as
            // 3/-6, and Gekuerzt makes it -1/2.
            const auto p = Mal(x.Zaehler, y.Nenner);
            const auto n = Mal(x.Nenner, y.Zaehler);
            return p && n ? Gekuerzt(*p, *n) : TWert{};
        }
        case TRechenart::Hoch: {
            if (y.Nenner != 1 || y.Zaehler < 0)
                return {true, std::nullopt};
            // Starting from 1 makes an exponent of 0 yield 1 for every base. The check on i ends
            // the loop where the product never overflows, as with the bases 0 and 1: exponents
            // above 201 stay undecided.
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
    // Moves the sign into the numerator, then divides by the greatest common divisor from Euclid's
    // algorithm. n must not be 0. Small terms keep later products within 128 bits, so fewer
    // combinations end undecided. Zero becomes 0/1, because the divisor found for it is n itself.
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

// Appends each variable once, in order of first appearance, exponents included. Passing the same
// vector for both sides of a relation keeps a shared variable from being tried twice.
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
    // Crosswise products avoid a division: 1/2 < 2/3 is decided as 3 < 4.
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

namespace {

// Accepts the operations that can be carried out on remainders. A quotient is not determined by
// the remainders of its operands. An exponent must be free of variables because its own last
// digits do not settle the result: 2^1 and 2^11 end in 2 and 8.
bool PolynomKnoten(const TRechnung& r, int knoten)
{
    const TKnoten& k = r.Knoten[static_cast<std::size_t>(knoten)];
    switch (k.Art) {
    case TRechenart::Zahl:
        return true;
    case TRechenart::Negativ:
        return PolynomKnoten(r, k.Links);
    case TRechenart::Plus:
    case TRechenart::Minus:
    case TRechenart::Mal:
        return PolynomKnoten(r, k.Links) && PolynomKnoten(r, k.Rechts);
    case TRechenart::Hoch: {
        std::vector<int> vars;
        Variablen(r, k.Rechts, vars);
        return vars.empty() && PolynomKnoten(r, k.Links) && PolynomKnoten(r, k.Rechts);
    }
    case TRechenart::Durch:
        return false;
    }
    return false;
}

int Laengste(const TRechnung& r, int knoten)
{
    const TKnoten& k = r.Knoten[static_cast<std::size_t>(knoten)];
    if (k.Art == TRechenart::Zahl)
        return static_cast<int>(r.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen.size());
    return std::max(Laengste(r, k.Links), k.Art == TRechenart::Negativ ? 0 : Laengste(r, k.Rechts));
}

// The value of a node modulo m from the lowest digits of its numbers; exponents
// are computed exactly (they hold no variable). nullopt on an exponent too large.
std::optional<TGanz> Rest(const TRechnung& r, int knoten, int basis, TGanz m, int stellen, const std::vector<int>& z)
{
    const TKnoten& k = r.Knoten[static_cast<std::size_t>(knoten)];
    switch (k.Art) {
    case TRechenart::Zahl: {
        const auto& zellen = r.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen;
        TGanz w = 0;
        // Leaves out the leading cells, since each stands for a multiple of base^stellen and adds
        // nothing to the remainder. With stellen = 2 the number 407 counts as 07.
        const std::size_t von = zellen.size() > static_cast<std::size_t>(stellen) ? zellen.size() - static_cast<std::size_t>(stellen) : 0;
        for (std::size_t i = von; i < zellen.size(); ++i)
            w = (w * basis + (zellen[i].IstZiffer ? zellen[i].Wert : z[static_cast<std::size_t>(zellen[i].Wert)])) % m;
        return w;
    }
    case TRechenart::Negativ: {
        const auto a = Rest(r, k.Links, basis, m, stellen, z);
        // Remainders stay in 0 .. m - 1. The % of C++ keeps the sign of the dividend, hence m - a
        // instead of -a; the final % m turns m back into 0 when a is 0.
        return a ? std::optional<TGanz>((m - *a) % m) : std::nullopt;
    }
    case TRechenart::Hoch: {
        const auto a = Rest(r, k.Links, basis, m, stellen, z);
        const TRechner exakt(r, basis, z);
        const TWert e = exakt.Wert(k.Rechts);
        if (!a || e.Ungueltig || !e.Bruch || e.Bruch->Nenner != 1 || e.Bruch->Zaehler < 0 || e.Bruch->Zaehler > 4096)
            return std::nullopt;
        TGanz w = 1 % m;
        // Reducing after each factor keeps w below m. EndziffernPruefen admits m only up to 2^60,
        // so these products stay below 2^120 and need no overflow check.
        for (TGanz i = 0; i < e.Bruch->Zaehler; ++i)
            w = w * *a % m;
        return w;
    }
    default: {
        const auto a = Rest(r, k.Links, basis, m, stellen, z);
        const auto b = Rest(r, k.Rechts, basis, m, stellen, z);
        if (!a || !b)
            return std::nullopt;
        if (k.Art == TRechenart::Plus)
            return (*a + *b) % m;
        if (k.Art == TRechenart::Minus)
            return (*a - *b + m) % m;
        return *a * *b % m;
    }
    }
}

// Collects just the variables in the cells that Rest reads, so the search does not multiply over
// leading digits without influence. Exponents are passed over, which relies on IstPolynom: there
// they hold no variable.
void Endvariablen(const TRechnung& r, int knoten, int stellen, std::vector<int>& vars)
{
    const TKnoten& k = r.Knoten[static_cast<std::size_t>(knoten)];
    if (k.Art == TRechenart::Zahl) {
        const auto& zellen = r.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen;
        const std::size_t von = zellen.size() > static_cast<std::size_t>(stellen) ? zellen.size() - static_cast<std::size_t>(stellen) : 0;
        for (std::size_t i = von; i < zellen.size(); ++i)
            if (!zellen[i].IstZiffer && std::find(vars.begin(), vars.end(), zellen[i].Wert) == vars.end())
                vars.push_back(zellen[i].Wert);
        return;
    }
    Endvariablen(r, k.Links, stellen, vars);
    if (k.Art != TRechenart::Negativ && k.Art != TRechenart::Hoch)
        Endvariablen(r, k.Rechts, stellen, vars);
}

// Every combination of the variables (distinct symbols where the rules say so);
// gilt decides one; the digits that fit none are struck.
template <typename Gilt>
bool Durchprobieren(const TRechnung& r, const TRegeln& regeln, const std::vector<int>& vars,
                    std::vector<std::uint64_t>& ziffern, std::vector<int>& wert, Gilt gilt)
{
    // The digits seen in a fitting combination, per variable. ziffern is changed only after the
    // search, because the recursion still takes its candidates from it.
    std::vector<std::uint64_t> traeger(vars.size(), 0);
    bool moeglich = false;
    // Depth-first search; the lambda receives itself as selbst in order to recurse. belegt holds
    // the digits taken by symbols on the current path. Variables from SymbolZahl on neither test
    // nor extend it, so they may share a digit.
    const auto tiefe = [&](auto& selbst, std::size_t i, std::uint64_t belegt) -> void {
        if (i == vars.size()) {
            if (!gilt())
                return;
            moeglich = true;
            for (std::size_t j = 0; j < vars.size(); ++j)
                traeger[j] |= std::uint64_t{1} << wert[static_cast<std::size_t>(vars[j])];
            return;
        }
        const auto v = static_cast<std::size_t>(vars[i]);
        const bool symbol = vars[i] < r.SymbolZahl() && regeln.Verschieden;
        // m &= m - 1 drops the lowest set bit and m & (~m + 1) isolates it: for m = 10100 in
        // binary the first digit is 2, belegt gains 100, and 10000 remains.
        for (std::uint64_t m = ziffern[v] & (symbol ? ~belegt : ~std::uint64_t{0}); m != 0; m &= m - 1) {
            wert[v] = std::countr_zero(m);
            selbst(selbst, i + 1, symbol ? belegt | (m & (~m + 1)) : belegt);
        }
    };
    tiefe(tiefe, 0, 0);
    // When nothing fitted, traeger is zero throughout, so the masks of all vars end up empty along
    // with the result false.
    for (std::size_t j = 0; j < vars.size(); ++j)
        ziffern[static_cast<std::size_t>(vars[j])] &= traeger[j];
    return moeglich;
}

// A range of values; Offen when it cannot be bounded in 128 bits.
struct TBereich {
    TGanz Von = 0;
    TGanz Bis = 0;
    bool Offen = false;
};

// Interval arithmetic over the tree. Every cell varies on its own, even where a variable repeats,
// and distinctness is ignored: A - A with A in 2 .. 5 gives -3 .. 3. Such a range can be too wide,
// which only means that less is struck.
TBereich Bereich(const TRechnung& r, int knoten, int basis, const std::vector<std::uint64_t>& ziffern)
{
    const TKnoten& k = r.Knoten[static_cast<std::size_t>(knoten)];
    switch (k.Art) {
    case TRechenart::Zahl: {
        TBereich b;
        for (const TZelle& z : r.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen) {
            const std::uint64_t m = z.IstZiffer ? std::uint64_t{1} << z.Wert : ziffern[static_cast<std::size_t>(z.Wert)];
            const auto von = Mal(b.Von, basis);
            const auto bis = Mal(b.Bis, basis);
            // An empty mask has no smallest or largest digit, so the range is reported as open
            // before the bit counts are used.
            if (!von || !bis || m == 0)
                return {0, 0, true};
            b.Von = *von + std::countr_zero(m);
            b.Bis = *bis + (63 - std::countl_zero(m));
        }
        return b;
    }
    case TRechenart::Negativ: {
        const TBereich a = Bereich(r, k.Links, basis, ziffern);
        return {-a.Bis, -a.Von, a.Offen};
    }
    case TRechenart::Plus:
    case TRechenart::Minus: {
        const TBereich a = Bereich(r, k.Links, basis, ziffern);
        TBereich b = Bereich(r, k.Rechts, basis, ziffern);
        if (a.Offen || b.Offen)
            return {0, 0, true};
        // Subtracting a range means adding its mirror image: 5 .. 9 minus 2 .. 3 becomes 5 .. 9
        // plus -3 .. -2, which is 2 .. 7.
        if (k.Art == TRechenart::Minus)
            b = {-b.Bis, -b.Von, false};
        const auto von = Plus(a.Von, b.Von);
        const auto bis = Plus(a.Bis, b.Bis);
        return von && bis ? TBereich{*von, *bis, false} : TBereich{0, 0, true};
    }
    case TRechenart::Mal: {
        const TBereich a = Bereich(r, k.Links, basis, ziffern);
        const TBereich b = Bereich(r, k.Rechts, basis, ziffern);
        if (a.Offen || b.Offen)
            return {0, 0, true};
        // With negative bounds the extremes can lie at any corner: -2 .. 3 times 4 .. 5 has the
        // corners -8, -10, 12, 15 and so the range -10 .. 15.
        const TGanz ecken[][2] = {{a.Von, b.Von}, {a.Von, b.Bis}, {a.Bis, b.Von}, {a.Bis, b.Bis}};
        TBereich e{0, 0, false};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto p = Mal(ecken[i][0], ecken[i][1]);
            if (!p)
                return {0, 0, true};
            e.Von = i == 0 ? *p : std::min(e.Von, *p);
            e.Bis = i == 0 ? *p : std::max(e.Bis, *p);
        }
        return e;
    }
    case TRechenart::Hoch: {
        const TBereich a = Bereich(r, k.Links, basis, ziffern);
        const TBereich b = Bereich(r, k.Rechts, basis, ziffern);
        // Only a base that is not negative and an exponent fixed to one value.
        if (a.Offen || b.Offen || a.Von < 0 || b.Von != b.Bis || b.Von < 0 || b.Von > 256)
            return {0, 0, true};
        // For a base that is not negative the power grows with it, so both ends are raised
        // separately: 2 .. 3 squared is 4 .. 9.
        TBereich e{1, 1, false};
        for (TGanz i = 0; i < b.Von; ++i) {
            const auto von = Mal(e.Von, a.Von);
            const auto bis = Mal(e.Bis, a.Bis);
            if (!von || !bis)
                return {0, 0, true};
            e = {*von, *bis, false};
        }
        return e;
    }
    case TRechenart::Durch:
        return {0, 0, true};
    }
    return {0, 0, true};
}

// Asks whether some pair of values, one from each range, satisfies the relation. The order
// relations therefore compare the most favourable ends, and "not equal" fails only when both
// ranges are the same single value.
bool BereicheVertraeglich(const TBereich& l, const TBereich& r, TVergleich art)
{
    if (l.Offen || r.Offen)
        return true;
    switch (art) {
    case TVergleich::Gleich: return l.Von <= r.Bis && r.Von <= l.Bis;
    case TVergleich::Ungleich: return !(l.Von == l.Bis && r.Von == r.Bis && l.Von == r.Von);
    case TVergleich::Kleiner: return l.Von < r.Bis;
    case TVergleich::KleinerGleich: return l.Von <= r.Bis;
    case TVergleich::Groesser: return l.Bis > r.Von;
    case TVergleich::GroesserGleich: return l.Bis >= r.Von;
    }
    return true;
}

// std::to_string has no overload for 128-bit integers. The text is decimal whatever the base of
// the puzzle is, and 0 needs its own case because the loop would leave the text empty.
std::string GanzText(TGanz w)
{
    if (w == 0)
        return "0";
    const bool negativ = w < 0;
    std::string text;
    for (TGanz a = negativ ? -w : w; a > 0; a /= 10)
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(a % 10)));
    return negativ ? "−" + text : text;
}

}  // namespace

// Only equality carries over to remainders: 12 and 22 differ although both end in 2.
bool IstPolynom(const TRechnung& rechnung, int beziehung)
{
    const TBeziehung& b = rechnung.Beziehungen[static_cast<std::size_t>(beziehung)];
    return b.Art == TVergleich::Gleich && PolynomKnoten(rechnung, b.Links) && PolynomKnoten(rechnung, b.Rechts);
}

int LaengsteZahl(const TRechnung& rechnung, int beziehung)
{
    const TBeziehung& b = rechnung.Beziehungen[static_cast<std::size_t>(beziehung)];
    return std::max(Laengste(rechnung, b.Links), Laengste(rechnung, b.Rechts));
}

// For A · A = 16 in base 10 with stellen = 1, only the squares of 4 and 6 end in 6, so every other
// digit of A is struck.
bool EndziffernPruefen(const TRechnung& rechnung, int beziehung, const TRegeln& regeln, int stellen,
                       std::vector<std::uint64_t>& ziffern, double grenze)
{
    const TBeziehung& b = rechnung.Beziehungen[static_cast<std::size_t>(beziehung)];
    std::vector<int> vars;
    Endvariablen(rechnung, b.Links, stellen, vars);
    Endvariablen(rechnung, b.Rechts, stellen, vars);
    // A double, because the product of many candidate counts could overflow an integer type.
    double kombinationen = 1;
    for (const int v : vars)
        kombinationen *= std::popcount(ziffern[static_cast<std::size_t>(v)]);
    TGanz m = 1;
    for (int i = 0; i < stellen; ++i)
        m *= regeln.Basis;
    // Returning true with ziffern untouched means that nothing was concluded. In base 10 the bound
    // on m allows up to 18 places.
    if (kombinationen > grenze || m > (TGanz{1} << 60))
        return true;
    std::vector<int> wert(ziffern.size(), 0);
    for (std::size_t v = 0; v < ziffern.size(); ++v)
        if (std::popcount(ziffern[v]) == 1)
            wert[v] = std::countr_zero(ziffern[v]);
    return Durchprobieren(rechnung, regeln, vars, ziffern, wert, [&]() {
        const auto l = Rest(rechnung, b.Links, regeln.Basis, m, stellen, wert);
        const auto r = Rest(rechnung, b.Rechts, regeln.Basis, m, stellen, wert);
        return !l || !r || *l == *r;
    });
}

// For AB = 37 in base 10 with all digits open, A = 4 gives 40 .. 49 on the left, which misses 37,
// so 4 is struck; A = 3 gives 30 .. 39 and stays.
bool SchrankenPruefen(const TRechnung& rechnung, int beziehung, const TRegeln& regeln,
                      std::vector<std::uint64_t>& ziffern, TSchrankenBeispiel* beispiel)
{
    const TBeziehung& b = rechnung.Beziehungen[static_cast<std::size_t>(beziehung)];
    std::vector<int> vars;
    Variablen(rechnung, b.Links, vars);
    Variablen(rechnung, b.Rechts, vars);
    for (const int v : vars) {
        const auto i = static_cast<std::size_t>(v);
        // Variables already fixed are not tested, so true is no proof that the relation can hold.
        if (std::popcount(ziffern[i]) < 2)
            continue;
        const std::uint64_t vorher = ziffern[i];
        std::uint64_t bleibt = 0;
        for (std::uint64_t m = vorher; m != 0; m &= m - 1) {
            // Bereich sees the trial digit only through the mask, so the mask holds this single
            // bit during the loop and must be replaced by bleibt afterwards.
            ziffern[i] = m & (~m + 1);
            const TBereich l = Bereich(rechnung, b.Links, regeln.Basis, ziffern);
            const TBereich r = Bereich(rechnung, b.Rechts, regeln.Basis, ziffern);
            if (BereicheVertraeglich(l, r, b.Art)) {
                bleibt |= ziffern[i];
            } else if (beispiel && beispiel->Variable < 0) {
                *beispiel = {v, std::countr_zero(m), GanzText(l.Von), GanzText(l.Bis), GanzText(r.Von), GanzText(r.Bis)};
            }
        }
        // Written back before the next variable is examined, which then profits from the narrower
        // range.
        ziffern[i] = bleibt;
        if (bleibt == 0)
            return false;
    }
    return true;
}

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
    // Refers to wert, which the search fills in place, so one evaluator serves all combinations.
    const TRechner rechner(rechnung, regeln.Basis, wert);
    return Durchprobieren(rechnung, regeln, vars, ziffern, wert, [&]() { return Gilt(rechner, b); });
}
