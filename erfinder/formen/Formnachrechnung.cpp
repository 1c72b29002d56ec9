/*
 * Reads the text of an invented puzzle back in and solves it under the given rules, and holds the
 * default sizes of each form.
 */
#include "Formnachrechnung.h"

#include <variant>

TZahlenraetsel FormLesen(const std::u32string& text, TForm form)
{
    auto gelesen = form == TForm::Gitter ? GitterLesen(text) : SchriftlichLesen(text);
    // Holds a puzzle only if the reader accepted the text; otherwise std::get throws
    // std::bad_variant_access.
    return std::get<TZahlenraetsel>(std::move(gelesen));
}

TNachgerechneteForm FormNachrechnen(const std::u32string& text, TForm form, const TRegeln& regeln,
                                    std::size_t grenze)
{
    TNachgerechneteForm geloest{FormLesen(text, form), {}};
    const auto vorbereitet = RechnungVorbereiten(geloest.Raetsel.Rechnung, regeln);
    geloest.Loesung = RechnungLoesen(*std::get<0>(vorbereitet), grenze);
    return geloest;
}

void FormGroessenVorgeben(TFormOptionen& optionen)
{
    // Only the sizes the form uses are overwritten, so a grid keeps its Erste and Zweite.
    switch (optionen.Form) {
    case TForm::Gitter: optionen.Stellen = {2, 3}; break;
    case TForm::Division:
        optionen.Erste = {4, 5};
        optionen.Zweite = {2, 2};
        break;
    case TForm::Multiplikation:
        optionen.Erste = {3, 3};
        optionen.Zweite = {2, 2};
        break;
    }
}
