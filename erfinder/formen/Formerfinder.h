#pragma once

// The run of the form generators: puzzle after puzzle from one seed, each drawn
// from a random stream of its own, so that a seed gives the same puzzles at any
// number of threads and in any share of the run.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Formoptionen.h"

// Tries per puzzle before a run gives up on it (the sizes and rules may leave no
// puzzle at all, such as a grid of products in base 3).
inline constexpr int FormVersuche = 20000;

// With a range of difficulty, rated tries per puzzle before a run gives up on it
// (each costs an explanation, for a skeleton one per digit taken back): 300 up
// to level 3, which most tries of a form hit; 1000 from level 4 and 2000 for
// level 5 alone, which only a few in a hundred hit even with the sizes steered.
int FormBewertungen(const TStufen& stufen);

// The highest difficulty that the form, its symbols and sizes reach in a few
// seconds for a handful of puzzles, as measured over many seeds: a skeleton
// every level (a grid's only with numbers of two digits or fewer among its
// sizes, else 2); letters and pictures 4 at most (a grid's only where + or −
// and numbers of two digits or more are allowed, else 3). Lettered puzzles
// leave no digit to take back and are rated 2 or 3 for the most part; nested
// case splits do not come out of them.
int HoechsteStufe(const TFormOptionen& optionen);

// Why a range of difficulty starting above HoechsteStufe is refused, in German
// (UTF-8), naming what holds a grid down: "Ein Gitter dieser Größe als Gerüst
// erreicht Schwierigkeit 3-5 nicht; höchstens 2."; nullopt where the range is
// reached.
std::optional<std::string> StufeUnerreichbar(const TFormOptionen& optionen);

// Puzzle `nummer` (from 0) of the seed: tries of the form's generator until one
// makes a puzzle with exactly one solution (Formbeschriftung.h), rated inside
// the range asked; nullopt after FormVersuche tries or FormBewertungen rated ones,
// at once when the range starts above HoechsteStufe, or as soon as `halt` (when
// given) is set, which is looked at before every try.
std::optional<std::u32string> FormErfinden(const TFormOptionen& optionen, std::uint64_t startwert,
                                           std::uint64_t nummer, const std::atomic<bool>* halt = nullptr);

// A seed nobody chose, for a run without one: the clock, mixed with the
// system's random device.
std::uint64_t Uhrstartwert();

struct TFormlauf {
    std::uint64_t Startwert = 0;
    std::uint64_t Anzahl = 1;
    // Share Teil of Teile (from 1): the puzzles Anzahl·(Teil-1)/Teile up to
    // before Anzahl·Teil/Teile, so that the shares one after the other are the
    // whole run.
    std::uint64_t Teil = 1;
    std::uint64_t Teile = 1;
    unsigned Threads = 1;
    // Set from another thread, it stops the run within a try of the generator
    // (a window's Abbrechen); the puzzle being invented is then not handed over.
    const std::atomic<bool>* Halt = nullptr;
};

// Invents the puzzles of the run's share with `Threads` threads (the calling
// one among them) and hands each to `schreiben` in the order of their numbers,
// from the calling thread; when `schreiben` returns false (say, after a puzzle
// that was not found) or `Halt` is set, the run stops.
void FormenErfinden(const TFormOptionen& optionen, const TFormlauf& lauf,
                    const std::function<bool(std::uint64_t nummer, const std::optional<std::u32string>& raetsel)>& schreiben);
