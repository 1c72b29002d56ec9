// The explanation (erklaerung/) over the whole built-in collection, as
// `alphametik --liste | alphametik --loesungsweg` asks for it (reading and the
// engine's search for the solutions included), and of single puzzles: the entry
// puzzle, a hinted one, a product, and the layouts of paper redrawn in their own
// form: janko.at's grid, a lettered and a skeleton division, a multiplication.
//   bench_erklaerung --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "Eintrag.h"
#include "Erklaerung.h"
#include "Rechnung.h"
#include "Sammlung.h"
#include "Text.h"
#include "Zahlenraetsel.h"

namespace {

void GanzeSammlung(benchmark::State& state)
{
    std::size_t zeilen = 0;
    for (auto _ : state) {
        zeilen = 0;
        for (const auto& eintrag : Sammlung()) {
            if (IstKopfzeile(eintrag))
                continue;
            const auto erklaerung = ErklaerungFinden(std::get<TRechnung>(RechnungLesen(eintrag)), TRegeln{});
            zeilen += erklaerung ? erklaerung->Zeilen.size() : 0;
        }
        benchmark::DoNotOptimize(zeilen);
    }
    state.counters["Zeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(GanzeSammlung)->Unit(benchmark::kMillisecond);

void Einzeln(benchmark::State& state, std::u32string text, TRegeln regeln)
{
    const TRechnung rechnung = std::get<TRechnung>(RechnungLesen(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(ErklaerungFinden(rechnung, regeln));
}

TRegeln Vorgabe(char32_t zeichen, int ziffer)
{
    TRegeln r;
    r.Vorgaben.emplace_back(zeichen, ziffer);
    return r;
}

BENCHMARK_CAPTURE(Einzeln, SendMoreMoney, U"SEND+MORE=MONEY", TRegeln{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Einzeln, WrongMitO0, U"WRONG+WRONG=RIGHT", Vorgabe(U'O', 0))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Einzeln, HipHipHurray, U"HIP*HIP=HURRAY", TRegeln{})->Unit(benchmark::kMicrosecond);

// A layout of paper, explained and redrawn in its own form.
void Layout(benchmark::State& state, const char* datei)
{
    std::ifstream ein(std::string(BEISPIELE "/") + datei);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    const std::u32string text = *AusUtf8(inhalt.str());
    const auto gelesen = std::string(datei).starts_with("gitter") ? GitterLesen(text) : SchriftlichLesen(text);
    const TZahlenraetsel& raetsel = std::get<TZahlenraetsel>(gelesen);
    for (auto _ : state)
        benchmark::DoNotOptimize(ErklaerungFinden(raetsel, TRegeln{}));
}
BENCHMARK_CAPTURE(Layout, Gitter, "gitter-buchstaben.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Layout, Division, "division-buchstaben.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Layout, DivisionFragezeichen, "division-unbekannt.txt")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Layout, Multiplikation, "multiplikation-buchstaben.txt")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
