/*
 * Solves an addition of words as one would on paper, writes down each step as German text and
 * rates the difficulty. LoesungswegFinden accepts only puzzles of the right shape and hands their
 * words to TErklaerer, whose constructor sets up the columns and the first sets of possible digits
 * and carries. Verfolgen then narrows these sets with Folgern, which alternates between Spalte and
 * Streichen, and branches on a letter when nothing more follows. Each branch works on its own
 * TStand, while all append to the one weg_, so its lines read in the order of the search.
 */
#include "Loesungsweg.h"

#include <algorithm>
#include <array>
#include <bit>

#include "Text.h"

// GCC 12 warns wrongly about overlapping copies in the concatenation of a string
// literal and a temporary string (its bug 105329); the texts here are built so.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace {

constexpr int Ziffern = 10;
constexpr std::uint32_t AlleZiffern = (1U << Ziffern) - 1;
constexpr double HoechsteKombinationen = 20000;

std::string Menge(std::uint32_t maske)
{
    std::string text = "{";
    for (bool erste = true; maske != 0; maske &= maske - 1, erste = false) {
        if (!erste)
            text += ",";
        text += std::to_string(std::countr_zero(maske));
    }
    return text + "}";
}

std::string SpaltenName(std::size_t c)
{
    static const std::array<const char*, 7> namen = {"Einer", "Zehner", "Hunderter", "Tausender", "Zehntausender",
                                                      "Hunderttausender", "Millionen"};
    std::string text = "Spalte " + std::to_string(c + 1);
    if (c < namen.size())
        text += std::string(" (") + namen[c] + ")";
    return text;
}

// One column: its summand letters with their counts, its sum letter (-1: none).
struct TSpalte {
    std::vector<std::pair<int, int>> Summanden;
    int Summe = -1;
};

// What a branch knows: the digits each letter can still take, and the carries
// into each column (Uebertrag[c], c = 0 .. columns; the first and the last are 0).
struct TStand {
    std::array<std::uint32_t, Ziffern> Ziffer{};
    std::vector<std::uint32_t> Uebertrag;
};

// Works in base 10 with different digits for different letters and no leading zero; these rules
// are built in. It keeps a reference to the puzzle, which must outlive it, and is good for one
// call of Erklaeren, as that moves the result out.
class TErklaerer {
public:
    TErklaerer(const TRechnung& r, std::vector<std::vector<int>> summanden, std::vector<int> summe)
        : r_(r), m_(r.SymbolZahl())
    {
        std::size_t laenge = summe.size();
        for (const auto& w : summanden)
            laenge = std::max(laenge, w.size());
        spalten_.resize(laenge);
        for (const auto& w : summanden)
            for (std::size_t j = 0; j < w.size(); ++j) {
                // Words are aligned at the right: the last letter falls into column 0, the units.
                // A repeated letter raises its count instead of getting a second entry; Spalte
                // relies on this to give it one digit.
                auto& liste = spalten_[w.size() - 1 - j].Summanden;
                const int s = w[j];
                auto it = std::find_if(liste.begin(), liste.end(), [s](const auto& p) { return p.first == s; });
                if (it == liste.end())
                    liste.emplace_back(s, 1);
                else
                    ++it->second;
            }
        for (std::size_t j = 0; j < summe.size(); ++j)
            spalten_[summe.size() - 1 - j].Summe = summe[j];
        start_.Uebertrag.assign(laenge + 1, 0);
        std::uint32_t hoechster = 0;
        for (std::size_t c = 0; c < laenge; ++c) {
            // Sets bits 0 to hoechster: a highest carry of 1 gives (2 << 1) - 1 = 3, the set
            // {0,1}.
            start_.Uebertrag[c] = (2U << hoechster) - 1;
            std::uint32_t anzahl = 0;
            for (const auto& [s, k] : spalten_[c].Summanden)
                anzahl += static_cast<std::uint32_t>(k);
            // The largest carry assumes nines everywhere: two summand letters give 18 / 10 = 1,
            // and with a carry of 1 coming in 19 / 10, again 1.
            hoechster = (9 * anzahl + hoechster) / 10;
        }
        start_.Uebertrag[0] = 1;
        start_.Uebertrag[laenge] = 1;
        for (int s = 0; s < m_; ++s)
            start_.Ziffer[static_cast<std::size_t>(s)] = AlleZiffern;
        for (const auto& w : summanden)
            start_.Ziffer[static_cast<std::size_t>(w.front())] &= ~1U;
        start_.Ziffer[static_cast<std::size_t>(summe.front())] &= ~1U;
    }

    TLoesungsweg Erklaeren()
    {
        weg_.Zeilen.push_back("Lösungsweg:");
        std::vector<std::pair<int, int>> annahmen;
        Verfolgen(start_, annahmen, 0);
        // Counts only steps outside any assumption that fixed at least one letter; steps that
        // merely shrink a set do not count.
        int deduktionen = 0;
        for (const auto& s : weg_.Schritte)
            deduktionen += s.Annahmen.empty() && !s.Folgerungen.empty() ? 1 : 0;
        // The level depends first on how often the path had to branch: never gives 1 or 2, once
        // gives 3. Beyond that, up to five branchings at a depth of at most two give 4, anything
        // else 5.
        if (weg_.Annahmen == 0)
            weg_.Schwierigkeit = deduktionen <= 4 ? 1 : 2;
        else if (weg_.Annahmen == 1)
            weg_.Schwierigkeit = 3;
        else if (weg_.Tiefe <= 2 && weg_.Annahmen <= 5)
            weg_.Schwierigkeit = 4;
        else
            weg_.Schwierigkeit = 5;
        int loesungen = 0;
        // A step holds a solution exactly when its digits are not empty; this works because
        // puzzles without symbols are turned away beforehand.
        for (const auto& s : weg_.Schritte)
            loesungen += s.Loesung.empty() ? 0 : 1;
        weg_.Zeilen.push_back(loesungen == 0 ? "Es gibt keine Lösung."
                              : loesungen == 1 ? "Es gibt genau eine Lösung."
                                               : "Es gibt " + std::to_string(loesungen) + " Lösungen.");
        weg_.Zeilen.push_back("Schwierigkeit: " + std::to_string(weg_.Schwierigkeit));
        return std::move(weg_);
    }

private:
    std::string Name(int s) const { return NachUtf8(std::u32string_view(&r_.Symbole[static_cast<std::size_t>(s)], 1)); }

    void Zeile(int tiefe, const std::string& text)
    {
        weg_.Zeilen.push_back(std::string(static_cast<std::size_t>(2 * tiefe + 2), ' ') + text);
    }

    // Column c takes in the carry Ü(c+1) and gives out Ü(c+2), matching the printed column
    // numbers. In SEND + MORE = MONEY the tens read "N + R + Ü2 = E + 10·Ü3".
    std::string Gleichung(std::size_t c) const
    {
        const TSpalte& sp = spalten_[c];
        std::string links;
        for (const auto& [s, k] : sp.Summanden)
            for (int i = 0; i < k; ++i)
                links += (links.empty() ? "" : " + ") + Name(s);
        if (c > 0)
            links += (links.empty() ? "Ü" : " + Ü") + std::to_string(c + 1);
        std::string rechts = sp.Summe >= 0 ? Name(sp.Summe) : "0";
        if (c + 1 < spalten_.size())
            rechts += " + 10·Ü" + std::to_string(c + 2);
        return links + " = " + rechts;
    }

    // The column's equation with every combination its domains allow; strikes what
    // fits none. false when nothing fits.
    bool Spalte(std::size_t c, TStand& st) const
    {
        const TSpalte& sp = spalten_[c];
        std::vector<std::pair<int, int>> terme;  // (symbol, coefficient)
        // The sum letter moves to the left with coefficient -1. If it is a summand too, the two
        // merge: in A + B = A the A gets 1 - 1 = 0, but stays a term so that B still cannot take
        // its digit.
        for (const auto& [s, k] : sp.Summanden)
            terme.emplace_back(s, k - (s == sp.Summe ? 1 : 0));
        if (sp.Summe >= 0 && std::none_of(sp.Summanden.begin(), sp.Summanden.end(),
                                          [&sp](const auto& p) { return p.first == sp.Summe; }))
            terme.emplace_back(sp.Summe, -1);
        double kombinationen = std::popcount(st.Uebertrag[c]);
        for (const auto& [s, k] : terme)
            kombinationen *= std::popcount(st.Ziffer[static_cast<std::size_t>(s)]);
        // Too many combinations are no contradiction, so the column is passed over with nothing
        // struck. Folgern comes back to it when sets have shrunk, and once its letters are fixed
        // the count is far below the bound, so no solution goes out with the column untested.
        if (kombinationen > HoechsteKombinationen)
            return true;
        std::vector<std::uint32_t> traeger(terme.size(), 0);
        std::uint32_t einTraeger = 0;
        std::uint32_t ausTraeger = 0;
        std::vector<int> wahl(terme.size(), 0);
        const auto tiefe = [&](auto& selbst, std::size_t i, int summe, std::uint32_t belegt) -> void {
            if (i == terme.size()) {
                bool passt = false;
                for (std::uint32_t ein = st.Uebertrag[c]; ein != 0; ein &= ein - 1) {
                    const int v = summe + std::countr_zero(ein);
                    // With the sum letter subtracted, the total must be exactly ten times the
                    // carry out. D=7, E=5, Y=2 without a carry in give 7 + 5 - 2 = 10, so 1 is
                    // carried. Negative totals are dropped first, since -10 % 10 is also 0; the
                    // bound of 32 keeps the shift within the mask.
                    if (v < 0 || v % 10 != 0 || v / 10 >= 32 || (st.Uebertrag[c + 1] >> (v / 10) & 1U) == 0)
                        continue;
                    passt = true;
                    einTraeger |= ein & (~ein + 1);
                    ausTraeger |= 1U << (v / 10);
                }
                if (passt)
                    for (std::size_t j = 0; j < terme.size(); ++j)
                        traeger[j] |= 1U << wahl[j];
                return;
            }
            const auto s = static_cast<std::size_t>(terme[i].first);
            for (std::uint32_t maske = st.Ziffer[s] & ~belegt; maske != 0; maske &= maske - 1) {
                const int d = std::countr_zero(maske);
                wahl[i] = d;
                selbst(selbst, i + 1, summe + terme[i].second * d, belegt | (1U << d));
            }
        };
        tiefe(tiefe, 0, 0, 0);
        // Only digits used by at least one fitting combination stay. If none fitted, the collected
        // sets are empty and empty those of st; Folgern then gives the branch up.
        for (std::size_t j = 0; j < terme.size(); ++j)
            st.Ziffer[static_cast<std::size_t>(terme[j].first)] &= traeger[j];
        st.Uebertrag[c] &= einTraeger;
        st.Uebertrag[c + 1] &= ausTraeger;
        return einTraeger != 0;
    }

    // What changed from vorher to st, as text; the newly fixed letters into fest.
    std::string Aenderungen(const TStand& vorher, const TStand& st, std::vector<std::pair<int, int>>& fest) const
    {
        std::string text;
        const auto dazu = [&text](const std::string& teil) { text += (text.empty() ? "" : ", ") + teil; };
        for (int s = 0; s < m_; ++s) {
            const auto i = static_cast<std::size_t>(s);
            if (vorher.Ziffer[i] == st.Ziffer[i])
                continue;
            if (std::popcount(st.Ziffer[i]) == 1) {
                dazu(Name(s) + "=" + std::to_string(std::countr_zero(st.Ziffer[i])));
                fest.emplace_back(s, std::countr_zero(st.Ziffer[i]));
            } else {
                dazu(Name(s) + " ∈ " + Menge(st.Ziffer[i]));
            }
        }
        // The first and last carry are fixed from the start and left out. No set is empty here, as
        // Folgern deals with contradictions before it asks for the text.
        for (std::size_t c = 1; c + 1 < st.Uebertrag.size(); ++c)
            if (vorher.Uebertrag[c] != st.Uebertrag[c])
                dazu("Ü" + std::to_string(c + 1)
                     + (std::popcount(st.Uebertrag[c]) == 1 ? "=" + std::to_string(std::countr_zero(st.Uebertrag[c]))
                                                            : " ∈ " + Menge(st.Uebertrag[c])));
        return text;
    }

    // Strikes the digits of fixed letters from the others; false on an empty domain.
    bool Streichen(TStand& st, int tiefe, const std::vector<std::pair<int, int>>& annahmen)
    {
        bool weiter = true;
        // Digits already struck in this call, so that each is reported once. A letter that becomes
        // fixed calls for another round, since it may stand before s and would be missed.
        std::uint32_t erledigt = 0;
        while (weiter) {
            weiter = false;
            for (int s = 0; s < m_; ++s) {
                const std::uint32_t z = st.Ziffer[static_cast<std::size_t>(s)];
                if (std::popcount(z) != 1 || (erledigt & z) != 0)
                    continue;
                erledigt |= z;
                const TStand vorher = st;
                std::string bei;
                for (int t = 0; t < m_; ++t)
                    if (t != s && (st.Ziffer[static_cast<std::size_t>(t)] & z) != 0) {
                        // If t is itself fixed at this digit, its set becomes empty: so two
                        // letters with one digit come out as a contradiction.
                        st.Ziffer[static_cast<std::size_t>(t)] &= ~z;
                        bei += (bei.empty() ? "" : ", ") + Name(t);
                    }
                if (bei.empty())
                    continue;
                std::vector<std::pair<int, int>> fest;
                std::string folge;
                for (int t = 0; t < m_; ++t)
                    if (st.Ziffer[static_cast<std::size_t>(t)] == 0)
                        folge = Name(t) + " bleibt keine Ziffer";
                std::string text = "Die " + std::to_string(std::countr_zero(z)) + " ist an " + Name(s)
                    + " vergeben: sie fällt bei " + bei + " weg";
                if (folge.empty()) {
                    for (int t = 0; t < m_; ++t) {
                        const auto i = static_cast<std::size_t>(t);
                        if (vorher.Ziffer[i] != st.Ziffer[i] && std::popcount(st.Ziffer[i]) == 1) {
                            folge += (folge.empty() ? "" : ", ") + Name(t) + "=" + std::to_string(std::countr_zero(st.Ziffer[i]));
                            fest.emplace_back(t, std::countr_zero(st.Ziffer[i]));
                            weiter = true;
                        }
                    }
                }
                Zeile(tiefe, text + (folge.empty() ? "." : ", also " + folge + "."));
                // Recorded even when no letter became fixed; fest is then empty and Erklaeren does
                // not count the step as a deduction.
                weg_.Schritte.push_back(TErklaerungsSchritt{annahmen, fest, false, {}});
                for (int t = 0; t < m_; ++t)
                    if (st.Ziffer[static_cast<std::size_t>(t)] == 0)
                        return false;
            }
        }
        return true;
    }

    bool Folgern(TStand& st, int tiefe, const std::vector<std::pair<int, int>>& annahmen)
    {
        if (!Streichen(st, tiefe, annahmen))
            return false;
        // Narrowing one column can change the carries of its neighbours and letters that stand
        // elsewhere too, so the columns are gone through until a round changes nothing. This ends,
        // as sets only ever lose members.
        for (bool geaendert = true; geaendert;) {
            geaendert = false;
            for (std::size_t c = 0; c < spalten_.size(); ++c) {
                const TStand vorher = st;
                const bool passt = Spalte(c, st);
                bool leer = !passt;
                for (int s = 0; s < m_; ++s)
                    leer = leer || st.Ziffer[static_cast<std::size_t>(s)] == 0;
                if (leer) {
                    Zeile(tiefe, "Widerspruch in " + SpaltenName(c) + ": " + Gleichung(c) + " geht mit keiner Ziffer auf.");
                    return false;
                }
                std::vector<std::pair<int, int>> fest;
                const std::string was = Aenderungen(vorher, st, fest);
                if (was.empty())
                    continue;
                geaendert = true;
                Zeile(tiefe, Begruendung(c) + ", also " + was + ".");
                weg_.Schritte.push_back(TErklaerungsSchritt{annahmen, fest, false, {}});
                if (!Streichen(st, tiefe, annahmen))
                    return false;
            }
        }
        return true;
    }

    std::string Begruendung(std::size_t c) const
    {
        const TSpalte& sp = spalten_[c];
        if (sp.Summanden.empty() && sp.Summe >= 0)
            return "Die Summe ist länger als die Summanden: in " + SpaltenName(c) + " steht nur der Übertrag, "
                + Gleichung(c);
        // Two different letters, one of them also the sum: in X + S = S the X plus the carry must
        // end in 0, so X is 0 without a carry or 9 with a carry of 1. A doubled letter, as in A +
        // A, is one entry with count 2 and does not come here.
        if (sp.Summanden.size() == 2 && sp.Summe >= 0 && sp.Summanden[0].second == 1 && sp.Summanden[1].second == 1) {
            const int a = sp.Summanden[0].first;
            const int b = sp.Summanden[1].first;
            if (a == sp.Summe || b == sp.Summe) {
                const int x = a == sp.Summe ? b : a;
                return SpaltenName(c) + ": " + Name(x) + " + " + Name(sp.Summe) + " endet auf " + Name(sp.Summe)
                    + ", also ist " + Name(x) + " 0 oder mit dem Übertrag 9; " + Gleichung(c);
            }
        }
        return SpaltenName(c) + ": " + Gleichung(c);
    }

    // st is a copy that each branch narrows for itself; annahmen is shared and holds the
    // assumptions from the root to here, so every push needs its pop.
    void Verfolgen(TStand st, std::vector<std::pair<int, int>>& annahmen, int tiefe)
    {
        if (!Folgern(st, tiefe, annahmen)) {
            weg_.Schritte.push_back(TErklaerungsSchritt{annahmen, {}, true, {}});
            return;
        }
        int wahl = -1;
        for (int s = 0; s < m_; ++s) {
            const int n = std::popcount(st.Ziffer[static_cast<std::size_t>(s)]);
            // Fewest digits left means fewest branches; on a tie the earliest symbol wins.
            if (n > 1 && (wahl < 0 || n < std::popcount(st.Ziffer[static_cast<std::size_t>(wahl)])))
                wahl = s;
        }
        if (wahl < 0) {
            std::vector<std::uint8_t> loesung;
            std::string ziffern;
            for (int s = 0; s < m_; ++s) {
                loesung.push_back(static_cast<std::uint8_t>(std::countr_zero(st.Ziffer[static_cast<std::size_t>(s)])));
                ziffern += std::to_string(loesung.back());
            }
            std::string symbole;
            for (int s = 0; s < m_; ++s)
                symbole += Name(s);
            Zeile(tiefe, "Lösung: " + symbole + " = " + ziffern);
            weg_.Schritte.push_back(TErklaerungsSchritt{annahmen, {}, false, loesung});
            return;
        }
        weg_.Tiefe = std::max(weg_.Tiefe, tiefe + 1);
        // Counts the branching, not its digits: a letter tried with three digits adds 1.
        ++weg_.Annahmen;
        // Every remaining digit is tried, even after a solution was found; the closing line with
        // the number of solutions depends on that.
        for (std::uint32_t maske = st.Ziffer[static_cast<std::size_t>(wahl)]; maske != 0; maske &= maske - 1) {
            const int d = std::countr_zero(maske);
            Zeile(tiefe, "Annahme: " + Name(wahl) + "=" + std::to_string(d) + " (" + Name(wahl) + " kann noch "
                             + Menge(st.Ziffer[static_cast<std::size_t>(wahl)]) + " sein).");
            TStand zweig = st;
            zweig.Ziffer[static_cast<std::size_t>(wahl)] = 1U << d;
            annahmen.emplace_back(wahl, d);
            Verfolgen(zweig, annahmen, tiefe + 1);
            annahmen.pop_back();
        }
    }

    const TRechnung& r_;
    int m_;
    std::vector<TSpalte> spalten_;
    TStand start_;
    TLoesungsweg weg_;
};

// The words of a number when it is written with symbols only.
std::optional<std::vector<int>> Wort(const TRechnung& r, int knoten)
{
    const TKnoten& k = r.Knoten[static_cast<std::size_t>(knoten)];
    if (k.Art != TRechenart::Zahl)
        return std::nullopt;
    std::vector<int> wort;
    for (const TZelle& z : r.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen) {
        // A given digit, or a value that is no symbol number, has no set in TStand, so the whole
        // puzzle is refused.
        if (z.IstZiffer || z.Wert >= r.SymbolZahl())
            return std::nullopt;
        wort.push_back(z.Wert);
    }
    return wort;
}

// Left before right keeps the summands in written order. On false, woerter may already hold some
// words, so the caller must drop it. A single word without any Plus is accepted as a list of one
// summand.
bool Summanden(const TRechnung& r, int knoten, std::vector<std::vector<int>>& woerter)
{
    const TKnoten& k = r.Knoten[static_cast<std::size_t>(knoten)];
    if (k.Art == TRechenart::Plus)
        return Summanden(r, k.Links, woerter) && Summanden(r, k.Rechts, woerter);
    const auto wort = Wort(r, knoten);
    if (!wort)
        return false;
    woerter.push_back(*wort);
    return true;
}

}  // namespace

std::optional<TLoesungsweg> LoesungswegFinden(const TRechnung& rechnung)
{
    if (rechnung.Beziehungen.size() != 1 || rechnung.Beziehungen[0].Art != TVergleich::Gleich
        || rechnung.SymbolZahl() > Ziffern || rechnung.SymbolZahl() == 0)
        return std::nullopt;
    std::vector<std::vector<int>> summanden;
    if (!Summanden(rechnung, rechnung.Beziehungen[0].Links, summanden))
        return std::nullopt;
    // The sum has to stand alone on the right; an addition on that side gives nullopt.
    const auto summe = Wort(rechnung, rechnung.Beziehungen[0].Rechts);
    if (!summe)
        return std::nullopt;
    return TErklaerer(rechnung, std::move(summanden), *summe).Erklaeren();
}
