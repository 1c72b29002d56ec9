// The companion's report against the floor of the enumeration: ABCDEFGHIJ=ABCDEFGHIJ
// has 3,265,920 solutions, a report of 263 MB, so its cost is that of writing the
// report. "BodenMal" is the report's CPU time (user and system, the writes
// included) in multiples of the floor's (median of five passes measured once):
//   Blockweise   the companion's own job, each block filled into a large buffer
//                from a byte template, written in large writes to /dev/null;
//   Zeilenweise  the report line by line from the stored solutions, each line
//                converted to UTF-8 and written through stdio, as the companion
//                did before.
//
// Other shapes, '???+???=1???' (489,600 solutions; '????+????=1????' is the same
// shape with a hundred times as many), "ns_je_Loesung" the CPU time per solution:
//   Strom        the companion's report of every shape: the engine streams the
//                solutions in sorted runs, each solution written from a byte
//                template;
//   Gesammelt    as the companion did before: every solution collected and
//                sorted, then each block built as lines, converted to UTF-8;
//   Gestroemt    the engine's stream alone (search, collection, sort, runs),
//                nothing written;
//   NurSchreiben the template alone, over the solutions collected beforehand;
//   NurZaehlen   the search alone (--nur-anzahl), the floor of all.
// The addition's "AlleLoesungen" gives the same counter for comparison.
//   bench_bericht --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "EinAus.h"
#include "LangeWoerter.h"
#include "Loeser.h"
#include "Loesen.h"
#include "Odometerboden.h"
#include "Rechnen.h"
#include "Rechnung.h"
#include "Rechnungsbericht.h"
#include "Rechnungssuche.h"
#include "Text.h"

namespace {

struct TAufgabe {
    std::vector<std::u32string> summanden;
    std::u32string summe;
};

TAufgabe Aufgabe(int nummer)
{
    switch (nummer) {
    case 0: return {{U"SEND", U"MORE"}, U"MONEY"};
    case 1:
        return {LangeWoerter, LangeWoerterSumme};
    default: return {{U"ABCDEFGHIJ"}, U"ABCDEFGHIJ"};
    }
}

double CpuSekunden()
{
    timespec zeit{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &zeit);
    return static_cast<double>(zeit.tv_sec) + static_cast<double>(zeit.tv_nsec) * 1e-9;
}

double BodenCpuSekunden()
{
    static const double sekunden = [] {
        std::vector<double> zeiten;
        for (int i = 0; i < 5; ++i) {
            std::array<std::uint8_t, 11> ziffern{};
            const double anfang = CpuSekunden();
            benchmark::DoNotOptimize(Odometerboden(ziffern));
            zeiten.push_back(CpuSekunden() - anfang);
        }
        std::sort(zeiten.begin(), zeiten.end());
        return zeiten[2];
    }();
    return sekunden;
}

int Nullgeraet()
{
    static const int fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    return fd;
}

void Boden(benchmark::State& state)
{
    std::array<std::uint8_t, 11> ziffern{};
    for (auto _ : state)
        benchmark::DoNotOptimize(Odometerboden(ziffern));
}

void Blockweise(benchmark::State& state, int nummer)
{
    const TAufgabe a = Aufgabe(nummer);
    TDateiausgabe bericht(Nullgeraet(), 1 << 18, "/dev/null");
    TDateiausgabe meldungen(Nullgeraet(), 1 << 12, "/dev/null");
    const double boden = BodenCpuSekunden();
    const double anfang = CpuSekunden();
    for (auto _ : state)
        benchmark::DoNotOptimize(AufgabeLoesen(a.summanden, a.summe, bericht, meldungen));
    state.counters["BodenMal"] = (CpuSekunden() - anfang) / static_cast<double>(state.iterations()) / boden;
    if (nummer == 2)
        state.counters["ns_je_Loesung"] = (CpuSekunden() - anfang) * 1e9 / static_cast<double>(state.iterations())
            / 3265920.0;
}

constexpr std::u32string_view AndereForm = U"?\?\?+?\?\?=1?\?\?";
constexpr double AndereFormLoesungen = 489600;

void NsJeLoesung(benchmark::State& state, double anfang)
{
    state.counters["ns_je_Loesung"] =
        (CpuSekunden() - anfang) * 1e9 / static_cast<double>(state.iterations()) / AndereFormLoesungen;
}

void Strom(benchmark::State& state)
{
    TDateiausgabe bericht(Nullgeraet(), 1 << 18, "/dev/null");
    TDateiausgabe meldungen(Nullgeraet(), 1 << 12, "/dev/null");
    const double anfang = CpuSekunden();
    for (auto _ : state)
        benchmark::DoNotOptimize(RechnungLoesenUndBerichten(AndereForm, {}, bericht, meldungen));
    NsJeLoesung(state, anfang);
}

void Gesammelt(benchmark::State& state)
{
    TDateiausgabe bericht(Nullgeraet(), 1 << 18, "/dev/null");
    const TRechnung rechnung = std::get<TRechnung>(RechnungLesen(AndereForm));
    const auto vorbereitet = std::get<0>(RechnungVorbereiten(rechnung, {}));
    const double anfang = CpuSekunden();
    for (auto _ : state) {
        const TRechnungsLoesungen loesungen = RechnungLoesen(*vorbereitet);
        for (std::size_t i = 0; i < loesungen.Anzahl(); ++i) {
            std::string block;
            for (const std::u32string& zeile : LoesungsBlock(rechnung, loesungen.Loesung(i), i + 1)) {
                block += NachUtf8(zeile);
                block += '\n';
            }
            bericht.Schreiben(block);
        }
        bericht.Leeren();
    }
    NsJeLoesung(state, anfang);
}

void Gestroemt(benchmark::State& state)
{
    const TRechnung rechnung = std::get<TRechnung>(RechnungLesen(AndereForm));
    const auto vorbereitet = std::get<0>(RechnungVorbereiten(rechnung, {}));
    const double anfang = CpuSekunden();
    for (auto _ : state) {
        std::uint64_t summe = 0;
        RechnungBlockweiseDurchlaufen(*vorbereitet, [&summe](const std::uint8_t* ziffern, std::size_t anzahl) {
            summe += ziffern[0] + anzahl;
            return true;
        });
        benchmark::DoNotOptimize(summe);
    }
    NsJeLoesung(state, anfang);
}

void NurSchreiben(benchmark::State& state)
{
    TDateiausgabe bericht(Nullgeraet(), 1 << 18, "/dev/null");
    const TRechnung rechnung = std::get<TRechnung>(RechnungLesen(AndereForm));
    const TRechnungsLoesungen loesungen = RechnungLoesen(*std::get<0>(RechnungVorbereiten(rechnung, {})));
    const double anfang = CpuSekunden();
    for (auto _ : state) {
        TBlockVorlage vorlage(rechnung, 10);
        for (std::size_t i = 0; i < loesungen.Anzahl(); ++i)
            bericht.Einsetzen(vorlage.HoechstGroesse(),
                              [&](char* ziel) { return vorlage.Schreiben(ziel, loesungen.Loesung(i)); });
        bericht.Leeren();
    }
    NsJeLoesung(state, anfang);
}

void NurZaehlen(benchmark::State& state)
{
    const TRechnung rechnung = std::get<TRechnung>(RechnungLesen(AndereForm));
    const auto vorbereitet = std::get<0>(RechnungVorbereiten(rechnung, {}));
    const double anfang = CpuSekunden();
    for (auto _ : state)
        benchmark::DoNotOptimize(RechnungZaehlen(*vorbereitet).Zahl);
    NsJeLoesung(state, anfang);
}

void Zeilenweise(benchmark::State& state, int nummer)
{
    const TAufgabe a = Aufgabe(nummer);
    std::FILE* ziel = ::fdopen(::dup(Nullgeraet()), "w");
    const double boden = BodenCpuSekunden();
    const double anfang = CpuSekunden();
    for (auto _ : state) {
        TLoeser l;
        if (l.Vorbereiten(a.summanden, a.summe) || l.WortTabellenBauen()) {
            state.SkipWithError("refused");
            break;
        }
        l.LaufBeginnen();
        l.LoesungGemeldet = [&l, ziel](std::int32_t k) {
            const TProtokoll& protokoll = *l.Protokoll;
            const std::size_t erste = static_cast<std::size_t>(k - 1) * protokoll.ZeilenJeLoesung();
            for (std::size_t i = erste; i < erste + protokoll.ZeilenJeLoesung(); ++i) {
                const std::string bytes = NachUtf8(protokoll.Zeile(i)) + "\n";
                std::fwrite(bytes.data(), 1, bytes.size(), ziel);
            }
        };
        l.Permutieren(l.SymbolZahl(), 10);
        std::fflush(ziel);
    }
    state.counters["BodenMal"] = (CpuSekunden() - anfang) / static_cast<double>(state.iterations()) / boden;
    std::fclose(ziel);
}

}  // namespace

BENCHMARK(Boden)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Blockweise, SendMoreMoney, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Blockweise, LangeWoerter18, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Blockweise, AlleLoesungen, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Zeilenweise, AlleLoesungen, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(Strom)->Unit(benchmark::kMillisecond);
BENCHMARK(Gesammelt)->Unit(benchmark::kMillisecond);
BENCHMARK(Gestroemt)->Unit(benchmark::kMillisecond);
BENCHMARK(NurSchreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(NurZaehlen)->Unit(benchmark::kMillisecond);
