#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Rechnung.h"

// Bounds of a sum of quotients (A/BC + D/EF + G/HI = 1, AB/C - D*E/FG < H, ...)
// as its digits come in, used by the engine's search as a digit filter.
//
// A relation qualifies when both its sides are sums and differences (unary minus
// included) of terms, each term a product and quotient of numbers (no power, no
// sum inside a product or under a fraction bar). Moved to one side it reads
// sum of s_i · prod(numerators_i) / prod(denominators_i)  ~  0,
// every number at least 0. A number's range comes from its digits known so far and
// the smallest and largest digit its free cells may take (the digits the symbols
// have taken left out where digits are distinct); a term's range is then its
// numerators' lows over its denominators' highs up to the other way round, a
// denominator taken as at least 1 (a zero divisor is never a solution). The
// relation can still hold only where the sum of the terms' ranges allows it.
//
// The filter of a variable works out the terms that do not read it once and, for
// each of its digits, the terms that do: a few cells per digit (a digit at the end
// of a free symbol's range narrows that range, and its terms are worked out again).
// Where one or two variables of the relation are free besides it, with at most
// 16 assignments of their digits, a digit is kept only if some of those complete
// the test: a small search over them in which each term becomes a point once its
// last free variable has a digit and the sum is tested at each step. The last
// ranges are points, so the digits that stay are those the exact check will take,
// and little more: A/BC + D/EF + G/HI = 1 tries C only where an F and an I fit.
// Where each term reads at most one of these variables (var and the free ones),
// each term's value for each digit of its variable is worked out once (where the
// variable stands in one number of the term, from the product of the others,
// once, and a product and a quotient per digit), and the small search only adds
// these points up: at C, four quotients for each of C, F and I, then sums.
// The ranges are in floating point, each widened by a bound of its rounding (every
// cell of a number costs two roundings, every factor and the quotient one, each
// term one more in the sum), so that no assignment that satisfies the relation
// exactly is taken away.
//
// Relations of more than 64 variables or terms, or 4,096 nodes, are left to the
// engine's own range checks.
class TBruchschranke {
public:
    // The variables' rules as the search sees them: allowed digits per variable,
    // whether symbols (variables below `symbole`) take distinct digits.
    struct TRegelsicht {
        const std::uint64_t* Erlaubt = nullptr;
        int Symbole = 0;
        bool Verschieden = true;
    };

    // The bound of a relation between the expressions at the nodes links and
    // rechts, or nullopt when the relation is not of this shape (or is "≠", which
    // ranges never decide).
    static std::optional<TBruchschranke> Bauen(const TRechnung& rechnung, int links, int rechts, TVergleich art,
                                                int basis);

    // Whether the relation reads the variable.
    bool Liest(int var) const;
    // Whether the variable stands in a number under a fraction bar.
    bool ImNenner(int var) const;

    // The digits of var (among kandidaten) for which the relation can still hold:
    // z the digits, gesetzt which variables have one (var not yet), belegt the
    // digits the symbols have taken.
    std::uint64_t Filtern(int var, std::uint64_t kandidaten, const std::uint8_t* z, const std::uint8_t* gesetzt,
                          std::uint64_t belegt, const TRegelsicht& regeln) const;

private:
    // A number of a term: its cells in Zellen from Von to Bis, most significant
    // first, each an index into the filter's table of ranges (the relation's
    // variables, then the literal digits), and whether it stands under the bar.
    struct TFaktor {
        std::uint32_t Von = 0;
        std::uint32_t Bis = 0;
        bool Nenner = false;
    };
    struct TGlied {
        bool Negativ = false;
        std::uint32_t Von = 0;  // its factors in faktoren_
        std::uint32_t Bis = 0;
        std::uint64_t Variablen = 0;  // the relation's variables it reads, by their index there
    };
    struct TBereich {
        double Unten;
        double Oben;
    };
    // A cell's or number's range as low and high end side by side.
    __extension__ typedef double TPaar __attribute__((vector_size(16)));

    bool Summe(const TRechnung& rechnung, int knoten, bool negativ);
    bool Glied(const TRechnung& rechnung, int knoten, bool nenner, bool& negativ, TGlied& glied);
    TBereich GliedBereich(const TGlied& glied, const TPaar* tabelle) const;
    bool Linear(const TGlied& glied, std::size_t j, const TPaar* tabelle, std::uint64_t ziffern, TPaar* wert,
                double* betrag) const;
    std::uint64_t GetrenntFiltern(std::size_t eigen, std::uint64_t kandidaten, bool gebunden, const std::size_t* freie,
                                  std::size_t anzahlFreie, const std::uint64_t* ziffernVon, std::uint64_t freiGebunden,
                                  TPaar* tabelle) const;
    static TPaar Punkt(int ziffer);
    bool Moeglich(double unten, double oben, double betrag) const;

    std::vector<std::uint8_t> zellen_;
    std::vector<TFaktor> faktoren_;
    std::vector<TGlied> glieder_;
    std::vector<int> variablen_;      // the relation's variables, in the order of first reading
    std::vector<std::int8_t> lokal_;  // per variable of the puzzle: its index among them, or -1
    std::uint64_t nenner_ = 0;        // the variables under a fraction bar, by their index there
    std::vector<std::uint8_t> literale_;  // the literal digits the relation writes
    TVergleich art_ = TVergleich::Gleich;
    double basis_ = 10;
    double fehler_ = 0;  // relative bound of the rounding of the sum, per unit of its terms' magnitudes
};
