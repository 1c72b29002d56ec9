#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Loeser.h"

// The fast search: the same run as the odometer of TLoeser, found without visiting
// every assignment.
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
// reporting them dominates either way. A run that keeps no solutions for its
// caller keeps at most TLoeser::StroemendeFunde here too and hands a puzzle with
// more to the odometer, which visits them in order anyway.

enum class TSuchVerfahren {
    Automatisch,  // the cheaper of the two by an estimate of their cost
    Spalten,      // the column search
    Mitte         // meeting in the middle
};

// Lexicographic rank (from 0) of the assignment in ziffern[1..K] among the
// arrangements of K of the ten digits; the odometer evaluates it as Zaehler rank + 1.
std::int32_t ZuordnungsRang(const std::array<std::uint8_t, TLoeser::MaxSymbole + 1>& ziffern, int K);

// The digit table the odometer holds at the given rank: slots 1..K as ranked, the
// unused digits in slots K+1..10 in ascending order.
void ZuordnungAusRang(std::int32_t rang, int K, std::array<std::uint8_t, TLoeser::MaxSymbole + 1>& ziffern);

// The ranks of all solutions of the puzzle prepared in l (after WortTabellenBauen),
// in ascending order. Reads only the word tables.
std::vector<std::int32_t> LoesungsRaenge(const TLoeser& l, TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);

// The number of solutions of a puzzle, counted up to grenze (>= 1): the search
// stops as soon as it has found grenze of them, so the result is exact below
// grenze and grenze otherwise. Asking whether a puzzle has exactly one solution
// costs a search with grenze 2, which ends early on puzzles with many. The puzzle
// is given by its word tables (the summands, then the sum, as in TLoeser::Woerter,
// at least two) over m symbols (1 to 10, slots 1..m); throws std::invalid_argument
// otherwise. Reads nothing else and keeps no state, so it may run on many threads.
// Automatisch weighs the two methods by their cost up to the limit: the column
// search stops early, meeting in the middle builds its whole table first.
std::int32_t LoesungsZahl(std::span<const TLoeser::TWort> woerter, int m, std::int32_t grenze,
                          TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);

// The same for the puzzle prepared in l (after WortTabellenBauen).
std::int32_t LoesungsZahl(const TLoeser& l, std::int32_t grenze,
                          TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);

// The run of the odometer over m = l.SymbolZahl() symbols and n = 10 digits, made
// by the fast search: same solution reports, progress calls, final Zaehler and
// return value (false when stopped through Abbrechen). When the run keeps no
// solutions (TLoeser::LoesungenBehalten false) and the puzzle has more than
// TLoeser::StroemendeFunde of them, the odometer makes the run instead. Throws std::invalid_argument
// for any other m or n or when no word tables are built. A stop must not already
// be pending (LaufBeginnen clears it, and so does Permutieren before calling this).
bool SchnellPermutieren(TLoeser& l, int m, int n, TSuchVerfahren verfahren = TSuchVerfahren::Automatisch);
