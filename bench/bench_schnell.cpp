// The fast search (the default of Permutieren) next to the odometer: the floor of
// the enumeration (bare swaps), the odometer's search and the fast search on the
// same puzzles, in one run. Each fast benchmark also reports "xBoden": how many
// times faster it is than the floor as measured once at start (median of five
// passes). ABCDEFGHIJ=ABCDEFGHIJ, where 3,265,920 assignments are solutions, shows
// the other end: there the cost is that of reporting them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Eintrag.h"
#include "Odometerboden.h"
#include "LangeWoerter.h"
#include "Loeser.h"
#include "Sammlung.h"

namespace {

struct TAufgabe {
    std::vector<std::u32string> summanden;
    std::u32string summe;
};

double BodenSekunden()
{
    static const double sekunden = [] {
        std::vector<double> zeiten;
        for (int i = 0; i < 5; ++i) {
            std::array<std::uint8_t, 11> ziffern{};
            const auto anfang = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Odometerboden(ziffern));
            zeiten.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
        }
        std::sort(zeiten.begin(), zeiten.end());
        return zeiten[2];
    }();
    return sekunden;
}

// About 200 summands of 3 to 8 letters over ten letters, built from a fixed
// assignment so that it has a solution; every letter meets in the units column.
TAufgabe ZweihundertSummanden()
{
    const std::u32string buchstaben = U"KNOBELWURF";  // digit d is letter d
    std::mt19937 zufall(1234);
    TAufgabe a;
    std::int64_t summe = 0;
    for (int i = 0; i < 200; ++i) {
        std::u32string wort;
        std::int64_t wert = 0;
        const auto laenge = 3 + zufall() % 6;
        for (std::size_t j = 0; j < laenge; ++j) {
            const auto ziffer = j == 0 ? 1 + zufall() % 9 : zufall() % 10;
            wort.push_back(buchstaben[ziffer]);
            wert = wert * 10 + static_cast<std::int64_t>(ziffer);
        }
        summe += wert;
        a.summanden.push_back(std::move(wort));
    }
    for (char c : std::to_string(summe))
        a.summe.push_back(buchstaben[static_cast<std::size_t>(c - '0')]);
    return a;
}

TAufgabe Aufgabe(int nummer)
{
    switch (nummer) {
    case 0: return {{U"SEND", U"MORE"}, U"MONEY"};
    case 1: return {{U"NUM", U"BER"}, U"PLAY"};
    case 2: return {{U"CP", U"IS", U"FUN"}, U"TRUE"};
    case 3:
        return {LangeWoerter, LangeWoerterSumme};
    case 5: return {{U"ABCDEFGHIJ"}, U"ABCDEFGHIJ"};
    default: return ZweihundertSummanden();
    }
}

bool Vorbereitet(TLoeser& l, const TAufgabe& a)
{
    return !l.Vorbereiten(a.summanden, a.summe) && !l.WortTabellenBauen();
}

void Boden(benchmark::State& state)
{
    std::array<std::uint8_t, 11> ziffern{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Odometerboden(ziffern));
}

void Odometer(benchmark::State& state, int nummer)
{
    TLoeser l;
    if (!Vorbereitet(l, Aufgabe(nummer))) {
        state.SkipWithError("refused");
        return;
    }
    for (auto _ : state) {
        l.LaufBeginnen();
        benchmark::DoNotOptimize(l.PermutierenOdometer(l.SymbolZahl(), 10));
    }
    state.counters["Loesungen"] = l.LoesungsZahl;
}

void Schnell(benchmark::State& state, int nummer)
{
    TLoeser l;
    if (!Vorbereitet(l, Aufgabe(nummer))) {
        state.SkipWithError("refused");
        return;
    }
    const double boden = BodenSekunden();
    const auto anfang = std::chrono::steady_clock::now();
    for (auto _ : state) {
        l.LaufBeginnen();
        benchmark::DoNotOptimize(l.Permutieren(l.SymbolZahl(), 10));
    }
    const double eigen = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count()
        / static_cast<double>(state.iterations());
    state.counters["Loesungen"] = l.LoesungsZahl;
    state.counters["xBoden"] = boden / eigen;
}

// The whole built-in collection, each puzzle prepared and searched as the window
// does it. "xBodenMin" is the floor divided by the slowest search (its best of all
// iterations) among the puzzles of 9 or 10 symbols with at most 10 solutions.
void GanzeSammlung(benchmark::State& state)
{
    std::vector<TEintragTeile> aufgaben;
    for (const auto& eintrag : Sammlung())
        if (eintrag.find(U"//") == std::u32string::npos)
            aufgaben.push_back(EintragZerlegen(eintrag));
    std::vector<double> besteZeit(aufgaben.size(), 1e9);
    std::vector<bool> schwer(aufgaben.size(), false);
    std::int64_t loesungen = 0;
    for (auto _ : state) {
        loesungen = 0;
        for (std::size_t i = 0; i < aufgaben.size(); ++i) {
            const auto& a = aufgaben[i];
            TLoeser l;
            if (l.Vorbereiten(a.Summanden, a.Summe) || l.WortTabellenBauen())
                continue;
            l.LaufBeginnen();
            const auto anfang = std::chrono::steady_clock::now();
            l.Permutieren(l.SymbolZahl(), 10);
            besteZeit[i] = std::min(
                besteZeit[i], std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
            schwer[i] = l.SymbolZahl() >= 9 && l.LoesungsZahl <= 10;
            loesungen += l.LoesungsZahl;
        }
    }
    double langsamste = 0;
    for (std::size_t i = 0; i < aufgaben.size(); ++i)
        if (schwer[i])
            langsamste = std::max(langsamste, besteZeit[i]);
    state.counters["Aufgaben"] = static_cast<double>(aufgaben.size());
    state.counters["Loesungen"] = static_cast<double>(loesungen);
    if (langsamste > 0)
        state.counters["xBodenMin"] = BodenSekunden() / langsamste;
}

}  // namespace

BENCHMARK(Boden)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Odometer, SendMoreMoney, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Odometer, LangeWoerter18, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Odometer, Zweihundert, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Odometer, AlleLoesungen, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Schnell, SendMoreMoney, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Schnell, NumBerPlay, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Schnell, CpIsFunTrue, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Schnell, LangeWoerter18, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Schnell, Zweihundert, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Schnell, AlleLoesungen, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(GanzeSammlung)->Unit(benchmark::kMillisecond);
