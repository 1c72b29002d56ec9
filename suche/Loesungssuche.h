#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Gleichung.h"

// All solutions of an addition in the order of the odometer of the run state
// (TLoeser in solver/), found without visiting every assignment.
//
// The odometer visits the arrangements of K of the ten digits over symbols 1..K
// (K = m, or 9 when m = 10) in lexicographic order, so the assignment it evaluates
// as number Zaehler is the one of lexicographic rank Zaehler - 1, and the rank of
// any assignment can be computed directly. The fast search therefore first finds
// every solution by one of two exact methods, ranks them, and then replays the run
// in rank order: each solution is reported at its Zaehler, with Ziffern holding the
// odometer's table at that point, and the progress calls at the multiples of 16384
// come in between (a solution before the progress call at the same Zaehler). A stop
// requested through Abbrechen takes effect at the next progress call, as in the
// odometer. The final Zaehler is 10!/(10-K)!.
//
// Both methods work on the balance  sum over symbols p of Gewicht[p] * digit(p) = 0,
// where Gewicht[p] sums the place values of p in the summands minus those in the
// sum; a solution also gives no leading letter the digit 0. Symbols of weight 0
// take any digit left over and are enumerated last.
//
// Column search: the place values are gathered per column as counts and brought
// into the range -4..5 by moving multiples of ten into the next column (a symbol
// whose count in a column is a multiple of ten then does not appear there). The
// columns are taken from the units upwards with a carry; in each column the symbols
// not assigned yet get their digits, except one whose count is prime to ten where
// possible, whose digit then follows from the column's digit equation mod 10. Every
// column prunes by that equation, and the last carry must be 0. The cost depends
// on how many symbols the low columns bring, not on the number of summands: a few
// hundred nodes for SEND+MORE=MONEY (about 12 us), up to about 100,000 when most
// symbols first appear in the two lowest columns.
//
// Meeting in the middle: with ten symbols every digit is used, so one symbol's
// digit is 45 minus the others' and drops out of the balance. The remaining
// symbols of non-zero weight (at most nine) are split in two: every assignment of
// the smaller half (at most 10!/6! = 5040) is stored by its partial balance
// (mod 2^64) in a hash table with a bit filter in front, every assignment of the
// larger half (at most 10!/5! = 30240) looks up the negated balance, and each
// match with disjoint digits is checked exactly. This costs about 0.1 to 0.2 ms
// for ten symbols whatever the columns hold, and is chosen when the estimated cost
// of the column search is higher (for instance when all ten symbols meet in the
// units column of a puzzle of many summands).
//
// All arithmetic is exact: column counts and carries in 64 bits (they stay small),
// full balances in 128 bits. The solutions are kept until the replay, 8 bytes
// each (rank and digits); a run with millions of them costs somewhat more than the
// odometer's (ABCDEFGHIJ=ABCDEFGHIJ with 3,265,920: about 1.4 times), since
// reporting them dominates either way. A caller that wants to bound that memory
// asks for at most so many (SortierteFunde) and runs the odometer otherwise.

enum class TSuchVerfahren {
    Automatisch,  // the cheaper of the two by an estimate of their cost
    Spalten,      // the column search
    Mitte         // meeting in the middle
};

// Lexicographic rank (from 0) of the assignment in ziffern[1..K] among the
// arrangements of K of the ten digits; the odometer evaluates it as Zaehler rank + 1.
std::int32_t ZuordnungsRang(const TZiffernTabelle& ziffern, int K);

// The digit table the odometer holds at the given rank: slots 1..K as ranked, the
// unused digits in slots K+1..10 in ascending order.
void ZuordnungAusRang(std::int32_t rang, int K, TZiffernTabelle& ziffern);

// Fills slots ab..10 with the digits of the mask frei, in ascending order: where
// the odometer keeps the digits that symbols 1..K leave unused.
void UebrigeZiffernAufsteigend(std::uint32_t frei, std::size_t ab, TZiffernTabelle& ziffern);

// The ten digits in the order the odometer leaves them when it runs to its end.
void OdometerEndstand(TZiffernTabelle& ziffern);

// A solution as found: its rank above the digits of symbols 1..10 (4 bits each),
// so that sorting orders by rank and a replay needs no unranking.
using TFund = std::uint64_t;
inline constexpr int RangVerschiebung = 4 * Ziffernzahl;
inline std::int32_t FundRang(TFund fund) { return static_cast<std::int32_t>(fund >> RangVerschiebung); }
inline std::uint8_t FundZiffer(TFund fund, std::size_t symbol)  // symbol from 0
{
    return static_cast<std::uint8_t>(fund >> (4 * symbol) & 0xF);
}

// All solutions of the addition given by its word tables (the summands, then the
// sum, at least two) over m symbols (1 to 10), sorted by rank; nullopt when there
// are more than `hoechstens`. Throws std::invalid_argument for a wrong m or too few words.
std::optional<std::vector<TFund>> SortierteFunde(std::span<const TWort> woerter, int m,
                                                 TSuchVerfahren verfahren = TSuchVerfahren::Automatisch,
                                                 std::size_t hoechstens = SIZE_MAX);

// The ranks of all solutions, in ascending order.
std::vector<std::int32_t> LoesungsRaenge(std::span<const TWort> woerter, int m,
                                         TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);

// The number of solutions of a puzzle, counted up to grenze (>= 1): the search
// stops as soon as it has found grenze of them, so the result is exact below
// grenze and grenze otherwise. Asking whether a puzzle has exactly one solution
// costs a search with grenze 2, which ends early on puzzles with many. The puzzle
// is given as for SortierteFunde; throws std::invalid_argument otherwise, and for
// grenze < 1. Reads nothing else and keeps no state, so it may run on many threads.
// Automatisch weighs the two methods by their cost up to the limit: the column
// search stops early, meeting in the middle builds its whole table first.
std::int32_t LoesungsZahl(std::span<const TWort> woerter, int m, std::int32_t grenze,
                          TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);
