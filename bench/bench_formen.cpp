// The form generators, one puzzle with exactly one solution per iteration, each
// from the next seed (so that the average runs over many different puzzles),
// on one thread:
//
//   Gitter: the 3 x 3 grid of letters, every operator, 2 to 3 digits a number.
//   DivisionBuchstaben: a lettered long division of 4 to 5 digits by 2.
//   DivisionGeruest: a skeleton long division of 4 to 5 digits by 2, "?" cells
//     with the fewest given digits (halving, then each given digit tried).
//   MultiplikationBuchstaben: 3 digits times 2, lettered.
//
// The time per iteration is the time per puzzle; the targets are 50 ms for a grid
// and a lettered division, 1 s for a skeleton.

#include <benchmark/benchmark.h>

#include "Formerfinder.h"

namespace {

TFormOptionen Optionen(TForm form, TSymbolart symbole)
{
    TFormOptionen o;
    o.Form = form;
    o.Symbole = symbole;
    if (form == TForm::Division) {
        o.Erste = {4, 5};
        o.Zweite = {2, 2};
    } else if (form == TForm::Multiplikation) {
        o.Erste = {3, 3};
        o.Zweite = {2, 2};
    }
    return o;
}

void Erfinden(benchmark::State& state, TForm form, TSymbolart symbole)
{
    const TFormOptionen optionen = Optionen(form, symbole);
    std::uint64_t nummer = 0;
    std::size_t gefunden = 0;
    for (auto _ : state) {
        const auto raetsel = FormErfinden(optionen, 20270104, nummer++);
        gefunden += raetsel ? 1 : 0;
        benchmark::DoNotOptimize(raetsel);
    }
    state.counters["gefunden"] = static_cast<double>(gefunden);
}

}  // namespace

BENCHMARK_CAPTURE(Erfinden, Gitter, TForm::Gitter, TSymbolart::Buchstaben)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, GitterBilder, TForm::Gitter, TSymbolart::Bilder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, DivisionBuchstaben, TForm::Division, TSymbolart::Buchstaben)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, DivisionGeruest, TForm::Division, TSymbolart::Fragezeichen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, MultiplikationBuchstaben, TForm::Multiplikation, TSymbolart::Buchstaben)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
