#pragma once

// What the searches of written calculations share: the cells of a number, the
// digits given so far and their trail, matching a number against cells, the
// nodes and the progress hook, the solutions kept or counted and their order.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "Gleitkomma.h"
#include "Rechnungssuche.h"
#include "Zahlenraetsel.h"

__extension__ typedef unsigned __int128 TGrossU;

// A cell: >= 0 a variable, < 0 the literal digit -(d + 1).
using TZellen = std::vector<int>;

TZellen StellenZellen(const TZahlenraetsel::TStelle& stelle);

// Every variable below `variablen` stands in one of the numbers, so every
// solution gives each a digit.
bool AlleVariablenIn(const std::vector<const TZellen*>& zahlen, int variablen);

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

// Sorts the solutions as the engine sorts them: ascending by the digit strings
// of the variables, compared bytewise.
void LoesungenSortieren(TRechnungsLoesungen& loesungen);

// The solutions as a search finds them, each packed into at most four 64-bit
// keys (bit_width(base - 1) bits a digit, the first variable in the highest
// ones), so that the engine's order is the order of the keys. They are sorted by
// radix, most significant byte first: a byte that every solution of a run
// shares costs a count, one that differs a counting pass that spreads the run,
// runs of at most 32 sorted by insertion; then the digits are unpacked once into
// the rows. Each solution is touched at most once for each byte of its keys, so
// the cost grows with the solutions times their digits, not with n log n, and
// the rows are written once, not copied in the search and again in the sort
// (???? : ?? = ?? with 239,265 solutions of 22 digits: about 25 ns a solution
// kept, sorted and written). Wider solutions (more than 64 variables in base
// 10, 40 in base 36) are kept as rows and sorted by comparison.
class TLoesungsablage {
public:
    TLoesungsablage(int variablen, int basis);

    void Aufnehmen(const std::uint8_t* ziffern);

    // The rows into `loesungen` (whose count the search keeps), in the
    // engine's order when `sortieren`, else as found.
    void Abgeben(TRechnungsLoesungen& loesungen, bool sortieren);

private:
    std::size_t breite_;
    unsigned bits_;    // per digit
    std::size_t je_;   // digits per key
    std::size_t worte_;  // keys per solution; 0: kept as rows
    std::vector<std::uint64_t> schluessel_;
    std::vector<std::uint8_t> zeilen_;
};

// The counting hook that a hook of the engine's kind stands behind.
TZaehlFortschritt Zaehlend(const TRechnungsFortschritt& fortschritt);

// The solutions of a run that kept them; nullopt where the search did not apply.
std::optional<TRechnungsLoesungen> GefundeneLoesungen(std::optional<TLaufende> ende);

// The state of a search over the variables of a prepared puzzle: the rules of
// each variable (its digits, distinct from the other symbols or not), the digits
// given, the trail by which they are taken back, the powers of the base, the
// nodes and the solutions. TWert holds every value the search forms; FesteBasis,
// when not 0, is the base known to the compiler (10, so that digits are split
// off without a division). `stellen` is the most places a value takes.
template <typename TWert, int FesteBasis>
class TZiffernstand {
protected:
    TZiffernstand(const TVorbereiteteRechnung& v, int symbole, std::size_t stellen, const TZaehlFortschritt& fortschritt,
                  TLaufart art)
        : fortschritt_(fortschritt), art_(art), basis_(Basis(v)), symbole_(symbole), verschieden_(SymboleVerschieden(v)),
          ablage_(VariablenZahl(v), Basis(v))
    {
        const int variablen = VariablenZahl(v);
        ergebnis_.Loesungen.VariablenZahl = variablen;
        ziffern_.assign(static_cast<std::size_t>(variablen), Frei);
        for (int var = 0; var < variablen; ++var)
            erlaubt_.push_back(ErlaubteZiffern(v, var));
        TWert p = 1;
        for (std::size_t k = 0; k <= stellen; ++k, p *= static_cast<TWert>(basis_))
            potenz_.push_back(p);
    }

    static constexpr std::uint8_t Frei = 0xFF;

    // The end of the run: the solutions kept, sorted unless cut off.
    TLaufende Ende()
    {
        ergebnis_.Loesungen.Knoten = knoten_;
        if (!art_.Zaehlen)
            ablage_.Abgeben(ergebnis_.Loesungen, !ergebnis_.Ueberlauf);
        return std::move(ergebnis_);
    }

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

    // Writes the number into the `laenge` cells, from the last one; false at the
    // first cell that cannot take its digit (the caller takes the digits back).
    bool Passend(const int* zellen, std::size_t laenge, TWert wert)
    {
        if (wert >= potenz_[laenge])
            return false;
        const TWert b = Basiswert();
        for (std::size_t i = laenge; i-- > 0;) {
            if (!Setzen(zellen[i], static_cast<int>(wert % b)))
                return false;
            wert /= b;
        }
        return true;
    }
    bool Passend(const TZellen& zellen, TWert wert) { return Passend(zellen.data(), zellen.size(), wert); }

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

    // The cell's digits from `kleinste` to `groesste` that it can take, each
    // passed to weiter (a cell with a digit already: that one, if in range).
    // Always inlined: the searches call it in their innermost recursion, where a
    // call of its own costs the division's skeletons of "?" about a tenth.
    template <typename F>
    [[gnu::always_inline]] void JedeZifferIn(int zelle, int kleinste, int groesste, F&& weiter)
    {
        if (kleinste > groesste)
            return;
        if (const int fest = Ziffer(zelle); fest != Frei) {
            if (fest >= kleinste && fest <= groesste && Knoten())
                weiter(fest);
            return;
        }
        std::uint64_t maske = Offen(zelle);
        if (groesste < 63)
            maske &= (std::uint64_t{2} << groesste) - 1;
        maske &= ~((std::uint64_t{1} << kleinste) - 1);
        JedeZiffer(zelle, maske, weiter);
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

    // The digits given now are a solution: kept or counted as the run says.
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
            ablage_.Aufnehmen(ziffern_.data());
    }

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
    std::uint64_t knoten_ = 0;
    bool halt_ = false;
    TLaufende ergebnis_;
    TLoesungsablage ablage_;
};

// Runs the search TSucher<TWert, FesteBasis>(aufriss, vorbereitet, symbole,
// fortschritt, art) in the narrowest type that holds `stellen` places of the
// base (64 bits, base 10 known to the compiler where it is the base; else 128
// bits), its solutions sorted unless counted or cut off. nullopt when even 128
// bits are too few, or when a variable of the puzzle stands in none of the
// layout's numbers `zahlen` (the search gives digits to the cells alone). A
// puzzle that the rules leave without a solution has none.
template <template <typename, int> class TSucher, typename TAufriss>
std::optional<TLaufende> SchriftlichLaufen(const TAufriss& aufriss, const std::vector<const TZellen*>& zahlen,
                                           std::size_t stellen, const TZahlenraetsel& raetsel,
                                           const TVorbereiteteRechnung& vorbereitet,
                                           const TZaehlFortschritt& fortschritt, TLaufart art)
{
    const int variablen = VariablenZahl(vorbereitet);
    if (variablen != raetsel.Rechnung.VariablenZahl() || !AlleVariablenIn(zahlen, variablen))
        return std::nullopt;
    if (OhneLoesung(vorbereitet)) {
        TLaufende keine;
        keine.Loesungen.VariablenZahl = variablen;
        return keine;
    }
    const int basis = Basis(vorbereitet);
    const double bits = static_cast<double>(stellen) * GleitLog2(static_cast<double>(basis));
    const int symbole = raetsel.Rechnung.SymbolZahl();
    TLaufende ende;
    if (bits < 63)
        ende = basis == 10 ? TSucher<std::uint64_t, 10>(aufriss, vorbereitet, symbole, fortschritt, art).Suchen()
                           : TSucher<std::uint64_t, 0>(aufriss, vorbereitet, symbole, fortschritt, art).Suchen();
    else if (bits < 127)
        ende = TSucher<TGrossU, 0>(aufriss, vorbereitet, symbole, fortschritt, art).Suchen();
    else
        return std::nullopt;
    return ende;
}

// The runs of the searches of each layout in the way `art` says, their
// solutions sorted unless counted or cut off; nullopt for a layout that the
// search does not take (Divisionssuche.h, Multiplikationssuche.h).
std::optional<TLaufende> DivisionLaufen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                        const TZaehlFortschritt& fortschritt, TLaufart art);
std::optional<TLaufende> MultiplikationLaufen(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                              const TZaehlFortschritt& fortschritt, TLaufart art);
