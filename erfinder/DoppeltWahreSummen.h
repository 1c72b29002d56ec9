#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Doubly true number puzzles: sums of number words whose numbers add up as well
// (EINS+EINS=ZWEI, SEVEN+SEVEN+SIX=TWENTY) and that are also alphametics with at
// least one solution (different letters different digits, no number begins with 0).
//
// The words: German "eins" to "neunundneunzig" ("ein" in compounds such as
// einundzwanzig, sechzehn, sechzig, siebzehn, siebzig; ß written SS, so DREISSIG),
// English "one" to "ninety-nine" without hyphens (TWENTYONE); all in capitals, the
// umlauts Ä, Ö, Ü being letters like any other (FÜNF, ZWÖLF).

enum class TZahlsprache { Deutsch, Englisch };

// The number word of 1..99 in capitals.
std::u32string Zahlwort(int zahl, TZahlsprache sprache);

struct TDoppeltWahr {
    std::vector<int> Summanden;  // their numbers, non-decreasing
    int Summe = 0;
    std::u32string Aufgabe;      // list notation: "EINS+EINS=ZWEI"
    std::size_t Loesungen = 0;   // at least 1
    // With several solutions: every single hint "X=d" that leaves exactly one of
    // them; when there is none, every pair "X=d,Y=e" that does (Paare is then true).
    // Order as in VorschlaegeFinden: by the letters' code points, then the digits.
    std::vector<std::u32string> Vorschlaege;
    bool Paare = false;
};

// Every doubly true sum of minSummanden to maxSummanden (2 <= min <= max) number
// words with at most 10 distinct letters and at least one solution; the summands
// in non-decreasing order of their numbers, so each sum appears once. Ordered by
// the sum's number, then by the summands' numbers compared from the first
// (1+1+5 before 1+6). Candidates whose summands and sum use more than 10 letters are
// cut off while the summands are chosen; what remains is solved one by one on the
// engine of rechnung/ (2-3 summands: well under a second; many English summands,
// with far more sums within 10 letters, take minutes).
std::vector<TDoppeltWahr> DoppeltWahreFinden(TZahlsprache sprache, int minSummanden, int maxSummanden);

// The output line of a puzzle, fields separated by two blanks:
//   EINS+EINS=ZWEI  11 Lösungen  Vorschläge: E=4 I=2 N=6 ...
//   AUFGABE  1 Lösung
//   AUFGABE  n Lösungen  Paare: X=d,Y=e ...      (no single hint suffices)
//   AUFGABE  n Lösungen  keine Vorschläge        (not even a pair suffices)
std::u32string DoppeltWahrZeile(const TDoppeltWahr& aufgabe);
