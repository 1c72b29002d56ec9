/*
 * Solves three kinds of digit puzzles by plain trial: grids of equations, written divisions and
 * written multiplications. Each solver cuts the text into lines, turns the words into cells
 * through one TVariablen and calls Abschliessen once all words are taken, because only then are
 * the variable numbers final. The grid solver gives digits to the variables in order and checks
 * equations as they become complete. The other two try only the numbers on top, compute the
 * written lines from them and match these against the pattern, which fixes the remaining
 * variables. A solution lists the digits by variable number, and the solutions come out in
 * ascending order.
 */
#include "Raetselorakel.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <string>

namespace {

// The lines of the text, trailing blanks cut, empty ones dropped.
std::vector<std::u32string> NichtLeereZeilen(std::u32string_view text)
{
    // There is always a last line to append to. Of "\r\n" only the "\n" ends the line; a lone "\r"
    // ends one as well.
    std::vector<std::u32string> zeilen(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            continue;
        if (text[i] == U'\n' || text[i] == U'\r')
            zeilen.emplace_back();
        else
            zeilen.back().push_back(text[i]);
    }
    std::vector<std::u32string> ergebnis;
    // Leading blanks stay, since the division and the multiplication compare the columns of the
    // numbers.
    for (std::u32string& zeile : zeilen) {
        while (!zeile.empty() && (zeile.back() == U' ' || zeile.back() == U'\t'))
            zeile.pop_back();
        if (!zeile.empty())
            ergebnis.push_back(std::move(zeile));
    }
    return ergebnis;
}

// A cell of the plain reading: a literal digit, or a variable.
struct TOrakelzelle {
    bool Ziffer = false;
    // The digit itself, or the number of the variable; negative for a "?" until Abschliessen has
    // run.
    int Wert = 0;
};

// Numbers the symbols by first appearance and the "?" after them, in the order
// in which the words are handed in.
class TVariablen {
public:
    std::vector<TOrakelzelle> Nehmen(const std::u32string& wort)
    {
        std::vector<TOrakelzelle> zellen;
        for (const char32_t z : wort) {
            if (z >= U'0' && z <= U'9') {
                zellen.push_back({true, static_cast<int>(z - U'0')});
            } else if (z == U'?') {
                // Each "?" is a variable of its own: the first gets -1, the second -2, as the
                // number of symbols is not yet known.
                zellen.push_back({false, -1 - static_cast<int>(unbekannte_++)});
            } else {
                // The position in symbole_ is the variable's number, so a symbol seen again gets
                // the same one.
                auto stelle = symbole_.find(z);
                if (stelle == std::u32string::npos) {
                    stelle = symbole_.size();
                    symbole_.push_back(z);
                }
                zellen.push_back({false, static_cast<int>(stelle)});
            }
        }
        return zellen;
    }
    // After all words: the "?" get the numbers after the symbols.
    void Abschliessen(std::vector<std::vector<TOrakelzelle>*> alle)
    {
        // With 3 symbols, -1 becomes 3 - 1 + 1 = 3 and -2 becomes 4. A word taken after this could
        // add a symbol and make the numbers collide.
        for (auto* zahl : alle)
            for (TOrakelzelle& zelle : *zahl)
                if (!zelle.Ziffer && zelle.Wert < 0)
                    zelle.Wert = static_cast<int>(symbole_.size()) - 1 - zelle.Wert;
    }
    // Variables below this number are symbols and need different digits; those from here on are
    // "?" and may repeat any digit.
    int Symbole() const { return static_cast<int>(symbole_.size()); }
    int Zahl() const { return static_cast<int>(symbole_.size() + unbekannte_); }

private:
    std::u32string symbole_;
    std::size_t unbekannte_ = 0;
};

// Every variable in the number must already have its digit, as an entry of -1 would be added in
// like a digit.
long long Wert(const std::vector<TOrakelzelle>& zahl, const std::vector<int>& ziffern)
{
    long long w = 0;
    for (const TOrakelzelle& z : zahl)
        w = w * 10 + (z.Ziffer ? z.Wert : ziffern[static_cast<std::size_t>(z.Wert)]);
    return w;
}

// A fraction, kept exact so that a division inside an equation need not come out even. Rechnen
// leaves it reduced with a positive denominator.
struct TBruch {
    long long Z = 0;
    long long N = 1;
};

// Every operator other than plus, minus and times counts as division, the only case that can give
// nullopt (divisor 0).
std::optional<TBruch> Rechnen(TBruch a, char32_t op, TBruch b)
{
    TBruch e;
    switch (op) {
    case U'+': e = {a.Z * b.N + b.Z * a.N, a.N * b.N}; break;
    case U'-': case U'−': case U'–': e = {a.Z * b.N - b.Z * a.N, a.N * b.N}; break;
    case U'*': case U'×': case U'·': case U'⋅': e = {a.Z * b.Z, a.N * b.N}; break;
    default:
        if (b.Z == 0)
            return std::nullopt;
        e = {a.Z * b.N, a.N * b.Z};
        // A negative divisor would make the denominator negative; moving the sign up keeps the
        // test for denominator 1 valid.
        if (e.N < 0)
            e = {-e.Z, -e.N};
    }
    // The denominator is positive, so the gcd is at least 1: 6/4 becomes 3/2, and 0/5 becomes 0/1.
    const long long g = std::gcd(e.Z, e.N);
    return TBruch{e.Z / g, e.N / g};
}

// Only tells the two groups apart; a character that is no operator would count as multiplication
// or division.
bool IstPunkt(char32_t op)
{
    return op != U'+' && op != U'-' && op != U'−' && op != U'–';
}

// operand op operand op ... = ergebnis
struct TOrakelgleichung {
    std::vector<int> Zahlen;  // cells of the grid
    std::u32string Zeichen;   // between them
    int Ergebnis = 0;
};

// Needs digits for all variables of the equation. 7 : 2 * 2 = 7 holds, because the step between is
// kept as 7/2; a division by 0 makes the equation false.
bool Erfuellt(const TOrakelgleichung& g, const std::vector<std::vector<TOrakelzelle>>& zellen,
              const std::vector<int>& ziffern)
{
    // Terms of * and / first, then + and - from the left.
    std::vector<TBruch> terme{{Wert(zellen[static_cast<std::size_t>(g.Zahlen[0])], ziffern), 1}};
    std::u32string strich;
    for (std::size_t i = 1; i < g.Zahlen.size(); ++i) {
        const TBruch b{Wert(zellen[static_cast<std::size_t>(g.Zahlen[i])], ziffern), 1};
        // A point operator works on the last term, a plus or minus opens a new one. 8 - 6 : 2 - 1
        // gives the terms 8, 3, 1 and the signs "--", then 5 and 4.
        if (IstPunkt(g.Zeichen[i - 1])) {
            const auto e = Rechnen(terme.back(), g.Zeichen[i - 1], b);
            if (!e)
                return false;
            terme.back() = *e;
        } else {
            strich.push_back(g.Zeichen[i - 1]);
            terme.push_back(b);
        }
    }
    TBruch summe = terme[0];
    // Sign i - 1 stands between terms i - 1 and i. Plus and minus always yield a value, so the
    // result can be dereferenced.
    for (std::size_t i = 1; i < terme.size(); ++i)
        summe = *Rechnen(summe, strich[i - 1], terme[i]);
    // A sum that is no whole number or is negative cannot equal the result cell.
    return summe.N == 1 && summe.Z == Wert(zellen[static_cast<std::size_t>(g.Ergebnis)], ziffern);
}

// "=" belongs here too, so Woerter splits it off and GitterOrakel finds it among a line's signs.
bool IstOperatorzeichen(char32_t z)
{
    return std::u32string_view(U"+-−–*×·⋅:/÷=").find(z) != std::u32string_view::npos;
}

// The words of a line of the grid: runs between blanks, each operator a word.
std::vector<std::u32string> Woerter(const std::u32string& zeile)
{
    // The last element is the word being built. "12+A" gives "12", "+", "A" without any blanks.
    std::vector<std::u32string> woerter(1);
    for (const char32_t z : zeile) {
        if (z == U' ' || z == U'\t' || IstOperatorzeichen(z)) {
            if (!woerter.back().empty())
                woerter.emplace_back();
            if (IstOperatorzeichen(z)) {
                woerter.back().push_back(z);
                woerter.emplace_back();
            }
        } else {
            woerter.back().push_back(z);
        }
    }
    // After a closing operator or blank an empty word is left over; an empty line yields no words.
    if (woerter.back().empty())
        woerter.pop_back();
    return woerter;
}

bool IstOperator(const std::u32string& wort)
{
    return wort.size() == 1 && IstOperatorzeichen(wort[0]);
}

// Whether variable v may not be 0: it begins a number or stands alone.
std::vector<bool> NichtNull(const std::vector<std::vector<TOrakelzelle>>& zahlen, int variablen)
{
    std::vector<bool> nichtNull(static_cast<std::size_t>(variablen), false);
    // The numbers must be non-empty and already numbered by Abschliessen, as a "?" still holding a
    // negative value would index out of range.
    for (const auto& zahl : zahlen)
        if (!zahl[0].Ziffer)
            nichtNull[static_cast<std::size_t>(zahl[0].Wert)] = true;
    return nichtNull;
}

}  // namespace

// Expects a well-formed grid: lines of numbers alternate with lines of operators, all number lines
// have equally many numbers, and the last row and last column hold the results.
std::vector<TOrakelloesung> GitterOrakel(std::u32string_view text)
{
    const std::vector<std::u32string> zeilen = NichtLeereZeilen(text);
    TVariablen variablen;
    std::vector<std::vector<TOrakelzelle>> zellen;
    std::vector<std::u32string> zeilenzeichen;
    std::size_t spalten = 0;
    // Even lines carry the numbers, odd ones the operators between rows, which are read further
    // down for the columns.
    for (std::size_t i = 0; i < zeilen.size(); i += 2) {
        std::u32string zeichen;
        std::size_t zahl = 0;
        for (const std::u32string& wort : Woerter(zeilen[i])) {
            if (IstOperator(wort)) {
                zeichen += wort;
            } else {
                zellen.push_back(variablen.Nehmen(wort));
                ++zahl;
            }
        }
        spalten = zahl;
        zeilenzeichen.push_back(zeichen);
    }
    // The pointers stay valid only because zellen no longer grows from here on.
    std::vector<std::vector<TOrakelzelle>*> alle;
    for (auto& z : zellen)
        alle.push_back(&z);
    variablen.Abschliessen(alle);
    const std::size_t reihen = zellen.size() / spalten;

    std::vector<TOrakelgleichung> gleichungen;
    for (std::size_t r = 0; r < reihen; ++r) {
        TOrakelgleichung g;
        for (std::size_t c = 0; c + 1 < spalten; ++c)
            g.Zahlen.push_back(static_cast<int>(r * spalten + c));
        // A row of n numbers has n - 1 signs, the last being "=". "A + B = C" gives "+=", of which
        // 3 - 2 = 1 sign is kept.
        g.Zeichen = zeilenzeichen[r].substr(0, spalten - 2);
        g.Ergebnis = static_cast<int>(r * spalten + spalten - 1);
        gleichungen.push_back(g);
    }
    for (std::size_t c = 0; c < spalten; ++c) {
        TOrakelgleichung g;
        for (std::size_t r = 0; r + 1 < reihen; ++r)
            g.Zahlen.push_back(static_cast<int>(r * spalten + c));
        for (std::size_t r = 0; r + 2 < reihen; ++r)
            g.Zeichen.push_back(Woerter(zeilen[2 * r + 1])[c][0]);
        g.Ergebnis = static_cast<int>((reihen - 1) * spalten + c);
        gleichungen.push_back(g);
    }

    // Each equation is checked when its last variable has a digit.
    const int n = variablen.Zahl();
    // Entry k holds the equations that can be computed once variables 0 to k - 1 have digits.
    std::vector<std::vector<const TOrakelgleichung*>> pruefen(static_cast<std::size_t>(n) + 1);
    for (const TOrakelgleichung& g : gleichungen) {
        int letzte = -1;
        std::vector<int> alleZahlen = g.Zahlen;
        alleZahlen.push_back(g.Ergebnis);
        for (const int zahl : alleZahlen)
            for (const TOrakelzelle& z : zellen[static_cast<std::size_t>(zahl)])
                if (!z.Ziffer)
                    letzte = std::max(letzte, z.Wert);
        // An equation whose highest variable is 4 goes to entry 5. One without variables keeps -1
        // and goes to entry 0, where it is checked before any digit is set.
        pruefen[static_cast<std::size_t>(letzte + 1)].push_back(&g);
    }
    const std::vector<bool> nichtNull = NichtNull(zellen, n);
    std::vector<TOrakelloesung> loesungen;
    std::vector<int> ziffern(static_cast<std::size_t>(n), 0);
    // Called with digits set for all variables below v. A failing equation cuts off the whole
    // branch, whatever the later variables would be.
    const std::function<void(int)> setzen = [&](int v) {
        for (const TOrakelgleichung* g : pruefen[static_cast<std::size_t>(v)])
            if (!Erfuellt(*g, zellen, ziffern))
                return;
        // The equations of entry n have been checked just above, so a full assignment reaching
        // this point satisfies all of them.
        if (v == n) {
            loesungen.emplace_back(ziffern.begin(), ziffern.end());
            return;
        }
        for (int d = nichtNull[static_cast<std::size_t>(v)] ? 1 : 0; d <= 9; ++d) {
            bool frei = true;
            // Symbols come first in the numbering, so for a symbol all earlier variables are
            // symbols too; for a "?" the loop does not run.
            for (int w = 0; w < v && v < variablen.Symbole(); ++w)
                frei = frei && ziffern[static_cast<std::size_t>(w)] != d;
            if (!frei)
                continue;
            // No reset is needed afterwards: entries from v on are overwritten before an equation
            // or comparison reads them.
            ziffern[static_cast<std::size_t>(v)] = d;
            setzen(v + 1);
        }
    };
    setzen(0);
    return loesungen;
}

namespace {

// Blank lines are already dropped, so a line passing this test holds at least one stroke. A
// subtrahend with its minus does not pass, as its cells are not in the set.
bool IstStrichzeile(const std::u32string& zeile)
{
    return zeile.find_first_not_of(U" \t-−_–—") == std::u32string::npos;
}

// A number of the pattern with the column of its last cell (from 0).
struct TMusterzahl {
    std::vector<TOrakelzelle> Zellen;
    std::size_t Rechts = 0;
};

// A division as written: the quotient, and below the first line each line's
// number with the dividend digit under which it ends (from 1).
struct TSchrift {
    std::string Quotient;
    // Lines from top to bottom, beginning with the first subtrahend and ending with the remainder.
    // 156 : 12 gives 12 under digit 2, then 36, 36 and 0 under digit 3.
    std::vector<std::pair<std::string, std::size_t>> Linien;
};

// Every way in which school children write the division of d by v, from the
// first subtraction on (W, its first `pos` digits, at least v). A quotient digit
// 0 either has a step of its own (the subtrahend 0 under the line, whose
// difference is the line's number) or none (the next digit comes down into the
// same line); a difference 0 with digits brought down after it is either
// written (03) or left out (3).
class TSchreiber {
public:
    // Keeps a reference to d, so the string must outlive the object; v must be positive.
    TSchreiber(const std::string& d, long long v) : d_(d), v_(v) {}

    std::vector<TSchrift> Alle(long long w, std::size_t pos)
    {
        Schritt(w, pos, {});
        return alle_;
    }

private:
    void Schritt(long long w, std::size_t pos, TSchrift s)
    {
        // w is below 10 * v, both for the shortest sufficient start of the dividend and for a
        // remainder below v with one digit appended, so q is a single digit from 1 to 9.
        const long long q = w / v_;
        s.Quotient += std::to_string(q);
        s.Linien.emplace_back(std::to_string(q * v_), pos);
        Differenz(w - q * v_, pos, s);
    }

    // Behind the dividend's last digit the difference is the remainder and ends the writing.
    // Before that, a difference of 0 splits into two writings.
    void Differenz(long long differenz, std::size_t pos, const TSchrift& s)
    {
        if (pos == d_.size()) {
            TSchrift ende = s;
            ende.Linien.emplace_back(std::to_string(differenz), pos);
            alle_.push_back(std::move(ende));
            return;
        }
        Holen(differenz, std::to_string(differenz), false, pos, s);
        if (differenz == 0)
            Holen(0, "", true, pos, s);
    }

    // The next digit comes down behind `geschrieben`; with `ohneNull` the line is
    // the number without its leading zeros, as the difference 0 left out.
    void Holen(long long zahl, std::string geschrieben, bool ohneNull, std::size_t pos, TSchrift s)
    {
        // zahl is the value to divide, geschrieben the characters under the line. They differ in
        // leading zeros: after difference 0 and digit 3 the value is 3, the text "03".
        zahl = zahl * 10 + (d_[pos] - '0');
        geschrieben += d_[pos];
        ++pos;
        const std::string zeile = ohneNull ? std::to_string(zahl) : geschrieben;
        if (zahl >= v_) {
            s.Linien.emplace_back(zeile, pos);
            Schritt(zahl, pos, s);
            return;
        }
        s.Quotient += '0';
        // A copy, so that the lines of the separate step do not appear in the writing without it.
        TSchrift eigen = s;
        eigen.Linien.emplace_back(zeile, pos);
        eigen.Linien.emplace_back("0", pos);
        Differenz(zahl, pos, eigen);
        // Without a step of its own, the line already written is the remainder once no digit is
        // left; otherwise it grows by the next digit.
        if (pos == d_.size()) {
            s.Linien.emplace_back(zeile, pos);
            alle_.push_back(std::move(s));
        } else {
            Holen(zahl, geschrieben, ohneNull, pos, s);
        }
    }

    const std::string& d_;
    long long v_;
    std::vector<TSchrift> alle_;
};


// Gives the variables of vorne, in turn, every digit they may take (not 0 where
// nichtNull says so, a symbol none that another symbol has) and calls pruefen for
// each such assignment; ziffern holds -1 for a variable without a digit.
void VorneSetzen(const std::vector<int>& vorne, const std::vector<bool>& nichtNull, int symbole,
                 std::vector<int>& ziffern, const std::function<void()>& pruefen)
{
    // Expects pruefen to leave ziffern as it found it, since the search goes on with the same
    // array.
    const std::function<void(std::size_t)> setzen = [&](std::size_t k) {
        if (k == vorne.size()) {
            pruefen();
            return;
        }
        const int var = vorne[k];
        for (int d = nichtNull[static_cast<std::size_t>(var)] ? 1 : 0; d <= 9; ++d) {
            bool frei = true;
            // Compares with all symbols, not only lower ones, because vorne follows the order of
            // the cells. Symbols without a digit hold -1 and do not disturb.
            for (int s = 0; var < symbole && s < symbole; ++s)
                frei = frei && ziffern[static_cast<std::size_t>(s)] != d;
            if (!frei)
                continue;
            ziffern[static_cast<std::size_t>(var)] = d;
            setzen(k + 1);
            // Without the reset the old digit would look taken to other symbols and fixed to the
            // matching in pruefen.
            ziffern[static_cast<std::size_t>(var)] = -1;
        }
    };
    setzen(0);
}

// Sorts solutions ascending, element by element: GCC 12 warns falsely about the
// memcmp of the default order.
void Aufsteigend(std::vector<TOrakelloesung>& loesungen)
{
    std::sort(loesungen.begin(), loesungen.end(), [](const TOrakelloesung& a, const TOrakelloesung& b) {
        // All solutions of a puzzle have one entry per variable, so both sides are equally long.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return a[i] < b[i];
        return false;
    });
}

}  // namespace

// Expects dividend, divisor and quotient in the first line, in this order. Only the first two are
// guessed; quotient and steps follow from them through TSchreiber.
std::vector<TOrakelloesung> DivisionsOrakel(std::u32string_view text)
{
    const std::vector<std::u32string> zeilen = NichtLeereZeilen(text);
    TVariablen variablen;
    // The first line: the runs between blanks, ":" and "=".
    std::vector<std::pair<std::u32string, std::size_t>> kopf;  // word, column of its last cell
    {
        const std::u32string& zeile = zeilen[0];
        std::u32string wort;
        // Runs one place past the end and reads a blank there, which closes the last word.
        for (std::size_t i = 0; i <= zeile.size(); ++i) {
            const char32_t z = i < zeile.size() ? zeile[i] : U' ';
            if (z == U' ' || z == U'\t' || z == U':' || z == U'÷' || z == U'/' || z == U'=') {
                if (!wort.empty())
                    kopf.emplace_back(wort, i - 1);
                wort.clear();
            } else {
                wort.push_back(z);
            }
        }
    }
    std::vector<TMusterzahl> zahlen;  // dividend, divisor, quotient, then the steps' lines
    for (const auto& [wort, rechts] : kopf)
        zahlen.push_back({variablen.Nehmen(wort), rechts});
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (IstStrichzeile(zeilen[i]))
            continue;
        // The minus in front is skipped but still counts as a column: a number of 3 cells starting
        // at column 2 ends at 2 + 3 - 1 = 4.
        std::size_t von = zeilen[i].find_first_not_of(U" \t-−–");
        const std::u32string wort = zeilen[i].substr(von);
        zahlen.push_back({variablen.Nehmen(wort), von + wort.size() - 1});
    }
    std::vector<std::vector<TOrakelzelle>*> alle;
    for (auto& z : zahlen)
        alle.push_back(&z.Zellen);
    variablen.Abschliessen(alle);
    const int n = variablen.Zahl();
    const TMusterzahl& dividend = zahlen[0];
    const TMusterzahl& divisor = zahlen[1];
    // Column of the dividend's first digit. A line ending under digit i belongs at column anfang +
    // i - 1.
    const std::size_t anfang = dividend.Rechts + 1 - dividend.Zellen.size();

    // The variables of the dividend and the divisor, tried in every way.
    std::vector<int> vorne;
    for (const TMusterzahl* zahl : {&dividend, &divisor})
        for (const TOrakelzelle& z : zahl->Zellen)
            if (!z.Ziffer && std::find(vorne.begin(), vorne.end(), z.Wert) == vorne.end())
                vorne.push_back(z.Wert);
    // The lines below are not barred from starting with 0, since a step may be written as 0 or 03.
    const std::vector<bool> nichtNull = NichtNull({dividend.Zellen, divisor.Zellen}, n);

    std::vector<TOrakelloesung> loesungen;
    std::vector<int> ziffern(static_cast<std::size_t>(n), -1);
    // Matches a written number against a pattern number, giving digits to the
    // variables that have none yet; undone through `gesetzt`.
    const auto passt = [&](const std::string& geschrieben, std::size_t rechts, const TMusterzahl& muster,
                           std::vector<int>& gesetzt) {
        // Equal length is also what makes the cell-by-cell comparison below stay in range.
        if (geschrieben.size() != muster.Zellen.size() || rechts != muster.Rechts)
            return false;
        for (std::size_t i = 0; i < geschrieben.size(); ++i) {
            const int d = geschrieben[i] - '0';
            const TOrakelzelle& z = muster.Zellen[i];
            if (z.Ziffer) {
                if (z.Wert != d)
                    return false;
                continue;
            }
            int& ziffer = ziffern[static_cast<std::size_t>(z.Wert)];
            if (ziffer >= 0) {
                if (ziffer != d)
                    return false;
                continue;
            }
            // A symbol may not take a digit another symbol has; a "?" skips this test.
            if (z.Wert < variablen.Symbole())
                for (int s = 0; s < variablen.Symbole(); ++s)
                    if (ziffern[static_cast<std::size_t>(s)] == d)
                        return false;
            // Digits set before a later cell fails stay in place, so the caller has to undo them
            // after a failed match as well.
            ziffer = d;
            gesetzt.push_back(z.Wert);
        }
        return true;
    };
    const auto pruefen = [&]() {
        const std::string d = std::to_string(Wert(dividend.Zellen, ziffern));
        const long long v = Wert(divisor.Zellen, ziffern);
        // A dividend starting with a literal 0 gives a shorter string than it has cells and is
        // refused; a divisor of 0 would break the division.
        if (d.size() != dividend.Zellen.size() || v == 0)
            return;
        std::size_t pos = 0;
        long long aktuell = 0;
        // Takes the shortest start of the dividend that reaches the divisor: for 156 : 12 first 1,
        // then 15, leaving pos at 2.
        while (pos < d.size() && aktuell < v)
            aktuell = aktuell * 10 + (d[pos++] - '0');
        if (aktuell < v)
            return;  // quotient 0: no step
        bool gefunden = false;
        for (const TSchrift& schrift : TSchreiber(d, v).Alle(aktuell, pos)) {
            // The 3 stands for dividend, divisor and quotient. Equal counts keep zahlen[i + 3] in
            // range, and the first fitting writing ends the matching, so one pair of numbers gives
            // at most one solution.
            if (gefunden || schrift.Linien.size() + 3 != zahlen.size())
                continue;
            std::vector<int> gesetzt;
            bool gut = passt(schrift.Quotient, zahlen[2].Rechts, zahlen[2], gesetzt);
            for (std::size_t i = 0; gut && i < schrift.Linien.size(); ++i)
                gut = passt(schrift.Linien[i].first, anfang + schrift.Linien[i].second - 1, zahlen[i + 3], gesetzt);
            if (gut) {
                // Every variable occurs in some number and all numbers have matched, so no -1 is
                // left.
                loesungen.emplace_back(ziffern.begin(), ziffern.end());
                gefunden = true;
            }
            for (const int g : gesetzt)
                ziffern[static_cast<std::size_t>(g)] = -1;
        }
    };
    VorneSetzen(vorne, nichtNull, variablen.Symbole(), ziffern, pruefen);
    // The assignments were tried in the order of the cells, which need not be that of the variable
    // numbers.
    Aufsteigend(loesungen);
    return loesungen;
}

// Expects two factors in the first line, below them one product per digit of the second factor
// from the left, then the result. Only the factors are guessed.
std::vector<TOrakelloesung> MultiplikationsOrakel(std::u32string_view text)
{
    const std::vector<std::u32string> zeilen = NichtLeereZeilen(text);
    TVariablen variablen;
    std::vector<TMusterzahl> zahlen;  // the factors, then the lines below
    {
        const std::u32string& zeile = zeilen[0];
        std::u32string wort;
        for (std::size_t i = 0; i <= zeile.size(); ++i) {
            const char32_t z = i < zeile.size() ? zeile[i] : U' ';
            if (z == U' ' || z == U'\t' || z == U'*' || z == U'·' || z == U'⋅' || z == U'×') {
                if (!wort.empty())
                    zahlen.push_back({variablen.Nehmen(wort), i - 1});
                wort.clear();
            } else {
                wort.push_back(z);
            }
        }
    }
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        if (IstStrichzeile(zeilen[i]))
            continue;
        // Skips a plus in front of a line while von keeps the true column.
        const std::size_t von = zeilen[i].find_first_not_of(U" \t+");
        const std::u32string wort = zeilen[i].substr(von);
        zahlen.push_back({variablen.Nehmen(wort), von + wort.size() - 1});
    }
    std::vector<std::vector<TOrakelzelle>*> alle;
    for (auto& z : zahlen)
        alle.push_back(&z.Zellen);
    variablen.Abschliessen(alle);
    const int n = variablen.Zahl();
    const TMusterzahl& a = zahlen[0];
    const TMusterzahl& b = zahlen[1];
    std::vector<int> vorne;
    for (const TMusterzahl* zahl : {&a, &b})
        for (const TOrakelzelle& z : zahl->Zellen)
            if (!z.Ziffer && std::find(vorne.begin(), vorne.end(), z.Wert) == vorne.end())
                vorne.push_back(z.Wert);
    const std::vector<bool> nichtNull = NichtNull({a.Zellen, b.Zellen}, n);

    std::vector<TOrakelloesung> loesungen;
    std::vector<int> ziffern(static_cast<std::size_t>(n), -1);
    const auto pruefen = [&]() {
        const long long x = Wert(a.Zellen, ziffern);
        const std::string y = std::to_string(Wert(b.Zellen, ziffern));
        // A second factor starting with a literal 0 loses it in the conversion and is refused
        // here.
        if (y.size() != b.Zellen.size())
            return;
        // The lines as written: (number, column of its last digit).
        std::vector<std::pair<std::string, std::size_t>> linien;
        const std::size_t ersteSpalte = b.Rechts + 1 - y.size();
        // A one-digit second factor has the result line only. 23 * 45 gives 92 ending under the 4,
        // 115 under the 5 and the result 1035 under the 5; a digit 0 gives a line "0".
        if (y.size() > 1)
            for (std::size_t j = 0; j < y.size(); ++j)
                linien.emplace_back(std::to_string(x * (y[j] - '0')), ersteSpalte + j);
        linien.emplace_back(std::to_string(x * std::stoll(y)), b.Rechts);
        // The 2 stands for the factors; equal counts keep zahlen[i + 2] in range.
        if (linien.size() + 2 != zahlen.size())
            return;
        std::vector<int> gesetzt;
        bool gut = true;
        for (std::size_t i = 0; gut && i < linien.size(); ++i) {
            const TMusterzahl& muster = zahlen[i + 2];
            const std::string& geschrieben = linien[i].first;
            gut = geschrieben.size() == muster.Zellen.size() && linien[i].second == muster.Rechts;
            for (std::size_t k = 0; gut && k < geschrieben.size(); ++k) {
                const int d = geschrieben[k] - '0';
                const TOrakelzelle& z = muster.Zellen[k];
                if (z.Ziffer) {
                    gut = z.Wert == d;
                    continue;
                }
                int& ziffer = ziffern[static_cast<std::size_t>(z.Wert)];
                if (ziffer >= 0) {
                    gut = ziffer == d;
                    continue;
                }
                for (int s = 0; z.Wert < variablen.Symbole() && s < variablen.Symbole(); ++s)
                    gut = gut && ziffern[static_cast<std::size_t>(s)] != d;
                // Only digits really set are noted, so the undo below leaves those of the factors
                // alone.
                if (gut) {
                    ziffer = d;
                    gesetzt.push_back(z.Wert);
                }
            }
        }
        if (gut)
            loesungen.emplace_back(ziffern.begin(), ziffern.end());
        // Runs after a success too, so the next pair of factors starts with only its own digits
        // set.
        for (const int g : gesetzt)
            ziffern[static_cast<std::size_t>(g)] = -1;
    };
    VorneSetzen(vorne, nichtNull, variablen.Symbole(), ziffern, pruefen);
    Aufsteigend(loesungen);
    return loesungen;
}
