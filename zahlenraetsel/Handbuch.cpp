/*
 * Holds the help and the about text as HTML and shows each in a window of its own. HandbuchFenster
 * only builds its dialog and hands it back, so the caller has to show it, and it can stay open
 * beside the main window. UeberZeigen builds its box, runs it and returns only after it has been
 * closed. Both windows take the caption of their close button from RaetselTexte.
 */
#include "Handbuch.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "RaetselTexte.h"
#include "Version.h"

namespace {

// A raw string, so quotes and line breaks stand as they are, but a closing parenthesis directly
// followed by a double quote would end it. The blanks inside the pre blocks are shown exactly and
// carry the alignment of the examples; elsewhere HTML folds them. Shortcuts, the range of the base
// and the command lines are written out by hand here, so a change to them in the program needs the
// same change in this text.
const char* const Handbuch = R"(<h2>Zahlenrätsel</h2>
<p>Zahlenrätsel löst Rätsel, in denen Symbole für Ziffern stehen: gleiche Symbole
gleiche Ziffern, verschiedene Symbole verschiedene Ziffern. Eine Zahl aus mehreren
Stellen beginnt nicht mit 0. Ein <b>?</b> ist eine unbekannte Ziffer für sich.
Das Rätsel steht auf einer von drei Seiten; „Lösen“ sucht alle Lösungen der
gewählten Seite und schreibt sie in den Bericht.</p>

<h3>Seite „Gitter“</h3>
<p>Drei Zeilen aus drei Feldern, jede Zeile und jede Spalte eine Rechnung; die
Rechenzeichen wählt man zwischen den Feldern (+ − × :), Punkt vor Strich:</p>
<pre>ABC + DDE = FCF
 +     +     +
CB  + BGE = BCA
 =     =     =
AEE + CBG = DGAE</pre>
<p>Ein Feld nimmt Symbole, Ziffern und ?, ohne Leerzeichen. Ist die Lösung
eindeutig, steht sie im Lösungsgitter daneben.</p>

<h3>Seite „Schriftlich“</h3>
<p>Eine schriftliche Division oder Multiplikation, wie sie in der Schule
geschrieben wird: jede Stelle unter der Stelle, zu der sie gehört.</p>
<pre> WGVKW : WJD = KS
-WSNS
 ----
   KYW
  -DDN
   ---
   NKN</pre>
<pre>ABC · BA
    DEB
     FDA
    ----
    GAHA</pre>

<h3>Seite „Gleichungen“</h3>
<p>Eine oder mehrere Gleichungen, eine je Zeile oder durch <b>;</b> getrennt, alle
zusammen ein Rätsel:</p>
<pre>GELD·AN=JANIC
ABB:C=DB; E*A=C; FC:GA=B</pre>
<p>Rechenzeichen + − * / ^ (auch × · : ÷) und Klammern, Punkt vor Strich;
Vergleiche = &lt; &gt; &lt;= &gt;= != (auch ≤ ≥ ≠), auch in Ketten wie A&lt;B&lt;C.
Neben dem Text stehen die Regeln, die nur diese Seite kennt:</p>
<ul>
<li><b>Basis</b>: das Zahlensystem, 2 bis 36; Ziffern über 9 werden A bis Z
geschrieben, Ziffern in den Gleichungen gelten in dieser Basis.</li>
<li><b>Gleiche Ziffern erlaubt</b>: verschiedene Symbole dürfen dieselbe Ziffer
haben.</li>
<li><b>Führende Nullen erlaubt</b>: Zahlen dürfen mit 0 beginnen.</li>
</ul>
<p>Ist die Lösung eindeutig, stehen die Gleichungen mit ihren Ziffern unter
„Lösung“.</p>

<h3>Regeln für jede Seite</h3>
<ul>
<li><b>Vorgaben</b>: Symbole mit fester Ziffer, etwa <code>W=9, E=4</code>; in einer
anderen Basis als 10 auch die Ziffer als Buchstabe, etwa <code>D=A</code>.</li>
<li><b>Erlaubte Ziffern</b>: die Ziffern, die Symbole annehmen dürfen, etwa
<code>1-9</code> oder <code>0,2-9</code>; leer: alle.</li>
</ul>
<p>Hat ein Rätsel mehrere Lösungen, nennt das Fenster unter dem Bericht Vorgaben,
die es eindeutig machen. Ein Fehler im Rätsel wird mit Zeile und Spalte gemeldet,
und der Cursor steht an der Stelle.</p>

<h3>Lösungsweg</h3>
<p>Nach dem Lösen erklärt der Lösungsweg neben dem Bericht das Rätsel Schritt für
Schritt, mit seiner Schwierigkeit von 1 (einzelne Spalten) bis 5 (verschachtelte
Fallunterscheidungen). Über der Liste der Schritte steht das Rätsel mit den
Ziffern, die nach dem gewählten Schritt bekannt sind; die Rechnung, die der
Schritt betrachtet, ist markiert. <b>Rätsel → Lösungsweg anzeigen</b> blendet ihn
aus und ein.</p>

<h3>Selbst lösen</h3>
<p><b>Selbst lösen</b> sperrt das Rätsel und zeigt die <b>Lösungstabelle</b>: eine
Zeile je Symbol, eine Spalte je Ziffer. Ein Klick streicht eine Ziffer, ein
zweiter nimmt den Strich zurück; ein Doppelklick setzt sie und streicht sie bei
allen anderen Symbolen, wenn verschiedene Symbole verschiedene Ziffern haben. Mit
der Tastatur: Pfeiltasten, Leertaste streicht, Eingabe oder die Ziffer setzt,
Entf nimmt die Ziffer zurück. Das Rätsel daneben zeigt die gesetzten Ziffern.</p>
<p><b>Tipp</b> nennt den nächsten Schluss des Lösungswegs vom eigenen Stand aus,
<b>Prüfen</b> markiert, was den Ziffern schon widerspricht (eine Rechnung, die
nicht mehr aufgehen kann, eine Ziffer zweimal, eine führende 0), ohne die Lösung
zu verraten, <b>Aufdecken</b> setzt die richtige Ziffer eines Symbols.
<b>Rückgängig</b> und <b>Wiederholen</b> gelten für jeden Zug. Beim Speichern
kommt der Stand in eine Datei neben der des Rätsels (<code>raetsel.txt.selbst</code>),
beim Öffnen geht es dort weiter.</p>

<h3>Dateien</h3>
<p>Ein Rätsel wird als Textdatei (.txt) gespeichert, so wie die Seite es zeigt;
beim Öffnen wählt das Fenster die Seite nach dem Inhalt. Die Regeln gehören nicht
zur Datei. <code>zahlenraetsel DATEI</code> öffnet eine Datei beim Start,
<code>zahlenraetsel --pdf AUSGABE DATEI</code> schreibt Rätsel, Lösung und Lösungsweg ohne
Fenster als PDF.</p>

<h3>Rätsel erfinden</h3>
<p><b>Datei → Rätsel erfinden…</b> (Strg+E) erfindet neue Rätsel, jedes mit genau
einer Lösung: wählbar sind die <b>Form</b> (Gitter, schriftliche Division oder
Multiplikation), die <b>Schwierigkeit</b> (beliebig oder eine Stufe von 1 bis 5,
wie der Lösungsweg sie nennt), die <b>Symbole</b> (beim Gitter Buchstaben oder
Bilder wie ● ▲ ■ ★, bei Division und Multiplikation Buchstaben oder
Fragezeichen mit wenigen gegebenen Ziffern) und die <b>Anzahl</b>. Stufe 5
erreichen nur Fragezeichen, Buchstaben und Bilder höchstens Stufe 4; das sagt
der Dialog gleich, statt es zu versuchen.
<b>Erfinden</b> (auch Eingabe) startet; der Balken zählt die fertigen Rätsel,
<b>Abbrechen</b> (auch Esc) hält an und übernimmt keines. Danach steht das erste
Rätsel auf seiner Seite, als neue, noch nicht gespeicherte Datei. <b>Übrige als
Dateien speichern</b> legt die anderen in einen Ordner, eines je Datei
(<code>gitter-2.txt</code>, <code>gitter-3.txt</code> …);
<b>Als Arbeitsblatt exportieren</b> schreibt alle als PDF, die Rätsel vorn und
die Lösungen auf den letzten Seiten (wie <code>alphametik --arbeitsblatt</code>).</p>

<h3>Tasten</h3>
<table cellspacing="4">
<tr><td>Strg+Eingabe</td><td>Lösen</td></tr>
<tr><td>Esc</td><td>die Suche abbrechen</td></tr>
<tr><td>Strg+N, Strg+O</td><td>neues Rätsel, Rätsel öffnen</td></tr>
<tr><td>Strg+S, Strg+Umschalt+S</td><td>speichern, speichern unter</td></tr>
<tr><td>Strg+E</td><td>Rätsel erfinden</td></tr>
<tr><td>Strg+P, Strg+Umschalt+E</td><td>drucken, als PDF exportieren</td></tr>
<tr><td>Strg+Q</td><td>beenden</td></tr>
<tr><td>Strg+Umschalt+L</td><td>Lösungsweg aus- und einblenden</td></tr>
<tr><td>Strg+H</td><td>Selbst lösen ein und aus</td></tr>
<tr><td>Strg+T, Strg+Umschalt+P, Strg+Umschalt+A</td><td>Tipp, Prüfen, Aufdecken</td></tr>
<tr><td>Strg+Z, Strg+Umschalt+Z</td><td>Zug zurücknehmen, wiederholen</td></tr>
<tr><td>F1</td><td>diese Hilfe</td></tr>
<tr><td>Tab, Umschalt+Tab</td><td>zum nächsten, zum vorigen Feld</td></tr>
<tr><td>Alt+unterstrichener Buchstabe</td><td>zu diesem Feld, Knopf oder dieser Seite</td></tr>
<tr><td>Alt+G, Alt+S, Alt+E</td><td>zur Seite Gitter, Schriftlich, Gleichungen</td></tr>
</table>)";

// "%1" is the only placeholder and is filled in by UeberHtml. A further percent sign followed by a
// digit would count as a placeholder too, and the lowest number is the one replaced.
const char* const Ueber = R"(<h3>Zahlenrätsel %1</h3>
<p>Löst Zahlenrätsel: Gitter, schriftliche Division und Multiplikation und
Gleichungen, in denen Symbole für Ziffern stehen. Teil von Knobelkäfig.</p>
<p>© 2026 Knobelkäfig maintainers</p>
<p>Lizenz: Die Urheber haben noch keine Lizenz gewählt; es werden keine Rechte
eingeräumt, alle Rechte bleiben bei den Urhebern.</p>)";

}  // namespace

// The text is decoded as UTF-8, so the literal must reach the program in that encoding for umlauts
// and signs to appear. There is no arg() call here, so percent signs in the manual need no care.
QString HandbuchHtml()
{
    return QString::fromUtf8(Handbuch);
}

QString UeberHtml()
{
    // The version is passed with its length and does not have to end in a zero byte; the cast
    // turns the unsigned size into Qt's signed one.
    return QString::fromUtf8(Ueber).arg(
        QString::fromUtf8(ProgrammVersion.data(), static_cast<qsizetype>(ProgrammVersion.size())));
}

// The dialog belongs to the parent, if there is one, and deletes itself when closed. A caller that
// keeps the pointer must therefore notice the deletion, for instance with a QPointer. The layout
// and the widgets inside belong to the dialog and go with it.
QDialog* HandbuchFenster(QWidget* parent)
{
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("Handbuch"));
    dialog->setWindowTitle(RaetselTexte::TitelHandbuch);
    // Without this, each closed help window would live on until its parent is destroyed, and one
    // without a parent would never be freed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto* spalte = new QVBoxLayout(dialog);
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("HandbuchText"));
    text->setAccessibleName(RaetselTexte::NameHandbuch);
    text->setHtml(HandbuchHtml());
    spalte->addWidget(text);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // The button was requested in the constructor just above, so the pointer cannot be null here.
    knoepfe->button(QDialogButtonBox::Close)->setText(RaetselTexte::Schliessen);
    // Close has the reject role in a button box, so the click arrives as rejected(), not
    // accepted(). Calling close() then also triggers the deletion set up above.
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    spalte->addWidget(knoepfe);
    // Measured in the font of the text widget, so the window grows with the user's font. An
    // average character of 8 pixels and a line of 17 give 608 × 612. This is the size of the whole
    // dialog; margins and the button row take their share of it.
    const QFontMetrics masse(text->font());
    QSize groesse(masse.averageCharWidth() * 76, masse.lineSpacing() * 36);
    // Width and height are capped separately at nine tenths of the free screen area: 800 × 600
    // allows 720 × 540, so 608 × 612 becomes 608 × 540. Without a parent no screen is known here
    // and the size stays uncapped.
    if (const QScreen* schirm = parent ? parent->screen() : nullptr)
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 9 / 10);
    dialog->resize(groesse);
    return dialog;
}

// The box lives on the stack, which works because exec() blocks until it is closed; with show() it
// would vanish as soon as the function returned.
void UeberZeigen(QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, RaetselTexte::TitelUeber, UeberHtml(), QMessageBox::Close, parent);
    box.setObjectName(QStringLiteral("Ueber"));
    // States the format outright instead of leaving Qt to guess from the text whether it is HTML.
    box.setTextFormat(Qt::RichText);
    // The parent's window icon takes the place of the information symbol, which remains when there
    // is no parent. The pixmap may be smaller than 64 × 64 if the icon has no larger one.
    if (parent)
        box.setIconPixmap(parent->windowIcon().pixmap(64, 64));
    if (QAbstractButton* knopf = box.button(QMessageBox::Close))
        knopf->setText(RaetselTexte::Schliessen);
    // Everything has to be set by now, since the call returns only after closing. The result is
    // ignored because Close is the only button.
    box.exec();
}
