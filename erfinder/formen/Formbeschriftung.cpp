// The symbols of an invented puzzle: letters, pictures, or a skeleton with given digits.

#include "Formbeschriftung.h"

#include <algorithm>
#include <numeric>

#include "Formpruefung.h"
#include "Formzufall.h"
#include "Rechnungssuche.h"

namespace {

// The rating of a unique puzzle against the range asked, counted in `bewertet`.
class TBewertung {
public:
    TBewertung(const TFormvorlage& vorlage, const TFormOptionen& optionen, int& bewertet, const std::atomic<bool>* halt)
        : form_(vorlage.Form), regeln_(optionen.Regeln), stufen_(optionen.Schwierigkeit), bewertet_(bewertet),
          halt_(halt)
    {
    }

    // Whether the range asks for a rating at all.
    bool Gefragt() const { return !stufen_.Alle(); }
    // Whether the puzzle is rated harder than the range allows.
    bool ZuSchwer(std::u32string_view text) const
    {
        return Gefragt() && stufen_.Bis < 5 && SchwererAls(text, form_, regeln_, stufen_.Bis);
    }
    // Whether the puzzle is rated inside the range (always, when none is asked).
    bool Passt(std::u32string_view text) const
    {
        if (!Gefragt())
            return true;
        const int stufe = Stufe(text);
        return stufe >= stufen_.Von && stufe <= stufen_.Bis;
    }
    // Counts a puzzle that came to be rated.
    void Zaehlen() const
    {
        if (Gefragt())
            ++bewertet_;
    }

private:
    int Stufe(std::u32string_view text) const { return Schwierigkeit(text, form_, regeln_, halt_); }

    TForm form_;
    const TRegeln& regeln_;
    TStufen stufen_;
    int& bewertet_;
    const std::atomic<bool>* halt_;
};

std::optional<std::u32string> MitSymbolen(const TFormvorlage& vorlage, const TFormOptionen& optionen,
                                           TFormzufall& zufall, int& bewertet, const std::atomic<bool>* halt)
{
    if (!ZiffernErlaubt(vorlage, optionen.Regeln))
        return std::nullopt;
    const std::u32string symbole = SymbolZuordnung(optionen.Symbole, optionen.Regeln.Basis, zufall);
    const auto zeichen = [&](int zelle) { return symbole[vorlage.Ziffern[static_cast<std::size_t>(zelle)]]; };
    for (const std::u32string& gleichung : vorlage.Einzelgleichungen)
        if (VerraetSichAllein(MarkenErsetzen(gleichung, zeichen), optionen.Regeln))
            return std::nullopt;
    std::u32string text = Vorlagentext(vorlage, zeichen);
    if (Loesungszahl(text, vorlage.Form, optionen.Regeln, halt) != 1)
        return std::nullopt;
    const TBewertung bewertung(vorlage, optionen, bewertet, halt);
    if (!bewertung.Gefragt())
        return text;
    bewertung.Zaehlen();
    // Too hard: the digits of symbols given, one symbol after another in a
    // random order, as a hint that publishers print beside a hard puzzle; each
    // is counted again, since a digit given also stands beside the symbols.
    std::vector<std::uint8_t> ziffern(vorlage.Ziffern);
    std::sort(ziffern.begin(), ziffern.end());
    ziffern.erase(std::unique(ziffern.begin(), ziffern.end()), ziffern.end());
    zufall.Mischen(ziffern);
    std::vector<bool> gegeben(symbole.size(), false);
    // Two symbols at least stay symbols.
    for (std::size_t k = 0; k + 2 < ziffern.size() && bewertung.ZuSchwer(text); ++k) {
        gegeben[ziffern[k]] = true;
        std::u32string leichter = Vorlagentext(vorlage, [&](int zelle) {
            const std::uint8_t ziffer = vorlage.Ziffern[static_cast<std::size_t>(zelle)];
            return gegeben[ziffer] ? ZiffernZeichen(ziffer) : symbole[ziffer];
        });
        if (Loesungszahl(leichter, vorlage.Form, optionen.Regeln, halt) != 1)
            return std::nullopt;
        text = std::move(leichter);
    }
    if (!bewertung.Passt(text))
        return std::nullopt;
    return text;
}

std::optional<std::u32string> AlsGeruest(const TFormvorlage& vorlage, const TFormOptionen& optionen,
                                         TFormzufall& zufall, int& bewertet, const std::atomic<bool>* halt)
{
    const std::size_t n = vorlage.Ziffern.size();
    std::vector<int> reihenfolge(n);
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    zufall.Mischen(reihenfolge);
    std::vector<bool> gezeigt(n, false);
    const auto text = [&]() {
        return Vorlagentext(vorlage, [&](int zelle) {
            const auto k = static_cast<std::size_t>(zelle);
            return gezeigt[k] ? ZiffernZeichen(vorlage.Ziffern[k]) : U'?';
        });
    };
    // A count that runs too long drops the whole try.
    bool zuLang = false;
    const auto eindeutig = [&]() {
        const int zahl = zuLang ? Abgebrochen : Loesungszahl(text(), vorlage.Form, optionen.Regeln, halt);
        zuLang = zahl == Abgebrochen;
        return zahl == 1;
    };
    const auto zeigen = [&](std::size_t bis) {
        for (std::size_t i = 0; i < n; ++i)
            gezeigt[static_cast<std::size_t>(reihenfolge[i])] = i < bis;
    };
    const TBewertung bewertung(vorlage, optionen, bewertet, halt);
    zeigen(0);
    if (eindeutig()) {
        bewertung.Zaehlen();
        return bewertung.Passt(text()) ? std::optional(text()) : std::nullopt;
    }
    zeigen(n);
    if (!eindeutig())
        return std::nullopt;
    // The fewest digits of the order that make it unique: more given digits never
    // add a solution, so halving finds them.
    std::size_t unten = 0;
    std::size_t oben = n;
    while (oben - unten > 1 && !zuLang) {
        const std::size_t mitte = (unten + oben) / 2;
        zeigen(mitte);
        (eindeutig() ? oben : unten) = mitte;
    }
    zeigen(oben);
    if (zuLang)
        return std::nullopt;
    bewertung.Zaehlen();
    // Too hard with the fewest digits: the next digits of the order given too,
    // until the rating comes down to the range (more given digits never add a
    // solution, and they leave fewer cases to split).
    std::size_t gegeben = oben;
    while (gegeben < n && bewertung.ZuSchwer(text()))
        zeigen(++gegeben);
    // Each digit given is taken back where the puzzle stays unique without it
    // and, with a range asked, no harder than it allows; the last digit of the
    // fewest is needed for uniqueness and not tried.
    for (std::size_t i = gegeben == oben ? oben - 1 : gegeben; i-- > 0 && !zuLang;) {
        const auto k = static_cast<std::size_t>(reihenfolge[i]);
        gezeigt[k] = false;
        if (!eindeutig() || bewertung.ZuSchwer(text()))
            gezeigt[k] = true;
    }
    if (zuLang || !bewertung.Passt(text()))
        return std::nullopt;
    return text();
}

}  // namespace

std::optional<std::u32string> Beschriften(const TFormvorlage& vorlage, const TFormOptionen& optionen,
                                          TFormzufall& zufall, int& bewertet, const std::atomic<bool>* halt)
{
    if (optionen.Symbole == TSymbolart::Fragezeichen)
        return AlsGeruest(vorlage, optionen, zufall, bewertet, halt);
    return MitSymbolen(vorlage, optionen, zufall, bewertet, halt);
}
