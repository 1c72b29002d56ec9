#include "Bruchschranken.h"

#include <algorithm>
#include <bit>

namespace {

// The relations this bound takes: at most so many nodes (the filter runs at every
// depth of its variables and should stay a few cells per digit) and variables (its
// table of ranges lives on the stack), a quotient, and a sum or difference (a
// quotient alone, NORTH/SOUTH = EAST/WEST, is left to the engine's own range
// checks and congruences).
constexpr std::size_t HoechstensKnoten = 4096;
constexpr std::size_t HoechstensVariablen = 64;
constexpr std::size_t Tabelle = HoechstensVariablen + 36;  // the variables, then the literal digits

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
                zellen_.push_back(static_cast<std::uint8_t>(HoechstensVariablen + static_cast<std::size_t>(zelle.Wert)));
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

TBruchschranke::TBereich TBruchschranke::GliedBereich(const TGlied& glied, const double* unten,
                                                      const double* oben) const
{
    double zaehlerUnten = 1;
    double zaehlerOben = 1;
    double nennerUnten = 1;
    double nennerOben = 1;
    for (std::size_t f = glied.Von; f < glied.Bis; ++f) {
        const TFaktor& faktor = faktoren_[f];
        double u = 0;
        double o = 0;
        for (std::size_t c = faktor.Von; c < faktor.Bis; ++c) {
            u = u * basis_ + unten[zellen_[c]];
            o = o * basis_ + oben[zellen_[c]];
        }
        if (faktor.Nenner) {
            // A zero divisor is no solution: every solution has a divisor of 1 or more.
            nennerUnten *= std::max(u, 1.0);
            nennerOben *= std::max(o, 1.0);
        } else {
            zaehlerUnten *= u;
            zaehlerOben *= o;
        }
    }
    const double u = zaehlerUnten / nennerOben;
    const double o = zaehlerOben / nennerUnten;
    return glied.Negativ ? TBereich{-o, -u} : TBereich{u, o};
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
    double unten[Tabelle];
    double oben[Tabelle];
    std::uint8_t kleinste[HoechstensVariablen];
    std::uint8_t groesste[HoechstensVariablen];
    std::uint64_t freiGebunden = 0;  // the free symbols bound to distinct digits, by index
    std::uint64_t grenzen = 0;       // the digits at their ends
    for (std::size_t j = 0; j < m; ++j) {
        const auto g = static_cast<std::size_t>(variablen_[j]);
        if (gesetzt[g] != 0 || j == eigen) {
            unten[j] = oben[j] = static_cast<double>(z[g]);
            continue;
        }
        std::uint64_t frei = regeln.Erlaubt[g];
        const bool gebunden = regeln.Verschieden && static_cast<int>(g) < regeln.Symbole;
        if (gebunden && (frei & ~belegt) != 0)
            frei &= ~belegt;
        const int u = frei == 0 ? 0 : std::countr_zero(frei);
        const int o = frei == 0 ? 0 : 63 - std::countl_zero(frei);
        unten[j] = static_cast<double>(u);
        oben[j] = static_cast<double>(o);
        if (gebunden) {
            kleinste[j] = static_cast<std::uint8_t>(u);
            groesste[j] = static_cast<std::uint8_t>(o);
            freiGebunden |= std::uint64_t{1} << j;
            grenzen |= std::uint64_t{1} << u | std::uint64_t{1} << o;
        }
    }
    for (const std::uint8_t ziffer : literale_)
        unten[HoechstensVariablen + ziffer] = oben[HoechstensVariablen + ziffer] = static_cast<double>(ziffer);
    // The terms without var, once.
    const std::uint64_t eigenBit = std::uint64_t{1} << eigen;
    double restUnten = 0;
    double restOben = 0;
    double restBetrag = 0;
    for (const TGlied& glied : glieder_) {
        if ((glied.Variablen & eigenBit) != 0)
            continue;
        const TBereich b = GliedBereich(glied, unten, oben);
        restUnten += b.Unten;
        restOben += b.Oben;
        restBetrag += std::max(-b.Unten, b.Oben);
    }
    const bool gebunden = regeln.Verschieden && var < regeln.Symbole;
    std::uint64_t erlaubt = 0;
    for (; kandidaten != 0; kandidaten &= kandidaten - 1) {
        const int d = std::countr_zero(kandidaten);
        const std::uint64_t bit = std::uint64_t{1} << d;
        unten[eigen] = oben[eigen] = static_cast<double>(d);
        // A digit at the end of a free symbol's range narrows it once var takes
        // it: those symbols' ranges without it, and every term again.
        std::uint64_t genarrt = 0;
        if (gebunden && (grenzen & bit) != 0) {
            const std::uint64_t ohne = belegt | bit;
            for (std::uint64_t f = freiGebunden; f != 0; f &= f - 1) {
                const auto j = static_cast<std::size_t>(std::countr_zero(f));
                if (kleinste[j] != d && groesste[j] != d)
                    continue;
                std::uint64_t frei = regeln.Erlaubt[static_cast<std::size_t>(variablen_[j])];
                if ((frei & ~ohne) != 0)
                    frei &= ~ohne;
                unten[j] = static_cast<double>(std::countr_zero(frei));
                oben[j] = static_cast<double>(63 - std::countl_zero(frei));
                genarrt |= std::uint64_t{1} << j;
            }
        }
        double u = 0;
        double o = 0;
        double betrag = 0;
        if (genarrt == 0) {
            u = restUnten;
            o = restOben;
            betrag = restBetrag;
        }
        for (const TGlied& glied : glieder_) {
            if ((glied.Variablen & (eigenBit | genarrt)) == 0)
                continue;
            const TBereich b = GliedBereich(glied, unten, oben);
            u += b.Unten;
            o += b.Oben;
            betrag += std::max(-b.Unten, b.Oben);
        }
        if (genarrt != 0) {
            for (const TGlied& glied : glieder_) {
                if ((glied.Variablen & (eigenBit | genarrt)) != 0)
                    continue;
                const TBereich b = GliedBereich(glied, unten, oben);
                u += b.Unten;
                o += b.Oben;
                betrag += std::max(-b.Unten, b.Oben);
            }
            for (std::uint64_t f = genarrt; f != 0; f &= f - 1) {
                const auto j = static_cast<std::size_t>(std::countr_zero(f));
                unten[j] = kleinste[j];
                oben[j] = groesste[j];
            }
        }
        if (Moeglich(u, o, betrag))
            erlaubt |= bit;
    }
    return erlaubt;
}
