// alphametik: the command-line companion of Knobelkäfig. Solves alphametics with
// the same search and prints the same report that the window's output box shows.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Eintrag.h"
#include "Loeser.h"
#include "Sammlung.h"
#include "Text.h"

namespace {

constexpr int StatusAbgelehnt = 2;

constexpr std::string_view Hilfetext =
    "Aufruf:\n"
    "  alphametik SUMMAND... = SUMME     löst SUMMAND + ... = SUMME\n"
    "  alphametik \"SEND+MORE=MONEY\"     löst eine Aufgabe in Listenschreibweise\n"
    "  alphametik                       liest Aufgaben zeilenweise von der Standardeingabe\n"
    "  alphametik --liste               gibt die eingebaute Aufgabensammlung aus\n"
    "  alphametik --help                zeigt diese Hilfe\n"
    "\n"
    "Jeder Buchstabe steht für eine Ziffer, verschiedene Buchstaben für verschiedene\n"
    "Ziffern, kein Wort beginnt mit 0; höchstens 10 verschiedene Zeichen, höchstens\n"
    "15 Buchstaben je Wort. Alle Zuordnungen werden durchsucht.\n"
    "\n"
    "Ausgabe: für jede Aufgabe der Bericht des Programms (alle Lösungen, Laufzeit,\n"
    "Anzahl Symbole) auf der Standardausgabe, die Abschlussmeldung auf der\n"
    "Standardfehlerausgabe. Eingabezeilen mit \"//\" (Gruppenköpfe) werden übersprungen.\n"
    "\n"
    "Rückgabewert: 0, wenn jede Aufgabe gelöst wurde; 2, wenn eine abgelehnt wurde.\n";

void Schreiben(std::FILE* ziel, std::u32string_view zeile)
{
    const std::string bytes = NachUtf8(zeile) + "\n";
    std::fwrite(bytes.data(), 1, bytes.size(), ziel);
}

// Solves one puzzle and prints its report as it is found: each solution block
// as soon as the search meets it, the completion message and summary after.
// Returns false when the puzzle was refused.
bool Loesen(const std::vector<std::u32string>& summanden, const std::u32string& summe)
{
    const auto startzeit = std::chrono::steady_clock::now();
    TLoeser lauf;
    auto fehler = lauf.Vorbereiten(summanden, summe);
    if (!fehler)
        fehler = lauf.WortTabellenBauen();
    if (fehler) {
        std::fflush(stdout);
        Schreiben(stderr, *fehler);
        return false;
    }
    lauf.LaufBeginnen();
    lauf.LoesungGemeldet = [&lauf](std::int32_t nummer) {
        const TProtokoll& protokoll = *lauf.Protokoll;
        const std::size_t erste = static_cast<std::size_t>(nummer - 1) * protokoll.ZeilenJeLoesung();
        for (std::size_t i = erste; i < erste + protokoll.ZeilenJeLoesung(); ++i)
            Schreiben(stdout, protokoll.Zeile(i));
    };
    lauf.Permutieren(lauf.SymbolZahl(), 10);
    const auto endzeit = std::chrono::steady_clock::now();

    std::fflush(stdout);
    std::u32string meldung = Abschlussmeldung(lauf.LoesungsZahl);
    for (auto& zeichen : meldung)
        if (zeichen == U'\r')
            zeichen = U'\n';
    Schreiben(stderr, meldung);

    lauf.Laufbericht(std::chrono::round<std::chrono::milliseconds>(endzeit - startzeit));
    const TProtokoll& protokoll = *lauf.Protokoll;
    for (std::size_t i = protokoll.LoesungsZeilen(); i < protokoll.ZeilenZahl(); ++i)
        Schreiben(stdout, protokoll.Zeile(i));
    std::fflush(stdout);
    return true;
}

bool EintragLoesen(const std::u32string& eintrag)
{
    const TEintragTeile teile = EintragZerlegen(eintrag);
    return Loesen(teile.Summanden, teile.Summe);
}

int Nutzungsfehler(std::string_view meldung)
{
    std::cerr << "alphametik: " << meldung << "\nMehr mit: alphametik --help\n";
    return StatusAbgelehnt;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<std::u32string> argumente;
    for (int i = 1; i < argc; ++i) {
        auto argument = AusUtf8(argv[i]);
        if (!argument)
            return Nutzungsfehler("Argument ist kein gültiges UTF-8.");
        argumente.push_back(std::move(*argument));
    }

    if (argumente.size() == 1 && (argumente[0] == U"--help" || argumente[0] == U"-h")) {
        std::cout << Hilfetext;
        return 0;
    }
    if (argumente.size() == 1 && argumente[0] == U"--liste") {
        for (const auto& eintrag : Sammlung())
            Schreiben(stdout, eintrag);
        return 0;
    }
    for (const auto& argument : argumente)
        if (argument.size() > 1 && argument.starts_with(U"--"))
            return Nutzungsfehler("Unbekannte Option " + NachUtf8(argument));

    if (argumente.empty()) {
        bool alleGeloest = true;
        std::string zeile;
        while (std::getline(std::cin, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            const auto eintrag = AusUtf8(zeile);
            if (!eintrag) {
                std::cerr << "alphametik: Eingabezeile ist kein gültiges UTF-8.\n";
                alleGeloest = false;
                continue;
            }
            if (eintrag->empty() || IstKopfzeile(*eintrag))
                continue;
            alleGeloest = EintragLoesen(*eintrag) && alleGeloest;
        }
        return alleGeloest ? 0 : StatusAbgelehnt;
    }

    if (argumente.size() == 1)
        return EintragLoesen(argumente[0]) ? 0 : StatusAbgelehnt;

    // Summand words, "=", the sum word; a lone "+" between words is allowed.
    std::vector<std::u32string> summanden;
    std::size_t i = 0;
    for (; i < argumente.size() && argumente[i] != U"="; ++i)
        if (argumente[i] != U"+")
            summanden.push_back(argumente[i]);
    if (i + 2 != argumente.size())
        return Nutzungsfehler("Erwartet: SUMMAND... = SUMME");
    return Loesen(summanden, argumente[i + 1]) ? 0 : StatusAbgelehnt;
}
