// The companion's start: `alphametik SEND+MORE=MONEY` as a process of its own,
// against /bin/true. A script starts the companion once per puzzle, so for a
// small puzzle the start is most of the cost. Each iteration starts every
// program once, in turn (so that the load of the machine weighs on all alike),
// and takes the CPU time (user and system) the kernel counts for the child;
// the counters are the medians over the iterations:
//   true_ms          /bin/true
//   alphametik_ms    this build's companion
//   Anteil           alphametik_ms / true_ms
//   Seitenfehler     the companion's page faults (minor and major)
// With the environment variable VERGLEICH set to another build's companion, it
// runs in the same iterations: "Vergleich_ms" and "VergleichAnteil".
//   VERGLEICH=/tmp/alt/build/cli/alphametik bench_start

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct TStart {
    double Sekunden = 0;
    long Seitenfehler = 0;
};

// One start of the program with its arguments, output to /dev/null.
TStart Starten(const std::string& programm, const char* argument)
{
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
    std::string name = programm;
    std::string arg = argument != nullptr ? argument : "";
    char* argv[3] = {name.data(), argument != nullptr ? arg.data() : nullptr, nullptr};
    pid_t kind = 0;
    TStart ergebnis;
    if (posix_spawn(&kind, name.c_str(), &aktionen, nullptr, argv, environ) == 0) {
        int status = 0;
        rusage nutzung{};
        wait4(kind, &status, 0, &nutzung);
        const auto sekunden = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
        };
        ergebnis.Sekunden = sekunden(nutzung.ru_utime) + sekunden(nutzung.ru_stime);
        ergebnis.Seitenfehler = nutzung.ru_minflt + nutzung.ru_majflt;
    }
    posix_spawn_file_actions_destroy(&aktionen);
    return ergebnis;
}

double Median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::nth_element(werte.begin(), werte.begin() + static_cast<long>(werte.size() / 2), werte.end());
    return werte[werte.size() / 2];
}

void BM_Start_SEND_MORE_MONEY(benchmark::State& state)
{
    const std::string companion = ALPHAMETIK;
    const char* vergleich = std::getenv("VERGLEICH");
    std::vector<double> leer;
    std::vector<double> eigen;
    std::vector<double> anderes;
    std::vector<double> fehler;
    for (auto _ : state) {
        leer.push_back(Starten("/bin/true", nullptr).Sekunden);
        const TStart s = Starten(companion, "SEND+MORE=MONEY");
        eigen.push_back(s.Sekunden);
        fehler.push_back(static_cast<double>(s.Seitenfehler));
        if (vergleich != nullptr)
            anderes.push_back(Starten(vergleich, "SEND+MORE=MONEY").Sekunden);
    }
    const double boden = Median(leer);
    state.counters["true_ms"] = boden * 1e3;
    state.counters["alphametik_ms"] = Median(eigen) * 1e3;
    state.counters["Anteil"] = Median(eigen) / boden;
    state.counters["Seitenfehler"] = Median(fehler);
    if (vergleich != nullptr) {
        state.counters["Vergleich_ms"] = Median(anderes) * 1e3;
        state.counters["VergleichAnteil"] = Median(anderes) / boden;
    }
}
BENCHMARK(BM_Start_SEND_MORE_MONEY)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
