// Every combination of the digits at one or two columns, with their carries.
#include "Spaltenpruefung.h"

#include <algorithm>
#include <climits>

// Tries the digit combinations of the columns ort.Von to ort.Bis of one linear relation and keeps
// what occurs in at least one that works out. tiefe assigns the digits letter by letter, and blatt
// then derives the partners' digits and follows the carries from column to column. Candidates are
// read from st, while strikes go only into neu, which stays untouched when the result is false.
// Carry masks are offset: bit b at position c means the carry UebertragMin[c] + b. A distance
// between two letters that is the same in all fitting combinations is reported as a new relation.
bool SpaltenPruefen(const TLinearGleichung& g, const std::vector<TSpalte>& spalten, const TSpaltenort& ort,
                    const TSpaltenregeln& regeln, const TStand& st, TStand& neu, std::optional<TVerknuepfung>& verknuepfung)
{
    const auto gi = static_cast<std::size_t>(ort.Gleichung);
    const int basis = regeln.Basis;
    // Variables from SymbolZahl on are exempt from the rule that digits differ.
    const auto IstSymbol = [&regeln](int v) { return v < regeln.SymbolZahl; };
    std::vector<int> vars;
    for (int c = ort.Von; c <= ort.Bis; ++c)
        for (const TSpaltenterm& t : spalten[static_cast<std::size_t>(c)].Terme)
            if (std::find(vars.begin(), vars.end(), t.Variable) == vars.end())
                vars.push_back(t.Variable);
    // Relations: both ends among the variables (checked when the later gets its
    // digit), or one end only (the other a partner whose digit follows).
    struct TBindung { std::size_t Frueher; int Abstand; };  // vars[i] = vars[Frueher] + Abstand
    std::vector<std::vector<TBindung>> bindungen(vars.size());
    struct TPartner { int Variable; std::size_t Quelle; int Abstand; };
    std::vector<TPartner> partner;
    if (ort.MitVerknuepfungen)
        for (const TVerknuepfung& vk : st.Verknuepfungen) {
            const auto ix = std::find(vars.begin(), vars.end(), vk.X) - vars.begin();
            const auto iy = std::find(vars.begin(), vars.end(), vk.Y) - vars.begin();
            const auto n = static_cast<std::ptrdiff_t>(vars.size());
            if (ix < n && iy < n) {
                // A relation says Y = X + Abstand. It is stored at whichever variable is assigned
                // later, so the sign flips when that is X.
                if (iy > ix)
                    bindungen[static_cast<std::size_t>(iy)].push_back({static_cast<std::size_t>(ix), vk.Abstand});
                else
                    bindungen[static_cast<std::size_t>(ix)].push_back({static_cast<std::size_t>(iy), -vk.Abstand});
            } else if (ix < n) {
                partner.push_back({vk.Y, static_cast<std::size_t>(ix), vk.Abstand});
            } else if (iy < n) {
                partner.push_back({vk.X, static_cast<std::size_t>(iy), -vk.Abstand});
            }
        }
    // Only the carry into the first column multiplies the effort; the later carries follow from it
    // and the digits.
    double kombinationen = Anzahl(st.Uebertraege[gi][static_cast<std::size_t>(ort.Von)]);
    for (const int v : vars)
        kombinationen *= Anzahl(st.Ziffern[static_cast<std::size_t>(v)]);
    if (kombinationen > regeln.Grenze)
        return true;  // too many to try: nothing concluded here

    const std::size_t spaltenZahl = static_cast<std::size_t>(ort.Bis - ort.Von + 1);
    std::vector<TMaske> traeger(vars.size(), 0);
    std::vector<TMaske> partnerTraeger(partner.size(), 0);
    // n columns have n + 1 carry positions, counting the one into the first and the one out of the
    // last.
    std::vector<TMaske> ueTraeger(spaltenZahl + 1, 0);
    // Marks for "no combination seen yet" and "distance varies". Real distances are differences of
    // two digits, so they cannot collide with either.
    constexpr int Unbestimmt = INT_MIN;
    constexpr int Verschieden = INT_MAX;
    std::vector<int> abstand(vars.size() * vars.size(), Unbestimmt);
    std::vector<int> wert(vars.size(), 0);
    std::vector<std::int64_t> ue(spaltenZahl + 1, 0);
    bool moeglich = false;

    // The terms of each column as (index into vars, factor).
    std::vector<std::vector<std::pair<std::size_t, std::int64_t>>> terme(spaltenZahl);
    // Looks up the positions in vars once here rather than again for each combination.
    for (std::size_t k = 0; k < spaltenZahl; ++k)
        for (const TSpaltenterm& t : spalten[static_cast<std::size_t>(ort.Von) + k].Terme)
            terme[k].emplace_back(static_cast<std::size_t>(std::find(vars.begin(), vars.end(), t.Variable) - vars.begin()),
                                  t.Faktor);
    std::vector<int> pw(partner.size(), 0);
    // belegt is a copy, so the digits added for partners vanish when the leaf returns.
    const auto blatt = [&](TMaske belegt) {
        for (std::size_t p = 0; p < partner.size(); ++p) {
            // A partner has no choice of its own: with a source digit of 7 and Abstand 2 it must
            // be 9, and the combination fails if 9 is no longer open to it.
            const int w = wert[partner[p].Quelle] + partner[p].Abstand;
            if (w < 0 || w >= basis || (st.Ziffern[static_cast<std::size_t>(partner[p].Variable)] & Bit(w)) == 0)
                return;
            if (regeln.Verschieden && IstSymbol(partner[p].Variable)) {
                if ((belegt & Bit(w)) != 0) {
                    // Taken by a letter of the place, unless by the same partner of another relation.
                    bool selbst = false;
                    for (std::size_t q = 0; q < p; ++q)
                        selbst = selbst || (partner[q].Variable == partner[p].Variable && pw[q] == w);
                    if (!selbst)
                        return;
                }
                belegt |= Bit(w);
            }
            pw[p] = w;
        }
        // The carries, column by column.
        const auto kette = [&](auto& selbst, std::size_t k, std::int64_t ein) -> bool {
            const auto c = static_cast<std::size_t>(ort.Von) + k;
            std::int64_t summe = spalten[c].Konstante + ein;
            for (const auto& [i, faktor] : terme[k])
                summe += faktor * wert[i];
            if (summe % basis != 0)
                return false;
            const std::int64_t aus = summe / basis;
            const std::int64_t bit = aus - g.UebertragMin[c + 1];
            // The range test must come first, since bit may be negative or beyond the width of the
            // mask.
            if (bit < 0 || bit >= 64 || (st.Uebertraege[gi][c + 1] & Bit(bit)) == 0)
                return false;
            if (k + 1 < spaltenZahl && !selbst(selbst, k + 1, aus))
                return false;
            ue[k + 1] = aus;
            return true;
        };
        const auto von = static_cast<std::size_t>(ort.Von);
        bool passt = false;
        // Several carries in can suit the same digits. One is enough for the combination to count,
        // but all that fit are recorded.
        for (TMaske ein = st.Uebertraege[gi][von]; ein != 0; ein &= ein - 1) {
            const std::int64_t u = Erste(ein) + g.UebertragMin[von];
            if (!kette(kette, 0, u))
                continue;
            passt = true;
            ue[0] = u;
            for (std::size_t k = 0; k <= spaltenZahl; ++k)
                ueTraeger[k] |= Bit(ue[k] - g.UebertragMin[von + k]);
        }
        if (!passt)
            return;
        moeglich = true;
        for (std::size_t i = 0; i < vars.size(); ++i) {
            traeger[i] |= Bit(wert[i]);
            for (std::size_t j = i + 1; j < vars.size(); ++j) {
                // Keeps the distance while it repeats and switches to Verschieden for good at the
                // first deviation.
                int& a = abstand[i * vars.size() + j];
                const int d = wert[j] - wert[i];
                a = a == Unbestimmt ? d : a == d ? a : Verschieden;
            }
        }
        for (std::size_t p = 0; p < partner.size(); ++p)
            partnerTraeger[p] |= Bit(pw[p]);
    };
    const auto tiefe = [&](auto& selbst, std::size_t i, TMaske belegt) -> void {
        if (i == vars.size()) {
            blatt(belegt);
            return;
        }
        const bool symbol = IstSymbol(vars[i]);
        TMaske frei = st.Ziffern[static_cast<std::size_t>(vars[i])];
        if (symbol && regeln.Verschieden)
            frei &= ~belegt;
        if (i + 1 == vars.size() && spaltenZahl == 1) {
            // The last letter of a single column: only the digits that make the
            // column's sum a multiple of the base with some carry in and out.
            const auto c = static_cast<std::size_t>(ort.Von);
            std::int64_t summe = spalten[c].Konstante;
            std::int64_t faktor = 0;
            for (const auto& [j, f] : terme[0]) {
                if (j == i)
                    faktor = f;
                else
                    summe += f * wert[j];
            }
            TMaske passend = 0;
            for (TMaske ein = st.Uebertraege[gi][c]; ein != 0; ein &= ein - 1)
                for (TMaske aus = st.Uebertraege[gi][c + 1]; aus != 0; aus &= aus - 1) {
                    // Solves the column for the last letter: factor · digit = base · carry out -
                    // other terms - carry in. For 7 + 8 - C in base 10 with carries 0 in and 1
                    // out, rest is 10 - 15 = -5, and the factor -1 gives C = 5. The factor must
                    // not be 0, which holds because a variable that cancels is left out of the
                    // column's terms.
                    const std::int64_t rest = basis * (Erste(aus) + g.UebertragMin[c + 1]) - summe - (Erste(ein) + g.UebertragMin[c]);
                    if (rest % faktor == 0 && rest / faktor >= 0 && rest / faktor < basis)
                        passend |= Bit(rest / faktor);
                }
            frei &= passend;
        }
        for (; frei != 0; frei &= frei - 1) {
            const int d = Erste(frei);
            wert[i] = d;
            // Relations inside the place are checked as soon as their later variable has its
            // digit, which cuts off the whole branch below.
            if (std::any_of(bindungen[i].begin(), bindungen[i].end(),
                            [&](const TBindung& bd) { return wert[bd.Frueher] + bd.Abstand != d; }))
                continue;
            selbst(selbst, i + 1, symbol ? belegt | Bit(d) : belegt);
        }
    };
    tiefe(tiefe, 0, 0);
    if (!moeglich)
        return false;
    // Intersecting instead of assigning preserves strikes that neu already contains.
    for (std::size_t i = 0; i < vars.size(); ++i)
        neu.Ziffern[static_cast<std::size_t>(vars[i])] &= traeger[i];
    for (std::size_t p = 0; p < partner.size(); ++p)
        neu.Ziffern[static_cast<std::size_t>(partner[p].Variable)] &= partnerTraeger[p];
    for (std::size_t k = 0; k <= spaltenZahl; ++k)
        neu.Uebertraege[gi][static_cast<std::size_t>(ort.Von) + k] &= ueTraeger[k];
    // A relation between two letters still open, not known before.
    for (std::size_t i = 0; i < vars.size() && !verknuepfung; ++i)
        for (std::size_t j = i + 1; j < vars.size() && !verknuepfung; ++j) {
            const int a = abstand[i * vars.size() + j];
            // If the first letter has a single digit left, the constant distance fixes the second
            // as well, and a relation would add nothing.
            if (a == Verschieden || a == Unbestimmt || !IstSymbol(vars[i]) || !IstSymbol(vars[j])
                || Anzahl(neu.Ziffern[static_cast<std::size_t>(vars[i])]) < 2)
                continue;
            const bool bekannt = std::any_of(st.Verknuepfungen.begin(), st.Verknuepfungen.end(), [&](const TVerknuepfung& vk) {
                return (vk.X == vars[i] && vk.Y == vars[j]) || (vk.X == vars[j] && vk.Y == vars[i]);
            });
            if (bekannt)
                continue;
            // Ordered so that Abstand is not negative: if vars[j] is always 2 below vars[i], a is
            // -2 and the entry reads vars[i] = vars[j] + 2.
            verknuepfung = a >= 0 ? TVerknuepfung{vars[i], vars[j], a} : TVerknuepfung{vars[j], vars[i], -a};
        }
    if (verknuepfung)
        neu.Verknuepfungen.push_back(*verknuepfung);
    return true;
}

