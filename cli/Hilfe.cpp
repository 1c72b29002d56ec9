/*
 * Answers --help and --version by writing one text to standard output and returning a status. Both
 * functions first pass their arguments to KeineArgumente, and only a negative result lets them go
 * on to write, so a refused call prints neither text. The help is one literal fixed at compile
 * time; a limit quoted in it, such as the bases 2 to 36, is plain wording that does not follow a
 * change to the constants the option readers compare with. The functions share nothing but the
 * output object that Standardausgabe returns, and neither empties its buffer itself.
 */
#include "Hilfe.h"

#include "EinAus.h"
#include "Status.h"
#include "Version.h"

namespace {

// Kept in the shape that help2man reads: a usage line, then options indented by
// two blanks, each followed by at least two blanks and its explanation in a
// column (help2man splits an option line at the first two blanks).
constexpr std::string_view Hilfetext =
    "Aufruf: alphametik [OPTION]... [--] [SUMMAND... = SUMME | AUFGABE | -]\n"
    "  oder: alphametik --erfinden [ERFINDER-OPTION]... [WORTLISTE | -]\n"
    "Löst Alphametiken (Buchstabenrechnungen) und gibt für jede Aufgabe den Bericht\n"
    "des Programms Knobelkäfig aus.\n"
    "\n"
    "  alphametik SUMMAND... = SUMME     löst SUMMAND + ... = SUMME\n"
    "  alphametik \"SEND+MORE=MONEY\"      löst eine Aufgabe in Listenschreibweise\n"
    "  alphametik [-]                    liest Aufgaben zeilenweise von der Standardeingabe\n"
    "\n"
    "Aufgaben jeder Form:\n"
    "  alphametik 'MONEY-MORE=SEND'           Subtraktion\n"
    "  alphametik 'HIP*HIP=HURRAY'            Produkt (auch × oder ·)\n"
    "  alphametik 'NORTH/SOUTH=EAST/WEST'     Brüche, exakt gerechnet (auch : und ÷)\n"
    "  alphametik 'ABB:C=DB; E*A=C; FC:GA=B'  mehrere Gleichungen, durch ; getrennt\n"
    "  alphametik 'AB+BA=CC+DD=EE+FF'         Ketten von Gleichungen\n"
    "  alphametik 'ABC+DEF=GHI; A<D'          Vergleiche < > <= >= != (auch ≤ ≥ ≠)\n"
    "  alphametik 'AB+AB=1CC'                 feste Ziffern in den Zahlen\n"
    "Rechenzeichen + - * / ^ und Klammern, Punkt vor Strich; ^ ist eine Potenz mit\n"
    "natürlichem Exponenten; eine Division durch 0 ist keine Lösung. Leerzeichen\n"
    "trennen nur. Ziffern sind feste Ziffern, ? ist eine unbekannte Ziffer für sich\n"
    "(an nichts gebunden), jedes andere Zeichen ein Symbol. Additionen von Wörtern\n"
    "geben den Bericht des Fensters; jede andere Form je Lösung die Gleichungen mit\n"
    "Ziffern, dann Symbole, Ziffern und \"n-te Lösung\". Die Lösungen stehen\n"
    "aufsteigend nach den Ziffern der Symbole (dann der ?). Zahlen werden bis etwa\n"
    "36 Dezimalstellen (2^120) genau gerechnet; größere lehnt alphametik ab.\n"
    "\n"
    "Regeln, für jede Aufgabe des Aufrufs:\n"
    "      --vorgabe X=Z[,Y=Z]  setzt Symbole fest (mehrfach möglich), etwa W=9\n"
    "      --ziffern LISTE      erlaubte Ziffern der Symbole, etwa 1-9 oder 0,2-9\n"
    "      --gleiche-ziffern    verschiedene Symbole dürfen gleiche Ziffern haben\n"
    "      --fuehrende-nullen   Zahlen dürfen mit 0 beginnen\n"
    "      --basis N            Zahlensystem mit N Ziffern, 2 bis 36 (Ziffern über 9\n"
    "                           werden A bis Z geschrieben; Ziffern in der Aufgabe\n"
    "                           gelten in dieser Basis)\n"
    "      --vorschlag          nennt nach dem Bericht die Vorgaben, von denen jede\n"
    "                           genau eine Lösung übrig lässt (sonst Paare davon)\n"
    "  Beispiel: alphametik --vorgabe W=9 'EINS+EINS=ZWEI'\n"
    "\n"
    "Optionen:\n"
    "  -h, --help             zeigt diese Hilfe und endet\n"
    "      --version          zeigt die Version und endet\n"
    "      --liste            gibt die eingebaute Aufgabensammlung aus, eine Aufgabe\n"
    "                         je Zeile\n"
    "      --                 beendet die Optionen: alles Weitere sind Wörter der\n"
    "                         Aufgabe, auch wenn sie mit - beginnen\n"
    "      --erfinden         erfindet aus einer Wortliste (eine Datei oder die\n"
    "                         Standardeingabe, ein Wort je Zeile; eine Zeile, die mit\n"
    "                         # beginnt, ist ein Kommentar) alle Aufgaben mit genau\n"
    "                         einer Lösung und gibt sie in Listenschreibweise aus\n"
    "Vor -- ist jedes Argument, das mit - beginnt und weitergeht, eine Option;\n"
    "unbekannte Optionen werden abgelehnt.\n"
    "\n"
    "Optionen nach --erfinden:\n"
    "      --summanden N[-M]  Zahl der Summanden, von N bis M (Vorgabe 2-3)\n"
    "      --verschieden      kein Wort mehrmals als Summand\n"
    "      --alle-ziffern     nur Aufgaben mit genau 10 verschiedenen Buchstaben, die\n"
    "                         also alle Ziffern belegen\n"
    "      --summe WORT       nur diese Summe (mehrfach möglich; muss nicht in der\n"
    "                         Liste stehen)\n"
    "      --hoechstens N     endet nach den ersten N Aufgaben (dieselben wie ohne\n"
    "                         die Option, bei jeder Zahl von Threads; mit --teil je\n"
    "                         Teil)\n"
    "      --teil K/N         nur der K-te von N Teilen der Suche, nach der\n"
    "                         geschätzten Arbeit geteilt; die Ausgaben der Teile 1\n"
    "                         bis N hintereinander sind die Ausgabe ohne --teil\n"
    "      --schaetzen        schätzt in Sekunden aus Stichproben die Zahl der\n"
    "                         Kandidaten, die Rechenzeit auf diesem Rechner und eine\n"
    "                         Zahl von Teilen für --teil, statt zu erfinden\n"
    "  -j N                   Zahl der Threads (Vorgabe: alle Prozessorkerne); lassen\n"
    "                         sich nicht alle starten, geht es mit weniger weiter\n"
    "Wörter werden wie in den Eingabefeldern großgeschrieben; Wörter mit anderen\n"
    "Zeichen als A bis Z, Ä, Ö, Ü, mit mehr als 15 Buchstaben oder mehr als 10\n"
    "verschiedenen werden übersprungen, doppelte weggelassen. Eine Zeile endet an LF,\n"
    "CR LF oder CR; ein Byte Order Mark am Anfang wird übergangen; Zeilen, die kein\n"
    "UTF-8 sind, werden gezählt und gemeldet. Die Reihenfolge der Ausgabe hängt\n"
    "nicht von der Zahl der Threads ab; auf einem Terminal zeigt die\n"
    "Standardfehlerausgabe den Fortschritt mit der geschätzten Restzeit.\n"
    "\n"
    "Jeder Buchstabe steht für eine Ziffer, verschiedene Buchstaben für verschiedene\n"
    "Ziffern, keine Zahl aus zwei oder mehr Zeichen beginnt mit 0 und kein Wort aus\n"
    "einem Zeichen ist 0. Additionen: höchstens 10 verschiedene Zeichen, höchstens\n"
    "15 Buchstaben je Wort; andere Formen: höchstens so viele Symbole, wie die Basis\n"
    "Ziffern hat. Alle Zuordnungen werden durchsucht.\n"
    "\n"
    "Ausgabe: für jede Aufgabe der Bericht des Programms (alle Lösungen, Laufzeit,\n"
    "Anzahl Symbole) auf der Standardausgabe, die Abschlussmeldung auf der\n"
    "Standardfehlerausgabe. Von der Standardeingabe ist jede Zeile eine Aufgabe; eine\n"
    "Zeile endet wie in den Eingabefeldern des Fensters an LF, CR LF, CR, U+2028 oder\n"
    "U+2029. Leere Zeilen, Zeilen nur aus Leerzeichen und Tabulatoren und Zeilen mit\n"
    "\"//\" (Gruppenköpfe) werden übersprungen.\n"
    "\n"
    "Rückgabewert:\n"
    "  0  jede Aufgabe wurde gelöst\n"
    "  2  eine Aufgabe wurde abgelehnt, der Aufruf ist falsch, oder die Wortliste\n"
    "     ist unlesbar oder ohne brauchbares Wort\n"
    "  3  die Standardausgabe oder Standardfehlerausgabe ließ sich nicht schreiben\n"
    "  4  die Standardeingabe ließ sich nicht lesen\n"
    "  5  der Speicher reichte nicht\n"
    "Bei einem Schreib- oder Lesefehler endet alphametik sofort mit einer Meldung.\n";

}  // namespace

// Hands over the whole help in a single write, without reading or solving a puzzle. The status
// comes from the argument check when that check has something to report, otherwise it is
// StatusErfolg. Nothing here gathers names from the option tables, so the entry for a new option
// has to be written into the literal by hand.
int HilfeZeigen(const TArgumente& argumente)
{
    // A result from 0 upwards is a finished status and is handed on as it is; a negative one lets
    // the call go on. The test must stay >= 0: with > 0 a status of 0 would be taken for
    // permission to go on, and with != 0 the negative go-ahead would end the call without any help
    // text.
    if (const int status = KeineArgumente("--help", argumente); status >= 0)
        return status;
    // The literal already ends in a line feed, so none is added. It goes out as stored; NachUtf8
    // is only needed for texts held as UTF-32.
    Standardausgabe().Schreiben(Hilfetext);
    // Stands for a valid call whose text was handed over. It does not say whether the bytes
    // arrived; the help text reserves status 3 for output that could not be written.
    return StatusErfolg;
}

// Builds one line from fixed wording and ProgrammVersion, so a new version is entered in that
// constant and shows up here without an edit. As with the help, arguments that the check objects
// to mean that no version line is written.
int VersionZeigen(const TArgumente& argumente)
{
    // The name must match the option served here: besides the arguments it is all the check is
    // told about the call.
    if (const int status = KeineArgumente("--version", argumente); status >= 0)
        return status;
    // The explicit std::string makes each + a join of strings, whatever character type the
    // constant has. The result is a temporary that lives until the end of this statement, long
    // enough for the write, but no view of it may be kept afterwards.
    Standardausgabe().Schreiben("alphametik (Knobelkäfig) " + std::string(ProgrammVersion) + "\n");
    return StatusErfolg;
}
