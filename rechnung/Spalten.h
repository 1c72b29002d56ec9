#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Rechnung.h"

// A linear equation (numbers joined by + and -, unary minus, on both sides of one
// "=") read as written columns with carries, in any base b: the left side minus
// the right side is, column by column from the units on, a signed sum of cells
// S_j (a letter standing twice in a column counts twice, one on both sides not at
// all), and the equation holds exactly when there are integer carries c_0 = 0,
// c_1, ..., c_n = 0 with S_j + c_j = b·c_(j+1) for every column j. A carry is
// bounded by the columns below it (from the units up) and by the columns above
// it (from the top down, where the leading letters stand): with some digits
// known and the others within their free ranges, a range of every carry follows
// from its neighbours, and an empty range means that no digits of the free
// letters can make the equation hold. That catches what the congruences mod b^k
// (a complete low part) and the range of the whole sum (every place at once)
// each miss: a column whose carry in is known within a few values bounds its
// letters, however many columns above it are still open.
//
// A column's range: its known digits, each free letter between its smallest and
// its largest free digit, and where several free letters of one sign are bound
// to distinct digits, at least what the smallest free digits give them together
// (the largest factor the smallest digit) and at most what the largest give.
//
// Cost: one pass over the free cells of the equation for the columns' ranges
// (two where letters bound to distinct digits share a column; the set ones the
// search keeps summed in a TStand, a few additions a digit), then passes over
// the columns until the carries' ranges stay put (one or two), in 64-bit
// integers; for UGLINESS = IN + A + ... + LASTS (40 cells, 8 columns) about 80 ns
// with few letters set, less as the columns fill.
//
// Before a letter's digits are tried, Filtern narrows them to what its columns
// allow with the carries around them bounded so: where it is a column's last
// free letter and those carries are known, that is the one digit the column
// leaves (or none), so the search computes that letter instead of trying it.

// A letter of a column and how often it stands there (negative: on the right).
struct TSpaltenTerm {
    int Variable = 0;
    std::int32_t Faktor = 0;
};

class TSpalten {
public:
    // The columns of the equation links = rechts (the roots of its two sides) in
    // the base; nullopt where a side is not linear or its numbers are too long
    // for 64-bit carries.
    static std::optional<TSpalten> Bauen(const TRechnung& rechnung, int links, int rechts, int basis);

    int SpaltenZahl() const { return static_cast<int>(spalten_.size()); }
    const std::vector<TSpaltenTerm>& Spalte(int j) const { return spalten_[static_cast<std::size_t>(j)]; }
    // Whether the variable stands in some column (where it does not cancel out).
    bool Liest(int variable) const;
    // The variables that stand in some column, ascending.
    const std::vector<int>& Variablen() const { return variablen_; }

    // The digits set so far, column by column: kept by the search from one depth
    // to the next (a digit set changes only the columns its letter stands in), so
    // that a check adds up only the columns' free letters.
    struct TStand {
        std::vector<std::int64_t> Fest;  // per column: its literal digits and set letters, signed
        std::vector<int> Frei;           // per column: how many of its letters are not set
    };
    // The state with no letter set.
    TStand Anfang() const;
    // The variable set to the digit, and set free again (the digit it had).
    void Setzen(TStand& stand, int variable, int ziffer) const
    {
        for (const auto& [j, faktor] : Vorkommen(variable)) {
            stand.Fest[static_cast<std::size_t>(j)] += std::int64_t{faktor} * ziffer;
            --stand.Frei[static_cast<std::size_t>(j)];
        }
    }
    void Loesen(TStand& stand, int variable, int ziffer) const
    {
        for (const auto& [j, faktor] : Vorkommen(variable)) {
            stand.Fest[static_cast<std::size_t>(j)] -= std::int64_t{faktor} * ziffer;
            ++stand.Frei[static_cast<std::size_t>(j)];
        }
    }

    // Whether carries can still be found: the variables marked in gesetzt have the
    // digits that the state holds, each other one lies between the smallest and
    // the largest of its allowed digits (erlaubt, per variable), without the
    // digits of `belegt` for the variables below `gebundenBis` (symbols bound to
    // distinct digits) where that leaves any.
    bool Moeglich(const TStand& stand, const std::uint8_t* gesetzt, const std::uint64_t* erlaubt,
                  std::uint64_t belegt, int gebundenBis) const;

    // The digits of maske that the variable, not yet set, can take by the
    // carries: its columns' ranges without it, the carries around them as the
    // other letters bound them. One check's cost and one column's for each
    // column the variable stands in.
    std::uint64_t Filtern(const TStand& stand, int variable, std::uint64_t maske, const std::uint8_t* gesetzt,
                          const std::uint64_t* erlaubt, std::uint64_t belegt, int gebundenBis) const;

    // An order of the variables for a search of this equation alone, whichever
    // side a word stands on: column by column, each time the column with the
    // fewest letters still free, the lowest and the highest column still open
    // counting half a letter fewer (the lower of two alike), its letters with
    // fewer allowed digits first (erlaubt, per variable), then those standing in
    // more columns. So the top column, with the leading letters that bound the
    // carries from the top down, comes early, and the columns from the units up
    // are completed (their carries known) as soon as can be. Variables it does
    // not read come last, in their order.
    std::vector<int> Reihenfolge(int variablen, const std::uint64_t* erlaubt) const;

private:
    // The variable's columns and its factors there (none for a variable it does not read).
    std::span<const std::pair<int, std::int32_t>> Vorkommen(int variable) const
    {
        const auto v = static_cast<std::size_t>(variable);
        if (v + 1 >= vorkommenAb_.size())
            return {};
        return std::span(vorkommen_).subspan(vorkommenAb_[v], vorkommenAb_[v + 1] - vorkommenAb_[v]);
    }
    // The range of column j's sum (without the variable ohne), as in Moeglich;
    // false where it has none.
    bool Spaltenbereich(std::size_t j, const TStand& stand, const std::uint8_t* gesetzt, const std::uint64_t* erlaubt,
                        std::uint64_t belegt, int gebundenBis, int ohne, std::int64_t& u, std::int64_t& o) const;
    // The carries' ranges cu, co (n + 1 each) from the columns' ranges; false
    // where one is empty.
    bool Uebertraege(const std::int64_t* unten, const std::int64_t* oben, std::int64_t* cu, std::int64_t* co) const;

    int basis_ = 10;
    std::vector<std::vector<TSpaltenTerm>> spalten_;  // from the units on
    std::vector<std::int64_t> konstante_;             // per column: its literal digits, signed
    std::vector<int> variablen_;                      // the variables read, ascending
    std::vector<std::pair<int, std::int32_t>> vorkommen_;  // by variable: its columns, its factors
    std::vector<std::size_t> vorkommenAb_;                 // per variable: where its entries begin, and the end
};
