/*
 * Holds German interface texts as constants and has no logic of its own. Being inline, each
 * constant is one object shared by every source that includes the header, and QStringLiteral lays
 * down its characters at compile time. Texts with %1, %2 or %3 are patterns that must be filled,
 * as by QString::arg, before they are shown. In Qt an & in a label or menu entry makes the next
 * letter its Alt key, which is why some words occur twice: with & for display and plain as an
 * accessible name.
 */
#pragma once

#include <QString>

// The user-visible texts of the number puzzle window, in one place. The engine's
// refusals and report texts come from the engine.
namespace RaetselTexte {

inline const QString Anwendungstitel = QStringLiteral("Zahlenrätsel");
inline const QString Unbenannt = QStringLiteral("Unbenannt");
// The name of a puzzle the dialog "Rätsel erfinden" put on the page, until it is saved.
inline const QString Erfunden = QStringLiteral("Neues Rätsel (erfunden)");
inline const QString ErfundenGezeigt = QStringLiteral("Ein neues Rätsel mit genau einer Lösung, noch nicht gespeichert.");
// "name[*] – Zahlenrätsel"; [*] is where Qt shows the mark of unsaved changes.
inline const QString TitelMuster = QStringLiteral("%1[*] – Zahlenrätsel");

// The three pages.
inline const QString SeiteGitter = QStringLiteral("&Gitter");
// The page keys G, S and e stay clear of D, R and H, which the menus Datei, Rätsel and Hilfe use;
// a shared letter would make the Alt key ambiguous.
inline const QString SeiteSchriftlich = QStringLiteral("&Schriftlich");
inline const QString SeiteGleichungen = QStringLiteral("Gl&eichungen");

// What the empty boxes of the written page and the equations' page show: a
// layout of each kind.
inline const QString SchriftlichBeispiel = QStringLiteral(
    "Etwa:\n WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n\noder:\nABC · BA\n    DEB\n     FDA\n    ----\n    GAHA");
// Shows both separators, line break and semicolon. The last line is one puzzle of three equations
// that share symbols: the C that divides ABB is also the product of E and A.
inline const QString GleichungenBeispiel = QStringLiteral(
    "Eine Gleichung je Zeile oder durch ; getrennt, etwa:\nGELD·AN=JANIC\nABB:C=DB; E*A=C; FC:GA=B");

// The rules of the equations' page.
inline const QString Basis = QStringLiteral("Bas&is:");
inline const QString GleicheZiffern = QStringLiteral("Gleiche Ziffern erlaub&t");
inline const QString FuehrendeNullen = QStringLiteral("F&ührende Nullen erlaubt");
// 36 is the limit because ten digits and 26 letters give 36 characters: 10 is written A and 35 is
// Z. RegelnLesen reads digits by the same scheme.
inline const QString BeschreibungBasis = QStringLiteral(
    "Das Zahlensystem, 2 bis 36; Ziffern über 9 werden A bis Z geschrieben");
inline const QString BeschreibungGleicheZiffern = QStringLiteral("Verschiedene Symbole dürfen dieselbe Ziffer haben");
inline const QString BeschreibungFuehrendeNullen = QStringLiteral("Zahlen dürfen mit 0 beginnen");

// The operators of the grid's choosers, as they are written into the text form.
inline const QString Plus = QStringLiteral("+");
// This is the typographic minus, not the keyboard's hyphen. As the operators go into the text
// form, whatever reads that form must know this very character; the same holds for × below.
inline const QString Minus = QStringLiteral("−");
inline const QString Mal = QStringLiteral("×");
inline const QString Durch = QStringLiteral(":");

// Controls below the pages.
inline const QString Vorgaben = QStringLiteral("&Vorgaben:");
inline const QString Ziffern = QStringLiteral("Erlaubte &Ziffern:");
// RegelnLesen splits this field at blanks as well as at commas, so the example has none around the
// equals sign: "W = 9" would fall into three parts and be refused.
inline const QString VorgabenTipp = QStringLiteral("etwa W=9, E=4");
// The semicolon here only sets off the remark about the empty field. Typed into the field itself,
// it separates parts just as a comma does.
inline const QString ZiffernTipp = QStringLiteral("etwa 1-9 oder 0,2-9; leer: alle");
// Button and menu entry have separate constants even where the text is equal, because their keys
// compete with different neighbours: a button's with the whole window, an entry's only with its
// own open menu.
inline const QString Loesen = QStringLiteral("&Lösen");
inline const QString Abbrechen = QStringLiteral("&Abbrechen");
inline const QString Bericht = QStringLiteral("&Bericht:");
inline const QString Loesung = QStringLiteral("Lösung:");

// Names for screen readers of the controls without visible text of their own.
inline const QString ZelleMuster = QStringLiteral("Zeile %1, Spalte %2");
inline const QString LoesungsZelleMuster = QStringLiteral("Lösung Zeile %1, Spalte %2");
inline const QString ZeilenzeichenMuster = QStringLiteral("Rechenzeichen Zeile %1");
inline const QString SpaltenzeichenMuster = QStringLiteral("Rechenzeichen Spalte %1");
inline const QString NameSchriftlich = QStringLiteral("Schriftliche Rechnung");
inline const QString NameSchriftlichLoesung = QStringLiteral("Lösung der schriftlichen Rechnung");
inline const QString NameGleichungen = QStringLiteral("Gleichungen");
inline const QString BeschreibungGleichungen = QStringLiteral("Eine Gleichung je Zeile oder durch ; getrennt");
inline const QString NameGleichungenLoesung = QStringLiteral("Lösung der Gleichungen");
inline const QString NameBasis = QStringLiteral("Basis");
inline const QString NameHandbuch = QStringLiteral("Handbuch");
// The same word as the label Vorgaben, but without & and colon, since an accessible name is handed
// to the screen reader as it stands.
inline const QString NameVorgaben = QStringLiteral("Vorgaben");
inline const QString NameZiffern = QStringLiteral("Erlaubte Ziffern");
inline const QString NameBericht = QStringLiteral("Bericht");
inline const QString NameVorschlaege = QStringLiteral("Vorschläge");
inline const QString NameFortschritt = QStringLiteral("Fortschritt der Suche");
inline const QString NameStatus = QStringLiteral("Meldung");
inline const QString BeschreibungLoesen = QStringLiteral("Sucht alle Lösungen des Rätsels");
inline const QString BeschreibungAbbrechen = QStringLiteral("Bricht die laufende Suche ab");

// The menu.
inline const QString MenueDatei = QStringLiteral("&Datei");
inline const QString MenueNeu = QStringLiteral("&Neu");
inline const QString MenueOeffnen = QStringLiteral("Ö&ffnen …");
inline const QString MenueZuletzt = QStringLiteral("&Zuletzt geöffnet");
inline const QString MenueErfinden = QStringLiteral("Rätsel &erfinden…");
inline const QString MenueListeLeeren = QStringLiteral("Liste &leeren");
inline const QString MenueSpeichern = QStringLiteral("&Speichern");
inline const QString MenueSpeichernUnter = QStringLiteral("Speichern &unter …");
inline const QString MenueDrucken = QStringLiteral("&Drucken …");
inline const QString MenuePdf = QStringLiteral("Als &PDF exportieren …");
inline const QString MenueBeenden = QStringLiteral("&Beenden");
inline const QString MenueRaetsel = QStringLiteral("&Rätsel");
inline const QString MenueLoesen = QStringLiteral("&Lösen");
inline const QString MenueAbbrechen = QStringLiteral("&Abbrechen");
inline const QString MenueHilfe = QStringLiteral("&Hilfe");
inline const QString MenueHandbuch = QStringLiteral("&Handbuch");
inline const QString MenueUeber = QStringLiteral("Ü&ber Zahlenrätsel");

// Help.
inline const QString TitelHandbuch = QStringLiteral("Handbuch – Zahlenrätsel");
inline const QString TitelUeber = QStringLiteral("Über Zahlenrätsel");
inline const QString Schliessen = QStringLiteral("&Schließen");

// Files.
inline const QString DateiFilter = QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)");
inline const QString PdfFilter = QStringLiteral("PDF-Dateien (*.pdf)");
inline const QString TitelOeffnen = QStringLiteral("Rätsel öffnen");
inline const QString TitelSpeichern = QStringLiteral("Rätsel speichern");
inline const QString TitelPdf = QStringLiteral("Als PDF exportieren");
inline const QString FrageTitel = QStringLiteral("Änderungen speichern?");
inline const QString FrageText = QStringLiteral("Das Rätsel „%1“ wurde geändert. Sollen die Änderungen gespeichert werden?");
// %1 is the file and %2 a reason from the Grund texts below, which start in lower case and have no
// full stop because they follow the colon. Filling both in one call, arg(name, reason), keeps a
// "%2" inside a file name from being replaced.
inline const QString NichtLesbar = QStringLiteral("Die Datei „%1“ lässt sich nicht lesen: %2");
// Why a file could not be read or written (Dateigrund.h).
inline const QString GrundFehlt = QStringLiteral("es gibt sie nicht");
inline const QString GrundVerzeichnis = QStringLiteral("sie ist ein Verzeichnis");
// Has a %1 of its own, the folder, which must be filled before the text goes into the %2 of
// another pattern.
inline const QString GrundOrdnerFehlt = QStringLiteral("den Ordner „%1“ gibt es nicht");
inline const QString GrundBerechtigung = QStringLiteral("keine Berechtigung");
inline const QString NichtSchreibbar = QStringLiteral("Die Datei „%1“ lässt sich nicht schreiben: %2");
inline const QString KeinUtf8 = QStringLiteral("Die Datei „%1“ ist kein Text in UTF-8.");
inline const QString Geoeffnet = QStringLiteral("„%1“ geöffnet.");
inline const QString Gespeichert = QStringLiteral("„%1“ gespeichert.");
inline const QString PdfGeschrieben = QStringLiteral("„%1“ geschrieben.");
// The page's size stands here as the fixed words 3 × 3; only the size of the grid that was read is
// filled in. A page of another size needs a new text.
inline const QString GitterZuGross = QStringLiteral(
    "Das Gitter hat %1 × %2 Felder; die Seite „Gitter“ zeigt 3 × 3. Der Text steht auf der Seite „Schriftlich“.");

// Runs.
inline const QString SucheLaeuft = QStringLiteral("Suche läuft …");
inline const QString KnotenMuster = QStringLiteral("Suche läuft … %1 Stellen probiert");
inline const QString Abgebrochen = QStringLiteral("Die Suche wurde abgebrochen.");
inline const QString Speichermangel = QStringLiteral("Der Speicher reicht nicht für dieses Rätsel.");
// %1 takes a whole sentence with its own full stop, as this text goes straight on with the next
// one.
inline const QString Veraltet = QStringLiteral(
    "%1 Das Rätsel wurde beim Suchen geändert; die Lösung steht nur im Bericht.");
// Adds no full stop, which suits the refusals of RegelnLesen: they end with one, as in "„W“ ist
// keine Vorgabe der Form Symbol=Ziffer, etwa W=9."
inline const QString FehlerVorgaben = QStringLiteral("Vorgaben: %1");
// A grid's refusals name the field as the page shows it, not the text form.
inline const QString FeldLeer = QStringLiteral("Das Feld „%1“ ist leer.");
// %1 is the field and %2 what stands in it. The list of permitted characters is part of the
// wording, so it has to follow whatever a field accepts.
inline const QString FeldMitZeichen =
    QStringLiteral("Im Feld „%1“ steht „%2“: ein Feld nimmt nur Symbole, Ziffern und ?.");
inline const QString FehlerImFeld = QStringLiteral("Feld „%1“: %2");
inline const QString FehlerZiffern = QStringLiteral("Erlaubte Ziffern: %1");

// The pages of a print or PDF: the puzzle as a reader gets it, then its solution.
inline const QString DruckAufgabe = QStringLiteral("Zahlenrätsel");
inline const QString DruckLoesung = QStringLiteral("Lösung");
inline const QString DruckLoesungsweg = QStringLiteral("Lösungsweg");
inline const QString KeineLoesung = QStringLiteral("Dieses Rätsel hat keine Lösung.");
// The plural fits only counts from 2 up; none has its own text above, and a single solution needs
// no such remark.
inline const QString MehrereLoesungen = QStringLiteral(
    "Dieses Rätsel hat %1 Lösungen; erst weitere Vorgaben machen es eindeutig.");
inline const QString NichtGeloest = QStringLiteral(
    "Das Rätsel wurde noch nicht gelöst oder seither geändert: erst „Lösen“ drücken.");


// The explanation's pane and solving by hand.
inline const QString Loesungsweg = QStringLiteral("Lösu&ngsweg:");
inline const QString NameSchritte = QStringLiteral("Schritte des Lösungswegs");
inline const QString NameLoesungswegBild = QStringLiteral("Rätsel nach dem Schritt");
inline const QString NameSchwierigkeit = QStringLiteral("Schwierigkeit");
inline const QString SchwierigkeitMuster = QStringLiteral("Schwierigkeit: %1");
// %1 is the number of the step and %2 its text, which gives "3. " and then the explanation.
inline const QString SchrittMuster = QStringLiteral("%1. %2");
inline const QString KeinLoesungsweg = QStringLiteral("Kein Lösungsweg: die Suche dauerte zu lange oder wurde abgebrochen.");
inline const QString MenueLoesungsweg = QStringLiteral("Lösungs&weg anzeigen");
inline const QString MenueSelbst = QStringLiteral("&Selbst lösen");
inline const QString SelbstLoesen = QStringLiteral("Selbst l&ösen");
inline const QString BeschreibungSelbst = QStringLiteral("Das Rätsel mit der Lösungstabelle selbst lösen");
inline const QString Tipp = QStringLiteral("&Tipp");
inline const QString Pruefen = QStringLiteral("&Prüfen");
inline const QString Aufdecken = QStringLiteral("Aufde&cken");
// The key is k because Alt+R belongs to the menu Rätsel; for the same reason Aufdecken above has c
// and not d, the key of Datei.
inline const QString Rueckgaengig = QStringLiteral("Rüc&kgängig");
inline const QString Wiederholen = QStringLiteral("&Wiederholen");
inline const QString MenueTipp = QStringLiteral("&Tipp");
inline const QString MenuePruefen = QStringLiteral("&Prüfen");
inline const QString MenueAufdecken = QStringLiteral("Auf&decken");
// Inside an open menu only the keys of its entries count, so R is usable here although the button
// has to do without it.
inline const QString MenueRueckgaengig = QStringLiteral("&Rückgängig");
inline const QString MenueWiederholen = QStringLiteral("&Wiederholen");
inline const QString BeschreibungTipp = QStringLiteral("Zeigt den nächsten Schritt des Lösungswegs vom eigenen Stand aus");
inline const QString BeschreibungPruefen = QStringLiteral("Markiert, was den gegebenen Ziffern schon widerspricht, ohne die Lösung zu verraten");
inline const QString BeschreibungAufdecken = QStringLiteral("Deckt die Ziffer eines Symbols auf");
inline const QString BeschreibungRueckgaengig = QStringLiteral("Nimmt den letzten Zug zurück");
inline const QString BeschreibungWiederholen = QStringLiteral("Wiederholt den zurückgenommenen Zug");
inline const QString Loesungstabelle = QStringLiteral("Lös&ungstabelle:");
inline const QString NameLoesungstabelle = QStringLiteral("Lösungstabelle");
// Names a keyboard way beside each mouse action. SelbstBeginn describes the same clicks, so a
// change of the table's handling touches both texts.
inline const QString BeschreibungLoesungstabelle = QStringLiteral(
    "Symbole mal Ziffern: Leertaste oder Klick streicht eine Ziffer, Eingabe, Doppelklick oder die Ziffer setzt sie");
inline const QString NameSelbstBild = QStringLiteral("Rätsel mit den eigenen Ziffern");
// %1 is the symbol, %2 the digit and %3 one of the three states below, which are in lower case
// because they follow a colon: "W, Ziffer 9: gestrichen".
inline const QString ZellenzustandMuster = QStringLiteral("%1, Ziffer %2: %3");
inline const QString ZustandFrei = QStringLiteral("offen");
inline const QString ZustandGestrichen = QStringLiteral("gestrichen");
inline const QString ZustandGesetzt = QStringLiteral("gesetzt");
inline const QString TippMuster = QStringLiteral("Tipp: %1");
// Says only that no contradiction shows so far, not that the digits are right; Geloest is the text
// for that.
inline const QString PruefenGut = QStringLiteral("Prüfen: Bis jetzt widerspricht nichts.");
inline const QString PruefenBeziehung = QStringLiteral("Prüfen: „%1“ geht mit diesen Ziffern nicht auf.");
// The verb is plural, so %1 must name at least two symbols. With "Gleiche Ziffern erlaubt" equal
// digits are no contradiction and this text does not apply.
inline const QString PruefenDoppelt = QStringLiteral("Prüfen: %1 haben dieselbe Ziffer.");
// Applies only while leading zeros are forbidden; the rule FuehrendeNullen lifts the objection.
inline const QString PruefenNull = QStringLiteral("Prüfen: %1 darf nicht 0 sein, eine Zahl beginnt damit.");
inline const QString PruefenOhne = QStringLiteral("Prüfen: Für %1 ist keine Ziffer mehr übrig.");
// Unlike the other findings this one names no symbol or equation: it covers the entries as a
// whole, struck digits included.
inline const QString PruefenUnloesbar = QStringLiteral("Prüfen: Mit diesen Ziffern und Streichungen hat das Rätsel keine Lösung.");
inline const QString Aufgedeckt = QStringLiteral("Aufgedeckt: %1 = %2.");
inline const QString NichtsAufzudecken = QStringLiteral("Es ist nichts mehr aufzudecken.");
inline const QString Geloest = QStringLiteral("Gelöst! Alle Ziffern stimmen.");
inline const QString SelbstBeginn = QStringLiteral("Selbst lösen: Klick streicht eine Ziffer, Doppelklick setzt sie.");
inline const QString SelbstWiederhergestellt = QStringLiteral("Der eigene Lösungsstand von „%1“ ist wiederhergestellt.");

}  // namespace RaetselTexte
