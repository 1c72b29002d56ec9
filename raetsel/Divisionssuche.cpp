// The written long division searched step by step: divisor, quotient digits,
// subtrahends and differences computed, the digits brought down in range.
#include "Divisionssuche.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

__extension__ typedef unsigned __int128 TGrossU;

// A cell: >= 0 a variable, < 0 the literal digit -(d + 1).
using TZellen = std::vector<int>;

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

TZellen Zellen(const TZahlenraetsel::TStelle& stelle)
{
    TZellen zellen;
    for (const TZelle& z : stelle.Zellen)
        zellen.push_back(z.IstZiffer ? -z.Wert - 1 : z.Wert);
    return zellen;
}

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
    a.Dividend = Zellen(stellen[0]);
    a.Divisor = Zellen(stellen[1]);
    a.Quotient = Zellen(stellen[2]);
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
        s.Abzug = Zellen(stellen[3 + 2 * j]);
        s.Zeile = Zellen(stellen[4 + 2 * j]);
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

// Every variable stands in a cell of the division, so every solution gives each a digit.
bool AlleVariablen(const TAufriss& a, int variablen)
{
    std::vector<bool> gesehen(static_cast<std::size_t>(variablen), false);
    const auto sehen = [&gesehen](const TZellen& zellen) {
        for (const int z : zellen)
            if (z >= 0 && static_cast<std::size_t>(z) < gesehen.size())
                gesehen[static_cast<std::size_t>(z)] = true;
    };
    sehen(a.Dividend);
    sehen(a.Divisor);
    sehen(a.Quotient);
    for (const auto& s : a.Schritte) {
        sehen(s.Abzug);
        sehen(s.Zeile);
    }
    return std::all_of(gesehen.begin(), gesehen.end(), [](bool g) { return g; });
}

constexpr std::uint8_t Frei = 0xFF;

// What a run does with the solutions: keep them all, keep at most `Grenze` (and
// say when there were more), or count them up to `Grenze` (0: all).
struct TLaufart {
    bool Zaehlen = false;
    std::uint64_t Grenze = 0;
};

struct TLaufende {
    TRechnungsLoesungen Loesungen;
    bool Ueberlauf = false;    // more solutions than a run that keeps them may keep
    bool Angehalten = false;   // a count stopped at its limit
};

// TWert holds every value the search forms; FesteBasis, when not 0, is the base
// known to the compiler (10, so that digits are split off without a division).
template <typename TWert, int FesteBasis>
class TDivisionssucher {
public:
    TDivisionssucher(const TAufriss& aufriss, const TVorbereiteteRechnung& v, int symbole,
                     const TZaehlFortschritt& fortschritt, TLaufart art)
        : a_(aufriss), fortschritt_(fortschritt), art_(art), basis_(Basis(v)), symbole_(symbole),
          verschieden_(SymboleVerschieden(v))
    {
        const int variablen = VariablenZahl(v);
        ergebnis_.Loesungen.VariablenZahl = variablen;
        ziffern_.assign(static_cast<std::size_t>(variablen), Frei);
        for (int var = 0; var < variablen; ++var)
            erlaubt_.push_back(ErlaubteZiffern(v, var));
        TWert p = 1;
        for (std::size_t k = 0; k <= a_.Laengste + 1; ++k, p *= static_cast<TWert>(basis_))
            potenz_.push_back(p);
    }

    TLaufende Suchen()
    {
        bool moeglich = true;
        for (const int i : a_.Nullen)
            moeglich = moeglich && Setzen(a_.Quotient[static_cast<std::size_t>(i)], 0);
        if (moeglich)
            Divisor(0, 0);
        ergebnis_.Loesungen.Knoten = knoten_;
        return std::move(ergebnis_);
    }

private:
    TWert Basiswert() const { return static_cast<TWert>(FesteBasis != 0 ? FesteBasis : basis_); }

    // The digit of a cell, Frei for a variable without one.
    int Ziffer(int zelle) const { return zelle < 0 ? -zelle - 1 : ziffern_[static_cast<std::size_t>(zelle)]; }

    bool Gebunden(int var) const { return verschieden_ && var < symbole_; }

    // Gives the cell the digit when the rules allow it; false when it cannot be.
    bool Setzen(int zelle, int ziffer)
    {
        if (zelle < 0)
            return -zelle - 1 == ziffer;
        std::uint8_t& z = ziffern_[static_cast<std::size_t>(zelle)];
        if (z != Frei)
            return z == ziffer;
        const std::uint64_t bit = std::uint64_t{1} << ziffer;
        if ((erlaubt_[static_cast<std::size_t>(zelle)] & bit) == 0 || (Gebunden(zelle) && (belegt_ & bit) != 0))
            return false;
        z = static_cast<std::uint8_t>(ziffer);
        if (Gebunden(zelle))
            belegt_ |= bit;
        spur_.push_back(zelle);
        return true;
    }

    // Takes back every digit given since the trail had the length `marke`.
    void Zuruecknehmen(std::size_t marke)
    {
        while (spur_.size() > marke) {
            const int var = spur_.back();
            spur_.pop_back();
            std::uint8_t& z = ziffern_[static_cast<std::size_t>(var)];
            if (Gebunden(var))
                belegt_ &= ~(std::uint64_t{1} << z);
            z = Frei;
        }
    }

    // Writes the number into the cells, from the last one; false at the first
    // cell that cannot take its digit (the caller takes the digits back).
    bool Passend(const TZellen& zellen, TWert wert)
    {
        if (wert >= potenz_[zellen.size()])
            return false;
        const TWert b = Basiswert();
        for (std::size_t i = zellen.size(); i-- > 0;) {
            if (!Setzen(zellen[i], static_cast<int>(wert % b)))
                return false;
            wert /= b;
        }
        return true;
    }

    // The digits the free variable can still take: those it allows, less the
    // ones other letters hold when it must differ from them.
    std::uint64_t Offen(int var) const
    {
        const std::uint64_t maske = erlaubt_[static_cast<std::size_t>(var)];
        return Gebunden(var) ? maske & ~belegt_ : maske;
    }

    // Gives the free variable each digit of the mask in turn, from the
    // smallest, and calls weiter with it; each try is one node.
    template <typename F>
    void JedeZiffer(int var, std::uint64_t maske, F&& weiter)
    {
        const auto v = static_cast<std::size_t>(var);
        const std::uint64_t gebunden = Gebunden(var) ? ~std::uint64_t{0} : 0;
        for (; maske != 0; maske &= maske - 1) {
            const int ziffer = std::countr_zero(maske);
            if (!Knoten())
                return;
            const std::uint64_t bit = std::uint64_t{1} << ziffer;
            ziffern_[v] = static_cast<std::uint8_t>(ziffer);
            belegt_ |= bit & gebunden;
            weiter(ziffer);
            belegt_ &= ~(bit & gebunden);
            ziffern_[v] = Frei;
        }
    }

    // One node; false when the progress hook stops the search.
    bool Knoten()
    {
        if ((++knoten_ & 0xFFFF) == 0 && fortschritt_ && !fortschritt_(knoten_, ergebnis_.Loesungen.Zahl)) {
            halt_ = true;
            ergebnis_.Loesungen.Abgebrochen = true;
        }
        return !halt_;
    }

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
        const int zelle = zellen[i];
        if (const int fest = Ziffer(zelle); fest != Frei) {
            if (fest >= kleinste && fest <= groesste && Knoten())
                Zahl(zellen, laenge, i + 1, wert * b + static_cast<TWert>(fest), unten, oben, weiter);
            return;
        }
        std::uint64_t maske = Offen(zelle);
        if (groesste < 63)
            maske &= (std::uint64_t{2} << groesste) - 1;
        maske &= ~((std::uint64_t{1} << kleinste) - 1);
        JedeZiffer(zelle, maske, [&](int ziffer) {
            Zahl(zellen, laenge, i + 1, wert * b + static_cast<TWert>(ziffer), unten, oben, weiter);
        });
    }

    // The smallest and largest value the cells can still take, each free cell at
    // its smallest or largest digit left; false when a free cell has none.
    bool Spanne(const int* zellen, std::size_t laenge, TWert& unten, TWert& oben) const
    {
        const TWert b = Basiswert();
        unten = 0;
        oben = 0;
        for (std::size_t i = 0; i < laenge; ++i) {
            int klein = Ziffer(zellen[i]);
            int gross = klein;
            if (klein == Frei) {
                const std::uint64_t maske = Offen(zellen[i]);
                if (maske == 0)
                    return false;
                klein = std::countr_zero(maske);
                gross = 63 - std::countl_zero(maske);
            }
            unten = unten * b + static_cast<TWert>(klein);
            oben = oben * b + static_cast<TWert>(gross);
        }
        return true;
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

    void Loesung()
    {
        TRechnungsLoesungen& l = ergebnis_.Loesungen;
        ++l.Zahl;
        if (art_.Grenze != 0 && l.Zahl >= art_.Grenze + (art_.Zaehlen ? 0 : 1)) {
            halt_ = true;
            (art_.Zaehlen ? ergebnis_.Angehalten : ergebnis_.Ueberlauf) = true;
            if (!art_.Zaehlen)
                return;
        }
        if (!art_.Zaehlen)
            l.Ziffern.insert(l.Ziffern.end(), ziffern_.begin(), ziffern_.end());
    }

    const TAufriss& a_;
    const TZaehlFortschritt& fortschritt_;
    TLaufart art_;
    int basis_;
    int symbole_;
    bool verschieden_;
    std::vector<std::uint64_t> erlaubt_;
    std::vector<TWert> potenz_;
    std::vector<std::uint8_t> ziffern_;
    std::vector<int> spur_;
    std::uint64_t belegt_ = 0;
    TWert divisor_ = 0;
    std::uint64_t knoten_ = 0;
    bool halt_ = false;
    TLaufende ergebnis_;
};

// In the engine's order: ascending by the digit strings, compared bytewise. The
// first 20 digits (6 bits each, the base is at most 36) are packed into two keys,
// so that most comparisons are two integer comparisons.
void Sortieren(TRechnungsLoesungen& loesungen)
{
    const auto breite = static_cast<std::size_t>(loesungen.VariablenZahl);
    if (breite == 0 || loesungen.Anzahl() < 2)
        return;
    struct TEintrag {
        std::uint64_t Vorn;
        std::uint64_t Danach;
        const std::uint8_t* Zeile;
    };
    const auto packen = [breite](const std::uint8_t* zeile, std::size_t von) {
        std::uint64_t schluessel = 0;
        for (std::size_t i = von; i < von + 10; ++i)
            schluessel = schluessel << 6 | (i < breite ? zeile[i] : 0U);
        return schluessel;
    };
    std::vector<TEintrag> eintraege;
    eintraege.reserve(loesungen.Anzahl());
    for (std::size_t i = 0; i < loesungen.Anzahl(); ++i) {
        const std::uint8_t* zeile = loesungen.Loesung(i);
        eintraege.push_back({packen(zeile, 0), packen(zeile, 10), zeile});
    }
    std::sort(eintraege.begin(), eintraege.end(), [breite](const TEintrag& x, const TEintrag& y) {
        if (x.Vorn != y.Vorn)
            return x.Vorn < y.Vorn;
        if (x.Danach != y.Danach)
            return x.Danach < y.Danach;
        return breite > 20 && std::memcmp(x.Zeile + 20, y.Zeile + 20, breite - 20) < 0;
    });
    std::vector<std::uint8_t> sortiert;
    sortiert.reserve(loesungen.Ziffern.size());
    for (const TEintrag& eintrag : eintraege)
        sortiert.insert(sortiert.end(), eintrag.Zeile, eintrag.Zeile + breite);
    loesungen.Ziffern = std::move(sortiert);
}

// The division's search in the way `art` says, its solutions sorted; nullopt
// where it does not apply.
std::optional<TLaufende> Laufen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                const TZaehlFortschritt& fortschritt, TLaufart art)
{
    const auto aufriss = AufrissLesen(raetsel);
    const int variablen = VariablenZahl(vorbereitet);
    if (!aufriss || variablen != raetsel.Rechnung.VariablenZahl() || !AlleVariablen(*aufriss, variablen))
        return std::nullopt;
    if (OhneLoesung(vorbereitet)) {
        TLaufende keine;
        keine.Loesungen.VariablenZahl = variablen;
        return keine;
    }
    // Two places beyond the longest number hold every value the search forms.
    const double bits = static_cast<double>(aufriss->Laengste + 2) * std::log2(static_cast<double>(Basis(vorbereitet)));
    const int symbole = raetsel.Rechnung.SymbolZahl();
    TLaufende ende;
    if (bits < 63)
        ende = Basis(vorbereitet) == 10
            ? TDivisionssucher<std::uint64_t, 10>(*aufriss, vorbereitet, symbole, fortschritt, art).Suchen()
            : TDivisionssucher<std::uint64_t, 0>(*aufriss, vorbereitet, symbole, fortschritt, art).Suchen();
    else if (bits < 127)
        ende = TDivisionssucher<TGrossU, 0>(*aufriss, vorbereitet, symbole, fortschritt, art).Suchen();
    else
        return std::nullopt;
    if (!art.Zaehlen && !ende.Ueberlauf)
        Sortieren(ende.Loesungen);
    return ende;
}

TZaehlFortschritt Zaehlend(const TRechnungsFortschritt& fortschritt)
{
    if (!fortschritt)
        return {};
    return [&fortschritt](std::uint64_t knoten, std::uint64_t) { return fortschritt(knoten); };
}

}  // namespace

std::optional<TRechnungsLoesungen> DivisionSuchen(const TZahlenraetsel& raetsel,
                                                  const TVorbereiteteRechnung& vorbereitet,
                                                  const TRechnungsFortschritt& fortschritt)
{
    auto ende = Laufen(raetsel, vorbereitet, Zaehlend(fortschritt), {});
    if (!ende)
        return std::nullopt;
    return std::move(ende->Loesungen);
}

TRechnungsLoesungen ZahlenraetselLoesen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                        std::size_t grenze, const TRechnungsFortschritt& fortschritt)
{
    if (grenze == 0)
        if (auto loesungen = DivisionSuchen(raetsel, vorbereitet, fortschritt))
            return std::move(*loesungen);
    return RechnungLoesen(vorbereitet, grenze, fortschritt);
}

TDurchlauf ZahlenraetselDurchlaufen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                    const TLoesungsEmpfang& empfang, const TRechnungsFortschritt& fortschritt,
                                    std::size_t blockBytes)
{
    const auto breite = static_cast<std::size_t>(std::max(1, VariablenZahl(vorbereitet)));
    const auto ende = Laufen(raetsel, vorbereitet, Zaehlend(fortschritt), {false, std::max<std::size_t>(1, blockBytes / breite)});
    if (!ende || ende->Ueberlauf)
        return RechnungDurchlaufen(vorbereitet, empfang, fortschritt, blockBytes);
    TDurchlauf lauf;
    lauf.Knoten = ende->Loesungen.Knoten;
    lauf.Abgebrochen = ende->Loesungen.Abgebrochen;
    if (lauf.Abgebrochen)
        return lauf;
    for (std::size_t i = 0; i < ende->Loesungen.Anzahl(); ++i) {
        ++lauf.Zahl;
        if (!empfang(ende->Loesungen.Loesung(i))) {
            lauf.Angehalten = true;
            break;
        }
    }
    return lauf;
}

TDurchlauf ZahlenraetselZaehlen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                std::uint64_t grenze, const TZaehlFortschritt& fortschritt)
{
    const auto ende = Laufen(raetsel, vorbereitet, fortschritt, {true, grenze});
    if (!ende)
        return RechnungZaehlen(vorbereitet, grenze, fortschritt);
    TDurchlauf lauf;
    lauf.Zahl = ende->Loesungen.Zahl;
    lauf.Knoten = ende->Loesungen.Knoten;
    lauf.Abgebrochen = ende->Loesungen.Abgebrochen;
    lauf.Angehalten = ende->Angehalten;
    return lauf;
}
