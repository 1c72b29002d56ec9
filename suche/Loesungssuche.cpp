#include "Loesungssuche.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <stdexcept>

namespace {

__extension__ typedef __int128 TGross;

constexpr std::uint16_t AlleZiffern = (1U << Ziffernzahl) - 1;

// Number of arrangements of k of n things: n!/(n-k)!.
std::int64_t Anordnungen(int n, int k)
{
    std::int64_t ergebnis = 1;
    for (int i = 0; i < k; ++i)
        ergebnis *= n - i;
    return ergebnis;
}

int Positionen(int m) { return std::min(m, Ziffernzahl - 1); }

// LoesungsMasken[a][r]: the digits d with a * d = r (mod 10), as a bit mask.
constexpr std::array<std::array<std::uint16_t, 10>, 10> LoesungsMasken = [] {
    std::array<std::array<std::uint16_t, 10>, 10> masken{};
    for (int a = 0; a < 10; ++a)
        for (int d = 0; d < 10; ++d)
            masken[static_cast<std::size_t>(a)][static_cast<std::size_t>(a * d % 10)] |=
                static_cast<std::uint16_t>(1U << d);
    return masken;
}();

// Rank weights: position i (from 0) of K counts (9-i)!/(10-K)!.
std::array<std::int32_t, Ziffernzahl> RangGewichte(int K)
{
    std::array<std::int32_t, Ziffernzahl> gewicht{};
    for (int i = 0; i < K; ++i)
        gewicht[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(Anordnungen(Ziffernzahl - 1 - i, K - 1 - i));
    return gewicht;
}

// Bitzahl[maske]: the number of digits in a mask of the ten digits.
constexpr std::array<std::uint8_t, 1U << Ziffernzahl> Bitzahl = [] {
    std::array<std::uint8_t, 1U << Ziffernzahl> zahl{};
    for (std::size_t maske = 1; maske < zahl.size(); ++maske)
        zahl[maske] = static_cast<std::uint8_t>(zahl[maske & (maske - 1)] + 1);
    return zahl;
}();

// Lexicographic rank of the digits ziffern[0..K-1] (see ZuordnungsRang).
std::int32_t Rang(const std::uint8_t* ziffern, std::size_t K, const std::array<std::int32_t, Ziffernzahl>& gewicht)
{
    std::int32_t rang = 0;
    std::uint32_t davor = 0;
    for (std::size_t i = 0; i < K; ++i) {
        const std::uint32_t bit = 1U << ziffern[i];
        rang += (static_cast<std::int32_t>(ziffern[i]) - Bitzahl[davor & (bit - 1)]) * gewicht[i];
        davor |= bit;
    }
    return rang;
}


// The puzzle as both methods need it: its equation, and the odometer's positions
// and rank weights for ranking what they find.
struct TAufgabe : TGleichung {
    int K = 0;
    std::array<std::int32_t, Ziffernzahl> rangGewicht{};

    TAufgabe(std::span<const TWort> woerter, int symbolZahl) : TGleichung(woerter, symbolZahl)
    {
        K = Positionen(m);
        rangGewicht = RangGewichte(K);
    }
};

// What both methods share: the digits found so far, and the collection of solutions.
class TSammler {
public:
    TSammler(const TAufgabe& aufgabe, std::vector<TFund>& funde, std::size_t grenze)
        : frei(&aufgabe.Frei), a(aufgabe), funde_(funde), grenze_(grenze)
    {
    }

    // Whether the limit of solutions is reached: then every loop of the search ends.
    // Counted here, not read from the vector: the search asks after every digit.
    bool Voll() const { return gefunden_ >= grenze_; }

    std::array<std::uint8_t, Ziffernzahl> d{};
    std::uint16_t belegt = 0;
    const std::vector<int>* frei;  // symbols that take any digit left, in this order
    int rest = -1;                 // a symbol that takes the one digit left at the end

    // Gives the free symbols every remaining digit (and the rest symbol the last
    // one), and records each result.
    void FreieBelegen(std::size_t i = 0)
    {
        if (i == frei->size()) {
            if (rest >= 0) {
                const auto ziffer = std::countr_zero(static_cast<std::uint32_t>(~belegt & AlleZiffern));
                if ((a.Erlaubt[static_cast<std::size_t>(rest)] >> ziffer & 1U) == 0)
                    return;
                d[static_cast<std::size_t>(rest)] = static_cast<std::uint8_t>(ziffer);
            }
            Erfassen();
            return;
        }
        const auto s = static_cast<std::size_t>((*frei)[i]);
        for (std::uint32_t maske = a.Erlaubt[s] & ~belegt & AlleZiffern; maske != 0; maske &= maske - 1) {
            const auto ziffer = std::countr_zero(maske);
            d[s] = static_cast<std::uint8_t>(ziffer);
            belegt = static_cast<std::uint16_t>(belegt | (1U << ziffer));
            FreieBelegen(i + 1);
            belegt = static_cast<std::uint16_t>(belegt & ~(1U << ziffer));
            if (Voll())
                return;
        }
    }

private:
    void Erfassen()
    {
        TFund fund = static_cast<TFund>(Rang(d.data(), static_cast<std::size_t>(a.K), a.rangGewicht))
            << RangVerschiebung;
        for (std::size_t s = 0; s < static_cast<std::size_t>(a.m); ++s)
            fund |= static_cast<TFund>(d[s]) << (4 * s);
        funde_.push_back(fund);
        ++gefunden_;
    }

    const TAufgabe& a;
    std::vector<TFund>& funde_;
    std::size_t grenze_;
    std::size_t gefunden_ = 0;
};

struct TTerm {
    std::size_t s;
    std::int64_t a;
};

// The terms of a column, at most one per symbol, held in place: a count up to a
// limit builds the plan of every puzzle it is asked about, and a list per column
// on the heap cost about as much as the search of many of them.
class TTerme {
public:
    void push_back(const TTerm& t) { terme_[zahl_++] = t; }
    void erase(const TTerm* t)
    {
        std::copy(t + 1, end(), terme_.begin() + (t - begin()));
        --zahl_;
    }
    const TTerm* begin() const { return terme_.data(); }
    const TTerm* end() const { return terme_.data() + zahl_; }
    std::size_t size() const { return zahl_; }
    bool empty() const { return zahl_ == 0; }
    const TTerm& operator[](std::size_t i) const { return terme_[i]; }

private:
    std::array<TTerm, Ziffernzahl> terme_{};
    std::size_t zahl_ = 0;
};

// The column search (see the header).
class TSpaltenSuche {
public:
    explicit TSpaltenSuche(const TAufgabe& aufgabe) : a(aufgabe)
    {
        std::array<bool, Ziffernzahl> zugewiesen{};
        double erwartet = 1;  // partial assignments expected to reach the column
        int vergeben = 0;
        plaene.reserve(a.Spalten.size());
        for (const auto& zahlen : a.Spalten) {
            TPlan plan;
            for (std::size_t s = 0; s < Ziffernzahl; ++s)
                if (zahlen[s] != 0)
                    (zugewiesen[s] ? plan.alte : plan.neue).push_back({s, zahlen[s]});
            // The symbol whose digit the column equation fixes: a count prime to ten
            // fixes one digit, an even one at most two, five at most five.
            const auto guete = [](std::int64_t zahl) {
                const int r = Rest10(zahl);
                return r % 2 != 0 && r != 5 ? 0 : (r == 5 ? 2 : 1);
            };
            if (!plan.neue.empty()) {
                const auto beste = std::min_element(plan.neue.begin(), plan.neue.end(),
                    [&](const TTerm& x, const TTerm& y) { return guete(x.a) < guete(y.a); });
                plan.geloest = *beste;
                plan.hatGeloest = true;
                plan.neue.erase(beste);
            }
            const int k = static_cast<int>(plan.neue.size()) + (plan.hatGeloest ? 1 : 0);
            kosten += erwartet * static_cast<double>(Anordnungen(Ziffernzahl - vergeben, static_cast<int>(plan.neue.size())));
            // A column passes for about one assignment in ten; the units column, which
            // has no carry, for g in ten when all its counts are multiples of g.
            int g = 10;
            if (plaene.empty()) {
                for (const auto& t : plan.neue)
                    g = std::gcd(g, Rest10(t.a));
                if (plan.hatGeloest)
                    g = std::gcd(g, Rest10(plan.geloest.a));
            }
            erwartet *= static_cast<double>(Anordnungen(Ziffernzahl - vergeben, k)) * (plaene.empty() ? g : 1) / 10.0;
            vergeben += k;
            for (const auto& t : plan.neue)
                zugewiesen[t.s] = true;
            if (plan.hatGeloest)
                zugewiesen[plan.geloest.s] = true;
            plaene.push_back(std::move(plan));
        }
        loesungen = erwartet * static_cast<double>(Anordnungen(Ziffernzahl - vergeben, static_cast<int>(a.Frei.size())));
        kosten += loesungen;

        // The weights of the columns from c upwards, and the symbols that have their
        // digits when column c begins.
        restGewicht.assign(plaene.size() + 1, {});
        vergebenVor.assign(plaene.size() + 1, 0);
        for (std::size_t c = plaene.size(); c-- > 0;) {
            for (std::size_t s = 0; s < Ziffernzahl; ++s)
                restGewicht[c][s] = restGewicht[c + 1][s] * 10 + a.Spalten[c][s];
        }
        for (std::size_t c = 0; c < plaene.size(); ++c) {
            std::uint16_t neu = 0;
            for (const auto& t : plaene[c].neue)
                neu = static_cast<std::uint16_t>(neu | (1U << t.s));
            if (plaene[c].hatGeloest)
                neu = static_cast<std::uint16_t>(neu | (1U << plaene[c].geloest.s));
            vergebenVor[c + 1] = static_cast<std::uint16_t>(vergebenVor[c] | neu);
        }
    }

    // Expected number of nodes, and of solutions.
    double Kosten() const { return kosten; }
    double Loesungen() const { return loesungen; }

    void Suchen(TSammler& sammler)
    {
        z = &sammler;
        Spalte(0, 0);
    }

private:
    struct TPlan {
        TTerme alte;  // symbols assigned in lower columns
        TTerme neue;  // symbols that get their digit here
        TTerm geloest{};          // the one whose digit the equation fixes
        bool hatGeloest = false;
    };

    void Spalte(std::size_t c, std::int64_t uebertrag)
    {
        if (c == plaene.size()) {
            if (uebertrag == 0)
                z->FreieBelegen();
            return;
        }
        if (c > 0 && !Erreichbar(c, uebertrag))
            return;
        std::int64_t summe = uebertrag;
        for (const auto& t : plaene[c].alte)
            summe += t.a * z->d[t.s];
        Neu(c, 0, summe);
    }

    void Neu(std::size_t c, std::size_t i, std::int64_t summe)
    {
        const TPlan& plan = plaene[c];
        if (i < plan.neue.size()) {
            const TTerm t = plan.neue[i];
            for (std::uint32_t maske = a.Erlaubt[t.s] & ~z->belegt & AlleZiffern; maske != 0; maske &= maske - 1) {
                const auto ziffer = std::countr_zero(maske);
                z->d[t.s] = static_cast<std::uint8_t>(ziffer);
                z->belegt = static_cast<std::uint16_t>(z->belegt | (1U << ziffer));
                Neu(c, i + 1, summe + t.a * ziffer);
                z->belegt = static_cast<std::uint16_t>(z->belegt & ~(1U << ziffer));
                if (z->Voll())
                    return;
            }
            return;
        }
        if (!plan.hatGeloest) {
            if (summe % 10 == 0)
                Spalte(c + 1, summe / 10);
            return;
        }
        const TTerm g = plan.geloest;
        const std::uint32_t passend =
            LoesungsMasken[static_cast<std::size_t>(Rest10(g.a))][static_cast<std::size_t>(Rest10(-summe))];
        for (std::uint32_t maske = passend & a.Erlaubt[g.s] & ~z->belegt & AlleZiffern; maske != 0; maske &= maske - 1) {
            const auto ziffer = std::countr_zero(maske);
            z->d[g.s] = static_cast<std::uint8_t>(ziffer);
            z->belegt = static_cast<std::uint16_t>(z->belegt | (1U << ziffer));
            Spalte(c + 1, (summe + g.a * ziffer) / 10);
            z->belegt = static_cast<std::uint16_t>(z->belegt & ~(1U << ziffer));
            if (z->Voll())
                return;
        }
    }

    // Whether the columns from c upwards can still come out right: their balance
    //     carry + sum over symbols of restGewicht[c][s] * digit(s) = 0
    // lies between the bounds that the digits given so far and the digits still
    // free for the others allow. Prunes early where the top columns fix the size of
    // the numbers (a sum longer than its summands, large leading letters).
    bool Erreichbar(std::size_t c, std::int64_t uebertrag) const
    {
        const auto& gewicht = restGewicht[c];
        TGross unten = uebertrag;
        TGross oben = uebertrag;
        const std::uint16_t vergeben = vergebenVor[c];
        for (std::size_t s = 0; s < static_cast<std::size_t>(a.m); ++s) {
            const TGross g = gewicht[s];
            if (g == 0)
                continue;
            if ((vergeben >> s & 1U) != 0) {
                unten += g * z->d[s];
                oben += g * z->d[s];
                continue;
            }
            const std::uint32_t moeglich = a.Erlaubt[s] & ~z->belegt & AlleZiffern;
            if (moeglich == 0)
                return false;
            const int kleinste = std::countr_zero(moeglich);
            const int groesste = 31 - std::countl_zero(moeglich);
            unten += g > 0 ? g * kleinste : g * groesste;
            oben += g > 0 ? g * groesste : g * kleinste;
        }
        return unten <= 0 && oben >= 0;
    }

    const TAufgabe& a;
    std::vector<TPlan> plaene;
    std::vector<std::array<TGross, Ziffernzahl>> restGewicht;
    std::vector<std::uint16_t> vergebenVor;
    double kosten = 0;
    double loesungen = 0;
    TSammler* z = nullptr;
};

// Meeting in the middle (see the header). With ten symbols all digits are used,
// so one symbol's digit is 45 minus the others': the balance becomes
//     sum over p != r of (Gewicht[p] - Gewicht[r]) * digit(p) + 45 * Gewicht[r],
// and only nine symbols are split (5 + 4 instead of 5 + 5).
class TMittenSuche {
public:
    explicit TMittenSuche(const TAufgabe& aufgabe) : a(aufgabe)
    {
        gewicht = a.Gewicht;
        if (a.m == Ziffernzahl && a.Frei.empty()) {
            rest = Ziffernzahl - 1;
            const TGross g = a.Gewicht[static_cast<std::size_t>(rest)];
            for (auto& w : gewicht)
                w -= g;
            gewicht[static_cast<std::size_t>(rest)] = 0;
            konstante = 45 * g;
        }
        std::vector<std::size_t> aktiv;
        for (int s = 0; s < a.m; ++s) {
            if (s == rest)
                continue;
            if (gewicht[static_cast<std::size_t>(s)] != 0)
                aktiv.push_back(static_cast<std::size_t>(s));
            else
                frei.push_back(s);
        }
        // The smaller half goes into the table, the larger one looks up.
        const std::size_t haelfte = aktiv.size() - aktiv.size() / 2;
        links.assign(aktiv.begin(), aktiv.begin() + static_cast<std::ptrdiff_t>(haelfte));
        rechts.assign(aktiv.begin() + static_cast<std::ptrdiff_t>(haelfte), aktiv.end());
        for (std::size_t s = 0; s < Ziffernzahl; ++s)
            modulGewicht[s] = static_cast<std::uint64_t>(gewicht[s]);
    }

    double Kosten() const
    {
        return static_cast<double>(Anordnungen(Ziffernzahl, static_cast<int>(links.size()))
                                   + Anordnungen(Ziffernzahl, static_cast<int>(rechts.size())));
    }

    // The part of Kosten() spent on the table, before any solution can be found.
    double TabellenKosten() const
    {
        return static_cast<double>(Anordnungen(Ziffernzahl, static_cast<int>(rechts.size())));
    }

    void Suchen(TSammler& sammler)
    {
        z = &sammler;
        z->frei = &frei;
        z->rest = rest;
        // The buffers are kept from call to call: fresh pages cost more than the search.
        static thread_local std::vector<TEintrag> eintraegePuffer;
        static thread_local std::vector<std::int32_t> tabellePuffer;
        static thread_local std::vector<std::uint64_t> filterPuffer;
        eintraege = &eintraegePuffer;
        tabelle = &tabellePuffer;
        eintraege->clear();
        Rechts(0, 0);
        std::size_t groesse = 16;
        while (groesse < 2 * eintraege->size())
            groesse *= 2;
        maskeTabelle = groesse - 1;
        maskeFilter = 8 * groesse - 1;
        tabelle->assign(groesse, -1);
        filter = &filterPuffer;
        filter->assign(groesse / 8, 0);
        for (std::size_t i = 0; i < eintraege->size(); ++i) {
            const std::uint64_t gemischt = Mischen((*eintraege)[i].bilanz);
            const std::size_t bit = FilterBit(gemischt);
            (*filter)[bit / 64] |= std::uint64_t(1) << (bit % 64);
            std::size_t platz = Platz(gemischt);
            while ((*tabelle)[platz] >= 0)
                platz = (platz + 1) & maskeTabelle;
            (*tabelle)[platz] = static_cast<std::int32_t>(i);
        }
        Links(0, static_cast<std::uint64_t>(konstante));
    }

private:
    struct TEintrag {
        std::uint64_t bilanz;   // partial balance mod 2^64
        std::uint32_t ziffern;  // 4 bits per symbol of the right half
        std::uint16_t belegt;
    };

    // The balances of one half form a lattice, which a plain multiplicative hash can
    // crowd into neighbouring slots; a full mix of the bits spreads them.
    static std::uint64_t Mischen(std::uint64_t bilanz)
    {
        bilanz ^= bilanz >> 33;
        bilanz *= 0xFF51AFD7ED558CCDULL;
        bilanz ^= bilanz >> 33;
        bilanz *= 0xC4CEB9FE1A85EC53ULL;
        bilanz ^= bilanz >> 33;
        return bilanz;
    }
    std::size_t Platz(std::uint64_t gemischt) const { return static_cast<std::size_t>(gemischt) & maskeTabelle; }
    // A bit per 1/8 slot, from other bits of the mix: most look-ups miss, and the
    // filter (a few KB) answers them without touching the table.
    std::size_t FilterBit(std::uint64_t gemischt) const
    {
        return static_cast<std::size_t>(gemischt >> 32) & maskeFilter;
    }

    void Rechts(std::size_t i, std::uint64_t bilanz)
    {
        if (i == rechts.size()) {
            std::uint32_t gepackt = 0;
            for (std::size_t j = 0; j < rechts.size(); ++j)
                gepackt |= static_cast<std::uint32_t>(z->d[rechts[j]]) << (4 * j);
            eintraege->push_back({bilanz, gepackt, z->belegt});
            return;
        }
        const std::size_t s = rechts[i];
        for (std::uint32_t maske = a.Erlaubt[s] & ~z->belegt & AlleZiffern; maske != 0; maske &= maske - 1) {
            const auto ziffer = std::countr_zero(maske);
            z->d[s] = static_cast<std::uint8_t>(ziffer);
            z->belegt = static_cast<std::uint16_t>(z->belegt | (1U << ziffer));
            Rechts(i + 1, bilanz + modulGewicht[s] * static_cast<std::uint64_t>(ziffer));
            z->belegt = static_cast<std::uint16_t>(z->belegt & ~(1U << ziffer));
        }
    }

    void Links(std::size_t i, std::uint64_t bilanz)
    {
        if (i < links.size()) {
            const std::size_t s = links[i];
            for (std::uint32_t maske = a.Erlaubt[s] & ~z->belegt & AlleZiffern; maske != 0; maske &= maske - 1) {
                const auto ziffer = std::countr_zero(maske);
                z->d[s] = static_cast<std::uint8_t>(ziffer);
                z->belegt = static_cast<std::uint16_t>(z->belegt | (1U << ziffer));
                Links(i + 1, bilanz + modulGewicht[s] * static_cast<std::uint64_t>(ziffer));
                z->belegt = static_cast<std::uint16_t>(z->belegt & ~(1U << ziffer));
                if (z->Voll())
                    return;
            }
            return;
        }
        const std::uint64_t gesucht = 0 - bilanz;
        const std::uint64_t gemischt = Mischen(gesucht);
        const std::size_t bit = FilterBit(gemischt);
        if (((*filter)[bit / 64] >> (bit % 64) & 1U) == 0)
            return;
        const std::uint16_t linksBelegt = z->belegt;
        const auto& tab = *tabelle;
        for (std::size_t platz = Platz(gemischt); tab[platz] >= 0; platz = (platz + 1) & maskeTabelle) {
            const TEintrag& e = (*eintraege)[static_cast<std::size_t>(tab[platz])];
            if (e.bilanz != gesucht || (e.belegt & linksBelegt) != 0)
                continue;
            for (std::size_t j = 0; j < rechts.size(); ++j)
                z->d[rechts[j]] = static_cast<std::uint8_t>((e.ziffern >> (4 * j)) & 0xF);
            TGross genau = konstante;
            for (const std::size_t s : links)
                genau += gewicht[s] * z->d[s];
            for (const std::size_t s : rechts)
                genau += gewicht[s] * z->d[s];
            if (genau != 0)
                continue;
            z->belegt = static_cast<std::uint16_t>(linksBelegt | e.belegt);
            z->FreieBelegen();
            z->belegt = linksBelegt;
            if (z->Voll())
                return;
        }
    }

    const TAufgabe& a;
    std::array<TGross, Ziffernzahl> gewicht{};
    TGross konstante = 0;
    int rest = -1;
    std::vector<int> frei;
    std::vector<std::size_t> links;
    std::vector<std::size_t> rechts;
    std::array<std::uint64_t, Ziffernzahl> modulGewicht{};
    std::vector<TEintrag>* eintraege = nullptr;
    std::vector<std::int32_t>* tabelle = nullptr;
    std::vector<std::uint64_t>* filter = nullptr;
    std::size_t maskeTabelle = 0;
    std::size_t maskeFilter = 0;
    TSammler* z = nullptr;
};

// Fills slots ab..10 with the digits of the mask frei, in ascending order: where
// the odometer keeps the digits that symbols 1..K leave unused.
void UebrigeAufsteigend(std::uint32_t frei, std::size_t ab, TZiffernTabelle& ziffern)
{
    for (std::size_t p = ab; p <= Ziffernzahl; ++p) {
        const auto ziffer = std::countr_zero(frei);
        ziffern[p] = static_cast<std::uint8_t>(ziffer);
        frei &= frei - 1;
    }
}

// The ten digits in the order the odometer leaves them when it runs to its end:
// the undo swaps that close each position's run restore the starting table.
void Endstand(TZiffernTabelle& ziffern)
{
    for (std::size_t p = 1; p <= Ziffernzahl; ++p)
        ziffern[p] = static_cast<std::uint8_t>(p - 1);
}

}  // namespace

std::int32_t ZuordnungsRang(const TZiffernTabelle& ziffern, int K)
{
    return Rang(&ziffern[1], static_cast<std::size_t>(K), RangGewichte(K));
}

void ZuordnungAusRang(std::int32_t rang, int K, TZiffernTabelle& ziffern)
{
    const auto gewicht = RangGewichte(K);
    std::uint32_t frei = AlleZiffern;
    for (std::size_t i = 0; i < static_cast<std::size_t>(K); ++i) {
        int stufe = rang / gewicht[i];
        rang %= gewicht[i];
        std::uint32_t maske = frei;
        for (; stufe > 0; --stufe)
            maske &= maske - 1;
        const auto ziffer = std::countr_zero(maske);
        ziffern[i + 1] = static_cast<std::uint8_t>(ziffer);
        frei &= ~(1U << ziffer);
    }
    UebrigeAufsteigend(frei, static_cast<std::size_t>(K) + 1, ziffern);
}

namespace {

// The solutions in the order found, at most grenze of them. A count (zaehlen)
// weighs the two methods by what they cost up to the limit, a run that replays
// the solutions by what a whole search costs.
std::vector<TFund> Suchen(std::span<const TWort> woerter, int m, TSuchVerfahren verfahren,
                          std::size_t grenze, bool zaehlen = false)
{
    const TAufgabe aufgabe(woerter, m);
    std::vector<TFund> funde;
    TSammler sammler(aufgabe, funde, grenze);
    TSpaltenSuche spalten(aufgabe);
    TMittenSuche mitte(aufgabe);
    // Measured on the built-in collection: a node of the column search costs about
    // 6 ns, a partial assignment of the meeting in the middle about 4 ns.
    if (verfahren == TSuchVerfahren::Automatisch) {
        double spaltenKosten = spalten.Kosten();
        double mitteKosten = mitte.Kosten();
        // A count that stops at grenze of about Loesungen() expected solutions: the
        // column search, depth first, visits about that share of its nodes, while
        // meeting in the middle builds its whole table before the first look-up. On
        // the inventor's candidates (limit 2) this takes the column search far more
        // often, which costs about a fifth of the other there.
        if (zaehlen && static_cast<double>(grenze) < spalten.Loesungen()) {
            const double anteil = static_cast<double>(grenze) / spalten.Loesungen();
            spaltenKosten *= anteil;
            mitteKosten = mitte.TabellenKosten() + (mitteKosten - mitte.TabellenKosten()) * anteil;
        }
        verfahren = 6 * spaltenKosten <= 4 * mitteKosten ? TSuchVerfahren::Spalten : TSuchVerfahren::Mitte;
    }
    // Many solutions: room for every assignment, reserved but touched only as
    // filled, spares the copies and fresh pages of a growing vector.
    if (spalten.Loesungen() > 10000 && grenze > 10000)
        funde.reserve(std::min(grenze, static_cast<std::size_t>(Anordnungen(Ziffernzahl, aufgabe.K))));
    if (verfahren == TSuchVerfahren::Spalten)
        spalten.Suchen(sammler);
    else
        mitte.Suchen(sammler);
    return funde;
}

}  // namespace

std::optional<std::vector<TFund>> SortierteFunde(std::span<const TWort> woerter, int m, TSuchVerfahren verfahren,
                                                 std::size_t hoechstens)
{
    if (m < 1 || m > Ziffernzahl || woerter.size() < 2)
        throw std::invalid_argument("SortierteFunde: ungültige Symbolzahl oder Wortzahl");
    std::vector<TFund> funde =
        Suchen(woerter, m, verfahren, hoechstens == SIZE_MAX ? SIZE_MAX : hoechstens + 1);
    if (funde.size() > hoechstens)
        return std::nullopt;
    if (!std::is_sorted(funde.begin(), funde.end()))
        std::sort(funde.begin(), funde.end());
    return funde;
}

std::int32_t LoesungsZahl(std::span<const TWort> woerter, int m, std::int32_t grenze, TSuchVerfahren verfahren)
{
    if (m < 1 || m > Ziffernzahl || woerter.size() < 2 || grenze < 1)
        throw std::invalid_argument("LoesungsZahl: ungültige Symbolzahl, Wortzahl oder Grenze");
    return static_cast<std::int32_t>(Suchen(woerter, m, verfahren, static_cast<std::size_t>(grenze), true).size());
}

std::vector<std::int32_t> LoesungsRaenge(std::span<const TWort> woerter, int m, TSuchVerfahren verfahren)
{
    std::vector<std::int32_t> raenge;
    const auto funde = SortierteFunde(woerter, m, verfahren);
    for (const TFund fund : *funde)
        raenge.push_back(FundRang(fund));
    return raenge;
}

void UebrigeZiffernAufsteigend(std::uint32_t frei, std::size_t ab, TZiffernTabelle& ziffern)
{
    UebrigeAufsteigend(frei, ab, ziffern);
}

void OdometerEndstand(TZiffernTabelle& ziffern)
{
    Endstand(ziffern);
}
