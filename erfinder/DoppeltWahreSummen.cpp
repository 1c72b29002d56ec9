/*
 * Searches for sums of number words that hold as numbers and also have a solution as letter
 * puzzles. TZahlwortsuche prepares all words and their letter sets once; Finden then goes through
 * the sums, Waehlen splits each into ascending summands and drops branches with too many letters,
 * and Pruefen solves what remains and records it. Summe and Gewaehlt carry the current choice
 * between these methods. DoppeltWahrZeile turns a recorded result into a line of text.
 */
#include "DoppeltWahreSummen.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <variant>

#include "Rechnung.h"
#include "Rechnungssuche.h"
#include "Regeln.h"
#include "Summenrechnung.h"
#include "Vorschlag.h"

namespace {

// The tables of tens reach no further than 99. The arrays below have one slot more, so that a
// number is its own index and slot 0 stays unused.
constexpr int HoechsteZahl = 99;

// Expects 1 to 99, which Zahlwort ensures; the tables are indexed without a further check.
std::u32string DeutschesZahlwort(int zahl)
{
    static constexpr std::array<std::u32string_view, 20> bisZwanzig = {
        U"",         U"EINS",     U"ZWEI",     U"DREI",     U"VIER",     U"FÜNF",     U"SECHS",
        U"SIEBEN",   U"ACHT",     U"NEUN",     U"ZEHN",     U"ELF",      U"ZWÖLF",    U"DREIZEHN",
        U"VIERZEHN", U"FÜNFZEHN", U"SECHZEHN", U"SIEBZEHN", U"ACHTZEHN", U"NEUNZEHN"};
    // ß is a symbol of its own in this program; puzzle pages write DREISSIG.
    static constexpr std::array<std::u32string_view, 10> zehner = {
        U"", U"", U"ZWANZIG", U"DREISSIG", U"VIERZIG", U"FÜNFZIG", U"SECHZIG", U"SIEBZIG", U"ACHTZIG", U"NEUNZIG"};
    if (zahl < 20)
        return std::u32string(bisZwanzig[static_cast<std::size_t>(zahl)]);
    // The ones come first: 42 gives "ZWEI", "UND", "VIERZIG". For 40 the word starts as the empty
    // entry 0 and "UND" is left out.
    const int einer = zahl % 10;
    // einundzwanzig: "eins" only stands alone.
    std::u32string wort(einer == 1 ? U"EIN" : bisZwanzig[static_cast<std::size_t>(einer)]);
    if (einer > 0)
        wort.append(U"UND");
    wort.append(zehner[static_cast<std::size_t>(zahl / 10)]);
    return wort;
}

std::u32string EnglischesZahlwort(int zahl)
{
    static constexpr std::array<std::u32string_view, 20> bisZwanzig = {
        U"",         U"ONE",     U"TWO",     U"THREE",     U"FOUR",     U"FIVE",    U"SIX",
        U"SEVEN",    U"EIGHT",   U"NINE",    U"TEN",       U"ELEVEN",   U"TWELVE",  U"THIRTEEN",
        U"FOURTEEN", U"FIFTEEN", U"SIXTEEN", U"SEVENTEEN", U"EIGHTEEN", U"NINETEEN"};
    static constexpr std::array<std::u32string_view, 10> zehner = {
        U"", U"", U"TWENTY", U"THIRTY", U"FORTY", U"FIFTY", U"SIXTY", U"SEVENTY", U"EIGHTY", U"NINETY"};
    if (zahl < 20)
        return std::u32string(bisZwanzig[static_cast<std::size_t>(zahl)]);
    // Tens and ones are joined without a hyphen, which would otherwise count as a symbol: 42 gives
    // FORTYTWO. Entry 0 is empty, so 40 stays FORTY.
    std::u32string wort(zehner[static_cast<std::size_t>(zahl / 10)]);
    wort.append(bisZwanzig[static_cast<std::size_t>(zahl % 10)]);
    return wort;
}

// The letters of a word as a set: A-Z bits 0-25, Ä, Ö, Ü bits 26-28.
std::uint32_t Buchstaben(std::u32string_view wort)
{
    // A repeated letter sets the same bit again, so the number of set bits is the number of
    // different letters. The word tables above use no characters beyond these 29.
    std::uint32_t menge = 0;
    for (const char32_t z : wort) {
        if (z >= U'A' && z <= U'Z')
            menge |= 1u << (z - U'A');
        else if (z == U'Ä')
            menge |= 1u << 26;
        else if (z == U'Ö')
            menge |= 1u << 27;
        else if (z == U'Ü')
            menge |= 1u << 28;
    }
    return menge;
}

// Writes a hint in the form "E=4,S=1". A hint names a symbol by its index in the puzzle's symbols,
// so `rechnung` must be the one the hint was found for. The digit is written as one character,
// which fits 0 to 9 only.
std::u32string Hinweistext(const TRechnung& rechnung, const THinweis& hinweis)
{
    std::u32string text;
    for (const auto& [symbol, ziffer] : hinweis.Vorgaben) {
        if (!text.empty())
            text += U',';
        text += rechnung.Symbole[static_cast<std::size_t>(symbol)];
        text += U'=';
        text += static_cast<char32_t>(U'0' + ziffer);
    }
    return text;
}

class TZahlwortsuche {
public:
    TZahlwortsuche(TZahlsprache sprache, int minSummanden, int maxSummanden)
        : MinSummanden(minSummanden), MaxSummanden(maxSummanden)
    {
        for (int zahl = 1; zahl <= HoechsteZahl; ++zahl) {
            Woerter[static_cast<std::size_t>(zahl)] = Zahlwort(zahl, sprache);
            Mengen[static_cast<std::size_t>(zahl)] = Buchstaben(Woerter[static_cast<std::size_t>(zahl)]);
        }
    }

    std::vector<TDoppeltWahr> Finden()
    {
        // Starts at 2 = 1 + 1, the smallest sum of two summands. The letters of the sum's word are
        // in the set from the start, because they use up digits as well.
        for (Summe = 2; Summe <= HoechsteZahl; ++Summe)
            Waehlen(Summe, 1, Mengen[static_cast<std::size_t>(Summe)]);
        // Moves the results out of the object, which is therefore meant for one search.
        return std::move(Ergebnis);
    }

private:
    // Chooses the next summand, from `kleinster` on, for the `rest` still missing;
    // in ascending order, so that the puzzles come out ordered.
    void Waehlen(int rest, int kleinster, std::uint32_t menge)
    {
        // Tested before the upper limit, so that a choice of exactly MaxSummanden numbers that
        // meets the sum is still checked.
        if (rest == 0) {
            if (static_cast<int>(Gewaehlt.size()) >= MinSummanden)
                Pruefen();
            return;
        }
        const int schon = static_cast<int>(Gewaehlt.size());
        if (schon >= MaxSummanden)
            return;
        // Starting at `kleinster` yields each combination once, and a number may repeat: 4 is
        // found as 1+3 and 2+2, but not as 3+1.
        for (int zahl = kleinster; zahl <= rest; ++zahl) {
            // With summands of at least `zahl`, at most rest / zahl more fit.
            if (schon + rest / zahl < MinSummanden)
                break;
            const std::uint32_t neu = menge | Mengen[static_cast<std::size_t>(zahl)];
            // Different letters need different digits, and there are ten. The set only grows
            // further down, so the whole branch can go; a larger number may bring fewer new
            // letters, hence continue.
            if (std::popcount(neu) > 10)
                continue;
            Gewaehlt.push_back(zahl);
            Waehlen(rest - zahl, zahl, neu);
            // Restores the choice for the next number, so Gewaehlt is empty again after each sum.
            Gewaehlt.pop_back();
        }
    }

    void Pruefen()
    {
        // The puzzle as its entry's text, and as the engine's puzzle built from the
        // same words (not read back from the text).
        std::u32string text;
        std::vector<std::u32string_view> summanden;
        for (const int zahl : Gewaehlt) {
            if (!text.empty())
                text += U'+';
            text += Woerter[static_cast<std::size_t>(zahl)];
            summanden.push_back(Woerter[static_cast<std::size_t>(zahl)]);
        }
        text += U'=';
        text += Woerter[static_cast<std::size_t>(Summe)];
        const TRechnung rechnung = Summenrechnung(summanden, Woerter[static_cast<std::size_t>(Summe)]);
        const auto vorbereitet = RechnungVorbereiten(rechnung, TRegeln{});
        // A puzzle that could not be prepared is skipped silently. Only past this test may the
        // prepared puzzle be taken from the variant's first place.
        if (!std::holds_alternative<std::shared_ptr<const TVorbereiteteRechnung>>(vorbereitet))
            return;
        const TRechnungsLoesungen loesungen = RechnungLoesen(*std::get<0>(vorbereitet));
        // The numbers add up, but no assignment of digits does, so the sum is true in one sense
        // only.
        if (loesungen.Anzahl() == 0)
            return;

        TDoppeltWahr aufgabe;
        aufgabe.Summanden = Gewaehlt;
        aufgabe.Summe = Summe;
        aufgabe.Aufgabe = text;
        aufgabe.Loesungen = loesungen.Anzahl();
        if (loesungen.Anzahl() > 1) {
            // Several solutions call for hints, and the largest size_t as limit asks for them
            // without a cap.
            const TVorschlaege vorschlaege =
                VorschlaegeFinden(loesungen, rechnung.Symbole, std::numeric_limits<std::size_t>::max());
            // Pairs serve only when no single hint was found. If there are none either, Paare is
            // still true and Vorschlaege stays empty, which DoppeltWahrZeile reports as having no
            // hints.
            aufgabe.Paare = vorschlaege.Einzeln.empty();
            for (const THinweis& h : aufgabe.Paare ? vorschlaege.Paare : vorschlaege.Einzeln)
                aufgabe.Vorschlaege.push_back(Hinweistext(rechnung, h));
        }
        Ergebnis.push_back(std::move(aufgabe));
    }

    const int MinSummanden;
    const int MaxSummanden;
    std::array<std::u32string, HoechsteZahl + 1> Woerter;
    std::array<std::uint32_t, HoechsteZahl + 1> Mengen{};
    int Summe = 0;
    // The summands chosen so far, in ascending order; Waehlen uses it as a stack and Pruefen
    // copies it into the result.
    std::vector<int> Gewaehlt;
    std::vector<TDoppeltWahr> Ergebnis;
};

}  // namespace

std::u32string Zahlwort(int zahl, TZahlsprache sprache)
{
    // Guards the table lookups of both languages; a number outside 1 to 99 gives an empty word.
    if (zahl < 1 || zahl > HoechsteZahl)
        return {};
    return sprache == TZahlsprache::Deutsch ? DeutschesZahlwort(zahl) : EnglischesZahlwort(zahl);
}

std::vector<TDoppeltWahr> DoppeltWahreFinden(TZahlsprache sprache, int minSummanden, int maxSummanden)
{
    // Fewer than two summands would let a number stand as its own sum; impossible limits give an
    // empty result.
    if (minSummanden < 2 || maxSummanden < minSummanden)
        return {};
    return TZahlwortsuche(sprache, minSummanden, maxSummanden).Finden();
}

std::u32string DoppeltWahrZeile(const TDoppeltWahr& aufgabe)
{
    std::u32string zeile = aufgabe.Aufgabe + U"  ";
    // to_string yields only ASCII digits here, so each char can be widened to a code point
    // directly.
    for (const char z : std::to_string(aufgabe.Loesungen))
        zeile += static_cast<char32_t>(z);
    zeile += aufgabe.Loesungen == 1 ? U" Lösung" : U" Lösungen";
    // Hints are worked out only for several solutions, so the line ends here for a unique one.
    if (aufgabe.Loesungen <= 1)
        return zeile;
    if (aufgabe.Vorschlaege.empty())
        return zeile + U"  keine Vorschläge";
    zeile += aufgabe.Paare ? U"  Paare:" : U"  Vorschläge:";
    for (const auto& hinweis : aufgabe.Vorschlaege) {
        zeile += U' ';
        zeile += hinweis;
    }
    return zeile;
}
