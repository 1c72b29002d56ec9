// The engine for puzzles of every shape against the bare enumeration of all
// assignments of as many letters: each puzzle's search (preparation included)
// next to the floor for its letter count.
//   bench_rechnung --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
// The counter "Anteil" is the search's CPU time (preparation included) as a share
// of the floor's CPU time for as many letters, measured in the same run; the
// target is at most 0.2. The layouts of paper (raetsel/: grids, written long
// division and multiplication) are read once and solved as the companion solves
// them (ZahlenraetselLoesen: a written calculation by its own search); a layout
// with "?" cells has no floor of its letters and reports no Anteil, nor does a
// puzzle in another base than 10 or of more than 10 letters. The skeleton
// division of "?" and the multiplications have second benchmarks "Engine_..."
// that solve them by the engine alone.

#include <benchmark/benchmark.h>

#include <array>
#include <algorithm>
#include <ctime>
#include <cstdint>
#include <string>
#include <variant>

#include "Odometerboden.h"
#include "Rechnung.h"
#include "Rechnungssuche.h"
#include "Regeln.h"
#include "Raetselsuche.h"
#include "Zahlenraetsel.h"

namespace {

// The bare enumeration of the assignments of m letters: the odometer's swaps with
// min(m, 9) positions (the tenth letter takes the digit left over).
std::int32_t Aufzaehlen(int m)
{
    std::array<std::uint8_t, 11> ziffern{};
    return Odometerboden(ziffern, static_cast<std::size_t>(std::min(m, 9)));
}

double Prozesszeit()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds of the floor for m letters: the best of a few runs.
double BodenSekunden(int m)
{
    static std::array<double, 11> boden{};
    double& beste = boden[static_cast<std::size_t>(m)];
    if (beste > 0)
        return beste;
    beste = 1e9;
    for (int i = 0; i < 5; ++i) {
        const double anfang = Prozesszeit();
        benchmark::DoNotOptimize(Aufzaehlen(m));
        beste = std::min(beste, Prozesszeit() - anfang);
    }
    return beste;
}

void BM_Aufzaehlung(benchmark::State& state)
{
    const int m = static_cast<int>(state.range(0));
    std::int32_t zuordnungen = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(zuordnungen = Aufzaehlen(m));
    state.counters["Zuordnungen"] = zuordnungen;
}
BENCHMARK(BM_Aufzaehlung)->DenseRange(7, 10)->Unit(benchmark::kMillisecond);

// A layout is solved as the companion solves it (ZahlenraetselLoesen), a
// puzzle without one by the engine.
void RechnungMessen(benchmark::State& state, const TRechnung& rechnung, const TZahlenraetsel* raetsel = nullptr,
                    int basis = 10)
{
    std::size_t loesungen = 0;
    std::uint64_t knoten = 0;
    TRegeln regeln;
    regeln.Basis = basis;
    const double anfang = Prozesszeit();
    for (auto _ : state) {
        const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
        if (vorbereitet.index() != 0) {
            state.SkipWithError("abgelehnt");
            return;
        }
        const TRechnungsLoesungen ergebnis = raetsel ? ZahlenraetselLoesen(*raetsel, *std::get<0>(vorbereitet))
                                                     : RechnungLoesen(*std::get<0>(vorbereitet));
        loesungen = ergebnis.Anzahl();
        knoten = ergebnis.Knoten;
        benchmark::DoNotOptimize(loesungen);
    }
    const double jeLauf = (Prozesszeit() - anfang) / static_cast<double>(state.iterations());
    state.counters["Buchstaben"] = rechnung.SymbolZahl();
    state.counters["Loesungen"] = static_cast<double>(loesungen);
    state.counters["Knoten"] = static_cast<double>(knoten);
    // The search's CPU time per run as a share of the floor's for its letter count
    // (the floor counts up to 10 letters in base 10).
    if (rechnung.UnbekannteZahl == 0 && basis == 10 && rechnung.SymbolZahl() <= 10)
        state.counters["Anteil"] = jeLauf / BodenSekunden(rechnung.SymbolZahl());
}

void Loesen(benchmark::State& state, std::u32string_view text, int basis = 10)
{
    const auto gelesen = RechnungLesen(text);
    if (!std::holds_alternative<TRechnung>(gelesen)) {
        state.SkipWithError("nicht lesbar");
        return;
    }
    RechnungMessen(state, std::get<TRechnung>(gelesen), nullptr, basis);
}

// With mitEngine the layout's equations go to the engine, for comparison.
void LayoutLoesen(benchmark::State& state, std::variant<TZahlenraetsel, TRaetselfehler> gelesen, bool mitEngine = false)
{
    if (!std::holds_alternative<TZahlenraetsel>(gelesen)) {
        state.SkipWithError("nicht lesbar");
        return;
    }
    const TZahlenraetsel& raetsel = std::get<TZahlenraetsel>(gelesen);
    RechnungMessen(state, raetsel.Rechnung, mitEngine ? nullptr : &raetsel);
}

#define RECHNUNG(name, text)                                  \
    void BM_##name(benchmark::State& state) { Loesen(state, text); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMicrosecond)

RECHNUNG(Subtraktion_MONEY_MORE_SEND, U"MONEY-MORE=SEND");
RECHNUNG(Produkt_HIP_HIP_HURRAY, U"HIP*HIP=HURRAY");
RECHNUNG(Produkt_TWO_TWO_SQUARE, U"TWO*TWO=SQUARE");
RECHNUNG(Produkt_GELD_AN_JANIC, U"GELD·AN=JANIC");
RECHNUNG(Produkt_ABC_DEF_GHIJ, U"ABC*DE=FGHIJ");
RECHNUNG(Quotient_drei_Gleichungen, U"ABB:C=DB; E*A=C; FC:GA=B");
RECHNUNG(Quotient_ABCDE_FGHIJ_halb, U"ABCDE/FGHIJ=1/2");
RECHNUNG(Brueche_NORTH_SOUTH_EAST_WEST, U"NORTH/SOUTH=EAST/WEST");
RECHNUNG(Brueche_Summe_A_BC_D_EF_G_HI, U"A/BC+D/EF+G/HI=1");
RECHNUNG(Gitter_sechs_Gleichungen,
         U"ABC+DDE=FCF; CB+BGE=BCA; AEE+CBG=DGAE; ABC+CB=AEE; DDE+BGE=CBG; FCF+BCA=DGAE");
RECHNUNG(Gitter_Punkt_vor_Strich, U"AB*C=DE; FG-H=IJ; AB+FG=BC; C*H=J; DE+IJ=EF");
RECHNUNG(Kette_AB_CD_EF_GH_IJ, U"AB+CD=EF+GH=IJ+BA");
RECHNUNG(Ungleichung_ABC_DEF_GHI, U"ABC+DEF=GHI; A<D; D<G");

// Additions in other bases, which the engine solves (the addition's own search
// is for base 10). UGLINESS in base 16 has all 16 letters, one long word against
// nine short ones, the units column of 8 letters with S cancelling and Y twice;
// both ways round. Before its columns were searched with their carries, one run
// took 103 s (5.48 billion nodes) with the long word on the left and 226 s on
// the right (/usr/bin/time, alphametik --basis 16), too long for this file.
#define RECHNUNG_BASIS(name, text, basis)                                         \
    void BM_##name(benchmark::State& state) { Loesen(state, text, basis); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

RECHNUNG_BASIS(Addition_Basis16_UGLINESS, U"UGLINESS=IN+A+WAY+SUPERIOR+TO+BEAUTY+BECAUSE+IT+LASTS", 16);
RECHNUNG_BASIS(Addition_Basis16_UGLINESS_umgekehrt, U"IN+A+WAY+SUPERIOR+TO+BEAUTY+BECAUSE+IT+LASTS=UGLINESS", 16);
RECHNUNG_BASIS(Addition_Basis16_PLANETS, U"SATURN+URANUS+NEPTUNE+PLUTO=PLANETS", 16);
RECHNUNG_BASIS(Addition_Basis20_DONALD_GERALD_ROBERT, U"DONALD+GERALD=ROBERT", 20);
RECHNUNG_BASIS(Addition_Basis36_SEND_MORE_MONEY, U"SEND+MORE=MONEY", 36);

#define GITTER(name, text)                                                        \
    void BM_##name(benchmark::State& state) { LayoutLoesen(state, GitterLesen(text)); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMicrosecond)
#define DIVISION(name, text)                                                          \
    void BM_##name(benchmark::State& state) { LayoutLoesen(state, SchriftlichLesen(text)); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMicrosecond)

// The examples of raetsel/beispiele and of the tests (DIVISION reads every
// written calculation, the multiplications too).
GITTER(Layout_Gitter_janko, U"ABC + DDE = FCF\n +     +     +\nCB  + BGE = BCA\n =     =     =\nAEE + CBG = DGAE\n");
GITTER(Layout_Gitter_minus_mal_durch, U"AB  - CD = EC\n *    :    -\nA   * E  = F\n =    =    =\nCGB : H  = CB\n");
GITTER(Layout_Gitter_4x4, U"A + B * C = DB\n*   +   -    +\nD * E - A = B\n+   -   +    +\nB - 5 + A = ?\n=   =   =    =\n"
                          U"1E + ? * C = AC\n");
DIVISION(Layout_Division_24092_257, U" WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n");
DIVISION(Layout_Division_Unbekannte, U" 2?0?2 : ?57 = 9?\n-2???\n ----\n   ?62\n  -?71\n   ---\n   1?1\n");
DIVISION(Layout_Division_7050_7, U" A0BC : A = D00A\n-A\n -\n   BC\n  -??\n   --\n    D\n");
DIVISION(Layout_Division_nur_Unbekannte, U" ??? : ?? = ??\n-??\n --\n  ??\n -??\n  --\n   ?\n");
DIVISION(Layout_Division_nur_Unbekannte_vier,
         U" ???? : ?? = ??\n-???\n ---\n  ???\n -???\n  ---\n   ??\n");
DIVISION(Layout_Multiplikation_321_23, U"ABC · BA\n    DEB\n     FDA\n    ----\n    GAHA\n");
DIVISION(Layout_Multiplikation_4753_286, U"RFEA · TIM\n    NEOM\n    AIOTR\n     TIESI\n   -------\n   SAENAEI\n");
DIVISION(Layout_Multiplikation_nur_Unbekannte, U"??? · ??\n    ???\n    ????\n   -----\n   ?????\n");
DIVISION(Layout_Multiplikation_nur_Unbekannte_drei,
         U"??? · ???\n   ????\n    ????\n     ????\n   ------\n   ??????\n");

// The skeleton of "?" by the engine alone: what the division's own search saves
// (the one of four dividend digits takes the engine about 25 s, too long to repeat).
void BM_Engine_Division_nur_Unbekannte(benchmark::State& state)
{
    LayoutLoesen(state, SchriftlichLesen(U" ??? : ?? = ??\n-??\n --\n  ??\n -??\n  --\n   ?\n"), true);
}
BENCHMARK(BM_Engine_Division_nur_Unbekannte)->Unit(benchmark::kMicrosecond);

// The multiplications by the engine alone (the one of three digits by three
// takes the engine about 1.5 s).
void BM_Engine_Multiplikation_321_23(benchmark::State& state)
{
    LayoutLoesen(state, SchriftlichLesen(U"ABC · BA\n    DEB\n     FDA\n    ----\n    GAHA\n"), true);
}
BENCHMARK(BM_Engine_Multiplikation_321_23)->Unit(benchmark::kMicrosecond);

void BM_Engine_Multiplikation_4753_286(benchmark::State& state)
{
    LayoutLoesen(state, SchriftlichLesen(U"RFEA · TIM\n    NEOM\n    AIOTR\n     TIESI\n   -------\n   SAENAEI\n"),
                 true);
}
BENCHMARK(BM_Engine_Multiplikation_4753_286)->Unit(benchmark::kMicrosecond);

void BM_Engine_Multiplikation_nur_Unbekannte(benchmark::State& state)
{
    LayoutLoesen(state, SchriftlichLesen(U"??? · ??\n    ???\n    ????\n   -----\n   ?????\n"), true);
}
BENCHMARK(BM_Engine_Multiplikation_nur_Unbekannte)->Unit(benchmark::kMicrosecond);

}  // namespace
