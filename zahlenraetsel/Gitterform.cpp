/*
 * Turns the fields of a 3 × 3 grid into five lines of text and back, and finds the field that
 * belongs to a place in that text. GitterTextBilden records the place of each field while it
 * writes the lines, and FeldAn searches these records, relying on the order in which they were
 * added. GitterFelderLesen goes the other way and looks only at the tokens of a line, so a grid
 * need not be aligned to be read. Both directions number the cells row by row, as row * 3 +
 * column.
 */
#include "Gitterform.h"

#include <algorithm>

namespace {

std::u32string Getrimmt(std::u32string_view text)
{
    const auto blank = [](char32_t z) { return z == U' ' || z == U'\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::u32string(text);
}

// Several spellings fold into one operator, so a "·" that is read comes out as "×" when the grid
// is written again. "=" gives nullopt like a letter does, so callers have to test for it
// themselves.
std::optional<TRechenzeichen> RechenzeichenAus(char32_t zeichen)
{
    switch (zeichen) {
    case U'+': return TRechenzeichen::Plus;
    case U'-': case U'−': case U'–': return TRechenzeichen::Minus;
    case U'*': case U'×': case U'·': case U'⋅': return TRechenzeichen::Mal;
    case U'/': case U':': case U'÷': return TRechenzeichen::Durch;
    default: return std::nullopt;
    }
}

struct TToken {
    std::u32string Text;
    bool Zeichen = false;  // an operator or "="
};

// Blanks and signs end a cell, and a sign needs no blanks around it: "AB+C = D" gives AB, +, C, =,
// D. An empty cell leaves no token at all.
std::vector<TToken> Tokens(std::u32string_view zeile)
{
    std::vector<TToken> tokens;
    // True only while the last token is a cell that can still grow, so back() below never meets an
    // empty list.
    bool inZelle = false;
    for (const char32_t z : zeile) {
        if (z == U' ' || z == U'\t' || z == U'\r') {
            inZelle = false;
        } else if (z == U'=' || RechenzeichenAus(z)) {
            tokens.push_back({std::u32string(1, z), true});
            inZelle = false;
        } else {
            if (!inZelle)
                tokens.push_back({});
            tokens.back().Text.push_back(z);
            inZelle = true;
        }
    }
    return tokens;
}

}  // namespace

// Each character returned here is one that RechenzeichenAus accepts for the same operator, which
// lets a written grid be read back unchanged.
char32_t ZeichenVon(TRechenzeichen zeichen)
{
    switch (zeichen) {
    case TRechenzeichen::Plus: return U'+';
    case TRechenzeichen::Minus: return U'−';
    case TRechenzeichen::Mal: return U'×';
    case TRechenzeichen::Durch: return U':';
    }
    return U'+';
}

TGitterText GitterTextBilden(const TGitterFelder& felder)
{
    std::array<std::u32string, 9> zellen;
    for (std::size_t i = 0; i < zellen.size(); ++i)
        zellen[i] = Getrimmt(felder.Zellen[i]);
    // A column is at least 1 wide, even if its cells are all empty; otherwise (breite[s] - 1) / 2
    // below would wrap around.
    std::array<std::size_t, 3> breite{};
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t z = 0; z < 3; ++z)
            breite[s] = std::max({breite[s], zellen[z * 3 + s].size(), std::size_t{1}});
    // Column s begins at anfang[s] (from 0): the cells are joined by " op " and " = ".
    const std::array<std::size_t, 3> anfang{0, breite[0] + 3, breite[0] + breite[1] + 6};

    TGitterText ergebnis;
    const auto zeilenlinie = [&](std::size_t zeile, std::size_t gitterzeile) {
        std::u32string linie;
        for (std::size_t s = 0; s < 3; ++s) {
            const std::u32string& zelle = zellen[gitterzeile * 3 + s];
            if (s == 1) {
                linie += U' ';
                linie += ZeichenVon(felder.Zeilenzeichen[gitterzeile]);
                linie += U' ';
                // The operator and a blank are already in the line, so size() - 1 is the
                // operator's column counted from 1: after "ABC + " the size is 6 and the "+"
                // stands in column 5.
                ergebnis.Stellen.push_back({9 + static_cast<int>(gitterzeile), zeile, linie.size() - 1, linie.size() - 1});
            } else if (s == 2) {
                linie += U" = ";
            }
            linie.append(breite[s] - zelle.size(), U' ');
            // Must come before the cell is appended, since size() + 1 is then its first column. An
            // empty cell still gets a place one column wide, just past its padding.
            ergebnis.Stellen.push_back({static_cast<int>(gitterzeile * 3 + s), zeile, linie.size() + 1,
                                        linie.size() + std::max<std::size_t>(zelle.size(), 1)});
            linie += zelle;
        }
        ergebnis.Text += linie + U'\n';
    };
    const auto zeichenlinie = [&](std::size_t zeile, const std::array<char32_t, 3>& zeichen, bool felderDarin) {
        std::u32string linie;
        for (std::size_t s = 0; s < 3; ++s) {
            // Widths 3, 3 and 4 give the starts 0, 6 and 12 and the signs at 1, 7 and 13, counted
            // from 0. In an even width the sign stands left of the middle.
            const std::size_t stelle = anfang[s] + (breite[s] - 1) / 2;
            linie.append(stelle - linie.size(), U' ');
            linie += zeichen[s];
            if (felderDarin)
                ergebnis.Stellen.push_back({12 + static_cast<int>(s), zeile, stelle + 1, stelle + 1});
        }
        ergebnis.Text += linie + U'\n';
    };
    // The line numbers passed here must match the order of the calls, because each call appends
    // its line to the text.
    zeilenlinie(1, 0);
    zeichenlinie(2, {ZeichenVon(felder.Spaltenzeichen[0]), ZeichenVon(felder.Spaltenzeichen[1]),
                     ZeichenVon(felder.Spaltenzeichen[2])}, true);
    zeilenlinie(3, 1);
    zeichenlinie(4, {U'=', U'=', U'='}, false);
    zeilenlinie(5, 2);
    return ergebnis;
}

int FeldAn(const TGitterText& text, std::size_t zeile, std::size_t spalte)
{
    int feld = -1;
    for (const TFeldStelle& stelle : text.Stellen) {
        if (stelle.Zeile != zeile)
            continue;
        // The first place on the line is taken even if it starts further right, so the padding
        // before the first cell leads to that cell.
        if (feld < 0 || stelle.Von <= spalte)
            feld = stelle.Feld;
        if (spalte <= stelle.Bis && stelle.Von <= spalte)
            return stelle.Feld;
    }
    return feld;
}

std::optional<TGitterFelder> GitterFelderLesen(std::u32string_view text)
{
    std::vector<std::u32string_view> zeilen;
    std::size_t anfang = 0;
    // With "<=" a text that ends in a line feed yields one more, empty line, which is dropped
    // below.
    while (anfang <= text.size()) {
        std::size_t ende = text.find(U'\n', anfang);
        if (ende == std::u32string_view::npos)
            ende = text.size();
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    while (!zeilen.empty() && Tokens(zeilen.back()).empty())
        zeilen.pop_back();
    while (!zeilen.empty() && Tokens(zeilen.front()).empty())
        zeilen.erase(zeilen.begin());
    if (zeilen.size() != 5)
        return std::nullopt;

    TGitterFelder felder;
    for (std::size_t g = 0; g < 3; ++g) {
        const std::vector<TToken> t = Tokens(zeilen[g * 2]);
        // The size is tested first, which makes the indexing valid and also refuses a row with an
        // empty cell. Zeichen is true for "=" as well, so t[1] may still be no operator; the
        // lookup below settles that.
        if (t.size() != 5 || t[0].Zeichen || !t[1].Zeichen || t[2].Zeichen || t[3].Text != U"=" || t[4].Zeichen)
            return std::nullopt;
        const auto zeichen = RechenzeichenAus(t[1].Text[0]);
        if (!zeichen)
            return std::nullopt;
        felder.Zeilenzeichen[g] = *zeichen;
        felder.Zellen[g * 3] = t[0].Text;
        felder.Zellen[g * 3 + 1] = t[2].Text;
        felder.Zellen[g * 3 + 2] = t[4].Text;
    }
    for (std::size_t l = 1; l <= 3; l += 2) {
        const std::vector<TToken> t = Tokens(zeilen[l]);
        if (t.size() != 3)
            return std::nullopt;
        for (std::size_t s = 0; s < 3; ++s) {
            if (!t[s].Zeichen)
                return std::nullopt;
            const auto zeichen = RechenzeichenAus(t[s].Text[0]);
            if (l == 1 && zeichen)
                felder.Spaltenzeichen[s] = *zeichen;
            else if (l == 1 || t[s].Text != U"=")
                return std::nullopt;
        }
    }
    return felder;
}
