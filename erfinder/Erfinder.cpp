#include "Erfinder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "Erklaerung.h"
#include "Fensterfilter.h"
#include "Gleichung.h"
#include "Rechnung.h"
#include "Summenrechnung.h"
#include "Wortvorrat.h"
#include "Zaehlsuche.h"

namespace {

constexpr std::size_t Buchstabenzahl = Alphabetlaenge;

// The letters of a mask (29 bits). Inline: on the baseline instruction set
// std::popcount is a library call, and the sums' loop asks for it at every sum.
int Buchstabenzahlen(std::uint32_t maske)
{
    maske -= (maske >> 1) & 0x55555555U;
    maske = (maske & 0x33333333U) + ((maske >> 2) & 0x33333333U);
    maske = (maske + (maske >> 4)) & 0x0F0F0F0FU;
    return static_cast<int>((maske * 0x01010101U) >> 24);
}

// 10^i for i = 0..15.
constexpr std::array<std::int64_t, MaxBuchstaben + 1> Zehnerpotenzen = [] {
    std::array<std::int64_t, MaxBuchstaben + 1> z{};
    z[0] = 1;
    for (std::size_t i = 1; i < z.size(); ++i)
        z[i] = z[i - 1] * 10;
    return z;
}();

// What the walk over the rows and the pruning need of a word, worked out once:
// 8 bytes, since a list may have millions of words. Its letters stay in the list
// (TWortspeicher::Nummern), the text is made from them for a found puzzle.
struct TWortDaten {
    std::uint32_t maske = 0;
    std::uint8_t laenge = 0;

    std::int64_t Kleinster() const { return Zehnerpotenzen[laenge - 1U]; }  // the smallest value it can have
    std::int64_t Groesster() const { return Zehnerpotenzen[laenge] - 1; }
};
static_assert(sizeof(TWortDaten) == 8);

TWortDaten Daten(std::string_view nummern)
{
    TWortDaten d;
    d.laenge = static_cast<std::uint8_t>(nummern.size());
    for (const char n : nummern)
        d.maske |= 1U << static_cast<std::uint8_t>(n);
    return d;
}

// A letter of a word by its number (Buchstabennummer).
std::uint8_t Nummer(std::string_view nummern, std::size_t i)
{
    return static_cast<std::uint8_t>(nummern[i]);
}

void TextAnhaengen(std::u32string& text, std::string_view nummern)
{
    for (std::size_t i = 0; i < nummern.size(); ++i)
        text.push_back(BuchstabeMitNummer(Nummer(nummern, i)));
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

// A sum's letters and its number in the order of the sums.
struct TSummenbuchstaben {
    std::uint32_t maske = 0;
    int nummer = 0;
};

// The words and sums of one run, shared read-only by the workers.
struct TDaten {
    const TWortspeicher* liste = nullptr;  // the words' letters
    std::vector<TWortDaten> woerter;
    // The sums in their order: the given ones, or when none is given (empty) the
    // words; with their places in the list, -1 for one not in it.
    TWortspeicher gegeben;
    std::vector<TWortDaten> gegebeneSummen;
    std::vector<int> gegebenePlaetze;
    // The sums by length, each in their order; the letters side by side, since the
    // letter test runs over all sums of the lengths a row can reach.
    std::array<std::vector<TSummenbuchstaben>, MaxBuchstaben + 1> nachLaenge;
    // summenBis[l]: the sums shorter than l
    std::array<std::size_t, MaxBuchstaben + 2> summenBis{};
    std::int64_t groessteSumme = 0;                                    // largest value of any sum
    bool wenigeSummen = false;  // few enough to test each when a summand is added
    int minZahl = 2;
    int maxZahl = 3;
    bool verschieden = false;
    bool alleZiffern = false;  // only puzzles of exactly 10 letters
    bool fensterfilter = true;  // candidates through TFensterfilter before the count
    int schwierigkeit = 0;      // the highest difficulty kept; 0: any
    std::uint64_t hoechstens = 0;  // the most puzzles the run prints; 0: no limit

    std::size_t Summenzahl() const { return gegebeneSummen.empty() ? woerter.size() : gegebeneSummen.size(); }
    const TWortDaten& Summe(int s) const
    {
        return (gegebeneSummen.empty() ? woerter : gegebeneSummen)[static_cast<std::size_t>(s)];
    }
    std::string_view Buchstaben(int wort) const { return liste->Nummern(static_cast<std::size_t>(wort)); }
    std::string_view SummenBuchstaben(int s) const
    {
        return (gegebeneSummen.empty() ? *liste : gegeben).Nummern(static_cast<std::size_t>(s));
    }
    int SummenPlatz(int s) const { return gegebeneSummen.empty() ? s : gegebenePlaetze[static_cast<std::size_t>(s)]; }
    // How many sums a row with these totals and this longest summand can reach
    // by their length (as SummenPruefen tries them).
    std::size_t ErreichbareSummen(int laengste, std::int64_t kleinste, std::int64_t groesste) const
    {
        const int von = std::max(laengste, Stellen(kleinste));
        const int bis = std::min(MaxBuchstaben, Stellen(groesste));
        return von > bis ? 0 : summenBis[static_cast<std::size_t>(bis) + 1] - summenBis[static_cast<std::size_t>(von)];
    }
};

// A piece of the work, handed out in the order of the output: the row of summands
// `reihe` alone (a row shorter than maxZahl - 1, checked before its extensions),
// or a row of maxZahl - 1 summands extended by the words von..bis-1 (at most
// Stueckgroesse of them), with the row itself first when `mitWurzel`.
struct TEinheit {
    std::vector<int> reihe;
    bool erweitern = false;
    bool mitWurzel = true;
    int von = 0;
    int bis = 0;
    double gewicht = 0;  // rows it stands for (see Teilbaum)
};

// Rows of at most this many summands go through the window filter. With four,
// nearly every digit fits some window (one in forty of the painters' candidates
// was rejected), and the kinds of window, of up to ten letters, cost more to
// work out than the count they save: four of the first 60 painters took 10.4 s
// with the filter and 0.76 s without.
constexpr std::size_t FilterSummanden = 3;

// Extensions per unit at most: a unit's work is bounded by Summenarbeit, and
// beyond this handing it out costs nothing beside it.
constexpr int Stueckgroesse = 1 << 16;

// The work of a unit: each extension and each sum that its row may reach by
// its length count one, about 10 ms of the letter test in all (more where many
// pass it). On a list of a million words a row of two short summands reaches
// hundreds of thousands of sums, and the first puzzles wait for the first unit;
// with few sums (--summe) most rows reach none, and a unit takes many of them,
// so that handing units out costs nothing beside them.
constexpr std::size_t Summenarbeit = std::size_t{1} << 22;

// Bytes of found puzzles (TFunde) that the units finished ahead of the one being
// written may hold before the workers wait: a million puzzles of two or three
// summands.
constexpr std::size_t Ergebnisgrenze = std::size_t{16} << 20;

// Rows in the tree of a row of `tiefe` summands whose last one has place j, itself
// included: with repeats, sum over m = 0..M of C(r+m-1, m) = C(r+M, M) for r = n-j
// choices and M = maxZahl - tiefe more summands; distinct, sum over m of C(r, m)
// for r = n-j-1. The measure of the work done, in rows visited or skipped.
double Teilbaum(const TDaten& d, int tiefe, int j)
{
    const int mehr = d.maxZahl - tiefe;
    const auto n = static_cast<double>(d.woerter.size());
    if (!d.verschieden) {
        const double r = n - j;
        double c = 1;
        for (int m = 1; m <= mehr; ++m)
            c = c * (r + m) / m;
        return c;
    }
    const double r = n - j - 1;
    double c = 1;
    double summe = 1;
    for (int m = 1; m <= mehr && r - m + 1 > 0; ++m) {
        c = c * (r - m + 1) / m;
        summe += c;
    }
    return summe;
}

// Whether a row with these letters and this smallest total can still lead to a
// puzzle: at most 10 letters, a sum large enough, and with few sums one that
// brings no more than 10 letters.
bool Fruchtbar(const TDaten& d, std::uint32_t maske, std::int64_t kleinste)
{
    if (Buchstabenzahlen(maske) > MaxSymbole || kleinste > d.groessteSumme)
        return false;
    if (!d.wenigeSummen)
        return true;
    for (std::size_t s = 0; s < d.Summenzahl(); ++s)
        if (Buchstabenzahlen(maske | d.Summe(static_cast<int>(s)).maske) <= MaxSymbole)
            return true;
    return false;
}

// Cuts the tree of rows into units, lazily and in the order of the output: a
// depth-first walk down to rows of maxZahl - 1 summands that skips the branches
// Fruchtbar rules out.
class TEinteilung {
public:
    // Walks the rows whose first summand has a place from erster..letzter-1.
    TEinteilung(const TDaten& daten, int erster, int letzter)
        : d(daten), ende(letzter), tiefe(std::max(1, d.maxZahl - 1)), naechster(static_cast<std::size_t>(tiefe) + 1),
          masken(static_cast<std::size_t>(tiefe) + 1), kleinste(static_cast<std::size_t>(tiefe) + 1),
          laengste(static_cast<std::size_t>(tiefe) + 1)
    {
        naechster[0] = erster;
    }

    // The next unit; false when there is none. `uebersprungen` grows by the rows
    // of the branches skipped on the way.
    bool Naechste(TEinheit& einheit, double& uebersprungen)
    {
        const auto n = static_cast<int>(d.woerter.size());
        if (stueckeOffen && stueck.bis < n)
            return NaechstesStueck(einheit);
        stueckeOffen = false;
        for (;;) {
            const std::size_t k = reihe.size();
            if (naechster[k] >= (k == 0 ? ende : n)) {
                if (k == 0)
                    return false;
                reihe.pop_back();
                continue;
            }
            const int j = naechster[k]++;
            const TWortDaten& w = d.woerter[static_cast<std::size_t>(j)];
            const std::uint32_t maske = masken[k] | w.maske;
            const std::int64_t klein = kleinste[k] + w.Kleinster();
            const int lang = std::max<int>(laengste[k], w.laenge);
            if (!Fruchtbar(d, maske, klein)) {
                uebersprungen += Teilbaum(d, static_cast<int>(k) + 1, j);
                continue;
            }
            if (static_cast<int>(k) + 1 == tiefe) {
                stueck.reihe = reihe;
                stueck.reihe.push_back(j);
                stueck.erweitern = true;
                stueck.mitWurzel = true;
                stueck.von = j + (d.verschieden ? 1 : 0);
                stueck.bis = stueck.von;
                // Every sum an extension of the row may reach is at least as
                // long as its longest summand and its smallest total.
                const std::size_t erreichbar = d.ErreichbareSummen(lang, klein, Zehnerpotenzen[MaxBuchstaben] - 1);
                stueckZahl = static_cast<int>(std::clamp<std::size_t>(Summenarbeit / (erreichbar + 1), 1, Stueckgroesse));
                stueckeOffen = true;
                return NaechstesStueck(einheit);
            }
            reihe.push_back(j);
            masken[k + 1] = maske;
            kleinste[k + 1] = klein;
            laengste[k + 1] = lang;
            naechster[k + 1] = j + (d.verschieden ? 1 : 0);
            if (static_cast<int>(k) + 1 >= d.minZahl) {
                einheit.reihe = reihe;
                einheit.erweitern = false;
                einheit.gewicht = 1;
                return true;
            }
            uebersprungen += 1;
        }
    }

private:
    // The next piece of the extensions of the row in `stueck`: stueckZahl of them.
    bool NaechstesStueck(TEinheit& einheit)
    {
        const auto n = static_cast<int>(d.woerter.size());
        stueck.mitWurzel = stueck.bis == stueck.von;
        stueck.von = stueck.bis;
        stueck.bis = stueck.von + std::min(n - stueck.von, stueckZahl);
        stueck.gewicht = (stueck.bis - stueck.von) + (stueck.mitWurzel ? 1 : 0);
        einheit = stueck;
        return true;
    }

    const TDaten& d;
    const int ende;             // the place after the last first summand
    TEinheit stueck;            // the last piece handed out of a row's extensions
    bool stueckeOffen = false;  // pieces of that row are left
    int stueckZahl = 0;         // its extensions per piece, by the work of each (Summenarbeit)
    const int tiefe;                         // summands of the rows that are extended in a unit
    std::vector<int> reihe;                  // the row being walked
    std::vector<int> naechster;              // per length of the row: the next place to try after it
    std::vector<std::uint32_t> masken;       // per length: the row's letters
    std::vector<std::int64_t> kleinste;      // per length: the row's smallest total
    std::vector<int> laengste;               // per length: the row's longest summand
};

// The found puzzles of a unit in their order, held compactly (a unit of a large
// list may find thousands, and the units finished ahead of the one being
// written wait with theirs): for each the number of summands, their places and
// the sum's number; the text is made when it is written (Eintrag).
struct TFunde {
    std::vector<int> zahlen;
    std::size_t anzahl = 0;

    std::size_t Bytes() const { return zahlen.size() * sizeof(int); }
    void Nehmen(std::span<const int> reihe, int summe)
    {
        zahlen.push_back(static_cast<int>(reihe.size()));
        zahlen.insert(zahlen.end(), reihe.begin(), reihe.end());
        zahlen.push_back(summe);
        ++anzahl;
    }
    // Calls `jede` with each puzzle's places of summands and the sum's number,
    // until it returns false.
    template <typename F>
    void Durchlaufen(F&& jede) const
    {
        for (std::size_t i = 0; i < zahlen.size();) {
            const auto k = static_cast<std::size_t>(zahlen[i]);
            if (!jede(std::span<const int>(zahlen).subspan(i + 1, k), zahlen[i + 1 + k]))
                return;
            i += k + 2;
        }
    }
};

// A puzzle as a list entry ("W1+W2=S").
std::u32string Eintrag(const TDaten& d, std::span<const int> reihe, int summe)
{
    std::u32string eintrag;
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        if (i > 0)
            eintrag += U'+';
        TextAnhaengen(eintrag, d.Buchstaben(reihe[i]));
    }
    eintrag += U'=';
    TextAnhaengen(eintrag, d.SummenBuchstaben(summe));
    return eintrag;
}

// One worker's search over the rows of one unit at a time.
class TSucher {
public:
    TSucher(const TDaten& daten, const std::atomic<bool>& abbruch)
        : d(daten), abbrechen(abbruch)
    {
        reihe.resize(static_cast<std::size_t>(d.maxZahl));
        tabellen.resize(static_cast<std::size_t>(d.maxZahl) + 1);
    }

    // The found puzzles of the unit, in the order of the output; the counters
    // `kandidaten` and `erledigt` are published as the unit goes on.
    TFunde Einheit(const TEinheit& einheit)
    {
        ergebnis = TFunde();
        const auto [maske, klein, gross, laengste] = Anfangen(einheit.reihe);
        const auto k = static_cast<int>(einheit.reihe.size());
        if (!einheit.erweitern) {
            SummenPruefen(k, maske, klein, gross, laengste);
        } else {
            if (einheit.mitWurzel && k >= d.minZahl)
                SummenPruefen(k, maske, klein, gross, laengste);
            Erweitern(k, maske, klein, gross, laengste, einheit.von, einheit.bis);
        }
        erledigtBisher += einheit.gewicht;
        Veroeffentlichen(erledigtBisher);
        return std::move(ergebnis);
    }

    // The candidates of the row `zeile`, a row that the walk reaches: the sums
    // that pass the cheap tests; the solver is asked about them only when `mitLoesen`.
    std::uint64_t Reihe(std::span<const int> zeile, bool mitLoesen)
    {
        ergebnis = TFunde();
        const auto [maske, klein, gross, laengste] = Anfangen(zeile);
        const std::uint64_t vorher = kandidaten;
        loesen = mitLoesen;
        SummenPruefen(static_cast<int>(zeile.size()), maske, klein, gross, laengste);
        loesen = true;
        return kandidaten - vorher;
    }

    std::uint64_t kandidaten = 0;
    std::uint64_t verworfen = 0;  // candidates the filter rejected before the count
    std::uint64_t gezaehlt = 0;   // candidates the count searched
    // What the writer reads while the unit runs: the rows done (finished units and
    // the rows of the unit so far), the candidates solved and those rejected.
    std::atomic<double> erledigt{0};
    std::atomic<std::uint64_t> kandidatenGeteilt{0};
    std::atomic<std::uint64_t> verworfenGeteilt{0};
    std::atomic<std::uint64_t> gezaehltGeteilt{0};

    // Adds what the writer reads of this worker to its sums.
    void Ablesen(double& erledigtSumme, std::uint64_t& kandidatenSumme, std::uint64_t& verworfenSumme,
                 std::uint64_t& gezaehltSumme) const
    {
        erledigtSumme += erledigt.load(std::memory_order_relaxed);
        kandidatenSumme += kandidatenGeteilt.load(std::memory_order_relaxed);
        verworfenSumme += verworfenGeteilt.load(std::memory_order_relaxed);
        gezaehltSumme += gezaehltGeteilt.load(std::memory_order_relaxed);
    }

private:
    // What SummenPruefen and Erweitern take of a row: its letters, its smallest
    // and largest total and its longest summand.
    struct TReihenwerte {
        std::uint32_t maske = 0;
        std::int64_t klein = 0;
        std::int64_t gross = 0;
        int laengste = 0;
    };

    // Takes `zeile` as the row reihe[0..] and sums up its words.
    TReihenwerte Anfangen(std::span<const int> zeile)
    {
        TReihenwerte r;
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            const TWortDaten& w = d.woerter[static_cast<std::size_t>(zeile[i])];
            reihe[i] = zeile[i];
            r.maske |= w.maske;
            r.klein += w.Kleinster();
            r.gross += w.Groesster();
            r.laengste = std::max<int>(r.laengste, w.laenge);
        }
        return r;
    }

    // Publishes the rows done so far and the counters for the writer.
    void Veroeffentlichen(double erledigtJetzt)
    {
        erledigt.store(erledigtJetzt, std::memory_order_relaxed);
        kandidatenGeteilt.store(kandidaten, std::memory_order_relaxed);
        verworfenGeteilt.store(verworfen, std::memory_order_relaxed);
        gezaehltGeteilt.store(gezaehlt, std::memory_order_relaxed);
    }

    // The row reihe[0..k-1] is chosen: try its sums, then extend it.
    void Weiter(int k, std::uint32_t maske, std::int64_t kleinste, std::int64_t groesste, int laengste)
    {
        if (k >= d.minZahl)
            SummenPruefen(k, maske, kleinste, groesste, laengste);
        if (k == d.maxZahl)
            return;
        Erweitern(k, maske, kleinste, groesste, laengste, reihe[static_cast<std::size_t>(k - 1)] + (d.verschieden ? 1 : 0),
                  static_cast<int>(d.woerter.size()));
    }

    // Extends the row reihe[0..k-1] by each of the words von..bis-1 in turn.
    void Erweitern(int k, std::uint32_t maske, std::int64_t kleinste, std::int64_t groesste, int laengste, int von,
                   int bis)
    {
        const bool letzte = k + 1 == d.maxZahl;
        double teil = erledigtBisher;
        for (int j = von; j < bis; ++j) {
            if (letzte) {
                if (Genug())
                    return;
                Veroeffentlichen(teil += 1);
            }
            const TWortDaten& w = d.woerter[static_cast<std::size_t>(j)];
            const std::uint32_t neu = maske | w.maske;
            if (!Fruchtbar(d, neu, kleinste + w.Kleinster()))
                continue;
            reihe[static_cast<std::size_t>(k)] = j;
            Weiter(k + 1, neu, kleinste + w.Kleinster(), groesste + w.Groesster(), std::max<int>(laengste, w.laenge));
        }
    }

    void SummenPruefen(int k, std::uint32_t maske, std::int64_t kleinste, std::int64_t groesste, int laengste)
    {
        const int von = std::max(laengste, Stellen(kleinste));
        const int bis = std::min(MaxBuchstaben, Stellen(groesste));
        // The summands' side of the balance, once for all sums.
        reiheGewicht.fill(0);
        reiheFuehrend = 0;
        for (int i = 0; i < k; ++i) {
            const std::string_view w = d.Buchstaben(reihe[static_cast<std::size_t>(i)]);
            for (std::size_t p = 0; p < w.size(); ++p)
                reiheGewicht[Nummer(w, p)] += Zehnerpotenzen[w.size() - 1 - p];
            reiheFuehrend |= 1U << Nummer(w, 0);
        }
        treffer.clear();
        for (int laenge = von; laenge <= bis; ++laenge) {
            const std::span<const TSummenbuchstaben> summen = d.nachLaenge[static_cast<std::size_t>(laenge)];
            // A row may reach a million sums: a run that stops does not wait for it.
            for (std::size_t ab = 0; ab < summen.size(); ab += 4096) {
                if (abbrechen.load(std::memory_order_relaxed))
                    return;
                for (const TSummenbuchstaben& s : summen.subspan(ab, std::min<std::size_t>(4096, summen.size() - ab))) {
                    const int buchstaben = Buchstabenzahlen(maske | s.maske);
                    if ((d.alleZiffern ? buchstaben == MaxSymbole : buchstaben <= MaxSymbole)
                        && Eindeutig(k, maske | s.maske, s.nummer))
                        treffer.push_back(s.nummer);
                }
            }
        }
        std::sort(treffer.begin(), treffer.end());
        const std::span<const int> zeile(reihe.data(), static_cast<std::size_t>(k));
        for (const int s : treffer) {
            if (Genug())
                return;
            if (d.schwierigkeit != 0 && !LeichtGenug(zeile, s))
                continue;
            ergebnis.Nehmen(zeile, s);
        }
    }

    // Whether the puzzle's explanation (Erklaerung.h) rates it at most
    // d.schwierigkeit; asked only of puzzles with exactly one solution.
    bool LeichtGenug(std::span<const int> zeile, int s) const
    {
        std::vector<std::u32string> woerter(zeile.size() + 1);
        for (std::size_t i = 0; i < zeile.size(); ++i)
            TextAnhaengen(woerter[i], d.Buchstaben(zeile[i]));
        TextAnhaengen(woerter.back(), d.SummenBuchstaben(s));
        const std::vector<std::u32string_view> summanden(woerter.begin(), woerter.end() - 1);
        return SchwierigkeitHoechstens(Summenrechnung(summanden, woerter.back()), TRegeln{}, d.schwierigkeit);
    }

    // Whether the row reihe[0..k-1] (its side of the balance in reiheGewicht)
    // with the sum of number s has exactly one solution; `alle` are the letters of
    // both. The cheap tests first (see the header).
    bool Eindeutig(int k, std::uint32_t alle, int s)
    {
        const std::span<const int> zeile(reihe.data(), static_cast<std::size_t>(k));
        const int platz = d.SummenPlatz(s);
        for (const int i : zeile)
            if (i == platz)
                return false;

        // The balance must be reachable with digits 0..9, leading letters 1..9.
        const std::string_view summe = d.SummenBuchstaben(s);
        const std::uint32_t fuehrend = reiheFuehrend | 1U << Nummer(summe, 0);
        for (std::size_t p = 0; p < summe.size(); ++p)
            summenGewicht[Nummer(summe, p)] += Zehnerpotenzen[summe.size() - 1 - p];
        std::int64_t unten = 0;
        std::int64_t oben = 0;
        std::array<std::int64_t, MaxSymbole> gewichte{};
        std::uint32_t fuehrendeGewichte = 0;  // bit i: gewichte[i] is a leading letter's
        std::size_t zahl = 0;
        for (std::uint32_t rest = alle; rest != 0; rest &= rest - 1) {
            const auto b = static_cast<std::size_t>(std::countr_zero(rest));
            const std::int64_t g = reiheGewicht[b] - summenGewicht[b];
            summenGewicht[b] = 0;
            const std::int64_t kleinste = (fuehrend >> b & 1U) != 0 ? 1 : 0;
            unten += g > 0 ? g * kleinste : g * 9;
            oben += g > 0 ? g * 9 : g * kleinste;
            fuehrendeGewichte |= static_cast<std::uint32_t>(kleinste) << zahl;
            gewichte[zahl++] = g;
        }
        if (unten > 0 || oben < 0)
            return false;

        if (!EinerspalteMoeglich(k, summe, fuehrend))
            return false;
        ++kandidaten;
        if (!loesen)
            return false;
        // The answers of GenauEineLoesung that need no search, here from the weights
        // at hand, before the word tables and the filter.
        if (!EinzigMoeglich(std::span<const std::int64_t>(gewichte.data(), zahl), fuehrendeGewichte))
            return false;

        // The word tables as the run state builds them: symbols numbered in order of first
        // appearance, summands before the sum.
        std::array<std::uint8_t, Buchstabenzahl> stelle{};
        int m = 0;
        const auto tabelle = [&stelle, &m](std::string_view w, TWort& t) {
            t.Laenge = static_cast<int>(w.size());
            for (std::size_t i = 0; i < w.size(); ++i) {
                std::uint8_t& symbol = stelle[Nummer(w, i)];
                if (symbol == 0)
                    symbol = static_cast<std::uint8_t>(++m);
                t.Stelle[i] = symbol;
            }
        };
        for (std::size_t i = 0; i < zeile.size(); ++i)
            tabelle(d.Buchstaben(zeile[i]), tabellen[i]);
        tabelle(summe, tabellen[zeile.size()]);
        const std::span<const TWort> aufgabe(tabellen.data(), zeile.size() + 1);
        if (!d.fensterfilter || zeile.size() > FilterSummanden) {
            ++gezaehlt;
            return GenauEineLoesung(aufgabe, m);
        }
        std::array<std::uint16_t, Ziffernzahl> ziffern;
        if (!filter.Pruefen(aufgabe, m, ziffern)) {
            ++verworfen;
            return false;
        }
        ++gezaehlt;
        return GenauEineLoesung(aufgabe, m, ziffern);
    }

    // The units column mod 10: when at most two letters there have a count that is
    // not a multiple of ten, some distinct digits for them (not 0 for a leading
    // letter) must make the column's sum a multiple of ten.
    bool EinerspalteMoeglich(int k, std::string_view summe, std::uint32_t fuehrend)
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
            const std::string_view w = d.Buchstaben(reihe[static_cast<std::size_t>(i)]);
            zaehlen(Nummer(w, w.size() - 1), 1);
        }
        zaehlen(Nummer(summe, summe.size() - 1), -1);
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

    // Whether the unit can end here: the run stops, or it has found as many
    // puzzles as the run prints at most (then none after them is printed).
    bool Genug() const
    {
        return abbrechen.load(std::memory_order_relaxed) || (d.hoechstens != 0 && ergebnis.anzahl >= d.hoechstens);
    }

    const TDaten& d;
    const std::atomic<bool>& abbrechen;
    double erledigtBisher = 0;
    std::vector<int> reihe;
    std::vector<TWort> tabellen;
    std::vector<int> treffer;
    TFunde ergebnis;
    std::array<std::int64_t, Buchstabenzahl> reiheGewicht{};   // place values of each letter in the row's summands
    std::uint32_t reiheFuehrend = 0;                           // the row's leading letters
    std::array<std::int64_t, Buchstabenzahl> summenGewicht{};  // in the sum being tried; 0 between sums
    TFensterfilter filter;
    bool loesen = true;  // false: count the candidates only (see Reihe)
};

TDaten DatenBilden(const TWortspeicher& woerter, const TErfinderOptionen& optionen)
{
    if (optionen.MinSummanden < 2 || optionen.MaxSummanden < optionen.MinSummanden)
        throw std::invalid_argument("Erfinden: ungültige Zahl der Summanden");
    if (optionen.Teile < 1 || optionen.Teil < 1 || optionen.Teil > optionen.Teile)
        throw std::invalid_argument("Erfinden: ungültiger Teil");
    TDaten d;
    d.minZahl = optionen.MinSummanden;
    d.maxZahl = optionen.MaxSummanden;
    d.verschieden = optionen.Verschieden;
    d.alleZiffern = optionen.AlleZiffern;
    d.fensterfilter = optionen.Fensterfilter;
    if (optionen.Schwierigkeit < 0 || optionen.Schwierigkeit > 5)
        throw std::invalid_argument("Erfinden: ungültige Schwierigkeit");
    d.schwierigkeit = optionen.Schwierigkeit;
    d.hoechstens = optionen.Hoechstens;
    d.liste = &woerter;
    d.woerter.reserve(woerter.size());
    for (std::size_t i = 0; i < woerter.size(); ++i)
        d.woerter.push_back(Daten(woerter.Nummern(i)));
    // The given sums, each once at its first place.
    for (const auto& summe : optionen.Summen) {
        if (ErfinderWort(summe) != summe)
            throw std::invalid_argument("Erfinden: eine Summe ist nicht im Alphabet");
        TWortspeicher eine;
        eine.Anhaengen(summe);
        const std::string_view nummern = eine.Nummern(0);
        bool doppelt = false;
        for (std::size_t s = 0; s < d.gegeben.size() && !doppelt; ++s)
            doppelt = d.gegeben.Nummern(s) == nummern;
        if (doppelt)
            continue;
        int platz = -1;
        for (std::size_t i = 0; i < woerter.size() && platz < 0; ++i)
            if (woerter.Nummern(i) == nummern)
                platz = static_cast<int>(i);
        d.gegeben.Anhaengen(summe);
        d.gegebeneSummen.push_back(Daten(nummern));
        d.gegebenePlaetze.push_back(platz);
    }
    std::array<std::size_t, MaxBuchstaben + 1> zahl{};
    for (std::size_t s = 0; s < d.Summenzahl(); ++s)
        ++zahl[d.Summe(static_cast<int>(s)).laenge];
    for (std::size_t l = 0; l < zahl.size(); ++l)
        d.nachLaenge[l].reserve(zahl[l]);
    for (std::size_t s = 0; s < d.Summenzahl(); ++s) {
        const TWortDaten& summe = d.Summe(static_cast<int>(s));
        d.nachLaenge[summe.laenge].push_back({summe.maske, static_cast<int>(s)});
        d.groessteSumme = std::max(d.groessteSumme, summe.Groesster());
    }
    for (std::size_t l = 1; l < d.summenBis.size(); ++l)
        d.summenBis[l] = d.summenBis[l - 1] + d.nachLaenge[l - 1].size();
    d.wenigeSummen = d.Summenzahl() <= 16;
    return d;
}

// A fixed pseudo-random number from a number (splitmix64): the same on every machine.
std::uint64_t Mischen(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Second summands sampled per first summand for the estimate of its work.
constexpr int Stichprobe = 32;

// The estimated work of the rows that begin with the word at place j: the row
// itself, and each row of two summands that passes Fruchtbar with the rows it
// leads on to (Teilbaum); with more than Stichprobe second summands, one of each
// of Stichprobe equal stretches, scaled up.
double Erstarbeit(const TDaten& d, int j)
{
    const TWortDaten& w = d.woerter[static_cast<std::size_t>(j)];
    if (!Fruchtbar(d, w.maske, w.Kleinster()))
        return 1;
    const auto n = static_cast<int>(d.woerter.size());
    const int von = j + (d.verschieden ? 1 : 0);
    const int zahl = n - von;
    const auto zweiter = [&](int i) {
        const TWortDaten& v = d.woerter[static_cast<std::size_t>(i)];
        return Fruchtbar(d, w.maske | v.maske, w.Kleinster() + v.Kleinster()) ? Teilbaum(d, 2, i) : 0.0;
    };
    double arbeit = 0;
    if (zahl <= Stichprobe) {
        for (int i = von; i < n; ++i)
            arbeit += zweiter(i);
        return 1 + arbeit;
    }
    for (int s = 0; s < Stichprobe; ++s) {
        const std::int64_t anfang = static_cast<std::int64_t>(zahl) * s / Stichprobe;
        const std::int64_t laenge = static_cast<std::int64_t>(zahl) * (s + 1) / Stichprobe - anfang;
        const auto zufall = Mischen(static_cast<std::uint64_t>(j) * Stichprobe + static_cast<std::uint64_t>(s));
        arbeit += zweiter(von + static_cast<int>(anfang + static_cast<std::int64_t>(zufall % static_cast<std::uint64_t>(laenge))));
    }
    return 1 + arbeit * zahl / Stichprobe;
}

// The first summands of shard `teil` of `teile`: the smallest places at which the
// estimated work before them reaches (teil - 1) / teile and teil / teile of the whole.
std::pair<int, int> Erstbereich(const TDaten& d, int teil, int teile)
{
    const auto n = static_cast<int>(d.woerter.size());
    if (teile == 1)
        return {0, n};
    std::vector<double> davor(static_cast<std::size_t>(n) + 1, 0.0);
    for (int j = 0; j < n; ++j)
        davor[static_cast<std::size_t>(j) + 1] = davor[static_cast<std::size_t>(j)] + Erstarbeit(d, j);
    const double ganz = davor.back();
    const auto grenze = [&](int k) {
        if (k == 0)
            return 0;
        if (k == teile)
            return n;
        const double soll = ganz * k / teile;
        return static_cast<int>(std::lower_bound(davor.begin(), davor.end(), soll) - davor.begin());
    };
    return {std::min(grenze(teil - 1), n), std::min(grenze(teil), n)};
}

}  // namespace

TSchaetzung Schaetzen(const TWortspeicher& woerter, const TErfinderOptionen& optionen, double sekunden)
{
    TErfinderOptionen ohneGrenze = optionen;
    ohneGrenze.Hoechstens = 0;
    const TDaten d = DatenBilden(woerter, ohneGrenze);
    const auto [erster, letzter] = Erstbereich(d, optionen.Teil, optionen.Teile);
    const auto n = static_cast<int>(d.woerter.size());
    const int schritt = d.verschieden ? 1 : 0;
    TSchaetzung ergebnis;
    if (erster >= letzter)
        return ergebnis;

    // The first summand is drawn by the rows of its tree: davor[j - erster] are
    // the rows of the trees before j.
    std::vector<double> davor(static_cast<std::size_t>(letzter - erster) + 1, 0.0);
    for (int j = erster; j < letzter; ++j)
        davor[static_cast<std::size_t>(j - erster) + 1] = davor[static_cast<std::size_t>(j - erster)] + Teilbaum(d, 1, j);
    const double gesamt = davor.back();
    // Rows of the trees of the rows of `tiefe` summands ending at a..n-1: by the
    // count in Teilbaum, those of the parent's tree but the parent itself.
    const auto rest = [&](int tiefe, int a) {
        return a >= n ? 0.0 : Teilbaum(d, tiefe - 1, a - schritt) - 1;
    };

    std::uint64_t zustand = 0x5EED;
    const auto zufall = [&zustand]() {  // uniform in [0, 1)
        return static_cast<double>(Mischen(zustand++) >> 11) * 0x1.0p-53;
    };
    std::atomic<bool> nie{false};
    TSucher sucher(d, nie);
    std::vector<int> reihe;
    double summe = 0;          // candidates of the sampled rows
    double quadrate = 0;       // and their squares
    double pruefungen = 0;     // sampled rows whose last summand the walk tries
    double suchzeit = 0;       // seconds of the sums' tests of the sampled rows
    std::vector<std::pair<std::vector<int>, double>> mitKandidaten;  // rows kept to time the solver
    const auto beginn = std::chrono::steady_clock::now();
    const auto vergangen = [&beginn]() {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    };
    std::uint64_t proben = 0;
    // The clock is read every 1024 draws, and after each row whose sums were
    // tried (timed anyway): on a list of a million words one such row takes
    // milliseconds.
    bool zeitUm = false;
    for (; proben < 50'000'000; ++proben) {
        if (zeitUm || ((proben & 1023) == 0 && vergangen() > sekunden * 0.7))
            break;
        // A row drawn uniformly from all rows of the shard: the first summand by
        // its tree, then at each row stop with 1 / its tree or go down to a child
        // by the child's tree.
        reihe.clear();
        const double u = zufall() * gesamt;
        const int erste = erster - 1
            + static_cast<int>(std::upper_bound(davor.begin(), davor.end(), u) - davor.begin());
        reihe.push_back(std::min(erste, letzter - 1));
        for (int tiefe = 1; tiefe < d.maxZahl; ++tiefe) {
            const int j = reihe.back();
            const double baum = Teilbaum(d, tiefe, j);
            double v = zufall() * baum;
            if (v < 1)
                break;
            v -= 1;
            // The smallest child c with the rows of the children up to it above v.
            int lo = j + schritt;
            int hi = n - 1;
            while (lo < hi) {
                const int mitte = lo + (hi - lo) / 2;
                if ((baum - 1) - rest(tiefe + 1, mitte + 1) > v)
                    hi = mitte;
                else
                    lo = mitte + 1;
            }
            reihe.push_back(lo);
        }
        // Reached when every beginning of it passes Fruchtbar.
        std::uint32_t maske = 0;
        std::int64_t klein = 0;
        bool erreicht = true;
        for (std::size_t i = 0; i < reihe.size() && erreicht; ++i) {
            const TWortDaten& w = d.woerter[static_cast<std::size_t>(reihe[i])];
            if (i + 1 == reihe.size())
                pruefungen += 1;
            maske |= w.maske;
            klein += w.Kleinster();
            erreicht = Fruchtbar(d, maske, klein);
        }
        if (!erreicht || static_cast<int>(reihe.size()) < d.minZahl)
            continue;
        const auto vor = std::chrono::steady_clock::now();
        const auto c = static_cast<double>(sucher.Reihe(reihe, false));
        const auto nach = std::chrono::steady_clock::now();
        const double dauer = std::chrono::duration<double>(nach - vor).count();
        zeitUm = std::chrono::duration<double>(nach - beginn).count() > sekunden * 0.7;
        suchzeit += dauer;
        summe += c;
        quadrate += c * c;
        if (c > 0 && mitKandidaten.size() < 100'000)
            mitKandidaten.emplace_back(reihe, dauer);
    }
    ergebnis.Stichproben = proben;
    if (proben == 0)
        return ergebnis;
    const auto p = static_cast<double>(proben);
    const double mittel = summe / p;
    ergebnis.Kandidaten = gesamt * mittel;
    ergebnis.Fehler = mittel > 0 ? std::sqrt(std::max(0.0, quadrate / p - mittel * mittel) / p) / mittel : 0;

    // The solver's time per candidate, on the sampled rows that had candidates,
    // taken in an order of their own until the rest of the time is used.
    // This times the whole way of a candidate: the answers without search, the
    // filter of column windows and the count of those it passes, so the share
    // that reaches the count comes with it.
    // The window filter's table is first filled on some of the rows, untimed: a
    // run fills it once, early, while the rows timed here would each bring kinds
    // of window of their own.
    std::size_t zug = 0;
    for (; zug < mitKandidaten.size() && vergangen() < sekunden * 0.85; ++zug)
        sucher.Reihe(mitKandidaten[static_cast<std::size_t>(Mischen(zug) % mitKandidaten.size())].first, true);
    double loesezeit = 0;
    double geloest = 0;
    const std::uint64_t gezaehltVorher = sucher.gezaehlt;
    for (const std::size_t ab = zug; !mitKandidaten.empty() && (zug < ab + 20 || vergangen() < sekunden); ++zug) {
        const std::size_t k = static_cast<std::size_t>(Mischen(zug) % mitKandidaten.size());
        const auto vor = std::chrono::steady_clock::now();
        geloest += static_cast<double>(sucher.Reihe(mitKandidaten[k].first, true));
        loesezeit += std::chrono::duration<double>(std::chrono::steady_clock::now() - vor).count()
            - mitKandidaten[k].second;
    }
    const double jeKandidat = geloest > 0 ? std::max(0.0, loesezeit) / geloest : 0;
    if (geloest > 0)
        ergebnis.Gezaehlt = ergebnis.Kandidaten * static_cast<double>(sucher.gezaehlt - gezaehltVorher) / geloest;

    // The last summand's test by Fruchtbar, timed over rows of two words.
    const auto vor = std::chrono::steady_clock::now();
    std::uint64_t bestanden = 0;
    constexpr int Tests = 200'000;
    for (int i = 0; i < Tests; ++i) {
        const TWortDaten& a = d.woerter[static_cast<std::size_t>(Mischen(2 * static_cast<std::uint64_t>(i)) % static_cast<std::uint64_t>(n))];
        const TWortDaten& b = d.woerter[static_cast<std::size_t>(Mischen(2 * static_cast<std::uint64_t>(i) + 1) % static_cast<std::uint64_t>(n))];
        bestanden += Fruchtbar(d, a.maske | b.maske, a.Kleinster() + b.Kleinster()) ? 1 : 0;
    }
    const double jePruefung = std::chrono::duration<double>(std::chrono::steady_clock::now() - vor).count() / Tests;
    [[maybe_unused]] volatile std::uint64_t genutzt = bestanden;  // keeps the timed loop

    ergebnis.Sekunden = gesamt / p * (suchzeit + summe * jeKandidat + pruefungen * jePruefung);
    return ergebnis;
}

std::pair<int, int> ErsteSummanden(const TWortspeicher& woerter, const TErfinderOptionen& optionen)
{
    return Erstbereich(DatenBilden(woerter, optionen), optionen.Teil, optionen.Teile);
}

TErfinderStand Erfinden(const TWortspeicher& woerter, const TErfinderOptionen& optionen,
                        const std::function<void(const std::u32string&)>& aufgabe,
                        const std::function<void(const TErfinderStand&)>& stand)
{
    const TDaten daten = DatenBilden(woerter, optionen);
    const auto [erster, letzter] = Erstbereich(daten, optionen.Teil, optionen.Teile);

    // The whole work of the shard in rows of summands, visited or skipped: the
    // share done is known from the first rows on, also inside a unit.
    double gesamt = 0;
    for (int j = erster; j < letzter; ++j)
        gesamt += Teilbaum(daten, 1, j);

    unsigned threads = optionen.Threads != 0 ? optionen.Threads : std::thread::hardware_concurrency();
    threads = static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(daten.woerter.size(), 1)));
    // How far the workers may run ahead of the unit being written: enough to keep
    // them busy behind a long unit, few enough to bound the results held.
    const std::size_t fenster = 32 + 8 * static_cast<std::size_t>(threads);
    // Nor may they take a unit while the units finished ahead hold more than
    // Ergebnisgrenze bytes of puzzles, unless it is the next to be written.
    std::size_t gehalten = 0;

    std::mutex sperre;
    std::condition_variable arbeitFrei;     // for the workers: a unit may be taken
    std::condition_variable fertigMeldung;  // for the writer: a unit is done
    TEinteilung einteilung(daten, erster, letzter);
    bool alleVergeben = false;  // the last unit has been handed out
    // The results of units naechste - fenster .. naechste - 1, at their number mod fenster.
    std::vector<std::optional<TFunde>> fertig(fenster);
    std::uint64_t naechste = 0;
    std::uint64_t geschrieben = 0;
    double uebersprungen = 0;
    bool halt = false;
    std::atomic<bool> abbrechen{false};
    std::exception_ptr fehler;
    // Workers that may work: -1 until every thread has been started.
    long zugelassen = -1;
    bool losgelassen = false;  // the threads past zugelassen have ended

    // Takes the next unit and works it; false when none is left or the run stops.
    const auto einheitArbeiten = [&](TSucher& sucher, bool warten) -> bool {
        TEinheit einheit;
        std::uint64_t nummer = 0;
        {
            std::unique_lock<std::mutex> lock(sperre);
            const auto frei = [&] {
                return naechste < geschrieben + fenster && (gehalten < Ergebnisgrenze || naechste == geschrieben);
            };
            if (warten)
                arbeitFrei.wait(lock, [&] { return halt || alleVergeben || frei(); });
            if (halt || alleVergeben || !frei())
                return !halt && !alleVergeben;
            if (!einteilung.Naechste(einheit, uebersprungen)) {
                alleVergeben = true;
                fertigMeldung.notify_one();
                return false;
            }
            nummer = naechste++;
        }
        auto ergebnis = sucher.Einheit(einheit);
        std::lock_guard<std::mutex> lock(sperre);
        gehalten += ergebnis.Bytes();
        fertig[nummer % fenster] = std::move(ergebnis);
        fertigMeldung.notify_one();
        return true;
    };
    const auto fehlerMerken = [&]() {
        std::lock_guard<std::mutex> lock(sperre);
        if (!fehler)
            fehler = std::current_exception();
        halt = true;
        abbrechen = true;
        fertigMeldung.notify_one();
        arbeitFrei.notify_all();
    };

    std::vector<std::unique_ptr<TSucher>> sucher;
    for (unsigned i = 0; i < threads; ++i)
        sucher.push_back(std::make_unique<TSucher>(daten, abbrechen));
    const auto arbeiten = [&](unsigned nummer) {
        try {
            {
                std::unique_lock<std::mutex> lock(sperre);
                // Those past the number allowed leave at once; the others wait until
                // they have, so that what the surplus holds (stacks, arenas) is given
                // back before the work allocates its own.
                arbeitFrei.wait(lock, [&] {
                    return halt || (zugelassen >= 0 && (static_cast<long>(nummer) >= zugelassen || losgelassen));
                });
                if (halt || static_cast<long>(nummer) >= zugelassen)
                    return;
            }
            while (einheitArbeiten(*sucher[nummer], true)) {
            }
        } catch (...) {
            fehlerMerken();
        }
    };

    std::vector<std::thread> arbeiter;
    const auto beenden = [&]() {
        {
            std::lock_guard<std::mutex> lock(sperre);
            halt = true;
            abbrechen = true;
        }
        arbeitFrei.notify_all();
        for (auto& t : arbeiter)
            t.join();
        arbeiter.clear();
    };

    TErfinderStand jetzt;
    bool vollstaendig = false;  // every unit written
    try {
        // A thread that cannot start (a limit on processes or on memory) leaves
        // the run to fewer: half of those started (rounded up) and no more than
        // the cores, so that the limit leaves room for what each thread still
        // needs (its allocator's arena, its results), or the calling thread alone.
        // The results stay the same.
        bool alleGestartet = true;
        for (unsigned i = 0; i < threads && alleGestartet; ++i) {
            try {
                arbeiter.emplace_back(arbeiten, i);
            } catch (const std::system_error&) {
                alleGestartet = false;
            }
        }
        const auto laufen = static_cast<unsigned>(
            alleGestartet ? arbeiter.size()
                          : std::min<std::size_t>((arbeiter.size() + 1) / 2,
                                                  std::max(1U, std::thread::hardware_concurrency())));
        {
            std::lock_guard<std::mutex> lock(sperre);
            zugelassen = laufen;
        }
        arbeitFrei.notify_all();
        for (std::size_t i = laufen; i < arbeiter.size(); ++i)
            arbeiter[i].join();
        arbeiter.resize(laufen);
        {
            std::lock_guard<std::mutex> lock(sperre);
            losgelassen = true;
        }
        arbeitFrei.notify_all();
        jetzt.Threads = laufen;
        if (!alleGestartet && optionen.WenigerThreads)
            optionen.WenigerThreads(laufen, threads);
        // Without a worker the calling thread takes the units itself.
        std::unique_ptr<TSucher> eigener;
        if (laufen == 0)
            eigener = std::make_unique<TSucher>(daten, abbrechen);

        auto letzterStand = std::chrono::steady_clock::now();
        std::vector<TFunde> bereit;
        bool zuEnde = false;
        while (!zuEnde) {
            if (eigener)
                einheitArbeiten(*eigener, false);
            {
                std::unique_lock<std::mutex> lock(sperre);
                const auto kopfFertig = [&] {
                    return fehler || fertig[geschrieben % fenster].has_value() || (alleVergeben && geschrieben == naechste);
                };
                if (!eigener)
                    fertigMeldung.wait_for(lock, std::chrono::milliseconds(200), kopfFertig);
                if (fehler)
                    break;
                for (; geschrieben < naechste && fertig[geschrieben % fenster]; ++geschrieben) {
                    gehalten -= fertig[geschrieben % fenster]->Bytes();
                    bereit.push_back(std::move(*fertig[geschrieben % fenster]));
                    fertig[geschrieben % fenster].reset();
                }
                zuEnde = alleVergeben && geschrieben == naechste;
                vollstaendig = zuEnde;
                double erledigt = uebersprungen;
                std::uint64_t kandidaten = 0;
                std::uint64_t verworfen = 0;
                std::uint64_t gezaehlt = 0;
                for (const auto& s : sucher)
                    s->Ablesen(erledigt, kandidaten, verworfen, gezaehlt);
                if (eigener)
                    eigener->Ablesen(erledigt, kandidaten, verworfen, gezaehlt);
                jetzt.Anteil = gesamt > 0 ? std::min(1.0, erledigt / gesamt) : 1.0;
                jetzt.Kandidaten = kandidaten;
                jetzt.Verworfen = verworfen;
                jetzt.Gezaehlt = gezaehlt;
            }
            arbeitFrei.notify_all();
            for (const auto& funde : bereit)
                funde.Durchlaufen([&](std::span<const int> reihe, int summe) {
                    if (optionen.Hoechstens != 0 && jetzt.Gefunden == optionen.Hoechstens) {
                        zuEnde = true;
                        vollstaendig = false;
                        return false;
                    }
                    aufgabe(Eintrag(daten, reihe, summe));
                    ++jetzt.Gefunden;
                    return true;
                });
            bereit.clear();
            if (optionen.Hoechstens != 0 && jetzt.Gefunden == optionen.Hoechstens)
                zuEnde = true;
            const auto nun = std::chrono::steady_clock::now();
            if (stand && !zuEnde && nun - letzterStand >= std::chrono::milliseconds(200)) {
                stand(jetzt);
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
    if (vollstaendig)
        jetzt.Anteil = 1.0;
    return jetzt;
}
