// The explanation: the state of what is known, the steps by rank, case splits.
#include "Erklaerung.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <memory>
#include <unordered_map>
#include <variant>

#include "Darstellung.h"
#include "Linear.h"
#include "Spaltenpruefung.h"
#include "Nachrechnen.h"
#include "Rechnungssuche.h"
#include "Text.h"

// GCC 12 warns wrongly about overlapping copies in the concatenation of a string
// literal and a temporary string (its bug 105329); the texts here are built so.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace {

// Combinations a step may try at one place; a place with more is left for later.
constexpr double HoechsteKombinationen = 20000;
// A branch with more solutions than this is not split but its solutions listed.
constexpr std::size_t HoechsteFaelle = 10;
// After this many lines no case is split any more; the rest is listed.
constexpr std::size_t HoechsteZeilen = 250;
// Letters tried as the letter of a case split, and the steps followed in each case.
constexpr int HoechsteProbeBuchstaben = 3;
constexpr int HoechsteProbeSchritte = 8;
// A letter narrowed to more digits than this keeps them all.
constexpr int HoechsteGenannteZiffern = 4;
// Solutions listed at most where they are listed.
constexpr std::size_t GezeigteLoesungen = 10;
// The scale of difficulty (Erklaerung.h): the rows of a short table, and the
// effort (cases followed to a contradiction, two rows of a table as one) at
// most for 3 and for 4.
constexpr int KurzeTabelle = 6;
constexpr int AufwandStufe3 = 8;
constexpr int AufwandStufe4 = 36;


// A place a step looks at.
struct TOrt {
    TSchrittArt Art = TSchrittArt::Spalte;
    int Gleichung = -1;  // linear relation (index into the list), or the relation for Rechnung
    int Von = 0;         // its first column
    int Bis = 0;         // its last column
    bool MitVerknuepfungen = false;
};

TSpaltenort Spaltenort(const TOrt& ort)
{
    return TSpaltenort{ort.Gleichung, ort.Von, ort.Bis, ort.MitVerknuepfungen};
}

// What a step found: the state after it and what it concluded.
struct TKandidat {
    TOrt Ort;
    TStand Neu;
    TStand Ungestrichen;  // the state after the place itself, before the taken digits are struck
    bool Widerspruch = false;
    bool OrtGehtAuf = true;  // the place itself fits (a contradiction then comes from the digits taken)
    bool Legtfest = false;  // fixes a digit, a carry or a relation (or finds a contradiction)
    std::optional<TVerknuepfung> Verknuepfung;
    TSchrankenBeispiel Beispiel;  // Schranke: a digit struck and the ranges of both sides with it
};

// Thrown when the explanation is known to be rated above the limit it was given.
struct TZuSchwer {};

// The scale of the header: from the highest rank of the deductions used, the
// splits, how deep they nest, the cases followed to a contradiction and the
// rows of tables; gelistet when solutions were left to the search.
int Schwierigkeit(const TErklaerung& e, bool gelistet)
{
    const int aufwand = e.VerfolgteAnnahmen + e.Tabellenzeilen / 2;
    int stufe = 5;
    if (e.Fallunterscheidungen == 0)
        stufe = e.HoechsterRang <= 2 ? 1 : e.HoechsterRang <= 3 ? 2 : 3;
    else if (e.Tiefe <= 1 && e.VerfolgteAnnahmen == 0 && e.Tabellenzeilen <= KurzeTabelle && e.HoechsterRang <= 3)
        stufe = 2;
    else if (e.Tiefe <= 1 && aufwand <= AufwandStufe3)
        stufe = 3;
    else if (e.Tiefe <= 3 && aufwand <= AufwandStufe4)
        stufe = 4;
    // Solutions left to the search are not found by reasoning: a puzzle that
    // needs a hint to be unique, or one a person would have to try out.
    return gelistet ? std::max(stufe, 4) : stufe;
}

class TErklaerer {
public:
    TErklaerer(const TRechnung& r, const TRegeln& regeln, std::shared_ptr<const TVorbereiteteRechnung> vorbereitet,
               const TRechnungsFortschritt& fortschritt = {}, const TZahlenraetsel* layout = nullptr)
        : r_(r), layout_(layout), regeln_(regeln), b_(regeln.Basis), n_(r.VariablenZahl()), m_(r.SymbolZahl()),
          vorbereitet_(std::move(vorbereitet)), d_{r, regeln.Basis},
          spaltenregeln_{regeln.Basis, regeln.Verschieden, r.SymbolZahl(), HoechsteKombinationen}
    {
        alle_ = RechnungLoesen(*vorbereitet_, 0, fortschritt);
        if (alle_.Abgebrochen)
            return;
        for (auto& g : LinearGleichungen(r, b_)) {
            if (g && g->MitSpalten)
                lin_.push_back(std::move(*g));
        }
        for (std::size_t b = 0; b < r.Beziehungen.size(); ++b)
            if (std::none_of(lin_.begin(), lin_.end(), [b](const TLinearGleichung& g) { return g.Beziehung == static_cast<int>(b); }))
                rest_.push_back(static_cast<int>(b));
        for (const TLinearGleichung& g : lin_) {
            std::vector<TSpalte> spalten;
            for (int c = 0; c < g.Laenge; ++c)
                spalten.push_back(SpalteVon(g, c));
            spalten_.push_back(std::move(spalten));
        }
    }

    bool Abgebrochen() const { return alle_.Abgebrochen; }
    // An explanation that stops (TZuSchwer) once its rating is known to be above
    // `hoechstens`; see SchwierigkeitHoechstens.
    void Grenze(int hoechstens) { grenze_ = hoechstens; }

    TErklaerung Erklaeren()
    {
        TStand st = Anfang();
        anfang_ = st.Ziffern;
        Zeile(0, "Lösungsweg:");
        const bool mehrspaltig = std::any_of(lin_.begin(), lin_.end(), [](const TLinearGleichung& g) { return g.Laenge > 1; });
        if (mehrspaltig)
            Zeile(0, "Die Spalten werden von rechts gezählt: " + d_.Spaltenname(0) + ", " + d_.Spaltenname(1)
                         + " usw.; Ük ist der Übertrag aus der Spalte davor in Spalte k.");
        std::vector<std::pair<int, int>> annahmen;
        for (const auto& [zeichen, ziffer] : regeln_.Vorgaben) {
            const auto v = static_cast<int>(r_.Symbole.find(zeichen));
            if (v < 0 || v >= m_ || Anzahl(st.Ziffern[static_cast<std::size_t>(v)]) == 1)
                continue;
            TStand neu = st;
            neu.Ziffern[static_cast<std::size_t>(v)] = Bit(ziffer);
            const TStand ungestrichen = neu;
            const bool moeglich = Streichen(neu);
            Aufschreiben(TOrt{TSchrittArt::Vorgabe, -1, -1, -1, false}, st, ungestrichen, neu, !moeglich, {}, annahmen, 0,
                         "Vorgegeben ist " + d_.Name(v) + " = " + d_.Ziffer(ziffer) + ".");
            st = std::move(neu);
            if (!moeglich)
                break;
        }
        erg_.Tiefe = Verfolgen(st, annahmen, 0);
        Abschliessen();
        return std::move(erg_);
    }

private:
    bool IstSymbol(int v) const { return v < m_; }

    void Zeile(int tiefe, const std::string& text, bool gezeichnet = false)
    {
        erg_.Zeilen.push_back(std::string(static_cast<std::size_t>(2 * tiefe), ' ') + text);
        erg_.Gezeichnet.push_back(gezeichnet);
        ++zeilen_;
    }

    TStand Anfang() const
    {
        TStand st;
        const TMaske alle = b_ >= 64 ? ~TMaske{0} : Bit(b_) - 1;
        st.Ziffern.assign(static_cast<std::size_t>(n_), alle);
        for (int v = 0; v < m_; ++v)
            st.Ziffern[static_cast<std::size_t>(v)] = regeln_.Ziffern ? *regeln_.Ziffern & alle : alle;
        if (!regeln_.FuehrendeNullen)
            for (const TZahl& zahl : r_.Zahlen)
                if (!zahl.Zellen.empty() && !zahl.Zellen.front().IstZiffer)
                    st.Ziffern[static_cast<std::size_t>(zahl.Zellen.front().Wert)] &= ~TMaske{1};
        for (const TLinearGleichung& g : lin_) {
            std::vector<TMaske> ue;
            for (std::size_t c = 0; c <= static_cast<std::size_t>(g.Laenge); ++c)
                ue.push_back(Bit(g.UebertragMax[c] - g.UebertragMin[c] + 1) - 1);
            st.Uebertraege.push_back(std::move(ue));
        }
        return st;
    }

    // Strikes the digit of every fixed letter from the other letters (distinct
    // digits); false when a letter is left without a digit.
    bool Streichen(TStand& st) const
    {
        if (!regeln_.Verschieden)
            return std::none_of(st.Ziffern.begin(), st.Ziffern.end(), [](TMaske z) { return z == 0; });
        TMaske erledigt = 0;
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (int v = 0; v < m_; ++v) {
                const TMaske z = st.Ziffern[static_cast<std::size_t>(v)];
                if (z == 0)
                    return false;
                if (Anzahl(z) != 1 || (erledigt & z) != 0)
                    continue;
                erledigt |= z;
                for (int w = 0; w < m_; ++w)
                    if (w != v && (st.Ziffern[static_cast<std::size_t>(w)] & z) != 0) {
                        st.Ziffern[static_cast<std::size_t>(w)] &= ~z;
                        weiter = true;
                    }
            }
        }
        return std::none_of(st.Ziffern.begin(), st.Ziffern.end(), [](TMaske z) { return z == 0; });
    }

    // A relation Y = X + k with one end known: the other follows.
    bool FolgePruefen(const TOrt& ort, const TStand& st, TStand& neu) const
    {
        const TVerknuepfung& vk = st.Verknuepfungen[static_cast<std::size_t>(ort.Gleichung)];
        const TMaske x = st.Ziffern[static_cast<std::size_t>(vk.X)];
        const TMaske y = st.Ziffern[static_cast<std::size_t>(vk.Y)];
        TMaske nx = 0;
        TMaske ny = 0;
        for (TMaske m = x; m != 0; m &= m - 1) {
            const int w = Erste(m) + vk.Abstand;
            if (w >= 0 && w < b_ && (y & Bit(w)) != 0) {
                nx |= m & (~m + 1);
                ny |= Bit(w);
            }
        }
        neu.Ziffern[static_cast<std::size_t>(vk.X)] = nx;
        neu.Ziffern[static_cast<std::size_t>(vk.Y)] = ny;
        return nx != 0;
    }

    // The places of one kind, in the order they are tried.
    std::vector<TOrt> Orte(TSchrittArt art, const TStand& st) const
    {
        std::vector<TOrt> orte;
        if (art == TSchrittArt::Folge) {
            for (std::size_t i = 0; i < st.Verknuepfungen.size(); ++i) {
                const TVerknuepfung& vk = st.Verknuepfungen[i];
                if ((Anzahl(st.Ziffern[static_cast<std::size_t>(vk.X)]) == 1) != (Anzahl(st.Ziffern[static_cast<std::size_t>(vk.Y)]) == 1))
                    orte.push_back(TOrt{art, static_cast<int>(i), -1, -1, false});
            }
            return orte;
        }
        if (art == TSchrittArt::Rechnung) {
            for (const int b : rest_)
                orte.push_back(TOrt{art, b, -1, -1, false});
            return orte;
        }
        if (art == TSchrittArt::Endziffern) {
            for (const int b : rest_)
                if (IstPolynom(r_, b))
                    for (int k = 1; k < LaengsteZahl(r_, b); ++k)
                        orte.push_back(TOrt{art, b, k, k, false});
            return orte;
        }
        if (art == TSchrittArt::Schranke) {
            for (std::size_t b = 0; b < r_.Beziehungen.size(); ++b)
                orte.push_back(TOrt{art, static_cast<int>(b), -1, -1, false});
            return orte;
        }
        for (std::size_t gi = 0; gi < lin_.size(); ++gi) {
            const int laenge = lin_[gi].Laenge;
            for (int c = laenge - 1; c >= 0; --c) {
                const TSpalte& sp = spalten_[gi][static_cast<std::size_t>(c)];
                const auto g = static_cast<int>(gi);
                switch (art) {
                case TSchrittArt::FuehrendeZiffer:
                    if (NurEineZelle(lin_[gi], c) && sp.Terme.size() == 1 && c > 0)
                        orte.push_back(TOrt{art, g, c, c, false});
                    break;
                case TSchrittArt::Spalte:
                    orte.push_back(TOrt{art, g, c, c, false});
                    break;
                case TSchrittArt::Einsetzen:
                    if (Verknuepft(st, gi, c, c))
                        orte.push_back(TOrt{art, g, c, c, true});
                    break;
                case TSchrittArt::ZweiSpalten:
                    if (c > 0)
                        orte.push_back(TOrt{art, g, c - 1, c, true});
                    break;
                default:
                    break;
                }
            }
        }
        return orte;
    }

    // Whether only one number reaches column c: the carry alone makes its digit.
    static bool NurEineZelle(const TLinearGleichung& g, int c)
    {
        return std::count_if(g.Summanden.begin(), g.Summanden.end(),
                             [c](const TSummand& s) { return static_cast<int>(s.Zellen.size()) > c; }) == 1;
    }

    bool Verknuepft(const TStand& st, std::size_t gi, int von, int bis) const
    {
        for (const TVerknuepfung& vk : st.Verknuepfungen)
            for (int c = von; c <= bis; ++c)
                for (const TSpaltenterm& t : spalten_[gi][static_cast<std::size_t>(c)].Terme)
                    if (t.Variable == vk.X || t.Variable == vk.Y)
                        return true;
        return false;
    }

    // What a place in columns depends on: the digits of its letters and of the
    // partners of its relations, its carries, the relations it uses.
    std::vector<TMaske> Signatur(const TOrt& ort, const TStand& st) const
    {
        const auto gi = static_cast<std::size_t>(ort.Gleichung);
        std::vector<TMaske> sig;
        for (int c = ort.Von; c <= ort.Bis; ++c)
            for (const TSpaltenterm& t : spalten_[gi][static_cast<std::size_t>(c)].Terme)
                sig.push_back(st.Ziffern[static_cast<std::size_t>(t.Variable)]);
        for (int c = ort.Von; c <= ort.Bis + 1; ++c)
            sig.push_back(st.Uebertraege[gi][static_cast<std::size_t>(c)]);
        if (ort.MitVerknuepfungen)
            for (const TVerknuepfung& vk : st.Verknuepfungen) {
                sig.push_back(static_cast<TMaske>(vk.X) << 32 | static_cast<std::uint32_t>(vk.Y));
                sig.push_back(static_cast<TMaske>(static_cast<std::int64_t>(vk.Abstand)));
                sig.push_back(st.Ziffern[static_cast<std::size_t>(vk.X)]);
                sig.push_back(st.Ziffern[static_cast<std::size_t>(vk.Y)]);
            }
        return sig;
    }

    // The step at one place, if it changes anything. A place in columns that
    // changed nothing is not tried again while what it depends on stays the same.
    std::optional<TKandidat> Versuchen(const TOrt& ort, const TStand& st) const
    {
        if (ort.Art == TSchrittArt::Folge)
            return VersuchenOhneMerken(ort, st);
        const bool inSpalten = ort.Art != TSchrittArt::Rechnung && ort.Art != TSchrittArt::Endziffern
            && ort.Art != TSchrittArt::Schranke;
        std::vector<TMaske> sig = inSpalten ? Signatur(ort, st) : st.Ziffern;
        const std::uint64_t schluessel = static_cast<std::uint64_t>(ort.Art) << 56
            | static_cast<std::uint64_t>(ort.Gleichung) << 36 | static_cast<std::uint64_t>(ort.Von + 1) << 18
            | static_cast<std::uint64_t>(ort.Bis + 1) << 1 | (ort.MitVerknuepfungen ? 1U : 0U);
        const auto it = ergebnislos_.find(schluessel);
        if (it != ergebnislos_.end() && it->second == sig)
            return std::nullopt;
        auto k = VersuchenOhneMerken(ort, st);
        if (!k)
            ergebnislos_[schluessel] = std::move(sig);
        return k;
    }

    std::optional<TKandidat> VersuchenOhneMerken(const TOrt& ort, const TStand& st) const
    {
        TKandidat k{ort, st, {}, false, true, false, std::nullopt, {}};
        bool moeglich = true;
        switch (ort.Art) {
        case TSchrittArt::Folge:
            moeglich = FolgePruefen(ort, st, k.Neu);
            break;
        case TSchrittArt::Rechnung:
            moeglich = RelationNachrechnen(r_, ort.Gleichung, regeln_, k.Neu.Ziffern, HoechsteKombinationen);
            break;
        case TSchrittArt::Endziffern:
            moeglich = EndziffernPruefen(r_, ort.Gleichung, regeln_, ort.Von, k.Neu.Ziffern, HoechsteKombinationen);
            break;
        case TSchrittArt::Schranke:
            moeglich = SchrankenPruefen(r_, ort.Gleichung, regeln_, k.Neu.Ziffern, &k.Beispiel);
            break;
        default:
            moeglich = SpaltenPruefen(lin_[static_cast<std::size_t>(ort.Gleichung)], spalten_[static_cast<std::size_t>(ort.Gleichung)], Spaltenort(ort), spaltenregeln_, st, k.Neu, k.Verknuepfung);
            break;
        }
        // A letter narrowed to more than four digits keeps its digits: such a
        // narrowing is worth no words, and the text says all that is used.
        if (moeglich)
            for (std::size_t v = 0; v < st.Ziffern.size(); ++v)
                if (Anzahl(k.Neu.Ziffern[v]) > HoechsteGenannteZiffern)
                    k.Neu.Ziffern[v] = st.Ziffern[v];
        k.Ungestrichen = k.Neu;
        k.OrtGehtAuf = moeglich;
        moeglich = moeglich && Streichen(k.Neu);
        if (!moeglich) {
            k.Widerspruch = true;
            k.Legtfest = true;
            return k;
        }
        // A step that only narrows carries is no step of its own: it would fill
        // the text with bookkeeping; its carries are narrowed when a step uses them.
        bool anders = k.Verknuepfung.has_value();
        k.Legtfest = anders;
        for (std::size_t v = 0; v < st.Ziffern.size(); ++v)
            if (k.Neu.Ziffern[v] != st.Ziffern[v]) {
                anders = true;
                k.Legtfest = k.Legtfest || Anzahl(k.Neu.Ziffern[v]) == 1;
            }
        for (std::size_t g = 0; g < st.Uebertraege.size(); ++g)
            for (std::size_t c = 0; c < st.Uebertraege[g].size(); ++c)
                if (k.Neu.Uebertraege[g][c] != st.Uebertraege[g][c] && Anzahl(k.Neu.Uebertraege[g][c]) == 1)
                    anders = k.Legtfest = true;
        if (!anders)
            return std::nullopt;
        return k;
    }

    // Whether a step that fixes nothing narrows a letter to four digits or fewer:
    // only such a narrowing is worth a line (a weaker one is not taken at all).
    static bool Eng(const TStand& vorher, const TStand& nachher)
    {
        for (std::size_t v = 0; v < vorher.Ziffern.size(); ++v)
            if (nachher.Ziffern[v] != vorher.Ziffern[v] && Anzahl(nachher.Ziffern[v]) <= HoechsteGenannteZiffern)
                return true;
        return false;
    }

    bool FixiertBuchstaben(const TStand& vorher, const TStand& nachher) const
    {
        for (std::size_t v = 0; v < vorher.Ziffern.size(); ++v)
            if (Anzahl(nachher.Ziffern[v]) == 1 && Anzahl(vorher.Ziffern[v]) > 1)
                return true;
        return false;
    }

    // The next step: one that fixes a digit or a relation (or refutes the case),
    // of the lowest rank; else one that fixes a carry; else one that narrows.
    std::optional<TKandidat> NaechsterSchritt(const TStand& st) const
    {
        static constexpr TSchrittArt arten[] = {TSchrittArt::FuehrendeZiffer, TSchrittArt::Folge, TSchrittArt::Spalte,
                                                TSchrittArt::Einsetzen, TSchrittArt::ZweiSpalten, TSchrittArt::Endziffern,
                                                TSchrittArt::Schranke, TSchrittArt::Rechnung};
        std::optional<TKandidat> uebertrag;
        std::optional<TKandidat> enger;
        for (const TSchrittArt art : arten)
            for (const TOrt& ort : Orte(art, st)) {
                auto k = Versuchen(ort, st);
                if (!k)
                    continue;
                if (k->Legtfest && (k->Widerspruch || k->Verknuepfung || FixiertBuchstaben(st, k->Neu)))
                    return k;
                if (!k->Legtfest && !Eng(st, k->Ungestrichen))
                    continue;
                auto& ziel = k->Legtfest ? uebertrag : enger;
                if (!ziel || SchrittRang(art) < SchrittRang(ziel->Ort.Art))
                    ziel = std::move(k);
            }
        return uebertrag ? std::move(uebertrag) : std::move(enger);
    }

    // The step's sentence for a place in columns, up to its conclusions.
    std::string SpaltenText(const TKandidat& k, const TStand& st) const
    {
        const auto gi = static_cast<std::size_t>(k.Ort.Gleichung);
        return d_.Spaltensatz(lin_[gi], spalten_[gi], Spaltenort(k.Ort), st, lin_.size() > 1 || !rest_.empty());
    }

    // What the place concluded (from vorher to ungestrichen) and what the digits
    // taken then fix (to nachher), as the end of a sentence; the values fixed into
    // the step's Folgerungen and the digits struck into Gestrichen.
    std::string Folgerungen(const TStand& vorher, const TStand& ungestrichen, const TStand& nachher,
                            const std::optional<TVerknuepfung>& vk, TSchritt& schritt, bool nurVergeben = false) const
    {
        std::vector<std::string> fest;
        std::vector<std::string> enger;
        std::vector<std::string> vergeben;
        for (int v = 0; v < n_; ++v) {
            const auto i = static_cast<std::size_t>(v);
            const TMaske a = vorher.Ziffern[i];
            const TMaske u = ungestrichen.Ziffern[i];
            const TMaske z = nachher.Ziffern[i];
            if (a == z)
                continue;
            schritt.Gestrichen.emplace_back(v, a & ~z);
            if (Anzahl(z) == 1)
                schritt.Folgerungen.emplace_back(v, Erste(z));
            if (a != u && Anzahl(u) == 1)
                fest.push_back(d_.Name(v) + " = " + d_.Ziffer(Erste(u)));
            else if (Anzahl(z) == 1)
                vergeben.push_back(d_.Name(v) + " = " + d_.Ziffer(Erste(z)));
            else if (a != u)
                enger.push_back(Anzahl(u) <= Anzahl(a & ~u) + 1 ? d_.Name(v) + " ist " + d_.Aufzaehlung(u)
                                                                : d_.Name(v) + " ist nicht " + d_.Aufzaehlung(a & ~u));
        }
        for (std::size_t g = 0; g < vorher.Uebertraege.size(); ++g)
            for (std::size_t c = 1; c + 1 < vorher.Uebertraege[g].size(); ++c) {
                const TMaske a = vorher.Uebertraege[g][c];
                const TMaske z = nachher.Uebertraege[g][c];
                if (a == z)
                    continue;
                const std::int64_t min = lin_[g].UebertragMin[c];
                (Anzahl(z) == 1 ? fest : enger)
                    .push_back(TDarstellung::Uebertrag(static_cast<int>(c))
                               + (Anzahl(z) == 1 ? " = " + std::to_string(Erste(z) + min) : " ist " + d_.Aufzaehlung(z, min)));
            }
        if (vk)
            fest.push_back(d_.Verknuepfung(*vk));
        std::vector<std::string> alles = fest;
        alles.insert(alles.end(), enger.begin(), enger.end());
        if (nurVergeben)
            return vergeben.empty() ? "" : "Die übrigen Ziffern sind vergeben, also " + TDarstellung::Liste(vergeben) + ".";
        std::string text = TDarstellung::Liste(alles);
        if (!vergeben.empty())
            text += (text.empty() ? "" : "; ") + std::string("die übrigen Ziffern sind vergeben, also ") + TDarstellung::Liste(vergeben);
        return text;
    }

    // Writes a step: its sentence (begruendung, then the conclusions), its data,
    // and the puzzle redrawn when it fixed a digit.
    void Aufschreiben(const TOrt& ort, const TStand& vorher, const TStand& ungestrichen, const TStand& nachher,
                      bool widerspruch,
                      const std::optional<TVerknuepfung>& vk, const std::vector<std::pair<int, int>>& annahmen,
                      int tiefe, const std::string& begruendung)
    {
        TSchritt s;
        s.Art = widerspruch ? TSchrittArt::Widerspruch
            : vk && ort.Art == TSchrittArt::Spalte ? TSchrittArt::Beziehung : ort.Art;
        const bool ganzeBeziehung = ort.Art == TSchrittArt::Rechnung || ort.Art == TSchrittArt::Endziffern
            || ort.Art == TSchrittArt::Schranke;
        const bool inSpalten = !ganzeBeziehung && ort.Gleichung >= 0 && ort.Art != TSchrittArt::Folge;
        s.Spalte = inSpalten ? ort.Von : -1;
        s.Beziehung = ganzeBeziehung ? ort.Gleichung : inSpalten ? lin_[static_cast<std::size_t>(ort.Gleichung)].Beziehung : -1;
        s.Annahmen = annahmen;
        s.Verknuepfung = vk;
        std::string text = begruendung;
        const auto leer = std::find(nachher.Ziffern.begin(), nachher.Ziffern.end(), TMaske{0});
        const bool ortGehtAuf = std::find(ungestrichen.Ziffern.begin(), ungestrichen.Ziffern.end(), TMaske{0}) == ungestrichen.Ziffern.end()
            && leer != nachher.Ziffern.end();
        if (widerspruch && ortGehtAuf) {
            // The place fits, but the digits it fixes leave another letter none.
            const std::string folge = ort.Art == TSchrittArt::Annahme ? "" : Folgerungen(vorher, ungestrichen, ungestrichen, vk, s);
            // The letter whose digits are all taken now, if there is one.
            TMaske genommen = 0;
            for (int v = 0; v < m_; ++v)
                if (Anzahl(ungestrichen.Ziffern[static_cast<std::size_t>(v)]) == 1)
                    genommen |= ungestrichen.Ziffern[static_cast<std::size_t>(v)];
            std::string grund = "bleiben nicht genug Ziffern frei";
            for (int v = 0; v < m_; ++v) {
                const TMaske u = ungestrichen.Ziffern[static_cast<std::size_t>(v)];
                if (Anzahl(u) > 1 && (u & ~genommen) == 0) {
                    grund = "bleibt " + d_.Name(v) + " keine Ziffer (" + d_.Name(v) + " war noch " + d_.Aufzaehlung(u) + ")";
                    break;
                }
            }
            text += (folge.empty() ? "Dann " : "Also " + folge + "; dann ") + grund + ": Widerspruch.";
        } else if (widerspruch) {
            // "…: 11 = 13." has nothing open left.
            const auto doppelpunkt = text.rfind(": ");
            const bool zahlen = doppelpunkt != std::string::npos
                && text.find_first_not_of("0123456789 =.", doppelpunkt + 2) == std::string::npos;
            text += zahlen ? "Das geht nicht auf: Widerspruch." : "Das geht mit keiner der Ziffern auf, die noch frei sind: Widerspruch.";
        } else if (ort.Art == TSchrittArt::Vorgabe || ort.Art == TSchrittArt::Annahme) {
            text += Folgerungen(vorher, ungestrichen, nachher, vk, s, true);
        } else {
            const std::string folge = Folgerungen(vorher, ungestrichen, nachher, vk, s);
            // "…: S = 9." says it already.
            const auto doppelpunkt = text.rfind(": ");
            const std::string gleichung = doppelpunkt == std::string::npos ? "" : text.substr(doppelpunkt + 2, text.size() - doppelpunkt - 4);
            if (!gleichung.empty() && folge.starts_with(gleichung + "; die ")) {
                text += "D" + folge.substr(gleichung.size() + 3) + ".";
            } else if (!folge.empty() && folge != gleichung) {
                text += "Also " + folge + ".";
            }
        }
        while (text.ends_with(' '))
            text.pop_back();
        s.Bekannt = nachher.Ziffern;
        s.Text = text;
        if (ort.Art != TSchrittArt::Annahme)
            erg_.HoechsterRang = std::max(erg_.HoechsterRang, SchrittRang(ort.Art));
        GrenzePruefen();
        Zeile(tiefe, text);
        if (ort.Art == TSchrittArt::Annahme)
            letzteZeichnung_.clear();
        if (!widerspruch && !s.Folgerungen.empty())
            Zeichnen(tiefe + 1, nachher.Ziffern, !annahmen.empty());
        erg_.Schritte.push_back(std::move(s));
    }

    std::string Begruendung(const TKandidat& k, const TStand& st) const
    {
        switch (k.Ort.Art) {
        case TSchrittArt::Folge:
            return "Aus " + d_.Verknuepfung(st.Verknuepfungen[static_cast<std::size_t>(k.Ort.Gleichung)]) + ". ";
        case TSchrittArt::Rechnung:
            return "Nachgerechnet: " + d_.Beziehung(k.Ort.Gleichung, 0) + " mit jeder Ziffer, die noch frei ist. ";
        case TSchrittArt::Endziffern: {
            const TBeziehung& b = r_.Beziehungen[static_cast<std::size_t>(k.Ort.Gleichung)];
            const bool zahl = r_.Knoten[static_cast<std::size_t>(b.Rechts)].Art == TRechenart::Zahl;
            return (k.Ort.Von == 1 ? std::string("Die letzte Stelle von ") : "Die letzten " + std::to_string(k.Ort.Von) + " Stellen von ")
                + d_.Beziehung(k.Ort.Gleichung, 0) + ": "
                + OhneFreieNull(d_.Ausdruck(b.Links, k.Ort.Von) + (zahl ? " endet auf " : " endet wie ")
                                + d_.Ausdruck(b.Rechts, k.Ort.Von))
                + ". ";
        }
        case TSchrittArt::Schranke: {
            const TSchrankenBeispiel& bsp = k.Beispiel;
            std::string text = "Die Größe beider Seiten von " + d_.Beziehung(k.Ort.Gleichung, 0) + ": ";
            if (bsp.Variable >= 0)
                text += "mit " + d_.Name(bsp.Variable) + " = " + d_.Ziffer(bsp.Ziffer) + " läge die linke Seite zwischen "
                    + bsp.LinksVon + " und " + bsp.LinksBis + ", die rechte zwischen " + bsp.RechtsVon + " und "
                    + bsp.RechtsBis + ". ";
            return text;
        }
        case TSchrittArt::FuehrendeZiffer: {
            std::string text = SpaltenText(k, st);
            const TLinearGleichung& g = lin_[static_cast<std::size_t>(k.Ort.Gleichung)];
            const auto c = static_cast<std::size_t>(k.Ort.Von);
            const int v = spalten_[static_cast<std::size_t>(k.Ort.Gleichung)][c].Terme.front().Variable;
            text += "Die Summe ist hier länger als ihre Summanden: " + TDarstellung::Uebertrag(k.Ort.Von) + " ist höchstens "
                + std::to_string(g.UebertragMax[c])
                + ((st.Ziffern[static_cast<std::size_t>(v)] & 1U) == 0 ? ", und " + d_.Name(v) + " ist nicht 0. " : ". ");
            return text + Vergeben(k, st);
        }
        default:
            return SpaltenText(k, st) + Vergeben(k, st);
        }
    }

    // "Die 9 ist vergeben. " when digits taken by other letters are what leaves a
    // letter of the place its one digit.
    std::string Vergeben(const TKandidat& k, const TStand& st) const
    {
        if (!regeln_.Verschieden || k.Widerspruch)
            return "";
        TMaske genommen = 0;
        for (int v = 0; v < m_; ++v)
            if (Anzahl(st.Ziffern[static_cast<std::size_t>(v)]) == 1)
                genommen |= st.Ziffern[static_cast<std::size_t>(v)];
        TStand frei = st;
        for (int v = 0; v < m_; ++v)
            if (Anzahl(st.Ziffern[static_cast<std::size_t>(v)]) > 1)
                frei.Ziffern[static_cast<std::size_t>(v)] |= genommen & anfang_[static_cast<std::size_t>(v)];
        TStand neu = frei;
        std::optional<TVerknuepfung> vk;
        if (!SpaltenPruefen(lin_[static_cast<std::size_t>(k.Ort.Gleichung)], spalten_[static_cast<std::size_t>(k.Ort.Gleichung)], Spaltenort(k.Ort), spaltenregeln_, frei, neu, vk))
            return "";
        TMaske noetig = 0;
        for (int v = 0; v < m_; ++v) {
            const auto i = static_cast<std::size_t>(v);
            if (Anzahl(st.Ziffern[i]) > 1 && Anzahl(k.Ungestrichen.Ziffern[i]) == 1)
                noetig |= neu.Ziffern[i] & genommen & ~k.Ungestrichen.Ziffern[i];
        }
        if (noetig == 0)
            return "";
        return (Anzahl(noetig) == 1 ? "Die " + d_.Aufzaehlung(noetig) + " ist" : d_.Aufzaehlung(noetig, 0, true) + " sind")
            + " schon vergeben. ";
    }

    std::size_t LoesungenIn(const TStand& st, std::vector<std::size_t>* welche) const
    {
        std::size_t zahl = 0;
        for (std::size_t i = 0; i < alle_.Anzahl(); ++i) {
            const std::uint8_t* z = alle_.Loesung(i);
            bool drin = true;
            for (int v = 0; v < n_ && drin; ++v)
                drin = (st.Ziffern[static_cast<std::size_t>(v)] & Bit(z[v])) != 0;
            if (drin) {
                ++zahl;
                if (welche)
                    welche->push_back(i);
            }
        }
        return zahl;
    }

    // The puzzle redrawn with the digits known, indented: a layout of paper in
    // its own form, line by line, and inside a case (where the steps are many
    // and the layout would fill pages) on the one line of the layout; else its
    // equations on one line.
    void Zeichnen(int tiefe, const std::vector<TMaske>& bekannt, bool imFall)
    {
        if (!layout_) {
            Zeile(tiefe, d_.Gezeichnet(bekannt), true);
            return;
        }
        std::vector<std::u32string> zahlen;
        for (const TZahlenraetsel::TStelle& stelle : layout_->Stellen) {
            std::u32string zahl;
            for (const TZelle& z : stelle.Zellen) {
                const TMaske m = z.IstZiffer ? 0 : bekannt[static_cast<std::size_t>(z.Wert)];
                zahl.push_back(z.IstZiffer ? ZiffernZeichen(z.Wert)
                                   : Anzahl(m) == 1 ? ZiffernZeichen(Erste(m))
                                   : z.Wert < m_   ? r_.Symbole[static_cast<std::size_t>(z.Wert)]
                                                   : U'?');
            }
            zahlen.push_back(std::move(zahl));
        }
        if (imFall) {
            // Within a case a line that shows nothing new (the digit fixed
            // stands in a line the one line leaves out) is not written again.
            std::string zeile = NachUtf8(RaetselEinzeilig(*layout_, zahlen));
            if (zeile != letzteZeichnung_)
                Zeile(tiefe, zeile, true);
            else
                ++zeilen_;  // counted as the equations' line would be
            letzteZeichnung_ = std::move(zeile);
            return;
        }
        for (const std::u32string& zeile : RaetselMitZahlen(*layout_, zahlen)) {
            erg_.Zeilen.push_back(std::string(static_cast<std::size_t>(2 * tiefe), ' ') + NachUtf8(zeile));
            erg_.Gezeichnet.push_back(true);
        }
        ++zeilen_;
    }

    std::string LoesungsText(const std::uint8_t* z) const
    {
        std::string namen;
        std::string ziffern;
        for (int v = 0; v < m_; ++v) {
            namen += d_.Name(v);
            ziffern += d_.Zelle(z[v], true);
        }
        std::vector<TMaske> fest(static_cast<std::size_t>(n_));
        for (int v = 0; v < n_; ++v)
            fest[static_cast<std::size_t>(v)] = Bit(z[v]);
        const std::string gezeichnet = layout_ ? NachUtf8(RaetselEinzeilig(*layout_, z)) : d_.Gezeichnet(fest);
        return "Lösung: " + (m_ > 0 ? namen + " = " + ziffern + ", also " : std::string()) + gezeichnet + ".";
    }

    // Whether every variable has one digit left.
    static bool Alle(const TStand& st)
    {
        return std::all_of(st.Ziffern.begin(), st.Ziffern.end(), [](TMaske z) { return Anzahl(z) == 1; });
    }

    // Follows a branch to its end; returns how deep the case splits in it are
    // nested (counting those that refute a case).
    int Verfolgen(TStand st, std::vector<std::pair<int, int>>& annahmen, int tiefe)
    {
        for (;;) {
            auto k = NaechsterSchritt(st);
            // With every digit known only a column that does not add up is worth a line.
            if (!k || (Alle(st) && !k->Widerspruch))
                break;
            Aufschreiben(k->Ort, st, k->Ungestrichen, k->Neu, k->Widerspruch, k->Verknuepfung, annahmen, tiefe, Begruendung(*k, st));
            if (k->Widerspruch)
                return 0;
            st = std::move(k->Neu);
        }
        if (Alle(st)) {
            std::vector<std::uint8_t> z;
            for (const TMaske m : st.Ziffern)
                z.push_back(static_cast<std::uint8_t>(Erste(m)));
            TSchritt s;
            s.Annahmen = annahmen;
            s.Bekannt = st.Ziffern;
            if (!RelationenErfuellt(*vorbereitet_, z.data())) {
                s.Art = TSchrittArt::Widerspruch;
                s.Text = "Mit diesen Ziffern geht die Rechnung nicht auf: Widerspruch.";
            } else {
                s.Art = TSchrittArt::Loesung;
                s.Text = LoesungsText(z.data());
                s.Loesung = z;
                s.Loesungszahl = 1;
            }
            Zeile(tiefe, s.Text);
            erg_.Schritte.push_back(std::move(s));
            return 0;
        }
        std::vector<std::size_t> welche;
        const std::size_t zahl = LoesungenIn(st, &welche);
        if (zahl > HoechsteFaelle || zeilen_ > HoechsteZeilen) {
            Auflisten(st, welche, annahmen, tiefe);
            return 0;
        }
        return Aufteilen(st, annahmen, tiefe);
    }

    void Auflisten(const TStand& st, const std::vector<std::size_t>& welche, const std::vector<std::pair<int, int>>& annahmen,
                   int tiefe)
    {
        TSchritt s;
        s.Art = TSchrittArt::Loesungsliste;
        gelistet_ = true;
        GrenzePruefen();
        s.Annahmen = annahmen;
        s.Bekannt = st.Ziffern;
        s.Loesungszahl = welche.size();
        const std::size_t gezeigt = std::min(welche.size(), GezeigteLoesungen);
        // The rest is the engine's: the solutions of the branch, counted and listed.
        const std::string wo = annahmen.empty() ? "die Suche findet " : "in diesem Fall findet die Suche ";
        s.Text = "Kein Schritt legt hier noch etwas fest; " + wo
            + (welche.empty() ? std::string("keine Lösung.")
               : welche.size() == 1 ? std::string("eine Lösung:")
                                    : std::to_string(welche.size()) + " Lösungen"
                      + (gezeigt < welche.size() ? ", die ersten " + std::to_string(gezeigt) + ":" : ":"));
        Zeile(tiefe, s.Text);
        for (std::size_t i = 0; i < gezeigt; ++i)
            Zeile(tiefe + 1, LoesungsText(alle_.Loesung(welche[i])));
        if (gezeigt < welche.size())
            Zeile(tiefe + 1, "… und " + std::to_string(welche.size() - gezeigt) + " weitere.");
        erg_.Schritte.push_back(std::move(s));
    }

    // The letter to split on: among those with the fewest digits left (and all
    // with four at most), the one whose cases leave the fewest open after the
    // steps that follow at once, and then the fewest steps.
    int Aufteilungsbuchstabe(const TStand& st) const
    {
        int wahl = -1;
        std::pair<int, int> beste{INT_MAX, INT_MAX};
        for (const int v : ProbeBuchstaben(st)) {
            const TMaske ziffern = st.Ziffern[static_cast<std::size_t>(v)];
            std::pair<int, int> wert{0, 0};
            for (TMaske m = ziffern; m != 0; m &= m - 1) {
                TStand zweig = st;
                zweig.Ziffern[static_cast<std::size_t>(v)] = m & (~m + 1);
                int schritte = 0;
                const bool offen = Streichen(zweig) && StillFolgern(zweig, schritte);
                wert.first += offen ? 1 : 0;
                wert.second += schritte;
            }
            if (wert < beste) {
                beste = wert;
                wahl = v;
            }
        }
        return wahl;
    }

    // The letters Aufteilungsbuchstabe tries: the first few with the fewest
    // digits left (or four at most).
    std::vector<int> ProbeBuchstaben(const TStand& st) const
    {
        int wenigste = INT_MAX;
        for (const TMaske z : st.Ziffern)
            if (Anzahl(z) > 1)
                wenigste = std::min(wenigste, Anzahl(z));
        std::vector<int> buchstaben;
        for (int v = 0; v < n_ && static_cast<int>(buchstaben.size()) < HoechsteProbeBuchstaben; ++v) {
            const int a = Anzahl(st.Ziffern[static_cast<std::size_t>(v)]);
            if (a >= 2 && a <= std::max(wenigste, HoechsteGenannteZiffern))
                buchstaben.push_back(v);
        }
        return buchstaben;
    }

    // The steps that follow without writing them, up to a few; false on a contradiction.
    bool StillFolgern(TStand st, int& schritte) const
    {
        for (; schritte < HoechsteProbeSchritte; ++schritte) {
            auto k = NaechsterSchritt(st);
            if (!k)
                return true;
            if (k->Widerspruch)
                return false;
            st = std::move(k->Neu);
        }
        return true;
    }

    // A case split (on the letter above). A case refuted by a
    // single step is one row of a table; a split in which no case is refuted only
    // describes the solutions and does not count for the difficulty.
    int Aufteilen(const TStand& st, std::vector<std::pair<int, int>>& annahmen, int tiefe)
    {
        // With one solution at most every split refutes a case and counts, so a
        // split begun inside k cases nests the splits k + 1 deep.
        if (alle_.Anzahl() <= 1) {
            tiefeMindestens_ = std::max(tiefeMindestens_, static_cast<int>(annahmen.size()) + 1);
            GrenzePruefen();
        }
        if (grenze_ <= 2)
            TabelleMoeglich(st);
        const int wahl = Aufteilungsbuchstabe(st);
        const TMaske ziffern = st.Ziffern[static_cast<std::size_t>(wahl)];
        const std::size_t kopfzeile = erg_.Zeilen.size();
        TSchritt kopf;
        kopf.Art = TSchrittArt::Fallunterscheidung;
        kopf.Annahmen = annahmen;
        kopf.Bekannt = st.Ziffern;
        kopf.Text = "Kein Schritt legt mehr etwas fest. Fallunterscheidung: " + d_.Name(wahl) + " ist "
            + d_.Aufzaehlung(ziffern) + ".";
        Zeile(tiefe, kopf.Text);
        const std::size_t kopfschritt = erg_.Schritte.size();
        erg_.Schritte.push_back(std::move(kopf));
        int widerlegt = 0;
        int innen = 0;
        for (TMaske m = ziffern; m != 0; m &= m - 1) {
            const int d = Erste(m);
            const std::string fall = d_.Name(wahl) + " = " + d_.Ziffer(d);
            TStand zweig = st;
            zweig.Ziffern[static_cast<std::size_t>(wahl)] = Bit(d);
            const TStand ungestrichen = zweig;
            const bool moeglich = Streichen(zweig);
            annahmen.emplace_back(wahl, d);
            const std::size_t zeile = erg_.Zeilen.size();
            const std::size_t gezaehlt = zeilen_;
            const std::size_t schritt = erg_.Schritte.size();
            Aufschreiben(TOrt{TSchrittArt::Annahme, -1, -1, -1, false}, st, ungestrichen, zweig, !moeglich, {}, annahmen,
                         tiefe + 1, "Annahme: " + fall + ". ");
            if (moeglich && grenze_ <= 2)
                NurEineZeileDerTabelle(zweig);
            if (moeglich)
                innen = std::max(innen, Verfolgen(zweig, annahmen, tiefe + 2));
            std::size_t loesungen = 0;
            for (std::size_t i = schritt; i < erg_.Schritte.size(); ++i)
                loesungen += erg_.Schritte[i].Loesungszahl;
            widerlegt += loesungen == 0 ? 1 : 0;
            // Refuted by the assumption itself or by the one step after it (its
            // lines, the puzzle redrawn among them, make one row).
            const bool zeileDerTabelle = !moeglich
                || (erg_.Schritte.size() == schritt + 2 && erg_.Schritte.back().Art == TSchrittArt::Widerspruch);
            if (moeglich && zeileDerTabelle) {
                const std::string grund = erg_.Schritte.back().Text;
                erg_.Zeilen.resize(zeile);
                erg_.Gezeichnet.resize(zeile);
                zeilen_ = gezaehlt;
                Zeile(tiefe + 1, fall + ": " + grund);
            }
            if (loesungen == 0) {
                ++(zeileDerTabelle ? erg_.Tabellenzeilen : erg_.VerfolgteAnnahmen);
                GrenzePruefen();
            }
            annahmen.pop_back();
        }
        if (widerlegt == 0) {
            erg_.Schritte[kopfschritt].Text = "Es bleiben " + std::to_string(std::popcount(ziffern)) + " Fälle: "
                + d_.Name(wahl) + " ist " + d_.Aufzaehlung(ziffern) + ".";
            erg_.Zeilen[kopfzeile] = std::string(static_cast<std::size_t>(2 * tiefe), ' ') + erg_.Schritte[kopfschritt].Text;
            return innen;
        }
        ++erg_.Fallunterscheidungen;
        return innen + 1;
    }

    // With the limit 2: a case without solutions that its first step does not
    // refute is an assumption followed, which rates the puzzle 3 at least; known
    // before it is followed (TZuSchwer), and before the letter of a split is
    // chosen when no letter it may choose makes a table.
    bool ZeileDerTabelle(const TStand& zweig) const
    {
        if (LoesungenIn(zweig, nullptr) > 0 || Alle(zweig))
            return true;
        const auto k = NaechsterSchritt(zweig);
        return k && k->Widerspruch;
    }

    void NurEineZeileDerTabelle(const TStand& zweig) const
    {
        if (!ZeileDerTabelle(zweig))
            throw TZuSchwer{};
    }

    void TabelleMoeglich(const TStand& st) const
    {
        for (const int v : ProbeBuchstaben(st)) {
            bool tabelle = true;
            for (TMaske m = st.Ziffern[static_cast<std::size_t>(v)]; m != 0 && tabelle; m &= m - 1) {
                TStand zweig = st;
                zweig.Ziffern[static_cast<std::size_t>(v)] = m & (~m + 1);
                tabelle = !Streichen(zweig) || ZeileDerTabelle(zweig);
            }
            if (tabelle)
                return;
        }
        throw TZuSchwer{};
    }

    // Stops the explanation (TZuSchwer) once what it has used so far rates it
    // above the limit: every count below only grows, so the rating of the whole
    // explanation is at least the one of its part so far.
    void GrenzePruefen() const
    {
        if (grenze_ >= 5)
            return;
        TErklaerung bisher;
        bisher.HoechsterRang = erg_.HoechsterRang;
        bisher.Fallunterscheidungen = std::max(erg_.Fallunterscheidungen, tiefeMindestens_);
        bisher.Tiefe = tiefeMindestens_;
        bisher.VerfolgteAnnahmen = erg_.VerfolgteAnnahmen;
        bisher.Tabellenzeilen = erg_.Tabellenzeilen;
        if (Schwierigkeit(bisher, gelistet_) > grenze_)
            throw TZuSchwer{};
    }

    void Abschliessen()
    {
        for (const TSchritt& s : erg_.Schritte)
            erg_.Loesungen += s.Loesungszahl;
        Zeile(0, erg_.Loesungen == 0 ? "Es gibt keine Lösung."
                 : erg_.Loesungen == 1 ? "Es gibt genau eine Lösung."
                                       : "Es gibt " + std::to_string(erg_.Loesungen) + " Lösungen.");
        erg_.Schwierigkeit = Schwierigkeit(erg_, gelistet_);
        Zeile(0, "Schwierigkeit: " + std::to_string(erg_.Schwierigkeit));
    }

    const TRechnung& r_;
    const TZahlenraetsel* layout_;  // the layout of paper the puzzle was read from, if any
    const TRegeln& regeln_;
    int b_;
    int n_;
    int m_;
    std::shared_ptr<const TVorbereiteteRechnung> vorbereitet_;
    TDarstellung d_;
    TRechnungsLoesungen alle_;
    std::vector<TLinearGleichung> lin_;
    std::vector<std::vector<TSpalte>> spalten_;
    mutable std::unordered_map<std::uint64_t, std::vector<TMaske>> ergebnislos_;  // places that changed nothing
    TSpaltenregeln spaltenregeln_;
    std::vector<TMaske> anfang_;  // the digits each variable may take by the rules
    std::vector<int> rest_;  // relations that are not linear equations in columns
    TErklaerung erg_;
    // The lines written, a redrawn layout counted as one (as its equations on
    // one line), so that where the text stops splitting does not depend on it.
    std::size_t zeilen_ = 0;
    std::string letzteZeichnung_;  // the layout's one line drawn last in the current case
    int grenze_ = 5;           // the rating above which the explanation stops
    int tiefeMindestens_ = 0;  // how deep the splits nest at least, known before they end
    bool gelistet_ = false;    // solutions left to the search
};

}  // namespace

int SchrittRang(TSchrittArt art)
{
    switch (art) {
    case TSchrittArt::Vorgabe:
        return 0;
    case TSchrittArt::FuehrendeZiffer:
    case TSchrittArt::Folge:
        return 1;
    case TSchrittArt::Spalte:
    case TSchrittArt::Beziehung:
        return 2;
    case TSchrittArt::Einsetzen:
    case TSchrittArt::ZweiSpalten:
    case TSchrittArt::Endziffern:
        return 3;
    case TSchrittArt::Schranke:
    case TSchrittArt::Rechnung:
        return 4;
    case TSchrittArt::Fallunterscheidung:
    case TSchrittArt::Annahme:
        return 5;
    case TSchrittArt::Widerspruch:
    case TSchrittArt::Loesung:
    case TSchrittArt::Loesungsliste:
        return 0;
    }
    return 0;
}

const char* SchrittName(TSchrittArt art)
{
    switch (art) {
    case TSchrittArt::Vorgabe: return "Vorgabe";
    case TSchrittArt::FuehrendeZiffer: return "Führende Ziffer";
    case TSchrittArt::Folge: return "Folge einer Beziehung";
    case TSchrittArt::Spalte: return "Spalte";
    case TSchrittArt::Beziehung: return "Beziehung";
    case TSchrittArt::Einsetzen: return "Einsetzen";
    case TSchrittArt::ZweiSpalten: return "Zwei Spalten";
    case TSchrittArt::Endziffern: return "Letzte Stellen";
    case TSchrittArt::Schranke: return "Schranke";
    case TSchrittArt::Rechnung: return "Nachrechnen";
    case TSchrittArt::Fallunterscheidung: return "Fallunterscheidung";
    case TSchrittArt::Annahme: return "Annahme";
    case TSchrittArt::Widerspruch: return "Widerspruch";
    case TSchrittArt::Loesung: return "Lösung";
    case TSchrittArt::Loesungsliste: return "Lösungen";
    }
    return "";
}

bool SchwierigkeitHoechstens(const TRechnung& rechnung, const TRegeln& regeln, int hoechstens)
{
    auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (vorbereitet.index() != 0 || rechnung.VariablenZahl() == 0)
        return false;
    TErklaerer erklaerer(rechnung, regeln, std::get<0>(std::move(vorbereitet)));
    erklaerer.Grenze(hoechstens);
    try {
        return erklaerer.Erklaeren().Schwierigkeit <= hoechstens;
    } catch (const TZuSchwer&) {
        return false;
    }
}

std::optional<TErklaerung> ErklaerungFinden(const TRechnung& rechnung, const TRegeln& regeln)
{
    auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (vorbereitet.index() != 0 || rechnung.VariablenZahl() == 0)
        return std::nullopt;
    return TErklaerer(rechnung, regeln, std::get<0>(std::move(vorbereitet))).Erklaeren();
}

std::optional<TErklaerung> ErklaerungFinden(const TZahlenraetsel& raetsel, const TRegeln& regeln)
{
    auto vorbereitet = RechnungVorbereiten(raetsel.Rechnung, regeln);
    if (vorbereitet.index() != 0 || raetsel.Rechnung.VariablenZahl() == 0)
        return std::nullopt;
    return TErklaerer(raetsel.Rechnung, regeln, std::get<0>(std::move(vorbereitet)), {}, &raetsel).Erklaeren();
}

std::optional<TErklaerung> ErklaerungFinden(const TRechnung& rechnung, const TRegeln& regeln,
                                            const TRechnungsFortschritt& fortschritt)
{
    auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (vorbereitet.index() != 0 || rechnung.VariablenZahl() == 0)
        return std::nullopt;
    TErklaerer erklaerer(rechnung, regeln, std::get<0>(std::move(vorbereitet)), fortschritt);
    if (erklaerer.Abgebrochen())
        return std::nullopt;
    return erklaerer.Erklaeren();
}
