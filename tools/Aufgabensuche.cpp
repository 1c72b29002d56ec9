// Searches for new puzzles for the built-in collection and re-checks the ones
// that were made up for it.
//
//   aufgabensuche saetze        the typed English sentences and sayings, and the
//                               sentence frames filled from their word lists; the
//                               last word of a sentence is the sum
//   aufgabensuche oz            2 to 4 names of the Oz books, summing to another
//   aufgabensuche maler         2 to 4 painters' surnames summing to ARTISTS
//   aufgabensuche malersummen   2 or 3 painters' surnames summing to another painter
//   aufgabensuche bibel         2 to 4 biblical names summing to a biblical word
//   aufgabensuche mathematik    2 to 5 terms of genetics summing to SPECIES or GENETIC
// (the word lists of these five are the files in tools/wortlisten; the search is
// the puzzle inventor's, as alphametik --erfinden runs it, with distinct summands)
//   aufgabensuche deutsch       2 to 8 German number words whose addition is also
//                               true in numbers
//   aufgabensuche pruefen       re-checks every made-up puzzle of the collection
//   aufgabensuche zaehlen E...  prints the number of solutions of each entry E
//
// Every search prints, one per line in UTF-8, the candidates that make a valid
// entry, are not yet in the collection and have exactly one solution. Solutions
// are counted with the program's own solver; a candidate is dropped as soon as a
// second solution turns up. The searches print far more than the collection
// needs (the painters' sums print tens of thousands); the
// made-up puzzles were chosen from their output by hand, for well-known names,
// sensible sentences and variety.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Eintrag.h"
#include "Erfinder.h"
#include "Gleichung.h"
#include "Sammlung.h"
#include "Loesungssuche.h"
#include "Text.h"
#include "Wortlisten.h"
#include "Wortvorrat.h"

namespace {

using TWoerter = std::vector<std::u32string>;

std::u32string Wort(std::string_view utf8)
{
    const auto wort = AusUtf8(utf8);
    if (!wort) {
        std::fprintf(stderr, "kein UTF-8: %.*s\n", static_cast<int>(utf8.size()), utf8.data());
        std::exit(2);
    }
    return *wort;
}

template <std::size_t N>
TWoerter Woerter(const std::string_view (&liste)[N])
{
    TWoerter woerter;
    for (auto w : liste)
        woerter.push_back(Wort(w));
    return woerter;
}

bool IstBuchstabe(char32_t z)
{
    return (z >= U'A' && z <= U'Z') || z == U'Ä' || z == U'Ö' || z == U'Ü';
}

// Bit of a letter: A..Z are bits 0..25, Ä, Ö, Ü bits 26..28.
std::uint32_t Bit(char32_t z)
{
    if (z == U'Ä')
        return 1u << 26;
    if (z == U'Ö')
        return 1u << 27;
    if (z == U'Ü')
        return 1u << 28;
    return 1u << (z - U'A');
}

std::uint32_t Buchstabenmaske(const std::u32string& wort)
{
    std::uint32_t maske = 0;
    for (char32_t z : wort)
        maske |= Bit(z);
    return maske;
}

// The rules for a built-in puzzle: capitals and umlauts only, 2 to 18 summands,
// words of 1 to 14 letters, at most 10 distinct letters.
bool GueltigerEintrag(const TWoerter& summanden, const std::u32string& summe)
{
    if (summanden.size() < 2 || summanden.size() > 18)
        return false;
    std::uint32_t maske = 0;
    auto wortPasst = [&maske](const std::u32string& w) {
        if (w.empty() || w.size() > 14)
            return false;
        for (char32_t z : w) {
            if (!IstBuchstabe(z))
                return false;
            maske |= Bit(z);
        }
        return true;
    };
    if (!std::all_of(summanden.begin(), summanden.end(), wortPasst) || !wortPasst(summe))
        return false;
    return std::popcount(maske) <= 10;
}

// Number of solutions, counted up to `grenze` (exact below it); -1 when the
// solver refuses the puzzle.
int Loesungszahl(const TWoerter& summanden, const std::u32string& summe, int grenze)
{
    std::u32string symbole;
    const auto aufnehmen = [&symbole](std::u32string_view wort) {
        for (const char32_t z : wort)
            if (symbole.find(z) == std::u32string::npos)
                symbole.push_back(z);
        return wort.size() <= static_cast<std::size_t>(MaxBuchstaben);
    };
    bool passt = !summanden.empty() && !summe.empty();
    for (const auto& summand : summanden)
        passt = aufnehmen(summand) && passt;
    passt = aufnehmen(summe) && passt;
    if (!passt || symbole.size() > static_cast<std::size_t>(MaxSymbole))
        return -1;
    std::vector<TWort> woerter;
    for (const auto& summand : summanden)
        woerter.push_back(WortTabelle(summand, symbole));
    woerter.push_back(WortTabelle(summe, symbole));
    return LoesungsZahl(woerter, static_cast<int>(symbole.size()), grenze);
}

// A word list of tools/wortlisten, read as alphametik --erfinden reads it.
TWoerter Wortliste(const char* name)
{
    std::ifstream datei(std::string(WORTLISTEN) + "/" + name);
    if (!datei) {
        std::fprintf(stderr, "Wortliste %s fehlt\n", name);
        std::exit(2);
    }
    TWortvorrat vorrat;
    for (std::string zeile; std::getline(datei, zeile);)
        vorrat.ZeileNehmen(zeile);
    return vorrat.Woerter();
}

struct TSuche {
    std::set<std::u32string> bekannt;  // entries already in the collection or printed
    long geprueft = 0;
    long gefunden = 0;

    TSuche()
    {
        for (const auto& e : Sammlung())
            bekannt.insert(e);
    }

    // Prints the candidate when it is a new valid entry with exactly one solution.
    bool Pruefen(const TWoerter& summanden, const std::u32string& summe)
    {
        if (!GueltigerEintrag(summanden, summe))
            return false;
        const auto eintrag = EintragBilden(summanden, summe);
        if (bekannt.contains(eintrag))
            return false;
        ++geprueft;
        if (Loesungszahl(summanden, summe, 2) != 1)
            return false;
        bekannt.insert(eintrag);
        ++gefunden;
        std::printf("%s\n", NachUtf8(eintrag).c_str());
        std::fflush(stdout);
        return true;
    }

    // Prints an entry that the inventor found, when it is a new valid entry.
    void Aufnehmen(const std::u32string& eintrag)
    {
        const auto teile = EintragZerlegen(eintrag);
        if (!GueltigerEintrag(teile.Summanden, teile.Summe) || !bekannt.insert(eintrag).second)
            return;
        ++gefunden;
        std::printf("%s\n", NachUtf8(eintrag).c_str());
        std::fflush(stdout);
    }

    void Bericht() const { std::fprintf(stderr, "%ld gelöst, %ld mit genau einer Lösung\n", geprueft, gefunden); }
};

// Every choice of minZahl..maxZahl distinct summands from the list with every sum
// from `summen` (the list itself when empty): the inventor's search on all cores.
void Kombinieren(TSuche& suche, const TWoerter& woerter, const TWoerter& summen, int minZahl, int maxZahl)
{
    TErfinderOptionen optionen;
    optionen.MinSummanden = minZahl;
    optionen.MaxSummanden = maxZahl;
    optionen.Verschieden = true;
    optionen.Summen = summen;
    const auto stand = Erfinden(woerter, optionen, [&suche](const std::u32string& e) { suche.Aufnehmen(e); });
    suche.geprueft += static_cast<long>(stand.Kandidaten);
}

// Reads a sentence as a puzzle: the words before the last are the summands, the
// last word is the sum. A "*" stands for `stern`, a "+" for `plus`.
void SatzPruefen(TSuche& suche, std::string_view satz, const std::u32string& stern = {},
                 const std::u32string& plus = {})
{
    TWoerter woerter;
    std::string_view rest = satz;
    while (!rest.empty()) {
        const auto blank = rest.find(' ');
        const auto wort = rest.substr(0, blank);
        woerter.push_back(wort == "*" ? stern : wort == "+" ? plus : Wort(wort));
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    }
    const std::u32string summe = woerter.back();
    woerter.pop_back();
    suche.Pruefen(woerter, summe);
}

void SaetzePruefen(TSuche& suche)
{
    for (auto satz : Saetze)
        SatzPruefen(suche, satz);
    const auto hauptwoerter = Woerter(Hauptwoerter);
    const auto eigenschaften = Woerter(Eigenschaften);
    for (auto muster : Satzmuster) {
        const bool mitPlus = muster.find('+') != std::string_view::npos;
        for (const auto& h : hauptwoerter) {
            if (!mitPlus) {
                SatzPruefen(suche, muster, h);
                continue;
            }
            for (const auto& e : eigenschaften)
                SatzPruefen(suche, muster, h, e);
        }
    }
}

// Sums of 2 to 8 German number words (in rising order, repeats allowed) whose
// numbers add up to the number that the sum word names, so that each puzzle is
// a true sum in words as well as in letters.
void DeutscheZahlen(TSuche& suche)
{
    const auto zahlen = Woerter(Zahlwoerter);
    const std::size_t n = zahlen.size();  // word i names the number i
    TWoerter gewaehlt;
    std::function<void(std::size_t, std::size_t, std::uint32_t)> weiter = [&](std::size_t ab, std::size_t wert,
                                                                             std::uint32_t maske) {
        if (gewaehlt.size() >= 2 && wert < n && std::popcount(maske | Buchstabenmaske(zahlen[wert])) <= 10)
            suche.Pruefen(gewaehlt, zahlen[wert]);
        if (gewaehlt.size() == 8)
            return;
        for (std::size_t i = std::max<std::size_t>(ab, 1); wert + i < n; ++i) {
            const std::uint32_t neu = maske | Buchstabenmaske(zahlen[i]);
            if (std::popcount(neu) > 10)
                continue;
            gewaehlt.push_back(zahlen[i]);
            weiter(i, wert + i, neu);
            gewaehlt.pop_back();
        }
    };
    weiter(0, 0, 0);
}

// Re-checks the made-up puzzles: each valid, once in the collection, and with
// exactly one solution. Exits with 1 when one fails.
int Erdachte()
{
    int fehler = 0;
    for (const auto& eintrag : ErdachteAufgaben()) {
        const auto teile = EintragZerlegen(eintrag);
        const auto vorkommen = std::count(Sammlung().begin(), Sammlung().end(), eintrag);
        const bool gueltig = GueltigerEintrag(teile.Summanden, teile.Summe);
        const int loesungen = Loesungszahl(teile.Summanden, teile.Summe, 3);
        const bool gut = gueltig && vorkommen == 1 && loesungen == 1;
        std::printf("%s %s (%d Lösung%s, %ld-mal in der Sammlung)\n", gut ? "gut   " : "FEHLER",
                    NachUtf8(eintrag).c_str(), loesungen, loesungen == 1 ? "" : "en", static_cast<long>(vorkommen));
        if (!gut)
            ++fehler;
    }
    std::printf("%zu erdachte Aufgaben, %d fehlerhaft\n", ErdachteAufgaben().size(), fehler);
    return fehler == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view art = argc > 1 ? argv[1] : "";
    TSuche suche;
    if (art == "saetze")
        SaetzePruefen(suche);
    else if (art == "oz")
        Kombinieren(suche, Wortliste("oz.txt"), {}, 2, 4);
    else if (art == "maler")
        Kombinieren(suche, Wortliste("maler.txt"), {U"ARTISTS"}, 2, 4);
    else if (art == "malersummen")
        Kombinieren(suche, Wortliste("maler.txt"), {}, 2, 3);
    else if (art == "bibel")
        Kombinieren(suche, Wortliste("bibel.txt"), Wortliste("bibel-summen.txt"), 2, 4);
    else if (art == "mathematik")
        Kombinieren(suche, Wortliste("genetik.txt"), {U"SPECIES", U"GENETIC"}, 2, 5);
    else if (art == "deutsch")
        DeutscheZahlen(suche);
    else if (art == "pruefen")
        return Erdachte();
    else if (art == "zaehlen") {
        for (int i = 2; i < argc; ++i) {
            const auto teile = EintragZerlegen(Wort(argv[i]));
            std::printf("%s %d\n", argv[i], Loesungszahl(teile.Summanden, teile.Summe, 1000000));
        }
        return 0;
    }
    else {
        std::fprintf(stderr,
                     "Aufruf: aufgabensuche saetze|oz|maler|malersummen|bibel|mathematik|deutsch|pruefen|zaehlen\n");
        return 2;
    }
    suche.Bericht();
    return 0;
}
