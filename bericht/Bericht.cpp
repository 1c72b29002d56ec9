/*
 * Builds the German closing texts of a run from counts and durations, keeping no state.
 * Abschlussmeldung holds the wording for a finished search, as UTF-32 with a carriage return
 * between its halves; Schlussmeldung and EinzeiligeAbschlussmeldung convert it to UTF-8 and turn
 * that character into a line feed or a blank. A search stopped by the limit has its own wording in
 * Schlussmeldung.
 */
#include "Bericht.h"

#include <algorithm>

std::u32string Abschlussmeldung(std::int64_t loesungsZahl)
{
    if (loesungsZahl == 0)
        return U"Fertig mit der Suche!\rEs gibt KEINE Lösung.";
    if (loesungsZahl == 1)
        return U"Fertig mit der Arbeit!\rEs gibt genau eine Lösung.";
    return U"Fertig mit der Arbeit!\rEs gibt " + Zahltext(loesungsZahl) + U" Lösungen.";
}

// Schlussmeldung runs at every start of the companion; it calls nothing that the
// start's code order (cli/Startfolge.txt) does not list, so that the code of the
// start stays together.
std::string Schlussmeldung(std::uint64_t anzahl, bool mehrUebrig)
{
    if (mehrUebrig) {
        if (anzahl == 1)
            return "Angehalten nach der ersten Lösung (--hoechstens)!\nEs gibt mehr als eine Lösung.\n";
        const std::string zahl = std::to_string(anzahl);
        return "Angehalten nach " + zahl + " Lösungen (--hoechstens)!\nEs gibt mehr als " + zahl + " Lösungen.\n";
    }
    std::string meldung = NachUtf8(Abschlussmeldung(static_cast<std::int64_t>(anzahl)));
    // Replacing single bytes cannot damage the umlauts, as every byte of a multibyte UTF-8
    // character is above 0x7F.
    std::replace(meldung.begin(), meldung.end(), '\r', '\n');
    return meldung + "\n";
}

std::string EinzeiligeAbschlussmeldung(std::uint64_t anzahl)
{
    std::string meldung = NachUtf8(Abschlussmeldung(static_cast<std::int64_t>(anzahl)));
    std::replace(meldung.begin(), meldung.end(), '\r', ' ');
    return meldung;
}

std::u32string LaufzeitText(std::chrono::milliseconds dauer)
{
    const auto ms = std::max<std::int64_t>(0, dauer.count());
    const auto gefuellt = [](std::int64_t wert, std::size_t breite) {
        const std::u32string ziffern = Zahltext(wert);
        // The std::min keeps the unsigned subtraction from wrapping when the number is wider than
        // breite; it is then written in full.
        std::u32string text(breite - std::min(breite, ziffern.size()), U'0');
        text.append(ziffern);
        return text;
    };
    // 3725042 ms gives "Laufzeit 02.05.042": the 62 minutes wrap to 2, so full hours are dropped.
    std::u32string text(U"Laufzeit ");
    text.append(gefuellt(ms / 60000 % 60, 2));
    text.push_back(U'.');
    text.append(gefuellt(ms / 1000 % 60, 2));
    text.push_back(U'.');
    text.append(gefuellt(ms % 1000, 3));
    return text;
}

std::string Summenzeilen(std::chrono::milliseconds dauer, int symbolZahl)
{
    return NachUtf8(LaufzeitText(dauer)) + "\n" + NachUtf8(SymbolzahlText(symbolZahl)) + "\n";
}

std::string UngezeigteLoesungen(std::size_t anzahl, std::size_t gezeigt)
{
    if (gezeigt >= anzahl)
        return {};
    // Cannot wrap below zero, since the return above has taken gezeigt >= anzahl.
    const std::size_t weitere = anzahl - gezeigt;
    return "… und " + std::to_string(weitere) + (weitere == 1 ? " weitere Lösung" : " weitere Lösungen")
        + "; das Fenster zeigt die ersten " + std::to_string(gezeigt) + ".\n\n";
}
