#include "Fensterfilter.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint16_t AlleZiffern = (1U << Ziffernzahl) - 1;
constexpr std::uint16_t OhneNull = AlleZiffern & ~1U;

// The smallest and the largest number of summands that a window's key can hold:
// 2 * (4 + 1) positions of four bits each.
constexpr std::size_t WenigsteSummanden = 2;
constexpr std::size_t MeisteSummanden = 4;

// Steps after which working out one kind of window gives up (about a millisecond).
constexpr std::uint64_t Schrittgrenze = std::uint64_t{1} << 18;

// The key of a window: the letters at its positions (the summands' letters of
// column k, the sum's, then those of column k+1 and the sum's), four bits each,
// numbered 1.. by first appearance and 0 where a word has no letter; from bit 40
// which positions hold the first letter of their word; bit 50 for the units, bit
// 51 for the top; from bit 52 the summands less two; bit 63 set, so that no key
// is 0.
constexpr int FuehrendBit = 40;
constexpr int UntenBit = 50;
constexpr int ObenBit = 51;
constexpr int SummandenBit = 52;
constexpr std::uint64_t Belegt = std::uint64_t{1} << 63;

// The digits each letter of a window can take: every assignment of distinct
// digits to the letters of both columns, with every carry into the lower one,
// that makes both columns add up; the sum's letter of a column follows from the
// others, when it is new.
class TFensterRechnung {
public:
    explicit TFensterRechnung(std::uint64_t schluessel)
    {
        n = static_cast<int>((schluessel >> SummandenBit) & 3U) + static_cast<int>(WenigsteSummanden);
        voll.fill(AlleZiffern);
        for (int p = 0; p < 2 * (n + 1); ++p) {
            const auto c = static_cast<std::uint8_t>((schluessel >> (4 * p)) & 15U);
            code[static_cast<std::size_t>(p)] = c;
            q = std::max(q, static_cast<int>(c));
            if (c != 0 && ((schluessel >> (FuehrendBit + p)) & 1U) != 0)
                voll[c - 1U] = OhneNull;
        }
        unten = ((schluessel >> UntenBit) & 1U) != 0;
        oben = ((schluessel >> ObenBit) & 1U) != 0;
        ziffer.fill(-1);
    }

    // False when it gave up at the bound.
    bool Rechnen()
    {
        offen = q;
        for (int uebertrag = 0; uebertrag <= (unten ? 0 : n - 1) && !Fertig(); ++uebertrag)
            Summand(0, 0, uebertrag);
        return !abbruch;
    }

    std::array<std::uint16_t, Ziffernzahl> gefunden{};
    std::array<std::uint16_t, Ziffernzahl> voll{};

private:
    bool Fertig() const { return offen == 0 || abbruch; }

    void Summand(int spalte, int i, int summe)
    {
        if (++schritte > Schrittgrenze) {
            abbruch = true;
            return;
        }
        if (i == n) {
            Summe(spalte, summe);
            return;
        }
        const int c = code[static_cast<std::size_t>(spalte * (n + 1) + i)];
        if (c == 0) {
            Summand(spalte, i + 1, summe);
            return;
        }
        if (ziffer[static_cast<std::size_t>(c)] >= 0) {
            Summand(spalte, i + 1, summe + ziffer[static_cast<std::size_t>(c)]);
            return;
        }
        for (unsigned moegliche = voll[static_cast<std::size_t>(c - 1)] & ~benutzt; moegliche != 0 && !Fertig();
             moegliche &= moegliche - 1) {
            const int d = std::countr_zero(moegliche);
            ziffer[static_cast<std::size_t>(c)] = d;
            benutzt |= 1U << d;
            Summand(spalte, i + 1, summe + d);
            benutzt &= ~(1U << d);
        }
        ziffer[static_cast<std::size_t>(c)] = -1;
    }

    // The column's sum letter takes summe mod 10; the carry goes on.
    void Summe(int spalte, int summe)
    {
        const int c = code[static_cast<std::size_t>(spalte * (n + 1) + n)];
        const int d = summe % 10;
        if (c == 0) {
            if (d == 0)
                Weiter(spalte, summe / 10);
            return;
        }
        int& z = ziffer[static_cast<std::size_t>(c)];
        if (z >= 0) {
            if (z == d)
                Weiter(spalte, summe / 10);
            return;
        }
        if ((voll[static_cast<std::size_t>(c - 1)] >> d & 1U) == 0 || (benutzt >> d & 1U) != 0)
            return;
        z = d;
        benutzt |= 1U << d;
        Weiter(spalte, summe / 10);
        benutzt &= ~(1U << d);
        z = -1;
    }

    void Weiter(int spalte, int uebertrag)
    {
        if (spalte == 0) {
            Summand(1, 0, uebertrag);
            return;
        }
        if (oben && uebertrag != 0)
            return;
        for (int l = 0; l < q; ++l) {
            const auto bit = static_cast<std::uint16_t>(1U << ziffer[static_cast<std::size_t>(l) + 1]);
            auto& g = gefunden[static_cast<std::size_t>(l)];
            if ((g & bit) == 0 && (g | bit) == voll[static_cast<std::size_t>(l)])
                --offen;
            g = static_cast<std::uint16_t>(g | bit);
        }
    }

    int n = 0;
    int q = 0;  // letters of the window
    std::array<std::uint8_t, 2 * (MeisteSummanden + 1)> code{};
    bool unten = false;
    bool oben = false;
    std::array<int, Ziffernzahl + 1> ziffer{};  // per letter 1..q, -1 without a digit
    unsigned benutzt = 0;
    int offen = 0;  // letters that have not shown every digit yet
    std::uint64_t schritte = 0;
    bool abbruch = false;
};

std::uint64_t Streuen(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

void TFensterfilter::Wachsen()
{
    std::vector<TPlatz> alt(tafel.empty() ? 1024 : 2 * tafel.size());
    alt.swap(tafel);
    const std::size_t maske = tafel.size() - 1;
    for (const TPlatz& e : alt) {
        if (e.schluessel == 0)
            continue;
        std::size_t i = Streuen(e.schluessel) & maske;
        while (tafel[i].schluessel != 0)
            i = (i + 1) & maske;
        tafel[i] = e;
    }
}

const TFensterfilter::TArt& TFensterfilter::Nachschlagen(std::uint64_t schluessel)
{
    if (2 * (arten.size() + 1) > tafel.size())
        Wachsen();
    const std::size_t maske = tafel.size() - 1;
    std::size_t i = Streuen(schluessel) & maske;
    for (; tafel[i].schluessel != 0; i = (i + 1) & maske)
        if (tafel[i].schluessel == schluessel)
            return arten[tafel[i].art];
    TFensterRechnung rechnung(schluessel);
    TArt art;
    if (rechnung.Rechnen()) {
        art.ziffern = rechnung.gefunden;
    } else {
        ++aufgegeben;
        art.ziffern = rechnung.voll;
    }
    arten.push_back(art);
    tafel[i] = {schluessel, static_cast<std::uint32_t>(arten.size() - 1)};
    return arten.back();
}

bool TFensterfilter::Pruefen(std::span<const TWort> woerter, int m, std::array<std::uint16_t, Ziffernzahl>& erlaubt)
{
    const std::size_t n = woerter.size() - 1;
    const auto symbole = static_cast<std::size_t>(m);
    std::uint32_t fuehrend = 0;
    for (const TWort& w : woerter)
        fuehrend |= 1U << (w.Stelle[0] - 1U);
    for (std::size_t s = 0; s < symbole; ++s)
        erlaubt[s] = (fuehrend >> s & 1U) != 0 ? OhneNull : AlleZiffern;
    if (n < WenigsteSummanden || n > MeisteSummanden)
        return true;
    const TWort& summe = woerter[n];
    const int laenge = summe.Laenge;
    // A summand longer than the sum is larger than it, whatever the digits.
    for (std::size_t i = 0; i < n; ++i)
        if (woerter[i].Laenge > laenge)
            return false;
    const auto buchstabe = [&woerter](std::size_t w, int spalte) -> unsigned {
        const TWort& t = woerter[w];
        return spalte < t.Laenge ? t.Stelle[static_cast<std::size_t>(t.Laenge - 1 - spalte)] : 0U;
    };

    // Windows from the units and the top inwards: they narrow the most.
    const int fenster = laenge == 1 ? 1 : laenge - 1;
    for (int j = 0; j < fenster; ++j) {
        const int k = j % 2 == 0 ? j / 2 : fenster - 1 - j / 2;
        std::array<std::uint8_t, MaxSymbole + 1> lokal{};   // slot -> window letter
        std::array<std::uint8_t, MaxSymbole> global{};      // window letter - 1 -> slot
        unsigned q = 0;
        std::uint64_t schluessel = Belegt | std::uint64_t{n - WenigsteSummanden} << SummandenBit;
        if (k == 0)
            schluessel |= std::uint64_t{1} << UntenBit;
        if (k + 1 >= laenge - 1)
            schluessel |= std::uint64_t{1} << ObenBit;
        for (int spalte = 0; spalte < 2; ++spalte)
            for (std::size_t w = 0; w <= n; ++w) {
                const unsigned s = buchstabe(w, k + spalte);
                if (s == 0)
                    continue;
                if (lokal[s] == 0) {
                    global[q] = static_cast<std::uint8_t>(s);
                    lokal[s] = static_cast<std::uint8_t>(++q);
                }
                const auto p = static_cast<unsigned>(spalte) * (static_cast<unsigned>(n) + 1) + static_cast<unsigned>(w);
                schluessel |= std::uint64_t{lokal[s]} << (4 * p);
                if (woerter[w].Laenge == k + spalte + 1)
                    schluessel |= std::uint64_t{1} << (FuehrendBit + static_cast<int>(p));
            }
        const TArt& art = Nachschlagen(schluessel);
        for (unsigned l = 0; l < q; ++l) {
            std::uint16_t& e = erlaubt[global[l] - 1U];
            e &= art.ziffern[l];
            if (e == 0)
                return false;
        }
    }

    // Distinct digits: a letter with one digit left takes it from all others, and
    // the letters together need as many digits as there are letters.
    std::uint32_t erledigt = 0;
    for (bool weiter = true; weiter;) {
        weiter = false;
        for (std::size_t s = 0; s < symbole; ++s) {
            if ((erledigt >> s & 1U) != 0 || (erlaubt[s] & (erlaubt[s] - 1)) != 0)
                continue;
            erledigt |= 1U << s;
            weiter = true;
            for (std::size_t t = 0; t < symbole; ++t) {
                if (t == s)
                    continue;
                erlaubt[t] = static_cast<std::uint16_t>(erlaubt[t] & ~erlaubt[s]);
                if (erlaubt[t] == 0)
                    return false;
            }
        }
    }
    std::uint32_t vereint = 0;
    for (std::size_t s = 0; s < symbole; ++s)
        vereint |= erlaubt[s];
    return std::popcount(vereint) >= m;
}
