// The written long division searched step by step: divisor, quotient digits,
// subtrahends and differences computed, the digits brought down in range.
#include "Divisionssuche.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Ziffernsuche.h"

namespace {

// The division as its steps: which cells hold what, and where in the dividend
// each step takes its digits.
struct TAufriss {
    TZellen Dividend;
    TZellen Divisor;
    TZellen Quotient;
    int Vorn = 0;                // the dividend's first digits, from which the first step subtracts
    struct TSchritt {
        TZellen Abzug;           // the subtrahend
        TZellen Zeile;           // the line below: the difference and the digits brought down
        int Ziffer = 0;          // its quotient digit (index in Quotient)
        int Von = 0;             // the dividend digits brought down after it: [Von, Bis)
        int Bis = 0;
    };
    std::vector<TSchritt> Schritte;
    std::vector<int> Nullen;     // quotient digits without a step: 0
    std::size_t Laengste = 0;    // the most cells of any of these numbers
};

// The steps of a division as its reader laid them out (dividend, divisor,
// quotient, then subtrahend and line below for each step), or nullopt when the
// places do not form one.
std::optional<TAufriss> AufrissLesen(const TZahlenraetsel& raetsel)
{
    const auto& stellen = raetsel.Stellen;
    const char32_t zeichen = raetsel.Rechenzeichen;
    if (raetsel.Form != TRaetselForm::Schriftlich || !(zeichen == U':' || zeichen == U'÷' || zeichen == U'/')
        || stellen.size() < 5 || stellen.size() % 2 == 0)
        return std::nullopt;
    TAufriss a;
    a.Dividend = StellenZellen(stellen[0]);
    a.Divisor = StellenZellen(stellen[1]);
    a.Quotient = StellenZellen(stellen[2]);
    const int n = static_cast<int>(a.Dividend.size());
    // The dividend digit (from 1) under which a line's last cell stands.
    const auto unter = [&stellen](const TZahlenraetsel::TStelle& s) {
        return s.Spalte + static_cast<int>(s.Zellen.size()) - stellen[0].Spalte;
    };
    const std::size_t m = (stellen.size() - 3) / 2;
    a.Vorn = unter(stellen[3]);
    std::vector<bool> mitSchritt(a.Quotient.size(), false);
    int vorher = a.Vorn;
    for (std::size_t j = 0; j < m; ++j) {
        TAufriss::TSchritt s;
        s.Abzug = StellenZellen(stellen[3 + 2 * j]);
        s.Zeile = StellenZellen(stellen[4 + 2 * j]);
        const int p = unter(stellen[3 + 2 * j]);
        s.Ziffer = p - a.Vorn;
        s.Von = p;
        s.Bis = unter(stellen[4 + 2 * j]);
        if (p != vorher || s.Ziffer < 0 || s.Ziffer >= static_cast<int>(a.Quotient.size()) || s.Bis < p || s.Bis > n
            || s.Abzug.empty() || s.Zeile.empty())
            return std::nullopt;
        mitSchritt[static_cast<std::size_t>(s.Ziffer)] = true;
        vorher = s.Bis;
        a.Schritte.push_back(std::move(s));
    }
    if (a.Vorn < 1 || vorher != n || a.Divisor.empty())
        return std::nullopt;
    for (std::size_t i = 0; i < mitSchritt.size(); ++i)
        if (!mitSchritt[i])
            a.Nullen.push_back(static_cast<int>(i));
    a.Laengste = std::max(a.Dividend.size(), a.Divisor.size());
    for (const auto& s : a.Schritte)
        a.Laengste = std::max({a.Laengste, s.Abzug.size(), s.Zeile.size()});
    return a;
}

// TWert holds every value the search forms; FesteBasis, when not 0, is the base
// known to the compiler (10, so that digits are split off without a division).
template <typename TWert, int FesteBasis>
class TDivisionssucher : TZiffernstand<TWert, FesteBasis> {
    using TStand = TZiffernstand<TWert, FesteBasis>;
    using TStand::basis_, TStand::halt_, TStand::potenz_, TStand::spur_, TStand::Frei;
    using TStand::Basiswert, TStand::Ende, TStand::JedeZiffer, TStand::JedeZifferIn, TStand::Knoten,
        TStand::Loesung, TStand::Offen, TStand::Passend, TStand::Setzen, TStand::Spanne, TStand::Ziffer,
        TStand::Zuruecknehmen;

public:
    TDivisionssucher(const TAufriss& aufriss, const TVorbereiteteRechnung& v, int symbole,
                     const TZaehlFortschritt& fortschritt, TLaufart art)
        : TStand(v, symbole, aufriss.Laengste + 1, fortschritt, art), a_(aufriss)
    {
    }

    TLaufende Suchen()
    {
        bool moeglich = true;
        for (const int i : a_.Nullen)
            moeglich = moeglich && Setzen(a_.Quotient[static_cast<std::size_t>(i)], 0);
        if (moeglich)
            Divisor(0, 0);
        return Ende();
    }

private:
    // Every value of the cells zellen[i..laenge) after the digits worth `wert`
    // that lies in [unten, oben], each passed to weiter with its digits given.
    template <typename F>
    void Zahl(const int* zellen, std::size_t laenge, std::size_t i, TWert wert, TWert unten, TWert oben, F&& weiter)
    {
        if (i == laenge) {
            if (wert >= unten && wert <= oben)
                weiter(wert);
            return;
        }
        const TWert stelle = potenz_[laenge - i - 1];
        const TWert b = Basiswert();
        const TWert anfang = wert * b * stelle;
        if (anfang > oben)
            return;
        const int kleinste = unten > anfang ? static_cast<int>(std::min<TWert>((unten - anfang) / stelle, b)) : 0;
        const int groesste = static_cast<int>(std::min<TWert>((oben - anfang) / stelle, b - 1));
        JedeZifferIn(zellen[i], kleinste, groesste, [&](int ziffer) {
            Zahl(zellen, laenge, i + 1, wert * b + static_cast<TWert>(ziffer), unten, oben, weiter);
        });
    }

    // The divisor's cells from cell i on, after the digits worth `wert`: each
    // digit kept only while some divisor with these first digits can still leave
    // a quotient digit for the first step (ErsterSchrittMoeglich).
    void Divisor(std::size_t i, TWert wert)
    {
        const TZellen& d = a_.Divisor;
        if (i == d.size()) {
            if (wert > 0) {
                divisor_ = wert;
                Schritt(0, 0);
            }
            return;
        }
        const int zelle = d[i];
        const TWert stelle = potenz_[d.size() - i - 1];
        const auto weiter = [&](int ziffer) {
            const TWert neu = wert * Basiswert() + static_cast<TWert>(ziffer);
            const TWert unten = std::max<TWert>(neu * stelle, 1);
            if (i + 1 == d.size() || ErsterSchrittMoeglich(unten, neu * stelle + stelle - 1))
                Divisor(i + 1, neu);
        };
        if (const int fest = Ziffer(zelle); fest != Frei) {
            if (Knoten())
                weiter(fest);
            return;
        }
        JedeZiffer(zelle, Offen(zelle), weiter);
    }

    // Whether a divisor in [unten, oben] can leave the first step a quotient
    // digit its cell allows: q times it in the span of the subtrahend's cells,
    // at most the dividend's first digits' largest value and more than their
    // smallest minus the divisor.
    bool ErsterSchrittMoeglich(TWert unten, TWert oben) const
    {
        const TAufriss::TSchritt& s = a_.Schritte[0];
        TWert abzugUnten = 0;
        TWert abzugOben = 0;
        TWert vonUnten = 0;
        TWert vonOben = 0;
        if (!Spanne(s.Abzug.data(), s.Abzug.size(), abzugUnten, abzugOben)
            || !Spanne(a_.Dividend.data(), static_cast<std::size_t>(a_.Vorn), vonUnten, vonOben))
            return false;
        const TWert qUnten = std::max((abzugUnten + oben - 1) / oben, vonUnten / oben);
        const TWert qOben = std::min({std::min(abzugOben, vonOben) / unten, static_cast<TWert>(basis_ - 1)});
        if (qUnten > qOben)
            return false;
        const int qZelle = a_.Quotient[static_cast<std::size_t>(s.Ziffer)];
        const std::uint64_t maske = Ziffer(qZelle) != Frei ? std::uint64_t{1} << Ziffer(qZelle) : Offen(qZelle);
        const auto von = static_cast<int>(qUnten);
        const auto bis = static_cast<int>(qOben);
        return (maske >> von & ((std::uint64_t{2} << (bis - von)) - 1)) != 0;
    }

    // Step j, after the difference `rest` of the step before (for j > 0): its
    // quotient digit and subtrahend, then the number it is taken from. The
    // quotient digits tried are those whose subtrahend lies in the span of its
    // cells and leaves a difference below the divisor for some value in the span
    // of the number it is taken from.
    void Schritt(std::size_t j, TWert rest)
    {
        const TAufriss::TSchritt& s = a_.Schritte[j];
        const int qZelle = a_.Quotient[static_cast<std::size_t>(s.Ziffer)];
        TWert abzugUnten = 0;
        TWert abzugOben = 0;
        TWert vonUnten = 0;
        TWert vonOben = 0;
        if (!Spanne(s.Abzug.data(), s.Abzug.size(), abzugUnten, abzugOben))
            return;
        if (j == 0) {
            if (!Spanne(a_.Dividend.data(), static_cast<std::size_t>(a_.Vorn), vonUnten, vonOben))
                return;
        } else {
            const TAufriss::TSchritt& vorher = a_.Schritte[j - 1];
            const auto e = static_cast<std::size_t>(vorher.Bis - vorher.Von);
            if (!Spanne(a_.Dividend.data() + vorher.Von, e, vonUnten, vonOben))
                return;
            if (vorher.Zeile.size() < e ? rest != 0 : rest >= potenz_[vorher.Zeile.size() - e])
                return;
            vonUnten += rest * potenz_[e];
            vonOben += rest * potenz_[e];
        }
        // q · divisor >= the subtrahend's least and > the least taken minus the
        // divisor; q · divisor <= the subtrahend's and the taken number's most.
        const TWert mindestens = std::max(abzugUnten, vonUnten + 1 > divisor_ ? vonUnten + 1 - divisor_ : 0);
        const TWert qUnten = (mindestens + divisor_ - 1) / divisor_;
        const TWert qOben = std::min(std::min(abzugOben, vonOben) / divisor_, static_cast<TWert>(basis_ - 1));
        const auto erstes = static_cast<int>(std::min<TWert>(qUnten, static_cast<TWert>(basis_)));
        for (int q = erstes; q <= static_cast<int>(qOben) && !halt_; ++q) {
            const TWert abzug = static_cast<TWert>(q) * divisor_;
            const std::size_t marke = spur_.size();
            if (Knoten() && Setzen(qZelle, q) && Passend(s.Abzug, abzug)) {
                const TWert oben = abzug + divisor_ - 1;
                const auto weiter = [this, j, abzug](TWert genommen) { Weiter(j, genommen - abzug); };
                if (j == 0)
                    Zahl(a_.Dividend.data(), static_cast<std::size_t>(a_.Vorn), 0, 0, abzug, oben, weiter);
                else
                    Geholt(a_.Schritte[j - 1], rest, abzug, oben, weiter);
            }
            Zuruecknehmen(marke);
        }
    }

    void Weiter(std::size_t j, TWert rest)
    {
        if (j + 1 < a_.Schritte.size()) {
            Schritt(j + 1, rest);
            return;
        }
        // The final remainder, with the digits brought down after the last step,
        // is below the divisor.
        Geholt(a_.Schritte.back(), rest, 0, divisor_ - 1, [this](TWert) { Loesung(); });
    }

    // The line below step s: its difference `rest` times b^e and the e digits
    // brought down, in [unten, oben] and matched against the line's cells.
    template <typename F>
    void Geholt(const TAufriss::TSchritt& s, TWert rest, TWert unten, TWert oben, F&& weiter)
    {
        const auto e = static_cast<std::size_t>(s.Bis - s.Von);
        const std::size_t zeile = s.Zeile.size();
        // The line's value must fit its cells.
        if (zeile >= e ? rest >= potenz_[zeile - e] : rest != 0)
            return;
        const TWert vorn = rest * potenz_[e];
        oben = std::min(oben, potenz_[zeile] - 1);
        if (oben < vorn)
            return;
        const TWert von = unten > vorn ? unten - vorn : 0;
        Zahl(a_.Dividend.data() + s.Von, e, 0, 0, von, oben - vorn, [&](TWert geholt) {
            const std::size_t marke = spur_.size();
            if (Passend(s.Zeile, vorn + geholt))
                weiter(vorn + geholt);
            Zuruecknehmen(marke);
        });
    }

    const TAufriss& a_;
    TWert divisor_ = 0;
};

}  // namespace

std::optional<TLaufende> DivisionLaufen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                        const TZaehlFortschritt& fortschritt, TLaufart art)
{
    const auto aufriss = AufrissLesen(raetsel);
    if (!aufriss)
        return std::nullopt;
    std::vector<const TZellen*> zahlen{&aufriss->Dividend, &aufriss->Divisor, &aufriss->Quotient};
    for (const auto& s : aufriss->Schritte) {
        zahlen.push_back(&s.Abzug);
        zahlen.push_back(&s.Zeile);
    }
    // Two places beyond the longest number hold every value the search forms.
    return SchriftlichLaufen<TDivisionssucher>(*aufriss, zahlen, aufriss->Laengste + 2, raetsel, vorbereitet,
                                               fortschritt, art);
}

std::optional<TRechnungsLoesungen> DivisionSuchen(const TZahlenraetsel& raetsel,
                                                  const TVorbereiteteRechnung& vorbereitet,
                                                  const TRechnungsFortschritt& fortschritt)
{
    return GefundeneLoesungen(DivisionLaufen(raetsel, vorbereitet, Zaehlend(fortschritt), {}));
}
