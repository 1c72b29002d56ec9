#include "Loeser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Text.h"

namespace {

__extension__ typedef __int128 TGross;
using TZiffern = std::array<std::uint8_t, TLoeser::MaxSymbole + 1>;

// Position (1-based) of a character in the symbol string; 0 when absent.
int SymbolNummer(std::u32string_view symbole, char32_t zeichen)
{
    const auto stelle = symbole.find(zeichen);
    return stelle == std::u32string::npos ? 0 : static_cast<int>(stelle) + 1;
}

// Appends the characters of a word that are not yet symbols, and stops as soon as
// there is one more than the solver allows: the puzzle is refused then whatever
// follows, so a line of millions of distinct characters costs no more than its
// first eleven. Returns false when it stopped.
bool SymboleErgaenzen(std::u32string& symbole, std::u32string_view wort)
{
    for (char32_t zeichen : wort)
        if (SymbolNummer(symbole, zeichen) == 0) {
            symbole.push_back(zeichen);
            if (symbole.size() > static_cast<std::size_t>(TLoeser::MaxSymbole))
                return false;
        }
    return true;
}

// Evaluation by balance: see the header of TLoeser. B is int64 when the weights
// keep every reachable balance within 64 bits, __int128 otherwise. The swap only
// moves the balance; the leading-zero test runs only when the balance is 0.
template <typename B>
class TBilanzBewertung {
public:
    TBilanzBewertung(const std::array<TGross, TLoeser::MaxSymbole + 1>& gewichte,
                     const std::array<bool, TLoeser::MaxSymbole + 1>& fuehrend)
    {
        for (std::size_t p = 0; p < gewicht.size(); ++p) {
            gewicht[p] = static_cast<B>(gewichte[p]);
            if (fuehrend[p])
                fuehrendeSlots[fuehrendeZahl++] = p;
        }
    }

    void Anfang(const TZiffern& z)
    {
        bilanz = 0;
        for (std::size_t p = 1; p <= TLoeser::MaxSymbole; ++p)
            bilanz += gewicht[p] * static_cast<B>(z[p]);
    }

    void Tausche(TZiffern& z, std::size_t a, std::size_t b)
    {
        const std::uint8_t x = z[a];
        const std::uint8_t y = z[b];
        bilanz += (gewicht[a] - gewicht[b]) * static_cast<B>(static_cast<int>(y) - static_cast<int>(x));
        z[a] = y;
        z[b] = x;
    }

    bool Loesung(const TZiffern& z) const
    {
        if (bilanz != 0) [[likely]]
            return false;
        for (std::size_t i = 0; i < fuehrendeZahl; ++i)
            if (z[fuehrendeSlots[i]] == 0)
                return false;
        return true;
    }

    bool Auffaellig(const TZiffern& z, std::int32_t zaehler) const
    {
        return Loesung(z) || (zaehler & (TLoeser::FortschrittsTakt - 1)) == 0;
    }

    bool Bewerten(TLoeser& l) const
    {
        if (Loesung(l.Ziffern))
            l.LoesungMelden();
        if (l.Zaehler % TLoeser::FortschrittsTakt == 0)
            return l.FortschrittMelden();
        return true;
    }

private:
    std::array<B, TLoeser::MaxSymbole + 1> gewicht{};
    std::array<std::size_t, TLoeser::MaxSymbole + 1> fuehrendeSlots{};
    std::size_t fuehrendeZahl = 0;
    B bilanz = 0;
};

}  // namespace

std::u32string TextZuLangesWort(std::size_t buchstaben)
{
    return U"Ein Wort hat " + Zahltext(static_cast<std::int64_t>(buchstaben))
        + U" Buchstaben, erlaubt sind höchstens 15!";
}

std::optional<std::u32string> TLoeser::Vorbereiten(const std::vector<std::u32string>& summandenZeilen,
                                                   std::u32string_view summenZeile)
{
    return VorbereitenAus(summandenZeilen, summenZeile);
}

std::optional<std::u32string> TLoeser::Vorbereiten(std::span<const std::u32string_view> summandenZeilen,
                                                   std::u32string_view summenZeile)
{
    return VorbereitenAus(summandenZeilen, summenZeile);
}

template <typename Zeilen>
std::optional<std::u32string> TLoeser::VorbereitenAus(const Zeilen& summandenZeilen, std::u32string_view summenZeile)
{
    // Counted first, so that the list takes exactly the room it needs.
    std::size_t woerter = 0;
    std::size_t zeichen = 0;
    for (const auto& zeile : summandenZeilen) {
        woerter += zeile.empty() ? 0 : 1;
        zeichen += zeile.size();
    }
    Summanden.clear();
    Summanden.reserve(woerter, zeichen);
    for (const auto& zeile : summandenZeilen)
        if (!zeile.empty())
            Summanden.push_back(zeile);
    if (Summanden.empty())
        return std::u32string(TextKeineSummanden);

    // An eleventh symbol ends the collection at once; the empty sum is still
    // reported first, since the symbol count comes last among the checks.
    Symbole.clear();
    bool zuviele = false;
    for (const auto& summand : Summanden)
        if (!SymboleErgaenzen(Symbole, summand)) {
            zuviele = true;
            break;
        }

    Summe = summenZeile;
    if (Summe.empty())
        return std::u32string(TextLeereSumme);
    if (zuviele || !SymboleErgaenzen(Symbole, Summe))
        return std::u32string(TextZuvieleSymbole);
    return std::nullopt;
}

std::optional<std::u32string> TLoeser::WortTabellenBauen()
{
    Woerter.clear();
    for (const auto& summand : Summanden)
        if (summand.size() > static_cast<std::size_t>(MaxBuchstaben))
            return TextZuLangesWort(summand.size());
    if (Summe.size() > static_cast<std::size_t>(MaxBuchstaben))
        return TextZuLangesWort(Summe.size());

    Woerter.resize(Summanden.size() + 1);
    for (std::size_t i = 0; i < Summanden.size(); ++i)
        Woerter[i] = WortTabelle(Summanden[i], Symbole);
    Woerter.back() = WortTabelle(Summe, Symbole);
    return std::nullopt;
}

void TLoeser::AdditionUebernehmen(std::u32string_view symbole, std::span<const TWort> woerter)
{
    const auto gut = [&symbole](const TWort& w) {
        return w.Laenge >= 1 && w.Laenge <= MaxBuchstaben
            && std::all_of(w.Stelle.begin(), w.Stelle.begin() + w.Laenge,
                           [&symbole](std::uint8_t stelle) { return stelle >= 1 && stelle <= symbole.size(); });
    };
    if (symbole.empty() || symbole.size() > static_cast<std::size_t>(MaxSymbole) || woerter.size() < 2
        || !std::all_of(woerter.begin(), woerter.end(), gut))
        throw std::invalid_argument("AdditionUebernehmen: keine vorbereitete Addition");
    Symbole = symbole;
    Woerter.assign(woerter.begin(), woerter.end());
    std::u32string text;
    const auto wort = [this, &text](const TWort& w) -> std::u32string_view {
        text.resize(static_cast<std::size_t>(w.Laenge));
        for (std::size_t j = 0; j < text.size(); ++j)
            text[j] = Symbole[w.Stelle[j] - 1U];
        return text;
    };
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i + 1 < Woerter.size(); ++i)
        zeichen += static_cast<std::size_t>(Woerter[i].Laenge);
    Summanden.clear();
    Summanden.reserve(Woerter.size() - 1, zeichen);
    for (std::size_t i = 0; i + 1 < Woerter.size(); ++i)
        Summanden.push_back(wort(Woerter[i]));
    Summe = wort(Woerter.back());
}

void TLoeser::LaufBeginnen()
{
    LoesungsZahl = 0;
    Zaehler = 0;
    AbbruchGewuenscht = false;
    Loesungen = std::make_shared<TLoesungen>(SymbolZahl());

    if (!LoesungenBehalten) {
        // No solution block will be built from the report: it needs no word tables,
        // which for millions of summands would cost 8 bytes each.
        Protokoll = std::make_shared<TProtokoll>(Symbole, Woerter.size() - 1);
        return;
    }
    const auto stellen = [](const TWort& w) {
        return TProtokoll::TWortStellen(w.Stelle.data(), static_cast<std::size_t>(w.Laenge));
    };
    std::vector<TProtokoll::TWortStellen> summanden;
    summanden.reserve(Woerter.size());
    for (std::size_t i = 0; i + 1 < Woerter.size(); ++i)
        summanden.push_back(stellen(Woerter[i]));
    Protokoll = std::make_shared<TProtokoll>(Symbole, std::move(summanden), stellen(Woerter.back()), Loesungen);
}

void TLoeser::Freigeben()
{
    Summanden.clear();
    std::u32string().swap(Summe);
    Symbole.clear();
    std::vector<TWort>().swap(Woerter);
    LoesungsZahl = 0;
    Zaehler = 0;
    Loesungen = std::make_shared<TLoesungen>();
    Protokoll.reset();
}

std::int64_t TLoeser::WortWert(const TWort& w) const
{
    if (Ziffern[w.Stelle[0]] == 0)
        return 0;
    std::int64_t v = 0;
    for (std::int32_t j = 0; j < w.Laenge; ++j)
        v = v * 10 + Ziffern[w.Stelle[static_cast<std::size_t>(j)]];
    return v;
}

std::int64_t TLoeser::SummandenWert(std::size_t i) const
{
    if (i + 1 >= Woerter.size())
        throw std::out_of_range("SummandenWert: kein solcher Summand");
    return WortWert(Woerter[i]);
}

void TLoeser::Pruefen()
{
    Gesamt = 0;
    Gueltig = false;
    for (std::size_t i = 0; i + 1 < Woerter.size(); ++i) {
        const std::int64_t v = WortWert(Woerter[i]);
        Gueltig = v != 0;
        if (!Gueltig)
            break;
        if (__builtin_add_overflow(Gesamt, v, &Gesamt))
            throw std::overflow_error("Summe der Summanden zu groß");
    }
    if (Gueltig) {
        SummenWert = WortWert(Woerter.back());
        if (Gesamt == SummenWert)
            LoesungMelden();
    }
    if (Zaehler % FortschrittsTakt == 0)
        FortschrittMelden();
}

void TLoeser::LoesungMelden()
{
    // The summands of a solution add up to the sum.
    SummenWert = WortWert(Woerter.back());
    Gesamt = SummenWert;
    ++LoesungsZahl;
    if (LoesungenBehalten)
        Loesungen->Anhaengen(&Ziffern[1]);
    if (LoesungGemeldet)
        LoesungGemeldet(LoesungsZahl);
}

bool TLoeser::FortschrittMelden()
{
    if (Fortschritt) {
        // round(Zaehler * 100 / 10!) in integers (halves up, as std::round for
        // positive values), so that the solver needs no maths library.
        const std::int64_t prozent = (static_cast<std::int64_t>(Zaehler) * 200 + AlleZuordnungen)
            / (2 * static_cast<std::int64_t>(AlleZuordnungen));
        Fortschritt(static_cast<int>(std::min<std::int64_t>(100, prozent)));
    }
    return !AbbruchGewuenscht;
}

void TLoeser::Laufbericht(std::chrono::milliseconds dauer)
{
    Protokoll->Anhaengen(LaufzeitText(dauer));
    Protokoll->Anhaengen(SymbolzahlText(SymbolZahl()));
}

// The odometer keeps its digits, its count and its Bewertung (taken by value) in
// locals, so that the byte-wide swaps of the inner loop cannot alias them or the
// run state; Ziffern and Zaehler are brought up
// to date before every evaluation that the Bewertung marks as noteworthy, and at
// the end.
template <typename Bewertung>
bool TLoeser::Odometer(int m, int n, Bewertung bewertung)
{
    if (n != MaxSymbole || m < 1 || m > n || Woerter.empty())
        throw std::invalid_argument("Permutieren: ungültige Symbolzahl oder keine Worttabellen");
    AbbruchGewuenscht = false;
    std::size_t K = static_cast<std::size_t>(std::min(m, n));
    const auto N = static_cast<std::size_t>(n);
    if (K == N)
        K = N - 1;
    std::array<std::uint8_t, MaxSymbole + 1> ziffern{};
    for (std::size_t p = 1; p <= N; ++p)
        ziffern[p] = static_cast<std::uint8_t>(p - 1);
    std::array<std::size_t, MaxSymbole + 1> Wahl{};
    for (std::size_t p = 1; p <= K; ++p)
        Wahl[p] = p;
    std::int32_t zaehler = 1;

    const auto bewerten = [&] {
        if (!bewertung.Auffaellig(ziffern, zaehler)) [[likely]]
            return true;
        Ziffern = ziffern;
        Zaehler = zaehler;
        return bewertung.Bewerten(*this);
    };

    bewertung.Anfang(ziffern);
    bool fertig = bewerten();
    std::size_t p = K;
    while (fertig && p > 0) {
        if (Wahl[p] < N) {
            ++Wahl[p];
            bewertung.Tausche(ziffern, p, Wahl[p]);
            p = K;
            ++zaehler;
            fertig = bewerten();
        } else {
            for (std::size_t q = N; q > p; --q)
                bewertung.Tausche(ziffern, p, q);
            Wahl[p] = p;
            --p;
        }
    }
    Ziffern = ziffern;
    Zaehler = zaehler;
    return fertig;
}

bool TLoeser::PermutierenWoertlich(int m, int n)
{
    struct TWoertlich {
        void Anfang(const TZiffern&) {}
        void Tausche(TZiffern& z, std::size_t a, std::size_t b) { std::swap(z[a], z[b]); }
        bool Auffaellig(const TZiffern&, std::int32_t) const { return true; }
        bool Bewerten(TLoeser& l) const
        {
            l.Pruefen();
            return !l.AbbruchVerlangt();
        }
    };
    return Odometer(m, n, TWoertlich{});
}

bool TLoeser::Permutieren(int m, int n)
{
    if (n != MaxSymbole || m != SymbolZahl() || Woerter.empty())
        return PermutierenOdometer(m, n);
    AbbruchGewuenscht = false;
    return PermutierenSchnell();
}

bool TLoeser::PermutierenSchnell(TSuchVerfahren verfahren)
{
    const int m = SymbolZahl();
    const int K = std::min(m, MaxSymbole - 1);
    std::int32_t alle = 1;
    for (int i = 0; i < K; ++i)
        alle *= MaxSymbole - i;
    const auto gefunden = SortierteFunde(Woerter, m, verfahren, LoesungenBehalten ? SIZE_MAX : StroemendeFunde);
    if (!gefunden)
        return PermutierenOdometer(m, MaxSymbole);

    std::int32_t naechsterTakt = FortschrittsTakt;
    // Makes the progress calls up to (below) the given Zaehler; false on a stop.
    const auto fortschritteBis = [&](std::int32_t grenze) {
        for (; naechsterTakt < grenze; naechsterTakt += FortschrittsTakt) {
            Zaehler = naechsterTakt;
            // The digit table of a progress call is seen only by the hook, or after
            // the stop there (without a hook a stop can only be pending already).
            if (Fortschritt || AbbruchVerlangt())
                ZuordnungAusRang(naechsterTakt - 1, K, Ziffern);
            if (!FortschrittMelden())
                return false;
        }
        return true;
    };
    for (const TFund fund : *gefunden) {
        const std::int32_t rang = FundRang(fund);
        if (!fortschritteBis(rang + 1))
            return false;
        Zaehler = rang + 1;
        std::uint32_t frei = (1U << MaxSymbole) - 1;
        for (std::size_t s = 0; s < static_cast<std::size_t>(m); ++s) {
            const std::uint8_t ziffer = FundZiffer(fund, s);
            Ziffern[s + 1] = ziffer;
            frei &= ~(1U << ziffer);
        }
        UebrigeZiffernAufsteigend(frei, static_cast<std::size_t>(m) + 1, Ziffern);
        LoesungMelden();
    }
    if (!fortschritteBis(alle + 1))
        return false;
    Zaehler = alle;
    OdometerEndstand(Ziffern);
    return true;
}

bool TLoeser::PermutierenOdometer(int m, int n)
{
    std::array<TGross, MaxSymbole + 1> gewichte{};
    std::array<bool, MaxSymbole + 1> fuehrend{};
    for (std::size_t i = 0; i < Woerter.size(); ++i) {
        const TWort& w = Woerter[i];
        const bool istSumme = i + 1 == Woerter.size();
        TGross stellenwert = 1;
        for (std::int32_t j = w.Laenge - 1; j >= 0; --j) {
            const auto slot = w.Stelle[static_cast<std::size_t>(j)];
            gewichte[slot] += istSumme ? -stellenwert : stellenwert;
            stellenwert *= 10;
        }
        fuehrend[w.Stelle[0]] = true;
    }
    TGross schranke = 0;
    for (TGross g : gewichte)
        schranke += (g < 0 ? -g : g) * 9;

    if (schranke <= std::numeric_limits<std::int64_t>::max())
        return Odometer(m, n, TBilanzBewertung<std::int64_t>(gewichte, fuehrend));
    return Odometer(m, n, TBilanzBewertung<TGross>(gewichte, fuehrend));
}
