// Huge inputs: a line of ten megabytes is refused for too many symbols in about
// the time that reading it takes, since the symbols are collected only up to the
// eleventh. A line of a million distinct characters takes the engine of every
// shape, whose reader stops at its first error (column 8 when operators are among
// the characters) and otherwise reads the line in time linear in its length
// before the rules refuse a million symbols: both well under a second.
//   bench_eingabe --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "EinAus.h"
#include "Eintrag.h"
#include "Loeser.h"
#include "Rechnen.h"
#include "Rechnung.h"
#include "Regeln.h"
#include "Text.h"
#include "Weg.h"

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

// A million distinct code points (no blanks, no surrogates, no line ends) from
// U+0021 on and "=A", in UTF-8: operators and digits are among them. With
// nurSymbole, from U+0100 on and no operators: one number of a million symbols.
std::string MillionVerschiedeneZeichen(bool nurSymbole)
{
    std::u32string zeichen;
    for (char32_t c = nurSymbole ? 0x100 : 0x21; zeichen.size() < 1000000; ++c)
        if (!(c >= 0xD800 && c <= 0xDFFF) && !IstLeerzeichen(c) && c != 0x2028 && c != 0x2029
            && !(nurSymbole && IstRechenzeichen(c)))
            zeichen.push_back(c);
    return NachUtf8(zeichen) + "=A";
}

// The companion's way through the engine of every shape: decoded, the addition's
// test (which a line of symbols and "=A" passes: under the standard rules the
// addition's search takes it, BM_ZuvieleSymboleAblehnen), then reading and the
// rules of the engine.
void RechnungAblehnen(benchmark::State& state, bool nurSymbole)
{
    const std::string zeile = MillionVerschiedeneZeichen(nurSymbole);
    static const int nullgeraet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    TDateiausgabe bericht(nullgeraet, 1 << 16, "/dev/null");
    TDateiausgabe meldungen(nullgeraet, 1 << 12, "/dev/null");
    for (auto _ : state) {
        const auto eintrag = AusUtf8(zeile);
        benchmark::DoNotOptimize(IstGenaueWortaddition(*eintrag));
        if (RechnungLoesenUndBerichten(*eintrag, TRegeln{}, bericht, meldungen, false)) {
            state.SkipWithError("not refused by the engine of every shape");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(zeile.size()));
}

// Refused by the reader in column 8: "(" after the number "!\"#$%&'".
void BM_MillionZeichenMitRechenzeichenAblehnen(benchmark::State& state)
{
    RechnungAblehnen(state, false);
}
BENCHMARK(BM_MillionZeichenMitRechenzeichenAblehnen)->Unit(benchmark::kMillisecond);

// Read whole, refused by the rules: a million symbols.
void BM_MillionSymboleAblehnen(benchmark::State& state)
{
    RechnungAblehnen(state, true);
}
BENCHMARK(BM_MillionSymboleAblehnen)->Unit(benchmark::kMillisecond);

}  // namespace
