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
    "      --summe WORT       nur diese Summe (mehrfach möglich; muss nicht in der\n"
    "                         Liste stehen)\n"
    "      --hoechstens N     endet nach den ersten N Aufgaben (dieselben wie ohne\n"
    "                         die Option, bei jeder Zahl von Threads)\n"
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
    "Ziffern, kein Wort beginnt mit 0; höchstens 10 verschiedene Zeichen, höchstens\n"
    "15 Buchstaben je Wort. Alle Zuordnungen werden durchsucht.\n"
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

int HilfeZeigen(const TArgumente& argumente)
{
    if (const int status = KeineArgumente("--help", argumente); status >= 0)
        return status;
    Standardausgabe().Schreiben(Hilfetext);
    return StatusErfolg;
}

int VersionZeigen(const TArgumente& argumente)
{
    if (const int status = KeineArgumente("--version", argumente); status >= 0)
        return status;
    Standardausgabe().Schreiben("alphametik (Knobelkäfig) " + std::string(ProgrammVersion) + "\n");
    return StatusErfolg;
}
