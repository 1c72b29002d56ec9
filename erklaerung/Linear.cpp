// Linear relations and their columns, read off the puzzle's expression trees.
#include "Linear.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Above this a constant or factor is not taken as linear: the column sums stay far
// inside 64 bits.
constexpr std::int64_t GroessterWert = 1'000'000'000'000LL;

// A sum of Faktor times number, plus Konstante. An empty Summanden marks a pure constant, which
// the product case in Linear relies on.
struct TLinear {
    std::vector<TSummand> Summanden;
    std::int64_t Konstante = 0;
};

bool NurZiffern(const TZahl& zahl)
{
    return std::all_of(zahl.Zellen.begin(), zahl.Zellen.end(), [](const TZelle& z) { return z.IstZiffer; });
}

// Works bottom up through the expression tree. A nullopt from any subtree, for a non-linear or too
// large part, passes up and makes the whole side non-linear.
std::optional<TLinear> Linear(const TRechnung& r, int knoten, int basis)
{
    const TKnoten& k = r.Knoten[static_cast<std::size_t>(knoten)];
    switch (k.Art) {
    case TRechenart::Zahl: {
        const TZahl& zahl = r.Zahlen[static_cast<std::size_t>(k.Zahl)];
        TLinear ergebnis;
        if (NurZiffern(zahl)) {
            for (const TZelle& z : zahl.Zellen) {
                // Tested before the multiplication, so that a long literal is given up instead of
                // overflowing. The digits are read from the front: 4, 0, 7 in base 10 gives 4, 40,
                // 407.
                if (ergebnis.Konstante > GroessterWert / basis)
                    return std::nullopt;
                ergebnis.Konstante = ergebnis.Konstante * basis + z.Wert;
            }
        } else {
            // One open cell is enough to keep the number whole as a summand, with its literal
            // digits still among the cells.
            ergebnis.Summanden.push_back(TSummand{1, zahl.Zellen, k.Zahl});
        }
        return ergebnis;
    }
    case TRechenart::Plus:
    case TRechenart::Minus: {
        auto links = Linear(r, k.Links, basis);
        auto rechts = Linear(r, k.Rechts, basis);
        if (!links || !rechts)
            return std::nullopt;
        const std::int64_t vorzeichen = k.Art == TRechenart::Plus ? 1 : -1;
        // The sign is multiplied into factors that may already be negative: in A - (B - C) the
        // right side brings B with 1 and C with -1, which become -1 and 1.
        for (TSummand& s : rechts->Summanden) {
            s.Faktor *= vorzeichen;
            links->Summanden.push_back(std::move(s));
        }
        links->Konstante += vorzeichen * rechts->Konstante;
        return links;
    }
    case TRechenart::Negativ: {
        auto innen = Linear(r, k.Links, basis);
        if (!innen)
            return std::nullopt;
        for (TSummand& s : innen->Summanden)
            s.Faktor = -s.Faktor;
        innen->Konstante = -innen->Konstante;
        return innen;
    }
    case TRechenart::Mal: {
        auto links = Linear(r, k.Links, basis);
        auto rechts = Linear(r, k.Rechts, basis);
        if (!links || !rechts || (!links->Summanden.empty() && !rechts->Summanden.empty()))
            return std::nullopt;
        // A constant times a linear expression (or two constants).
        const bool linksKonstant = links->Summanden.empty();
        // Read before the move below, which may empty the side it comes from.
        const std::int64_t faktor = linksKonstant ? links->Konstante : rechts->Konstante;
        TLinear ergebnis = linksKonstant ? std::move(*rechts) : std::move(*links);
        // The largest size a value may have so that its product with the factor stays within
        // GroessterWert: a factor of 1000 leaves 1,000,000,000. The max avoids a division by zero
        // for the factor 0.
        const std::int64_t grenze = GroessterWert / std::max<std::int64_t>(1, std::llabs(faktor));
        if (std::llabs(faktor) > GroessterWert || std::llabs(ergebnis.Konstante) > grenze)
            return std::nullopt;
        for (TSummand& s : ergebnis.Summanden) {
            if (std::llabs(s.Faktor) > grenze)
                return std::nullopt;
            s.Faktor *= faktor;
        }
        ergebnis.Konstante *= faktor;
        // A factor of 0 removes every summand, so 0 · ABC counts as the constant 0 in an enclosing
        // product too.
        std::erase_if(ergebnis.Summanden, [](const TSummand& s) { return s.Faktor == 0; });
        return ergebnis;
    }
    // Refused even between constants, so a relation containing 2^3 gets no linear equation.
    case TRechenart::Durch:
    case TRechenart::Hoch:
        return std::nullopt;
    }
    return std::nullopt;
}

// The carries' ranges column by column; false when one has more than 64 values.
bool UebertraegeBegrenzen(TLinearGleichung& g, int basis)
{
    // Entry c is the carry into column c, hence one entry more than columns. Entry 0 stays 0,
    // since nothing enters the units.
    g.UebertragMin.assign(static_cast<std::size_t>(g.Laenge) + 1, 0);
    g.UebertragMax.assign(static_cast<std::size_t>(g.Laenge) + 1, 0);
    for (int c = 0; c < g.Laenge; ++c) {
        std::int64_t klein = 0;
        std::int64_t gross = 0;
        for (const TSummand& s : g.Summanden) {
            const int n = static_cast<int>(s.Zellen.size());
            if (c >= n)
                continue;
            // Cells run from the highest place to the units, so column c is counted from the end.
            const TZelle& z = s.Zellen[static_cast<std::size_t>(n - 1 - c)];
            const std::int64_t unten = z.IstZiffer ? z.Wert : 0;
            const std::int64_t oben = z.IstZiffer ? z.Wert : basis - 1;
            // A negative factor swaps the extremes: an open cell with factor -1 in base 10
            // contributes -9 to 0.
            klein += s.Faktor > 0 ? s.Faktor * unten : s.Faktor * oben;
            gross += s.Faktor > 0 ? s.Faktor * oben : s.Faktor * unten;
        }
        const auto i = static_cast<std::size_t>(c);
        // Column sum plus carry in must equal basis times carry out. For A + B - C in base 10 with
        // no carry in, the sum lies in -9 to 18, so the carry out is 0 or 1.
        const std::int64_t a = klein + g.UebertragMin[i];
        const std::int64_t b = gross + g.UebertragMax[i];
        // ceil(a / basis) and floor(b / basis) for either sign.
        g.UebertragMin[i + 1] = a >= 0 ? (a + basis - 1) / basis : -((-a) / basis);
        g.UebertragMax[i + 1] = b >= 0 ? b / basis : -((-b + basis - 1) / basis);
        if (g.UebertragMax[i + 1] - g.UebertragMin[i + 1] >= 64)
            return false;
    }
    // All terms stand on one side and sum to zero, so nothing may leave the top column; this
    // replaces the range computed for it.
    g.UebertragMin.back() = 0;
    g.UebertragMax.back() = 0;
    return true;
}

// Expects a value that is not negative. The do loop gives 0 one cell, and inserting at the front
// puts the highest digit first.
std::vector<TZelle> ZiffernVon(std::int64_t wert, int basis)
{
    std::vector<TZelle> zellen;
    do {
        zellen.insert(zellen.begin(), TZelle{true, static_cast<int>(wert % basis)});
        wert /= basis;
    } while (wert > 0);
    return zellen;
}

}  // namespace

std::vector<std::optional<TLinearGleichung>> LinearGleichungen(const TRechnung& rechnung, int basis)
{
    // Gets one entry per relation, nullopt included, so an index here is also the index in
    // Beziehungen.
    std::vector<std::optional<TLinearGleichung>> gleichungen;
    for (std::size_t b = 0; b < rechnung.Beziehungen.size(); ++b) {
        const TBeziehung& bez = rechnung.Beziehungen[b];
        auto links = bez.Art == TVergleich::Gleich ? Linear(rechnung, bez.Links, basis) : std::nullopt;
        auto rechts = bez.Art == TVergleich::Gleich ? Linear(rechnung, bez.Rechts, basis) : std::nullopt;
        if (!links || !rechts || links->Summanden.size() + rechts->Summanden.size() == 0) {
            gleichungen.emplace_back();
            continue;
        }
        TLinearGleichung g;
        g.Beziehung = static_cast<int>(b);
        g.Summanden = std::move(links->Summanden);
        // The right side moves over with its signs turned: SEND + MORE = MONEY becomes SEND + MORE
        // - MONEY = 0.
        for (TSummand& s : rechts->Summanden) {
            s.Faktor = -s.Faktor;
            g.Summanden.push_back(std::move(s));
        }
        // The constants merge into one summand of literal digits, its sign held in the factor: A +
        // 12 = 5 adds the number 7 with factor 1.
        const std::int64_t konstante = links->Konstante - rechts->Konstante;
        if (konstante != 0)
            g.Summanden.push_back(TSummand{konstante > 0 ? 1 : -1, ZiffernVon(std::llabs(konstante), basis), -1});
        for (const TSummand& s : g.Summanden)
            g.Laenge = std::max(g.Laenge, static_cast<int>(s.Zellen.size()));
        // A factor of the base or more shifts a number by whole columns: such an
        // equation (as in a written division) is no addition a person writes in columns.
        g.MitSpalten = std::all_of(g.Summanden.begin(), g.Summanden.end(),
                                   [basis](const TSummand& s) { return std::llabs(s.Faktor) < basis; })
            && UebertraegeBegrenzen(g, basis);
        if (g.MitSpalten) {
            // Mostly negative carries: the sums stand on the other side.
            std::int64_t summe = 0;
            // For MONEY = SEND + MORE the carries run from -1 to 0, so the total is negative and
            // the signs are turned, which gives carries of 0 to 1.
            for (std::size_t c = 0; c < g.UebertragMin.size(); ++c)
                summe += g.UebertragMin[c] + g.UebertragMax[c];
            if (summe < 0) {
                // Negating every factor keeps a sum of zero true, but the carry ranges change sign
                // with it and have to be computed again.
                for (TSummand& s : g.Summanden)
                    s.Faktor = -s.Faktor;
                // A factor of the base or more shifts a number by whole columns: such an
        // equation (as in a written division) is no addition a person writes in columns.
        g.MitSpalten = std::all_of(g.Summanden.begin(), g.Summanden.end(),
                                   [basis](const TSummand& s) { return std::llabs(s.Faktor) < basis; })
            && UebertraegeBegrenzen(g, basis);
            }
        }
        gleichungen.push_back(std::move(g));
    }
    return gleichungen;
}

// Collects one column's literal digits into a constant and its letters into one term each: A + A -
// B gives A with factor 2 and B with -1. The carries are not included.
TSpalte SpalteVon(const TLinearGleichung& gleichung, int spalte)
{
    TSpalte ergebnis;
    for (const TSummand& s : gleichung.Summanden) {
        const int n = static_cast<int>(s.Zellen.size());
        // A shorter number adds nothing to the columns beyond its highest digit.
        if (spalte >= n)
            continue;
        const TZelle& z = s.Zellen[static_cast<std::size_t>(n - 1 - spalte)];
        if (z.IstZiffer) {
            ergebnis.Konstante += s.Faktor * z.Wert;
            continue;
        }
        // For an open cell Wert is the variable's index, not a digit, so equal letters are found
        // by it.
        auto it = std::find_if(ergebnis.Terme.begin(), ergebnis.Terme.end(),
                               [&z](const TSpaltenterm& t) { return t.Variable == z.Wert; });
        if (it == ergebnis.Terme.end())
            ergebnis.Terme.push_back(TSpaltenterm{z.Wert, s.Faktor});
        else
            it->Faktor += s.Faktor;
    }
    // A letter that cancels puts no condition on the column: X + Y - Y leaves X alone.
    std::erase_if(ergebnis.Terme, [](const TSpaltenterm& t) { return t.Faktor == 0; });
    return ergebnis;
}
