#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A puzzle of any shape as the engine reads it: one or more equations, separated by
// ";", each a chain of expressions joined by relations (A = B = C, A < B, ...).
//
// An expression is built from numbers with + - * / ^, parentheses and unary minus,
// with the usual precedence (^ binds tightest and to the right, -A^2 is -(A^2)).
// Written alternatives: − and – (en dash) for -, ×, · and ⋅ (dot operator) for *,
// : and ÷ for /, ≤ ≥ ≠ for <= >= !=. The letters x and X are symbols.
// A number is a run of cells without blanks or operators between them: a cell is a
// symbol (any character that is not a blank, a digit, "?" or an operator: letters,
// umlauts, ß, ●, emoji, one code point each), a literal digit 0 to 9, or "?", an
// unknown digit of its own that is bound to differ from nothing. Blanks (space,
// tab) separate tokens and are never symbols.
//
// The cells refer to variables: the symbols first, numbered in order of first
// appearance in the text, then the unknowns "?" in the order they stand.

// One cell of a number: a variable (0..) or a literal digit.
struct TZelle {
    bool IstZiffer = false;
    int Wert = 0;  // the variable's index, or the digit
};

// A number of the puzzle, its cells from the most significant on.
struct TZahl {
    std::vector<TZelle> Zellen;
};

enum class TRechenart : std::uint8_t { Zahl, Plus, Minus, Mal, Durch, Hoch, Negativ };
enum class TVergleich : std::uint8_t { Gleich, Ungleich, Kleiner, KleinerGleich, Groesser, GroesserGleich };

// A node of an expression: a number (Zahl names it), or an operation on the nodes
// Links and Rechts (Negativ uses Links only).
struct TKnoten {
    TRechenart Art = TRechenart::Zahl;
    int Links = -1;
    int Rechts = -1;
    int Zahl = -1;
};

// One relation between the expressions with the roots Links and Rechts. A chain
// A = B < C becomes the relations A = B and B < C.
struct TBeziehung {
    int Links = -1;
    int Rechts = -1;
    TVergleich Art = TVergleich::Gleich;
    int Gleichung = 0;  // which equation of the text (from 0) it belongs to
};

// A token of an equation as it is shown in a report: a number, or an operator,
// relation or parenthesis as written in the puzzle.
struct TAnzeigeteil {
    int Zahl = -1;        // >= 0: this number
    std::u32string Text;  // otherwise this text
    bool Zweistellig = false;  // a binary operator or relation, shown between blanks
};

struct TRechnung {
    std::u32string Symbole;   // the symbols, in order of first appearance
    int UnbekannteZahl = 0;   // the "?" cells, variables Symbole.size() ...
    std::vector<TZahl> Zahlen;
    std::vector<TKnoten> Knoten;
    std::vector<TBeziehung> Beziehungen;
    std::vector<std::vector<TAnzeigeteil>> Gleichungen;  // one per equation, for the report

    int SymbolZahl() const { return static_cast<int>(Symbole.size()); }
    int VariablenZahl() const { return SymbolZahl() + UnbekannteZahl; }
};

// Why a text is not a puzzle: the message, and the column (from 1, in code points)
// where the trouble is.
struct TLesefehler {
    std::size_t Spalte = 0;
    std::u32string Text;
};

// Reads a puzzle. Every text that is not a well-formed chain of relations is
// refused: unbalanced parentheses, an operator without an operand, a side of a
// relation with nothing on it, two numbers without an operator between them, an
// equation without a relation, no equation at all. The text is split into tokens
// only as far as the parser gets, so that a refusal comes at its first error however
// long the text goes on, and the symbols are looked up in a table once there are
// many: reading takes time linear in the text's length.
std::variant<TRechnung, TLesefehler> RechnungLesen(std::u32string_view text);

// Whether the character is a blank that separates tokens: a space or a tab. A
// no-break space is a symbol, as it is in the window's boxes.
bool IstLeerzeichen(char32_t zeichen);

// "Spalte N: message", the form in which a refusal names its place.
std::u32string SpaltenAngabe(const TLesefehler& fehler);

// Whether the character is one of the operator, relation, parenthesis or separator
// characters, which are never symbols ("!" is one only in "!=", and not counted here).
bool IstRechenzeichen(char32_t zeichen);

// The text of a relation, as the report writes it when the puzzle gave none (its
// own spelling is kept otherwise).
std::u32string_view VergleichsText(TVergleich art);
