#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Rechnung.h"
#include "Regeln.h"

// The search for puzzles of every shape (Rechnung.h) under the rules of a run
// (Regeln.h).
//
// What is enumerated: every assignment of digits of the base to the variables (the
// symbols, then the "?" cells), each variable from its allowed digits (the run's
// digit set for symbols, a fixed digit for a fixed symbol, never 0 where it begins a
// number unless leading zeros are allowed), different symbols different digits
// unless the rules allow equal ones. An assignment is a solution when every relation
// holds exactly: values are exact fractions, a/b = c/d when a·d = c·b, a zero
// divisor makes the assignment no solution, an exponent must come out as a natural
// number (0 included; 0^0 = 1). So a run of m symbols over base b has up to
// b!/(b-m)! assignments, b^m with equal digits allowed.
//
// How: the assignments are not visited one by one. Every relation "=" is turned
// into the integer identity  num(L)·den(R) = num(R)·den(L)  of its two sides' formal
// fractions, which also holds modulo b^k; and modulo b^k it depends only on the
// lowest k digits of each number (and the exact value of exponents). So for each
// relation and each k below its longest number there is a check "holds mod b^k"
// that needs only the variables of the lowest k digits: the column-wise search with
// carries for sums, the low-digit congruences for products and quotients, in one
// rule. Each relation also has its exact check, on all its variables, and range
// checks: interval arithmetic on the digits known and the ends of those still free,
// once the leading digits of its numbers are known; where the variable that gets
// its digit next stands in one number of a side, the other side's range is
// projected back to that number and bounds the digit at once (at the depths where
// that takes digits away). The variables
// are ordered before the search: greedily, the check that adds the fewest
// possibilities next (equations that share letters thus interleave, and every
// check prunes as soon as its variables have digits); the search gives digits in
// that order depth first and runs each check right after its last variable got a
// digit. A sum of three-letter words then costs about a hundredth of the 10!
// assignments, a product of two three-letter words a few thousand nodes. A
// puzzle of one equation of sums and differences is ordered by its columns
// instead, and its carries are checked after every digit (see below).
//
// What each method costs and where it applies (one node: one digit tried):
// - Congruence of a linear relation (column with carries): a digit filter at the
//   depth of its last variable, one pass over its terms and one division, each
//   digit's residue stepped from the one before. About 30 ns a node;
//   '???+???=1???' (489,600 solutions, about two nodes each) costs about 65 ns a
//   solution, counted alone.
// - Congruence of another relation (products, quotients): two evaluations of
//   both sides mod b^k where the identity has degree 1 in the variable (then a
//   filter), else one per digit. Left out where the same depth has the
//   relation's exact filter, which decides alone.
// - Exact check: one evaluation of both sides in exact fractions, in 64 bits
//   where every value met fits 62 bits (a relation's bound tells), else in 128;
//   a filter where the identity has degree 1 (two evaluations for all digits).
// - Range check: interval arithmetic on both sides, the side without the
//   variable once per depth; its projection back to the variable's number
//   filters the digits (where the variable stands in one number of one side),
//   and a digit the projection let through is checked again only where it is
//   the lowest or highest free digit (which narrows the others' ranges). For a
//   sum or difference of quotients that the bound of Bruchschranken.h does not
//   take (a sum under a fraction bar, a power) it runs at every depth of its
//   variables, before the leading digits of all its numbers are known too
//   (bounded by the terms known so far); a depth where its first 256 digits lost
//   less than one in eight does without it. (For products it cost small puzzles
//   6% and more.)
// - Bound of a sum of quotients (Bruchschranken.h): for a relation whose sides
//   are sums and differences of products and quotients of numbers, with a
//   quotient among them, a digit filter at every depth of its variables in place
//   of its range checks: the terms' ranges from the digits known and the ends of
//   the free ones, the terms without the depth's variable once, those with it
//   once per digit, and where one or two free variables are left after it with
//   few digits, a small search over those (so that a digit is taken only where
//   the relation can be completed; where each term reads at most one of those
//   variables, from each term's value for each digit, worked out once). Among
//   variables of equal ranges the order takes the digits under its fraction
//   bars first. About 200 to 500 cycles a depth; A/BC + D/EF + G/HI = 1 (132
//   solutions) takes about 9,300 nodes, 1.0 ms (the range checks took 51,000
//   nodes, 4.5 ms).
//
// - Column carries of one equation of sums and differences (Spalten.h; a
//   puzzle of that one relation, every base, words on either side): the
//   variables ordered column by column, each time the column with the fewest
//   letters still free, the lowest and the highest open column counting half a
//   letter fewer (the carry into the one is known once its letters are, the
//   other is bounded by the leading letters), the same order whichever side a
//   word stands on; after each digit that passed the other checks (but for the
//   equation's last two letters, which its exact filter settles), the range of
//   every column's carry from its neighbours, from the units up and from the
//   top down, with the digits known and the free letters within their free
//   digits (letters bound to distinct digits that share a column together):
//   no carries, no deeper search. One or two passes over the equation's cells
//   and a few over its columns, most of a node's cost; a depth where 256 runs
//   cut less than one in eight goes without it for the next 4096. UGLINESS =
//   IN + A + WAY + SUPERIOR + TO + BEAUTY + BECAUSE + IT + LASTS in base 16
//   (1,451 solutions) takes 4.4 million nodes at about 110 ns, 0.5 s, written
//   either way round (5.5 billion nodes, 103 s, before; 226 s the other way
//   round). Among several relations the checks' order stays and the carries
//   are not checked: they cut about what the next depth's filters cut, at more
//   cost.
//
// Order of solutions: ascending by the digits of the variables, read as a string
// in the order symbols (in order of first appearance), then the "?" cells. The
// search meets them in its own order of variables, so RechnungLoesen collects them
// (one byte per variable each) and sorts them at the end, by radix. RechnungDurchlaufen
// keeps that order while it streams, in blocks of a prefix of the variables in
// their order: it searches all solutions at once as long as they are at most a
// block's worth (8 MiB of digits); past that it stops and searches again, for each
// digit of variable 0 in ascending order, the solutions with that digit. Such a
// block (the first k variables fixed) is searched with variables 0 to k first,
// then the others in the search's order, so its solutions come in groups of one
// digit of variable k, ascending; when it overflows too, the groups found whole
// are sorted and handed on, the group it stopped in becomes a block of its own
// (one variable more fixed) and the digits after it another; a block whose first
// group alone is too large is split into one block per digit of variable k, and
// so are its siblings after it at once, without their search. Each block that
// fits is sorted (by radix) and handed on before the next one is searched. So
// memory stays within one block whatever the number of solutions, the first
// solution comes after a few blocks' search, and a puzzle with fewer solutions
// than a block is searched once, as by RechnungLoesen. What an overflowing block
// found in the group it stopped in is searched again: '????+????=1????'
// (48,996,000 solutions, blocks of 420,000) costs about 1.5 times the count
// alone (RechnungZaehlen), the writing of its report included (5.8 against 3.8 s
// of CPU for the companion's whole run). Every block's solutions go into the same
// buffer, made for a block once: its pages are touched once, not by every block.
//
// Exactness: before the search, the largest absolute value of every numerator and
// denominator in every relation is bounded; a puzzle whose bound passes 2^120
// (about 36 decimal digits) is refused, so the 128-bit arithmetic of the checks
// cannot overflow. Numbers are bounded by their length (a literal number by its
// value), sums, products and quotients by the bits of their operands' fractions,
// a power by its base's bits times the largest natural value of its exponent.
// That largest value comes from the exponent's range: interval arithmetic on the
// digits each variable may take, the exact range of an exponent linear in the
// digits (C-C is 0, C-F at most 15 in base 16), and, for an exponent of at most
// 65,536 assignments of its variables' digits, the maximum over all of them. A
// power whose bound still passes the limit and whose base and exponent have at
// most 65,536 assignments together is bounded by the largest power over them
// (C^(B-C-A) is largest for a small C). Distinct digits are not taken into
// account, and a fraction is raised unreduced: (B/B)^K counts B^K twice.

// The prepared puzzle; made by RechnungVorbereiten.
class TVorbereiteteRechnung;

// A refusal of RechnungVorbereiten: the message.
struct TRegelfehler {
    std::u32string Text;
};

// Checks the puzzle against the rules and prepares its search: more than 30,000
// variables, more distinct symbols than the base has digits (with distinct digits), a literal digit outside
// the base, a fixed symbol not in the puzzle or fixed twice to different digits, a
// fixed digit outside the base or the digit set, an empty digit set, a number too
// large to compute exactly: each is refused with a German message.
std::variant<std::shared_ptr<const TVorbereiteteRechnung>, TRegelfehler>
RechnungVorbereiten(const TRechnung& rechnung, const TRegeln& regeln);

// The solutions of a run: the digits of the variables (symbols, then unknowns),
// one byte each, in the order above.
struct TRechnungsLoesungen {
    int VariablenZahl = 0;
    std::vector<std::uint8_t> Ziffern;
    bool Abgebrochen = false;  // stopped through the progress hook
    std::uint64_t Knoten = 0;  // digits tried by the search, for measuring it

    std::size_t Zahl = 0;  // the number of solutions (also without variables)

    std::size_t Anzahl() const { return Zahl; }
    const std::uint8_t* Loesung(std::size_t i) const { return Ziffern.data() + i * static_cast<std::size_t>(VariablenZahl); }
};

// Progress hook of a search: called every 65536 nodes with the number of nodes so
// far; returning false stops the search.
using TRechnungsFortschritt = std::function<bool(std::uint64_t knoten)>;

// Every solution, sorted as above; with grenze > 0 the search stops as soon as it
// has found that many (the first ones found, still sorted), so that asking for a
// count up to a limit stays cheap.
TRechnungsLoesungen RechnungLoesen(const TVorbereiteteRechnung& vorbereitet, std::size_t grenze = 0,
                                   const TRechnungsFortschritt& fortschritt = {});

// What a streamed run does with each solution (its digits, one per variable);
// returning false stops the run.
using TLoesungsEmpfang = std::function<bool(const std::uint8_t* ziffern)>;

// The end of a streamed or counting run.
struct TDurchlauf {
    std::uint64_t Zahl = 0;    // solutions handed on or counted
    bool Abgebrochen = false;  // stopped through the progress hook
    bool Angehalten = false;   // stopped by the receiver, or at the count's limit
    std::uint64_t Knoten = 0;  // digits tried by the search, in all its blocks
};

// The bytes of digits that a streamed run holds at most (one block, see above).
inline constexpr std::size_t StromBlockBytes = std::size_t{8} << 20;

// Every solution handed to `empfang` in the order above, as soon as its block is
// known; memory stays within blockBytes (and a search's own state) whatever the
// number of solutions. The progress hook gets the nodes of all blocks so far.
TDurchlauf RechnungDurchlaufen(const TVorbereiteteRechnung& vorbereitet, const TLoesungsEmpfang& empfang,
                               const TRechnungsFortschritt& fortschritt = {},
                               std::size_t blockBytes = StromBlockBytes);

// What a run by blocks does with each run of solutions it hands on: `anzahl`
// solutions, the digits of each (one per variable) after those of the one
// before; returning false stops the run.
using TBlockEmpfang = std::function<bool(const std::uint8_t* ziffern, std::size_t anzahl)>;

// The solutions that a run by blocks hands on at a time: at most this many bytes
// of digits (and at least one solution).
inline constexpr std::size_t StromStueck = std::size_t{16} << 10;

// The same as RechnungDurchlaufen, the solutions handed on in runs: a receiver
// that writes them costs one call per run rather than per solution. Zahl counts
// the solutions of every run handed on, that of a receiver that stopped included.
TDurchlauf RechnungBlockweiseDurchlaufen(const TVorbereiteteRechnung& vorbereitet, const TBlockEmpfang& empfang,
                                         const TRechnungsFortschritt& fortschritt = {},
                                         std::size_t blockBytes = StromBlockBytes);

// The number of solutions, none kept: the search alone. With grenze > 0 it stops
// at that many (Angehalten then). The progress hook also gets the count so far.
using TZaehlFortschritt = std::function<bool(std::uint64_t knoten, std::uint64_t gefunden)>;
TDurchlauf RechnungZaehlen(const TVorbereiteteRechnung& vorbereitet, std::uint64_t grenze = 0,
                           const TZaehlFortschritt& fortschritt = {});

// The number of variables (symbols, then unknowns) and the base of a prepared puzzle.
int VariablenZahl(const TVorbereiteteRechnung& vorbereitet);
int Basis(const TVorbereiteteRechnung& vorbereitet);

// What the rules leave each variable of a prepared puzzle, for searches of their
// own over the same puzzle: the digits it may take (bit d for digit d: the digit
// set or its fixed digit for a symbol, every digit for "?", no 0 where it begins a
// number unless leading zeros are allowed), whether different symbols take
// different digits, and whether a number begins with a literal 0 where that is
// not allowed, so that nothing solves the puzzle.
std::uint64_t ErlaubteZiffern(const TVorbereiteteRechnung& vorbereitet, int variable);
bool SymboleVerschieden(const TVorbereiteteRechnung& vorbereitet);
bool OhneLoesung(const TVorbereiteteRechnung& vorbereitet);

// The character of a digit in a report: 0-9, then A-Z.
char32_t ZiffernZeichen(int ziffer);

// Whether every relation holds for the digits of the variables given (one per
// variable), with exact fractions; the rules (distinct, leading zeros, digit sets)
// are not checked. For tests and for checking a found solution.
bool RelationenErfuellt(const TVorbereiteteRechnung& vorbereitet, const std::uint8_t* ziffern);
