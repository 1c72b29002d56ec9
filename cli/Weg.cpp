/*
 * Looks at a puzzle's text, before any reading, to tell which search fits it and where a refused
 * text goes wrong. IstWortaddition checks the loose shape, and IstGenaueWortaddition starts from
 * it and adds that no word is empty and that one word follows the "=". AblehnungsOrt scans a text
 * twice, for its symbols and then for its word lengths, and reports the first column that breaks a
 * bound.
 */
#include "Weg.h"

#include <algorithm>
#include <cstdint>

#include "Gleichung.h"
#include "Rechnung.h"
#include "Text.h"

bool IstWortaddition(std::u32string_view text)
{
    int gleich = 0;
    bool wortVorher = false;   // the last character that was no blank belongs to a word
    // Matters only when the next character belongs to a word: "A B" is refused, while "A + B"
    // passes because the operator clears wortVorher.
    bool leerDazwischen = false;
    for (const char32_t zeichen : text) {
        if (IstLeerzeichen(zeichen)) {
            leerDazwischen = true;
            continue;
        }
        const bool operatorZeichen = zeichen == U'+' || zeichen == U'=';
        if (!operatorZeichen) {
            if ((zeichen >= U'0' && zeichen <= U'9') || zeichen == U'?' || IstRechenzeichen(zeichen))
                return false;
            if (wortVorher && leerDazwischen)
                return false;  // two words with only a blank between them
        }
        // The count rises only for "=", as the first test guards the increment. A text without any
        // "=" passes here.
        if (zeichen == U'=' && ++gleich > 1)
            return false;
        wortVorher = !operatorZeichen;
        leerDazwischen = false;
    }
    // "!=" is a relation, not a word ending in "!".
    return text.find(U"!=") == std::u32string_view::npos;
}

bool IstGenaueWortaddition(std::u32string_view text)
{
    if (!IstWortaddition(text))
        return false;
    // As if an operator stood before the first word: an operator right after an
    // operator, or at either end, leaves a word empty.
    bool operatorVorher = true;
    bool rechts = false;
    for (const char32_t zeichen : text) {
        if (IstLeerzeichen(zeichen))
            continue;
        const bool operatorZeichen = zeichen == U'+' || zeichen == U'=';
        // Once "=" has been seen a further "+" is refused, so "A=B+C" fails although its words are
        // all filled.
        if (operatorZeichen && (operatorVorher || (zeichen == U'+' && rechts)))
            return false;
        rechts = rechts || zeichen == U'=';
        operatorVorher = operatorZeichen;
    }
    // "A+B" fails for want of "=", "A+B=" because it ends on an operator, and an empty text
    // because `rechts` was never set.
    return rechts && !operatorVorher;
}

std::optional<std::u32string> AblehnungsOrt(std::u32string_view text)
{
    // The addition's own bounds, in the order it checks them.
    std::u32string symbole;
    // Each new symbol is noted once, so the text is refused at the first appearance of the one too
    // many. Columns count from 1 and include blanks and operators.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t zeichen = text[i];
        if (IstLeerzeichen(zeichen) || zeichen == U'+' || zeichen == U'=' || symbole.find(zeichen) != std::u32string::npos)
            continue;
        symbole.push_back(zeichen);
        if (symbole.size() > static_cast<std::size_t>(MaxSymbole)) {
            std::u32string meldung = Angefuehrt(std::u32string_view(&zeichen, 1));
            meldung += U" ist das " + Zahltext(static_cast<std::int64_t>(symbole.size()))
                + U". Symbol; eine Addition von Wörtern hat höchstens " + Zahltext(MaxSymbole) + U".";
            return SpaltenAngabe(TLesefehler{i + 1, meldung});
        }
    }
    // Without a further separator `ende` becomes the text's length, which ends the loop. For
    // "AB+C" the words span 0 to 2 and 3 to 4; adjacent separators give a length of 0, which
    // passes.
    for (std::size_t anfang = 0; anfang < text.size();) {
        const auto ende = std::min(text.find_first_of(U"+= \t", anfang), text.size());
        if (ende - anfang > static_cast<std::size_t>(MaxBuchstaben))
            return SpaltenAngabe(TLesefehler{anfang + 1, U"Dieses Wort hat "
                                                             + Zahltext(static_cast<std::int64_t>(ende - anfang))
                                                             + U" Buchstaben; kürzen oder teilen."});
        anfang = ende + 1;
    }
    return std::nullopt;
}

std::u32string OhneLeerzeichen(std::u32string_view text)
{
    std::u32string ergebnis;
    for (const char32_t zeichen : text)
        if (!IstLeerzeichen(zeichen))
            ergebnis.push_back(zeichen);
    return ergebnis;
}
