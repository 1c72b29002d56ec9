/*
 * Turns a puzzle laid out as on paper, a grid of equations or a written division or
 * multiplication, into one text of equations for the engine, and writes solutions back into the
 * layout. A reader checks the order and columns of the lines, then composes equations in which a
 * cell used several times stays one variable. What the engine reads is renumbered to the layout's
 * order of symbols, and the cells kept in Stellen use the same numbers, so one array of digits
 * serves both. The writing functions rely on the order in which the readers stored places and
 * operator characters.
 */
#include "Zahlenraetsel.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Rechnungsbericht.h"
#include "Rechnungssuche.h"
#include "Text.h"

namespace {

using TStelle = TZahlenraetsel::TStelle;

std::u32string Zahl(std::size_t zahl)
{
    return Zahltext(static_cast<std::int64_t>(zahl));
}

// Several spellings of minus, times and divided count as operators here. The character found is
// kept as it was written, so a filled grid shows the same sign as the layout.
bool IstRechenzeichenImGitter(char32_t z)
{
    switch (z) {
    case U'+': case U'-': case U'−': case U'–': case U'*': case U'×': case U'·': case U'⋅': case U':': case U'/': case U'÷':
    case U'=':
        return true;
    default:
        return false;
    }
}

bool IstMinus(char32_t z)
{
    return z == U'-' || z == U'−' || z == U'–';
}

// Wider than IstMinus: an underscore or an em dash can draw the line under a number, but is not
// taken as the minus sign before a subtrahend.
bool IstStrich(char32_t z)
{
    return z == U'-' || z == U'−' || z == U'_' || z == U'–' || z == U'—';
}

// A token of a line: a cell word or a single operator character.
struct TToken {
    bool IstZahl = false;
    std::size_t Spalte = 0;  // from 0
    std::u32string Text;
};

// The lines of the layout: outer empty lines dropped, trailing blanks cut; the
// number of the first kept line in the text (from 0).
struct TZeilen {
    std::vector<std::u32string> Zeilen;
    std::size_t Erste = 0;
};

// Leading blanks stay, because the columns of the written calculations are checked against each
// other. Empty lines between kept lines stay too, so that the readers can report them under their
// own line number.
TZeilen ZeilenLesen(std::u32string_view text)
{
    TZeilen ergebnis;
    std::vector<std::u32string> alle;
    for (const std::u32string_view zeile : TextZeilen(text)) {
        // After this cut a line is either empty or ends in a character that is not a blank. The
        // readers build on that when they take the first token of a non-empty line without asking
        // whether there is one.
        std::size_t ende = zeile.size();
        while (ende > 0 && IstLeerzeichen(zeile[ende - 1]))
            --ende;
        alle.emplace_back(zeile.substr(0, ende));
    }
    std::size_t von = 0;
    while (von < alle.size() && alle[von].empty())
        ++von;
    std::size_t bis = alle.size();
    while (bis > von && alle[bis - 1].empty())
        --bis;
    ergebnis.Erste = von;
    ergebnis.Zeilen.assign(alle.begin() + static_cast<std::ptrdiff_t>(von), alle.begin() + static_cast<std::ptrdiff_t>(bis));
    return ergebnis;
}

// Splits a line at blanks and at the operator characters that `istZeichen` names.
template <typename IstZeichen>
std::vector<TToken> Zerlegen(std::u32string_view zeile, IstZeichen istZeichen)
{
    // Blanks separate words but are not needed around operators: "AB+C" gives AB at column 0, "+"
    // at 2 and C at 3. Two operators in a row become two tokens, which lets the callers name the
    // exact column of the surplus one.
    std::vector<TToken> tokens;
    std::size_t i = 0;
    while (i < zeile.size()) {
        if (IstLeerzeichen(zeile[i])) {
            ++i;
            continue;
        }
        if (istZeichen(zeile[i])) {
            tokens.push_back(TToken{false, i, std::u32string(1, zeile[i])});
            ++i;
            continue;
        }
        TToken t{true, i, {}};
        // The character at i is neither blank nor operator here, so the word gets at least one
        // character and the outer loop moves on.
        while (i < zeile.size() && !IstLeerzeichen(zeile[i]) && !istZeichen(zeile[i]))
            t.Text.push_back(zeile[i++]);
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// The text of an engine puzzle composed from the layout's cells. A "?" cell is
// written as a placeholder symbol of its own, so that a cell that stands in
// several equations is one variable; Umnummerieren turns the placeholders back
// into unknowns.
class TAufbau {
public:
    explicit TAufbau(std::u32string_view layout)
    {
        // Placeholders from the private use plane 15, none of the layout's own.
        naechster_ = 0xF0000;
        // The whole layout is scanned before the first placeholder is given out, since a symbol
        // from this range may first appear in a cell that is read later.
        for (const char32_t z : layout)
            if (z >= 0xF0000)
                belegt_.push_back(z);
    }

    // The cells of a number as the layout writes them, "?" made a placeholder.
    std::vector<char32_t> Zellen(std::u32string_view wort)
    {
        std::vector<char32_t> zellen;
        for (const char32_t z : wort) {
            if (z == U'?') {
                // Skips characters that the layout uses itself. The increment after each
                // placeholder keeps two "?" from sharing one.
                while (std::find(belegt_.begin(), belegt_.end(), naechster_) != belegt_.end())
                    ++naechster_;
                platzhalter_.push_back(naechster_++);
                zellen.push_back(platzhalter_.back());
            } else {
                zellen.push_back(z);
                // Digits stand for themselves and are not recorded as symbols; a repeated symbol
                // is recorded at its first appearance only.
                if (!(z >= U'0' && z <= U'9') && reihenfolge_.find(z) == std::u32string::npos)
                    reihenfolge_.push_back(z);
            }
        }
        return zellen;
    }

    // The layout's symbols in order of first appearance, its "?" in order.
    const std::u32string& Symbole() const { return reihenfolge_; }
    const std::vector<char32_t>& Platzhalter() const { return platzhalter_; }

private:
    std::u32string reihenfolge_;
    std::vector<char32_t> platzhalter_;
    std::vector<char32_t> belegt_;
    char32_t naechster_ = 0;
};

std::u32string Text(const std::vector<char32_t>& zellen)
{
    return std::u32string(zellen.begin(), zellen.end());
}

// Renumbers the variables of a puzzle read from composed text: the layout's
// symbols in their order first, then the placeholders as unknowns in theirs.
void Umnummerieren(TRechnung& rechnung, const TAufbau& aufbau)
{
    const std::u32string& symbole = aufbau.Symbole();
    const std::vector<char32_t>& platzhalter = aufbau.Platzhalter();
    // Maps the old variable number to the new one. It is filled completely before any cell is
    // changed, as the cells still hold old numbers until the loop below.
    std::vector<int> neu(static_cast<std::size_t>(rechnung.VariablenZahl()), -1);
    for (std::size_t alt = 0; alt < rechnung.Symbole.size(); ++alt) {
        const char32_t z = rechnung.Symbole[alt];
        const auto p = std::find(platzhalter.begin(), platzhalter.end(), z);
        if (p != platzhalter.end())
            neu[alt] = static_cast<int>(symbole.size()) + static_cast<int>(p - platzhalter.begin());
        else
            neu[alt] = static_cast<int>(symbole.find(z));
    }
    for (TZahl& zahl : rechnung.Zahlen)
        for (TZelle& zelle : zahl.Zellen)
            if (!zelle.IstZiffer)
                zelle.Wert = neu[static_cast<std::size_t>(zelle.Wert)];
    // The placeholders leave the list of symbols here and live on as a count of unknowns, whose
    // numbers follow directly after those of the symbols.
    rechnung.Symbole = symbole;
    rechnung.UnbekannteZahl = static_cast<int>(platzhalter.size());
}

// The cells of a number as the reported puzzle holds them.
std::vector<TZelle> Zellenwerte(const std::vector<char32_t>& zellen, const TAufbau& aufbau)
{
    std::vector<TZelle> werte;
    for (const char32_t z : zellen) {
        TZelle zelle;
        if (z >= U'0' && z <= U'9') {
            zelle.IstZiffer = true;
            zelle.Wert = static_cast<int>(z - U'0');
        } else {
            const auto& p = aufbau.Platzhalter();
            const auto stelle = std::find(p.begin(), p.end(), z);
            zelle.Wert = stelle != p.end()
                ? static_cast<int>(aufbau.Symbole().size()) + static_cast<int>(stelle - p.begin())
                : static_cast<int>(aufbau.Symbole().find(z));
        }
        werte.push_back(zelle);
    }
    return werte;
}

// `ziffern` is indexed by variable number and needs an entry for each variable in these cells;
// fixed digits do not look into it.
std::u32string MitZiffern(const std::vector<TZelle>& zellen, const std::uint8_t* ziffern)
{
    std::u32string text;
    for (const TZelle& zelle : zellen)
        text.push_back(ZiffernZeichen(zelle.IstZiffer ? zelle.Wert : ziffern[zelle.Wert]));
    return text;
}

// The composed text read by the engine, with the layout's numbering of variables;
// a reading failure here is a fault of the composition.
std::optional<TRechnung> Einlesen(const std::u32string& text, const TAufbau& aufbau)
{
    auto gelesen = RechnungLesen(text);
    if (!std::holds_alternative<TRechnung>(gelesen))
        return std::nullopt;
    TRechnung rechnung = std::move(std::get<TRechnung>(gelesen));
    Umnummerieren(rechnung, aufbau);
    return rechnung;
}

// Takes line and column counted from 1; callers add 1 to their own indexes, which count from 0.
TRaetselfehler Fehler(std::size_t zeile, std::size_t spalte, std::u32string text)
{
    return TRaetselfehler{zeile, spalte, std::move(text)};
}

// ---- the grid

enum class TGitterzeile : std::uint8_t { Zahlen, Rechenzeichen, Gleich };

// Reads the grid in one call of Lesen: first the kind and order of the lines, then each line's
// contents, and last the equations. Both members are references, so the lines and the puzzle must
// outlive the reader.
class TGitterleser {
public:
    TGitterleser(const TZeilen& zeilen, TZahlenraetsel& raetsel) : z_(zeilen), r_(raetsel) {}

    // Returns nullopt on success. Operator characters are stored while the checks still run, so
    // after an error the puzzle may be partly filled and must not be used.
    std::optional<TRaetselfehler> Lesen(std::u32string_view text)
    {
        const std::size_t k = z_.Zeilen.size();
        if (k == 0)
            return Fehler(1, 1, U"Das Gitter ist leer.");
        std::vector<std::vector<TToken>> tokens;
        std::vector<TGitterzeile> arten;
        for (std::size_t i = 0; i < k; ++i) {
            const std::u32string& zeile = z_.Zeilen[i];
            // Once empty lines are refused, each line has at least one token, which the accesses
            // to tokens[i][0] below require.
            if (zeile.empty())
                return Fehler(Nummer(i), 1, U"Leere Zeile mitten im Gitter.");
            // An operator of the engine that the grid does not know would otherwise be taken as
            // part of a cell word by Zerlegen.
            for (std::size_t s = 0; s < zeile.size(); ++s)
                if (IstRechenzeichen(zeile[s]) && !IstRechenzeichenImGitter(zeile[s]))
                    return Fehler(Nummer(i), s + 1,
                                  U"Das Zeichen " + Angefuehrt(zeile.substr(s, 1))
                                      + U" kann im Gitter nicht stehen (Rechenzeichen: + - * / : und =).");
            tokens.push_back(Zerlegen(zeile, IstRechenzeichenImGitter));
            arten.push_back(Art(tokens.back()));
        }
        // The order of the lines: rows of cells, between them operator lines, the
        // line of "=" before the last row.
        if (arten[0] != TGitterzeile::Zahlen)
            return Fehler(Nummer(0), tokens[0][0].Spalte + 1,
                          U"Das Gitter beginnt mit einer Zeile von Zahlen, nicht mit Rechenzeichen.");
        std::optional<std::size_t> gleichZeile;
        for (std::size_t i = 1; i < k; ++i) {
            const std::size_t spalte = tokens[i][0].Spalte + 1;
            // The line of "=" can stand at an odd index only and the result row follows it. When
            // this loop ends with one found, it is therefore the last line or the one before it.
            if (gleichZeile && i > *gleichZeile + 1)
                return Fehler(Nummer(i), spalte,
                              U"Eine Zeile zu viel: nach der Zeile der Gleichheitszeichen kommt nur noch die "
                              U"Ergebniszeile.");
            // Rows of cells have even indexes and operator lines odd ones, counted from the first
            // kept line.
            const bool zahlenErwartet = i % 2 == 0;
            if (zahlenErwartet && arten[i] != TGitterzeile::Zahlen)
                return Fehler(Nummer(i), spalte, U"Hier fehlt eine Zeile mit Zahlen zwischen den Zeilen der "
                                                 U"Rechenzeichen.");
            // Art calls a line with any cell in it a line of numbers. The first token tells the
            // two mistakes apart: "+ 5 -" is an operator line with a stray number, "5 + 3" a row
            // of cells with no operator line above it.
            if (!zahlenErwartet && arten[i] == TGitterzeile::Zahlen && !tokens[i][0].IstZahl) {
                // A line of operators with a cell among them.
                const auto zelle = std::find_if(tokens[i].begin(), tokens[i].end(),
                                                [](const TToken& t) { return t.IstZahl; });
                return Fehler(Nummer(i), zelle->Spalte + 1,
                              U"In der Zeile der Rechenzeichen steht eine Zahl: " + Angefuehrt(zelle->Text) + U".");
            }
            if (!zahlenErwartet && arten[i] == TGitterzeile::Zahlen)
                return Fehler(Nummer(i), spalte,
                              U"Zwischen zwei Zeilen mit Zahlen fehlt die Zeile der Rechenzeichen (vor der "
                              U"Ergebniszeile die der Gleichheitszeichen).");
            if (arten[i] == TGitterzeile::Gleich)
                gleichZeile = i;
        }
        // Without a line of "=" the layout is one of three cases: it ends on an operator line, it
        // is a single row, or its last operator line should have been the one of "=". The single
        // row must be sorted out before k - 2 is used as an index.
        if (!gleichZeile) {
            if (arten[k - 1] != TGitterzeile::Zahlen)
                return Fehler(Nummer(k), 1, U"Nach der letzten Zeile der Rechenzeichen fehlt eine Zeile mit Zahlen.");
            if (k == 1)
                return Fehler(Nummer(k), 1, U"Unter der Zeile fehlen die Zeilen der Rechenzeichen und Zahlen.");
            return Fehler(Nummer(k - 2), tokens[k - 2][0].Spalte + 1,
                          U"Vor der Ergebniszeile gehört eine Zeile von Gleichheitszeichen, eines je Spalte.");
        }
        // Nummer(k) names the line after the last kept one, the place where the result row would
        // have to be written.
        if (*gleichZeile == k - 1)
            return Fehler(Nummer(k), 1, U"Nach der Zeile der Gleichheitszeichen fehlt die Ergebniszeile.");
        // An index below 3 is index 1 here, as the line of "=" has an odd one: a single row stands
        // above it, and the columns would have nothing to calculate.
        if (*gleichZeile < 3)
            return Fehler(Nummer(*gleichZeile), tokens[*gleichZeile][0].Spalte + 1,
                          U"Vor der Zeile der Gleichheitszeichen braucht das Gitter mindestens zwei Zeilen mit "
                          U"Zahlen und eine Zeile der Rechenzeichen dazwischen.");

        // Rows of cells: the first one sets the number of columns.
        const std::size_t zeilen = (k + 1) / 2;
        std::size_t spalten = 0;
        // Points into `tokens`, which must not grow or change from here on.
        std::vector<std::vector<const TToken*>> zellen(zeilen);
        for (std::size_t r = 0; r < zeilen; ++r) {
            if (auto fehler = Zeile(2 * r, tokens[2 * r], spalten, zellen[r], r == 0))
                return fehler;
        }
        // Operators belong to columns by their order in the line alone. Their horizontal position
        // is not compared with the cells, so a badly aligned operator line is accepted as long as
        // the count is right.
        for (std::size_t i = 1; i < k; i += 2) {
            const std::vector<TToken>& zeichen = tokens[i];
            for (const TToken& t : zeichen)
                if (t.Text == U"=" && arten[i] == TGitterzeile::Rechenzeichen)
                    return Fehler(Nummer(i), t.Spalte + 1,
                                  U"Ein „=“ gehört nur in die Zeile vor der Ergebniszeile; hier steht je Spalte "
                                  U"ein Rechenzeichen.");
            if (zeichen.size() != spalten) {
                // Points at the first surplus operator if there are too many, otherwise at the
                // start of the line.
                const std::size_t spalte = zeichen.size() > spalten ? zeichen[spalten].Spalte + 1 : zeichen[0].Spalte + 1;
                return Fehler(Nummer(i), spalte,
                              U"Die Zeile braucht " + Zahl(spalten) + U" "
                                  + (arten[i] == TGitterzeile::Gleich ? U"Gleichheitszeichen" : U"Rechenzeichen")
                                  + U", eines je Spalte, hat aber " + Zahl(zeichen.size()) + U".");
            }
            if (arten[i] == TGitterzeile::Rechenzeichen)
                for (const TToken& t : zeichen)
                    r_.Spaltenzeichen += t.Text;
        }

        // The engine's text: the rows, then the columns.
        TAufbau aufbau(text);
        std::vector<std::vector<char32_t>> werte;
        // Each cell is converted once, row by row. The row equations and the column equations
        // below both take their text from `werte`, which makes a "?" the same unknown in both
        // directions.
        for (std::size_t r = 0; r < zeilen; ++r)
            for (const TToken* t : zellen[r])
                werte.push_back(aufbau.Zellen(t->Text));
        std::u32string rechnung;
        const auto wert = [&](std::size_t r, std::size_t c) { return Text(werte[r * spalten + c]); };
        for (std::size_t r = 0; r < zeilen; ++r) {
            for (std::size_t c = 0; c < spalten; ++c) {
                // Each row stored spalten - 1 characters, its "=" included. With three columns,
                // the operator before cell 2 of row 1 is at 1 * 2 + 2 - 1 = 3, the "=" of the
                // second row.
                if (c > 0)
                    rechnung += U' ' + std::u32string(1, r_.Zeilenzeichen[r * (spalten - 1) + c - 1]) + U' ';
                rechnung += wert(r, c);
            }
            rechnung += U" ; ";
        }
        for (std::size_t c = 0; c < spalten; ++c) {
            // A column reads downwards: no sign before the first cell, "=" before the last, and
            // before row r in between the operator from line r - 1 of Spaltenzeichen. Three rows
            // with A, D and G in a column and a "+" give "A + D = G".
            for (std::size_t r = 0; r < zeilen; ++r) {
                if (r + 1 == zeilen)
                    rechnung += U" = ";
                else if (r > 0)
                    rechnung += U' ' + std::u32string(1, r_.Spaltenzeichen[(r - 1) * spalten + c]) + U' ';
                rechnung += wert(r, c);
            }
            rechnung += U" ; ";
        }
        auto gelesen = Einlesen(rechnung, aufbau);
        if (!gelesen)
            return Fehler(1, 1, U"Das Gitter ergibt keine lesbare Rechnung.");
        r_.Rechnung = std::move(*gelesen);
        r_.Zeilen = static_cast<int>(zeilen);
        r_.Spalten = static_cast<int>(spalten);
        // The row equations hold the cells' numbers in order, row by row.
        for (std::size_t i = 0; i < zeilen * spalten; ++i) {
            // The columns repeat the same cells later in the text, so the first zeilen * spalten
            // numbers are enough to reach each cell once.
            r_.Zellen.push_back(static_cast<int>(i));
            const TToken& t = *zellen[i / spalten][i % spalten];
            r_.Stellen.push_back(TStelle{static_cast<int>(2 * (i / spalten)), static_cast<int>(t.Spalte),
                                         Zellenwerte(werte[i], aufbau)});
        }
        return std::nullopt;
    }

private:
    std::size_t Nummer(std::size_t i) const { return z_.Erste + i + 1; }

    static TGitterzeile Art(const std::vector<TToken>& tokens)
    {
        // A line consisting of "=" alone is the line before the result. One "=" among other
        // operators leaves it a line of operators, which Lesen refuses later with a message of its
        // own.
        bool nurGleich = true;
        for (const TToken& t : tokens) {
            if (t.IstZahl)
                return TGitterzeile::Zahlen;
            nurGleich = nurGleich && t.Text == U"=";
        }
        return nurGleich ? TGitterzeile::Gleich : TGitterzeile::Rechenzeichen;
    }

    // A row: cell op cell ... = cell; the first row sets the number of cells.
    std::optional<TRaetselfehler> Zeile(std::size_t i, const std::vector<TToken>& tokens, std::size_t& spalten,
                                        std::vector<const TToken*>& zellen, bool erste)
    {
        // Walks the row by three flags: `zahlErwartet` alternates between cell and operator,
        // `gleich` is set by "=", and `ergebnis` by the cell after it. For "A + B = C" the cells
        // are A, B, C, the characters "+=", and `ergebnis` becomes true at C.
        std::u32string zeichen;
        bool gleich = false;
        bool ergebnis = false;
        bool zahlErwartet = true;
        for (const TToken& t : tokens) {
            const std::size_t spalte = t.Spalte + 1;
            if (zahlErwartet) {
                if (!t.IstZahl)
                    return Fehler(Nummer(i), spalte, U"Hier gehört eine Zahl hin, kein Rechenzeichen "
                                                         + Angefuehrt(t.Text) + U".");
                if (ergebnis)
                    return Fehler(Nummer(i), spalte, U"Nach dem Ergebnis " + Angefuehrt(zellen.back()->Text)
                                                         + U" steht noch etwas.");
                // Keeps the address of the caller's token, not a copy.
                zellen.push_back(&t);
                ergebnis = gleich;
                zahlErwartet = false;
                continue;
            }
            if (t.IstZahl) {
                if (ergebnis)
                    return Fehler(Nummer(i), spalte, U"Nach dem Ergebnis " + Angefuehrt(zellen.back()->Text)
                                                         + U" steht noch etwas.");
                return Fehler(Nummer(i), spalte, U"Zwischen " + Angefuehrt(zellen.back()->Text) + U" und "
                                                     + Angefuehrt(t.Text) + U" fehlt ein Rechenzeichen.");
            }
            if (t.Text == U"=") {
                if (gleich)
                    return Fehler(Nummer(i), spalte, U"Die Zeile hat mehr als ein Gleichheitszeichen.");
                gleich = true;
            }
            // After the result any further operator is too much, as the last "+" in "A + B = C +".
            if (ergebnis)
                return Fehler(Nummer(i), spalte, U"Nach dem Ergebnis " + Angefuehrt(zellen.back()->Text)
                                                     + U" steht noch etwas.");
            zeichen += t.Text;
            zahlErwartet = true;
        }
        // A row that ends while a cell is still expected ended on an operator; tokens.back() is
        // that operator.
        if (zahlErwartet)
            return Fehler(Nummer(i), tokens.back().Spalte + 1,
                          U"Nach dem Rechenzeichen " + Angefuehrt(tokens.back().Text) + U" fehlt eine Zahl.");
        if (!gleich)
            return Fehler(Nummer(i), tokens[0].Spalte + 1, U"Die Zeile hat kein Gleichheitszeichen.");
        if (erste) {
            // Two operands and a result are the least, so "A = B" is refused. This also makes
            // spalten - 1 at least 2 for the index into Zeilenzeichen.
            if (zellen.size() < 3)
                return Fehler(Nummer(i), tokens[0].Spalte + 1,
                              U"Die Zeile braucht mindestens zwei Zahlen vor dem Gleichheitszeichen.");
            spalten = zellen.size();
        } else if (zellen.size() != spalten) {
            return Fehler(Nummer(i), tokens[0].Spalte + 1,
                          U"Die Zeile hat " + Zahl(zellen.size() - 1) + U" Zahlen vor dem Gleichheitszeichen, die "
                              U"erste Zeile " + Zahl(spalten - 1) + U".");
        }
        if (zeichen.back() != U'=')
            return Fehler(Nummer(i), tokens[0].Spalte + 1,
                          U"Das Gleichheitszeichen gehört vor die letzte Zahl der Zeile.");
        // Appended only when the whole row has passed. Each row thus adds exactly spalten - 1
        // characters, which the index calculations in Lesen and in the writing functions
        // presuppose.
        r_.Zeilenzeichen += zeichen;
        return std::nullopt;
    }

    const TZeilen& z_;
    TZahlenraetsel& r_;
};

// ---- the written long division

// A number written in a line below the first: its cells, its columns, and the
// dividend digit under which its last cell stands (from 1).
struct TSchrittzahl {
    std::size_t Zeile = 0;   // index in the kept lines
    std::size_t Spalte = 0;  // of the first cell, from 0
    std::u32string Text;
    // Column of the last cell, from 0: a number of three cells that starts in column 2 ends in
    // column 4. Text must not be empty, or the subtraction would wrap around at column 0.
    std::size_t Rechts() const { return Spalte + Text.size() - 1; }
};

// True for a line of dashes with or without blanks between them; one dash is enough. An empty line
// is not a line of dashes, nor is "- 12", whose digits rule it out.
bool IstStrichzeile(const std::u32string& zeile)
{
    bool strich = false;
    for (const char32_t z : zeile) {
        if (IstStrich(z))
            strich = true;
        else if (!IstLeerzeichen(z))
            return false;
    }
    return strich;
}

// What the readers of written calculations share: the lines, the places, the
// reading of a line that holds one number.
class TSchriftleser {
protected:
    TSchriftleser(const TZeilen& zeilen, TZahlenraetsel& raetsel) : z_(zeilen), r_(raetsel) {}

    std::size_t Nummer(std::size_t i) const { return z_.Erste + i + 1; }

    // Only blanks and the cells of one number in the line, from `von` on; the
    // number goes to `zahl`.
    std::optional<TRaetselfehler> EineZahl(std::size_t i, std::size_t von, TSchrittzahl& zahl, std::u32string_view was)
    {
        // The tokens are cut from the part after `von`, so their columns count from there and
        // `von` is added back for messages and for the stored place. `von` may equal the length of
        // the line, in which case the number is reported as absent.
        const std::u32string& zeile = z_.Zeilen[i];
        const auto tokens = Zerlegen(std::u32string_view(zeile).substr(von), [](char32_t z) {
            // Dashes are split off as well as operators, so that they are refused by name and do
            // not become cells of the number.
            return IstRechenzeichen(z) || IstStrich(z);
        });
        if (tokens.empty())
            return Fehler(Nummer(i), zeile.size() + 1, U"Hier fehlt " + std::u32string(was) + U".");
        for (const TToken& t : tokens)
            if (!t.IstZahl)
                return Fehler(Nummer(i), von + t.Spalte + 1,
                              U"Das Zeichen " + Angefuehrt(t.Text) + U" gehört nicht in diese Zeile.");
        if (tokens.size() > 1)
            return Fehler(Nummer(i), von + tokens[1].Spalte + 1,
                          U"In der Zeile steht mehr als eine Zahl: " + Angefuehrt(tokens[1].Text) + U" ist zu viel.");
        zahl = TSchrittzahl{i, von + tokens[0].Spalte, tokens[0].Text};
        return std::nullopt;
    }

    // The places are appended in call order, and RaetselEinzeilig picks numbers from that order by
    // index. A change in the order of these calls has to be made there too.
    void StelleMerken(const TSchrittzahl& zahl, const std::vector<char32_t>& zellen, const TAufbau& aufbau)
    {
        r_.Stellen.push_back(
            TStelle{static_cast<int>(zahl.Zeile), static_cast<int>(zahl.Spalte), Zellenwerte(zellen, aufbau)});
    }

    const TZeilen& z_;
    TZahlenraetsel& r_;
};

class TDivisionsleser : TSchriftleser {
public:
    TDivisionsleser(const TZeilen& zeilen, TZahlenraetsel& raetsel) : TSchriftleser(zeilen, raetsel) {}

    // Works in stages: read the first line, collect the steps, check where each number ends under
    // the dividend, then compose the equations. Those column checks replace any search for
    // meaning: they decide which quotient digit a step belongs to and how many digits it brings
    // down.
    std::optional<TRaetselfehler> Lesen(std::u32string_view text)
    {
        const std::size_t k = z_.Zeilen.size();
        if (k == 0)
            return Fehler(1, 1, U"Die Rechnung ist leer.");
        if (auto fehler = ErsteZeile())
            return fehler;
        if (auto fehler = OhneFuehrendeNull({&dividend_, &divisor_, &quotient_}))
            return fehler;
        if (k == 1)
            return Fehler(Nummer(1), 1, U"Unter der ersten Zeile fehlt die erste Subtraktion.");

        // The steps: subtrahend, dashes, difference with the digits brought down.
        std::vector<TSchrittzahl> abzug;
        std::vector<TSchrittzahl> rest;
        std::size_t i = 1;
        // Each step takes three lines: subtrahend, dashes, remainder. The layout may therefore end
        // after a remainder only; every other end gives an error for the line after the last.
        while (i < k) {
            TSchrittzahl s;
            if (auto fehler = Subtrahend(i, s))
                return fehler;
            abzug.push_back(s);
            ++i;
            if (i == k || !IstStrichzeile(z_.Zeilen[i]))
                return Fehler(Nummer(i), 1, U"Unter der abzuziehenden Zahl " + Angefuehrt(s.Text)
                                                + U" fehlt der Strich.");
            ++i;
            if (i == k)
                return Fehler(Nummer(i), 1, U"Unter dem Strich fehlt der Rest.");
            TSchrittzahl t;
            if (auto fehler = Rest(i, t))
                return fehler;
            rest.push_back(t);
            ++i;
        }

        // Where each line stands under the dividend.
        const std::size_t n = dividend_.Text.size();
        // Gives the dividend digit, from 1, under which the number ends, or nullopt if it sticks
        // out on either side. With the dividend starting in column 2, a number ending in column 4
        // stands under digit 3.
        const auto stelle = [this](const TSchrittzahl& zahl) -> std::optional<std::size_t> {
            if (zahl.Spalte < dividend_.Spalte || zahl.Rechts() > dividend_.Rechts())
                return std::nullopt;
            return zahl.Rechts() - dividend_.Spalte + 1;
        };
        if (abzug.size() > quotient_.Text.size())
            return Fehler(Nummer(abzug[quotient_.Text.size()].Zeile), abzug[quotient_.Text.size()].Spalte + 1,
                          U"Die Rechnung hat " + Zahl(abzug.size()) + U" Subtraktionen, der Quotient "
                              + Angefuehrt(quotient_.Text) + U" nur " + Zahl(quotient_.Text.size()) + U" Ziffern.");
        std::vector<std::size_t> p;  // the dividend digit of each step's subtrahend
        std::vector<std::size_t> t;  // and of the line below it
        for (std::size_t j = 0; j < abzug.size(); ++j) {
            const auto ps = stelle(abzug[j]);
            if (!ps)
                return Fehler(Nummer(abzug[j].Zeile), abzug[j].Spalte + 1,
                              U"Die abzuziehende Zahl " + Angefuehrt(abzug[j].Text)
                                  + U" steht nicht unter den Ziffern des Dividenden.");
            // Nothing is brought down between a remainder and the next subtrahend, so both end
            // under the same digit. It follows that p[j] equals t[j - 1] in the equations below.
            if (j > 0 && *ps != t[j - 1])
                return Fehler(Nummer(abzug[j].Zeile), abzug[j].Rechts() + 1,
                              U"Die letzte Ziffer von " + Angefuehrt(abzug[j].Text)
                                  + U" gehört unter die letzte Ziffer der Zeile darüber.");
            // The first step yields the first quotient digit, and each dividend digit to its right
            // yields one more. In 1534 : 13 = 118 the 13 ends under digit 2, so the quotient has 4
            // - 2 + 1 = 3 digits. This keeps the index p[j] - p1 within the quotient later on.
            if (j == 0 && n - *ps + 1 != quotient_.Text.size())
                return Fehler(Nummer(abzug[j].Zeile), abzug[j].Rechts() + 1,
                              U"Die erste Subtraktion steht unter der " + Zahl(*ps)
                                  + U". Ziffer des Dividenden; dann hat der Quotient " + Zahl(n - *ps + 1)
                                  + U" Ziffern, nicht " + Zahl(quotient_.Text.size()) + U".");
            p.push_back(*ps);
            const auto ts = stelle(rest[j]);
            if (!ts)
                return Fehler(Nummer(rest[j].Zeile), rest[j].Spalte + 1,
                              U"Der Rest " + Angefuehrt(rest[j].Text) + U" steht nicht unter den Ziffern des "
                                                                         U"Dividenden.");
            const bool letzter = j + 1 == abzug.size();
            if (*ts < *ps)
                return Fehler(Nummer(rest[j].Zeile), rest[j].Rechts() + 1,
                              U"Der Rest " + Angefuehrt(rest[j].Text)
                                  + U" endet links von der abzuziehenden Zahl darüber.");
            // A step that brings nothing down can only be the last one. Since every other step
            // moves to the right, the positions in `p` are strictly increasing and no quotient
            // digit gets two steps.
            if (!letzter && *ts == *ps)
                return Fehler(Nummer(rest[j].Zeile), rest[j].Rechts() + 1,
                              U"Hier fehlt die heruntergeholte Ziffer: die letzte Ziffer von "
                                  + Angefuehrt(rest[j].Text) + U" gehört unter die nächste Ziffer des Dividenden.");
            // All dividend digits must have been brought down by the end, even if the last
            // quotient digits are 0 and have no step.
            if (letzter && *ts != n)
                return Fehler(Nummer(rest[j].Zeile), rest[j].Rechts() + 1,
                              U"Der letzte Rest " + Angefuehrt(rest[j].Text)
                                  + U" gehört mit seiner letzten Ziffer unter die letzte Ziffer des Dividenden.");
            t.push_back(*ts);
        }
        // A written 0 before other digits stands only where the written method
        // puts it: as the difference 0 under the subtrahend's last digit.
        std::vector<const TSchrittzahl*> ohneNull;
        for (std::size_t j = 0; j < abzug.size(); ++j) {
            ohneNull.push_back(&abzug[j]);
            // t[j] - p[j] digits were brought down. If the line is exactly one cell longer, its
            // first cell is a one-digit difference, which may be 0: in "03" under p = 3 and t = 4
            // the length 2 equals 4 - 3 + 1, so the line is exempt.
            if (rest[j].Text.size() != t[j] - p[j] + 1)
                ohneNull.push_back(&rest[j]);
        }
        if (auto fehler = OhneFuehrendeNull(ohneNull))
            return fehler;

        // The engine's text.
        TAufbau aufbau(text);
        // The order of these calls numbers the symbols as one reads the layout: first line from
        // left to right, then the steps downwards.
        const std::vector<char32_t> dividend = aufbau.Zellen(dividend_.Text);
        const std::vector<char32_t> divisor = aufbau.Zellen(divisor_.Text);
        const std::vector<char32_t> quotient = aufbau.Zellen(quotient_.Text);
        std::vector<std::vector<char32_t>> abzugZellen;
        std::vector<std::vector<char32_t>> restZellen;
        for (std::size_t j = 0; j < abzug.size(); ++j) {
            abzugZellen.push_back(aufbau.Zellen(abzug[j].Text));
            restZellen.push_back(aufbau.Zellen(rest[j].Text));
        }
        // A number whose first cell may be 0: as 1... - 10^e, e its length.
        const auto frei = [](const std::vector<char32_t>& zellen) {
            // For the cells 0 and 7 this gives (107 - 100) = 7. The written number starts with the
            // 1, so a 0 in the first cell is no longer a leading one.
            return U"(1" + Text(zellen) + U" - 1" + std::u32string(zellen.size(), U'0') + U")";
        };
        // A line of one cell may be 0 (the subtrahend of a quotient digit 0, a
        // remainder 0), and so may the first cell of a line below a subtraction
        // that stands under the subtrahend's last digit: the difference, one digit
        // long, before the e digits brought down (03: the difference 0, the 3).
        const auto zeile = [&frei](const std::vector<char32_t>& zellen, std::size_t e) {
            return zellen.size() == 1 || zellen.size() == e + 1 ? frei(zellen) : Text(zellen);
        };
        const std::u32string v = Text(divisor);
        std::u32string rechnung;
        // `w` is the text of the number being subtracted from. It starts as the dividend digits
        // down to the end of the first subtrahend, 15 in 1534 : 13.
        const std::size_t p1 = p[0];
        std::u32string w = Text(std::vector<char32_t>(dividend.begin(), dividend.begin() + static_cast<std::ptrdiff_t>(p1)));
        for (std::size_t j = 0; j < abzug.size(); ++j) {
            // With e = 0 the rule covers a single cell only; a longer subtrahend is written
            // plainly.
            const std::u32string s = zeile(abzugZellen[j], 0);
            // The quotient digit as a number of its own, which may be 0.
            const std::u32string q = frei({quotient[p[j] - p1]});
            const std::u32string differenz = U"(" + w + U" - " + s + U")";
            rechnung += s + U" = " + v + U" * " + q + U" ; ";
            const std::size_t e = t[j] - p[j];
            std::u32string unten = zeile(restZellen[j], e);
            // The line below is the difference moved e places to the left plus the digits brought
            // down. For 1404 : 13 the first step gives (14 - 13) * 100 + (104 - 100) = 104. With e
            // = 0 the line is the difference itself.
            rechnung += unten + U" = " + differenz;
            if (e > 0) {
                const std::vector<char32_t> geholt(dividend.begin() + static_cast<std::ptrdiff_t>(p[j]),
                                                   dividend.begin() + static_cast<std::ptrdiff_t>(t[j]));
                rechnung += U" * 1" + std::u32string(e, U'0') + U" + " + frei(geholt);
            }
            // A difference smaller than the divisor makes the quotient digit the largest possible.
            // Without this condition, a digit that is too small with a remainder that is too large
            // would pass as a solution.
            rechnung += U" ; " + differenz + U" < " + v + U" ; ";
            // The line just written is what the next step subtracts from, in the same spelling, so
            // both equations speak of the same cells.
            w = unten;
        }
        // Needed when the last line has brought digits down for which no step follows. Between
        // steps, the next one bounds such a line: its subtrahend is at most nine divisors and its
        // difference is less than one. After the last step nothing else does.
        rechnung += w + U" < " + v + U" ; ";
        // The quotient digits without a step of their own are 0.
        for (std::size_t stelleImQuotienten = 0; stelleImQuotienten < quotient.size(); ++stelleImQuotienten)
            if (std::find(p.begin(), p.end(), p1 + stelleImQuotienten) == p.end())
                rechnung += U"1" + std::u32string(1, quotient[stelleImQuotienten]) + U" = 10 ; ";

        auto gelesen = Einlesen(rechnung, aufbau);
        if (!gelesen)
            return Fehler(1, 1, U"Die Rechnung ergibt keine lesbare Gleichung.");
        r_.Rechnung = std::move(*gelesen);
        // Dividend, divisor and quotient come first and the final remainder last, the positions
        // that the one-line form reads.
        StelleMerken(dividend_, dividend, aufbau);
        StelleMerken(divisor_, divisor, aufbau);
        StelleMerken(quotient_, quotient, aufbau);
        for (std::size_t j = 0; j < abzug.size(); ++j) {
            StelleMerken(abzug[j], abzugZellen[j], aufbau);
            StelleMerken(rest[j], restZellen[j], aufbau);
        }
        return std::nullopt;
    }

private:
    static bool IstDivisionszeichen(char32_t z) { return z == U':' || z == U'÷' || z == U'/'; }

    // Refuses the first of `zahlen` that is written with a 0 before other digits.
    std::optional<TRaetselfehler> OhneFuehrendeNull(const std::vector<const TSchrittzahl*>& zahlen) const
    {
        for (const TSchrittzahl* zahl : zahlen)
            if (zahl->Text.size() > 1 && zahl->Text[0] == U'0')
                return Fehler(Nummer(zahl->Zeile), zahl->Spalte + 1,
                              U"Die Zahl " + Angefuehrt(zahl->Text)
                                  + U" beginnt mit 0; vorn steht eine 0 nur als Differenz 0 unter der letzten Ziffer "
                                    U"der abzuziehenden Zahl.");
        return std::nullopt;
    }

    std::optional<TRaetselfehler> Subtrahend(std::size_t i, TSchrittzahl& zahl)
    {
        const std::u32string& zeile = z_.Zeilen[i];
        if (zeile.empty())
            return Fehler(Nummer(i), 1, U"Leere Zeile mitten in der Rechnung.");
        // Checked before the minus sign is skipped, because a line with a single dash would
        // otherwise count as a sign without a number.
        if (IstStrichzeile(zeile))
            return Fehler(Nummer(i), 1, U"Hier gehört die abzuziehende Zahl hin, nicht der Strich.");
        std::size_t von = 0;
        while (von < zeile.size() && IstLeerzeichen(zeile[von]))
            ++von;
        // One minus sign may stand before the number. It is skipped and not part of the stored
        // place, so it survives in the template when the digits are filled in.
        if (IstMinus(zeile[von]))
            ++von;
        return EineZahl(i, von, zahl, U"die abzuziehende Zahl");
    }

    std::optional<TRaetselfehler> Rest(std::size_t i, TSchrittzahl& zahl)
    {
        const std::u32string& zeile = z_.Zeilen[i];
        if (zeile.empty())
            return Fehler(Nummer(i), 1, U"Leere Zeile mitten in der Rechnung.");
        const std::size_t erstes = zeile.find_first_not_of(U" \t");
        // A minus sign shows that the next subtrahend follows directly and the remainder was left
        // out, which deserves a clearer message than that of EineZahl.
        if (IstMinus(zeile[erstes]))
            return Fehler(Nummer(i), erstes + 1,
                          U"Hier gehört der Rest mit den heruntergeholten Ziffern hin, keine abzuziehende Zahl.");
        return EineZahl(i, 0, zahl, U"der Rest");
    }

    // dividend : divisor = quotient
    std::optional<TRaetselfehler> ErsteZeile()
    {
        const std::u32string& zeile = z_.Zeilen[0];
        const auto tokens = Zerlegen(zeile, [](char32_t z) { return IstRechenzeichen(z); });
        const std::size_t n = Nummer(0);
        // Column, from 1, of the token after token t, or the place just behind the line if there
        // is none.
        const auto spalteNach = [&tokens, &zeile](std::size_t t) {
            return t + 1 < tokens.size() ? tokens[t + 1].Spalte + 1 : zeile.size() + 1;
        };
        if (!tokens[0].IstZahl)
            return Fehler(n, tokens[0].Spalte + 1, U"Die erste Zeile beginnt mit dem Dividenden, nicht mit "
                                                       + Angefuehrt(tokens[0].Text) + U".");
        if (tokens.size() < 2 || !IstDivisionszeichen(tokens[1].Text[0]))
            return Fehler(n, spalteNach(0), U"Nach dem Dividenden " + Angefuehrt(tokens[0].Text)
                                                + U" fehlt das Zeichen „:“ vor dem Divisor.");
        if (tokens.size() < 3 || !tokens[2].IstZahl)
            return Fehler(n, spalteNach(1), U"Nach „:“ fehlt der Divisor.");
        if (tokens.size() < 4 || tokens[3].Text != U"=")
            return Fehler(n, spalteNach(2), U"Nach dem Divisor " + Angefuehrt(tokens[2].Text)
                                                + U" fehlt „=“ vor dem Quotienten.");
        if (tokens.size() < 5 || !tokens[4].IstZahl)
            return Fehler(n, spalteNach(3), U"Nach „=“ fehlt der Quotient.");
        if (tokens.size() > 5)
            return Fehler(n, tokens[5].Spalte + 1, U"Nach dem Quotienten steht noch etwas.");
        // Kept as written, for the one-line form of the solution.
        r_.Rechenzeichen = tokens[1].Text[0];
        dividend_ = TSchrittzahl{0, tokens[0].Spalte, tokens[0].Text};
        divisor_ = TSchrittzahl{0, tokens[2].Spalte, tokens[2].Text};
        quotient_ = TSchrittzahl{0, tokens[4].Spalte, tokens[4].Text};
        return std::nullopt;
    }

    TSchrittzahl dividend_;
    TSchrittzahl divisor_;
    TSchrittzahl quotient_;
};

// ---- the written multiplication

class TMultiplikationsleser : TSchriftleser {
public:
    TMultiplikationsleser(const TZeilen& zeilen, TZahlenraetsel& raetsel) : TSchriftleser(zeilen, raetsel) {}

    static bool IstMalzeichen(char32_t z) { return z == U'·' || z == U'⋅' || z == U'*' || z == U'×'; }

    // The lines must not be empty, since the first one is read at once; SchriftlichLesen sends an
    // empty layout to the division reader. The partial products are expected from the first digit
    // of the second factor to the last, each one column further right, so their columns give their
    // weight.
    std::optional<TRaetselfehler> Lesen(std::u32string_view text)
    {
        const std::size_t k = z_.Zeilen.size();
        // factor · factor
        const std::u32string& kopf = z_.Zeilen[0];
        const auto tokens = Zerlegen(kopf, [](char32_t z) { return IstRechenzeichen(z); });
        const auto spalteNach = [&tokens, &kopf](std::size_t t) {
            return t + 1 < tokens.size() ? tokens[t + 1].Spalte + 1 : kopf.size() + 1;
        };
        if (!tokens[0].IstZahl)
            return Fehler(Nummer(0), tokens[0].Spalte + 1, U"Die erste Zeile beginnt mit dem ersten Faktor, nicht mit "
                                                                + Angefuehrt(tokens[0].Text) + U".");
        if (tokens.size() < 2 || !IstMalzeichen(tokens[1].Text[0]))
            return Fehler(Nummer(0), spalteNach(0), U"Nach dem ersten Faktor fehlt das Malzeichen.");
        if (tokens.size() < 3 || !tokens[2].IstZahl)
            return Fehler(Nummer(0), spalteNach(1), U"Nach dem Malzeichen fehlt der zweite Faktor.");
        if (tokens.size() > 3)
            return Fehler(Nummer(0), tokens[3].Spalte + 1, U"Nach dem zweiten Faktor steht noch etwas.");
        const TSchrittzahl erster{0, tokens[0].Spalte, tokens[0].Text};
        const TSchrittzahl zweiter{0, tokens[2].Spalte, tokens[2].Text};
        r_.Rechenzeichen = tokens[1].Text[0];

        // An optional line of dashes, the partial products, a line of dashes and
        // their sum; with a one-digit second factor the product alone.
        std::size_t i = 1;
        // The line of dashes under the factors is skipped before the loop, which would otherwise
        // stop at it and find no partial product.
        if (i < k && IstStrichzeile(z_.Zeilen[i]))
            ++i;
        const std::size_t stellen = zweiter.Text.size();
        std::vector<TSchrittzahl> teile;
        while (i < k && !IstStrichzeile(z_.Zeilen[i])) {
            TSchrittzahl t;
            if (auto fehler = Zahlzeile(i, t))
                return fehler;
            teile.push_back(t);
            ++i;
        }
        if (teile.empty())
            return Fehler(Nummer(i), 1, stellen == 1 ? U"Hier fehlt das Produkt." : U"Hier fehlt das erste Teilprodukt.");
        // With a one-digit second factor the only line is the product itself; with more digits
        // this value is replaced by the line under the dashes.
        TSchrittzahl summe = teile.back();
        if (stellen > 1) {
            if (teile.size() != stellen) {
                // With too many partial products the message points at the first surplus one, with
                // too few at the line where reading stopped.
                const std::size_t zeile = teile.size() > stellen ? teile[stellen].Zeile : i;
                return Fehler(Nummer(zeile), 1,
                              U"Der zweite Faktor hat " + Zahl(stellen) + U" Ziffern, also gehören "
                                  + Zahl(stellen) + U" Teilprodukte über den Strich, nicht " + Zahl(teile.size())
                                  + U".");
            }
            if (i == k)
                return Fehler(Nummer(i), 1, U"Unter den Teilprodukten fehlen der Strich und ihre Summe.");
            // The loop above stopped before the end, so line i is a line of dashes and can be
            // skipped unseen.
            ++i;
            if (i == k)
                return Fehler(Nummer(i), 1, U"Unter dem Strich fehlt die Summe der Teilprodukte.");
            if (auto fehler = Zahlzeile(i, summe))
                return fehler;
            ++i;
        } else if (teile.size() > 1) {
            return Fehler(Nummer(teile[1].Zeile), 1,
                          U"Der zweite Faktor hat eine Ziffer: unter dem ersten Faktor steht nur das Produkt.");
        }
        // Also catches a line of dashes under the product of a one-digit factor.
        if (i < k)
            return Fehler(Nummer(i), 1, U"Nach dem Produkt steht noch etwas.");

        // Each partial product ends under its digit of the second factor, the sum
        // under the last one.
        for (std::size_t j = 0; j < teile.size(); ++j) {
            // In "123 · 45" the 4 stands in column 6 and the 5 in column 7, so 492 = 123 * 4 must
            // end in column 6 and 615 = 123 * 5 in column 7.
            const std::size_t unter = zweiter.Spalte + j;
            if (teile[j].Rechts() != unter)
                return Fehler(Nummer(teile[j].Zeile), teile[j].Rechts() + 1,
                              (stellen == 1 ? U"Das Produkt " : U"Das Teilprodukt ") + Angefuehrt(teile[j].Text)
                                  + U" gehört mit seiner letzten Ziffer unter die " + Zahl(j + 1)
                                  + U". Ziffer des zweiten Faktors.");
        }
        if (stellen > 1 && summe.Rechts() != zweiter.Rechts())
            return Fehler(Nummer(summe.Zeile), summe.Rechts() + 1,
                          U"Die Summe " + Angefuehrt(summe.Text)
                              + U" gehört mit ihrer letzten Ziffer unter die letzte Ziffer des zweiten Faktors.");

        // The engine's text: each partial product is the first factor times its
        // digit (written 1d - 10, a digit that may be 0), the sum is the product.
        TAufbau aufbau(text);
        const std::vector<char32_t> a = aufbau.Zellen(erster.Text);
        const std::vector<char32_t> b = aufbau.Zellen(zweiter.Text);
        std::vector<std::vector<char32_t>> teilZellen;
        for (const TSchrittzahl& t : teile)
            teilZellen.push_back(aufbau.Zellen(t.Text));
        // The one-digit case reuses the cells of the only line. Converting its text a second time
        // would give each "?" a second variable.
        const std::vector<char32_t> summenZellen = stellen > 1 ? aufbau.Zellen(summe.Text) : teilZellen.back();
        const auto zeile = [](const std::vector<char32_t>& zellen) {
            // A single cell may be 0, as when a one-digit factor is multiplied by 0; longer
            // numbers are written plainly.
            return zellen.size() == 1 ? U"(1" + Text(zellen) + U" - 10)" : Text(zellen);
        };
        std::u32string rechnung;
        if (stellen > 1) {
            std::u32string summenText;
            // Each partial product gets an equation of its own and enters the sum with the power
            // of ten of its digit. For 123 · 45 these are 492 = 123 * (14 - 10), 615 = 123 * (15 -
            // 10) and 5535 = 492 * 10 + 615 * 1.
            for (std::size_t j = 0; j < stellen; ++j) {
                rechnung += zeile(teilZellen[j]) + U" = " + Text(a) + U" * (1" + std::u32string(1, b[j]) + U" - 10) ; ";
                if (j > 0)
                    summenText += U" + ";
                summenText += zeile(teilZellen[j]) + U" * 1" + std::u32string(stellen - 1 - j, U'0');
            }
            rechnung += zeile(summenZellen) + U" = " + summenText + U" ; ";
        }
        // For a one-digit second factor this is the sole equation. With more digits it follows
        // from the partial products and their sum.
        rechnung += zeile(summenZellen) + U" = " + Text(a) + U" * " + Text(b) + U" ; ";
        auto gelesen = Einlesen(rechnung, aufbau);
        if (!gelesen)
            return Fehler(1, 1, U"Die Rechnung ergibt keine lesbare Gleichung.");
        r_.Rechnung = std::move(*gelesen);
        StelleMerken(erster, a, aufbau);
        StelleMerken(zweiter, b, aufbau);
        for (std::size_t j = 0; j < teile.size(); ++j)
            StelleMerken(teile[j], teilZellen[j], aufbau);
        // For a one-digit factor the product is already stored as the only partial product; either
        // way the result is the last place.
        if (stellen > 1)
            StelleMerken(summe, summenZellen, aufbau);
        return std::nullopt;
    }

private:
    // One number alone in the line (a "+" before it is allowed).
    std::optional<TRaetselfehler> Zahlzeile(std::size_t i, TSchrittzahl& zahl)
    {
        const std::u32string& zeile = z_.Zeilen[i];
        if (zeile.empty())
            return Fehler(Nummer(i), 1, U"Leere Zeile mitten in der Rechnung.");
        std::size_t von = zeile.find_first_not_of(U" \t");
        // A line with nothing but "+" leaves `von` at the end of the line, and EineZahl reports
        // that the number is absent.
        if (zeile[von] == U'+')
            ++von;
        return EineZahl(i, von, zahl, U"eine Zahl");
    }
};

// The grid with its cells written as given: padded to their column's width,
// operators centred under the gaps, trailing blanks cut.
std::vector<std::u32string> GitterAusgefuellt(const TZahlenraetsel& raetsel, const std::vector<std::u32string>& zellen)
{
    // Expects zeilen * spalten cells, row by row, none of them empty. The grid is laid out anew
    // from these texts, so the spacing of the original layout is not kept.
    const auto zeilen = static_cast<std::size_t>(raetsel.Zeilen);
    const auto spalten = static_cast<std::size_t>(raetsel.Spalten);
    std::vector<std::size_t> breite(spalten, 0);
    for (std::size_t i = 0; i < zellen.size(); ++i)
        breite[i % spalten] = std::max(breite[i % spalten], zellen[i].size());
    std::vector<std::size_t> anfang(spalten, 0);
    // The 3 is the operator with a blank on each side. Widths of 2, 1 and 3 give columns that
    // start at 0, 5 and 9.
    for (std::size_t c = 1; c < spalten; ++c)
        anfang[c] = anfang[c - 1] + breite[c - 1] + 3;
    const auto gekuerzt = [](std::u32string zeile) {
        while (!zeile.empty() && zeile.back() == U' ')
            zeile.pop_back();
        return zeile;
    };
    const auto zeichenzeile = [&](const std::u32string& zeichen) {
        std::u32string zeile(anfang[spalten - 1] + breite[spalten - 1], U' ');
        // A width of 3 puts the sign over the middle cell, a width of 4 on the second. A width of
        // 0 would wrap around in this subtraction.
        for (std::size_t c = 0; c < spalten; ++c)
            zeile[anfang[c] + (breite[c] - 1) / 2] = zeichen[c];
        return gekuerzt(zeile);
    };
    std::vector<std::u32string> ergebnis;
    for (std::size_t r = 0; r < zeilen; ++r) {
        if (r > 0)
            ergebnis.push_back(zeichenzeile(
                r + 1 == zeilen ? std::u32string(spalten, U'=') : raetsel.Spaltenzeichen.substr((r - 1) * spalten, spalten)));
        std::u32string zeile;
        for (std::size_t c = 0; c < spalten; ++c) {
            if (c > 0) {
                zeile += U' ';
                zeile += raetsel.Zeilenzeichen[r * (spalten - 1) + c - 1];
                zeile += U' ';
            }
            const std::u32string& zelle = zellen[r * spalten + c];
            zeile += zelle;
            // Cells are left-aligned and padded even when short, so that the operators of all rows
            // stand below each other.
            zeile.append(breite[c] - zelle.size(), U' ');
        }
        ergebnis.push_back(gekuerzt(zeile));
    }
    return ergebnis;
}

}  // namespace

std::u32string RaetselfehlerText(const TRaetselfehler& fehler)
{
    return U"Zeile " + Zahl(fehler.Zeile) + U", Spalte " + Zahl(fehler.Spalte) + U": " + fehler.Text;
}

std::variant<TZahlenraetsel, TRaetselfehler> GitterLesen(std::u32string_view text)
{
    const TZeilen zeilen = ZeilenLesen(text);
    TZahlenraetsel raetsel;
    raetsel.Form = TRaetselForm::Gitter;
    // The reader also gets the full text, from which the characters for placeholders are chosen.
    // On an error the half-filled puzzle is dropped and the error alone returned.
    if (auto fehler = TGitterleser(zeilen, raetsel).Lesen(text))
        return *fehler;
    raetsel.Vorlage = zeilen.Zeilen;
    return raetsel;
}

std::variant<TZahlenraetsel, TRaetselfehler> SchriftlichLesen(std::u32string_view text)
{
    const TZeilen zeilen = ZeilenLesen(text);
    TZahlenraetsel raetsel;
    raetsel.Form = TRaetselForm::Schriftlich;
    // A multiplication sign in the first line and no division sign: the
    // written multiplication.
    const auto mal = [&zeilen]() {
        if (zeilen.Zeilen.empty())
            return false;
        bool malzeichen = false;
        for (const char32_t z : zeilen.Zeilen[0]) {
            // A division sign decides at once, even after a multiplication sign. A first line with
            // neither goes to the division reader, whose messages then say what is expected.
            if (z == U':' || z == U'÷' || z == U'/')
                return false;
            malzeichen = malzeichen || TMultiplikationsleser::IstMalzeichen(z);
        }
        return malzeichen;
    };
    if (mal()) {
        if (auto fehler = TMultiplikationsleser(zeilen, raetsel).Lesen(text))
            return *fehler;
    } else if (auto fehler = TDivisionsleser(zeilen, raetsel).Lesen(text)) {
        return *fehler;
    }
    raetsel.Vorlage = zeilen.Zeilen;
    return raetsel;
}

// One text per stored place, in the order of Stellen. `ziffern` holds the digits by variable
// number, the symbols first and the unknowns after them.
std::vector<std::u32string> ZellenMitZiffern(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern)
{
    std::vector<std::u32string> zellen;
    for (const TStelle& stelle : raetsel.Stellen)
        zellen.push_back(MitZiffern(stelle.Zellen, ziffern));
    return zellen;
}

std::vector<std::u32string> AusgefuelltesRaetsel(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern)
{
    return RaetselMitZahlen(raetsel, ZellenMitZiffern(raetsel, ziffern));
}

// `zahlen` must have one text per stored place, in the order in which ZellenMitZiffern delivers
// them.
std::vector<std::u32string> RaetselMitZahlen(const TZahlenraetsel& raetsel, const std::vector<std::u32string>& zahlen)
{
    if (raetsel.Form == TRaetselForm::Gitter)
        return GitterAusgefuellt(raetsel, zahlen);
    // The written calculations keep their template, so signs, dashes and spacing stay as they were
    // and only the cells are overwritten.
    std::vector<std::u32string> zeilen = raetsel.Vorlage;
    for (std::size_t i = 0; i < raetsel.Stellen.size(); ++i) {
        const TStelle& stelle = raetsel.Stellen[i];
        // Each text must be as long as the cells it replaces. The first line holds two or three
        // numbers, and a text of another length would shift the columns stored for those to its
        // right.
        zeilen[static_cast<std::size_t>(stelle.Zeile)].replace(static_cast<std::size_t>(stelle.Spalte),
                                                               stelle.Zellen.size(), zahlen[i]);
    }
    return zeilen;
}

std::u32string RaetselEinzeilig(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern)
{
    return RaetselEinzeilig(raetsel, ZellenMitZiffern(raetsel, ziffern));
}

std::u32string RaetselEinzeilig(const TZahlenraetsel& raetsel, const std::vector<std::u32string>& zahlen)
{
    std::u32string zeile;
    // The product is the last place, whether partial products were stored before it or not.
    if (raetsel.Form == TRaetselForm::Schriftlich && TMultiplikationsleser::IstMalzeichen(raetsel.Rechenzeichen))
        return zahlen[0] + U" " + raetsel.Rechenzeichen + U" " + zahlen[1] + U" = " + zahlen.back();
    if (raetsel.Form == TRaetselForm::Schriftlich)
        return zahlen[0] + U" " + raetsel.Rechenzeichen + U" " + zahlen[1] + U" = " + zahlen[2] + U" Rest "
            + zahlen.back();
    // A grid is given by its row equations, separated by "; ". The columns are not repeated, as
    // they consist of the same cells.
    const auto spalten = static_cast<std::size_t>(raetsel.Spalten);
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        if (i % spalten == 0) {
            if (i > 0)
                zeile += U"; ";
        } else {
            zeile += U' ';
            // Same index as when reading: with three columns, cell 5 is column 2 of row 1 and
            // takes character 1 * 2 + 2 - 1 = 3.
            zeile += raetsel.Zeilenzeichen[i / spalten * (spalten - 1) + i % spalten - 1];
            zeile += U' ';
        }
        zeile += zahlen[i];
    }
    return zeile;
}

std::vector<std::u32string> RaetselLoesungsBlock(const TZahlenraetsel& raetsel, const std::uint8_t* ziffern,
                                                 std::uint64_t nummer)
{
    std::vector<std::u32string> zeilen = AusgefuelltesRaetsel(raetsel, ziffern);
    // An empty line separates the filled layout from the list of assigned digits, which is written
    // with the number of the solution.
    zeilen.emplace_back();
    for (std::u32string& zeile : ZuordnungsZeilen(raetsel.Rechnung, ziffern, nummer))
        zeilen.push_back(std::move(zeile));
    return zeilen;
}
