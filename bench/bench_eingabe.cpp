// Huge inputs: a line of ten megabytes is refused for too many symbols in about
// the time that reading it takes, since the symbols are collected only up to the
// eleventh.
//   bench_eingabe --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <string>

#include "Eintrag.h"
#include "Loeser.h"
#include "Text.h"

namespace {

// An entry of one summand of ten megabytes of UTF-8 and the sum "A": every code
// point from U+0100 on (no surrogates) in turn, over a million distinct
// characters, repeated until the line is full.
const std::string& ZehnMegabyteZeile()
{
    static const std::string zeile = [] {
        constexpr std::size_t Groesse = 10 * 1000 * 1000;
        std::u32string zeichen;
        std::string bytes;
        char32_t c = 0x100;
        while (bytes.size() < Groesse) {
            zeichen.assign(1, c);
            bytes += NachUtf8(zeichen);
            c = c == 0xD7FF ? 0xE000 : (c == 0x10FFFF ? 0x100 : c + 1);
        }
        return bytes + "=A";
    }();
    return zeile;
}

// Reading: the line decoded into code points, as the companion reads every line.
void BM_ZeileLesen(benchmark::State& state)
{
    const std::string& zeile = ZehnMegabyteZeile();
    for (auto _ : state) {
        const auto eintrag = AusUtf8(zeile);
        benchmark::DoNotOptimize(eintrag->data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(zeile.size()));
}
BENCHMARK(BM_ZeileLesen)->Unit(benchmark::kMillisecond);

// Reading, splitting into summands and sum, and the checks up to the refusal.
void BM_ZuvieleSymboleAblehnen(benchmark::State& state)
{
    const std::string& zeile = ZehnMegabyteZeile();
    for (auto _ : state) {
        const auto eintrag = AusUtf8(zeile);
        const TEintragTeile teile = EintragZerlegen(*eintrag);
        TLoeser l;
        const auto ablehnung = l.Vorbereiten(teile.Summanden, teile.Summe);
        if (ablehnung != TextZuvieleSymbole) {
            state.SkipWithError("not refused for too many symbols");
            break;
        }
        benchmark::DoNotOptimize(l.Symbole.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(zeile.size()));
}
BENCHMARK(BM_ZuvieleSymboleAblehnen)->Unit(benchmark::kMillisecond);

}  // namespace
