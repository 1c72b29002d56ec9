#include "Bruchschranken.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// The relations this bound takes: at most so many nodes (the filter runs at every
// depth of its variables and should stay a few cells per digit) and variables (its
// table of ranges lives on the stack), a quotient, and a sum or difference (a
// quotient alone, NORTH/SOUTH = EAST/WEST, is left to the engine's own range
// checks and congruences).
constexpr std::size_t HoechstensKnoten = 4096;
constexpr std::size_t HoechstensVariablen = 64;
constexpr std::size_t HoechstensGlieder = 64;
// The small search over the last free variables: so many of them at most, and so
// many assignments of their digits.
constexpr std::size_t HoechstensFreie = 2;
constexpr std::size_t HoechstensFaelle = 16;
static_assert(HoechstensFreie == 2, "the small searches are written for two free variables");
constexpr std::size_t Tabelle = HoechstensVariablen + 36;  // the variables, then the literal digits

// The number of digits in a set, at most HoechstensFaelle + 1 counted (without the library's
// popcount, which the build's target has no instruction for).
std::size_t Anzahl(std::uint64_t ziffern)
{
    std::size_t anzahl = 0;
    for (; ziffern != 0 && anzahl <= HoechstensFaelle; ziffern &= ziffern - 1)
        ++anzahl;
    return anzahl;
}

}  // namespace

std::optional<TBruchschranke> TBruchschranke::Bauen(const TRechnung& rechnung, int links, int rechts, TVergleich art,
                                                    int basis)
{
    if (art == TVergleich::Ungleich)
        return std::nullopt;
    // A look over the nodes first, without recursion: a chain of thousands of
    // terms is as deep as it is long.
    bool durch = false;
    bool summe = false;
    std::size_t knoten = 0;
    std::vector<int> stapel{links, rechts};
    while (!stapel.empty()) {
        const TKnoten& k = rechnung.Knoten[static_cast<std::size_t>(stapel.back())];
        stapel.pop_back();
        if (++knoten > HoechstensKnoten || k.Art == TRechenart::Hoch)
            return std::nullopt;
        durch = durch || k.Art == TRechenart::Durch;
        summe = summe || k.Art == TRechenart::Plus || k.Art == TRechenart::Minus;
        if (k.Links >= 0)
            stapel.push_back(k.Links);
        if (k.Rechts >= 0)
            stapel.push_back(k.Rechts);
    }
    if (!durch || !summe)
        return std::nullopt;
    TBruchschranke s;
    s.art_ = art;
    s.basis_ = static_cast<double>(basis);
    s.lokal_.assign(static_cast<std::size_t>(rechnung.VariablenZahl()), -1);
    if (!s.Summe(rechnung, links, false) || !s.Summe(rechnung, rechts, true))
        return std::nullopt;
    // Every cell of a number costs two roundings (times the base, plus the digit),
    // every factor one, and each term one more as it joins the sum; twice that
    // bound in units of 2^-53 covers the terms of second order.
    std::size_t schritte = 0;
    for (const TGlied& glied : s.glieder_) {
        std::size_t eigene = 1;
        for (std::size_t f = glied.Von; f < glied.Bis; ++f)
            eigene += 2 * (s.faktoren_[f].Bis - s.faktoren_[f].Von) + 1;
        schritte = std::max(schritte, eigene);
    }
    s.fehler_ = static_cast<double>(schritte + s.glieder_.size() + 2) * 0x1p-52;
    return s;
}

bool TBruchschranke::Summe(const TRechnung& rechnung, int knoten, bool negativ)
{
    const TKnoten& k = rechnung.Knoten[static_cast<std::size_t>(knoten)];
    switch (k.Art) {
    case TRechenart::Plus:
        return Summe(rechnung, k.Links, negativ) && Summe(rechnung, k.Rechts, negativ);
    case TRechenart::Minus:
        return Summe(rechnung, k.Links, negativ) && Summe(rechnung, k.Rechts, !negativ);
    case TRechenart::Negativ:
        return Summe(rechnung, k.Links, !negativ);
    default: {
        TGlied glied;
        glied.Von = static_cast<std::uint32_t>(faktoren_.size());
        glied.Negativ = negativ;
        if (!Glied(rechnung, knoten, false, glied.Negativ, glied))
            return false;
        glied.Bis = static_cast<std::uint32_t>(faktoren_.size());
        if (glieder_.size() == HoechstensGlieder)
            return false;
        glieder_.push_back(glied);
        return true;
    }
    }
}

bool TBruchschranke::Glied(const TRechnung& rechnung, int knoten, bool nenner, bool& negativ, TGlied& glied)
{
    const TKnoten& k = rechnung.Knoten[static_cast<std::size_t>(knoten)];
    switch (k.Art) {
    case TRechenart::Zahl: {
        TFaktor faktor;
        faktor.Nenner = nenner;
        faktor.Von = static_cast<std::uint32_t>(zellen_.size());
        for (const TZelle& zelle : rechnung.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen) {
            if (zelle.IstZiffer) {
                const std::size_t index = HoechstensVariablen + static_cast<std::size_t>(zelle.Wert);
                zellen_.push_back(static_cast<std::uint8_t>(index));
                if (std::find(literale_.begin(), literale_.end(), zelle.Wert) == literale_.end())
                    literale_.push_back(static_cast<std::uint8_t>(zelle.Wert));
                continue;
            }
            std::int8_t& index = lokal_[static_cast<std::size_t>(zelle.Wert)];
            if (index < 0) {
                if (variablen_.size() == HoechstensVariablen)
                    return false;
                index = static_cast<std::int8_t>(variablen_.size());
                variablen_.push_back(zelle.Wert);
            }
            zellen_.push_back(static_cast<std::uint8_t>(index));
            glied.Variablen |= std::uint64_t{1} << index;
            if (nenner)
                nenner_ |= std::uint64_t{1} << index;
        }
        faktor.Bis = static_cast<std::uint32_t>(zellen_.size());
        faktoren_.push_back(faktor);
        return true;
    }
    case TRechenart::Negativ:
        negativ = !negativ;
        return Glied(rechnung, k.Links, nenner, negativ, glied);
    case TRechenart::Mal:
        return Glied(rechnung, k.Links, nenner, negativ, glied) && Glied(rechnung, k.Rechts, nenner, negativ, glied);
    case TRechenart::Durch:
        return Glied(rechnung, k.Links, nenner, negativ, glied) && Glied(rechnung, k.Rechts, !nenner, negativ, glied);
    default:
        return false;  // a sum inside a product or quotient, or a power
    }
}

bool TBruchschranke::Liest(int var) const
{
    return var >= 0 && static_cast<std::size_t>(var) < lokal_.size() && lokal_[static_cast<std::size_t>(var)] >= 0;
}

bool TBruchschranke::ImNenner(int var) const
{
    return Liest(var) && (nenner_ >> lokal_[static_cast<std::size_t>(var)] & 1U) != 0;
}

[[gnu::always_inline]] inline TBruchschranke::TBereich TBruchschranke::GliedBereich(const TGlied& glied,
                                                                                    const TPaar* tabelle) const
{
    // Low and high end side by side: one instruction for both.
    TPaar zaehler{1, 1};
    TPaar nenner{1, 1};
    const TPaar eins{1, 1};
    const TPaar basis{basis_, basis_};
    for (std::size_t f = glied.Von; f < glied.Bis; ++f) {
        const TFaktor& faktor = faktoren_[f];
        TPaar zahl{0, 0};
        for (std::size_t c = faktor.Von; c < faktor.Bis; ++c)
            zahl = zahl * basis + tabelle[zellen_[c]];
        if (faktor.Nenner) {
            // A zero divisor is no solution: every solution has a divisor of 1 or more.
            nenner *= zahl > eins ? zahl : eins;
        } else {
            zaehler *= zahl;
        }
    }
    const TPaar wert = zaehler / TPaar{nenner[1], nenner[0]};
    return glied.Negativ ? TBereich{-wert[1], -wert[0]} : TBereich{wert[0], wert[1]};
}

bool TBruchschranke::Moeglich(double unten, double oben, double betrag) const
{
    const double spiel = fehler_ * betrag;
    switch (art_) {
    case TVergleich::Gleich: return unten <= spiel && oben >= -spiel;
    case TVergleich::Kleiner:
    case TVergleich::KleinerGleich: return unten <= spiel;
    case TVergleich::Groesser:
    case TVergleich::GroesserGleich: return oben >= -spiel;
    case TVergleich::Ungleich: return true;
    }
    return true;
}

// The range of one digit, from a table: converting a digit costs more than the
// load.
[[gnu::always_inline]] inline TBruchschranke::TPaar TBruchschranke::Punkt(int ziffer)
{
    static constexpr auto Punkte = []() {
        std::array<TPaar, 64> punkte{};
        for (std::size_t d = 0; d < punkte.size(); ++d)
            punkte[d] = TPaar{static_cast<double>(d), static_cast<double>(d)};
        return punkte;
    }();
    return Punkte[static_cast<std::size_t>(ziffer)];
}

std::uint64_t TBruchschranke::Filtern(int var, std::uint64_t kandidaten, const std::uint8_t* z,
                                      const std::uint8_t* gesetzt, std::uint64_t belegt,
                                      const TRegelsicht& regeln) const
{
    if (!Liest(var))
        return kandidaten;
    const auto eigen = static_cast<std::size_t>(lokal_[static_cast<std::size_t>(var)]);
    const std::size_t m = variablen_.size();
    // The range of every cell: a digit known, or the smallest and largest one its
    // variable may still take; a free symbol's ends are kept as digits too, so
    // that a digit var takes from them can narrow them.
    TPaar tabelle[Tabelle];
    TPaar spanne[HoechstensVariablen];  // a free variable's range as first worked out
    std::uint8_t kleinste[HoechstensVariablen];
    std::uint8_t groesste[HoechstensVariablen];
    std::uint64_t frei = 0;          // the free variables besides var, by index
    std::uint64_t freiGebunden = 0;  // those of them bound to distinct digits
    std::uint64_t grenzen = 0;       // the digits at the ends of their ranges
    std::uint64_t ziffernVon[HoechstensVariablen];  // a free variable's digits left
    for (std::size_t j = 0; j < m; ++j) {
        const auto g = static_cast<std::size_t>(variablen_[j]);
        if (gesetzt[g] != 0 || j == eigen) {
            tabelle[j] = Punkt(z[g]);
            continue;
        }
        std::uint64_t ziffern = regeln.Erlaubt[g];
        const bool gebunden = regeln.Verschieden && static_cast<int>(g) < regeln.Symbole;
        if (gebunden && (ziffern & ~belegt) != 0)
            ziffern &= ~belegt;
        const int u = ziffern == 0 ? 0 : std::countr_zero(ziffern);
        const int o = ziffern == 0 ? 0 : 63 - std::countl_zero(ziffern);
        tabelle[j] = spanne[j] = TPaar{static_cast<double>(u), static_cast<double>(o)};
        kleinste[j] = static_cast<std::uint8_t>(u);
        groesste[j] = static_cast<std::uint8_t>(o);
        frei |= std::uint64_t{1} << j;
        ziffernVon[j] = ziffern;
        if (gebunden) {
            freiGebunden |= std::uint64_t{1} << j;
            grenzen |= std::uint64_t{1} << u | std::uint64_t{1} << o;
        }
    }
    for (const std::uint8_t ziffer : literale_)
        tabelle[HoechstensVariablen + ziffer] = Punkt(ziffer);
    const bool gebunden = regeln.Verschieden && var < regeln.Symbole;
    // Where one or two variables besides var are free, with few digits between
    // them, each digit of var is kept only if some digits of those complete the
    // relation's test (a small search: each term becomes a point once its last
    // free variable has a digit, the others stay ranges, and the sum is tested
    // at each step); the last ranges are points, so what stays is what the exact
    // check takes, and little more.
    std::size_t freie[HoechstensFreie + 1] = {};
    std::size_t anzahlFreie = 0;
    std::uint64_t vollenden = 0;  // the free variables, where this small search runs
    {
        std::size_t faelle = 1;
        for (std::uint64_t f = frei; f != 0 && anzahlFreie <= HoechstensFreie; f &= f - 1, ++anzahlFreie)
            if (anzahlFreie < HoechstensFreie) {
                freie[anzahlFreie] = static_cast<std::size_t>(std::countr_zero(f));
                faelle *= Anzahl(ziffernVon[freie[anzahlFreie]]);
            }
        if (anzahlFreie >= 1 && anzahlFreie <= HoechstensFreie && faelle <= HoechstensFaelle)
            vollenden = frei;
    }
    // Where every term reads at most one of var and the free variables, each
    // term's value for each digit of its variable is worked out once, and the
    // small search over them adds these points up.
    if (vollenden != 0) {
        const std::uint64_t offen = frei | std::uint64_t{1} << eigen;
        bool getrennt = true;
        for (const TGlied& g : glieder_) {
            const std::uint64_t liest = g.Variablen & offen;
            getrennt = getrennt && (liest & (liest - 1)) == 0;
        }
        if (getrennt)
            return GetrenntFiltern(eigen, kandidaten, gebunden, freie, anzahlFreie, ziffernVon, freiGebunden, tabelle);
    }
    // The terms without var, once, each kept for the digits that narrow others.
    const std::uint64_t eigenBit = std::uint64_t{1} << eigen;
    TBereich glied[HoechstensGlieder];
    double restUnten = 0;
    double restOben = 0;
    double restBetrag = 0;
    for (std::size_t g = 0; g < glieder_.size(); ++g) {
        if ((glieder_[g].Variablen & eigenBit) != 0)
            continue;
        glied[g] = GliedBereich(glieder_[g], tabelle);
        restUnten += glied[g].Unten;
        restOben += glied[g].Oben;
        restBetrag += std::max(-glied[g].Unten, glied[g].Oben);
    }
    // The sum with var's digit d and the variables in `neu` as the tables have
    // them now, the other terms as kept.
    const auto passt = [&](std::uint64_t neu) {
        double u = 0;
        double o = 0;
        double betrag = 0;
        for (std::size_t g = 0; g < glieder_.size(); ++g) {
            const TBereich b = (glieder_[g].Variablen & neu) != 0 ? GliedBereich(glieder_[g], tabelle) : glied[g];
            u += b.Unten;
            o += b.Oben;
            betrag += std::max(-b.Unten, b.Oben);
        }
        return Moeglich(u, o, betrag);
    };
    // Per term: the step at which it becomes a point (0 with var, 1 and 2 with
    // the free ones).
    std::uint8_t stufe[HoechstensGlieder];
    if (vollenden != 0)
        for (std::size_t g = 0; g < glieder_.size(); ++g) {
            const std::uint64_t liest = glieder_[g].Variablen;
            std::uint8_t st = (liest & eigenBit) != 0 ? 0 : HoechstensFreie + 1;
            for (std::size_t i = 0; i < anzahlFreie; ++i)
                if ((liest >> freie[i] & 1U) != 0)
                    st = static_cast<std::uint8_t>(i + 1);
            stufe[g] = st;
        }
    const auto vollendet = [&](auto& selbst, std::size_t schritt, TBereich punkte, double punkteBetrag,
                               std::uint64_t genommen, std::uint64_t gesetztFrei) -> bool {
        // The terms that became points at this step join the sum, those still
        // open add their ranges for the test.
        TBereich offen{0, 0};
        double offenBetrag = 0;
        for (std::size_t g = 0; g < glieder_.size(); ++g) {
            const std::size_t st = stufe[g];
            if (st == HoechstensFreie + 1 || st < schritt)
                continue;
            const bool behalten = (glieder_[g].Variablen & (eigenBit | gesetztFrei)) == 0;
            const TBereich bg = behalten ? glied[g] : GliedBereich(glieder_[g], tabelle);
            TBereich& ziel = st == schritt ? punkte : offen;
            ziel.Unten += bg.Unten;
            ziel.Oben += bg.Oben;
            (st == schritt ? punkteBetrag : offenBetrag) += std::max(-bg.Unten, bg.Oben);
        }
        if (!Moeglich(punkte.Unten + offen.Unten, punkte.Oben + offen.Oben, punkteBetrag + offenBetrag))
            return false;
        if (schritt >= anzahlFreie || schritt >= HoechstensFreie)
            return true;
        const std::size_t j = freie[schritt];
        const bool jGebunden = (freiGebunden >> j & 1U) != 0;
        bool gefunden = false;
        for (std::uint64_t ziffern = ziffernVon[j] & (jGebunden ? ~genommen : ~std::uint64_t{0}); ziffern != 0;
             ziffern &= ziffern - 1) {
            const int e = std::countr_zero(ziffern);
            tabelle[j] = Punkt(e);
            if (selbst(selbst, schritt + 1, punkte, punkteBetrag,
                       jGebunden ? genommen | std::uint64_t{1} << e : genommen, gesetztFrei | std::uint64_t{1} << j)) {
                gefunden = true;
                break;
            }
        }
        tabelle[j] = spanne[j];
        return gefunden;
    };
    // The terms that read none of them: points already.
    TBereich fest{0, 0};
    double festBetrag = 0;
    if (vollenden != 0)
        for (std::size_t g = 0; g < glieder_.size(); ++g)
            if (stufe[g] == HoechstensFreie + 1) {
                fest.Unten += glied[g].Unten;
                fest.Oben += glied[g].Oben;
                festBetrag += std::max(-glied[g].Unten, glied[g].Oben);
            }
    std::uint64_t erlaubt = 0;
    for (; kandidaten != 0; kandidaten &= kandidaten - 1) {
        const int d = std::countr_zero(kandidaten);
        const std::uint64_t bit = std::uint64_t{1} << d;
        tabelle[eigen] = Punkt(d);
        if (vollenden != 0) {
            if (vollendet(vollendet, 0, fest, festBetrag, gebunden ? bit : 0, 0))
                erlaubt |= bit;
            continue;
        }
        // A digit at the end of a free symbol's range narrows it once var takes
        // it: those symbols' ranges without it, and their terms again.
        std::uint64_t genarrt = 0;
        if (gebunden && (grenzen & bit) != 0) {
            const std::uint64_t ohne = belegt | bit;
            for (std::uint64_t f = freiGebunden; f != 0; f &= f - 1) {
                const auto j = static_cast<std::size_t>(std::countr_zero(f));
                if (kleinste[j] != d && groesste[j] != d)
                    continue;
                std::uint64_t ziffern = regeln.Erlaubt[static_cast<std::size_t>(variablen_[j])];
                if ((ziffern & ~ohne) != 0)
                    ziffern &= ~ohne;
                tabelle[j] = TPaar{static_cast<double>(std::countr_zero(ziffern)),
                                   static_cast<double>(63 - std::countl_zero(ziffern))};
                genarrt |= std::uint64_t{1} << j;
            }
        }
        bool moeglich = false;
        if (genarrt == 0) {
            double u = restUnten;
            double o = restOben;
            double betrag = restBetrag;
            for (const TGlied& g : glieder_) {
                if ((g.Variablen & eigenBit) == 0)
                    continue;
                const TBereich b = GliedBereich(g, tabelle);
                u += b.Unten;
                o += b.Oben;
                betrag += std::max(-b.Unten, b.Oben);
            }
            moeglich = Moeglich(u, o, betrag);
        } else {
            moeglich = passt(eigenBit | genarrt);
            for (std::uint64_t f = genarrt; f != 0; f &= f - 1) {
                const auto j = static_cast<std::size_t>(std::countr_zero(f));
                tabelle[j] = spanne[j];
            }
        }
        if (moeglich)
            erlaubt |= bit;
    }
    return erlaubt;
}

bool TBruchschranke::Linear(const TGlied& glied, std::size_t j, const TPaar* tabelle, std::uint64_t ziffern,
                            TPaar* wert, double* betrag) const
{
    // Each number of the term is c0 + c1·e in the digit e of variable j, the
    // other cells points; below 2^53 every such number is an exact integer.
    // Where j stands in one of the term's numbers only, the product of the
    // others is worked out once and each digit costs a product and a quotient,
    // as many roundings as the term's own evaluation.
    double zaehler = 1;
    double nenner = 1;
    double c0 = 0;
    double c1 = 0;
    bool imNenner = false;
    int mitVariable = 0;
    for (std::size_t f = glied.Von; f < glied.Bis; ++f) {
        const TFaktor& faktor = faktoren_[f];
        double zahl = 0;
        double koeffizient = 0;
        for (std::size_t c = faktor.Von; c < faktor.Bis; ++c) {
            const bool variable = zellen_[c] == j;
            zahl = zahl * basis_ + (variable ? 0 : tabelle[zellen_[c]][0]);
            koeffizient = koeffizient * basis_ + (variable ? 1 : 0);
        }
        if (zahl + koeffizient * (basis_ - 1) >= 0x1p53)
            return false;
        if (koeffizient != 0) {
            ++mitVariable;
            c0 = zahl;
            c1 = koeffizient;
            imNenner = faktor.Nenner;
        } else if (faktor.Nenner) {
            nenner *= std::max(zahl, 1.0);
        } else {
            zaehler *= zahl;
        }
    }
    if (mitVariable != 1)
        return false;
    for (; ziffern != 0; ziffern &= ziffern - 1) {
        const auto e = static_cast<std::size_t>(std::countr_zero(ziffern));
        const double zahl = c0 + c1 * static_cast<double>(e);
        const double w = imNenner ? zaehler / (nenner * std::max(zahl, 1.0)) : zaehler * zahl / nenner;
        const double punkt = glied.Negativ ? -w : w;
        wert[e] += TPaar{punkt, punkt};
        betrag[e] += w < 0 ? -w : w;
    }
    return true;
}

std::uint64_t TBruchschranke::GetrenntFiltern(std::size_t eigen, std::uint64_t kandidaten, bool gebunden,
                                              const std::size_t* freie, std::size_t anzahlFreie,
                                              const std::uint64_t* ziffernVon, std::uint64_t freiGebunden,
                                              TPaar* tabelle) const
{
    // Per step (0 var, then the free variables in turn) and digit: the sum of
    // the terms that read that variable, and of their magnitudes; the terms
    // that read none of them, points already, in fest.
    std::size_t stufeVon[HoechstensFreie + 1];
    std::uint64_t ziffernDer[HoechstensFreie + 1];
    stufeVon[0] = eigen;
    ziffernDer[0] = kandidaten;
    for (std::size_t i = 0; i < anzahlFreie; ++i) {
        stufeVon[i + 1] = freie[i];
        ziffernDer[i + 1] = ziffernVon[freie[i]];
    }
    TPaar wert[HoechstensFreie + 1][64];
    double betrag[HoechstensFreie + 1][64];
    for (std::size_t i = 0; i <= anzahlFreie; ++i)
        for (std::uint64_t ziffern = ziffernDer[i]; ziffern != 0; ziffern &= ziffern - 1) {
            const auto e = static_cast<std::size_t>(std::countr_zero(ziffern));
            wert[i][e] = TPaar{0, 0};
            betrag[i][e] = 0;
        }
    TPaar fest{0, 0};
    double festBetrag = 0;
    for (const TGlied& g : glieder_) {
        std::size_t i = 0;
        while (i <= anzahlFreie && (g.Variablen >> stufeVon[i] & 1U) == 0)
            ++i;
        if (i > anzahlFreie) {
            const TBereich b = GliedBereich(g, tabelle);
            fest += TPaar{b.Unten, b.Oben};
            festBetrag += std::max(-b.Unten, b.Oben);
            continue;
        }
        if (Linear(g, stufeVon[i], tabelle, ziffernDer[i], wert[i], betrag[i]))
            continue;
        for (std::uint64_t ziffern = ziffernDer[i]; ziffern != 0; ziffern &= ziffern - 1) {
            const auto e = static_cast<std::size_t>(std::countr_zero(ziffern));
            tabelle[stufeVon[i]] = Punkt(static_cast<int>(e));
            const TBereich b = GliedBereich(g, tabelle);
            wert[i][e] += TPaar{b.Unten, b.Oben};
            betrag[i][e] += std::max(-b.Unten, b.Oben);
        }
    }
    // Each digit of var, with digits of the free variables (distinct where they
    // are bound to be), one after the other; a digit stays once one completion
    // passes the test.
    const bool gebunden1 = (freiGebunden >> freie[0] & 1U) != 0;
    const bool gebunden2 = anzahlFreie > 1 && (freiGebunden >> freie[1] & 1U) != 0;
    std::uint64_t erlaubt = 0;
    for (std::uint64_t ziffern = kandidaten; ziffern != 0; ziffern &= ziffern - 1) {
        const auto d = static_cast<std::size_t>(std::countr_zero(ziffern));
        const std::uint64_t genommen = gebunden ? std::uint64_t{1} << d : 0;
        const TPaar summe0 = fest + wert[0][d];
        const double betrag0 = festBetrag + betrag[0][d];
        bool gefunden = false;
        for (std::uint64_t z1 = ziffernDer[1] & (gebunden1 ? ~genommen : ~std::uint64_t{0}); z1 != 0 && !gefunden;
             z1 &= z1 - 1) {
            const auto e1 = static_cast<std::size_t>(std::countr_zero(z1));
            const TPaar summe1 = summe0 + wert[1][e1];
            const double betrag1 = betrag0 + betrag[1][e1];
            if (anzahlFreie == 1) {
                gefunden = Moeglich(summe1[0], summe1[1], betrag1);
                continue;
            }
            const std::uint64_t genommen1 = gebunden1 ? genommen | std::uint64_t{1} << e1 : genommen;
            for (std::uint64_t z2 = ziffernDer[2] & (gebunden2 ? ~genommen1 : ~std::uint64_t{0}); z2 != 0 && !gefunden;
                 z2 &= z2 - 1) {
                const auto e2 = static_cast<std::size_t>(std::countr_zero(z2));
                const TPaar summe2 = summe1 + wert[2][e2];
                gefunden = Moeglich(summe2[0], summe2[1], betrag1 + betrag[2][e2]);
            }
        }
        if (gefunden)
            erlaubt |= std::uint64_t{1} << d;
    }
    return erlaubt;
}
