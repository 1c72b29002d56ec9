// Drives the real main window on the offscreen platform: how long the report of
// a huge run takes to appear after the completion message is closed, and what
// the window adds to a search from the click to the completion message.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "AlfaLoeser.h"
#include "Ausgabe.h"
#include "Loeser.h"

namespace {

using Uhr = std::chrono::steady_clock;

// Notes the moment the completion message shows and closes it at once, noting
// the moment it is closed.
class TMeldungsUhr : public QObject {
public:
    TMeldungsUhr() { qApp->installEventFilter(this); }
    ~TMeldungsUhr() override { qApp->removeEventFilter(this); }

    Uhr::time_point gezeigt;
    Uhr::time_point geschlossen;
    int meldungen = 0;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(ziel)) {
                gezeigt = Uhr::now();
                ++meldungen;
                QTimer::singleShot(0, box, [this, box] {
                    geschlossen = Uhr::now();
                    box->accept();
                });
            }
        return false;
    }
};

struct TLauf {
    Uhr::time_point klick;
    Uhr::time_point sichtbar;  // the report drawn in the output view
};

TLauf FensterLoesen(TAlphametic& fenster, const QString& summanden, const QString& summe)
{
    fenster.findChild<QPlainTextEdit*>(QStringLiteral("SummandenEingabe"))->setPlainText(summanden);
    fenster.findChild<QPlainTextEdit*>(QStringLiteral("EditS"))->setPlainText(summe);
    auto* ausgabe = fenster.findChild<TAusgabe*>(QStringLiteral("Ausgabe"));
    TLauf lauf;
    lauf.klick = Uhr::now();
    fenster.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    ausgabe->viewport()->repaint();
    lauf.sichtbar = Uhr::now();
    return lauf;
}

double Sekunden(Uhr::duration dauer)
{
    return std::chrono::duration<double>(dauer).count();
}

// The solver alone on the same puzzle, without a window or a progress hook: the
// search the window runs, or the plain odometer that visits every assignment.
double LoeserAllein(const std::vector<std::u32string>& summanden, const std::u32string& summe, bool odometer)
{
    std::vector<double> zeiten;
    for (int i = 0; i < 5; ++i) {
        const auto anfang = Uhr::now();
        TLoeser loeser;
        if (loeser.Vorbereiten(summanden, summe) || loeser.WortTabellenBauen())
            return -1;
        loeser.LaufBeginnen();
        if (odometer)
            loeser.PermutierenOdometer(loeser.SymbolZahl(), TLoeser::MaxSymbole);
        else
            loeser.Permutieren(loeser.SymbolZahl(), TLoeser::MaxSymbole);
        zeiten.push_back(Sekunden(Uhr::now() - anfang));
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

// ABCDEFGHIJ = ABCDEFGHIJ: 3,265,920 solutions, about 26 million report lines.
// Measured: from the completion message being closed to the report drawn.
void BM_BerichtNachMeldung(benchmark::State& state)
{
    TAlphametic fenster;
    fenster.show();
    auto* ausgabe = fenster.findChild<TAusgabe*>(QStringLiteral("Ausgabe"));
    double klickBisMeldung = 0;
    for (auto _ : state) {
        TMeldungsUhr meldung;
        const TLauf lauf = FensterLoesen(fenster, QStringLiteral("ABCDEFGHIJ"), QStringLiteral("ABCDEFGHIJ"));
        if (meldung.meldungen != 1 || ausgabe->zeilenzahl() == 0) {
            state.SkipWithError("no completion message or no report");
            break;
        }
        state.SetIterationTime(Sekunden(lauf.sichtbar - meldung.geschlossen));
        klickBisMeldung = Sekunden(meldung.gezeigt - lauf.klick);
    }
    state.counters["Zeilen"] = static_cast<double>(ausgabe->zeilenzahl());
    state.counters["KlickBisMeldung_s"] = klickBisMeldung;
}
BENCHMARK(BM_BerichtNachMeldung)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Measured: from the click to the completion message, against the solver alone.
void KlickBisMeldung(benchmark::State& state, const QString& summanden, const QString& summe)
{
    TAlphametic fenster;
    fenster.show();
    auto* ausgabe = fenster.findChild<TAusgabe*>(QStringLiteral("Ausgabe"));
    std::vector<std::u32string> woerter;
    for (const QString& wort : summanden.split(u'\n'))
        woerter.push_back(wort.toStdU32String());
    const double allein = LoeserAllein(woerter, summe.toStdU32String(), false);
    const double odometer = LoeserAllein(woerter, summe.toStdU32String(), true);

    double summeFenster = 0;
    for (auto _ : state) {
        TMeldungsUhr meldung;
        const TLauf lauf = FensterLoesen(fenster, summanden, summe);
        if (meldung.meldungen != 1) {
            state.SkipWithError("no completion message");
            break;
        }
        const double zeit = Sekunden(meldung.gezeigt - lauf.klick);
        summeFenster += zeit;
        state.SetIterationTime(zeit);
    }
    const double mittel = state.iterations() > 0 ? summeFenster / static_cast<double>(state.iterations()) : 0;
    state.counters["Zeilen"] = static_cast<double>(ausgabe->zeilenzahl());
    // A refused puzzle has no search to compare with.
    if (allein > 0) {
        state.counters["LoeserAllein_ms"] = allein * 1000;
        state.counters["Verhaeltnis"] = mittel / allein;
    }
    if (odometer > 0) {
        state.counters["Odometer_ms"] = odometer * 1000;
        state.counters["VerhaeltnisOdometer"] = mittel / odometer;
    }
}

// SATURN + URANUS + NEPTUNE + PLUTO = PLANETS: 10 letters, one solution, 221
// progress calls.
void BM_KlickBisMeldung(benchmark::State& state)
{
    KlickBisMeldung(state, QStringLiteral("SATURN\nURANUS\nNEPTUNE\nPLUTO"), QStringLiteral("PLANETS"));
}
BENCHMARK(BM_KlickBisMeldung)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// AB + BA = CDC: 4 symbols, no progress call: what the window costs besides the
// progress display.
void BM_KlickBisMeldungOhneFortschritt(benchmark::State& state)
{
    KlickBisMeldung(state, QStringLiteral("AB\nBA"), QStringLiteral("CDC"));
}
BENCHMARK(BM_KlickBisMeldungOhneFortschritt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// 10,000 summands A and BCDEFGHIJ, sum BCDEAGHIJ: 362,880 solutions of 10,008
// report lines each. Reporting a solution must cost the same however many
// summands there are, so the click to the message stays well under a second.
void BM_KlickBisMeldungZehntausendSummanden(benchmark::State& state)
{
    QStringList summanden(10000, QStringLiteral("A"));
    summanden.append(QStringLiteral("BCDEFGHIJ"));
    KlickBisMeldung(state, summanden.join(u'\n'), QStringLiteral("BCDEAGHIJ"));
}
BENCHMARK(BM_KlickBisMeldungZehntausendSummanden)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A summand line of 160,000 distinct characters: refused for too many symbols
// as soon as the eleventh is met, so from the click to the refusal costs about
// what reading the box costs.
void BM_KlickBisAblehnungZuvieleSymbole(benchmark::State& state)
{
    std::u32string zeichen;
    for (char32_t c = 0x100; zeichen.size() < 160000; ++c)
        if (c < 0xD800 || c > 0xDFFF)
            zeichen.push_back(c);
    const QString zeile = QString::fromStdU32String(zeichen);
    KlickBisMeldung(state, zeile, QStringLiteral("A"));
}
BENCHMARK(BM_KlickBisAblehnungZuvieleSymbole)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
