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
//   flows. Before the work was cut into pieces of extensions (512, now by the
//   sums they may reach), not one puzzle came within minutes (the first
//   summand's rows were one unit).
//
//   Teilen/Englisch: the cut of Debian's whole English list (72,101 usable words,
//   2 to 3 summands) into 64 shards by estimated work, which every shard of
//   --teil does before it starts; a fraction of a second.
//
//   GrosseListe: a list of 10 MB made here, 1.43 million random words of 3 to 9
//   letters a to z (1.2 million distinct), read line by line as the companion
//   reads a file, and its first 5 puzzles of 2 summands (--hoechstens 5
//   --summanden 2): how soon the output of a large list begins. ListeBytes: the
//   memory of the read list. The same list as a file, for the companion under
//   /usr/bin/time -v (the words of tests/cli's memory test are its first 4 MB):
//     python3 -c 'import sys
//     s, n, M = 28, 0, 2**64
//     while n < 10**7:
//         s = (s * 6364136223846793005 + 1442695040888963407) % M
//         w = ""
//         for _ in range(3 + (s >> 33) % 7):
//             s = (s * 6364136223846793005 + 1442695040888963407) % M
//             w += chr(97 + (s >> 33) % 26)
//         sys.stdout.write(w + "\n"); n += len(w) + 1' > liste10.txt
//   Before the words were held as a byte a letter, the sums' letters side by
//   side and the units cut by the sums their rows reach, the companion took 28 s
//   (on 15 cores) and 1.28 GB for it: the first unit held 513 rows of two
//   summands that reach up to a million sums each, and every word was a string
//   of its own, copied for the repeats and the sums. Now it takes 0.8 s and
//   42 MB.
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
#include <string_view>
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

// The words of GrosseListe: random words of 3 to 9 letters a to z from a fixed
// sequence (a 64-bit LCG), one a line, until the text has `bytes` bytes.
std::string ZufallsListe(std::size_t bytes)
{
    std::string text;
    std::uint64_t zustand = 28;
    const auto zufall = [&zustand](std::uint64_t n) {
        zustand = zustand * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((zustand >> 33) % n);
    };
    while (text.size() < bytes) {
        for (int laenge = 3 + zufall(7); laenge > 0; --laenge)
            text.push_back(static_cast<char>('a' + zufall(26)));
        text.push_back('\n');
    }
    return text;
}

void GrosseListe(benchmark::State& state)
{
    static const std::string text = ZufallsListe(10'000'000);
    TErfinderOptionen optionen;
    optionen.MinSummanden = 2;
    optionen.MaxSummanden = 2;
    optionen.Hoechstens = 5;
    std::size_t woerter = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        TWortvorrat vorrat;
        for (std::size_t anfang = 0; anfang < text.size();) {
            const std::size_t ende = text.find('\n', anfang);
            vorrat.ZeileNehmen(std::string_view(text).substr(anfang, ende - anfang));
            anfang = ende + 1;
        }
        vorrat.Abschliessen();
        std::size_t zeichen = 0;
        Erfinden(vorrat.Liste(), optionen, [&zeichen](const std::u32string& e) { zeichen += e.size(); });
        benchmark::DoNotOptimize(zeichen);
        woerter = vorrat.Liste().size();
        bytes = vorrat.Liste().Bytes();
    }
    state.counters["Woerter"] = static_cast<double>(woerter);
    state.counters["ListeBytes"] = static_cast<double>(bytes);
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
BENCHMARK(GrosseListe)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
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
