#pragma once

#include <QString>

// The window's own user-visible texts, in one place. The solver's refusals and
// report texts live in the solver.
namespace Texte {

inline const QString Anwendungstitel = QStringLiteral("Knobelkäfig");
inline const QString Fenstertitel = QStringLiteral("Knobelkaefig");

inline const QString Summanden = QStringLiteral("Summanden");
inline const QString Summe = QStringLiteral("Summe");
inline const QString Loesen = QStringLiteral("Lösen");
inline const QString EingabeTipp = QStringLiteral("A bis Z und Umlaute");

// The count label: "N Aufgaben", or "1 Aufgabe" after adding to a list of fewer
// than two entries.
inline const QString AufgabenEndung = QStringLiteral(" Aufgaben");
inline const QString EineAufgabe = QStringLiteral("1 Aufgabe");
inline const QString ProzentEndung = QStringLiteral(" %");
inline const QString HundertProzent = QStringLiteral("100 %");

// The hidden main menu.
inline const QString MenueDatei = QStringLiteral("&Datei");
inline const QString MenueAlphametikNeu = QStringLiteral("Alphametik &neu");
inline const QString MenueTrenner = QStringLiteral("-");
inline const QString MenueBeenden = QStringLiteral("&Beenden");
inline const QString MenueAlphametik = QStringLiteral("&Alphametik");
inline const QString MenueLoesen = QStringLiteral("&Lösen");
inline const QString MenueNeu = QStringLiteral("&Neu");
inline const QString MenueHinzu = QStringLiteral("&Hinzufügen");

// The error dialog when a puzzle needs more memory than there is.
inline const QString Speichermangel = QStringLiteral("Der Speicher reicht nicht für diese Aufgabe.");

// The button of the refusal dialog, as the program has always shown it.
inline const QString Wiederholen = QStringLiteral("Retry");

// Names for screen readers of the controls without visible text of their own.
inline const QString NameSummanden = QStringLiteral("Summanden, ein Wort je Zeile");
inline const QString NameSumme = QStringLiteral("Summe");
inline const QString NameAusgabe = QStringLiteral("Ausgabe der Lösungen");
inline const QString NameAufgaben = QStringLiteral("Aufgabensammlung");

// Descriptions for screen readers of the controls that are named by their own
// visible text.
inline const QString BeschreibungAnzahl = QStringLiteral("Anzahl der Aufgaben");
inline const QString NameFortschritt = QStringLiteral("Fortschritt der Suche");
inline const QString BeschreibungLoesen = QStringLiteral("Sucht alle Lösungen der Aufgabe");

// The command line, answered before the window exists. The help keeps the shape
// that help2man reads: a usage line, then the options indented by two blanks.
inline const QString Hilfe = QStringLiteral(
    "Aufruf: knobelkaefig [OPTION]\n"
    "Öffnet das Fenster von Knobelkäfig, das Alphametiken (Buchstabenrechnungen)\n"
    "löst: die Summanden zeilenweise und die Summe eingeben oder eine Aufgabe aus\n"
    "der eingebauten Sammlung wählen, dann „Lösen“ drücken.\n"
    "\n"
    "Optionen:\n"
    "  --help     zeigt diese Hilfe und endet\n"
    "  --version  zeigt die Version und endet\n"
    "Andere Argumente werden übergangen; die allgemeinen Optionen von Qt, etwa\n"
    "„-platform“, verarbeitet Qt selbst.\n"
    "\n"
    "Das Fenster braucht eine grafische Oberfläche (X11 oder Wayland). Ohne sie\n"
    "löst alphametik dieselben Aufgaben auf der Kommandozeile.\n"
    "\n"
    "Rückgabewert:\n"
    "  0  das Fenster wurde geschlossen, oder die Hilfe oder Version wurde gezeigt\n"
    "  1  keine grafische Oberfläche erreichbar, oder die Standardausgabe ließ sich\n"
    "     nicht schreiben\n");
// The version line, before the project's version: the program, then the package.
inline const QString VersionVor = QStringLiteral("knobelkaefig (Knobelkäfig) ");
inline const QString KeineOberflaeche = QStringLiteral(
    "knobelkaefig: Das Fenster lässt sich nicht öffnen, denn keine grafische Oberfläche ist erreichbar\n"
    "(DISPLAY oder WAYLAND_DISPLAY). Auf der Kommandozeile löst alphametik dieselben Aufgaben.\n");
inline const QString AusgabeFehler = QStringLiteral("knobelkaefig: Die Standardausgabe kann nicht geschrieben werden.\n");

}  // namespace Texte
