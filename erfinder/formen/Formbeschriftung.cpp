// The symbols of an invented puzzle: letters, pictures, or a skeleton with given digits.

#include "Formbeschriftung.h"

#include <numeric>

#include "Formpruefung.h"
#include "Formzufall.h"
#include "Rechnungssuche.h"

namespace {

std::optional<std::u32string> MitSymbolen(const TFormvorlage& vorlage, const TFormOptionen& optionen,
                                           TFormzufall& zufall)
{
    if (!ZiffernErlaubt(vorlage, optionen.Regeln))
        return std::nullopt;
    const std::u32string symbole = SymbolZuordnung(optionen.Symbole, optionen.Regeln.Basis, zufall);
    const auto zeichen = [&](int zelle) { return symbole[vorlage.Ziffern[static_cast<std::size_t>(zelle)]]; };
    for (const std::u32string& gleichung : vorlage.Einzelgleichungen)
        if (VerraetSichAllein(MarkenErsetzen(gleichung, zeichen), optionen.Regeln))
            return std::nullopt;
    std::u32string text = Vorlagentext(vorlage, zeichen);
    if (Loesungszahl(text, vorlage.Form, optionen.Regeln) != 1)
        return std::nullopt;
    return text;
}

std::optional<std::u32string> AlsGeruest(const TFormvorlage& vorlage, const TFormOptionen& optionen,
                                         TFormzufall& zufall)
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
        const int zahl = zuLang ? Abgebrochen : Loesungszahl(text(), vorlage.Form, optionen.Regeln);
        zuLang = zahl == Abgebrochen;
        return zahl == 1;
    };
    const auto zeigen = [&](std::size_t bis) {
        for (std::size_t i = 0; i < n; ++i)
            gezeigt[static_cast<std::size_t>(reihenfolge[i])] = i < bis;
    };
    zeigen(0);
    if (eindeutig())
        return text();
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
    // The last digit of the prefix is needed; each one before it is tried.
    for (std::size_t i = oben - 1; i-- > 0 && !zuLang;) {
        const auto k = static_cast<std::size_t>(reihenfolge[i]);
        gezeigt[k] = false;
        if (!eindeutig())
            gezeigt[k] = true;
    }
    if (zuLang)
        return std::nullopt;
    return text();
}

}  // namespace

std::optional<std::u32string> Beschriften(const TFormvorlage& vorlage, const TFormOptionen& optionen,
                                          TFormzufall& zufall)
{
    if (optionen.Symbole == TSymbolart::Fragezeichen)
        return AlsGeruest(vorlage, optionen, zufall);
    return MitSymbolen(vorlage, optionen, zufall);
}
