// The puzzle inventor on its two yardsticks, each with 1 and 2 threads:
//
//   Malersummen: 2 or 3 distinct painters' surnames summing to another painter
//   (tools/wortlisten/maler.txt, 195 names), the longest theme search of the
//   maintenance tool. Before the inventor, the tool took 88.5 s to 135 s on one
//   core of an otherwise idle machine for it (1,402,448 puzzles solved to the end,
//   80,351 printed); the machine's speed drifts, so compare runs back to back.
//
//   MalerSummanden/1/K/W: exactly K distinct names of the first W painters, for
//   the share the window filter rejects and the time per counted candidate by
//   number of summands (2 and 3 of all 195, 4 of the first 60, which skip the
//   filter): about 47 % and 12 % of the candidates that reach the filter
//   rejected, 5.7, 12.9 and 14 us per counted candidate.
//
//   MalerSummanden/1/K/W/2: the same with Schwierigkeit 2, every unique puzzle
//   rated by the explanation (SchwierigkeitHoechstens, which stops once a
//   puzzle is seen to be harder): the cost of the rating on top of the search,
//   about 0.2 to 0.3 ms per unique puzzle (2 summands 1.6 s instead of 0.32 s,
//   6,633 puzzles rated and 692 kept; 3 summands 28 s instead of 6.7 s).
//
//   Englisch/N: every N-th line of Debian's English word list
//   (/usr/share/dict/american-english, package wamerican) with 2 summands; skipped
//   when the file is missing. N = 200 runs in about a second; N = 20 (3,653
//   usable words, 258 million candidates) is registered only when
//   KNOBEL_ENGLISCH_20 is set, since it runs for minutes: the count of the 58
//   million candidates that pass the window filter, about 6 us each, bounds the
//   run (about 170 s on 2 threads, 318 s on 1; 234 s and 464 s before the
//   filter, back to back on the same shared machine). Of the count's time on
//   N = 20, half goes to the 25 million candidates of ten letters that pass the
//   filter but have no solution (about 400 nodes each), 59 % to all without a
//   solution, 18 % to those with exactly one and 24 % to those with more; the
//   whole run is about three quarters count, 15 % the loop over the sums and 8 %
//   the filter.
//
//   DeutschErste/N: the first N puzzles of 2 or 3 summands from Debian's German
//   word list (/usr/share/dict/ngerman, package wngerman, 265,356 usable words),
//   stopped by Hoechstens; skipped when the file is missing. The whole run would
//   take hundreds of thousands of years; what counts is how soon the output
//   flows. Before the work was cut into pieces of 512 extensions, not one puzzle
//   came within minutes (the first summand's rows were one unit).
//
//   Teilen/Englisch: the cut of Debian's whole English list (72,101 usable words,
//   2 to 3 summands) into 64 shards by estimated work, which every shard of
//   --teil does before it starts; a fraction of a second.
//
//   Schaetzen/Englisch: --schaetzen on the whole English list, 2 to 3 summands:
//   given two seconds, it must stay near them (counters: the rows drawn, the
//   candidates estimated and their relative error).
//
// Counters: the candidates (Kandidaten), those the filter of column windows
// rejected (Verworfen) and those the count searched (Gezaehlt; the others were
// answered at once from their weights), the puzzles found, the candidates per
// second and the time per counted candidate (SJeGezaehlt, the whole run's time
// divided by them).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Erfinder.h"
#include "Wortvorrat.h"

namespace {

std::vector<std::u32string> Lesen(const std::string& pfad, int jedeNte)
{
    std::ifstream datei(pfad);
    TWortvorrat vorrat;
    int nummer = 0;
    for (std::string zeile; std::getline(datei, zeile); ++nummer)
        if (nummer % jedeNte == 0)
            vorrat.ZeileNehmen(zeile);
    return vorrat.Woerter();
}

void Laufen(benchmark::State& state, const std::vector<std::u32string>& woerter, TErfinderOptionen optionen)
{
    optionen.Threads = static_cast<unsigned>(state.range(0));
    TErfinderStand stand;
    for (auto _ : state) {
        std::size_t zeichen = 0;
        stand = Erfinden(woerter, optionen, [&zeichen](const std::u32string& e) { zeichen += e.size(); });
        benchmark::DoNotOptimize(zeichen);
    }
    state.counters["Woerter"] = static_cast<double>(woerter.size());
    state.counters["Kandidaten"] = static_cast<double>(stand.Kandidaten);
    state.counters["Verworfen"] = static_cast<double>(stand.Verworfen);
    state.counters["Gezaehlt"] = static_cast<double>(stand.Gezaehlt);
    // Time per candidate that reached the count (the whole run's, divided).
    state.counters["SJeGezaehlt"] = benchmark::Counter(
        static_cast<double>(stand.Gezaehlt) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["Gefunden"] = static_cast<double>(stand.Gefunden);
    state.counters["KandidatenJeS"] =
        benchmark::Counter(static_cast<double>(stand.Kandidaten) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

void Malersummen(benchmark::State& state)
{
    static const auto maler = Lesen(WORTLISTEN "/maler.txt", 1);
    TErfinderOptionen optionen;
    optionen.MinSummanden = 2;
    optionen.MaxSummanden = 3;
    optionen.Verschieden = true;
    Laufen(state, maler, optionen);
}

// Exactly K distinct painters' names of the first W of the list, for the filter
// and the count by number of summands (Verworfen, Gezaehlt, SJeGezaehlt).
void MalerSummanden(benchmark::State& state)
{
    static const auto maler = Lesen(WORTLISTEN "/maler.txt", 1);
    const auto woerter = std::vector<std::u32string>(
        maler.begin(), maler.begin() + std::min<std::ptrdiff_t>(state.range(2), static_cast<std::ptrdiff_t>(maler.size())));
    TErfinderOptionen optionen;
    optionen.MinSummanden = static_cast<int>(state.range(1));
    optionen.MaxSummanden = optionen.MinSummanden;
    optionen.Verschieden = true;
    optionen.Schwierigkeit = static_cast<int>(state.range(3));
    Laufen(state, woerter, optionen);
}

constexpr const char* Englisch = "/usr/share/dict/american-english";

void EnglischJedesNte(benchmark::State& state, int jedeNte)
{
    if (!std::ifstream(Englisch)) {
        state.SkipWithError("/usr/share/dict/american-english fehlt (Paket wamerican)");
        for (auto _ : state) {
        }
        return;
    }
    const auto woerter = Lesen(Englisch, jedeNte);
    TErfinderOptionen optionen;
    optionen.MinSummanden = 2;
    optionen.MaxSummanden = 2;
    Laufen(state, woerter, optionen);
}

constexpr const char* Deutsch = "/usr/share/dict/ngerman";

void DeutschErste(benchmark::State& state)
{
    if (!std::ifstream(Deutsch)) {
        state.SkipWithError("/usr/share/dict/ngerman fehlt (Paket wngerman)");
        for (auto _ : state) {
        }
        return;
    }
    static const auto woerter = Lesen(Deutsch, 1);
    TErfinderOptionen optionen;
    optionen.Hoechstens = static_cast<std::uint64_t>(state.range(1));
    Laufen(state, woerter, optionen);
}

void Teilen(benchmark::State& state)
{
    if (!std::ifstream(Englisch)) {
        state.SkipWithError("/usr/share/dict/american-english fehlt (Paket wamerican)");
        for (auto _ : state) {
        }
        return;
    }
    static const auto woerter = Lesen(Englisch, 1);
    TErfinderOptionen optionen;
    optionen.Teile = 64;
    optionen.Teil = 64;
    int erster = 0;
    for (auto _ : state) {
        erster = ErsteSummanden(woerter, optionen).first;
        benchmark::DoNotOptimize(erster);
    }
    state.counters["Woerter"] = static_cast<double>(woerter.size());
    state.counters["ErsterDesLetzten"] = erster;
}

void Schaetzen(benchmark::State& state)
{
    if (!std::ifstream(Englisch)) {
        state.SkipWithError("/usr/share/dict/american-english fehlt (Paket wamerican)");
        for (auto _ : state) {
        }
        return;
    }
    static const auto woerter = Lesen(Englisch, 1);
    TSchaetzung schaetzung;
    for (auto _ : state)
        schaetzung = Schaetzen(woerter, TErfinderOptionen{}, 2.0);
    state.counters["Stichproben"] = static_cast<double>(schaetzung.Stichproben);
    state.counters["Kandidaten"] = schaetzung.Kandidaten;
    state.counters["Fehler"] = schaetzung.Fehler;
}

}  // namespace

BENCHMARK(Teilen)->Unit(benchmark::kMillisecond);
BENCHMARK(Schaetzen)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(DeutschErste)->Args({2, 1000})->Args({2, 10000})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(Malersummen)->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(MalerSummanden)->Args({1, 2, 195, 0})->Args({1, 3, 195, 0})->Args({1, 4, 60, 0})->Args({1, 2, 195, 2})->Args({1, 3, 195, 2})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(EnglischJedesNte, 200, 200)->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    if (std::getenv("KNOBEL_ENGLISCH_20") != nullptr)
        benchmark::RegisterBenchmark("EnglischJedesNte/20", EnglischJedesNte, 20)
            ->Arg(1)
            ->Arg(2)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
