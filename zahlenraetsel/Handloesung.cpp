/*
 * Keeps the digits a person has given and struck for a puzzle, and answers questions about them
 * with the solver. Streichen, Setzen, Loeschen and StandSetzen change a copy of the state and hand
 * it to Zug, which stores the old one for undo. Pruefen, Tipp and Aufdecken turn the symbols'
 * given digits into the Vorgaben of a fresh search bounded by a node count, while Geloest tests
 * the digits directly. Speichertext and StandLesen carry the state to and from text; a state read
 * back takes effect only through StandSetzen.
 */
#include "Handloesung.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <sstream>

#include "Erklaerung.h"
#include "Loesungsbild.h"
#include "Rechnungssuche.h"
#include "Text.h"

namespace {

// A check of the person's state gives up after this many nodes of the engine
// (about a twentieth of a second a relation) and then claims nothing: what it
// cannot decide quickly is no contradiction.
constexpr std::uint64_t PruefKnotenHoechstens = 500'000;
// Tipp and Aufdecken search the solutions from the person's digits; a puzzle
// whose search takes longer than this (about a quarter of a second) gets no
// hint, rather than a window that stops answering.
constexpr std::uint64_t TippKnotenHoechstens = 2'000'000;
// A search goes on while this returns true. Tipp and LoesungZumStand share it, so Aufdecken, which
// uses both, works with one limit.
bool Begrenzt(std::uint64_t knoten) { return knoten < TippKnotenHoechstens; }

// StandLesen compares the first line with this text exactly, so a changed wording makes files
// saved earlier unreadable.
const std::string Kopfzeile = "Zahlenrätsel, selbst gelöst";

// One relation alone as a puzzle, its variables numbered anew (symbols first, in
// their order, then the "?" cells); Alt names each one's variable in the whole.
struct TTeilrechnung {
    TRechnung Rechnung;
    // With the symbols A, B, C and one "?" cell as variable 3, a relation between B and the "?"
    // has Alt = {1, 3}.
    std::vector<int> Alt;
};

// Marks the variables the relation uses, numbers them in ascending order, then copies the
// relation's tree with the numbers it reaches. Ascending order keeps the symbols before the "?"
// cells, as the numbering of a TRechnung needs. The index beziehung must be valid, since it is
// used unchecked.
TTeilrechnung Teilrechnung(const TRechnung& ganz, int beziehung)
{
    TTeilrechnung teil;
    std::vector<bool> benutzt(static_cast<std::size_t>(ganz.VariablenZahl()), false);
    for (const int z : ZahlenDerBeziehung(ganz, beziehung))
        for (const TZelle& zelle : ganz.Zahlen[static_cast<std::size_t>(z)].Zellen)
            if (!zelle.IstZiffer)
                benutzt[static_cast<std::size_t>(zelle.Wert)] = true;
    // The reverse of Alt, with -1 for a variable the relation does not use; in the example at Alt
    // it is {-1, 0, -1, 1}.
    std::vector<int> neu(benutzt.size(), -1);
    for (int v = 0; v < ganz.VariablenZahl(); ++v) {
        if (!benutzt[static_cast<std::size_t>(v)])
            continue;
        neu[static_cast<std::size_t>(v)] = static_cast<int>(teil.Alt.size());
        teil.Alt.push_back(v);
        if (v < ganz.SymbolZahl())
            teil.Rechnung.Symbole += ganz.Symbole[static_cast<std::size_t>(v)];
        else
            ++teil.Rechnung.UnbekannteZahl;
    }
    // Copies a subtree and returns the index of its copy. Children go first, because the parent
    // stores their new indices; an absent child stays -1. A number met twice is copied twice,
    // which does no harm, as the cells of both copies point to the same new variables.
    const std::function<int(int)> kopieren = [&](int knoten) {
        if (knoten < 0)
            return -1;
        TKnoten k = ganz.Knoten[static_cast<std::size_t>(knoten)];
        if (k.Art == TRechenart::Zahl) {
            TZahl zahl = ganz.Zahlen[static_cast<std::size_t>(k.Zahl)];
            for (TZelle& zelle : zahl.Zellen)
                if (!zelle.IstZiffer)
                    zelle.Wert = neu[static_cast<std::size_t>(zelle.Wert)];
            k.Zahl = static_cast<int>(teil.Rechnung.Zahlen.size());
            teil.Rechnung.Zahlen.push_back(std::move(zahl));
        } else {
            k.Links = kopieren(k.Links);
            k.Rechts = kopieren(k.Rechts);
        }
        teil.Rechnung.Knoten.push_back(k);
        return static_cast<int>(teil.Rechnung.Knoten.size()) - 1;
    };
    TBeziehung b = ganz.Beziehungen[static_cast<std::size_t>(beziehung)];
    b.Links = kopieren(b.Links);
    b.Rechts = kopieren(b.Rechts);
    // The part has a single, empty equation, so the relation's index from the whole could point
    // past the end.
    b.Gleichung = 0;
    teil.Rechnung.Beziehungen.push_back(b);
    teil.Rechnung.Gleichungen.emplace_back();
    return teil;
}

// Whether the puzzle has a solution that agrees with the person's state: the
// symbols given are fixed, the "?" cells given and the digits struck are held
// against each solution, and where digits differ no symbol takes a digit that a
// symbol outside the puzzle has been given (ausserhalb). alt maps the puzzle's
// variables to the person's; nullopt when the search was too long to tell.
std::optional<bool> Vertraeglich(const TRechnung& rechnung, const std::vector<int>& alt, const TRegeln& regeln,
                                 const THandstand& stand, std::uint64_t ausserhalb)
{
    TRegeln r = regeln;
    // The person's digits replace the page's Vorgaben. Those entered the state in the constructor
    // and may have been taken back since, and a symbol they name need not occur in this part.
    r.Vorgaben.clear();
    for (int v = 0; v < rechnung.SymbolZahl(); ++v) {
        const int ziffer = stand.Ziffer[static_cast<std::size_t>(alt[static_cast<std::size_t>(v)])];
        if (ziffer >= 0)
            r.Vorgaben.emplace_back(rechnung.Symbole[static_cast<std::size_t>(v)], ziffer);
    }
    auto vorbereitet = RechnungVorbereiten(rechnung, r);
    if (std::holds_alternative<TRegelfehler>(vorbereitet))
        return false;  // a digit given outside the digit set, or twice
    const auto& vor = *std::get<0>(vorbereitet);
    bool gefunden = false;
    const TDurchlauf lauf = RechnungDurchlaufen(
        vor,
        [&](const std::uint8_t* ziffern) {
            // Returning true asks for the next solution, returning false ends the run. Strikes
            // count only where no digit is given. If a symbol outside has been given 5, ausserhalb
            // has the value 32, and a solution with 5 on a symbol of this puzzle is passed over
            // when digits must differ; a "?" cell may still take the 5.
            for (std::size_t v = 0; v < alt.size(); ++v) {
                const auto a = static_cast<std::size_t>(alt[v]);
                const int d = ziffern[v];
                if ((stand.Ziffer[a] >= 0 && stand.Ziffer[a] != d) || (stand.Ziffer[a] < 0 && (stand.Gestrichen[a] >> d & 1U))
                    || (r.Verschieden && static_cast<int>(v) < rechnung.SymbolZahl() && (ausserhalb >> d & 1U)))
                    return true;
            }
            gefunden = true;
            return false;
        },
        [](std::uint64_t knoten) { return knoten < PruefKnotenHoechstens; });
    // Tested before Abgebrochen, because one fitting solution settles the question however the run
    // ended. Without one, the run proves a contradiction only if it was not cut short.
    if (gefunden)
        return true;
    if (lauf.Abgebrochen)
        return std::nullopt;
    return false;
}

}  // namespace

// Writes the starting state directly instead of through Zug, so the history begins empty and
// Rueckgaengig cannot go back behind the puzzle's own digits.
THandloesung::THandloesung(std::shared_ptr<const TRechnung> rechnung, const TRegeln& regeln,
                           std::shared_ptr<const TVorbereiteteRechnung> vorbereitet)
    : rechnung_(std::move(rechnung)), regeln_(regeln), vorbereitet_(std::move(vorbereitet))
{
    const auto n = static_cast<std::size_t>(rechnung_->VariablenZahl());
    stand_.Ziffer.assign(n, -1);
    stand_.Gestrichen.assign(n, 0);
    // In base 10 with the digits 1 to 9 allowed, the set is 1022, and 1023 & ~1022 = 1 strikes the
    // digit 0.
    if (regeln_.Ziffern)
        for (int v = 0; v < rechnung_->SymbolZahl(); ++v)
            stand_.Gestrichen[static_cast<std::size_t>(v)] = AlleZiffern() & ~*regeln_.Ziffern;
    for (const auto& [zeichen, ziffer] : regeln_.Vorgaben) {
        const std::size_t v = rechnung_->Symbole.find(zeichen);
        // A Vorgabe may name a symbol that does not occur in the puzzle; it has no variable and is
        // passed over.
        if (v == std::u32string::npos)
            continue;
        stand_.Ziffer[v] = ziffer;
        stand_.Gestrichen[v] &= ~(std::uint64_t{1} << ziffer);
        if (regeln_.Verschieden)
            for (int w = 0; w < rechnung_->SymbolZahl(); ++w)
                if (static_cast<std::size_t>(w) != v)
                    stand_.Gestrichen[static_cast<std::size_t>(w)] |= std::uint64_t{1} << ziffer;
    }
}

// Preparing the puzzle tests the rules and also yields the prepared form that Geloest and
// LoesungZumStand use later. A null pointer and a puzzle without variables are refused before
// that.
std::optional<THandloesung> THandloesung::Anlegen(std::shared_ptr<const TRechnung> rechnung, const TRegeln& regeln)
{
    if (!rechnung || rechnung->VariablenZahl() == 0)
        return std::nullopt;
    auto vorbereitet = RechnungVorbereiten(*rechnung, regeln);
    if (std::holds_alternative<TRegelfehler>(vorbereitet))
        return std::nullopt;
    return THandloesung(std::move(rechnung), regeln, std::get<0>(std::move(vorbereitet)));
}

// One bit per digit of the base: base 10 gives 1024 - 1 = 1023. Base 64 needs its own case,
// because shifting a 64-bit value by 64 is undefined.
std::uint64_t THandloesung::AlleZiffern() const
{
    return regeln_.Basis >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << regeln_.Basis) - 1;
}

// With three symbols, variable 3 is "?1" and variable 4 is "?2". Speichertext writes these names
// and StandLesen looks them up, so a change here changes the file format too.
std::u32string THandloesung::Name(int variable) const
{
    if (IstSymbol(variable))
        return std::u32string(1, rechnung_->Symbole[static_cast<std::size_t>(variable)]);
    std::u32string name(1, U'?');
    name += Zahltext(variable - rechnung_->SymbolZahl() + 1);
    return name;
}

// An unchanged state is refused before the stacks are touched, so an idle click, such as Loeschen
// on a variable without a digit, neither adds an undo step nor loses the redo states. A real
// change clears vor_, whose states followed from the one now replaced.
bool THandloesung::Zug(const THandstand& neu)
{
    if (neu == stand_)
        return false;
    zurueck_.push_back(stand_);
    vor_.clear();
    stand_ = neu;
    return true;
}

// The strike is toggled by XOR, so a second call on the same cell restores it. Striking some other
// digit leaves the given one in place.
bool THandloesung::Streichen(int variable, int ziffer)
{
    if (!Feld(variable, ziffer))
        return false;
    THandstand neu = stand_;
    const auto v = static_cast<std::size_t>(variable);
    if (neu.Ziffer[v] == ziffer)
        neu.Ziffer[v] = -1;
    else
        neu.Gestrichen[v] ^= std::uint64_t{1} << ziffer;
    return Zug(neu);
}

// With symbols A, B and C that must differ, giving A the 5 sets bit 5 (32) in the strikes of B and
// C. A symbol that already holds 5 is left unstruck, and Pruefen then lists both under Doppelt.
// All of this is one move, so a single undo reverts it.
bool THandloesung::Setzen(int variable, int ziffer)
{
    if (!Feld(variable, ziffer))
        return false;
    THandstand neu = stand_;
    const auto v = static_cast<std::size_t>(variable);
    if (neu.Ziffer[v] == ziffer)
        return Loeschen(variable);
    neu.Ziffer[v] = ziffer;
    neu.Gestrichen[v] &= ~(std::uint64_t{1} << ziffer);
    if (regeln_.Verschieden && IstSymbol(variable))
        for (int w = 0; w < rechnung_->SymbolZahl(); ++w)
            if (w != variable && neu.Ziffer[static_cast<std::size_t>(w)] != ziffer)
                neu.Gestrichen[static_cast<std::size_t>(w)] |= std::uint64_t{1} << ziffer;
    return Zug(neu);
}

// Only the digit goes. Strikes that Setzen made for other symbols stay, whereas Rueckgaengig
// brings back the whole earlier state.
bool THandloesung::Loeschen(int variable)
{
    if (variable < 0 || variable >= VariablenZahl())
        return false;
    THandstand neu = stand_;
    neu.Ziffer[static_cast<std::size_t>(variable)] = -1;
    return Zug(neu);
}

// The sizes must match because the other methods index both vectors by variable without a check.
// The digits themselves must already lie within the base, as StandLesen ensures.
bool THandloesung::StandSetzen(const THandstand& stand)
{
    if (stand.Ziffer.size() != stand_.Ziffer.size() || stand.Gestrichen.size() != stand_.Gestrichen.size())
        return false;
    return Zug(stand);
}

// The test for an empty stack has to come first, since stand_ is moved away right after it. The
// two vectors must be different ones.
bool THandloesung::Umschichten(std::vector<THandstand>& von, std::vector<THandstand>& nach)
{
    if (von.empty())
        return false;
    nach.push_back(std::move(stand_));
    stand_ = std::move(von.back());
    von.pop_back();
    return true;
}

bool THandloesung::Rueckgaengig()
{
    return Umschichten(zurueck_, vor_);
}

bool THandloesung::Wiederholen()
{
    return Umschichten(vor_, zurueck_);
}

// Rueckgaengig has just put the discarded state on top of vor_, so removing that one entry forgets
// the move and keeps older redo states.
bool THandloesung::LetztenZugVerwerfen()
{
    if (!Rueckgaengig())
        return false;
    vor_.pop_back();
    return true;
}

// A given 4 yields the mask 16, whatever is struck for that variable. A variable with every digit
// struck keeps the mask 0, which is drawn like an undecided one.
std::vector<std::uint64_t> THandloesung::Bekannt() const
{
    std::vector<std::uint64_t> bekannt(stand_.Ziffer.size());
    for (std::size_t v = 0; v < bekannt.size(); ++v)
        bekannt[v] = stand_.Ziffer[v] >= 0 ? std::uint64_t{1} << stand_.Ziffer[v] : AlleZiffern() & ~stand_.Gestrichen[v];
    // A digit struck down to one left is not yet given: the drawing shows
    // given digits only.
    for (std::size_t v = 0; v < bekannt.size(); ++v)
        if (stand_.Ziffer[v] < 0 && std::popcount(bekannt[v]) == 1)
            bekannt[v] = AlleZiffern();
    return bekannt;
}

// Collects the cheap findings first, then checks each relation alone, and searches the whole
// puzzle only if nothing was found. The inner loop over w starts at 0, so both symbols of a pair
// land in Doppelt, and the break lists each once.
THandpruefung THandloesung::Pruefen() const
{
    THandpruefung pruefung;
    const int symbole = rechnung_->SymbolZahl();
    if (regeln_.Verschieden)
        for (int v = 0; v < symbole; ++v)
            for (int w = 0; w < symbole; ++w)
                if (v != w && stand_.Ziffer[static_cast<std::size_t>(v)] >= 0
                    && stand_.Ziffer[static_cast<std::size_t>(v)] == stand_.Ziffer[static_cast<std::size_t>(w)]) {
                    pruefung.Doppelt.push_back(v);
                    break;
                }
    if (!regeln_.FuehrendeNullen)
        for (const TZahl& zahl : rechnung_->Zahlen) {
            if (zahl.Zellen.empty() || zahl.Zellen.front().IstZiffer)
                continue;
            const int v = zahl.Zellen.front().Wert;
            if (stand_.Ziffer[static_cast<std::size_t>(v)] == 0
                && std::find(pruefung.FuehrendeNull.begin(), pruefung.FuehrendeNull.end(), v) == pruefung.FuehrendeNull.end())
                pruefung.FuehrendeNull.push_back(v);
        }
    for (int v = 0; v < VariablenZahl(); ++v)
        if (stand_.Ziffer[static_cast<std::size_t>(v)] < 0
            && (stand_.Gestrichen[static_cast<std::size_t>(v)] & AlleZiffern()) == AlleZiffern())
            pruefung.OhneZiffer.push_back(v);
    std::uint64_t gegeben = 0;
    for (int v = 0; v < symbole; ++v)
        if (stand_.Ziffer[static_cast<std::size_t>(v)] >= 0)
            gegeben |= std::uint64_t{1} << stand_.Ziffer[static_cast<std::size_t>(v)];
    // Each relation is searched without the others, so digits given to symbols it does not contain
    // must be passed along in ausserhalb.
    for (int b = 0; b < static_cast<int>(rechnung_->Beziehungen.size()); ++b) {
        const TTeilrechnung teil = Teilrechnung(*rechnung_, b);
        std::uint64_t ausserhalb = 0;
        for (int v = 0; v < symbole; ++v)
            if (stand_.Ziffer[static_cast<std::size_t>(v)] >= 0
                && std::find(teil.Alt.begin(), teil.Alt.end(), v) == teil.Alt.end())
                ausserhalb |= std::uint64_t{1} << stand_.Ziffer[static_cast<std::size_t>(v)];
        // The result is an optional: nullopt compared with false gives false, so a search that was
        // too long reports nothing. Testing with ! instead would turn it into a contradiction.
        if (Vertraeglich(teil.Rechnung, teil.Alt, regeln_, stand_, ausserhalb) == false)
            pruefung.Beziehungen.push_back(b);
    }
    if (pruefung.Widerspruchsfrei()) {
        std::vector<int> alle(static_cast<std::size_t>(VariablenZahl()));
        for (int v = 0; v < VariablenZahl(); ++v)
            alle[static_cast<std::size_t>(v)] = v;
        pruefung.Unloesbar = Vertraeglich(*rechnung_, alle, regeln_, stand_, 0) == false;
    }
    return pruefung;
}

// Explains the puzzle from the digits given now and returns the first step that tells the person
// something new. It is not const because it notes in gezeigt_ the hints the table cannot hold;
// that list is no part of the undo state.
THandtipp THandloesung::Tipp()
{
    THandtipp tipp;
    if (Geloest()) {
        tipp.Text = "Das Rätsel ist schon gelöst.";
        return tipp;
    }
    // Strikes and the digits of "?" cells do not enter the explanation; the loop over its steps
    // compares them with the state instead.
    TRegeln regeln = regeln_;
    regeln.Vorgaben.clear();
    for (int v = 0; v < rechnung_->SymbolZahl(); ++v)
        if (stand_.Ziffer[static_cast<std::size_t>(v)] >= 0)
            regeln.Vorgaben.emplace_back(rechnung_->Symbole[static_cast<std::size_t>(v)],
                                         stand_.Ziffer[static_cast<std::size_t>(v)]);
    const bool doppelt = !Pruefen().Doppelt.empty();
    const std::optional<TErklaerung> erklaerung =
        doppelt ? std::nullopt : ErklaerungFinden(*rechnung_, regeln, TRechnungsFortschritt(Begrenzt));
    // No explanation can mean a search that was too long or rules that were refused. If the same
    // rules can be prepared, the search was the cause; otherwise the next message applies.
    if (!erklaerung && !doppelt && std::holds_alternative<std::shared_ptr<const TVorbereiteteRechnung>>(
                                       RechnungVorbereiten(*rechnung_, regeln))) {
        tipp.Text = "Für einen Tipp ist das Rätsel zu groß: seine Suche dauert zu lange.";
        return tipp;
    }
    if (!erklaerung || erklaerung->Loesungen == 0) {
        tipp.Text = "Mit den gegebenen Ziffern geht das Rätsel nicht auf: „Prüfen“ zeigt, was nicht passt.";
        return tipp;
    }
    // A step with Annahmen holds only inside a case being tried, so it must not be offered as a
    // fact.
    for (const TSchritt& schritt : erklaerung->Schritte) {
        if (schritt.Art == TSchrittArt::Vorgabe || !schritt.Annahmen.empty())
            continue;
        int fixiert = -1;
        for (const auto& [variable, ziffer] : schritt.Folgerungen)
            if (stand_.Ziffer[static_cast<std::size_t>(variable)] < 0) {
                fixiert = variable;
                break;
            }
        // A step is worth showing if it fixes a variable still open or strikes a digit not yet
        // struck. If it strikes 1 and 2 (mask 6) and 1 is struck already (mask 2), 6 & ~2 = 4
        // remains and the step counts.
        bool eintragbar = fixiert >= 0;
        for (const auto& [variable, maske] : schritt.Gestrichen)
            if (stand_.Ziffer[static_cast<std::size_t>(variable)] < 0
                && (maske & ~stand_.Gestrichen[static_cast<std::size_t>(variable)]) != 0)
                eintragbar = true;
        // What the table cannot hold (a relation between letters, a carry, a
        // case split) is told once; the explanation from the same digits finds
        // it again, and the next hint is the step after it.
        const bool gezeigt = std::find(gezeigt_.begin(), gezeigt_.end(), schritt.Text) != gezeigt_.end();
        const bool sonstNeu = schritt.Verknuepfung.has_value() || schritt.Art == TSchrittArt::Fallunterscheidung;
        // Steps that can be entered are not remembered, so the same hint returns until the person
        // has acted on it.
        if (!eintragbar && (gezeigt || !sonstNeu))
            continue;
        if (!eintragbar)
            gezeigt_.push_back(schritt.Text);
        tipp.Text = schritt.Text;
        tipp.Beziehung = schritt.Beziehung;
        tipp.Variable = fixiert;
        tipp.Folgerungen = schritt.Folgerungen;
        tipp.Gestrichen = schritt.Gestrichen;
        tipp.Schritt = true;
        return tipp;
    }
    tipp.Text = "Der Lösungsweg weiß nichts Neues mehr: die fehlenden Ziffern stehen schon fest.";
    return tipp;
}

// Tries twice: with the symbols' present digits, then with the page's own rules. The second search
// also runs when the first was refused, for instance for a digit given twice, found nothing or
// took too long.
std::vector<std::uint8_t> THandloesung::LoesungZumStand() const
{
    TRegeln regeln = regeln_;
    regeln.Vorgaben.clear();
    for (int v = 0; v < rechnung_->SymbolZahl(); ++v)
        if (stand_.Ziffer[static_cast<std::size_t>(v)] >= 0)
            regeln.Vorgaben.emplace_back(rechnung_->Symbole[static_cast<std::size_t>(v)],
                                         stand_.Ziffer[static_cast<std::size_t>(v)]);
    const auto erste = [](const TVorbereiteteRechnung& vorbereitet) {
        const TRechnungsLoesungen loesungen = RechnungLoesen(vorbereitet, 1, Begrenzt);
        return loesungen.Anzahl() > 0
                   ? std::vector<std::uint8_t>(loesungen.Loesung(0), loesungen.Loesung(0) + loesungen.VariablenZahl)
                   : std::vector<std::uint8_t>{};
    };
    const auto vorbereitet = RechnungVorbereiten(*rechnung_, regeln);
    if (const auto* mitStand = std::get_if<0>(&vorbereitet)) {
        std::vector<std::uint8_t> loesung = erste(**mitStand);
        if (!loesung.empty())
            return loesung;
    }
    return erste(*vorbereitet_);
}

int THandloesung::Aufdecken()
{
    // A solution that keeps the digits given, when there is one; else the
    // puzzle's first, which then corrects a wrong digit.
    const std::vector<std::uint8_t> loesung = LoesungZumStand();
    if (loesung.empty())
        return -1;
    int variable = -1;
    // The hint only chooses the variable, so that the digit revealed fits the explanation's order;
    // the digit itself comes from loesung.
    const THandtipp tipp = Tipp();
    if (tipp.Variable >= 0 && stand_.Ziffer[static_cast<std::size_t>(tipp.Variable)] < 0)
        variable = tipp.Variable;
    // An open variable holds -1 and so differs from its solution digit, just as a wrong one does.
    // With the solution {3, 7} and the state {3, -1}, variable 1 is chosen.
    for (int v = 0; v < VariablenZahl() && variable < 0; ++v)
        if (stand_.Ziffer[static_cast<std::size_t>(v)] != loesung[static_cast<std::size_t>(v)])
            variable = v;
    if (variable < 0)
        return -1;
    // Setzen takes a digit back when it is given a second time, so the variable must not already
    // hold this digit; both ways of choosing it ensure that.
    Setzen(variable, loesung[static_cast<std::size_t>(variable)]);
    return variable;
}

// Strikes play no part here. The open variables are ruled out first, because the later tests index
// ziffern by variable and need it complete.
bool THandloesung::Geloest() const
{
    std::vector<std::uint8_t> ziffern;
    for (const int z : stand_.Ziffer) {
        if (z < 0)
            return false;
        if (regeln_.Ziffern && !(*regeln_.Ziffern >> z & 1U))
            return false;
        ziffern.push_back(static_cast<std::uint8_t>(z));
    }
    if (regeln_.Verschieden)
        for (int v = 0; v < rechnung_->SymbolZahl(); ++v)
            for (int w = v + 1; w < rechnung_->SymbolZahl(); ++w)
                if (ziffern[static_cast<std::size_t>(v)] == ziffern[static_cast<std::size_t>(w)])
                    return false;
    if (!regeln_.FuehrendeNullen)
        for (const TZahl& zahl : rechnung_->Zahlen)
            if (!zahl.Zellen.empty() && !zahl.Zellen.front().IstZiffer
                && ziffern[static_cast<std::size_t>(zahl.Zellen.front().Wert)] == 0)
                return false;
    return RelationenErfuellt(*vorbereitet_, ziffern.data());
}

// Three lines identify the puzzle, then each variable has up to two, such as "A = 5" and "A ≠ 0
// 3". Digits are written as decimal numbers with blanks between them, so a base above 10 stays
// readable.
std::string THandloesung::Speichertext() const
{
    std::ostringstream text;
    text << Kopfzeile << '\n' << "Symbole: " << NachUtf8(rechnung_->Symbole) << '\n'
         << "Unbekannte: " << rechnung_->UnbekannteZahl << '\n';
    for (int v = 0; v < VariablenZahl(); ++v) {
        const std::string name = NachUtf8(Name(v));
        if (stand_.Ziffer[static_cast<std::size_t>(v)] >= 0)
            text << name << " = " << stand_.Ziffer[static_cast<std::size_t>(v)] << '\n';
        const std::uint64_t gestrichen = stand_.Gestrichen[static_cast<std::size_t>(v)] & AlleZiffern();
        if (gestrichen != 0) {
            text << name << " ≠";
            for (int d = 0; d < regeln_.Basis; ++d)
                if (gestrichen >> d & 1U)
                    text << ' ' << d;
            text << '\n';
        }
    }
    return text.str();
}

// Builds a new state and leaves the present one alone. It starts without strikes, so those for
// digits outside the puzzle's set come back only because Speichertext wrote them too.
std::optional<THandstand> THandloesung::StandLesen(const std::string& text) const
{
    std::istringstream zeilen(text);
    std::string zeile;
    if (!std::getline(zeilen, zeile) || zeile != Kopfzeile)
        return std::nullopt;
    if (!std::getline(zeilen, zeile) || zeile != std::string("Symbole: ").append(NachUtf8(rechnung_->Symbole)))
        return std::nullopt;
    if (!std::getline(zeilen, zeile) || zeile != std::string("Unbekannte: ").append(std::to_string(rechnung_->UnbekannteZahl)))
        return std::nullopt;
    THandstand stand;
    stand.Ziffer.assign(stand_.Ziffer.size(), -1);
    stand.Gestrichen.assign(stand_.Gestrichen.size(), 0);
    while (std::getline(zeilen, zeile)) {
        if (zeile.empty())
            continue;
        const std::size_t blank = zeile.find(' ');
        if (blank == std::string::npos)
            return std::nullopt;
        const std::string name = zeile.substr(0, blank);
        int variable = -1;
        for (int v = 0; v < VariablenZahl(); ++v)
            if (NachUtf8(Name(v)) == name)
                variable = v;
        if (variable < 0)
            return std::nullopt;
        std::istringstream rest(zeile.substr(blank + 1));
        std::string zeichen;
        rest >> zeichen;
        std::vector<int> ziffern;
        int d = 0;
        while (rest >> d) {
            if (d < 0 || d >= regeln_.Basis)
                return std::nullopt;
            ziffern.push_back(d);
        }
        // Reading stops at the end of the line or at something that is no number. For "A = 5" the
        // end is reached; for "A = 5x" the x remains and the text is refused.
        if (!rest.eof())
            return std::nullopt;
        // An "=" line needs exactly one digit. Several "≠" lines for one variable add up, while a
        // later "=" line replaces an earlier one.
        if (zeichen == "=" && ziffern.size() == 1)
            stand.Ziffer[static_cast<std::size_t>(variable)] = ziffern.front();
        else if (zeichen == "≠")
            for (const int z : ziffern)
                stand.Gestrichen[static_cast<std::size_t>(variable)] |= std::uint64_t{1} << z;
        else
            return std::nullopt;
    }
    return stand;
}
