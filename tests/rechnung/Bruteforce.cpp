/*
 * Finds every digit assignment that makes a line of equations true, by plain enumeration with
 * exact fractions in 128-bit integers. Zerlegen cuts the text into marks, TLeser turns the marks
 * of each equation into nodes and relations, and Lesen numbers the variables, symbols first and
 * then the "?". ErlaubteZiffern lists the digits the rules leave to each variable, and TSuche
 * walks these lists depth first and evaluates the nodes for each full assignment. Unreadable text
 * gives nullopt, a readable puzzle without solutions an empty result, and a value beyond 128 bits
 * an exception.
 */
#include "Bruteforce.h"

#include <cstddef>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

namespace {

__extension__ typedef __int128 TGanz;

// An exact fraction, the denominator positive and the pair reduced.
struct TBruch {
    TGanz Zaehler = 0;
    TGanz Nenner = 1;
};

// Overflow ends the whole search instead of dropping one assignment: a wrapped value could satisfy
// a relation that is false.
[[noreturn]] void Ueberlauf()
{
    throw std::overflow_error("oracle: value outside 128 bits");
}

TGanz Mal(TGanz a, TGanz b)
{
    TGanz r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        Ueberlauf();
    return r;
}

TGanz Plus(TGanz a, TGanz b)
{
    TGanz r = 0;
    if (__builtin_add_overflow(a, b, &r))
        Ueberlauf();
    return r;
}

TGanz Betrag(TGanz a) { return a < 0 ? -a : a; }

// Euclid's algorithm on the absolute values. Ggt(0, n) is n, so a zero numerator reduces to 0/1.
TGanz Ggt(TGanz a, TGanz b)
{
    a = Betrag(a);
    b = Betrag(b);
    while (b != 0) {
        const TGanz r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Brings a fraction to the form TBruch demands; the denominator must not be 0. The sign moves to
// the numerator, as Vergleiche relies on positive denominators: 6/-4 becomes -6/4 and then -3/2.
TBruch Gekuerzt(TGanz zaehler, TGanz nenner)
{
    if (nenner < 0) {
        zaehler = -zaehler;
        nenner = -nenner;
    }
    if (nenner != 1) {
        const TGanz g = Ggt(zaehler, nenner);
        if (g > 1) {
            zaehler /= g;
            nenner /= g;
        }
    }
    return {zaehler, nenner};
}

TBruch Summe(const TBruch& a, const TBruch& b)
{
    // Two whole numbers need neither cross products nor a gcd. Otherwise 1/6 + 1/3 goes through (3
    // + 6)/18 = 9/18 to 1/2.
    if (a.Nenner == 1 && b.Nenner == 1)
        return {Plus(a.Zaehler, b.Zaehler), 1};
    return Gekuerzt(Plus(Mal(a.Zaehler, b.Nenner), Mal(b.Zaehler, a.Nenner)), Mal(a.Nenner, b.Nenner));
}

TBruch Produkt(const TBruch& a, const TBruch& b)
{
    if (a.Nenner == 1 && b.Nenner == 1)
        return {Mal(a.Zaehler, b.Zaehler), 1};
    return Gekuerzt(Mal(a.Zaehler, b.Zaehler), Mal(a.Nenner, b.Nenner));
}

// -1, 0 or 1 as a is below, equal to or above b.
int Vergleiche(const TBruch& a, const TBruch& b)
{
    // Cross multiplication keeps the order only because both denominators are positive: for 1/2
    // and 2/3 it compares 3 with 4 and returns -1.
    const TGanz l = Mal(a.Zaehler, b.Nenner);
    const TGanz r = Mal(b.Zaehler, a.Nenner);
    return l < r ? -1 : (l > r ? 1 : 0);
}

// a^n for a natural n (0^0 = 1); overflow throws.
TBruch Potenz(const TBruch& a, TGanz n)
{
    if (n == 0)
        return {1, 1};
    if (a.Zaehler == 0)
        return {0, 1};
    // Powers of 0, 1 and -1 never grow, so the loop below would run n times for them, however
    // large n is. With any other base the numerator or denominator at least doubles in size each
    // round, so the loop ends or throws within 128 rounds.
    if (Betrag(a.Zaehler) == 1 && a.Nenner == 1)
        return {(a.Zaehler < 0 && n % 2 != 0) ? -1 : 1, 1};
    TBruch r{1, 1};
    for (TGanz i = 0; i < n; ++i)
        r = {Mal(r.Zaehler, a.Zaehler), Mal(r.Nenner, a.Nenner)};
    return r;  // a reduced fraction stays reduced under powers
}

// One cell as the tokenizer sees it: a symbol, a literal digit or the k-th "?".
struct TRohzelle {
    enum TArt { Symbol, Ziffer, Frage } Art = Symbol;
    // Set only for a symbol; a digit and a "?" carry their number in Wert.
    char32_t Zeichen = 0;
    int Wert = 0;  // the digit, or the number of the "?"
};

enum class TMarke { Zahl, Plus, Minus, Mal, Durch, Hoch, Auf, Zu, Beziehung, Trenner };
enum class TRel { Gleich, Ungleich, Kleiner, KleinerGleich, Groesser, GroesserGleich };

struct TMarkeMitWert {
    TMarke Art = TMarke::Zahl;
    std::vector<TRohzelle> Zellen;  // for a number
    TRel Rel = TRel::Gleich;        // for a relation
};

// A no-break space is a symbol, as in the window's boxes.
bool IstBlank(char32_t z) { return z == U' ' || z == U'\t'; }

// One pass over the text. inZahl tells whether the next cell joins the number begun before; a
// blank or an operator ends it. "AB C" therefore gives two number marks side by side, which TLeser
// refuses. A character that is no blank, operator, digit or "?" becomes a symbol, even a "!"
// without "=" after it.
std::vector<TMarkeMitWert> Zerlegen(std::u32string_view text)
{
    std::vector<TMarkeMitWert> marken;
    bool inZahl = false;
    int fragen = 0;
    auto einfach = [&](TMarke art) {
        marken.push_back({art, {}, TRel::Gleich});
        inZahl = false;
    };
    auto beziehung = [&](TRel rel) {
        marken.push_back({TMarke::Beziehung, {}, rel});
        inZahl = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t z = text[i];
        // Looks one character ahead for <=, >= and !=; the branches that use it step over the "="
        // so that it does not become a relation of its own.
        const bool folgtGleich = i + 1 < text.size() && text[i + 1] == U'=';
        if (IstBlank(z)) {
            inZahl = false;
        } else if (z == U'+') {
            einfach(TMarke::Plus);
        } else if (z == U'-' || z == U'\u2212' || z == U'\u2013') {
            einfach(TMarke::Minus);
        } else if (z == U'*' || z == U'\u00D7' || z == U'\u00B7' || z == U'\u22C5') {
            einfach(TMarke::Mal);
        } else if (z == U'/' || z == U':' || z == U'\u00F7') {
            einfach(TMarke::Durch);
        } else if (z == U'^') {
            einfach(TMarke::Hoch);
        } else if (z == U'(') {
            einfach(TMarke::Auf);
        } else if (z == U')') {
            einfach(TMarke::Zu);
        } else if (z == U';') {
            einfach(TMarke::Trenner);
        } else if (z == U'=') {
            beziehung(TRel::Gleich);
        } else if (z == U'<') {
            beziehung(folgtGleich ? TRel::KleinerGleich : TRel::Kleiner);
            i += folgtGleich ? 1 : 0;
        } else if (z == U'>') {
            beziehung(folgtGleich ? TRel::GroesserGleich : TRel::Groesser);
            i += folgtGleich ? 1 : 0;
        } else if (z == U'!' && folgtGleich) {
            beziehung(TRel::Ungleich);
            ++i;
        } else if (z == U'\u2264') {
            beziehung(TRel::KleinerGleich);
        } else if (z == U'\u2265') {
            beziehung(TRel::GroesserGleich);
        } else if (z == U'\u2260') {
            beziehung(TRel::Ungleich);
        } else {
            TRohzelle zelle;
            if (z >= U'0' && z <= U'9') {
                zelle.Art = TRohzelle::Ziffer;
                zelle.Wert = static_cast<int>(z - U'0');
            } else if (z == U'?') {
                zelle.Art = TRohzelle::Frage;
                // Each "?" takes a fresh number in text order, so two of them are independent
                // variables, unlike two equal symbols.
                zelle.Wert = fragen++;
            } else {
                zelle.Zeichen = z;
            }
            // A number mark is created only together with its first cell, so no number is empty
            // and front() is valid later on.
            if (!inZahl)
                marken.push_back({TMarke::Zahl, {}, TRel::Gleich});
            marken.back().Zellen.push_back(zelle);
            inZahl = true;
        }
    }
    return marken;
}

enum class TOp { Zahl, Plus, Minus, Mal, Durch, Hoch, Negativ };

// A and B are indices into Knoten, Zahl is an index into Zahlen; -1 marks what an operation does
// not use. Negativ has only A.
struct TKnotenO {
    TOp Op = TOp::Zahl;
    int A = -1;
    int B = -1;
    int Zahl = -1;
};

struct TRelation {
    int Links = -1;
    int Rechts = -1;
    TRel Art = TRel::Gleich;
};

// A cell after reading: variable index or literal digit.
struct TZelleO {
    bool Literal = false;
    // The digit itself if Literal is set, otherwise the index of the variable.
    int Wert = 0;
};

struct TPuzzle {
    int SymbolZahl = 0;
    int VariablenZahl = 0;
    // Indexed by variable; the "?" follow after the symbols and have no entry here.
    std::vector<char32_t> Symbole;
    std::vector<std::vector<TZelleO>> Zahlen;
    std::vector<TKnotenO> Knoten;  // children always before their parent
    std::vector<TRelation> Relationen;
};

// Recursive descent over the marks of one equation.
class TLeser {
public:
    // Reads the marks from anfang up to, but not including, ende. The puzzle and the raw numbers
    // are shared by all equations and only appended to, so indices run on from one equation to the
    // next.
    TLeser(const std::vector<TMarkeMitWert>& marken, std::size_t anfang, std::size_t ende, TPuzzle& puzzle,
           std::vector<std::vector<TRohzelle>>& rohzahlen)
        : Marken(marken), Pos(anfang), Ende(ende), P(puzzle), Rohzahlen(rohzahlen)
    {
    }

    // A chain becomes relations between neighbours: A < B < C gives A < B and B < C, both using
    // the one node of B. At least one relation is required and no mark may be left over, so an
    // empty equation, as after a trailing ";", is refused.
    bool Gleichung()
    {
        int links = 0;
        if (!Ausdruck(links))
            return false;
        int relationen = 0;
        while (Pos < Ende && Marken[Pos].Art == TMarke::Beziehung) {
            const TRel rel = Marken[Pos].Rel;
            ++Pos;
            int rechts = 0;
            if (!Ausdruck(rechts))
                return false;
            P.Relationen.push_back({links, rechts, rel});
            links = rechts;
            ++relationen;
        }
        return relationen > 0 && Pos == Ende;
    }

private:
    bool Ist(TMarke art) const { return Pos < Ende && Marken[Pos].Art == art; }

    // Called after the operands have been read, which puts children before their parent; Gilt
    // depends on that order.
    int Neu(TOp op, int a, int b)
    {
        P.Knoten.push_back({op, a, b, -1});
        return static_cast<int>(P.Knoten.size()) - 1;
    }

    bool Ausdruck(int& knoten)
    {
        if (!Term(knoten))
            return false;
        // Folding into the left operand makes the operators group to the left: A - B - C is (A -
        // B) - C.
        while (Ist(TMarke::Plus) || Ist(TMarke::Minus)) {
            const TOp op = Ist(TMarke::Plus) ? TOp::Plus : TOp::Minus;
            ++Pos;
            int rechts = 0;
            if (!Term(rechts))
                return false;
            knoten = Neu(op, knoten, rechts);
        }
        return true;
    }

    bool Term(int& knoten)
    {
        if (!Vorzeichen(knoten))
            return false;
        while (Ist(TMarke::Mal) || Ist(TMarke::Durch)) {
            const TOp op = Ist(TMarke::Mal) ? TOp::Mal : TOp::Durch;
            ++Pos;
            int rechts = 0;
            // Operands are read with their sign, so A * -B needs no parentheses.
            if (!Vorzeichen(rechts))
                return false;
            knoten = Neu(op, knoten, rechts);
        }
        return true;
    }

    // Unary minus and plus bind looser than ^: -A^2 is -(A^2).
    bool Vorzeichen(int& knoten)
    {
        if (Ist(TMarke::Minus)) {
            ++Pos;
            int innen = 0;
            if (!Vorzeichen(innen))
                return false;
            knoten = Neu(TOp::Negativ, innen, -1);
            return true;
        }
        if (Ist(TMarke::Plus)) {
            ++Pos;
            return Vorzeichen(knoten);
        }
        return Potenz(knoten);
    }

    // ^ to the right: A^B^C is A^(B^C).
    bool Potenz(int& knoten)
    {
        if (!Grundglied(knoten))
            return false;
        if (Ist(TMarke::Hoch)) {
            ++Pos;
            int exponent = 0;
            // Reading the exponent through Vorzeichen allows a sign in it and also yields the
            // grouping to the right, since it leads back here: 2^3^2 is 2^9 = 512.
            if (!Vorzeichen(exponent))
                return false;
            knoten = Neu(TOp::Hoch, knoten, exponent);
        }
        return true;
    }

    bool Grundglied(int& knoten)
    {
        if (Ist(TMarke::Zahl)) {
            Rohzahlen.push_back(Marken[Pos].Zellen);
            ++Pos;
            P.Knoten.push_back({TOp::Zahl, -1, -1, static_cast<int>(Rohzahlen.size()) - 1});
            knoten = static_cast<int>(P.Knoten.size()) - 1;
            return true;
        }
        if (Ist(TMarke::Auf)) {
            ++Pos;
            // Parentheses leave no node behind; the caller gets the node of the inner expression.
            if (!Ausdruck(knoten) || !Ist(TMarke::Zu))
                return false;
            ++Pos;
            return true;
        }
        return false;
    }

    const std::vector<TMarkeMitWert>& Marken;
    std::size_t Pos;
    std::size_t Ende;
    TPuzzle& P;
    std::vector<std::vector<TRohzelle>>& Rohzahlen;
};

std::optional<TPuzzle> Lesen(std::u32string_view text)
{
    const std::vector<TMarkeMitWert> marken = Zerlegen(text);
    TPuzzle puzzle;
    std::vector<std::vector<TRohzelle>> rohzahlen;
    std::size_t anfang = 0;
    // Runs one step past the last mark, since the last equation has no separator after it. Text
    // without marks counts as one empty equation and is refused.
    for (std::size_t i = 0; i <= marken.size(); ++i) {
        if (i < marken.size() && marken[i].Art != TMarke::Trenner)
            continue;
        TLeser leser(marken, anfang, i, puzzle, rohzahlen);
        if (!leser.Gleichung())
            return std::nullopt;
        anfang = i + 1;
    }

    // Symbols numbered in order of first appearance in the text, then the "?".
    std::map<char32_t, int> nummer;
    // The "?" are numbered behind the symbols, so the cells can be translated only once all
    // symbols are counted. In A + ? = BA, A is 0, B is 1 and the "?" is 2.
    int fragen = 0;
    for (const TMarkeMitWert& marke : marken)
        for (const TRohzelle& zelle : marke.Zellen) {
            if (zelle.Art == TRohzelle::Symbol && nummer.emplace(zelle.Zeichen, static_cast<int>(puzzle.Symbole.size())).second)
                puzzle.Symbole.push_back(zelle.Zeichen);
            if (zelle.Art == TRohzelle::Frage)
                ++fragen;
        }
    puzzle.SymbolZahl = static_cast<int>(puzzle.Symbole.size());
    puzzle.VariablenZahl = puzzle.SymbolZahl + fragen;
    for (const auto& roh : rohzahlen) {
        std::vector<TZelleO> zahl;
        for (const TRohzelle& zelle : roh) {
            if (zelle.Art == TRohzelle::Ziffer)
                zahl.push_back({true, zelle.Wert});
            else if (zelle.Art == TRohzelle::Frage)
                zahl.push_back({false, puzzle.SymbolZahl + zelle.Wert});
            else
                zahl.push_back({false, nummer.at(zelle.Zeichen)});
        }
        // Same order as the raw numbers, so the Zahl index stored in the nodes stays valid.
        puzzle.Zahlen.push_back(std::move(zahl));
    }
    return puzzle;
}

// The digits each variable may take under the rules, and whether no assignment can
// hold because a number of two or more cells begins with a literal 0.
struct TErlaubt {
    std::vector<std::vector<int>> Ziffern;
    bool Unmoeglich = false;
};

TErlaubt ErlaubteZiffern(const TPuzzle& p, const TRegeln& regeln)
{
    TErlaubt erlaubt;
    std::vector<bool> nichtNull(static_cast<std::size_t>(p.VariablenZahl), false);
    if (!regeln.FuehrendeNullen)
        for (const auto& zahl : p.Zahlen) {
            if (zahl.size() >= 2 && zahl.front().Literal && zahl.front().Wert == 0)
                erlaubt.Unmoeglich = true;
            // A leading variable loses the 0 even if its number has only one cell, while a literal
            // 0 standing alone is accepted.
            if (!zahl.front().Literal)
                nichtNull[static_cast<std::size_t>(zahl.front().Wert)] = true;
        }
    for (int v = 0; v < p.VariablenZahl; ++v) {
        std::vector<int> ziffern;
        const bool symbol = v < p.SymbolZahl;
        std::optional<int> fest;
        // Given digits bind symbols only. If a symbol is listed more than once, the last entry
        // counts.
        if (symbol)
            for (const auto& [zeichen, ziffer] : regeln.Vorgaben)
                if (zeichen == p.Symbole[static_cast<std::size_t>(v)])
                    fest = ziffer;
        for (int d = 0; d < regeln.Basis; ++d) {
            if (d == 0 && nichtNull[static_cast<std::size_t>(v)])
                continue;
            // Bit d of the mask permits digit d: a mask with bits 1 and 2 set leaves a symbol 1
            // and 2. The "?" are exempt.
            if (symbol && regeln.Ziffern && ((*regeln.Ziffern >> d) & 1U) == 0)
                continue;
            if (fest && *fest != d)
                continue;
            ziffern.push_back(d);
        }
        // The list may be empty, for example when a leading symbol is given the 0; the search then
        // finds nothing.
        erlaubt.Ziffern.push_back(std::move(ziffern));
    }
    return erlaubt;
}

// Keeps references to the puzzle, the rules and the permitted digits, which must outlive it. Werte
// and Zahlwerte are sized once and overwritten for each assignment.
class TSuche {
public:
    TSuche(const TPuzzle& p, const TRegeln& regeln, const TErlaubt& erlaubt)
        : P(p), Regeln(regeln), Erlaubt(erlaubt), Belegung(static_cast<std::size_t>(p.VariablenZahl), 0),
          Werte(p.Knoten.size()), Zahlwerte(p.Zahlen.size())
    {
    }

    // Assigns variable v and recurses; the search starts with Weiter(0, 0). benutzt holds the
    // digits taken by symbols as bits and is passed by value, so nothing has to be undone on the
    // way back. Digits are tried in ascending order, so solutions come out in lexicographic order.
    void Weiter(int v, std::uint64_t benutzt)
    {
        if (v == P.VariablenZahl) {
            if (Gilt()) {
                Ergebnis.insert(Ergebnis.end(), Belegung.begin(), Belegung.end());
                // Counted separately because the length of Ergebnis cannot tell: 1 + 1 = 2 has no
                // variables, so its one solution adds no digits.
                ++Zahl;
            }
            return;
        }
        const bool symbol = v < P.SymbolZahl;
        for (int d : Erlaubt.Ziffern[static_cast<std::size_t>(v)]) {
            // The shift needs digits below 64. A "?" neither checks this set nor enters it, so it
            // may repeat a symbol's digit.
            const std::uint64_t bit = std::uint64_t{1} << d;
            if (symbol && Regeln.Verschieden && (benutzt & bit) != 0)
                continue;
            Belegung[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(d);
            Weiter(v + 1, symbol ? (benutzt | bit) : benutzt);
        }
    }

    std::vector<std::uint8_t> Ergebnis;
    std::size_t Zahl = 0;

private:
    bool Gilt()
    {
        for (std::size_t z = 0; z < P.Zahlen.size(); ++z) {
            TGanz wert = 0;
            // Horner's scheme in the base of the rules: 7, 2, 3 in base 10 gives 7, 72, 723.
            for (const TZelleO& zelle : P.Zahlen[z])
                wert = Plus(Mal(wert, Regeln.Basis), zelle.Literal ? zelle.Wert : Belegung[static_cast<std::size_t>(zelle.Wert)]);
            Zahlwerte[z] = wert;
        }
        // One forward pass is enough, as the operands of a node stand before it.
        for (std::size_t k = 0; k < P.Knoten.size(); ++k) {
            const TKnotenO& n = P.Knoten[k];
            // For an unused operand the reference falls back to the node's own slot, which avoids
            // indexing with -1; the cases below do not read it.
            const TBruch& a = n.A >= 0 ? Werte[static_cast<std::size_t>(n.A)] : Werte[k];
            const TBruch& b = n.B >= 0 ? Werte[static_cast<std::size_t>(n.B)] : Werte[k];
            TBruch r;
            switch (n.Op) {
            case TOp::Zahl:
                r = {Zahlwerte[static_cast<std::size_t>(n.Zahl)], 1};
                break;
            case TOp::Plus:
                r = Summe(a, b);
                break;
            case TOp::Minus:
                r = Summe(a, {-b.Zaehler, b.Nenner});
                break;
            case TOp::Negativ:
                r = {-a.Zaehler, a.Nenner};
                break;
            case TOp::Mal:
                r = Produkt(a, b);
                break;
            case TOp::Durch:
                // A division by 0 rules the assignment out instead of ending the search.
                if (b.Zaehler == 0)
                    return false;
                // Multiplies by the reciprocal; Gekuerzt moves its sign up again, so a divisor of
                // -2/3 turns from 3/-2 into -3/2.
                r = Produkt(a, Gekuerzt(b.Nenner, b.Zaehler));
                break;
            case TOp::Hoch:
                // Only natural exponents and 0 count. The test of the denominator works because
                // fractions are kept reduced: 4 : 2 arrives as 2/1 and passes.
                if (b.Nenner != 1 || b.Zaehler < 0)
                    return false;
                r = Potenz(a, b.Zaehler);
                break;
            }
            Werte[k] = r;
        }
        // The relations of all equations must hold together, so the first false one rejects the
        // assignment.
        for (const TRelation& rel : P.Relationen) {
            const int c = Vergleiche(Werte[static_cast<std::size_t>(rel.Links)], Werte[static_cast<std::size_t>(rel.Rechts)]);
            bool gilt = false;
            switch (rel.Art) {
            case TRel::Gleich: gilt = c == 0; break;
            case TRel::Ungleich: gilt = c != 0; break;
            case TRel::Kleiner: gilt = c < 0; break;
            case TRel::KleinerGleich: gilt = c <= 0; break;
            case TRel::Groesser: gilt = c > 0; break;
            case TRel::GroesserGleich: gilt = c >= 0; break;
            }
            if (!gilt)
                return false;
        }
        return true;
    }

    const TPuzzle& P;
    const TRegeln& Regeln;
    const TErlaubt& Erlaubt;
    std::vector<std::uint8_t> Belegung;
    std::vector<TBruch> Werte;
    std::vector<TGanz> Zahlwerte;
};

}  // namespace

std::optional<TOrakelLoesungen> OrakelLoesen(std::u32string_view text, const TRegeln& regeln)
{
    const std::optional<TPuzzle> puzzle = Lesen(text);
    if (!puzzle)
        return std::nullopt;
    TOrakelLoesungen loesungen;
    loesungen.VariablenZahl = puzzle->VariablenZahl;
    const TErlaubt erlaubt = ErlaubteZiffern(*puzzle, regeln);
    // A result with no solutions, not nullopt, since the text itself was readable.
    if (erlaubt.Unmoeglich)
        return loesungen;
    TSuche suche(*puzzle, regeln, erlaubt);
    suche.Weiter(0, 0);
    loesungen.Ziffern = std::move(suche.Ergebnis);
    loesungen.Zahl = suche.Zahl;
    return loesungen;
}

// Multiplies the numbers of permitted digits, an upper bound on the assignments tested, as the
// rule of distinct digits is not counted in. A + B = C in base 10 without leading zeros gives 9 *
// 9 * 9 = 729.
std::optional<std::uint64_t> OrakelAufwand(std::u32string_view text, const TRegeln& regeln)
{
    const std::optional<TPuzzle> puzzle = Lesen(text);
    if (!puzzle)
        return std::nullopt;
    const TErlaubt erlaubt = ErlaubteZiffern(*puzzle, regeln);
    // Saturated: a product of many digit counts would wrap around and make a
    // search of 36^15 assignments look cheap.
    std::uint64_t aufwand = 1;
    for (const auto& ziffern : erlaubt.Ziffern) {
        if (ziffern.empty())
            return 0;
        // Divides before multiplying, because the product itself could already have wrapped.
        if (aufwand > std::numeric_limits<std::uint64_t>::max() / ziffern.size())
            return std::numeric_limits<std::uint64_t>::max();
        aufwand *= ziffern.size();
    }
    return aufwand;
}
