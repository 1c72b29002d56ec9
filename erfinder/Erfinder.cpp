#include "Erfinder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>

#include "Loeser.h"
#include "Wortvorrat.h"
#include "Zaehlsuche.h"

namespace {

// Letters of the alphabet numbered for the bit masks: A to Z are 0 to 25, Ä, Ö, Ü
// are 26 to 28.
std::uint8_t Nummer(char32_t buchstabe)
{
    switch (buchstabe) {
    case U'Ä':
        return 26;
    case U'Ö':
        return 27;
    case U'Ü':
        return 28;
    default:
        return static_cast<std::uint8_t>(buchstabe - U'A');
    }
}

constexpr std::size_t Buchstabenzahl = 29;
constexpr int MaxSymbole = TLoeser::MaxSymbole;

// What the pruning and the word tables need of a word, worked out once.
struct TWortDaten {
    std::u32string text;
    std::array<std::uint8_t, TLoeser::MaxBuchstaben> code{};
    int laenge = 0;
    std::uint32_t maske = 0;
    std::int64_t kleinster = 0;  // 10^(laenge-1): the smallest value it can have
    std::int64_t groesster = 0;  // 10^laenge - 1
    int platz = -1;              // place in the word list; -1 for a sum not in it
    // Its distinct letters with the sum of their place values in it.
    int verschiedene = 0;
    std::array<std::uint8_t, MaxSymbole> buchstabe{};
    std::array<std::int64_t, MaxSymbole> stellenwert{};
};

TWortDaten Daten(const std::u32string& wort, int platz)
{
    TWortDaten d;
    d.text = wort;
    d.laenge = static_cast<int>(wort.size());
    d.platz = platz;
    d.kleinster = 1;
    for (int i = 1; i < d.laenge; ++i)
        d.kleinster *= 10;
    d.groesster = d.kleinster * 10 - 1;
    std::int64_t wert = d.kleinster;
    for (std::size_t i = 0; i < wort.size(); ++i, wert /= 10) {
        const std::uint8_t n = Nummer(wort[i]);
        d.code[i] = n;
        d.maske |= 1U << n;
        int j = 0;
        while (j < d.verschiedene && d.buchstabe[static_cast<std::size_t>(j)] != n)
            ++j;
        if (j == d.verschiedene) {
            d.buchstabe[static_cast<std::size_t>(j)] = n;
            ++d.verschiedene;
        }
        d.stellenwert[static_cast<std::size_t>(j)] += wert;
    }
    return d;
}

// Number of decimal digits of a positive number.
int Stellen(std::int64_t zahl)
{
    int stellen = 1;
    while (zahl >= 10) {
        zahl /= 10;
        ++stellen;
    }
    return stellen;
}

// The words and sums of one run, shared read-only by the workers.
struct TDaten {
    std::vector<TWortDaten> woerter;
    std::vector<TWortDaten> summen;                                    // in the order of the sums
    std::array<std::vector<int>, TLoeser::MaxBuchstaben + 1> nachLaenge;  // sums by length, ascending
    std::int64_t groessteSumme = 0;                                    // largest value of any sum
    bool wenigeSummen = false;  // few enough to test each when a summand is added
    int minZahl = 2;
    int maxZahl = 3;
    bool verschieden = false;
};

// One worker's search over the rows of summands that begin with a given word.
class TSucher {
public:
    explicit TSucher(const TDaten& daten) : d(daten)
    {
        reihe.resize(static_cast<std::size_t>(d.maxZahl));
        tabellen.resize(static_cast<std::size_t>(d.maxZahl) + 1);
    }

    std::vector<std::u32string> Einheit(int erster)
    {
        ergebnis.clear();
        const TWortDaten& w = d.woerter[static_cast<std::size_t>(erster)];
        if (std::popcount(w.maske) <= MaxSymbole && w.kleinster <= d.groessteSumme) {
            reihe[0] = erster;
            Weiter(1, w.maske, w.kleinster, w.groesster, w.laenge);
        }
        return std::move(ergebnis);
    }

    std::uint64_t kandidaten = 0;

private:
    // The row reihe[0..k-1] is chosen: try its sums, then extend it.
    void Weiter(int k, std::uint32_t maske, std::int64_t kleinste, std::int64_t groesste, int laengste)
    {
        if (k >= d.minZahl)
            SummenPruefen(k, maske, kleinste, groesste, laengste);
        if (k == d.maxZahl)
            return;
        const auto n = static_cast<int>(d.woerter.size());
        for (int j = reihe[static_cast<std::size_t>(k - 1)] + (d.verschieden ? 1 : 0); j < n; ++j) {
            const TWortDaten& w = d.woerter[static_cast<std::size_t>(j)];
            const std::uint32_t neu = maske | w.maske;
            if (std::popcount(neu) > MaxSymbole || kleinste + w.kleinster > d.groessteSumme)
                continue;
            if (d.wenigeSummen && std::none_of(d.summen.begin(), d.summen.end(), [neu](const TWortDaten& s) {
                    return std::popcount(neu | s.maske) <= MaxSymbole;
                }))
                continue;
            reihe[static_cast<std::size_t>(k)] = j;
            Weiter(k + 1, neu, kleinste + w.kleinster, groesste + w.groesster, std::max(laengste, w.laenge));
        }
    }

    void SummenPruefen(int k, std::uint32_t maske, std::int64_t kleinste, std::int64_t groesste, int laengste)
    {
        const int von = std::max(laengste, Stellen(kleinste));
        const int bis = std::min(TLoeser::MaxBuchstaben, Stellen(groesste));
        treffer.clear();
        for (int laenge = von; laenge <= bis; ++laenge)
            for (const int s : d.nachLaenge[static_cast<std::size_t>(laenge)]) {
                const TWortDaten& summe = d.summen[static_cast<std::size_t>(s)];
                if (std::popcount(maske | summe.maske) <= MaxSymbole && Eindeutig(k, summe))
                    treffer.push_back(s);
            }
        std::sort(treffer.begin(), treffer.end());
        for (const int s : treffer) {
            std::u32string eintrag;
            for (int i = 0; i < k; ++i) {
                if (i > 0)
                    eintrag += U'+';
                eintrag += d.woerter[static_cast<std::size_t>(reihe[static_cast<std::size_t>(i)])].text;
            }
            eintrag += U'=';
            eintrag += d.summen[static_cast<std::size_t>(s)].text;
            ergebnis.push_back(std::move(eintrag));
        }
    }

    // Whether the row reihe[0..k-1] with this sum has exactly one solution; the
    // cheap tests first (see the header).
    bool Eindeutig(int k, const TWortDaten& summe)
    {
        const std::span<const int> zeile(reihe.data(), static_cast<std::size_t>(k));
        for (const int i : zeile)
            if (i == summe.platz)
                return false;

        // The balance must be reachable with digits 0..9, leading letters 1..9.
        std::uint32_t fuehrend = 1U << summe.code[0];
        std::uint32_t alle = summe.maske;
        const auto nehmen = [this](const TWortDaten& w, std::int64_t vorzeichen) {
            for (std::size_t i = 0; i < static_cast<std::size_t>(w.verschiedene); ++i)
                gewicht[w.buchstabe[i]] += vorzeichen * w.stellenwert[i];
        };
        nehmen(summe, -1);
        for (const int i : zeile) {
            const TWortDaten& w = d.woerter[static_cast<std::size_t>(i)];
            nehmen(w, 1);
            fuehrend |= 1U << w.code[0];
            alle |= w.maske;
        }
        std::int64_t unten = 0;
        std::int64_t oben = 0;
        for (std::uint32_t rest = alle; rest != 0; rest &= rest - 1) {
            const auto b = static_cast<std::size_t>(std::countr_zero(rest));
            const std::int64_t g = gewicht[b];
            gewicht[b] = 0;
            const std::int64_t kleinste = (fuehrend >> b & 1U) != 0 ? 1 : 0;
            unten += g > 0 ? g * kleinste : g * 9;
            oben += g > 0 ? g * 9 : g * kleinste;
        }
        if (unten > 0 || oben < 0)
            return false;

        if (!EinerspalteMoeglich(k, summe, fuehrend))
            return false;

        // The word tables as TLoeser builds them: symbols numbered in order of first
        // appearance, summands before the sum.
        std::array<std::uint8_t, Buchstabenzahl> stelle{};
        int m = 0;
        const auto tabelle = [&stelle, &m](const TWortDaten& w, TLoeser::TWort& t) {
            t.Laenge = w.laenge;
            for (std::size_t i = 0; i < static_cast<std::size_t>(w.laenge); ++i) {
                std::uint8_t& s = stelle[w.code[i]];
                if (s == 0)
                    s = static_cast<std::uint8_t>(++m);
                t.Stelle[i] = s;
            }
        };
        for (std::size_t i = 0; i < zeile.size(); ++i)
            tabelle(d.woerter[static_cast<std::size_t>(zeile[i])], tabellen[i]);
        tabelle(summe, tabellen[zeile.size()]);
        ++kandidaten;
        return GenauEineLoesung(std::span<const TLoeser::TWort>(tabellen.data(), zeile.size() + 1), m);
    }

    // The units column mod 10: when at most two letters there have a count that is
    // not a multiple of ten, some distinct digits for them (not 0 for a leading
    // letter) must make the column's sum a multiple of ten.
    bool EinerspalteMoeglich(int k, const TWortDaten& summe, std::uint32_t fuehrend)
    {
        std::array<std::uint8_t, MaxSymbole + 1> buchstaben{};
        std::array<int, MaxSymbole + 1> zahl{};
        std::size_t n = 0;
        const auto zaehlen = [&](std::uint8_t b, int z) {
            std::size_t i = 0;
            while (i < n && buchstaben[i] != b)
                ++i;
            if (i == n) {
                buchstaben[n] = b;
                zahl[n++] = 0;
            }
            zahl[i] += z;
        };
        for (int i = 0; i < k; ++i) {
            const TWortDaten& w = d.woerter[static_cast<std::size_t>(reihe[static_cast<std::size_t>(i)])];
            zaehlen(w.code[static_cast<std::size_t>(w.laenge - 1)], 1);
        }
        zaehlen(summe.code[static_cast<std::size_t>(summe.laenge - 1)], -1);
        std::array<int, 2> c{};
        std::array<int, 2> ab{};
        std::size_t wirksam = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const int r = ((zahl[i] % 10) + 10) % 10;
            if (r == 0)
                continue;
            if (wirksam == 2)
                return true;
            c[wirksam] = r;
            ab[wirksam] = (fuehrend >> buchstaben[i] & 1U) != 0 ? 1 : 0;
            ++wirksam;
        }
        if (wirksam == 0)
            return true;
        for (int x = ab[0]; x <= 9; ++x) {
            if (wirksam == 1) {
                if (c[0] * x % 10 == 0)
                    return true;
                continue;
            }
            for (int y = ab[1]; y <= 9; ++y)
                if (y != x && (c[0] * x + c[1] * y) % 10 == 0)
                    return true;
        }
        return false;
    }

    const TDaten& d;
    std::vector<int> reihe;
    std::vector<TLoeser::TWort> tabellen;
    std::vector<int> treffer;
    std::vector<std::u32string> ergebnis;
    std::array<std::int64_t, Buchstabenzahl> gewicht{};
};

TDaten DatenBilden(const std::vector<std::u32string>& woerter, const TErfinderOptionen& optionen)
{
    if (optionen.MinSummanden < 2 || optionen.MaxSummanden < optionen.MinSummanden)
        throw std::invalid_argument("Erfinden: ungültige Zahl der Summanden");
    TDaten d;
    d.minZahl = optionen.MinSummanden;
    d.maxZahl = optionen.MaxSummanden;
    d.verschieden = optionen.Verschieden;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        if (ErfinderWort(woerter[i]) != woerter[i])
            throw std::invalid_argument("Erfinden: ein Wort ist nicht im Alphabet");
        d.woerter.push_back(Daten(woerter[i], static_cast<int>(i)));
    }
    const auto summe = [&](const std::u32string& wort) {
        if (std::any_of(d.summen.begin(), d.summen.end(), [&](const TWortDaten& s) { return s.text == wort; }))
            return;
        const auto platz = std::find(woerter.begin(), woerter.end(), wort);
        d.summen.push_back(Daten(wort, platz == woerter.end() ? -1 : static_cast<int>(platz - woerter.begin())));
    };
    if (optionen.Summen.empty()) {
        d.summen = d.woerter;
    } else {
        for (const auto& s : optionen.Summen) {
            if (ErfinderWort(s) != s)
                throw std::invalid_argument("Erfinden: eine Summe ist nicht im Alphabet");
            summe(s);
        }
    }
    for (std::size_t s = 0; s < d.summen.size(); ++s) {
        d.nachLaenge[static_cast<std::size_t>(d.summen[s].laenge)].push_back(static_cast<int>(s));
        d.groessteSumme = std::max(d.groessteSumme, d.summen[s].groesster);
    }
    d.wenigeSummen = d.summen.size() <= 16;
    return d;
}

}  // namespace

TErfinderStand Erfinden(const std::vector<std::u32string>& woerter, const TErfinderOptionen& optionen,
                        const std::function<void(const std::u32string&)>& aufgabe,
                        const std::function<void(const TErfinderStand&)>& stand)
{
    const TDaten daten = DatenBilden(woerter, optionen);
    const std::size_t einheiten = daten.woerter.size();

    // The estimated work of the rows that begin with word u: about the number of
    // rows of the longest kind.
    std::vector<double> aufwand(einheiten);
    double gesamt = 0;
    for (std::size_t u = 0; u < einheiten; ++u) {
        // A power by multiplying: the program then needs no maths library at start-up.
        aufwand[u] = 1;
        for (int i = 1; i < optionen.MaxSummanden; ++i)
            aufwand[u] *= static_cast<double>(einheiten - u);
        gesamt += aufwand[u];
    }

    unsigned threads = optionen.Threads != 0 ? optionen.Threads : std::thread::hardware_concurrency();
    threads = static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(einheiten, 1)));
    // How far the workers may run ahead of the unit being written: enough to keep
    // them busy behind a long unit, few enough to bound the results held.
    const std::size_t fenster = 32 + 8 * static_cast<std::size_t>(threads);

    std::mutex sperre;
    std::condition_variable arbeitFrei;  // for the workers: a unit may be taken
    std::condition_variable fertigMeldung;  // for the writer: a unit is done
    std::vector<std::optional<std::vector<std::u32string>>> fertig(einheiten);
    std::size_t naechste = 0;
    std::size_t geschrieben = 0;
    bool halt = false;
    std::exception_ptr fehler;
    TErfinderStand jetzt;

    const auto arbeiten = [&]() {
        try {
            TSucher sucher(daten);
            for (;;) {
                std::size_t u = 0;
                {
                    std::unique_lock<std::mutex> lock(sperre);
                    arbeitFrei.wait(lock, [&] { return halt || naechste >= einheiten || naechste < geschrieben + fenster; });
                    if (halt || naechste >= einheiten)
                        return;
                    u = naechste++;
                }
                const std::uint64_t vorher = sucher.kandidaten;
                auto ergebnis = sucher.Einheit(static_cast<int>(u));
                std::lock_guard<std::mutex> lock(sperre);
                jetzt.Kandidaten += sucher.kandidaten - vorher;
                fertig[u] = std::move(ergebnis);
                fertigMeldung.notify_one();
            }
        } catch (...) {
            std::lock_guard<std::mutex> lock(sperre);
            if (!fehler)
                fehler = std::current_exception();
            halt = true;
            fertigMeldung.notify_one();
            arbeitFrei.notify_all();
        }
    };

    std::vector<std::thread> arbeiter;
    const auto beenden = [&]() {
        {
            std::lock_guard<std::mutex> lock(sperre);
            halt = true;
        }
        arbeitFrei.notify_all();
        for (auto& t : arbeiter)
            t.join();
        arbeiter.clear();
    };
    try {
        for (unsigned i = 0; i < threads; ++i)
            arbeiter.emplace_back(arbeiten);

        double erledigt = 0;
        auto letzterStand = std::chrono::steady_clock::now();
        std::vector<std::vector<std::u32string>> bereit;
        while (geschrieben < einheiten) {
            TErfinderStand kopie;
            {
                std::unique_lock<std::mutex> lock(sperre);
                fertigMeldung.wait_for(lock, std::chrono::milliseconds(200),
                                       [&] { return fehler || fertig[geschrieben].has_value(); });
                if (fehler)
                    break;
                for (; geschrieben < einheiten && fertig[geschrieben]; ++geschrieben) {
                    bereit.push_back(std::move(*fertig[geschrieben]));
                    fertig[geschrieben].reset();
                    erledigt += aufwand[geschrieben];
                    jetzt.Gefunden += bereit.back().size();
                }
                jetzt.Anteil = gesamt > 0 ? std::min(1.0, erledigt / gesamt) : 1.0;
                kopie = jetzt;
            }
            arbeitFrei.notify_all();
            for (const auto& liste : bereit)
                for (const auto& eintrag : liste)
                    aufgabe(eintrag);
            bereit.clear();
            const auto nun = std::chrono::steady_clock::now();
            if (stand && nun - letzterStand >= std::chrono::milliseconds(200)) {
                stand(kopie);
                letzterStand = nun;
            }
        }
    } catch (...) {
        beenden();
        throw;
    }
    beenden();
    if (fehler)
        std::rethrow_exception(fehler);
    jetzt.Anteil = 1.0;
    return jetzt;
}
