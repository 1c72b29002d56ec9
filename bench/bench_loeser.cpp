// Cost of the odometer search against the bare enumeration it is built on.
//   bench_loeser --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "LangeWoerter.h"
#include "Loeser.h"
#include "Odometerboden.h"

namespace {

// The bare enumeration: the floor of any search in this order.
void BM_OdometerBoden(benchmark::State& state)
{
    std::array<std::uint8_t, 11> ziffern{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Odometerboden(ziffern));
}
BENCHMARK(BM_OdometerBoden)->Unit(benchmark::kMillisecond);

void Suchen(benchmark::State& state, const std::vector<std::u32string>& summanden, const std::u32string& summe)
{
    TLoeser l;
    if (l.Vorbereiten(summanden, summe) || l.WortTabellenBauen()) {
        state.SkipWithError("Aufgabe abgelehnt");
        return;
    }
    for (auto _ : state) {
        l.LaufBeginnen();
        l.PermutierenOdometer(l.SymbolZahl(), 10);
        benchmark::DoNotOptimize(l.LoesungsZahl);
    }
    state.counters["Loesungen"] = l.LoesungsZahl;
    state.counters["Bewertungen"] = l.Zaehler;
}

// About 200 summands over ten letters: the ten rotations of ABCDEFGHIJ, each
// twenty times, and a sum word that no assignment can reach.
std::vector<std::u32string> ZweihundertSummanden()
{
    const std::u32string buchstaben = U"ABCDEFGHIJ";
    std::vector<std::u32string> summanden;
    for (int runde = 0; runde < 20; ++runde)
        for (std::size_t r = 0; r < buchstaben.size(); ++r)
            summanden.push_back(buchstaben.substr(r) + buchstaben.substr(0, r));
    return summanden;
}

void BM_SendMoreMoney(benchmark::State& state) { Suchen(state, {U"SEND", U"MORE"}, U"MONEY"); }
BENCHMARK(BM_SendMoreMoney)->Unit(benchmark::kMillisecond);

void BM_AchtzehnLangeSummanden(benchmark::State& state) { Suchen(state, LangeWoerter, LangeWoerterSumme); }
BENCHMARK(BM_AchtzehnLangeSummanden)->Unit(benchmark::kMillisecond);

void BM_ZweihundertSummanden(benchmark::State& state) { Suchen(state, ZweihundertSummanden(), U"JIHGFEDCBAJ"); }
BENCHMARK(BM_ZweihundertSummanden)->Unit(benchmark::kMillisecond);

void BM_ZehntausendSummanden128Bit(benchmark::State& state)
{
    Suchen(state, std::vector<std::u32string>(10000, U"ABCDEFGHIJABCDE"), U"ABCDEFGHIJ");
}
BENCHMARK(BM_ZehntausendSummanden128Bit)->Unit(benchmark::kMillisecond);

}  // namespace
