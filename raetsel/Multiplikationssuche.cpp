// The written multiplication searched in its own structure: the multiplicand's
// digits from the units up, the multiplier's digits after the first of them,
// each partial product and the product matched digit by digit as they come.
#include "Multiplikationssuche.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Ziffernsuche.h"

namespace {

// The multiplication as its rows: the factors, and the rows below them, each
// the first factor times its multiplier: the partial products (times a digit of
// the second factor, one row per digit, none for a one-digit second factor),
// then the product (times the second factor).
struct TMalAufriss {
    TZellen Erster;
    TZellen Zweiter;
    std::vector<TZellen> Zeilen;
    std::size_t Laengste = 0;  // the most places of any number or of the product
};

bool IstMalzeichen(char32_t z)
{
    return z == U'·' || z == U'⋅' || z == U'*' || z == U'×';
}

std::optional<TMalAufriss> MalAufrissLesen(const TZahlenraetsel& raetsel)
{
    const auto& stellen = raetsel.Stellen;
    if (raetsel.Form != TRaetselForm::Schriftlich || !IstMalzeichen(raetsel.Rechenzeichen) || stellen.size() < 3)
        return std::nullopt;
    TMalAufriss a;
    a.Erster = StellenZellen(stellen[0]);
    a.Zweiter = StellenZellen(stellen[1]);
    const std::size_t zeilen = a.Zweiter.size() > 1 ? a.Zweiter.size() + 1 : 1;
    if (stellen.size() != zeilen + 2 || a.Erster.empty() || a.Zweiter.empty())
        return std::nullopt;
    a.Laengste = a.Erster.size() + a.Zweiter.size();
    for (std::size_t r = 0; r < zeilen; ++r) {
        a.Zeilen.push_back(StellenZellen(stellen[r + 2]));
        if (a.Zeilen.back().empty())
            return std::nullopt;
        a.Laengste = std::max(a.Laengste, a.Zeilen.back().size());
    }
    return a;
}

template <typename TWert, int FesteBasis>
class TMultiplikationssucher : TZiffernstand<TWert, FesteBasis> {
    using TStand = TZiffernstand<TWert, FesteBasis>;
    using TStand::basis_, TStand::potenz_, TStand::spur_;
    using TStand::Basiswert, TStand::Ende, TStand::JedeZifferIn, TStand::Loesung, TStand::Passend, TStand::Setzen,
        TStand::Spanne, TStand::Zuruecknehmen;

public:
    TMultiplikationssucher(const TMalAufriss& aufriss, const TVorbereiteteRechnung& v, int symbole,
                           const TZaehlFortschritt& fortschritt, TLaufart art)
        : TStand(v, symbole, aufriss.Laengste + 1, fortschritt, art), a_(aufriss), faktor_(aufriss.Zeilen.size(), 0),
          uebertrag_((aufriss.Erster.size() + 1) * aufriss.Zeilen.size(), 0)
    {
    }

    TLaufende Suchen()
    {
        JedeZifferIn(a_.Erster.back(), 0, basis_ - 1, [this](int ziffer) {
            einer_ = static_cast<TWert>(ziffer);
            Multiplikator(0, 0);
        });
        return Ende();
    }

private:
    std::size_t Zeilenzahl() const { return a_.Zeilen.size(); }

    TWert& Uebertrag(std::size_t k, std::size_t zeile) { return uebertrag_[k * Zeilenzahl() + zeile]; }

    // The digit at place k (from the units) of the row: its cell takes it, or,
    // beyond its cells, it must be 0.
    bool Stelle(std::size_t zeile, std::size_t k, int ziffer)
    {
        const TZellen& z = a_.Zeilen[zeile];
        return k < z.size() ? Setzen(z[z.size() - 1 - k], ziffer) : ziffer == 0;
    }

    // The second factor's cells from j on, after the digits worth `wert` and with
    // the first factor's units digit given. A digit d of a second factor of
    // several digits is tried only where the span of its partial product's
    // cells can hold the first factor times d, and the partial product's units
    // digit is matched at once.
    void Multiplikator(std::size_t j, TWert wert)
    {
        const TZellen& b = a_.Zweiter;
        if (j == b.size()) {
            Produkt(wert);
            return;
        }
        const TWert basis = Basiswert();
        const bool teil = b.size() > 1;
        int kleinste = 0;
        int groesste = basis_ - 1;
        if (teil) {
            TWert faktorUnten = 0;
            TWert faktorOben = 0;
            TWert zeileUnten = 0;
            TWert zeileOben = 0;
            const TZellen& zeile = a_.Zeilen[j];
            if (!Spanne(a_.Erster.data(), a_.Erster.size(), faktorUnten, faktorOben)
                || !Spanne(zeile.data(), zeile.size(), zeileUnten, zeileOben))
                return;
            // d · the factor's most >= the row's least, d · its least <= the row's most.
            if (faktorOben == 0)
                kleinste = zeileUnten == 0 ? 0 : basis_;
            else
                kleinste = static_cast<int>(std::min((zeileUnten + faktorOben - 1) / faktorOben, basis));
            if (faktorUnten > 0)
                groesste = static_cast<int>(std::min(zeileOben / faktorUnten, basis - 1));
        }
        JedeZifferIn(b[j], kleinste, groesste, [&](int ziffer) {
            const std::size_t marke = spur_.size();
            const TWert t = einer_ * static_cast<TWert>(ziffer);
            if (!teil || Stelle(j, 0, static_cast<int>(t % basis))) {
                if (teil) {
                    faktor_[j] = static_cast<TWert>(ziffer);
                    Uebertrag(1, j) = t / basis;
                }
                Multiplikator(j + 1, wert * basis + static_cast<TWert>(ziffer));
            }
            Zuruecknehmen(marke);
        });
    }

    // The second factor is known: the range of the first factor that lets every
    // row's cells hold its multiple, then the product's units digit.
    void Produkt(TWert zweiter)
    {
        const std::size_t p = Zeilenzahl() - 1;
        faktor_[p] = zweiter;
        unten_ = 0;
        oben_ = potenz_[a_.Erster.size()] - 1;
        for (std::size_t r = 0; r < Zeilenzahl(); ++r) {
            TWert zeileUnten = 0;
            TWert zeileOben = 0;
            if (!Spanne(a_.Zeilen[r].data(), a_.Zeilen[r].size(), zeileUnten, zeileOben))
                return;
            const TWert m = faktor_[r];
            if (m == 0) {
                if (zeileUnten > 0)
                    return;
                continue;
            }
            unten_ = std::max(unten_, (zeileUnten + m - 1) / m);
            oben_ = std::min(oben_, zeileOben / m);
        }
        if (unten_ > oben_)
            return;
        const std::size_t marke = spur_.size();
        const TWert t = einer_ * zweiter;
        if (Stelle(p, 0, static_cast<int>(t % Basiswert()))) {
            Uebertrag(1, p) = t / Basiswert();
            Vielfache(1, einer_);
        }
        Zuruecknehmen(marke);
    }

    // The first factor's cells above its k lowest digits (worth `tief`), each
    // digit only where some value of the cells above keeps the factor in its
    // range; every row's digit at place k follows from it and the carry of the
    // places below, and is matched at once.
    void Vielfache(std::size_t k, TWert tief)
    {
        const TZellen& a = a_.Erster;
        if (k == a.size()) {
            Oben();
            return;
        }
        const TWert basis = Basiswert();
        const std::size_t i = a.size() - 1 - k;
        TWert obenUnten = 0;
        TWert obenOben = 0;
        if (!Spanne(a.data(), i, obenUnten, obenOben))
            return;
        const TWert stelle = potenz_[k];
        const TWert niedrig = tief + potenz_[k + 1] * obenUnten;
        const TWert hoch = tief + potenz_[k + 1] * obenOben;
        if (niedrig > oben_)
            return;
        const TWert ab = unten_ > hoch ? (unten_ - hoch + stelle - 1) / stelle : 0;
        if (ab >= basis)
            return;
        const auto groesste = static_cast<int>(std::min((oben_ - niedrig) / stelle, basis - 1));
        JedeZifferIn(a[i], static_cast<int>(ab), groesste, [&](int ziffer) {
            const std::size_t marke = spur_.size();
            const auto x = static_cast<TWert>(ziffer);
            bool passt = true;
            for (std::size_t r = 0; passt && r < Zeilenzahl(); ++r) {
                const TWert t = Uebertrag(k, r) + faktor_[r] * x;
                passt = Stelle(r, k, static_cast<int>(t % basis));
                Uebertrag(k + 1, r) = t / basis;
            }
            if (passt)
                Vielfache(k + 1, tief + x * stelle);
            Zuruecknehmen(marke);
        });
    }

    // The first factor is known: each row's places above it, its carry, matched
    // against the row's first cells (none left: the carry is 0).
    void Oben()
    {
        const std::size_t n = a_.Erster.size();
        const std::size_t marke = spur_.size();
        bool passt = true;
        for (std::size_t r = 0; passt && r < Zeilenzahl(); ++r) {
            const TZellen& z = a_.Zeilen[r];
            const TWert rest = Uebertrag(n, r);
            passt = z.size() > n ? Passend(z.data(), z.size() - n, rest) : rest == 0;
        }
        if (passt)
            Loesung();
        Zuruecknehmen(marke);
    }

    const TMalAufriss& a_;
    std::vector<TWert> faktor_;     // each row's multiplier
    std::vector<TWert> uebertrag_;  // each row's carry into place k, for k up to the first factor's length
    TWert einer_ = 0;               // the first factor's units digit
    TWert unten_ = 0;               // the first factor's range, once the second is known
    TWert oben_ = 0;
};

}  // namespace

std::optional<TLaufende> MultiplikationLaufen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                              const TZaehlFortschritt& fortschritt, TLaufart art)
{
    const auto aufriss = MalAufrissLesen(raetsel);
    if (!aufriss)
        return std::nullopt;
    std::vector<const TZellen*> zahlen{&aufriss->Erster, &aufriss->Zweiter};
    for (const TZellen& z : aufriss->Zeilen)
        zahlen.push_back(&z);
    // Two places beyond the product's hold every value the search forms.
    return SchriftlichLaufen<TMultiplikationssucher>(*aufriss, zahlen, aufriss->Laengste + 2, raetsel, vorbereitet,
                                                     fortschritt, art);
}

std::optional<TRechnungsLoesungen> MultiplikationSuchen(const TZahlenraetsel& raetsel,
                                                        const TVorbereiteteRechnung& vorbereitet,
                                                        const TRechnungsFortschritt& fortschritt)
{
    return GefundeneLoesungen(MultiplikationLaufen(raetsel, vorbereitet, Zaehlend(fortschritt), {}));
}
