#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Wortvorrat.h"

// The puzzle inventor: from a list of words, every addition of summands and a sum,
// all words of the list, that makes a puzzle with exactly one solution.
//
// What it enumerates: every multiset of MinSummanden..MaxSummanden summands from
// the list (a word may repeat unless Verschieden is set), written in the order of
// the list, with every sum word (the list's words, or only the given Summen). A
// puzzle is found when it has at most 10 distinct letters (exactly 10 with
// AlleZiffern) and the solver finds
// exactly one solution (the rules of an addition: distinct digits for distinct letters, no
// word begins with 0), and, with Schwierigkeit, its explanation is rated no harder.
//
// Order: the found puzzles come ordered by their summands' places in the list,
// compared place by place, with a shorter row of summands before the longer ones
// that begin with it (A+A, A+A+A, A+A+B, A+B, A+B+B, ...), and for the same summands
// by the sum's place in the list of sums. The order is the same for any number of
// threads.
//
// Pruning, cheapest first, before the solver is asked:
//   - letters: a bit mask per word; a row of summands with more than 10 letters
//     ends its branch, a sum that brings the puzzle above 10 is not tried;
//   - lengths and values: the sum is at least as long as the longest summand, and
//     its length lies between the digits of the smallest and of the largest total
//     the summands can have (so a row of summands that outgrows every sum ends its
//     branch); a sum that is also a summand is never a solution;
//   - the balance  sum of weight(letter) * digit(letter) = 0  (weight: place values
//     in the summands minus place values in the sum) must be reachable with digits
//     0..9 (1..9 for leading letters);
//   - the units column: with at most two letters whose counts there are not
//     multiples of ten, some digits for them must satisfy it mod 10;
//   - with two or three summands, the windows of two neighbouring columns
//     (TFensterfilter, Fensterfilter.h, one table per thread): every letter must
//     keep some digit with which each pair of columns can add up; about two
//     thirds of the candidates of two English words that get here end here, for
//     a few hash look-ups each, a seventh of three painters' names (a candidate
//     counts as one either way: Kandidaten, Verworfen);
//   - then GenauEineLoesung of the solver (Zaehlsuche.h) with the digits the
//     windows left as the allowed ones: swappable symbols and symbols of weight
//     0 answer at once, else a count up to two that starts from the top column.
//
// Cost: the enumeration is cheap beside the count, which takes a few microseconds
// per candidate it searches (about 6 us on sums of two English words, of which
// about a quarter of the candidates get there; single ones up to about 0.5 ms):
// every 20th line of Debian's English list with two summands, 258 million
// candidates, takes about 5.6 minutes of processor time.
// The work is cut into units in the order of the output: a row of MaxSummanden - 1
// summands with as many of its extensions by one more word as make about four
// million of work, each extension counting one and each sum it may reach by its
// length one more (so a row of short words on a list of a million takes a few
// extensions, and the first unit, and so the first puzzles, a fraction of a
// second; with one short --summe it takes 65,536, and handing units out costs
// nothing), and each shorter row that is itself a candidate. They are made lazily as the threads take them, so memory
// holds the list (TWortspeicher: a byte a letter and four a word), 16 bytes a
// word of tables (its set of letters and its length; the sums' sets by length
// side by side for the letter test, which runs over every sum of the lengths a
// row can reach; the letters themselves are read from the list), one search
// state per thread and
// the found puzzles of the units finished ahead of the one being written, as
// the places of their words (threads stay at most 32 + 8 per thread units
// ahead, and take no unit but the next to be written while those hold more
// than 16 MiB).
//
// Progress: the share done counts rows of summands, visited or skipped by the
// pruning (a skipped row counts with all its extensions), out of all rows of
// up to MaxSummanden words (about n^k / k! for n words and k summands);
// the threads publish it row by row, so it moves from the first second on, also
// inside a long unit.
struct TErfinderOptionen {
    int MinSummanden = 2;
    int MaxSummanden = 3;
    bool Verschieden = false;
    // Only puzzles whose letters take all ten digits (exactly 10 distinct letters).
    bool AlleZiffern = false;
    // Only puzzles whose difficulty, as the explanation of erklaerung/Erklaerung.h
    // rates it (1 to 5, as --loesungsweg prints it), is at most this; 0: any.
    // Rated only once a puzzle has exactly one solution, so it costs nothing
    // when 0.
    int Schwierigkeit = 0;
    // The only sums allowed, in the alphabet (see ErfinderWort); a sum need not be
    // in the list. Empty: every word of the list may be the sum.
    std::vector<std::u32string> Summen;
    // Worker threads; 0 takes std::thread::hardware_concurrency().
    unsigned Threads = 0;
    // Stop after this many found puzzles (the first ones of the whole run, or of
    // the shard); 0: no limit.
    std::uint64_t Hoechstens = 0;
    // Only shard Teil of Teile (1 <= Teil <= Teile): the Teil-th of Teile contiguous
    // ranges of first summands, cut so that each holds about the same estimated
    // work (see ErsteSummanden). The outputs of shards 1..Teile, one after the
    // other, are the output of the whole run; progress refers to the shard.
    int Teil = 1;
    int Teile = 1;
    // Called on the calling thread, before the first puzzle, when not every worker
    // thread could be started: with the number that run (0: the calling thread
    // does the work alone) and the number asked for.
    std::function<void(unsigned laufen, unsigned gewuenscht)> WenigerThreads;
    // Candidates of two or three summands go through the filter of column
    // windows (TFensterfilter) before the count; the found puzzles are the same
    // either way. Not offered by the companion: the tests switch it off to hold
    // the two against each other.
    bool Fensterfilter = true;
};

// Where a run stands.
struct TErfinderStand {
    double Anteil = 0;            // estimated share of the work done, 0 to 1
    std::uint64_t Kandidaten = 0;  // candidates that the solver was asked about
    std::uint64_t Verworfen = 0;   // of them, rejected by the filter of column windows before the count
    std::uint64_t Gezaehlt = 0;    // of them, searched by the count (the others answered before it)
    std::uint64_t Gefunden = 0;    // puzzles with exactly one solution, handed to `aufgabe`
    unsigned Threads = 0;          // worker threads that run (besides the calling one)
};

// The places of the first summands of shard `optionen.Teil` of `optionen.Teile`:
// from .first to .second - 1 (an empty range when there are more shards than
// first summands with work). The work of a first summand is estimated from the
// rows of two summands that begin with it and pass the letter and length
// pruning (a fixed sample of 32 second summands when there are more), each
// weighed by the rows it leads on to; the same on every machine for the same list
// and options. Throws std::invalid_argument as Erfinden does.
std::pair<int, int> ErsteSummanden(const TWortspeicher& woerter, const TErfinderOptionen& optionen);

// What a run would cost, estimated by sampling.
struct TSchaetzung {
    double Kandidaten = 0;         // candidates that the run would ask the solver about
    double Fehler = 0;             // the estimate's relative standard error
    // Of them, those that pass the answers without search and the filter of
    // column windows and are counted (from the candidates timed); -1: not known.
    double Gezaehlt = -1;
    double Sekunden = 0;           // processor time of the run on one core of this machine
    std::uint64_t Stichproben = 0; // rows of summands drawn
};

// Estimates the run of Erfinden with these options (of its shard, when Teile > 1)
// in about `sekunden`: draws rows of summands uniformly from all rows that the
// run would visit or skip, counts for each one that the run reaches the sums
// that pass the cheap tests (the candidates), and times the tests, the solver
// on the candidates of some of them (its whole way: the answers without search,
// the window filter and the count, so the time reflects what the run does, not
// an assumed cost per candidate) and the pruning of a row. The count of rows
// is exact (Teilbaum), so the estimate of the candidates is unbiased. The draws
// follow a fixed sequence; how many are drawn depends on the machine's speed.
// Hoechstens is not looked at. Throws std::invalid_argument as Erfinden does.
TSchaetzung Schaetzen(const TWortspeicher& woerter, const TErfinderOptionen& optionen,
                      double sekunden = 2);

// Runs the search over `woerter` (alphabet words, each once, as TWortvorrat gives
// them; a std::vector of words converts, and throws std::invalid_argument when a
// word is not in the alphabet). Calls `aufgabe` with each found puzzle as a list entry ("W1+W2=S") in the
// order described above, on the calling thread and as soon as the order allows;
// calls `stand` about five times a second while it runs. An exception thrown by a
// callback stops the workers (within a row) and is passed on. A worker thread that
// cannot be started does not fail the run: it goes on with half of those started
// (rounded up, at most one per core), or on the calling thread alone (see WenigerThreads). Throws std::invalid_argument for
// MinSummanden < 2, MaxSummanden < MinSummanden, a shard outside 1..Teile or a
// Schwierigkeit outside 0..5. Returns the final stand.
TErfinderStand Erfinden(const TWortspeicher& woerter, const TErfinderOptionen& optionen,
                        const std::function<void(const std::u32string&)>& aufgabe,
                        const std::function<void(const TErfinderStand&)>& stand = {});
