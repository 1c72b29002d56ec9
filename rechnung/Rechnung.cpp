/*
 * Reads the text of a puzzle into a TRechnung, or gives the first error with its column. A
 * recursive descent parser pulls tokens one at a time from a tokenizer, and both write into the
 * same TRechnung: the tokenizer adds numbers and symbols, the parser adds expression nodes,
 * relations and the parts to display. Nodes refer to each other by index, and children are stored
 * before their parents. Only when the whole text is read do the unknowns get their variables and
 * the trees their depth check, since both need the complete result. An error ends the reading at
 * once, and the half-filled result is dropped.
 */
#include "Rechnung.h"

#include "Text.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

// Ende is given again for each request past the end of the text, and the parser never steps over
// it, so the current token can be looked at without a test for the end.
enum class TTokenart : std::uint8_t { Zahl, Plus, Minus, Mal, Durch, Hoch, Auf, Zu, Vergleich, Trenner, Ende };

// Vergleich means something only when Art is Vergleich, and Zahl only when Art is Zahl; otherwise
// they keep their defaults.
struct TToken {
    TTokenart Art = TTokenart::Ende;
    TVergleich Vergleich = TVergleich::Gleich;
    std::size_t Spalte = 0;  // from 1
    std::u32string_view Text;  // as written: a piece of the text read, which outlives its tokens
    int Zahl = -1;           // for numbers: the index in TRechnung::Zahlen
};

std::u32string SpaltenText(std::size_t spalte)
{
    return Zahltext(static_cast<std::int64_t>(spalte));
}

// Splits the text into tokens, one at a time as the parser asks for them, so that
// a text is read only up to its first error; numbers the symbols and unknowns.
class TZerleger {
public:
    TZerleger(std::u32string_view text, TRechnung& rechnung) : text_(text), r_(rechnung) {}

    // Blanks separate numbers but give no token. In "A <=B" the tokens are A at column 1, "<=" at
    // column 3 and B at column 5.
    TToken Naechstes()
    {
        while (i_ < text_.size() && IstLeerzeichen(text_[i_]))
            ++i_;
        TToken t;
        // Taken after the blanks are skipped, so that an error points at the token itself. At the
        // end of the text it is one past the last character, trailing blanks counted: 3 for "A ".
        t.Spalte = i_ + 1;
        if (i_ == text_.size())
            return t;
        const char32_t z = text_[i_];
        if (IstRechenzeichenAn(i_)) {
            const std::size_t anfang = i_;
            // 0 stands for "nothing follows", so a "<" as the last character is not looked past.
            const char32_t folgt = i_ + 1 < text_.size() ? text_[i_ + 1] : 0;
            ++i_;
            switch (z) {
            case U'+': t.Art = TTokenart::Plus; break;
            case U'-': case U'−': case U'–': t.Art = TTokenart::Minus; break;
            case U'*': case U'×': case U'·': case U'⋅': t.Art = TTokenart::Mal; break;
            case U'/': case U':': case U'÷': t.Art = TTokenart::Durch; break;
            case U'^': t.Art = TTokenart::Hoch; break;
            case U'(': t.Art = TTokenart::Auf; break;
            case U')': t.Art = TTokenart::Zu; break;
            case U';': t.Art = TTokenart::Trenner; break;
            case U'=': t.Art = TTokenart::Vergleich; t.Vergleich = TVergleich::Gleich; break;
            case U'≠': t.Art = TTokenart::Vergleich; t.Vergleich = TVergleich::Ungleich; break;
            case U'≤': t.Art = TTokenart::Vergleich; t.Vergleich = TVergleich::KleinerGleich; break;
            case U'≥': t.Art = TTokenart::Vergleich; t.Vergleich = TVergleich::GroesserGleich; break;
            case U'<':
            case U'>':
                t.Art = TTokenart::Vergleich;
                if (folgt == U'=') {
                    t.Vergleich = z == U'<' ? TVergleich::KleinerGleich : TVergleich::GroesserGleich;
                    ++i_;
                } else {
                    t.Vergleich = z == U'<' ? TVergleich::Kleiner : TVergleich::Groesser;
                }
                break;
            case U'!':
                // Only "!=" is an operator; IstRechenzeichen says so.
                t.Art = TTokenart::Vergleich;
                t.Vergleich = TVergleich::Ungleich;
                ++i_;
                break;
            // Every character that IstRechenzeichen accepts needs a case above: without one the
            // token would keep the kind Ende, and the parser would take the text as finished
            // there.
            default: break;
            }
            t.Text = text_.substr(anfang, i_ - anfang);
            return t;
        }
        // A number: cells up to the next blank or operator.
        t.Art = TTokenart::Zahl;
        // The number is appended only after its cells are read, so the present size is the index
        // it will get.
        t.Zahl = static_cast<int>(r_.Zahlen.size());
        TZahl zahl;
        const std::size_t anfang = i_;
        // The first character is neither blank nor operator, so a number has at least one cell.
        // "A1?" becomes one number of three cells: a symbol, the digit 1 and an unknown.
        while (i_ < text_.size() && !IstLeerzeichen(text_[i_]) && !IstRechenzeichenAn(i_)) {
            const char32_t c = text_[i_];
            TZelle zelle;
            if (c >= U'0' && c <= U'9') {
                zelle.IstZiffer = true;
                zelle.Wert = static_cast<int>(c - U'0');
            } else if (c == U'?') {
                // Only the place is noted, as the count of symbols is not final yet; the cell's
                // variable is filled in by UnbekannteNummerieren.
                unbekannte_.emplace_back(t.Zahl, static_cast<int>(zahl.Zellen.size()));
            } else {
                zelle.Wert = Symbol(c);
            }
            zahl.Zellen.push_back(zelle);
            ++i_;
        }
        t.Text = text_.substr(anfang, i_ - anfang);
        r_.Zahlen.push_back(std::move(zahl));
        return t;
    }

    // Gives the unknowns "?" their variables, after every symbol; once the whole
    // text is read.
    void UnbekannteNummerieren()
    {
        // Each "?" is a variable of its own. In "A?+B=?C" the symbols A, B and C are 0, 1 and 2,
        // so the two unknowns become 3 and 4.
        for (std::size_t u = 0; u < unbekannte_.size(); ++u) {
            const auto [zahl, zelle] = unbekannte_[u];
            r_.Zahlen[static_cast<std::size_t>(zahl)].Zellen[static_cast<std::size_t>(zelle)].Wert =
                r_.SymbolZahl() + static_cast<int>(u);
        }
        r_.UnbekannteZahl = static_cast<int>(unbekannte_.size());
    }

private:
    // "!" is an operator only in "!=", so that a lone "!" stays a symbol.
    bool IstRechenzeichenAn(std::size_t i) const
    {
        // "A!=B" is thus a comparison of A and B, while "A!B" is one number of three symbols.
        if (text_[i] == U'!')
            return i + 1 < text_.size() && text_[i + 1] == U'=';
        return IstRechenzeichen(text_[i]);
    }

    // The variable of a symbol, a new one at its first appearance. A puzzle has a
    // few symbols, which a look along them finds fastest; a text of very many
    // (a line of distinct characters) is looked up in a table, so that reading it
    // stays linear in its length.
    int Symbol(char32_t c)
    {
        constexpr std::size_t Wenige = 64;
        if (r_.Symbole.size() < Wenige) {
            const auto stelle = r_.Symbole.find(c);
            if (stelle != std::u32string::npos)
                return static_cast<int>(stelle);
        } else {
            // Filled once, when the first character is looked up after 64 symbols are known; from
            // then on each new symbol is entered here as well, so table and list stay in step.
            if (tabelle_.empty())
                for (std::size_t s = 0; s < r_.Symbole.size(); ++s)
                    tabelle_.emplace(r_.Symbole[s], static_cast<int>(s));
            const auto stelle = tabelle_.find(c);
            if (stelle != tabelle_.end())
                return stelle->second;
            // Must come before the push_back below: the count of symbols is still the index that
            // the new one will get.
            tabelle_.emplace(c, r_.SymbolZahl());
        }
        r_.Symbole.push_back(c);
        return r_.SymbolZahl() - 1;
    }

    std::u32string_view text_;
    TRechnung& r_;
    std::size_t i_ = 0;
    std::vector<std::pair<int, int>> unbekannte_;  // (number, cell) of each "?"
    std::unordered_map<char32_t, int> tabelle_;    // symbol to variable, once there are many
};

// Recursive descent over the tokens, by the usual precedence.
class TLeser {
public:
    TLeser(std::u32string_view text, TRechnung& rechnung) : zerleger_(text, rechnung), r_(rechnung) {}

    std::optional<TLesefehler> Lesen()
    {
        while (true) {
            if (Aktuell().Art == TTokenart::Trenner) {
                ++pos_;
                continue;
            }
            if (Aktuell().Art == TTokenart::Ende)
                break;
            // Whenever a parsing method returns false, Fehler has been called on the way, so
            // fehler_ is set here.
            if (!Gleichung())
                return fehler_;
        }
        // Separators alone, such as ";;", count as empty too.
        if (r_.Gleichungen.empty())
            return TLesefehler{1, U"Die Aufgabe ist leer."};
        zerleger_.UnbekannteNummerieren();
        // A long chain of operators makes a deep tree as well (A-B-C-... nests to the
        // left); its depth is bounded like the nesting.
        std::vector<std::size_t> tiefe(r_.Knoten.size(), 1);
        // One pass forward is enough because children have smaller indices than their parent. In
        // A-B-C the numbers have depth 1, A-B has 2 and the whole 3; a chain of 1,999 operators
        // just passes.
        for (std::size_t i = 0; i < r_.Knoten.size(); ++i) {
            const TKnoten& k = r_.Knoten[i];
            for (const int kind : {k.Links, k.Rechts})
                if (kind >= 0)
                    tiefe[i] = std::max(tiefe[i], tiefe[static_cast<std::size_t>(kind)] + 1);
            if (tiefe[i] > MaxBaumtiefe)
                return TLesefehler{1, U"Die Aufgabe ist zu lang: höchstens " + SpaltenText(MaxBaumtiefe)
                                          + U" Rechenschritte hintereinander."};
        }
        return std::nullopt;
    }

private:
    // The token at pos_, split off the text when the parser first gets there. The
    // tokens read stay in a deque, whose elements keep their place as it grows.
    const TToken& Aktuell()
    {
        while (t_.size() <= pos_)
            t_.push_back(zerleger_.Naechstes());
        return t_[pos_];
    }

    // Returns false so that a parsing method can record the error and give up in one statement.
    bool Fehler(std::size_t spalte, std::u32string text)
    {
        fehler_ = TLesefehler{spalte, std::move(text)};
        return false;
    }

    // Both operands must already be nodes: the depth pass in Lesen relies on that order. The last
    // -1 says that an operator refers to no number.
    int NeuerKnoten(TRechenart art, int links, int rechts)
    {
        r_.Knoten.push_back(TKnoten{art, links, rechts, -1});
        return static_cast<int>(r_.Knoten.size()) - 1;
    }

    bool Gleichung()
    {
        const std::size_t anfang = pos_;
        // The index that Anzeige will fill at the end of this equation; the relations carry it, so
        // exactly one entry must be appended per equation.
        const int gleichung = static_cast<int>(r_.Gleichungen.size());
        int links = -1;
        if (!Ausdruck(links))
            return false;
        bool hatVergleich = false;
        while (Aktuell().Art == TTokenart::Vergleich) {
            // This reference is used again after Ausdruck has read further tokens, which is sound
            // only because the deque does not move its elements.
            const TToken& vergleich = Aktuell();
            ++pos_;
            int rechts = -1;
            if (!Ausdruck(rechts))
                return false;
            r_.Beziehungen.push_back(TBeziehung{links, rechts, vergleich.Vergleich, gleichung});
            // The right side becomes the left side of the next comparison: A<B<C gives the
            // relations A<B and B<C, which share the node of B.
            links = rechts;
            hatVergleich = true;
        }
        const TToken& danach = Aktuell();
        switch (danach.Art) {
        case TTokenart::Trenner:
        case TTokenart::Ende:
            break;
        case TTokenart::Zu:
            return Fehler(danach.Spalte, U"Die Klammer zu hat keine Klammer auf.");
        case TTokenart::Zahl:
        case TTokenart::Auf:
            // Multiplication is never implied: "2(A+B)" is refused at column 2, and so are two
            // numbers with just a blank between them.
            return Fehler(danach.Spalte, U"Vor " + Angefuehrt(danach.Text) + U" fehlt ein Rechenzeichen.");
        default:
            return Fehler(danach.Spalte, U"Unerwartetes Zeichen " + Angefuehrt(danach.Text) + U".");
        }
        if (!hatVergleich)
            return Fehler(t_[anfang].Spalte,
                          U"Die Gleichung hat kein Gleichheitszeichen und keinen Vergleich (=, <, >, <=, >=, !=).");
        Anzeige(anfang, pos_);
        return true;
    }

    // The tokens of an equation as the report shows them.
    void Anzeige(std::size_t von, std::size_t bis)
    {
        std::vector<TAnzeigeteil> teile;
        for (std::size_t i = von; i < bis; ++i) {
            const TToken& t = t_[i];
            TAnzeigeteil teil;
            if (t.Art == TTokenart::Zahl) {
                teil.Zahl = t.Zahl;
            } else {
                teil.Text = std::u32string(t.Text);
                // A plus or minus joins two operands only after a number or a closing parenthesis;
                // in "A--B" the first minus does, the second is a sign.
                const bool nachOperand =
                    i > von && (t_[i - 1].Art == TTokenart::Zahl || t_[i - 1].Art == TTokenart::Zu);
                switch (t.Art) {
                case TTokenart::Plus:
                case TTokenart::Minus:
                    teil.Zweistellig = nachOperand;
                    break;
                case TTokenart::Mal:
                case TTokenart::Durch:
                case TTokenart::Vergleich:
                    teil.Zweistellig = true;
                    break;
                default:
                    break;
                }
            }
            teile.push_back(std::move(teil));
        }
        r_.Gleichungen.push_back(std::move(teile));
    }

    // The loop takes the result so far as the left operand, so A-B+C is (A-B)+C. The node is
    // meaningful only when true is returned; this holds for the methods below as well.
    bool Ausdruck(int& knoten)
    {
        if (!Term(knoten))
            return false;
        while (Aktuell().Art == TTokenart::Plus || Aktuell().Art == TTokenart::Minus) {
            const TRechenart art = Aktuell().Art == TTokenart::Plus ? TRechenart::Plus : TRechenart::Minus;
            ++pos_;
            int rechts = -1;
            if (!Term(rechts))
                return false;
            knoten = NeuerKnoten(art, knoten, rechts);
        }
        return true;
    }

    // Groups to the left like Ausdruck: A/B*C is (A/B)*C. Operands are read with their signs, so
    // A*-B needs no parentheses.
    bool Term(int& knoten)
    {
        if (!Vorzeichen(knoten))
            return false;
        while (Aktuell().Art == TTokenart::Mal || Aktuell().Art == TTokenart::Durch) {
            const TRechenart art = Aktuell().Art == TTokenart::Mal ? TRechenart::Mal : TRechenart::Durch;
            ++pos_;
            int rechts = -1;
            if (!Vorzeichen(rechts))
                return false;
            knoten = NeuerKnoten(art, knoten, rechts);
        }
        return true;
    }

    // Unary signs, parentheses and exponents nest by recursion; a bounded depth keeps
    // the stack of this reader and of everything that walks the expressions small.
    bool Vorzeichen(int& knoten)
    {
        // A plain number takes one level itself, and each parenthesis, sign or exponent around it
        // one more. The error leaves the counter raised, which does not matter because reading
        // ends there.
        if (++verschachtelung_ > MaxVerschachtelung)
            return Fehler(Aktuell().Spalte, U"Die Aufgabe ist zu tief verschachtelt (höchstens "
                                                + SpaltenText(MaxVerschachtelung)
                                                + U" Klammern, Vorzeichen und Potenzen ineinander).");
        const bool gut = VorzeichenLesen(knoten);
        --verschachtelung_;
        return gut;
    }

    // A minus takes in the whole power after it, so -A^B is -(A^B). A plus sign makes no node and
    // survives only in the displayed tokens.
    bool VorzeichenLesen(int& knoten)
    {
        if (Aktuell().Art == TTokenart::Minus) {
            ++pos_;
            int innen = -1;
            if (!Vorzeichen(innen))
                return false;
            knoten = NeuerKnoten(TRechenart::Negativ, innen, -1);
            return true;
        }
        if (Aktuell().Art == TTokenart::Plus) {
            ++pos_;
            return Vorzeichen(knoten);
        }
        return Potenz(knoten);
    }

    bool Potenz(int& knoten)
    {
        if (!Grund(knoten))
            return false;
        if (Aktuell().Art == TTokenart::Hoch) {
            ++pos_;
            int exponent = -1;
            // Reading the exponent through Vorzeichen allows A^-B and groups to the right: A^B^C
            // is A^(B^C).
            if (!Vorzeichen(exponent))
                return false;
            knoten = NeuerKnoten(TRechenart::Hoch, knoten, exponent);
        }
        return true;
    }

    bool Grund(int& knoten)
    {
        const TToken& t = Aktuell();
        if (t.Art == TTokenart::Zahl) {
            r_.Knoten.push_back(TKnoten{TRechenart::Zahl, -1, -1, t.Zahl});
            knoten = static_cast<int>(r_.Knoten.size()) - 1;
            ++pos_;
            return true;
        }
        if (t.Art == TTokenart::Auf) {
            // An unclosed parenthesis is reported where it opens, not where the closing one was
            // expected: column 1 for "(A+B=C".
            const std::size_t spalte = t.Spalte;
            ++pos_;
            if (!Ausdruck(knoten))
                return false;
            if (Aktuell().Art != TTokenart::Zu)
                return Fehler(spalte, U"Die Klammer wird nicht geschlossen.");
            ++pos_;
            return true;
        }
        // No operand here: name what it is missing for.
        const TToken* vorher = pos_ > 0 ? &t_[pos_ - 1] : nullptr;
        // The start of an equation is the start of the text or the place after a ";". The tests
        // below run from the token before to the current one: "A=" blames the "=", "A+*B" the "+",
        // and "()" the closing parenthesis.
        const bool amAnfang = vorher == nullptr || vorher->Art == TTokenart::Trenner;
        if (vorher != nullptr && vorher->Art == TTokenart::Vergleich)
            return Fehler(vorher->Spalte, U"Nach " + Angefuehrt(vorher->Text) + U" steht nichts.");
        if (amAnfang && t.Art == TTokenart::Vergleich)
            return Fehler(t.Spalte, U"Vor " + Angefuehrt(t.Text) + U" steht nichts.");
        if (vorher != nullptr && vorher->Art != TTokenart::Auf && !amAnfang)
            return Fehler(vorher->Spalte, U"Dem Rechenzeichen " + Angefuehrt(vorher->Text) + U" fehlt eine Zahl.");
        if (t.Art == TTokenart::Ende || t.Art == TTokenart::Trenner)
            return Fehler(t.Spalte, U"Hier fehlt eine Zahl.");
        if (t.Art == TTokenart::Zu)
            return Fehler(t.Spalte, U"Vor der Klammer zu fehlt eine Zahl.");
        return Fehler(t.Spalte, U"Dem Rechenzeichen " + Angefuehrt(t.Text) + U" fehlt eine Zahl.");
    }

    // The first limit bounds the recursion while reading. Chains such as A-B-C are read in a loop
    // and do not count towards it, so the second limit checks the finished tree.
    static constexpr std::size_t MaxVerschachtelung = 200;
    static constexpr std::size_t MaxBaumtiefe = 2000;

    TZerleger zerleger_;
    std::deque<TToken> t_;
    TRechnung& r_;
    std::size_t pos_ = 0;
    std::size_t verschachtelung_ = 0;
    TLesefehler fehler_;
};

}  // namespace

// A line break is not a blank here; inside the text it would be read as a symbol.
bool IstLeerzeichen(char32_t zeichen)
{
    return zeichen == U' ' || zeichen == U'\t';
}

// "!" is missing because it depends on the next character, which TZerleger checks. A character
// added here needs its case in TZerleger::Naechstes as well.
bool IstRechenzeichen(char32_t zeichen)
{
    switch (zeichen) {
    case U'+': case U'-': case U'−': case U'–': case U'*': case U'×': case U'·': case U'⋅': case U'/': case U':':
    case U'÷': case U'^': case U'(': case U')': case U';': case U'=': case U'<': case U'>': case U'≤': case U'≥':
    case U'≠':
        return true;
    default:
        return false;
    }
}

// Gives the spelling in plain ASCII, whichever way the comparison was written: "≤" and "<=" both
// come back as "<=".
std::u32string_view VergleichsText(TVergleich art)
{
    switch (art) {
    case TVergleich::Gleich: return U"=";
    case TVergleich::Ungleich: return U"!=";
    case TVergleich::Kleiner: return U"<";
    case TVergleich::KleinerGleich: return U"<=";
    case TVergleich::Groesser: return U">";
    case TVergleich::GroesserGleich: return U">=";
    }
    return U"=";
}

std::variant<TRechnung, TLesefehler> RechnungLesen(std::u32string_view text)
{
    TRechnung rechnung;
    TLeser leser(text, rechnung);
    if (auto fehler = leser.Lesen())
        return *fehler;
    return rechnung;
}

// Columns count characters from 1; an empty puzzle or one with too long a chain is reported at
// column 1.
std::u32string SpaltenAngabe(const TLesefehler& fehler)
{
    return U"Spalte " + SpaltenText(fehler.Spalte) + U": " + fehler.Text;
}
