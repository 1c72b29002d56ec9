#include "Rechnungssuche.h"

#include "Bruchschranken.h"
#include "Gleitkomma.h"
#include "Spalten.h"
#include "Text.h"
#include "Ziffernschluessel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <span>

namespace {

// Carries the exact arithmetic; the bounds tested during preparation keep the values within its
// range.
__extension__ typedef __int128 TGross;
__extension__ typedef unsigned __int128 TGrossU;

// A value as an unreduced fraction; exact within the bound checked beforehand.
// (No default values: the evaluators keep small stacks of them on the machine
// stack, which must cost nothing to set up.)
template <typename T>
struct TBruchIn {
    T Zaehler;
    T Nenner;
};
using TBruch = TBruchIn<TGross>;

// A value modulo b^k, as numerator and denominator of the same formal fraction.
struct TRest {
    // Kept as a fraction because a denominator need not have an inverse modulo b^k: 2 has none
    // modulo 10.
    std::uint64_t Zaehler = 0;
    std::uint64_t Nenner = 1;
};

// A conservative range of a value: every value the unassigned digits can give
// lies within it (NaN or infinite ends where nothing is known).
struct TIntervall {
    double Unten;
    double Oben;
};

constexpr double Unendlich = std::numeric_limits<double>::infinity();

// Widens a range by more than the rounding of the operation that made it.
TIntervall Geweitet(double a, double b)
{
    // Far above the relative rounding error of a double, about 1e-16. As it is relative, an end at
    // 0 stays 0 and a range without negative values does not gain any.
    constexpr double Spiel = 1e-12;
    return TIntervall{a - std::abs(a) * Spiel, b + std::abs(b) * Spiel};
}

TIntervall Produkt(const TIntervall& a, const TIntervall& b)
{
    if (a.Unten >= 0 && b.Unten >= 0)  // the common case: numbers are not negative
        return Geweitet(a.Unten * b.Unten, a.Oben * b.Oben);
    // With signs in play the extremes lie at two of the four corner products: [-2, 3] times [4, 5]
    // gives -8, -10, 12, 15 and so [-10, 15]. A 0 times infinity makes NaN, and then nothing is
    // known.
    const double p[4] = {a.Unten * b.Unten, a.Unten * b.Oben, a.Oben * b.Unten, a.Oben * b.Oben};
    double unten = p[0];
    double oben = p[0];
    for (double x : p) {
        if (std::isnan(x))
            return TIntervall{-Unendlich, Unendlich};
        unten = std::min(unten, x);
        oben = std::max(oben, x);
    }
    return Geweitet(unten, oben);
}

enum class TBefehl : std::uint8_t { Zahl, Plus, Minus, Mal, Durch, Hoch, Negativ };

// A step of an expression in postfix order. Zahl: push number Wert; Hoch: raise to
// the exact value of program Wert (the exponent is not on the stack).
struct TSchritt {
    TBefehl Art = TBefehl::Zahl;
    int Wert = 0;
};

struct TProgramm {
    std::vector<TSchritt> Schritte;
    // The evaluators choose their buffer by this, so a value too small would let them write past
    // it.
    std::size_t Tiefe = 0;  // the stack it needs
};

struct TRelation {
    int Links = 0;   // program
    int Rechts = 0;  // program
    TVergleich Art = TVergleich::Gleich;
    bool Klein = false;  // every value met in its exact check fits 62 bits
    std::vector<std::uint8_t> LinksHat;   // per variable: whether the left side reads it
    std::vector<std::uint8_t> RechtsHat;  // and the right side
};

// A check: relation Relation holds modulo Modul = b^Stellen (Stellen > 0), or
// exactly (Stellen = 0), or may still hold by the ranges of its sides (Stellen < 0:
// once the leading -Stellen digits of its numbers are known); it runs once all its
// variables have digits.
struct TPruefung {
    int Relation = 0;
    int Stellen = 0;
    std::uint64_t Modul = 0;
    std::vector<int> Variablen;
    // For a congruence of a linear relation: its coefficients mod Modul.
    std::vector<std::pair<int, std::uint64_t>> ModTerme;
    std::uint64_t ModKonstante = 0;
};

// A relation that is linear in the digits (numbers joined by + and -, unary minus):
// left minus right = sum of Koeffizient * digit + Konstante, exactly.
struct TLinear {
    bool Ja = false;
    bool Klein = false;  // every partial sum of the form fits 64 bits
    std::vector<std::pair<int, TGross>> Terme;
    TGross Konstante = 0;
};

// Bits of the largest absolute numerator and denominator of an expression, and a
// range of its value (infinite ends where nothing better is known).
struct TSchranke {
    double Zaehler = 0;
    double Nenner = 0;
    TIntervall Wert{-Unendlich, Unendlich};
};

// Seven bits below the 2^127 at which TGross ends, so the small errors of computing the bounds in
// double do not lead to an overflow.
constexpr double GrenzBits = 120;
constexpr int HoechsteVariablenzahl = 30000;

}  // namespace

// GCC cannot see that the evaluators' stacks are written before they are read.
#pragma GCC diagnostic push
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
class TVorbereiteteRechnung {
public:
    int Basis = 10;
    int Symbole = 0;
    int Variablen = 0;
    bool Verschieden = true;
    bool Unmoeglich = false;  // a number begins with a literal 0 where that is not allowed
    std::vector<std::uint64_t> Erlaubt;                // per variable
    std::vector<double> Kleinste;                      // per variable: its smallest allowed digit
    std::vector<double> Groesste;                      // and its largest
    std::vector<int> KleinsteZiffer;                   // the same as integers
    std::vector<int> GroessteZiffer;
    std::vector<std::vector<std::int16_t>> Zahlen;     // cells from the units on: >= 0 variable, < 0 digit -(d+1)
    std::vector<TProgramm> Programme;
    std::vector<TRelation> Relationen;
    std::vector<std::uint64_t> Potenz;                 // b^k while it stays below 2^62
    std::vector<double> Stellenwerte;                  // b^k for every place of the longest number
    std::vector<TPruefung> Pruefungen;
    std::vector<int> Reihenfolge;                      // the variables in the order they get digits
    std::vector<std::vector<int>> PruefungenNach;      // per depth: the checks to run
    std::vector<std::vector<int>> FilterNach;          // per depth: the linear checks, as digit filters
    std::vector<std::vector<int>> FruehNach;           // per depth: range checks before their leading digits are known
    std::uint64_t Alle = 0;                            // the digits of the base
    std::vector<TLinear> Linear;                       // per relation
    std::vector<std::vector<std::uint8_t>> Grad;       // per relation and variable: its degree in num(L)·den(R) - num(R)·den(L), at most 2
    std::vector<int> PruefungenVorher;                 // checks without variables
    std::vector<std::optional<TBruchschranke>> Bruchschranken;  // per relation: the bound of a sum of quotients
    std::vector<std::vector<int>> BruchNach;           // per depth: the relations it filters there
    std::vector<TSpalten> Spalten;                     // a puzzle's one linear equation as columns with carries
    bool NachSpalten = false;                          // ordered by the columns of the one equation
    std::vector<std::vector<int>> SpaltenNach;         // per depth: the column models reading its variable

    // Undoes the coding of literal digits: a 7 is stored as -8 and comes back as 7. The shift by
    // one keeps a literal 0 apart from variable 0.
    std::uint64_t Ziffer(const std::uint8_t* z, std::int16_t zelle) const
    {
        return zelle >= 0 ? z[zelle] : static_cast<std::uint64_t>(-zelle - 1);
    }

    template <typename T = TGross>
    T ZahlExakt(const std::uint8_t* z, int zahl) const
    {
        const auto& zellen = Zahlen[static_cast<std::size_t>(zahl)];
        T wert = 0;
        for (auto it = zellen.rbegin(); it != zellen.rend(); ++it)
            wert = wert * Basis + static_cast<T>(Ziffer(z, *it));
        return wert;
    }

    // Exact value of a program; false for a zero divisor or an exponent that is not
    // a natural number. In T = std::int64_t where the relation's bound allows
    // (TRelation::Klein): a quarter of the cost of 128 bits.
    template <typename T = TGross>
    bool Exakt(int programm, const std::uint8_t* z, TBruchIn<T>& ergebnis) const
    {
        using TWert = TBruchIn<T>;
        const TProgramm& p = Programme[static_cast<std::size_t>(programm)];
        constexpr std::size_t Klein = 32;
        // Left unset: every entry is written before it is read, and clearing 32
        // of them cost more than the evaluation of a short expression.
        TWert lokal[Klein];
        std::vector<TWert> gross;
        if (p.Tiefe > Klein)
            gross.resize(p.Tiefe);
        TWert* stapel = p.Tiefe > Klein ? gross.data() : lokal;
        std::size_t oben = 0;
        for (const TSchritt& s : p.Schritte) {
            if (s.Art == TBefehl::Zahl) {
                stapel[oben++] = TWert{ZahlExakt<T>(z, s.Wert), 1};
                continue;
            }
            if (s.Art == TBefehl::Negativ) {
                stapel[oben - 1].Zaehler = -stapel[oben - 1].Zaehler;
                continue;
            }
            if (s.Art == TBefehl::Hoch) {
                TGross k = 0;
                if (!Exponent(s.Wert, z, k))
                    return false;
                // Square and multiply: no square exceeds the result, which the
                // bound keeps within 2^120.
                TWert& a = stapel[oben - 1];
                TWert basis = a;
                TWert p2{1, 1};
                while (k > 0) {
                    if ((k & 1) != 0) {
                        p2.Zaehler *= basis.Zaehler;
                        p2.Nenner *= basis.Nenner;
                    }
                    k >>= 1;
                    if (k > 0) {
                        basis.Zaehler *= basis.Zaehler;
                        basis.Nenner *= basis.Nenner;
                    }
                }
                a = p2;
                continue;
            }
            const TWert b = stapel[--oben];
            TWert& a = stapel[oben - 1];
            switch (s.Art) {
            case TBefehl::Plus:
                a = TWert{a.Zaehler * b.Nenner + b.Zaehler * a.Nenner, a.Nenner * b.Nenner};
                break;
            case TBefehl::Minus:
                a = TWert{a.Zaehler * b.Nenner - b.Zaehler * a.Nenner, a.Nenner * b.Nenner};
                break;
            case TBefehl::Mal:
                a = TWert{a.Zaehler * b.Zaehler, a.Nenner * b.Nenner};
                break;
            case TBefehl::Durch:
                if (b.Zaehler == 0)
                    return false;
                a = TWert{a.Zaehler * b.Nenner, a.Nenner * b.Zaehler};
                break;
            default:
                break;
            }
        }
        ergebnis = stapel[0];
        return true;
    }

    // The exact value of an exponent's program as a natural number; false for a
    // zero divisor or a value that is negative or not whole.
    bool Exponent(int programm, const std::uint8_t* z, TGross& k) const
    {
        TBruch e;
        if (!Exakt(programm, z, e))
            return false;
        if (e.Nenner < 0) {
            e.Zaehler = -e.Zaehler;
            e.Nenner = -e.Nenner;
        }
        // With the denominator made positive, the sign of the numerator is that of the value:
        // -6/-3 has become 6/3 and passes as 2, while 1/2 leaves a remainder and is refused.
        if (e.Zaehler < 0 || e.Zaehler % e.Nenner != 0)
            return false;
        k = e.Zaehler / e.Nenner;
        return true;
    }

    // Both sides of r exactly; false for a zero divisor or an exponent that is not
    // a natural number.
    bool SeitenExakt(const TRelation& r, const std::uint8_t* z, TBruch& l, TBruch& rr) const
    {
        if (r.Klein) {
            TBruchIn<std::int64_t> kl;
            TBruchIn<std::int64_t> kr;
            if (!Exakt(r.Links, z, kl) || !Exakt(r.Rechts, z, kr))
                return false;
            l = TBruch{kl.Zaehler, kl.Nenner};
            rr = TBruch{kr.Zaehler, kr.Nenner};
            return true;
        }
        return Exakt(r.Links, z, l) && Exakt(r.Rechts, z, rr);
    }

    bool RelationExakt(const TRelation& r, const std::uint8_t* z) const
    {
        TBruch l;
        TBruch rr;
        if (!SeitenExakt(r, z, l, rr))
            return false;
        if (l.Nenner < 0) {
            l.Zaehler = -l.Zaehler;
            l.Nenner = -l.Nenner;
        }
        if (rr.Nenner < 0) {
            rr.Zaehler = -rr.Zaehler;
            rr.Nenner = -rr.Nenner;
        }
        const TGross x = l.Zaehler * rr.Nenner;
        const TGross y = rr.Zaehler * l.Nenner;
        switch (r.Art) {
        case TVergleich::Gleich: return x == y;
        case TVergleich::Ungleich: return x != y;
        case TVergleich::Kleiner: return x < y;
        case TVergleich::KleinerGleich: return x <= y;
        case TVergleich::Groesser: return x > y;
        case TVergleich::GroesserGleich: return x >= y;
        }
        return false;
    }

    static std::uint64_t MalMod(std::uint64_t a, std::uint64_t b, std::uint64_t m)
    {
        // Expects a and b below m. Up to m = 2^32 their product then fits 64 bits; beyond that it
        // is formed in 128 bits.
        if (m <= (std::uint64_t{1} << 32))
            return a * b % m;
        return static_cast<std::uint64_t>(static_cast<TGrossU>(a) * b % m);
    }

    // Value of a program modulo b^k (m = b^k) from the lowest k digits of its numbers;
    // false when an exponent is not a natural number.
    bool Modulo(int programm, const std::uint8_t* z, int k, std::uint64_t m, TRest* stapel, TRest& ergebnis) const
    {
        // Follows the same steps as Exakt on residues, with a stack from the caller that must hold
        // StapelTiefe() entries. A divisor that is 0 modulo m is not refused, because the true
        // divisor may be a multiple of m, such as 10 when m is 10.
        const TProgramm& p = Programme[static_cast<std::size_t>(programm)];
        std::size_t oben = 0;
        for (const TSchritt& s : p.Schritte) {
            switch (s.Art) {
            case TBefehl::Zahl: {
                const auto& zellen = Zahlen[static_cast<std::size_t>(s.Wert)];
                // Cells from position k on contribute multiples of b^k and vanish modulo m, so
                // they are not read and may still be without digits.
                const std::size_t n = std::min(zellen.size(), static_cast<std::size_t>(k));
                std::uint64_t wert = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    wert += Ziffer(z, zellen[i]) * Potenz[i];
                    // One subtraction is enough: wert was below m, and a digit times b^i with i <
                    // k is below b^k = m as well.
                    if (wert >= m)
                        wert -= m;
                }
                stapel[oben++] = TRest{wert, 1 % m};
                break;
            }
            case TBefehl::Negativ: {
                TRest& a = stapel[oben - 1];
                // Zero is kept as zero, since m - 0 would leave the range 0 to m - 1 on which the
                // other steps rely.
                a.Zaehler = a.Zaehler == 0 ? 0 : m - a.Zaehler;
                break;
            }
            case TBefehl::Hoch: {
                // The exponent is needed exactly, not modulo b^k: 2^11 ends in 8, 2^1 in 2. A
                // check must therefore wait for all variables of its exponents, which Variablen
                // sees to.
                TGross k2 = 0;
                if (!Exponent(s.Wert, z, k2))
                    return false;
                TRest& a = stapel[oben - 1];
                TRest basis = a;
                TRest p2{1 % m, 1 % m};
                while (k2 > 0) {
                    if ((k2 & 1) != 0) {
                        p2.Zaehler = MalMod(p2.Zaehler, basis.Zaehler, m);
                        p2.Nenner = MalMod(p2.Nenner, basis.Nenner, m);
                    }
                    // Residues stay below m, so the one square too many at the end does no harm
                    // here, unlike in Exakt.
                    basis.Zaehler = MalMod(basis.Zaehler, basis.Zaehler, m);
                    basis.Nenner = MalMod(basis.Nenner, basis.Nenner, m);
                    k2 >>= 1;
                }
                a = p2;
                break;
            }
            default: {
                const TRest b = stapel[--oben];
                TRest& a = stapel[oben - 1];
                if (s.Art == TBefehl::Mal) {
                    a = TRest{MalMod(a.Zaehler, b.Zaehler, m), MalMod(a.Nenner, b.Nenner, m)};
                } else if (s.Art == TBefehl::Durch) {
                    a = TRest{MalMod(a.Zaehler, b.Nenner, m), MalMod(a.Nenner, b.Zaehler, m)};
                } else {
                    const std::uint64_t x = MalMod(a.Zaehler, b.Nenner, m);
                    const std::uint64_t y = MalMod(b.Zaehler, a.Nenner, m);
                    // Adds and subtracts without leaving 0 to m - 1: with m = 10, 7 + 5 becomes 7
                    // - (10 - 5) = 2 and 3 - 5 becomes 3 + (10 - 5) = 8.
                    const std::uint64_t summe = s.Art == TBefehl::Plus ? (x >= m - y ? x - (m - y) : x + y)
                                                                       : (x >= y ? x - y : x + (m - y));
                    a = TRest{summe, MalMod(a.Nenner, b.Nenner, m)};
                }
                break;
            }
            }
        }
        ergebnis = stapel[0];
        return true;
    }

    // Range of a program when only the variables marked in gesetzt have digits.
    // belegt: the digits that symbols have taken (with distinct digits, no symbol
    // without a digit can take them, which narrows the ranges).
    TIntervall Bereich(int programm, const std::uint8_t* z, const std::uint8_t* gesetzt,
                       std::uint64_t belegt = 0) const
    {
        const TProgramm& p = Programme[static_cast<std::size_t>(programm)];
        constexpr std::size_t Klein = 32;
        TIntervall lokal[Klein];  // left unset, as in Exakt
        std::vector<TIntervall> gross;
        if (p.Tiefe > Klein)
            gross.resize(p.Tiefe);
        TIntervall* stapel = p.Tiefe > Klein ? gross.data() : lokal;
        std::size_t oben = 0;
        for (const TSchritt& s : p.Schritte) {
            switch (s.Art) {
            case TBefehl::Zahl:
                stapel[oben++] = ZahlBereich(s.Wert, z, gesetzt, belegt);
                break;
            case TBefehl::Negativ: {
                TIntervall& a = stapel[oben - 1];
                a = TIntervall{-a.Oben, -a.Unten};
                break;
            }
            case TBefehl::Hoch: {
                const TIntervall e = Bereich(s.Wert, z, gesetzt, belegt);
                TIntervall& a = stapel[oben - 1];
                const double k = GleitGerundet(e.Unten);
                if (!(e.Unten == e.Oben) && !(std::abs(e.Oben - e.Unten) < 1e-6 && k >= 0)) {
                    a = TIntervall{-Unendlich, Unendlich};
                    break;
                }
                if (k < 0 || k > 4096) {
                    a = TIntervall{-Unendlich, Unendlich};
                    break;
                }
                const double pu = GleitPotenz(a.Unten, static_cast<std::uint64_t>(k));
                const double po = GleitPotenz(a.Oben, static_cast<std::uint64_t>(k));
                const bool gerade = (static_cast<std::uint64_t>(k) & 1) == 0;
                if (!gerade || a.Unten >= 0)
                    a = Geweitet(std::min(pu, po), std::max(pu, po));
                else if (a.Oben <= 0)
                    a = Geweitet(std::min(pu, po), std::max(pu, po));
                else
                    a = Geweitet(0, std::max(pu, po));
                break;
            }
            default: {
                const TIntervall c = stapel[--oben];
                stapel[oben - 1] = Verknuepft(s.Art, stapel[oben - 1], c);
                break;
            }
            }
        }
        return stapel[0];
    }

    // The digits of var (among kandidaten) for which a range check can still hold:
    // the side `programm` reads var in one cell of one of its numbers, and the
    // relation puts it within `ziel` (the other side's range, or a half-line for
    // < and >). The range is projected back from the side's root to that number
    // through the operations on the way (X + Y in T: X in T - Y, X·Y in T: X in
    // T / Y, ...), with the ranges of the operands off the way as they are now;
    // the number minus var's place then bounds var's digit. A digit it lets
    // through may still fail the check, one it drops cannot pass it; where the
    // way is not of this kind (var read twice, a power, a divisor around 0)
    // every digit stays. genau (if given) tells whether the projection reached
    // var's number: the digits let through then pass the range check but for its
    // rounding and for the digit var takes away from the others' ranges.
    std::uint64_t BereichsFilter(int programm, int var, TIntervall ziel, std::uint64_t kandidaten,
                                 const std::uint8_t* z, const std::uint8_t* gesetzt, std::uint64_t belegt,
                                 bool* genau = nullptr) const
    {
        const TProgramm& p = Programme[static_cast<std::size_t>(programm)];
        constexpr std::size_t Hoechstens = 64;
        const std::size_t n = p.Schritte.size();
        if (n > Hoechstens)
            return kandidaten;
        TIntervall wert[Hoechstens];
        int kindA[Hoechstens];
        int kindB[Hoechstens];
        bool liest[Hoechstens];
        int stapel[Hoechstens];
        std::size_t oben = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const TSchritt& s = p.Schritte[i];
            kindA[i] = kindB[i] = -1;
            switch (s.Art) {
            case TBefehl::Zahl: {
                const auto& zellen = Zahlen[static_cast<std::size_t>(s.Wert)];
                liest[i] = std::find(zellen.begin(), zellen.end(), static_cast<std::int16_t>(var)) != zellen.end();
                wert[i] = liest[i] ? TIntervall{0, 0} : ZahlBereich(s.Wert, z, gesetzt, belegt);
                break;
            }
            case TBefehl::Negativ:
            case TBefehl::Hoch:
                kindA[i] = stapel[--oben];
                // A power is not followed back: as if it read var.
                liest[i] = s.Art == TBefehl::Hoch || liest[kindA[i]];
                wert[i] = TIntervall{-wert[kindA[i]].Oben, -wert[kindA[i]].Unten};
                break;
            default:
                kindB[i] = stapel[--oben];
                kindA[i] = stapel[--oben];
                liest[i] = liest[kindA[i]] || liest[kindB[i]];
                wert[i] = Verknuepft(s.Art, wert[kindA[i]], wert[kindB[i]]);
                break;
            }
            stapel[oben++] = static_cast<int>(i);
        }
        auto i = static_cast<int>(n) - 1;
        while (p.Schritte[static_cast<std::size_t>(i)].Art != TBefehl::Zahl) {
            const auto k = static_cast<std::size_t>(i);
            const TBefehl art = p.Schritte[k].Art;
            if (art == TBefehl::Hoch)
                return kandidaten;
            if (art == TBefehl::Negativ) {
                ziel = TIntervall{-ziel.Oben, -ziel.Unten};
                i = kindA[k];
                continue;
            }
            const auto a = static_cast<std::size_t>(kindA[k]);
            const auto c = static_cast<std::size_t>(kindB[k]);
            if (liest[a] == liest[c])
                return kandidaten;
            const bool links = liest[a];
            const TIntervall& o = links ? wert[c] : wert[a];
            switch (art) {
            case TBefehl::Plus:
                ziel = Geweitet(ziel.Unten - o.Oben, ziel.Oben - o.Unten);
                break;
            case TBefehl::Minus:
                ziel = links ? Geweitet(ziel.Unten + o.Unten, ziel.Oben + o.Oben)
                             : Geweitet(o.Unten - ziel.Oben, o.Oben - ziel.Unten);
                break;
            case TBefehl::Mal:
                if (!(o.Unten > 0 || o.Oben < 0))
                    return kandidaten;
                ziel = Verknuepft(TBefehl::Durch, ziel, o);
                break;
            default:
                if (links) {
                    ziel = Produkt(ziel, o);  // X / Y in T: X in T·Y
                } else {
                    if (!(ziel.Unten > 0 || ziel.Oben < 0))
                        return kandidaten;
                    ziel = Verknuepft(TBefehl::Durch, o, ziel);  // Y / X in T: X in Y / T
                }
                break;
            }
            if (std::isnan(ziel.Unten) || std::isnan(ziel.Oben))
                return kandidaten;
            i = links ? kindA[k] : kindB[k];
        }
        const int zahl = p.Schritte[static_cast<std::size_t>(i)].Wert;
        const auto& zellen = Zahlen[static_cast<std::size_t>(zahl)];
        if (std::count(zellen.begin(), zellen.end(), static_cast<std::int16_t>(var)) != 1)
            return kandidaten;
        const auto stelle = std::find(zellen.begin(), zellen.end(), static_cast<std::int16_t>(var)) - zellen.begin();
        const double stellenwert = Stellenwerte[static_cast<std::size_t>(stelle)];
        const TIntervall rest = ZahlBereich<true>(zahl, z, gesetzt, belegt, var);
        const double unten = (ziel.Unten - rest.Oben) / stellenwert - 1e-9;
        const double ob = (ziel.Oben - rest.Unten) / stellenwert + 1e-9;
        if (std::isnan(unten) || std::isnan(ob))
            return kandidaten;
        if (genau != nullptr)
            *genau = true;
        std::uint64_t erlaubt = 0;
        for (; kandidaten != 0; kandidaten &= kandidaten - 1) {
            const int d = std::countr_zero(kandidaten);
            if (d >= unten && d <= ob)
                erlaubt |= std::uint64_t{1} << d;
        }
        return erlaubt;
    }

    // The range of a number as Bereich works it out, the cell of variable ohne
    // (if any) taken as 0.
    template <bool MitOhne = false>
    [[gnu::always_inline]]
    TIntervall ZahlBereich(int zahl, const std::uint8_t* z, const std::uint8_t* gesetzt, std::uint64_t belegt,
                           int ohne = -1) const
    {
        const auto& zellen = Zahlen[static_cast<std::size_t>(zahl)];
        const double b = static_cast<double>(Basis);
        double unten = 0;
        double ob = 0;
        for (auto it = zellen.rbegin(); it != zellen.rend(); ++it) {
            double u;
            double o;
            if (*it < 0) {
                u = o = static_cast<double>(-*it - 1);
            } else if (MitOhne && *it == ohne) {
                u = o = 0;
            } else if (gesetzt[*it] != 0) {
                u = o = z[*it];
            } else {
                std::uint64_t frei = Erlaubt[static_cast<std::size_t>(*it)];
                if (Verschieden && *it < Symbole && (frei & ~belegt) != 0)
                    frei &= ~belegt;
                u = std::countr_zero(frei);
                o = 63 - std::countl_zero(frei);
            }
            unten = unten * b + u;
            ob = ob * b + o;
        }
        return Geweitet(unten, ob);
    }

    // The range of a binary operation on two ranges.
    [[gnu::always_inline]] static TIntervall Verknuepft(TBefehl art, const TIntervall& a, const TIntervall& c)
    {
        switch (art) {
        case TBefehl::Plus: return Geweitet(a.Unten + c.Unten, a.Oben + c.Oben);
        case TBefehl::Minus: return Geweitet(a.Unten - c.Oben, a.Oben - c.Unten);
        case TBefehl::Mal: return Produkt(a, c);
        default:
            if (c.Unten <= 0 && c.Oben >= 0)
                return TIntervall{-Unendlich, Unendlich};
            if (a.Unten >= 0 && c.Unten > 0)
                return Geweitet(a.Unten / c.Oben, a.Oben / c.Unten);
            return Produkt(a, Geweitet(1 / c.Oben, 1 / c.Unten));
        }
    }

    // Whether the ranges of the two sides still allow the relation.
    bool BereichPasst(const TRelation& r, const std::uint8_t* z, const std::uint8_t* gesetzt) const
    {
        return BereicheVertraeglich(r, Bereich(r.Links, z, gesetzt), Bereich(r.Rechts, z, gesetzt));
    }

    static bool BereicheVertraeglich(const TRelation& r, const TIntervall& l, const TIntervall& rr)
    {
        // NaN means that nothing is known, so the relation has to count as possible; a refusal
        // here could cut off solutions.
        if (std::isnan(l.Unten) || std::isnan(l.Oben) || std::isnan(rr.Unten) || std::isnan(rr.Oben))
            return true;
        switch (r.Art) {
        case TVergleich::Gleich: return !(l.Oben < rr.Unten || rr.Oben < l.Unten);
        // The ranges of two sides that differ may overlap or even coincide, and widened ends
        // cannot prove two sides equal. For the same reason "<" is tested like "<=" below.
        case TVergleich::Ungleich: return true;
        case TVergleich::Kleiner:
        case TVergleich::KleinerGleich: return !(l.Unten > rr.Oben);
        case TVergleich::Groesser:
        case TVergleich::GroesserGleich: return !(l.Oben < rr.Unten);
        }
        return true;
    }

    bool Pruefen(const TPruefung& p, const std::uint8_t* z, const std::uint8_t* gesetzt,
                 std::vector<TRest>& stapel) const
    {
        // The sign of Stellen selects the kind of check. For a range check it tells only when the
        // check first runs: the ranges are taken over the whole numbers with the digits known so
        // far, so all range checks of one relation compute the same thing.
        const TRelation& r = Relationen[static_cast<std::size_t>(p.Relation)];
        if (p.Stellen == 0)
            return RelationExakt(r, z);
        if (p.Stellen < 0)
            return BereichPasst(r, z, gesetzt);
        TRest l;
        TRest rr;
        if (!Modulo(r.Links, z, p.Stellen, p.Modul, stapel.data(), l)
            || !Modulo(r.Rechts, z, p.Stellen, p.Modul, stapel.data(), rr))
            return false;
        // If L = R holds, so does this cross-multiplied congruence, but not the other way round:
        // 12 and 2 agree modulo 10. It can therefore reject an assignment but not confirm one.
        // Both sides may share the stack, because each result is copied out before the next run.
        return MalMod(l.Zaehler, rr.Nenner, p.Modul) == MalMod(rr.Zaehler, l.Nenner, p.Modul);
    }

    // The digits of variable var (among kandidaten) for which the check of a linear
    // relation holds, with the variables marked in gesetzt as they are: for a
    // congruence or an exact check var is the last of its variables, and the rest
    // of the sum is worked out once for all its digits; a range check adds the
    // extremes of the variables without a digit.
    std::uint64_t Filtern(const TPruefung& p, int var, std::uint64_t kandidaten, std::uint8_t* z,
                          const std::uint8_t* gesetzt, std::vector<TRest>& stapel) const
    {
        if (!Linear[static_cast<std::size_t>(p.Relation)].Ja)
            return AffinFiltern(p, var, kandidaten, z, stapel);
        std::uint64_t erlaubt = 0;
        if (p.Stellen > 0) {
            const std::uint64_t m = p.Modul;
            std::uint64_t c = 0;
            std::uint64_t r = 0;
            if (m <= (std::uint64_t{1} << 32)) {
                // Coefficients below 2^32 times digits below 36, at most a few
                // thousand terms: the sum stays far inside 64 bits.
                std::uint64_t rest = p.ModKonstante;
                for (const auto& [v, k] : p.ModTerme) {
                    if (v == var)
                        c = k;
                    else
                        rest += k * z[v];
                }
                // (rest + c * d) mod m stepped from digit to digit by adding c
                // (below m): one division for all digits, not one for each.
                std::uint64_t wert = rest % m;
                int bei = 0;
                for (; kandidaten != 0; kandidaten &= kandidaten - 1) {
                    const int d = std::countr_zero(kandidaten);
                    for (; bei < d; ++bei) {
                        wert += c;
                        wert -= wert >= m ? m : 0;
                    }
                    if (wert == 0)
                        erlaubt |= std::uint64_t{1} << d;
                }
                return erlaubt;
            }
            TGrossU rest = p.ModKonstante;
            for (const auto& [v, k] : p.ModTerme) {
                if (v == var)
                    c = k;
                else
                    rest += static_cast<TGrossU>(k) * z[v];
            }
            r = static_cast<std::uint64_t>(rest % m);
            for (; kandidaten != 0; kandidaten &= kandidaten - 1) {
                const int d = std::countr_zero(kandidaten);
                if ((r + static_cast<TGrossU>(c) * static_cast<unsigned>(d)) % m == 0)
                    erlaubt |= std::uint64_t{1} << d;
            }
            return erlaubt;
        }
        const TLinear& l = Linear[static_cast<std::size_t>(p.Relation)];
        if (l.Klein)
            return LinearFiltern<std::int64_t>(p, l, var, kandidaten, z, gesetzt);
        return LinearFiltern<TGross>(p, l, var, kandidaten, z, gesetzt);
    }

    // The range or exact check of a linear relation as a filter, in T, which must
    // hold the sum of |coefficient| · 35 over all terms and the constant.
    template <typename T>
    std::uint64_t LinearFiltern(const TPruefung& p, const TLinear& l, int var, std::uint64_t kandidaten,
                                const std::uint8_t* z, const std::uint8_t* gesetzt) const
    {
        // unten and oben enclose left minus right without the share of var, and each candidate
        // digit shifts both ends by its coefficient. For A + B = 12 with A open the range is -12
        // to -3: B = 2 gives -10 to -1, which misses 0, while B = 3 gives -9 to 0, so 3 to 9 pass.
        // In an exact check both ends coincide.
        const TVergleich art = Relationen[static_cast<std::size_t>(p.Relation)].Art;
        auto unten = static_cast<T>(l.Konstante);
        T oben = unten;
        T c = 0;
        for (const auto& [v, kg] : l.Terme) {
            const auto k = static_cast<T>(kg);
            if (v == var) {
                c = k;
            } else if (gesetzt[v] != 0 || p.Stellen == 0) {
                unten += k * z[v];
                oben += k * z[v];
            } else {
                const auto klein = static_cast<T>(KleinsteZiffer[static_cast<std::size_t>(v)]);
                const auto gross = static_cast<T>(GroessteZiffer[static_cast<std::size_t>(v)]);
                // Under a negative coefficient the largest digit gives the smallest share, so the
                // two extremes change places.
                unten += k > 0 ? k * klein : k * gross;
                oben += k > 0 ? k * gross : k * klein;
            }
        }
        std::uint64_t erlaubt = 0;
        for (; kandidaten != 0; kandidaten &= kandidaten - 1) {
            const int d = std::countr_zero(kandidaten);
            const T u = unten + c * d;
            const T o = oben + c * d;
            bool moeglich = false;
            switch (art) {
            case TVergleich::Gleich: moeglich = u <= 0 && o >= 0; break;
            // "!=" fails only when the range has shrunk to the single value 0; the order relations
            // need just one end on the right side of 0.
            case TVergleich::Ungleich: moeglich = !(u == 0 && o == 0); break;
            case TVergleich::Kleiner: moeglich = u < 0; break;
            case TVergleich::KleinerGleich: moeglich = u <= 0; break;
            case TVergleich::Groesser: moeglich = o > 0; break;
            case TVergleich::GroesserGleich: moeglich = o >= 0; break;
            }
            if (moeglich)
                erlaubt |= std::uint64_t{1} << d;
        }
        return erlaubt;
    }

    // The same for a relation that is not linear but whose identity
    // num(L)·den(R) - num(R)·den(L) = 0 has degree 1 in var: that is a·digit + b,
    // with b and a + b its values at the digits 0 and 1 (mod b^k for a congruence,
    // exact for an equation, whose exact check still runs on the digits let through,
    // for the zero divisors).
    std::uint64_t AffinFiltern(const TPruefung& p, int var, std::uint64_t kandidaten, std::uint8_t* z,
                               std::vector<TRest>& stapel) const
    {
        const TRelation& r = Relationen[static_cast<std::size_t>(p.Relation)];
        const std::uint8_t vorher = z[var];
        std::uint64_t erlaubt = 0;
        if (p.Stellen > 0) {
            const std::uint64_t m = p.Modul;
            std::uint64_t f[2];
            for (std::uint8_t d = 0; d < 2; ++d) {
                z[var] = d;
                TRest l;
                TRest rr;
                if (!Modulo(r.Links, z, p.Stellen, m, stapel.data(), l)
                    || !Modulo(r.Rechts, z, p.Stellen, m, stapel.data(), rr)) {
                    z[var] = vorher;
                    return 0;
                }
                const std::uint64_t x = MalMod(l.Zaehler, rr.Nenner, m);
                const std::uint64_t y = MalMod(rr.Zaehler, l.Nenner, m);
                f[d] = x >= y ? x - y : x + (m - y);
            }
            z[var] = vorher;
            const std::uint64_t a = f[1] >= f[0] ? f[1] - f[0] : f[1] + (m - f[0]);
            for (; kandidaten != 0; kandidaten &= kandidaten - 1) {
                const int d = std::countr_zero(kandidaten);
                if ((f[0] + static_cast<TGrossU>(a) * static_cast<unsigned>(d)) % m == 0)
                    erlaubt |= std::uint64_t{1} << d;
            }
            return erlaubt;
        }
        TGross f[2];
        for (std::uint8_t d = 0; d < 2; ++d) {
            z[var] = d;
            TBruch l;
            TBruch rr;
            if (!SeitenExakt(r, z, l, rr)) {
                z[var] = vorher;
                return kandidaten;  // a zero divisor at 0 or 1: no shortcut
            }
            f[d] = l.Zaehler * rr.Nenner - rr.Zaehler * l.Nenner;
        }
        z[var] = vorher;
        const TGross a = f[1] - f[0];
        for (; kandidaten != 0; kandidaten &= kandidaten - 1) {
            const int d = std::countr_zero(kandidaten);
            if (f[0] + a * d == 0)
                erlaubt |= std::uint64_t{1} << d;
        }
        return erlaubt;
    }

    std::size_t StapelTiefe() const
    {
        // The deepest stack of all programs, exponents included, so that one buffer serves each
        // call of Modulo.
        std::size_t tiefe = 1;
        for (const auto& p : Programme)
            tiefe = std::max(tiefe, p.Tiefe);
        return tiefe;
    }
};
#pragma GCC diagnostic pop

namespace {

// Builds the programs, bounds and checks of a puzzle.
class TUebersetzer {
public:
    TUebersetzer(const TRechnung& r, TVorbereiteteRechnung& v) : r_(r), v_(v) {}

    // Compiles the expression at a node into a program (once per node: an
    // exponent's program serves the bound and the search); returns its index.
    int Programm(int knoten)
    {
        const auto i = static_cast<std::size_t>(knoten);
        if (programme_.size() < r_.Knoten.size())
            programme_.resize(r_.Knoten.size(), -1);
        if (programme_[i] >= 0)
            return programme_[i];
        const int index = static_cast<int>(v_.Programme.size());
        v_.Programme.emplace_back();
        TProgramm p;
        std::size_t tiefe = 0;
        Schritte(knoten, p, tiefe);
        v_.Programme[static_cast<std::size_t>(index)] = std::move(p);
        programme_[i] = index;
        return index;
    }

    // The bound of an expression, worked out once per node. Numbers by their length
    // (a literal number by its value: an exponent 3 allows 3, not 9); sums, products
    // and quotients by the bits of their formal fractions; a power by the largest
    // natural number its exponent can be, which the exponent's range gives: interval
    // arithmetic on the digits each variable may take, and for an exponent that is
    // linear in the digits (C-F, C-C) its exact range from the coefficients.
    const TSchranke& Schranke(int knoten)
    {
        const auto i = static_cast<std::size_t>(knoten);
        if (schranken_.size() < r_.Knoten.size()) {
            schranken_.resize(r_.Knoten.size());
            bekannt_.resize(r_.Knoten.size(), false);
        }
        // The operands first, left before right as a recursion would take them, on a
        // stack of its own: a chain of thousands of terms is as deep as it is long.
        std::vector<std::pair<int, bool>> stapel;
        if (!bekannt_[i])
            stapel.emplace_back(knoten, false);
        while (!stapel.empty()) {
            const auto [n, operandenBekannt] = stapel.back();
            stapel.pop_back();
            const auto j = static_cast<std::size_t>(n);
            if (bekannt_[j])
                continue;
            if (operandenBekannt) {
                schranken_[j] = NeueSchranke(n);
                bekannt_[j] = true;
                continue;
            }
            stapel.emplace_back(n, true);
            const TKnoten& k = r_.Knoten[j];
            if (k.Rechts >= 0)
                stapel.emplace_back(k.Rechts, false);
            if (k.Links >= 0)
                stapel.emplace_back(k.Links, false);
        }
        return schranken_[i];
    }

    // Whether no value met while evaluating the expression can pass the limit.
    bool InGrenzen(int knoten, double grenze = GrenzBits)
    {
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(knoten)];
        const TSchranke& s = Schranke(knoten);
        if (!(s.Zaehler <= grenze) || !(s.Nenner <= grenze))
            return false;
        if (k.Links >= 0 && !InGrenzen(k.Links, grenze))
            return false;
        return k.Rechts < 0 || InGrenzen(k.Rechts, grenze);
    }

    // The variables of the numbers of an expression: of their lowest `stellen` digits,
    // their leading -stellen digits when stellen < 0, all with stellen = 0; and all
    // of every exponent's.
    void Variablen(int knoten, int stellen, std::vector<bool>& menge) const
    {
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(knoten)];
        if (k.Art == TRechenart::Zahl) {
            const auto& zellen = r_.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen;
            const std::size_t n = zellen.size();
            std::size_t von = 0;
            std::size_t bis = n;
            // The cells of TRechnung start with the leading digit, so the low ones stand at the
            // end: of four cells, stellen = 2 takes the cells 2 and 3, stellen = -1 the cell 0. A
            // shorter number gives all its cells.
            if (stellen > 0 && static_cast<std::size_t>(stellen) < n)
                von = n - static_cast<std::size_t>(stellen);
            if (stellen < 0)
                bis = std::min(n, static_cast<std::size_t>(-stellen));
            for (std::size_t i = von; i < bis; ++i)
                if (!zellen[i].IstZiffer)
                    menge[static_cast<std::size_t>(zellen[i].Wert)] = true;
            return;
        }
        if (k.Links >= 0)
            Variablen(k.Links, stellen, menge);
        // Below a power the count is dropped, since Exponent evaluates with all digits in every
        // kind of check that looks at low digits.
        if (k.Rechts >= 0)
            Variablen(k.Rechts, k.Art == TRechenart::Hoch ? 0 : stellen, menge);
    }

    // Adds the expression at knoten, times vorzeichen, to the linear form; false when
    // it is not linear (a product, quotient or power).
    bool Linear(int knoten, int vorzeichen, std::vector<TGross>& koeffizienten, TGross& konstante) const
    {
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(knoten)];
        switch (k.Art) {
        case TRechenart::Zahl: {
            TGross stellenwert = vorzeichen;
            const auto& zellen = r_.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen;
            // Leading zeros add nothing, and their places may pass the range of
            // the arithmetic: the bound reads a literal number by its value.
            const auto erste = std::find_if(zellen.begin(), zellen.end(),
                                            [](const TZelle& z) { return !z.IstZiffer || z.Wert != 0; });
            for (auto it = zellen.rbegin(); it != std::make_reverse_iterator(erste); ++it) {
                if (it->IstZiffer)
                    konstante += stellenwert * it->Wert;
                else
                    koeffizienten[static_cast<std::size_t>(it->Wert)] += stellenwert;
                stellenwert *= v_.Basis;
            }
            return true;
        }
        case TRechenart::Negativ:
            return Linear(k.Links, -vorzeichen, koeffizienten, konstante);
        case TRechenart::Plus:
        case TRechenart::Minus:
            return Linear(k.Links, vorzeichen, koeffizienten, konstante)
                && Linear(k.Rechts, k.Art == TRechenart::Plus ? vorzeichen : -vorzeichen, koeffizienten, konstante);
        default:
            return false;
        }
    }

    // Degrees (capped at 2) of variable var in the numerator and the denominator of
    // the formal fraction of an expression.
    std::pair<int, int> Grad(int knoten, int var) const
    {
        // Follows the fraction rules of Exakt: for A the product A * B has the degrees 1 and 0, B
        // / A has 0 and 1, A * A has 2. Cancellation goes unnoticed, so the degree may be too high
        // but not too low, which costs a filter at worst. The cap at 2 is enough because only "at
        // most 1" is asked for.
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(knoten)];
        const auto kappe = [](int g) { return std::min(g, 2); };
        switch (k.Art) {
        case TRechenart::Zahl: {
            for (const TZelle& zelle : r_.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen)
                if (!zelle.IstZiffer && zelle.Wert == var)
                    return {1, 0};
            return {0, 0};
        }
        case TRechenart::Negativ:
            return Grad(k.Links, var);
        case TRechenart::Plus:
        case TRechenart::Minus: {
            const auto [na, da] = Grad(k.Links, var);
            const auto [nb, db] = Grad(k.Rechts, var);
            return {kappe(std::max(na + db, nb + da)), kappe(da + db)};
        }
        case TRechenart::Mal: {
            const auto [na, da] = Grad(k.Links, var);
            const auto [nb, db] = Grad(k.Rechts, var);
            return {kappe(na + nb), kappe(da + db)};
        }
        case TRechenart::Durch: {
            const auto [na, da] = Grad(k.Links, var);
            const auto [nb, db] = Grad(k.Rechts, var);
            return {kappe(na + db), kappe(da + nb)};
        }
        case TRechenart::Hoch: {
            const auto [na, da] = Grad(k.Links, var);
            const auto [ne, de] = Grad(k.Rechts, var);
            // A power that reads the variable in base or exponent is reported as 2, even A^1, so
            // no affine filter is built on it. This also guarantees that a variable of degree at
            // most 1 stands in no exponent.
            if (na + da + ne + de == 0)
                return {0, 0};
            return {2, 2};
        }
        }
        return {2, 2};
    }

    // The length of the longest number outside exponents.
    std::size_t LaengsteZahl(int knoten) const
    {
        // Decides how many congruences and range checks a relation gets. Exponents are left out
        // because their digits are needed in full for any congruence anyway.
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(knoten)];
        if (k.Art == TRechenart::Zahl)
            return r_.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen.size();
        std::size_t laenge = LaengsteZahl(k.Links);
        if (k.Rechts >= 0 && k.Art != TRechenart::Hoch)
            laenge = std::max(laenge, LaengsteZahl(k.Rechts));
        return laenge;
    }

private:
    TSchranke NeueSchranke(int knoten)
    {
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(knoten)];
        switch (k.Art) {
        case TRechenart::Zahl: {
            const auto& zellen = r_.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen;
            const double basis = static_cast<double>(v_.Basis);
            double unten = 0;
            double oben = 0;
            for (const TZelle& zelle : zellen) {
                const auto var = static_cast<std::size_t>(zelle.Wert);
                unten = unten * basis + (zelle.IstZiffer ? zelle.Wert : v_.KleinsteZiffer[var]);
                oben = oben * basis + (zelle.IstZiffer ? zelle.Wert : v_.GroessteZiffer[var]);
            }
            // By its largest value from the digits each cell may take (15 in base
            // 16, not the 4 bits of a whole digit), so that 15^30 + C is known to
            // fit where 16^30 would not.
            return TSchranke{oben < 1 ? 0 : GleitLog2(oben) * (1 + 1e-12), 0, Geweitet(unten, oben)};
        }
        case TRechenart::Negativ: {
            TSchranke a = Schranke(k.Links);
            a.Wert = TIntervall{-a.Wert.Oben, -a.Wert.Unten};
            return a;
        }
        case TRechenart::Plus:
        case TRechenart::Minus: {
            const TSchranke& a = Schranke(k.Links);
            const TSchranke& c = Schranke(k.Rechts);
            // log2(2^x + 2^y), so that a sum of n terms grows by log2(n) bits, not n.
            const double x = a.Zaehler + c.Nenner;
            const double y = c.Zaehler + a.Nenner;
            const double summe = std::max(x, y) + GleitLog2(1 + GleitExp2(std::min(x, y) - std::max(x, y))) + 1e-9;
            const TBefehl art = k.Art == TRechenart::Plus ? TBefehl::Plus : TBefehl::Minus;
            return Begrenzt(TSchranke{summe, a.Nenner + c.Nenner,
                                      TVorbereiteteRechnung::Verknuepft(art, a.Wert, c.Wert)});
        }
        case TRechenart::Mal: {
            const TSchranke& a = Schranke(k.Links);
            const TSchranke& c = Schranke(k.Rechts);
            return Begrenzt(TSchranke{a.Zaehler + c.Zaehler, a.Nenner + c.Nenner, Produkt(a.Wert, c.Wert)});
        }
        case TRechenart::Durch: {
            const TSchranke& a = Schranke(k.Links);
            const TSchranke& c = Schranke(k.Rechts);
            return Begrenzt(TSchranke{a.Zaehler + c.Nenner, a.Nenner + c.Zaehler,
                                      TVorbereiteteRechnung::Verknuepft(TBefehl::Durch, a.Wert, c.Wert)});
        }
        case TRechenart::Hoch: {
            const TSchranke a = Schranke(k.Links);
            const TSchranke e = Schranke(k.Rechts);
            if (!(e.Zaehler <= GrenzBits))
                return TSchranke{Unendlich, Unendlich, {-Unendlich, Unendlich}};
            // The exponent's largest natural value: below 0 the power is never
            // computed (an exponent must be natural), which takes it as k = 0.
            TIntervall bereich = e.Wert;
            if (const auto linear = LinearerBereich(k.Rechts)) {
                bereich.Unten = std::max(bereich.Unten, linear->Unten);
                bereich.Oben = std::min(bereich.Oben, linear->Oben);
            }
            const double hoechstens =
                std::max(0.0, std::floor(std::min(GleitExp2(e.Zaehler), bereich.Oben * (1 + 1e-12)) + 1e-9));
            const auto potenz = [&a](double n) {
                const auto mal = [n](double bits) { return bits == 0 ? 0 : bits * n; };
                TSchranke p{mal(a.Zaehler), mal(a.Nenner), {-Unendlich, Unendlich}};
                const double betrag = std::max(std::abs(a.Wert.Unten), std::abs(a.Wert.Oben));
                // Squaring and multiplying errs by at most n roundings; beyond
                // that through the logarithm, whose error in the exponent stays
                // below 1e-13 while the power is finite.
                const double hoch = (n <= 4096 ? GleitPotenz(betrag, static_cast<std::uint64_t>(n))
                                               : GleitExp2(n * GleitLog2(betrag)))
                                    * (1 + 1e-12);
                if (betrag <= 1)
                    p.Wert = TIntervall{-1, 1};
                else if (a.Wert.Unten >= 0)
                    p.Wert = Geweitet(0, hoch);
                else
                    p.Wert = Geweitet(-hoch, hoch);
                return Begrenzt(p);
            };
            const auto passt = [](const TSchranke& p) { return p.Zaehler <= GrenzBits && p.Nenner <= GrenzBits; };
            // Where the ranges leave the power too large, the assignments are tried:
            // of the exponent alone, then of base and exponent together.
            TSchranke p = potenz(hoechstens);
            if (!passt(p) && hoechstens > 0)
                if (const auto genau = GroessterExponent(k.Rechts))
                    p = potenz(std::min(hoechstens, *genau));
            // A power that fits, but with little room left for what is done with it
            // (A·B^(C+C) in base 16), is worked out exactly as well.
            if (!passt(p) || p.Zaehler > GrenzBits / 2 || p.Nenner > GrenzBits / 2)
                if (const auto genau = PotenzGenau(knoten))
                    if (!passt(p) || (genau->Zaehler <= p.Zaehler && genau->Nenner <= p.Nenner))
                        return *genau;
            return p;
        }
        }
        return {};
    }

    // The value range narrowed by the bits of the numerator: the denominator of a
    // value is a nonzero integer, so that |value| <= |numerator|.
    static TSchranke Begrenzt(TSchranke s)
    {
        if (s.Zaehler < 1000) {
            const double betrag = GleitExp2(s.Zaehler) * (1 + 1e-12);
            s.Wert.Unten = std::max(s.Wert.Unten, -betrag);
            s.Wert.Oben = std::min(s.Wert.Oben, betrag);
        }
        if (std::isnan(s.Wert.Unten) || std::isnan(s.Wert.Oben))
            s.Wert = TIntervall{-Unendlich, Unendlich};
        return s;
    }

    // Calls tun(z) for every assignment of the digits each variable of the
    // expression may take, its symbols with distinct digits where the rules ask for
    // them (the search never tries others), the other variables left 0; false, without a call, when there are more than
    // 65,536 of them, or once a puzzle's powers have had four million together (so
    // that a text of very many powers is prepared quickly all the same).
    template <class TTun>
    bool JedeZuordnung(int knoten, TTun tun)
    {
        constexpr std::uint64_t HoechstensZuordnungen = 1U << 16;
        constexpr std::uint64_t HoechstensInsgesamt = 1U << 22;
        std::vector<bool> menge(static_cast<std::size_t>(v_.Variablen), false);
        Variablen(knoten, 0, menge);
        std::vector<int> variablen;
        std::uint64_t zuordnungen = 1;
        for (std::size_t var = 0; var < menge.size(); ++var) {
            if (!menge[var])
                continue;
            variablen.push_back(static_cast<int>(var));
            zuordnungen *= static_cast<std::uint64_t>(std::max(1, std::popcount(v_.Erlaubt[var])));
            if (zuordnungen > HoechstensZuordnungen)
                return false;
        }
        if (zuordnungenBisher_ + zuordnungen > HoechstensInsgesamt)
            return false;
        zuordnungenBisher_ += zuordnungen;
        std::vector<std::uint8_t> z(static_cast<std::size_t>(v_.Variablen), 0);
        for (const int var : variablen)
            z[static_cast<std::size_t>(var)] = static_cast<std::uint8_t>(v_.KleinsteZiffer[static_cast<std::size_t>(var)]);
        const auto verschieden = [&]() {
            if (!v_.Verschieden)
                return true;
            std::uint64_t belegt = 0;
            for (const int var : variablen) {
                if (var >= v_.Symbole)
                    continue;
                const std::uint64_t ziffer = std::uint64_t{1} << z[static_cast<std::size_t>(var)];
                if ((belegt & ziffer) != 0)
                    return false;
                belegt |= ziffer;
            }
            return true;
        };
        while (true) {
            if (verschieden())
                tun(z.data());
            // The next assignment, the last variable fastest, over its allowed digits.
            std::size_t i = variablen.size();
            for (; i > 0; --i) {
                const auto var = static_cast<std::size_t>(variablen[i - 1]);
                const std::uint64_t hoeher = v_.Erlaubt[var] & ~((std::uint64_t{2} << z[var]) - 1);
                if (hoeher != 0) {
                    z[var] = static_cast<std::uint8_t>(std::countr_zero(hoeher));
                    break;
                }
                z[var] = static_cast<std::uint8_t>(v_.KleinsteZiffer[var]);
            }
            if (i == 0)
                return true;
        }
    }

    // The largest natural value of an exponent with few variables, with its own
    // program, whose arithmetic the bounds of its nodes keep exact; 0 when no
    // assignment makes it natural.
    std::optional<double> GroessterExponent(int exponent)
    {
        if (!InGrenzen(exponent))
            return std::nullopt;
        const int programm = Programm(exponent);
        TGross groesster = 0;
        const bool gezaehlt = JedeZuordnung(exponent, [&](const std::uint8_t* z) {
            TGross k = 0;
            if (v_.Exponent(programm, z, k))
                groesster = std::max(groesster, k);
        });
        return gezaehlt ? std::optional<double>(static_cast<double>(groesster)) : std::nullopt;
    }

    // The bits of the largest numerator and denominator of a power of few
    // variables, base and exponent taken together (C^(B-C-A) is largest for a
    // small C): for each assignment, the exponent times the bits of the base's
    // numerator and denominator, which the program of the base gives exactly.
    std::optional<TSchranke> PotenzGenau(int potenz)
    {
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(potenz)];
        if (!InGrenzen(k.Links) || !InGrenzen(k.Rechts))
            return std::nullopt;
        const int basis = Programm(k.Links);
        const int exponent = Programm(k.Rechts);
        const auto bits = [](TGross x) { return x < -1 || x > 1 ? GleitLog2(std::abs(static_cast<double>(x))) : 0.0; };
        TSchranke groesste{0, 0, {-Unendlich, Unendlich}};
        const bool gezaehlt = JedeZuordnung(potenz, [&](const std::uint8_t* z) {
            TBruch b;
            TGross n = 0;
            if (!v_.Exakt(basis, z, b) || !v_.Exponent(exponent, z, n))
                return;
            const auto mal = static_cast<double>(n) * (1 + 1e-12);
            groesste.Zaehler = std::max(groesste.Zaehler, bits(b.Zaehler) * mal);
            groesste.Nenner = std::max(groesste.Nenner, bits(b.Nenner) * mal);
        });
        return gezaehlt ? std::optional<TSchranke>(Begrenzt(groesste)) : std::nullopt;
    }

    // For an expression of numbers joined by + and - (and unary minus): the range
    // of its value from its coefficients per variable, so that a variable that
    // cancels out (C-C) adds nothing; nullopt for any other expression. Called for
    // an exponent within the limit, whose coefficients are then within it too.
    std::optional<TIntervall> LinearerBereich(int knoten) const
    {
        std::vector<TGross> koeffizienten(static_cast<std::size_t>(v_.Variablen), 0);
        TGross konstante = 0;
        if (!Linear(knoten, 1, koeffizienten, konstante))
            return std::nullopt;
        double unten = static_cast<double>(konstante);
        double oben = unten;
        for (std::size_t var = 0; var < koeffizienten.size(); ++var) {
            if (koeffizienten[var] == 0)
                continue;
            const auto koeffizient = static_cast<double>(koeffizienten[var]);
            const double kleinste = koeffizient * v_.KleinsteZiffer[var];
            const double groesste = koeffizient * v_.GroessteZiffer[var];
            unten += std::min(kleinste, groesste);
            oben += std::max(kleinste, groesste);
        }
        return Geweitet(unten, oben);
    }

    void Schritte(int knoten, TProgramm& p, std::size_t& tiefe)
    {
        // Emits the operands before their operator and tracks the stack height: a number adds one,
        // a binary operator takes one away. A+B*C passes through the heights 1, 2, 3, 2, 1, so
        // Tiefe becomes 3. The numbers have already recorded the peak when a binary operator
        // lowers the height, hence its early return.
        const TKnoten& k = r_.Knoten[static_cast<std::size_t>(knoten)];
        switch (k.Art) {
        case TRechenart::Zahl:
            p.Schritte.push_back(TSchritt{TBefehl::Zahl, k.Zahl});
            ++tiefe;
            break;
        case TRechenart::Negativ:
            Schritte(k.Links, p, tiefe);
            p.Schritte.push_back(TSchritt{TBefehl::Negativ, 0});
            break;
        case TRechenart::Hoch: {
            Schritte(k.Links, p, tiefe);
            // Compiled separately and not counted in tiefe, because an exponent is evaluated on a
            // stack of its own.
            const int exponent = Programm(k.Rechts);
            p.Schritte.push_back(TSchritt{TBefehl::Hoch, exponent});
            break;
        }
        default: {
            Schritte(k.Links, p, tiefe);
            Schritte(k.Rechts, p, tiefe);
            const TBefehl befehl = k.Art == TRechenart::Plus    ? TBefehl::Plus
                                   : k.Art == TRechenart::Minus ? TBefehl::Minus
                                   : k.Art == TRechenart::Mal   ? TBefehl::Mal
                                                                : TBefehl::Durch;
            p.Schritte.push_back(TSchritt{befehl, 0});
            --tiefe;
            return;
        }
        }
        p.Tiefe = std::max(p.Tiefe, tiefe);
    }

    const TRechnung& r_;
    TVorbereiteteRechnung& v_;
    std::vector<TSchranke> schranken_;  // per node, once worked out
    std::vector<bool> bekannt_;
    std::vector<int> programme_;        // per node: its program, or -1
    std::uint64_t zuordnungenBisher_ = 0;  // assignments tried for the bounds of powers
};


// Drops the congruences that hold for every assignment (identities such as
// TH·ST = ST·TH in the low digits of NORTH/SOUTH = EAST/WEST): they prune nothing
// but would draw their variables to the front. A check counts as such when it
// holds for a fixed sample of random assignments; keeping a useful one by mistake
// costs time, never a solution, as the exact checks decide.
void TrivialeWeglassen(TVorbereiteteRechnung& v)
{
    constexpr int Proben = 32;
    std::vector<std::uint8_t> ziffern(static_cast<std::size_t>(v.Variablen) + 1, 0);
    std::vector<std::uint8_t> gesetzt(ziffern.size(), 1);
    std::vector<TRest> stapel(v.StapelTiefe());
    // A fixed start makes the sample, and with it the checks kept and the variable order, the same
    // in each run. It must not be 0, from which the shifts and exclusive ors below would not get
    // away.
    std::uint64_t zustand = 0x9E3779B97F4A7C15ULL;
    const auto zufall = [&zustand]() {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return zustand;
    };
    std::vector<std::vector<std::uint8_t>> proben;
    for (int i = 0; i < Proben; ++i) {
        // The digits are drawn independently, without regard to distinctness. A check that holds
        // only because the digits differ is thus likely to be kept.
        for (std::size_t var = 0; var < static_cast<std::size_t>(v.Variablen); ++var) {
            const std::uint64_t erlaubt = v.Erlaubt[var];
            const int anzahl = std::popcount(erlaubt);
            // A variable without any digit leaves nothing to sample; all checks stay, and the
            // search finds no solution.
            if (anzahl == 0)
                return;
            std::uint64_t maske = erlaubt;
            // Clears the lowest k bits, so that the next one is picked: from 2, 5 and 7 with k = 1
            // the digit 5.
            for (int k = static_cast<int>(zufall() % static_cast<std::uint64_t>(anzahl)); k > 0; --k)
                maske &= maske - 1;
            ziffern[var] = static_cast<std::uint8_t>(std::countr_zero(maske));
        }
        proben.push_back(ziffern);
    }
    std::vector<TPruefung> bleiben;
    for (TPruefung& p : v.Pruefungen) {
        // Only congruences with variables can be dropped. The exact checks have to stay, because
        // they alone decide.
        bool immer = p.Stellen > 0 && !p.Variablen.empty();
        for (std::size_t i = 0; immer && i < proben.size(); ++i)
            immer = v.Pruefen(p, proben[i].data(), gesetzt.data(), stapel);
        if (!immer)
            bleiben.push_back(std::move(p));
    }
    v.Pruefungen = std::move(bleiben);
}

// Orders the variables greedily by the checks (see the header) and attaches each
// check to the depth of its last variable.
void TiefenZuordnen(TVorbereiteteRechnung& v);

void Ordnen(TVorbereiteteRechnung& v)
{
    // One equation of sums and differences: column by column, whichever side a
    // word stands on (Spalten.h).
    if (v.Relationen.size() == 1 && v.Spalten.size() == 1) {
        v.Reihenfolge = v.Spalten.front().Reihenfolge(v.Variablen, v.Erlaubt.data());
        v.NachSpalten = true;
        TiefenZuordnen(v);
        return;
    }
    const std::size_t n = static_cast<std::size_t>(v.Variablen);
    std::vector<bool> vergeben(n, false);
    std::vector<int> position(n, -1);
    std::vector<bool> erledigt(v.Pruefungen.size(), false);
    const auto groesse = [&v](int var) {
        return std::max(1, std::popcount(v.Erlaubt[static_cast<std::size_t>(var)]));
    };
    while (true) {
        int beste = -1;
        double besteKosten = 0;
        for (std::size_t i = 0; i < v.Pruefungen.size(); ++i) {
            if (erledigt[i])
                continue;
            double kosten = 0;
            for (int var : v.Pruefungen[i].Variablen)
                if (!vergeben[static_cast<std::size_t>(var)])
                    kosten += GleitLog2(static_cast<double>(groesse(var)));
            if (beste < 0 || kosten < besteKosten) {
                beste = static_cast<int>(i);
                besteKosten = kosten;
            }
        }
        if (beste < 0)
            break;
        std::vector<int> neu;
        for (int var : v.Pruefungen[static_cast<std::size_t>(beste)].Variablen)
            if (!vergeben[static_cast<std::size_t>(var)])
                neu.push_back(var);
        // Among equal sizes, the digits under a fraction bar of a sum of quotients
        // first: its terms' ranges narrow most once their divisors are known.
        const auto imNenner = [&v](int var) {
            return std::any_of(v.Bruchschranken.begin(), v.Bruchschranken.end(),
                               [var](const auto& schranke) { return schranke && schranke->ImNenner(var); });
        };
        std::stable_sort(neu.begin(), neu.end(), [&](int a, int b) {
            return groesse(a) != groesse(b) ? groesse(a) < groesse(b) : imNenner(a) && !imNenner(b);
        });
        for (int var : neu) {
            vergeben[static_cast<std::size_t>(var)] = true;
            position[static_cast<std::size_t>(var)] = static_cast<int>(v.Reihenfolge.size());
            v.Reihenfolge.push_back(var);
        }
        for (std::size_t i = 0; i < v.Pruefungen.size(); ++i) {
            if (erledigt[i])
                continue;
            bool fertig = true;
            for (int var : v.Pruefungen[i].Variablen)
                fertig = fertig && vergeben[static_cast<std::size_t>(var)];
            if (fertig)
                erledigt[i] = true;
        }
    }
    for (std::size_t var = 0; var < n; ++var)
        if (!vergeben[var]) {
            position[var] = static_cast<int>(v.Reihenfolge.size());
            v.Reihenfolge.push_back(static_cast<int>(var));
        }
    TiefenZuordnen(v);
}

// Which checks and filters run at which depth of the order in v.Reihenfolge.
void TiefenZuordnen(TVorbereiteteRechnung& v)
{
    const std::size_t n = static_cast<std::size_t>(v.Variablen);
    std::vector<int> position(n, -1);
    for (std::size_t d = 0; d < v.Reihenfolge.size(); ++d)
        position[static_cast<std::size_t>(v.Reihenfolge[d])] = static_cast<int>(d);
    v.PruefungenVorher.clear();
    v.PruefungenNach.assign(v.Reihenfolge.size(), {});
    // The carries check the digits of the equation's letters but its last two:
    // the last one's digits its exact check takes alone, and for the one before
    // the carries would ask no more than whether that filter leaves a digit.
    // (Among several relations, whose order the checks make, they took as many
    // digits as the next depth's filters do and cost half as much again.)
    v.SpaltenNach.assign(v.Reihenfolge.size(), {});
    for (std::size_t s = 0; v.NachSpalten && s < v.Spalten.size(); ++s) {
        int letzte = -1;
        for (const int var : v.Spalten[s].Variablen())
            letzte = std::max(letzte, position[static_cast<std::size_t>(var)]);
        for (int d = 0; d + 1 < letzte; ++d)
            if (v.Spalten[s].Liest(v.Reihenfolge[static_cast<std::size_t>(d)]))
                v.SpaltenNach[static_cast<std::size_t>(d)].push_back(static_cast<int>(s));
    }
    for (std::size_t i = 0; i < v.Pruefungen.size(); ++i) {
        int tiefe = -1;
        for (int var : v.Pruefungen[i].Variablen)
            tiefe = std::max(tiefe, position[static_cast<std::size_t>(var)]);
        if (tiefe < 0)
            v.PruefungenVorher.push_back(static_cast<int>(i));
        else
            v.PruefungenNach[static_cast<std::size_t>(tiefe)].push_back(static_cast<int>(i));
    }
    // The ranges narrow with every further digit of a relation's numbers: once the
    // leading digits are known, the range check runs again after each of them.
    std::vector<bool> inRelation(n);
    for (std::size_t i = 0; i < v.Pruefungen.size(); ++i) {
        const TPruefung& p = v.Pruefungen[i];
        if (p.Stellen != -1)
            continue;
        int ab = -1;
        for (int var : p.Variablen)
            ab = std::max(ab, position[static_cast<std::size_t>(var)]);
        std::fill(inRelation.begin(), inRelation.end(), false);
        for (const TPruefung& q : v.Pruefungen)
            if (q.Relation == p.Relation && q.Stellen == 0)
                for (int var : q.Variablen)
                    inRelation[static_cast<std::size_t>(var)] = true;
        for (std::size_t d = static_cast<std::size_t>(ab + 1); d < v.Reihenfolge.size(); ++d) {
            if (!inRelation[static_cast<std::size_t>(v.Reihenfolge[d])])
                continue;
            auto& liste = v.PruefungenNach[d];
            const bool schon = std::any_of(liste.begin(), liste.end(), [&](int q) {
                const TPruefung& pq = v.Pruefungen[static_cast<std::size_t>(q)];
                return pq.Relation == p.Relation && pq.Stellen <= 0;
            });
            if (!schon)
                liste.push_back(static_cast<int>(i));
        }
    }
    // A sum or difference of quotients is checked by its ranges before the leading
    // digits of all its numbers are known, after every digit of it: it is bounded
    // by the terms known so far and the extremes of the others (A/BC + D/EF +
    // G/HI = 1 once A, B, D and E have digits). The search drops these checks at a
    // depth where they rarely take a digit away; for other shapes they did not
    // pay even that.
    const auto summeVonQuotienten = [&v](const TRelation& r) {
        bool durch = false;
        bool summe = false;
        for (int programm : {r.Links, r.Rechts})
            for (const TSchritt& s : v.Programme[static_cast<std::size_t>(programm)].Schritte) {
                durch = durch || s.Art == TBefehl::Durch;
                summe = summe || s.Art == TBefehl::Plus || s.Art == TBefehl::Minus;
            }
        return durch && summe;
    };
    v.FruehNach.assign(v.Reihenfolge.size(), {});
    for (std::size_t i = 0; i < v.Pruefungen.size(); ++i) {
        const TPruefung& p = v.Pruefungen[i];
        if (p.Stellen != -1 || v.Linear[static_cast<std::size_t>(p.Relation)].Ja
            || !summeVonQuotienten(v.Relationen[static_cast<std::size_t>(p.Relation)]))
            continue;
        int ab = -1;
        for (int var : p.Variablen)
            ab = std::max(ab, position[static_cast<std::size_t>(var)]);
        const TRelation& r = v.Relationen[static_cast<std::size_t>(p.Relation)];
        for (int d = 1; d < ab; ++d) {
            const auto var = static_cast<std::size_t>(v.Reihenfolge[static_cast<std::size_t>(d)]);
            if (r.LinksHat[var] != 0 || r.RechtsHat[var] != 0)
                v.FruehNach[static_cast<std::size_t>(d)].push_back(static_cast<int>(i));
        }
    }
    // A sum of quotients whose bound (Bruchschranken.h) filters the digits of its
    // variables at each of their depths needs no range checks besides.
    v.BruchNach.assign(v.Reihenfolge.size(), {});
    for (std::size_t r = 0; r < v.Bruchschranken.size(); ++r) {
        if (!v.Bruchschranken[r])
            continue;
        for (std::size_t d = 0; d < v.Reihenfolge.size(); ++d)
            if (v.Bruchschranken[r]->Liest(v.Reihenfolge[d]))
                v.BruchNach[d].push_back(static_cast<int>(r));
        const auto bereich = [&v, r](int p) {
            const TPruefung& pruefung = v.Pruefungen[static_cast<std::size_t>(p)];
            return pruefung.Stellen < 0 && pruefung.Relation == static_cast<int>(r);
        };
        for (auto& liste : v.PruefungenNach)
            std::erase_if(liste, bereich);
        for (auto& liste : v.FruehNach)
            std::erase_if(liste, bereich);
    }
    // The checks of linear relations act as digit filters of their depth, and so do
    // those of other relations whose identity has degree 1 in the depth's variable.
    v.FilterNach.assign(v.Reihenfolge.size(), {});
    for (std::size_t d = 0; d < v.PruefungenNach.size(); ++d) {
        auto& liste = v.PruefungenNach[d];
        std::vector<int> uebrig;
        const int var = v.Reihenfolge[d];
        for (int p : liste) {
            const TPruefung& pruefung = v.Pruefungen[static_cast<std::size_t>(p)];
            const auto relation = static_cast<std::size_t>(pruefung.Relation);
            const bool affin = v.Grad[relation][static_cast<std::size_t>(var)] <= 1 && pruefung.Stellen >= 0
                && (pruefung.Stellen > 0 || v.Relationen[relation].Art == TVergleich::Gleich);
            if (v.Linear[relation].Ja) {
                v.FilterNach[d].push_back(p);
            } else if (affin) {
                v.FilterNach[d].push_back(p);
                if (pruefung.Stellen == 0)
                    uebrig.push_back(p);
            } else {
                uebrig.push_back(p);
            }
        }
        liste = std::move(uebrig);
        // Where a relation's exact check filters the digits, its congruences of
        // the same depth take nothing more away: they are left out.
        auto& filter = v.FilterNach[d];
        std::vector<int> genau;  // the relations filtered exactly here
        for (int p : filter) {
            const TPruefung& pruefung = v.Pruefungen[static_cast<std::size_t>(p)];
            const auto relation = static_cast<std::size_t>(pruefung.Relation);
            if (pruefung.Stellen == 0 && !v.Linear[relation].Ja && v.Relationen[relation].Art == TVergleich::Gleich)
                genau.push_back(pruefung.Relation);
        }
        std::erase_if(filter, [&](int p) {
            const TPruefung& pruefung = v.Pruefungen[static_cast<std::size_t>(p)];
            return pruefung.Stellen > 0 && std::find(genau.begin(), genau.end(), pruefung.Relation) != genau.end();
        });
    }
    // Within a depth the cheap congruences first, then the ranges, then the exact checks.
    for (auto& liste : v.PruefungenNach)
        std::stable_sort(liste.begin(), liste.end(), [&v](int a, int b) {
            const auto& pa = v.Pruefungen[static_cast<std::size_t>(a)];
            const auto& pb = v.Pruefungen[static_cast<std::size_t>(b)];
            const auto rang = [](int stellen) { return stellen > 0 ? stellen : stellen < 0 ? 1000 - stellen : 1 << 20; };
            return rang(pa.Stellen) < rang(pb.Stellen);
        });
}

// The depth-first search over the ordered variables.
class TSucher {
public:
    // fest: the digits of the first variables (0, 1, ...), each bound to its digit;
    // gruppe: the digits that the variable after them may take; behalten false: the solutions are counted only; knotenBisher: the nodes of
    // runs before this one, which the progress hook counts on from.
    TSucher(const TVorbereiteteRechnung& v, std::size_t grenze, const TRechnungsFortschritt& fortschritt,
            std::span<const std::uint8_t> fest = {}, bool behalten = true, std::uint64_t knotenBisher = 0,
            std::uint64_t gruppe = ~std::uint64_t{0})
        : v_(v), grenze_(grenze), fortschritt_(fortschritt), fest_(fest), gruppe_(gruppe), behalten_(behalten),
          ziffern_(std::max<std::size_t>(static_cast<std::size_t>(v.Variablen) + 1, Kopie), 0),
          gesetzt_(static_cast<std::size_t>(v.Variablen) + 1, 0), stapel_(v.StapelTiefe()),
          vorab_(v.Reihenfolge.size()), filterBilanz_(v.Reihenfolge.size()), fruehBilanz_(v.Reihenfolge.size()), spaltenBilanz_(v.Reihenfolge.size()), knotenBisher_(knotenBisher),
          knoten_(knotenBisher)
    {
        ergebnis_.VariablenZahl = v.Variablen;
        for (const TSpalten& spalten : v.Spalten)
            spaltenStand_.push_back(spalten.Anfang());
    }

    TRechnungsLoesungen Suchen()
    {
        if (v_.Unmoeglich)
            return std::move(ergebnis_);
        for (int p : v_.PruefungenVorher)
            if (!v_.Pruefen(v_.Pruefungen[static_cast<std::size_t>(p)], ziffern_.data(), gesetzt_.data(), stapel_))
                return std::move(ergebnis_);
        Tiefe(0);
        ergebnis_.Knoten = knoten_ - knotenBisher_;
        return std::move(ergebnis_);
    }

    // The solutions found so far.
    std::uint64_t Gefunden() const { return ergebnis_.Zahl; }

    // Where the solutions go instead of the result's digits: room for `grenze`
    // solutions and Kopie bytes more, written one after another.
    void Ablegen(std::uint8_t* platz) { platz_ = platz; }

    // The solution of at most this many variables is written by one copy of
    // this fixed length, which needs as much room after the last one.
    static constexpr std::size_t Kopie = 16;

private:
    // A check as it stands at one depth, worked out when its variable is set.
    struct TVorab {
        const TPruefung* Pruefung;
        const TRelation* Relation;  // for a range check
        TIntervall Links;
        TIntervall Rechts;
        bool LinksFest;
        bool RechtsFest;
        bool Gefiltert;  // the range filter took its digits: the check itself is left out
    };

    void Tiefe(std::size_t d)
    {
        if (d == v_.Reihenfolge.size()) {
            const auto breite = static_cast<std::size_t>(v_.Variablen);
            if (platz_ != nullptr && breite <= Kopie)
                std::memcpy(platz_ + ergebnis_.Zahl * breite, ziffern_.data(), Kopie);
            else if (platz_ != nullptr)
                std::memcpy(platz_ + ergebnis_.Zahl * breite, ziffern_.data(), breite);
            else if (behalten_)
                ergebnis_.Ziffern.insert(ergebnis_.Ziffern.end(), ziffern_.begin(), ziffern_.begin() + v_.Variablen);
            ++ergebnis_.Zahl;
            if (grenze_ != 0 && ergebnis_.Anzahl() >= grenze_)
                halt_ = true;
            return;
        }
        const int var = v_.Reihenfolge[d];
        const bool gebunden = v_.Verschieden && var < v_.Symbole;
        std::uint64_t maske = v_.Erlaubt[static_cast<std::size_t>(var)];
        if (static_cast<std::size_t>(var) < fest_.size())
            maske &= std::uint64_t{1} << fest_[static_cast<std::size_t>(var)];
        else if (static_cast<std::size_t>(var) == fest_.size())
            maske &= gruppe_;
        if (gebunden)
            maske &= ~belegt_;
        const auto& pruefungen = v_.PruefungenNach[d];
        for (int r : v_.BruchNach[d])
            maske = v_.Bruchschranken[static_cast<std::size_t>(r)]->Filtern(
                var, maske, ziffern_.data(), gesetzt_.data(), belegt_, {v_.Erlaubt.data(), v_.Symbole, v_.Verschieden});
        for (int p : v_.FilterNach[d]) {
            if (maske == 0)
                return;
            maske = v_.Filtern(v_.Pruefungen[static_cast<std::size_t>(p)], var, maske, ziffern_.data(), gesetzt_.data(),
                               stapel_);
        }
        if (!v_.SpaltenNach[d].empty() && maske != 0)
            maske = SpaltenFiltern(d, var, maske);
        gesetzt_[static_cast<std::size_t>(var)] = 1;
        // A range check's side that does not read var has the same range for all
        // its digits: worked out once.
        auto& vorab = vorab_[d];
        vorab.clear();
        for (int p : pruefungen) {
            const TPruefung& pruefung = v_.Pruefungen[static_cast<std::size_t>(p)];
            if (pruefung.Stellen < 0)
                vorab.push_back(BereichsVorab(d, pruefung, var, maske));
            else
                vorab.push_back(TVorab{&pruefung, nullptr, {}, {}, false, false, false});
        }
        const std::size_t ersteFruehe = vorab.size();
        bool fruehProbe = false;  // whether the early checks' balance is still being drawn
        if (!v_.FruehNach[d].empty()) {
            TFilterBilanz& frueh = fruehBilanz_[d];
            if (!(frueh.Laeufe >= FruehProbe && 8 * frueh.Weg < frueh.Laeufe)) {
                fruehProbe = frueh.Laeufe < FruehProbe;
                const std::uint64_t vorher = maske;
                for (int p : v_.FruehNach[d])
                    vorab.push_back(BereichsVorab(d, v_.Pruefungen[static_cast<std::size_t>(p)], var, maske));
                if (fruehProbe) {
                    frueh.Laeufe += static_cast<std::uint32_t>(std::popcount(vorher));
                    frueh.Weg += static_cast<std::uint32_t>(std::popcount(vorher) - std::popcount(maske));
                }
            }
        }
        // A filtered range check decides like the filter but where var's digit is
        // the lowest or highest free one (the others' ranges then shrink).
        int freiUnten = -1;
        int freiOben = -1;
        if (gebunden && !vorab.empty())
            if (const std::uint64_t frei = v_.Alle & ~belegt_; frei != 0) {
                freiUnten = std::countr_zero(frei);
                freiOben = 63 - std::countl_zero(frei);
            }
        const bool spalten = !v_.SpaltenNach[d].empty();
        for (; maske != 0; maske &= maske - 1) {
            const int ziffer = std::countr_zero(maske);
            ziffern_[static_cast<std::size_t>(var)] = static_cast<std::uint8_t>(ziffer);
            if ((++knoten_ & 0xFFFF) == 0 && fortschritt_ && !fortschritt_(knoten_)) {
                halt_ = true;
                ergebnis_.Abgebrochen = true;
                break;
            }
            bool gut = true;
            // The range checks know the digits taken, this one's included.
            const std::uint64_t mitZiffer = gebunden ? belegt_ | (std::uint64_t{1} << ziffer) : belegt_;
            for (std::size_t e = 0; e < vorab.size(); ++e) {
                const TVorab& eintrag = vorab[e];
                if (eintrag.Gefiltert && ziffer != freiUnten && ziffer != freiOben)
                    continue;
                if (eintrag.Relation != nullptr) {
                    const TRelation& r = *eintrag.Relation;
                    gut = TVorbereiteteRechnung::BereicheVertraeglich(
                        r, eintrag.LinksFest ? eintrag.Links : v_.Bereich(r.Links, ziffern_.data(), gesetzt_.data(), mitZiffer),
                        eintrag.RechtsFest ? eintrag.Rechts : v_.Bereich(r.Rechts, ziffern_.data(), gesetzt_.data(), mitZiffer));
                } else {
                    gut = v_.Pruefen(*eintrag.Pruefung, ziffern_.data(), gesetzt_.data(), stapel_);
                }
                if (!gut) {
                    if (fruehProbe && e >= ersteFruehe)
                        ++fruehBilanz_[d].Weg;
                    break;
                }
            }
            if (!gut)
                continue;
            if (gebunden)
                belegt_ |= std::uint64_t{1} << ziffer;
            if (spalten && !SpaltenSetzen(d, var, ziffer)) {
                SpaltenLoesen(d, var, ziffer);
                if (gebunden)
                    belegt_ &= ~(std::uint64_t{1} << ziffer);
                continue;
            }
            Tiefe(d + 1);
            if (spalten)
                SpaltenLoesen(d, var, ziffer);
            if (gebunden)
                belegt_ &= ~(std::uint64_t{1} << ziffer);
            if (halt_)
                break;
        }
        gesetzt_[static_cast<std::size_t>(var)] = 0;
    }

    // The digits of maske that var, the variable of depth d, can take by the
    // carries of the column models that read it.
    std::uint64_t SpaltenFiltern(std::size_t d, int var, std::uint64_t maske)
    {
        const int gebundenBis = v_.Verschieden ? v_.Symbole : 0;
        for (int s : v_.SpaltenNach[d]) {
            const auto modell = static_cast<std::size_t>(s);
            if (maske != 0)
                maske = v_.Spalten[modell].Filtern(spaltenStand_[modell], var, maske, gesetzt_.data(),
                                                   v_.Erlaubt.data(), belegt_, gebundenBis);
        }
        return maske;
    }

    // The digit of var, the variable of depth d, into the column sums of the
    // models that read it; whether their carries can still be found then. A
    // depth checks in draws of 256 runs: where the nodes its cuts saved (as many
    // as a run that passed had below it, and the one it came to) were fewer than
    // its runs, each of which costs about a node, it goes without the check for
    // its next 4096 (and then draws again: the order by columns leaves the other
    // checks of the equation late, so that a depth without it for good might
    // cost many times its nodes).
    bool SpaltenSetzen(std::size_t d, int var, int ziffer)
    {
        for (int s : v_.SpaltenNach[d])
            v_.Spalten[static_cast<std::size_t>(s)].Setzen(spaltenStand_[static_cast<std::size_t>(s)], var, ziffer);
        TSpaltenBilanz& bilanz = spaltenBilanz_[d];
        if (bilanz.Pause > 0) {
            --bilanz.Pause;
            return true;
        }
        ++bilanz.Laeufe;
        if (!SpaltenMoeglich(d)) {
            ++bilanz.Weg;
            return false;
        }
        bilanz.Offen = true;
        bilanz.Start = knoten_;
        return true;
    }

    // The digit of var out of the column sums again, its subtree searched or cut.
    void SpaltenLoesen(std::size_t d, int var, int ziffer)
    {
        constexpr std::uint32_t Probe = 256;
        constexpr std::uint32_t Pause = 4096;
        for (int s : v_.SpaltenNach[d])
            v_.Spalten[static_cast<std::size_t>(s)].Loesen(spaltenStand_[static_cast<std::size_t>(s)], var, ziffer);
        TSpaltenBilanz& bilanz = spaltenBilanz_[d];
        if (bilanz.Offen) {
            bilanz.Darunter += knoten_ - bilanz.Start;
            bilanz.Offen = false;
        }
        if (bilanz.Laeufe == Probe) {
            // Weg cuts, each worth 1 + Darunter / durch nodes, against Laeufe nodes.
            const std::uint64_t durch = bilanz.Laeufe - bilanz.Weg;
            if (bilanz.Weg * (durch + bilanz.Darunter) < std::uint64_t{bilanz.Laeufe} * durch)
                bilanz.Pause = Pause;
            bilanz.Laeufe = bilanz.Weg = 0;
            bilanz.Darunter = 0;
        }
    }

    // Whether the carries of every column model that reads the variable of depth
    // d can still be found, its digit and belegt_ as they are now.
    bool SpaltenMoeglich(std::size_t d)
    {
        const int gebundenBis = v_.Verschieden ? v_.Symbole : 0;
        for (int s : v_.SpaltenNach[d])
            if (!v_.Spalten[static_cast<std::size_t>(s)].Moeglich(spaltenStand_[static_cast<std::size_t>(s)],
                                                                   gesetzt_.data(), v_.Erlaubt.data(), belegt_,
                                                                   gebundenBis))
                return false;
        return true;
    }

    // The entry of a range check at var: the range of each side that does not
    // read var worked out once, and var's digits narrowed by it where only one
    // side reads var.
    TVorab BereichsVorab(std::size_t d, const TPruefung& pruefung, int var, std::uint64_t& maske)
    {
        const TRelation& r = v_.Relationen[static_cast<std::size_t>(pruefung.Relation)];
        TVorab eintrag{&pruefung, &r, {}, {}, r.LinksHat[static_cast<std::size_t>(var)] == 0,
                       r.RechtsHat[static_cast<std::size_t>(var)] == 0, false};
        if (eintrag.LinksFest)
            eintrag.Links = v_.Bereich(r.Links, ziffern_.data(), gesetzt_.data(), belegt_);
        if (eintrag.RechtsFest)
            eintrag.Rechts = v_.Bereich(r.Rechts, ziffern_.data(), gesetzt_.data(), belegt_);
        if (eintrag.LinksFest != eintrag.RechtsFest)
            maske = Gefiltert(d, r, eintrag, var, maske);
        return eintrag;
    }

    // The range filter where it pays: a depth at which its first runs took away
    // less than a digit in two (the check itself then decides at about the same
    // cost) does without it.
    template <typename TEintrag>
    std::uint64_t Gefiltert(std::size_t d, const TRelation& r, TEintrag& eintrag, int var, std::uint64_t maske)
    {
        constexpr std::uint32_t Probe = 64;
        TFilterBilanz& bilanz = filterBilanz_[d];
        if (bilanz.Laeufe >= Probe && 2 * bilanz.Weg < bilanz.Laeufe)
            return maske;
        const std::uint64_t gefiltert = BereichsFiltern(r, eintrag, var, maske, &eintrag.Gefiltert);
        if (bilanz.Laeufe < Probe) {
            ++bilanz.Laeufe;
            bilanz.Weg += static_cast<std::uint32_t>(std::popcount(maske) - std::popcount(gefiltert));
        }
        return gefiltert;
    }

    // The digits of var that the range check of r can let through, by the range
    // of its side that does not read var (TVorbereiteteRechnung::BereichsFilter).
    template <typename TEintrag>
    std::uint64_t BereichsFiltern(const TRelation& r, const TEintrag& eintrag, int var, std::uint64_t maske,
                                  bool* genau) const
    {
        const bool links = !eintrag.LinksFest;  // the side that reads var
        const TIntervall& anderes = links ? eintrag.Rechts : eintrag.Links;
        TIntervall ziel = anderes;
        // Only L <= R, L < R and the mirror images remain besides =: a half-line.
        const bool kleiner = r.Art == TVergleich::Kleiner || r.Art == TVergleich::KleinerGleich;
        const bool groesser = r.Art == TVergleich::Groesser || r.Art == TVergleich::GroesserGleich;
        if (kleiner || groesser) {
            if (links == kleiner)
                ziel = TIntervall{-Unendlich, anderes.Oben};
            else
                ziel = TIntervall{anderes.Unten, Unendlich};
        }
        if (std::isnan(ziel.Unten) || std::isnan(ziel.Oben))
            return maske;
        return v_.BereichsFilter(links ? r.Links : r.Rechts, var, ziel, maske, ziffern_.data(), gesetzt_.data(),
                                 belegt_, genau);
    }

    const TVorbereiteteRechnung& v_;
    std::size_t grenze_;
    const TRechnungsFortschritt& fortschritt_;
    std::span<const std::uint8_t> fest_;
    std::uint64_t gruppe_;
    bool behalten_;
    std::vector<std::uint8_t> ziffern_;
    std::vector<std::uint8_t> gesetzt_;
    std::vector<TRest> stapel_;
    std::vector<std::vector<TVorab>> vorab_;  // per depth
    // Per depth: how often the range filter ran and how many digits it took away.
    struct TFilterBilanz {
        std::uint32_t Laeufe = 0;
        std::uint32_t Weg = 0;
    };
    std::vector<TFilterBilanz> filterBilanz_;
    // Per depth: how many digits the early range checks saw in their first runs
    // and how many of them they took away; below one in eight they are dropped.
    static constexpr std::uint32_t FruehProbe = 256;
    std::vector<TFilterBilanz> fruehBilanz_;
    // Per depth: the carries' runs and cuts in the current draw, and how many
    // runs to do without them.
    struct TSpaltenBilanz {
        std::uint32_t Laeufe = 0;
        std::uint32_t Weg = 0;
        std::uint32_t Pause = 0;
        bool Offen = false;         // a run that passed is being searched below
        std::uint64_t Start = 0;    // knoten_ when it began
        std::uint64_t Darunter = 0; // the nodes below the runs that passed
    };
    std::vector<TSpaltenBilanz> spaltenBilanz_;
    std::vector<TSpalten::TStand> spaltenStand_;  // per column model: the column sums of the digits set
    std::uint64_t belegt_ = 0;
    std::uint64_t knotenBisher_;
    std::uint64_t knoten_;
    bool halt_ = false;
    std::uint8_t* platz_ = nullptr;
    TRechnungsLoesungen ergebnis_;
};

}  // namespace

// For 0 to 35: 9 gives "9", 10 gives "A" and 35 gives "Z".
char32_t ZiffernZeichen(int ziffer)
{
    const auto z = static_cast<char32_t>(ziffer);
    return ziffer < 10 ? U'0' + z : U'A' + (z - 10);
}

int VariablenZahl(const TVorbereiteteRechnung& vorbereitet)
{
    return vorbereitet.Variablen;
}

int Basis(const TVorbereiteteRechnung& vorbereitet)
{
    return vorbereitet.Basis;
}

std::uint64_t ErlaubteZiffern(const TVorbereiteteRechnung& vorbereitet, int variable)
{
    return vorbereitet.Erlaubt[static_cast<std::size_t>(variable)];
}

bool SymboleVerschieden(const TVorbereiteteRechnung& vorbereitet)
{
    return vorbereitet.Verschieden;
}

bool OhneLoesung(const TVorbereiteteRechnung& vorbereitet)
{
    return vorbereitet.Unmoeglich;
}

std::variant<std::shared_ptr<const TVorbereiteteRechnung>, TRegelfehler>
RechnungVorbereiten(const TRechnung& rechnung, const TRegeln& regeln)
{
    const int basis = regeln.Basis;
    if (basis < TRegeln::MinBasis || basis > TRegeln::MaxBasis)
        return TRegelfehler{U"Die Basis " + Zahltext(basis) + U" liegt nicht zwischen 2 und 36."};
    const std::uint64_t basisMaske = (std::uint64_t{1} << basis) - 1;
    std::uint64_t ziffern = basisMaske;
    if (regeln.Ziffern) {
        if (*regeln.Ziffern == 0)
            return TRegelfehler{U"Die Menge der erlaubten Ziffern ist leer."};
        const std::uint64_t ausserhalb = *regeln.Ziffern & ~basisMaske;
        if (ausserhalb != 0)
            return TRegelfehler{U"Die erlaubte Ziffer " + Zahltext(std::countr_zero(ausserhalb))
                                + U" gibt es in der Basis " + Zahltext(basis) + U" nicht."};
        ziffern = *regeln.Ziffern;
    }
    // Cells refer to variables in 16 bits.
    if (rechnung.VariablenZahl() > HoechsteVariablenzahl)
        return TRegelfehler{U"Die Aufgabe hat " + Zahltext(rechnung.VariablenZahl())
                            + U" Unbekannte (Symbole und ?), erlaubt sind höchstens "
                            + Zahltext(HoechsteVariablenzahl) + U"."};
    if (regeln.Verschieden && rechnung.SymbolZahl() > basis)
        return TRegelfehler{U"Zuviele Symbole! Die Aufgabe hat " + Zahltext(rechnung.SymbolZahl())
                            + U" verschiedene, die Basis " + Zahltext(basis) + U" nur " + Zahltext(basis)
                            + U" Ziffern."};

    auto v = std::make_shared<TVorbereiteteRechnung>();
    v->Basis = basis;
    v->Alle = basisMaske;
    v->Symbole = rechnung.SymbolZahl();
    v->Variablen = rechnung.VariablenZahl();
    v->Verschieden = regeln.Verschieden;
    v->Erlaubt.assign(static_cast<std::size_t>(v->Variablen), basisMaske);
    for (int s = 0; s < v->Symbole; ++s)
        v->Erlaubt[static_cast<std::size_t>(s)] = ziffern;

    for (const auto& [symbol, ziffer] : regeln.Vorgaben) {
        const auto stelle = rechnung.Symbole.find(symbol);
        const std::u32string name(1, symbol);
        if (stelle == std::u32string::npos)
            return TRegelfehler{U"Das vorgegebene Symbol " + name + U" kommt in der Aufgabe nicht vor."};
        if (ziffer < 0 || ziffer >= basis)
            return TRegelfehler{U"Die Vorgabe " + name + U"=" + Zahltext(ziffer) + U" liegt außerhalb der Basis "
                                + Zahltext(basis) + U"."};
        if ((ziffern >> ziffer & 1U) == 0)
            return TRegelfehler{U"Die Vorgabe " + name + U"=" + Zahltext(ziffer)
                                + U" ist keine der erlaubten Ziffern."};
        auto& erlaubt = v->Erlaubt[stelle];
        const std::uint64_t bit = std::uint64_t{1} << ziffer;
        if (std::popcount(erlaubt) == 1 && erlaubt != bit)
            return TRegelfehler{name + U" ist zweimal verschieden vorgegeben."};
        erlaubt = bit;
    }

    for (const TZahl& zahl : rechnung.Zahlen) {
        std::vector<std::int16_t> zellen;
        for (auto it = zahl.Zellen.rbegin(); it != zahl.Zellen.rend(); ++it) {
            if (it->IstZiffer && it->Wert >= basis)
                return TRegelfehler{U"Die Ziffer " + Zahltext(it->Wert) + U" gibt es in der Basis "
                                    + Zahltext(basis) + U" nicht."};
            zellen.push_back(it->IstZiffer ? static_cast<std::int16_t>(-it->Wert - 1)
                                           : static_cast<std::int16_t>(it->Wert));
        }
        if (!regeln.FuehrendeNullen && !zahl.Zellen.empty()) {
            const TZelle& erste = zahl.Zellen.front();
            if (!erste.IstZiffer)
                v->Erlaubt[static_cast<std::size_t>(erste.Wert)] &= ~std::uint64_t{1};
            else if (erste.Wert == 0 && zahl.Zellen.size() > 1)
                v->Unmoeglich = true;
        }
        v->Zahlen.push_back(std::move(zellen));
    }

    for (const std::uint64_t erlaubt : v->Erlaubt) {
        v->Kleinste.push_back(erlaubt == 0 ? 0 : std::countr_zero(erlaubt));
        v->Groesste.push_back(erlaubt == 0 ? 0 : 63 - std::countl_zero(erlaubt));
        v->KleinsteZiffer.push_back(erlaubt == 0 ? 0 : std::countr_zero(erlaubt));
        v->GroessteZiffer.push_back(erlaubt == 0 ? 0 : 63 - std::countl_zero(erlaubt));
    }
    for (std::uint64_t p = 1; p < (std::uint64_t{1} << 62) / static_cast<std::uint64_t>(basis);
         p *= static_cast<std::uint64_t>(basis))
        v->Potenz.push_back(p);
    v->Potenz.push_back(v->Potenz.back() * static_cast<std::uint64_t>(basis));
    for (const auto& zahl : v->Zahlen)
        while (v->Stellenwerte.size() < zahl.size())
            v->Stellenwerte.push_back(v->Stellenwerte.empty() ? 1.0 : v->Stellenwerte.back() * basis);

    TUebersetzer uebersetzer(rechnung, *v);
    for (const TBeziehung& b : rechnung.Beziehungen) {
        if (!uebersetzer.InGrenzen(b.Links) || !uebersetzer.InGrenzen(b.Rechts))
            return TRegelfehler{U"Eine Zahl der Aufgabe wird zu groß, um genau gerechnet zu werden "
                                U"(höchstens 2^120, etwa 36 Dezimalstellen)."};
        const TSchranke l = uebersetzer.Schranke(b.Links);
        const TSchranke r = uebersetzer.Schranke(b.Rechts);
        if (!(std::max(l.Zaehler + r.Nenner, r.Zaehler + l.Nenner) <= GrenzBits))
            return TRegelfehler{U"Eine Zahl der Aufgabe wird zu groß, um genau gerechnet zu werden "
                                U"(höchstens 2^120, etwa 36 Dezimalstellen)."};
        const int relation = static_cast<int>(v->Relationen.size());
        // 62 bits: the products of a step's operands stay below 2^63.
        constexpr double KleinBits = 62;
        const bool klein = uebersetzer.InGrenzen(b.Links, KleinBits) && uebersetzer.InGrenzen(b.Rechts, KleinBits)
                           && std::max(l.Zaehler + r.Nenner, r.Zaehler + l.Nenner) <= KleinBits;
        TRelation neu{uebersetzer.Programm(b.Links), uebersetzer.Programm(b.Rechts), b.Art, klein, {}, {}};
        for (const auto& [seite, hat] : {std::pair{b.Links, &neu.LinksHat}, std::pair{b.Rechts, &neu.RechtsHat}}) {
            std::vector<bool> menge(static_cast<std::size_t>(v->Variablen), false);
            uebersetzer.Variablen(seite, 0, menge);
            hat->assign(menge.begin(), menge.end());
        }
        v->Relationen.push_back(std::move(neu));
        TLinear linear;
        {
            std::vector<TGross> koeffizienten(static_cast<std::size_t>(v->Variablen), 0);
            TGross konstante = 0;
            if (uebersetzer.Linear(b.Links, 1, koeffizienten, konstante)
                && uebersetzer.Linear(b.Rechts, -1, koeffizienten, konstante)) {
                linear.Ja = true;
                linear.Konstante = konstante;
                TGross summe = konstante < 0 ? -konstante : konstante;
                for (const TGross k : koeffizienten)
                    summe += (k < 0 ? -k : k) * (TRegeln::MaxBasis - 1);
                linear.Klein = summe < (TGross{1} << 62);
                for (std::size_t var = 0; var < koeffizienten.size(); ++var)
                    if (koeffizienten[var] != 0)
                        linear.Terme.emplace_back(static_cast<int>(var), koeffizienten[var]);
            }
        }
        v->Linear.push_back(linear);
        std::vector<std::uint8_t> grad(static_cast<std::size_t>(v->Variablen), 0);
        for (int var = 0; var < v->Variablen; ++var) {
            const auto [nl, dl] = uebersetzer.Grad(b.Links, var);
            const auto [nr, dr] = uebersetzer.Grad(b.Rechts, var);
            grad[static_cast<std::size_t>(var)] = static_cast<std::uint8_t>(std::min(2, std::max(nl + dr, nr + dl)));
        }
        v->Grad.push_back(std::move(grad));
        v->Bruchschranken.push_back(TBruchschranke::Bauen(rechnung, b.Links, b.Rechts, b.Art, basis));

        const auto pruefung = [&](int stellen) {
            std::vector<bool> menge(static_cast<std::size_t>(v->Variablen), false);
            uebersetzer.Variablen(b.Links, stellen, menge);
            uebersetzer.Variablen(b.Rechts, stellen, menge);
            TPruefung p;
            p.Relation = relation;
            p.Stellen = stellen;
            p.Modul = stellen > 0 ? v->Potenz[static_cast<std::size_t>(stellen)] : 0;
            for (std::size_t var = 0; var < menge.size(); ++var)
                if (menge[var])
                    p.Variablen.push_back(static_cast<int>(var));
            if (linear.Ja && stellen > 0) {
                const auto rest = [&p](TGross x) {
                    const auto m = static_cast<TGross>(p.Modul);
                    return static_cast<std::uint64_t>(((x % m) + m) % m);
                };
                p.ModKonstante = rest(linear.Konstante);
                for (const auto& [var, koeffizient] : linear.Terme)
                    if (const std::uint64_t k = rest(koeffizient); k != 0)
                        p.ModTerme.emplace_back(var, k);
            }
            v->Pruefungen.push_back(std::move(p));
        };
        const std::size_t laengste = std::max(uebersetzer.LaengsteZahl(b.Links), uebersetzer.LaengsteZahl(b.Rechts));
        if (b.Art == TVergleich::Gleich)
            for (std::size_t k = 1; k < laengste && k < v->Potenz.size(); ++k)
                pruefung(static_cast<int>(k));
        if (b.Art != TVergleich::Ungleich)
            for (std::size_t k = 1; k < laengste; ++k)
                pruefung(-static_cast<int>(k));
        pruefung(0);
    }
    // One equation of sums and differences is searched by its columns.
    if (rechnung.Beziehungen.size() == 1 && v->Linear.front().Ja && rechnung.Beziehungen.front().Art == TVergleich::Gleich)
        if (auto spalten = TSpalten::Bauen(rechnung, rechnung.Beziehungen.front().Links,
                                           rechnung.Beziehungen.front().Rechts, basis))
            v->Spalten.push_back(std::move(*spalten));
    TrivialeWeglassen(*v);
    Ordnen(*v);
    return std::shared_ptr<const TVorbereiteteRechnung>(std::move(v));
}

namespace {

// The first `anzahl` solutions of a run (`breite` digits each, one after
// another) in ascending order of their digit strings, as indices: a radix sort
// from the last variable to the first, one stable counting pass per variable
// whose digits are not all the same (a digit is below 64), so that a
// block costs a few passes over its solutions rather than a comparison sort's.
std::vector<std::uint32_t> Sortiert(const std::uint8_t* daten, std::size_t breite, std::size_t anzahl)
{
    std::vector<std::uint32_t> index(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        index[i] = static_cast<std::uint32_t>(i);
    if (breite == 0 || anzahl < 2)
        return index;
    std::vector<std::uint32_t> hilf(anzahl);
    for (std::size_t spalte = breite; spalte-- > 0;) {
        std::array<std::uint32_t, 65> anfang{};
        for (std::size_t i = 0; i < anzahl; ++i)
            ++anfang[daten[i * breite + spalte] + 1U];
        if (std::find(anfang.begin(), anfang.end(), static_cast<std::uint32_t>(anzahl)) != anfang.end())
            continue;  // one digit throughout
        for (std::size_t z = 1; z < anfang.size(); ++z)
            anfang[z] += anfang[z - 1];
        for (const std::uint32_t i : index)
            hilf[anfang[daten[i * breite + spalte]]++] = i;
        index.swap(hilf);
    }
    return index;
}

// The first `anzahl` solutions of a run, sorted as by Sortiert, handed on in
// runs of at most `stueck` solutions (their digits one after another). Where the
// digits of a solution fit one key of T (bit_width(base - 1) bits per variable,
// variable 0 the highest), they are packed into keys, in the digits' own place
// where a key is no longer than a solution's digits, and the keys sorted by
// radix, only over the bits that differ, at most 12 bits per pass, every pass
// counted in one read; each run is unpacked from its keys. Where the search gave
// the first variables their digits first, in their order, its solutions come in
// groups of their digits, ascending: each group is sorted alone, in the cache.
// So a block costs a few passes over 4 or 8 bytes a solution where Sortiert costs
// two over its bytes per variable that varies, and touches no fresh memory but
// one group's keys. It holds at most as many bytes as Sortiert's two index
// arrays with the digits (2 * sizeof(T) <= variables + 8), so the block's bound
// stays.
class TSchluesselsortierung {
public:
    TSchluesselsortierung(int variablen, int basis)
        : variablen_(static_cast<std::size_t>(variablen)),
          bits_(static_cast<int>(std::bit_width(static_cast<unsigned>(basis - 1))))
    {
    }

    // Whether the keys of T hold a solution and keep the block's bound.
    template <typename T>
    bool Passt() const
    {
        return variablen_ * static_cast<std::size_t>(bits_) <= 8 * sizeof(T) && 2 * sizeof(T) <= variablen_ + 8;
    }

    // Hands the solutions on to `weiter(ziffern, anzahl)` until it returns false;
    // false then. The search that found them gave the first `vorn` variables
    // their digits first, in their order.
    template <typename T, typename Weiter>
    bool Weitergeben(std::uint8_t* ziffern, std::size_t anzahl, std::size_t vorn, std::size_t stueck, Weiter&& weiter)
    {
        // The keys take the digits' place where a key is no longer than a
        // solution's digits (key i ends before solution i + 1 begins), so that no
        // fresh memory is touched for them.
        std::vector<std::uint8_t> eigene;
        if (variablen_ < sizeof(T))
            eigene.resize(anzahl * sizeof(T));
        std::uint8_t* schluessel = variablen_ < sizeof(T) ? eigene.data() : ziffern;
        for (std::size_t i = 0; i < anzahl; ++i)
            Ablegen(schluessel, i, static_cast<T>(Packen(ziffern + i * variablen_)));
        GruppenSortieren<T>(schluessel, anzahl, vorn);
        std::vector<std::uint8_t> lauf(std::min(anzahl, stueck) * variablen_);
        for (std::size_t anfang = 0; anfang < anzahl; anfang += stueck) {
            const std::size_t n = std::min(stueck, anzahl - anfang);
            for (std::size_t i = 0; i < n; ++i)
                Entpacken(Laden<T>(schluessel, anfang + i), lauf.data() + i * variablen_);
            if (!weiter(lauf.data(), n))
                return false;
        }
        return true;
    }

private:
    // Key i of the keys that `daten` holds one after another.
    template <typename T>
    static T Laden(const std::uint8_t* daten, std::size_t i)
    {
        std::array<std::uint8_t, sizeof(T)> bytes;
        std::copy_n(daten + i * sizeof(T), sizeof(T), bytes.begin());
        return std::bit_cast<T>(bytes);
    }

    template <typename T>
    static void Ablegen(std::uint8_t* daten, std::size_t i, T k)
    {
        const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(k);
        std::copy_n(bytes.begin(), sizeof(T), daten + i * sizeof(T));
    }

    // A solution's key (Ziffernschluessel.h), and its digits.
    std::uint64_t Packen(const std::uint8_t* ziffern) const
    {
        return SchluesselPacken(ziffern, variablen_, static_cast<unsigned>(bits_));
    }

    void Entpacken(std::uint64_t k, std::uint8_t* ziffern) const
    {
        SchluesselEntpacken(k, ziffern, variablen_, static_cast<unsigned>(bits_));
    }

    // Each group of the same digits of the first `vorn` variables sorted alone
    // where the groups stand in ascending order; else all at once.
    template <typename T>
    void GruppenSortieren(std::uint8_t* schluessel, std::size_t anzahl, std::size_t vorn)
    {
        const std::size_t schiebung = static_cast<std::size_t>(bits_) * (variablen_ - std::min(vorn, variablen_));
        std::vector<std::uint8_t> hilf;
        const auto gruppe = [&](std::size_t i) { return static_cast<T>(Laden<T>(schluessel, i) >> schiebung); };
        bool geordnet = vorn > 0 && schiebung < 8 * sizeof(T);
        for (std::size_t i = 1; geordnet && i < anzahl; ++i)
            geordnet = gruppe(i - 1) <= gruppe(i);
        if (!geordnet) {
            Sortieren<T>(schluessel, anzahl, hilf);
            return;
        }
        for (std::size_t anfang = 0; anfang < anzahl;) {
            std::size_t ende = anfang + 1;
            while (ende < anzahl && gruppe(ende) == gruppe(anfang))
                ++ende;
            Sortieren<T>(schluessel + anfang * sizeof(T), ende - anfang, hilf);
            anfang = ende;
        }
    }

    template <typename T>
    void Sortieren(std::uint8_t* schluessel, std::size_t anzahl, std::vector<std::uint8_t>& hilf)
    {
        T oder = 0;
        T und = static_cast<T>(~T{0});
        for (std::size_t i = 0; i < anzahl; ++i) {
            const T k = Laden<T>(schluessel, i);
            oder |= k;
            und &= k;
        }
        const T verschieden = oder ^ und;
        if (verschieden == 0)
            return;
        const int unten = std::countr_zero(verschieden);
        const int spanne = static_cast<int>(std::bit_width(verschieden)) - unten;
        const int paesse = (spanne + 11) / 12;
        const int breite = (spanne + paesse - 1) / paesse;
        const std::size_t eimer = std::size_t{1} << breite;
        const T maske = static_cast<T>(eimer - 1);
        zaehler_.assign(static_cast<std::size_t>(paesse) * eimer, 0);
        for (std::size_t i = 0; i < anzahl; ++i) {
            const T k = Laden<T>(schluessel, i);
            for (int p = 0; p < paesse; ++p)
                ++zaehler_[static_cast<std::size_t>(p) * eimer + ((k >> (unten + p * breite)) & maske)];
        }
        if (hilf.size() < anzahl * sizeof(T))
            hilf.resize(anzahl * sizeof(T));
        std::uint8_t* von = schluessel;
        std::uint8_t* nach = hilf.data();
        for (int p = 0; p < paesse; ++p) {
            std::uint32_t* zaehler = zaehler_.data() + static_cast<std::size_t>(p) * eimer;
            if (std::find(zaehler, zaehler + eimer, static_cast<std::uint32_t>(anzahl)) != zaehler + eimer)
                continue;  // one value throughout
            std::uint32_t summe = 0;
            for (std::size_t e = 0; e < eimer; ++e) {
                const std::uint32_t hier = zaehler[e];
                zaehler[e] = summe;
                summe += hier;
            }
            const int schiebung = unten + p * breite;
            for (std::size_t i = 0; i < anzahl; ++i) {
                const T k = Laden<T>(von, i);
                Ablegen(nach, zaehler[(k >> schiebung) & maske]++, k);
            }
            std::swap(von, nach);
        }
        if (von != schluessel)
            std::copy_n(von, anzahl * sizeof(T), schluessel);
    }

    std::size_t variablen_;
    int bits_;
    std::vector<std::uint32_t> zaehler_;
};

// The streamed run. The first search takes every solution at once; when they are
// more than `grenze`, it is done again as one block for each digit of variable 0.
// A block is the solutions whose first k variables have the digits of `fest` and
// whose variable k has a digit of `maske`; it is searched with variables 0 to k
// first, so that its solutions come in groups of one digit of variable k, in
// ascending order. When a block has more than `grenze`, the groups found whole
// are sorted and handed on; the group it stopped in becomes a block of its own
// (with variable k fixed too), and the digits after it one more block. A block
// whose first group is already too large is split into one block per digit of
// variable k. So at most grenze + 1 solutions are held at any time, and what a
// block found is lost only for the group it stopped in.
class TStrom {
public:
    TStrom(const TVorbereiteteRechnung& v, const TBlockEmpfang& empfang, const TRechnungsFortschritt& fortschritt,
           std::size_t grenze)
        : v_(v), empfang_(empfang), fortschritt_(fortschritt), grenze_(grenze), breite_(static_cast<std::size_t>(v.Variablen)),
          platz_(std::make_unique_for_overwrite<std::uint8_t[]>((grenze + 1) * breite_ + TSucher::Kopie))
    {
    }

    TDurchlauf Laufen()
    {
        // Each search's nodes counted on from those before it: the progress hook
        // comes every 65536 nodes of the whole run, however small the blocks.
        const TRechnungsLoesungen alle = Suchen(v_, {}, 0, ~std::uint64_t{0});
        ergebnis_.Knoten += alle.Knoten;
        if (alle.Abgebrochen) {
            ergebnis_.Abgebrochen = true;
        } else if (alle.Anzahl() <= grenze_ || v_.Variablen == 0) {
            Weitergeben(alle.Anzahl(), v_);
        } else {
            std::vector<std::uint8_t> fest;
            Aufteilen(fest);
        }
        return ergebnis_;
    }

private:
    // One search, at most grenze_ + 1 solutions, their digits into platz_, which
    // every block fills anew: its pages are touched by the first blocks alone.
    TRechnungsLoesungen Suchen(const TVorbereiteteRechnung& gesucht, std::span<const std::uint8_t> fest,
                               std::uint64_t knotenBisher, std::uint64_t maske)
    {
        TSucher sucher(gesucht, grenze_ + 1, fortschritt_, fest, true, knotenBisher, maske);
        sucher.Ablegen(platz_.get());
        return sucher.Suchen();
    }

    const std::uint8_t* Loesung(std::size_t i) const { return platz_.get() + i * breite_; }

    // Hands on the first `anzahl` solutions of platz_, sorted, in runs of at most
    // StromStueck solutions. False when the run is to stop.
    bool Weitergeben(std::size_t anzahl, const TVorbereiteteRechnung& gesucht)
    {
        const auto weiter = [this](const std::uint8_t* ziffern, std::size_t n) {
            ergebnis_.Zahl += n;
            if (empfang_(ziffern, n))
                return true;
            ergebnis_.Angehalten = true;
            return false;
        };
        const std::size_t breite = breite_;
        const std::size_t stueck = std::max<std::size_t>(1, StromStueck / std::max<std::size_t>(1, breite));
        std::size_t vorn = 0;
        while (vorn < gesucht.Reihenfolge.size() && gesucht.Reihenfolge[vorn] == static_cast<int>(vorn))
            ++vorn;
        TSchluesselsortierung sortierung(v_.Variablen, v_.Basis);
        if (sortierung.Passt<std::uint32_t>())
            return sortierung.Weitergeben<std::uint32_t>(platz_.get(), anzahl, vorn, stueck, weiter);
        if (sortierung.Passt<std::uint64_t>())
            return sortierung.Weitergeben<std::uint64_t>(platz_.get(), anzahl, vorn, stueck, weiter);
        const std::vector<std::uint32_t> index = Sortiert(platz_.get(), breite, anzahl);
        std::vector<std::uint8_t> lauf(std::min(anzahl, stueck) * breite);
        for (std::size_t anfang = 0; anfang < anzahl; anfang += stueck) {
            const std::size_t n = std::min(stueck, anzahl - anfang);
            for (std::size_t i = 0; i < n; ++i)
                std::copy_n(Loesung(index[anfang + i]), breite, lauf.data() + i * breite);
            if (!weiter(lauf.data(), n))
                return false;
        }
        return true;
    }

    // The digits that variable fest.size() may take after those of `fest`.
    std::uint64_t Ziffern(const std::vector<std::uint8_t>& fest) const
    {
        const std::size_t var = fest.size();
        std::uint64_t maske = v_.Erlaubt[var];
        if (v_.Verschieden && var < static_cast<std::size_t>(v_.Symbole))
            for (std::size_t s = 0; s < var && s < static_cast<std::size_t>(v_.Symbole); ++s)
                maske &= ~(std::uint64_t{1} << fest[s]);
        return maske;
    }

    // One block per digit of variable fest.size().
    // A block whose sibling before it had a first group too large is split at
    // once: siblings tend to be alike, and its search would only be lost.
    bool Aufteilen(std::vector<std::uint8_t>& fest, std::uint64_t maske = ~std::uint64_t{0})
    {
        for (maske &= Ziffern(fest); maske != 0; maske &= maske - 1) {
            fest.push_back(static_cast<std::uint8_t>(std::countr_zero(maske)));
            const std::size_t k = fest.size();
            const bool weiter = k < static_cast<std::size_t>(v_.Variablen) && k < zuGross_.size() && zuGross_[k]
                ? Aufteilen(fest)
                : Block(fest, ~std::uint64_t{0});
            fest.pop_back();
            if (!weiter)
                return false;
        }
        return true;
    }

    bool Block(std::vector<std::uint8_t>& fest, std::uint64_t maske)
    {
        const std::size_t k = fest.size();
        if (k == static_cast<std::size_t>(v_.Variablen))
            maske = 0;  // no variable k: every variable fixed, one solution at most
        const TVorbereiteteRechnung& geordnet = Geordnet(k);
        const TRechnungsLoesungen block = Suchen(geordnet, fest, ergebnis_.Knoten, maske);
        ergebnis_.Knoten += block.Knoten;
        if (block.Abgebrochen) {
            ergebnis_.Abgebrochen = true;
            return false;
        }
        if (block.Anzahl() <= grenze_)
            return Weitergeben(block.Anzahl(), geordnet);
        // The group it stopped in: the digit of variable k in its last solution.
        const std::uint8_t letzte = Loesung(block.Anzahl() - 1)[k];
        std::size_t ganz = 0;
        while (Loesung(ganz)[k] != letzte)
            ++ganz;
        if (ganz == 0) {
            if (zuGross_.size() <= k)
                zuGross_.resize(k + 1);
            zuGross_[k] = true;
            return Aufteilen(fest, maske);
        }
        if (!Weitergeben(ganz, geordnet))
            return false;
        fest.push_back(letzte);
        const bool weiter = Block(fest, ~std::uint64_t{0});
        fest.pop_back();
        const std::uint64_t danach = maske & ~((std::uint64_t{2} << letzte) - 1);
        return weiter && (danach == 0 || Block(fest, danach));
    }

    // The puzzle searched with its variables 0 to k first, in their order, then the
    // others in the order of the search: those with fixed digits cost nothing
    // there, every check that reads them prunes as early as it can, and variable
    // k makes the groups. Made once for each k.
    const TVorbereiteteRechnung& Geordnet(std::size_t k)
    {
        if (geordnet_.size() <= k)
            geordnet_.resize(k + 1);
        if (!geordnet_[k]) {
            const std::size_t vorn = std::min(k + 1, static_cast<std::size_t>(v_.Variablen));
            auto kopie = std::make_unique<TVorbereiteteRechnung>(v_);
            kopie->Reihenfolge.clear();
            for (std::size_t var = 0; var < vorn; ++var)
                kopie->Reihenfolge.push_back(static_cast<int>(var));
            for (const int var : v_.Reihenfolge)
                if (static_cast<std::size_t>(var) >= vorn)
                    kopie->Reihenfolge.push_back(var);
            TiefenZuordnen(*kopie);
            geordnet_[k] = std::move(kopie);
        }
        return *geordnet_[k];
    }

    const TVorbereiteteRechnung& v_;
    const TBlockEmpfang& empfang_;
    const TRechnungsFortschritt& fortschritt_;
    std::size_t grenze_;
    std::size_t breite_;  // digits per solution
    std::unique_ptr<std::uint8_t[]> platz_;  // the solutions of the block searched last
    TDurchlauf ergebnis_;
    std::vector<std::unique_ptr<TVorbereiteteRechnung>> geordnet_;
    std::vector<bool> zuGross_;  // for each k: a block with k variables fixed had a first group too large
};

}  // namespace

TRechnungsLoesungen RechnungLoesen(const TVorbereiteteRechnung& vorbereitet, std::size_t grenze,
                                   const TRechnungsFortschritt& fortschritt)
{
    TRechnungsLoesungen loesungen = TSucher(vorbereitet, grenze, fortschritt).Suchen();
    const std::size_t breite = static_cast<std::size_t>(loesungen.VariablenZahl);
    const std::size_t anzahl = loesungen.Anzahl();
    if (breite == 0 || anzahl < 2)
        return loesungen;
    const std::uint8_t* daten = loesungen.Ziffern.data();
    const std::vector<std::uint32_t> index = Sortiert(daten, breite, anzahl);
    std::vector<std::uint8_t> sortiert(loesungen.Ziffern.size());
    for (std::size_t i = 0; i < anzahl; ++i)
        std::copy_n(daten + index[i] * breite, breite, sortiert.begin() + static_cast<std::ptrdiff_t>(i * breite));
    loesungen.Ziffern = std::move(sortiert);
    return loesungen;
}

TDurchlauf RechnungDurchlaufen(const TVorbereiteteRechnung& vorbereitet, const TLoesungsEmpfang& empfang,
                               const TRechnungsFortschritt& fortschritt, std::size_t blockBytes)
{
    std::uint64_t gegeben = 0;
    const std::size_t breite = static_cast<std::size_t>(vorbereitet.Variablen);
    TDurchlauf lauf = RechnungBlockweiseDurchlaufen(
        vorbereitet,
        [&](const std::uint8_t* ziffern, std::size_t anzahl) {
            for (std::size_t i = 0; i < anzahl; ++i) {
                ++gegeben;
                if (!empfang(ziffern + i * breite))
                    return false;
            }
            return true;
        },
        fortschritt, blockBytes);
    lauf.Zahl = gegeben;
    return lauf;
}

TDurchlauf RechnungBlockweiseDurchlaufen(const TVorbereiteteRechnung& vorbereitet, const TBlockEmpfang& empfang,
                                         const TRechnungsFortschritt& fortschritt, std::size_t blockBytes)
{
    // The digits, and the two index arrays of the sort.
    const std::size_t breite = static_cast<std::size_t>(vorbereitet.Variablen) + 2 * sizeof(std::uint32_t);
    const std::size_t grenze = std::clamp<std::size_t>(blockBytes / breite, 1, std::numeric_limits<std::uint32_t>::max() - 1);
    return TStrom(vorbereitet, empfang, fortschritt, grenze).Laufen();
}

TDurchlauf RechnungZaehlen(const TVorbereiteteRechnung& vorbereitet, std::uint64_t grenze,
                           const TZaehlFortschritt& fortschritt)
{
    TRechnungsFortschritt knotenFortschritt;
    TSucher sucher(vorbereitet, static_cast<std::size_t>(grenze), knotenFortschritt, {}, false);
    if (fortschritt)
        knotenFortschritt = [&fortschritt, &sucher](std::uint64_t knoten) {
            return fortschritt(knoten, sucher.Gefunden());
        };
    const TRechnungsLoesungen gezaehlt = sucher.Suchen();
    TDurchlauf ergebnis;
    ergebnis.Zahl = gezaehlt.Anzahl();
    ergebnis.Knoten = gezaehlt.Knoten;
    ergebnis.Abgebrochen = gezaehlt.Abgebrochen;
    ergebnis.Angehalten = grenze != 0 && ergebnis.Zahl >= grenze;
    return ergebnis;
}

// Tests the relations alone, by exact arithmetic. Whether the digits are distinct, allowed or free
// of leading zeros is not looked at, and ziffern needs an entry for each variable.
bool RelationenErfuellt(const TVorbereiteteRechnung& vorbereitet, const std::uint8_t* ziffern)
{
    for (const TRelation& r : vorbereitet.Relationen)
        if (!vorbereitet.RelationExakt(r, ziffern))
            return false;
    return true;
}
