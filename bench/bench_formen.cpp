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
//
//   GitterStufe1, GitterStufe3, DivisionStufe1, DivisionStufe4,
//   DivisionGeruestStufe1bis2, DivisionGeruestStufe4bis5: the same with a
//     range of difficulty (--schwierigkeit), every unique try rated by its
//     explanation and steered by digits given. Targets: 50 ms for a grid and a
//     lettered division of the levels most of them have without help (1 to 3),
//     a second for the others and for a skeleton.
//
//   GitterStufe4, GitterGeruestStufe5, MultiplikationStufe4,
//   DivisionGeruestStufe5, MultiplikationGeruestStufe5: the highest level each
//   reaches, from short numbers (a grid of letters of two-digit numbers added
//   and subtracted). Target: two seconds, so that three puzzles take a few.
//
//   Arbeitsblatt/F: a worksheet of 20 puzzles of form F (0 grid, 1 lettered
//     division, 2 skeleton division) as alphametik --arbeitsblatt makes it on one
//     thread: invented, read back and solved for the filled layouts, set as PDF
//     by cairo and pango into a file in the temporary folder (without starting
//     the program knobelkaefig-arbeitsblatt, a few milliseconds more). Target: a
//     few seconds. Only where the build has the writer (cairo and pango).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "Formerfinder.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Zahlenraetsel.h"
#ifdef MIT_ARBEITSBLATT
#include "Arbeitsblatt.h"
#endif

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

void Erfinden(benchmark::State& state, TForm form, TSymbolart symbole, int von = 1, int bis = 5)
{
    TFormOptionen optionen = Optionen(form, symbole);
    optionen.Schwierigkeit = {von, bis};
    std::uint64_t nummer = 0;
    std::size_t gefunden = 0;
    for (auto _ : state) {
        const auto raetsel = FormErfinden(optionen, 20270104, nummer++);
        gefunden += raetsel ? 1 : 0;
        benchmark::DoNotOptimize(raetsel);
    }
    state.counters["gefunden"] = static_cast<double>(gefunden);
}

#ifdef MIT_ARBEITSBLATT
void Arbeitsblatt(benchmark::State& state)
{
    const auto form = static_cast<TForm>(state.range(0) == 0 ? 0 : 1);
    const TFormOptionen optionen = Optionen(form, state.range(0) == 2 ? TSymbolart::Fragezeichen : TSymbolart::Buchstaben);
    const std::string datei = (std::filesystem::temp_directory_path() / "bench_arbeitsblatt.pdf").string();
    std::uint64_t startwert = 1;
    for (auto _ : state) {
        std::vector<TBlattRaetsel> blatt;
        for (std::uint64_t i = 0; i < 20; ++i) {
            const auto text = FormErfinden(optionen, startwert, i);
            if (!text) {
                state.SkipWithError("nicht gefunden");
                return;
            }
            const auto gelesen = form == TForm::Gitter ? GitterLesen(*text) : SchriftlichLesen(*text);
            const auto& raetsel = std::get<TZahlenraetsel>(gelesen);
            const auto loesung = RechnungLoesen(*std::get<0>(RechnungVorbereiten(raetsel.Rechnung, {})), 1);
            TBlattRaetsel eintrag;
            for (const std::u32string_view zeile : TextZeilen(*text))
                if (!zeile.empty())
                    eintrag.Raetsel.push_back(NachUtf8(zeile));
            for (const std::u32string& zeile : AusgefuelltesRaetsel(raetsel, loesung.Loesung(0)))
                eintrag.Loesung.push_back(NachUtf8(zeile));
            blatt.push_back(eintrag);
        }
        if (ArbeitsblattSchreiben(datei, "Arbeitsblatt", blatt))
            state.SkipWithError("nicht geschrieben");
        ++startwert;
    }
    std::filesystem::remove(datei);
}
#endif

}  // namespace

BENCHMARK_CAPTURE(Erfinden, Gitter, TForm::Gitter, TSymbolart::Buchstaben)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, GitterBilder, TForm::Gitter, TSymbolart::Bilder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, DivisionBuchstaben, TForm::Division, TSymbolart::Buchstaben)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, DivisionGeruest, TForm::Division, TSymbolart::Fragezeichen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, MultiplikationBuchstaben, TForm::Multiplikation, TSymbolart::Buchstaben)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, GitterStufe1, TForm::Gitter, TSymbolart::Buchstaben, 1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, GitterStufe3, TForm::Gitter, TSymbolart::Buchstaben, 3, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, DivisionStufe1, TForm::Division, TSymbolart::Buchstaben, 1, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, DivisionStufe4, TForm::Division, TSymbolart::Buchstaben, 4, 4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, DivisionGeruestStufe1bis2, TForm::Division, TSymbolart::Fragezeichen, 1, 2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, DivisionGeruestStufe4bis5, TForm::Division, TSymbolart::Fragezeichen, 4, 5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, GitterStufe4, TForm::Gitter, TSymbolart::Buchstaben, 4, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, GitterGeruestStufe5, TForm::Gitter, TSymbolart::Fragezeichen, 5, 5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, MultiplikationStufe4, TForm::Multiplikation, TSymbolart::Buchstaben, 4, 4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, DivisionGeruestStufe5, TForm::Division, TSymbolart::Fragezeichen, 5, 5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Erfinden, MultiplikationGeruestStufe5, TForm::Multiplikation, TSymbolart::Fragezeichen, 5, 5)
    ->Unit(benchmark::kMillisecond);

#ifdef MIT_ARBEITSBLATT
BENCHMARK(Arbeitsblatt)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
#endif

BENCHMARK_MAIN();
