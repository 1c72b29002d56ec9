/*
 * Opens the puzzle window, drives it with synthetic key, mouse, clipboard, context menu and input
 * method events, and compares what its boxes, list, report and labels then hold. A new window is
 * opened before each test function and each data row, so tests do not depend on the list or text
 * another one left behind. Controls are found by object name, and menu commands run by triggering
 * their QAction directly. Tests that check whether a report survives or is cleared first solve the
 * start puzzle, which gives them 101 report lines and right-aligned boxes to compare against.
 */
#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <memory>

#include "Fensterhilfe.h"

// Makes Qt::Key known to Qt's metatype system, through which addColumn and QFETCH pass the values
// of the test table.
Q_DECLARE_METATYPE(Qt::Key)

// The key filter of the input boxes, loading puzzles from the list and the
// commands of the hidden menu.
class TEingabeTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup by name around each test function, and around each row of
    // those with a table. A slot ending in _data fills the table for the slot of the same name
    // without that ending.
    void init();
    void cleanup();
    void getippt_data();
    void getippt();
    void backspaceUndNavigation();
    void tabWechseltFokus();
    void eingabeMethode();
    void einfuegenUngefiltert();
    void kontextmenue();
    void summeHoechstens15();
    void summeBleibtSichtbar_data();
    void summeBleibtSichtbar();
    void aufgabeLaden_data();
    void aufgabeLaden();
    void kopfzeileLaedtNichts();
    void tastaturAuswahl();
    void boxenFolgenDerAuswahl();
    void alphaNeu();
    void hinzufuegen();
    void leerenUndHinzufuegen();
    void leereZeileImEintrag();
    void letzterZeilenumbruch();
    void ausrichtungBeimTippen();
    void bytereihenfolgezeichenVorn();
    void beenden();

private:
    // Gives the list item with exactly this text, or nullptr if there is none; of several equal
    // entries it gives the first.
    QListWidgetItem* Eintrag(const QString& text) const;
    void Anklicken(QListWidgetItem* eintrag);
    // trigger() runs the connected slots before it returns, so a test can check the result on the
    // next line. The menu need not be visible for this.
    void Ausloesen(const char* aktion) { Teil<QAction>(fenster_.get(), aktion)->trigger(); }
    void EinsEinsZweiLoesen();

    // Owns the window and with it the controls that the pointers below refer to. They are valid
    // from init to cleanup only, and init must set them again for each new window.
    std::unique_ptr<TAlphametic> fenster_;
    QPlainTextEdit* summanden_ = nullptr;
    QPlainTextEdit* summe_ = nullptr;
    TAusgabe* ausgabe_ = nullptr;
    QListWidget* aufgaben_ = nullptr;
    QLabel* labelA_ = nullptr;
};

void TEingabeTest::init()
{
    fenster_ = FensterOeffnen();
    QVERIFY(fenster_);
    summanden_ = Teil<QPlainTextEdit>(fenster_.get(), "SummandenEingabe");
    summe_ = Teil<QPlainTextEdit>(fenster_.get(), "EditS");
    ausgabe_ = Teil<TAusgabe>(fenster_.get(), "Ausgabe");
    aufgaben_ = Teil<QListWidget>(fenster_.get(), "Aufgaben");
    labelA_ = Teil<QLabel>(fenster_.get(), "LabelA");
    QVERIFY(summanden_ && summe_ && ausgabe_ && aufgaben_ && labelA_);
}

void TEingabeTest::cleanup()
{
    fenster_.reset();
}

QListWidgetItem* TEingabeTest::Eintrag(const QString& text) const
{
    // The match is on the whole text including letter case, so "send+more=money" does not find
    // "SEND+MORE=MONEY".
    const QList<QListWidgetItem*> treffer = aufgaben_->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return treffer.isEmpty() ? nullptr : treffer.first();
}

void TEingabeTest::Anklicken(QListWidgetItem* eintrag)
{
    // Scrolling must come first: visualItemRect gives viewport coordinates, and for an entry out
    // of view its centre lies outside the viewport, where the click would hit nothing.
    aufgaben_->scrollToItem(eintrag);
    QTest::mouseClick(aufgaben_->viewport(), Qt::LeftButton, {}, aufgaben_->visualItemRect(eintrag).center());
}

// Solves the puzzle that stands in the boxes when the window opens, EINS+EINS=ZWEI; it does not
// load it, so it must run before a test changes the boxes. A failed check in here marks the test
// as failed but returns only from this helper.
void TEingabeTest::EinsEinsZweiLoesen()
{
    // The watcher has to exist before the click, because the run's one dialog must already have
    // been seen when click() returns.
    TDialogWaechter waechter;
    Teil<QPushButton>(fenster_.get(), "Button1")->click();
    QCOMPARE(waechter.gesehen.size(), 1);
    // Both values are the starting point for other tests: clearing must bring them to 0 lines and
    // left alignment, while commands that should not touch the report must leave them.
    QCOMPARE(ausgabe_->zeilenzahl(), 101);
    QCOMPARE(Ausrichtung(summanden_), Qt::AlignRight);
}

void TEingabeTest::getippt_data()
{
    // The values streamed into a row further down must follow this column order and these types.
    QTest::addColumn<QString>("box");
    QTest::addColumn<Qt::Key>("taste");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("umschalter");
    QTest::addColumn<QString>("erwartet");

    // One key press and the text it must leave in an empty box. The fields after the name stand in
    // the order of the table columns.
    struct TFall {
        const char* name;
        Qt::Key taste;
        QString text;
        Qt::KeyboardModifiers umschalter;
        QString erwartet;
    };
    const Qt::KeyboardModifiers ohne = Qt::NoModifier;
    const QList<TFall> faelle = {
        {"a wird A", Qt::Key_A, "a", ohne, "A"},
        {"z wird Z", Qt::Key_Z, "z", ohne, "Z"},
        {"Q bleibt", Qt::Key_Q, "Q", Qt::ShiftModifier, "Q"},
        {"ä wird Ä", Qt::Key_Adiaeresis, "ä", ohne, "Ä"},
        {"ö wird Ö", Qt::Key_Odiaeresis, "ö", ohne, "Ö"},
        {"ü wird Ü", Qt::Key_Udiaeresis, "ü", ohne, "Ü"},
        {"Ü bleibt", Qt::Key_Udiaeresis, "Ü", Qt::ShiftModifier, "Ü"},
        {"ß fällt weg", Qt::Key_ssharp, "ß", ohne, ""},
        {"Ziffer fällt weg", Qt::Key_1, "1", ohne, ""},
        {"Plus fällt weg", Qt::Key_Plus, "+", ohne, ""},
        {"Leerzeichen fällt weg", Qt::Key_Space, " ", ohne, ""},
        {"Punkt fällt weg", Qt::Key_Period, ".", ohne, ""},
        {"é fällt weg", Qt::Key_Eacute, "é", ohne, ""},
        {"É fällt weg", Qt::Key_Eacute, "É", Qt::ShiftModifier, ""},
        {"ñ fällt weg", Qt::Key_Ntilde, "ñ", ohne, ""},
        {"punktloses ı fällt weg", Qt::Key_unknown, "ı", ohne, ""},
        {"langes ſ fällt weg", Qt::Key_unknown, "ſ", ohne, ""},
        {"kyrillisches а fällt weg", Qt::Key_unknown, "а", ohne, ""},
        {"Escape fällt weg", Qt::Key_Escape, "\x1b", ohne, ""},
        {"Strg+B fällt weg", Qt::Key_B, "\x02", Qt::ControlModifier, ""},
        {"Strg+V fügt nichts ein", Qt::Key_V, "\x16", Qt::ControlModifier, ""},
        {"Alt+X fällt weg", Qt::Key_X, "x", Qt::AltModifier, ""},
        {"Enter beginnt eine Zeile", Qt::Key_Return, "\r", ohne, "\n"},
        {"Umschalt+Enter beginnt eine Zeile", Qt::Key_Return, "\r", Qt::ShiftModifier, "\n"},
        {"Enter im Ziffernblock", Qt::Key_Enter, "\r", Qt::KeypadModifier, "\n"},
        {"mehrere Zeichen auf einmal", Qt::Key_unknown, "aß1ö", ohne, "AÖ"},
    };
    // Runs the 26 cases against both boxes, which makes 52 rows with names such as "EditS: a wird
    // A". The box name goes in as a C string and is stored as the QString its column asks for.
    for (const char* box : {"SummandenEingabe", "EditS"})
        for (const TFall& fall : faelle)
            QTest::addRow("%s: %s", box, fall.name)
                << box << fall.taste << fall.text << fall.umschalter << fall.erwartet;
}

void TEingabeTest::getippt()
{
    QFETCH(QString, box);
    QFETCH(Qt::Key, taste);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, umschalter);
    QFETCH(QString, erwartet);

    auto* ziel = fenster_->findChild<QPlainTextEdit*>(box);
    ziel->clear();
    ziel->setFocus();
    // Gives the Ctrl+V row something to paste: if the shortcut got through, "abc" would show up in
    // the box instead of the expected empty text.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    // The text is passed separately from the key code, as a keyboard driver would deliver it,
    // which allows characters outside ASCII and control characters such as \x16.
    QTest::sendKeyEvent(QTest::Click, ziel, taste, text, umschalter);
    QCOMPARE(ziel->toPlainText(), erwartet);
    // A new line is a new paragraph, not a line break inside one.
    QCOMPARE(ziel->document()->blockCount(), erwartet.count(u'\n') + 1);
}

// One editing session in which each step builds on the text and cursor position of the step
// before, so inserting or moving a key press changes what the later checks must expect.
void TEingabeTest::backspaceUndNavigation()
{
    summanden_->clear();
    summanden_->setFocus();
    QTest::keyClicks(summanden_, QStringLiteral("abc"));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("ABC"));
    QTest::keyClick(summanden_, Qt::Key_Backspace);
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("AB"));
    QTest::keyClick(summanden_, Qt::Key_Home);
    QTest::keyClicks(summanden_, QStringLiteral("x"));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("XAB"));
    // End and then Left put the cursor between A and B, so the y goes in there: XAB becomes XAYB.
    QTest::keyClick(summanden_, Qt::Key_End);
    QTest::keyClick(summanden_, Qt::Key_Left);
    QTest::keyClicks(summanden_, QStringLiteral("y"));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("XAYB"));
    // The cursor stands behind the Y, so Shift+Home selects XAY and the Delete that follows leaves
    // only B.
    QTest::keyClick(summanden_, Qt::Key_Home, Qt::ShiftModifier);
    // Delete as X11 sends it, with the DEL character as its text.
    QTest::sendKeyEvent(QTest::Click, summanden_, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("B"));
    QTest::keyClick(summanden_, Qt::Key_End);
    QTest::keyClick(summanden_, Qt::Key_Return);
    QTest::keyClicks(summanden_, QStringLiteral("cd"));
    QTest::keyClick(summanden_, Qt::Key_Up);
    QTest::keyClick(summanden_, Qt::Key_End);
    QTest::keyClicks(summanden_, QStringLiteral("e"));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("BE\nCD"));
    // Page Down reaches the last line, where Shift+Left selects the D; the typed f replaces it, so
    // CD becomes CF. Page Up and Home then go back to the very start, where Delete takes the B.
    QTest::keyClick(summanden_, Qt::Key_PageDown);
    QTest::keyClick(summanden_, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(summanden_, QStringLiteral("f"));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("BE\nCF"));
    QTest::keyClick(summanden_, Qt::Key_PageUp);
    QTest::keyClick(summanden_, Qt::Key_Home);
    QTest::keyClick(summanden_, Qt::Key_Delete);
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("E\nCF"));
    // Selecting all and copying leave the text as it is.
    QTest::keyClick(summanden_, Qt::Key_A, Qt::ControlModifier);
    // Copying needs the selection made by Ctrl+A just before; the clipboard must get both lines
    // with the line break between them.
    QTest::keyClick(summanden_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("E\nCF"));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("E\nCF"));
}

void TEingabeTest::tabWechseltFokus()
{
    summanden_->setFocus();
    QTest::keyClick(summanden_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), summe_);
    QTest::keyClick(summe_, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), summanden_);
    // The start puzzle is still complete, so neither key typed a tab character or replaced any
    // text on its way to changing the focus.
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("EINS\nEINS"));
    QCOMPARE(summe_->toPlainText(), QStringLiteral("ZWEI"));
}

// Text from an input method arrives as its own event and not as a key press, so it needs the same
// filtering on a second path. Both boxes are tested.
void TEingabeTest::eingabeMethode()
{
    for (QPlainTextEdit* box : {summanden_, summe_}) {
        box->clear();
        box->setFocus();
        // A dead key shows its accent while it waits; nothing is in the text yet.
        QInputMethodEvent vorschau(QStringLiteral("¨"), {});
        QApplication::sendEvent(box, &vorschau);
        QCOMPARE(box->toPlainText(), QString());
        QInputMethodEvent fertig;
        fertig.setCommitString(QStringLiteral("ä"));
        QApplication::sendEvent(box, &fertig);
        QCOMPARE(box->toPlainText(), QStringLiteral("Ä"));
        QInputMethodEvent gemischt;
        // Of the five characters only the b passes, as a capital, and it is added behind the Ä
        // already there.
        gemischt.setCommitString(QStringLiteral("é1 ßb"));
        QApplication::sendEvent(box, &gemischt);
        QCOMPARE(box->toPlainText(), QStringLiteral("ÄB"));
        QInputMethodEvent nurVerworfen;
        nurVerworfen.setCommitString(QStringLiteral("ß"));
        // A commit with nothing left after filtering must neither change the text nor insert an
        // empty line.
        QApplication::sendEvent(box, &nurVerworfen);
        QCOMPARE(box->toPlainText(), QStringLiteral("ÄB"));
    }
}

void TEingabeTest::einfuegenUngefiltert()
{
    // Text that is not typed, like the context menu's paste, reaches the box as it is.
    QApplication::clipboard()->setText(QStringLiteral("1a b"));
    summanden_->clear();
    summanden_->paste();
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("1a b"));
}

void TEingabeTest::kontextmenue()
{
    // The menu offers no key that the filter drops; its paste works unfiltered.
    QApplication::clipboard()->setText(QStringLiteral("x1"));
    summe_->clear();
    summe_->setFocus();
    // The event carries the same point twice, in viewport and in screen coordinates.
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(5, 5), summe_->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(summe_->viewport(), &klick);
    // The menu may appear only after the event loop has run, so this keeps checking for a while
    // instead of once.
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList hinweise;
    QAction* einfuegen = nullptr;
    for (QAction* aktion : menue->actions()) {
        // A menu text holds its shortcut behind a tab, so section 1 is the hint, and entries
        // without a shortcut give an empty string and are skipped.
        if (const QString hinweis = aktion->text().section(u'\t', 1); !hinweis.isEmpty())
            hinweise.append(hinweis);
        // The object name identifies the paste action whatever its visible label says.
        if (aktion->objectName() == QStringLiteral("edit-paste"))
            einfuegen = aktion;
    }
    QCOMPARE(hinweise, QStringList({QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+A")}));
    QVERIFY(einfuegen);
    // The action is triggered while the menu is still open, since closing the menu may delete it
    // together with its actions.
    einfuegen->trigger();
    menue->close();
    QCOMPARE(summe_->toPlainText(), QStringLiteral("x1"));
}

// The limit of 15 characters holds for typing and for input methods, but not for text set by the
// program.
void TEingabeTest::summeHoechstens15()
{
    summe_->clear();
    summe_->setFocus();
    // Twenty letters are typed; A to O are the first 15, and P to T are dropped.
    QTest::keyClicks(summe_, QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(summe_->toPlainText(), QStringLiteral("ABCDEFGHIJKLMNO"));
    // A full box refuses a new line as well as a letter, and just below a committed ü, so the line
    // break counts towards the limit too.
    QTest::keyClick(summe_, Qt::Key_Return);
    QTest::sendKeyEvent(QTest::Click, summe_, Qt::Key_Adiaeresis, QStringLiteral("ä"), Qt::NoModifier);
    QCOMPARE(summe_->toPlainText(), QStringLiteral("ABCDEFGHIJKLMNO"));
    QInputMethodEvent methode;
    methode.setCommitString(QStringLiteral("ü"));
    QApplication::sendEvent(summe_, &methode);
    QCOMPARE(summe_->toPlainText(), QStringLiteral("ABCDEFGHIJKLMNO"));
    // A typed letter may replace a selection.
    QTest::keyClick(summe_, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(summe_, QStringLiteral("z"));
    QCOMPARE(summe_->toPlainText(), QStringLiteral("ABCDEFGHIJKLMNZ"));
    // Backspace makes room for one character, 14 of 15, so the x still fits and the y no longer
    // does.
    QTest::keyClick(summe_, Qt::Key_Backspace);
    QTest::keyClicks(summe_, QStringLiteral("xy"));
    QCOMPARE(summe_->toPlainText(), QStringLiteral("ABCDEFGHIJKLMNX"));

    // The summand box has no limit.
    summanden_->clear();
    summanden_->setFocus();
    QTest::keyClicks(summanden_, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(summanden_->toPlainText().size(), 26);

    // Text set by loading a puzzle is not limited.
    summanden_->setPlainText(QStringLiteral("A"));
    // This 20-letter sum goes into the list as an entry. The box is emptied before the click, so
    // the text checked at the end can only come from loading the entry.
    summe_->setPlainText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    Ausloesen("AlphaHinzu");
    summe_->clear();
    Anklicken(aufgaben_->item(aufgaben_->count() - 1));
    QCOMPARE(summe_->toPlainText(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
}

void TEingabeTest::summeBleibtSichtbar_data()
{
    QTest::addColumn<bool>("einfuegen");  // pasted over a selection instead of typed keys
    QTest::newRow("Ende, Enter, Rücktaste") << false;
    QTest::newRow("zwei Zeilen, dann eine eingefügt") << true;
}

// The sum box shows one line. When a second line appears it must scroll to the cursor, and when
// that line goes away it must scroll back and look just as it did at the start.
void TEingabeTest::summeBleibtSichtbar()
{
    QFETCH(bool, einfuegen);
    // What the box shows, without the text cursor, which blinks.
    const auto bild = [this] {
        // Moves the focus away so that no cursor is painted. Taking a picture therefore leaves the
        // focus in the summand box, and the test has to click into the sum box afterwards.
        summanden_->setFocus();
        return summe_->viewport()->grab().toImage();
    };
    // The vertical scroll bar of a QPlainTextEdit counts lines, not pixels, so its value is the
    // number of the topmost visible line.
    const auto ersteSichtbareZeile = [this] {
        return summe_->document()->findBlockByLineNumber(summe_->verticalScrollBar()->value());
    };
    // Selects everything and pastes over it, which replaces the whole text in a single step.
    const auto einfuegenUeberAlles = [this](const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(summe_, Qt::Key_A, Qt::ControlModifier);
        summe_->paste();
    };
    const QImage vorher = bild();
    // With one line there is nothing to scroll, which makes 0 the value to return to later.
    QCOMPARE(summe_->verticalScrollBar()->maximum(), 0);

    QTest::mouseClick(summe_->viewport(), Qt::LeftButton, {}, summe_->viewport()->rect().center());
    QCOMPARE(QApplication::focusWidget(), summe_);
    if (einfuegen) {
        einfuegenUeberAlles(QStringLiteral("AB\nCD"));
    } else {
        // End puts the cursor behind ZWEI, so Enter adds an empty second line and Backspace can
        // later remove it without touching a letter.
        QTest::keyClick(summe_, Qt::Key_End);
        QTest::keyClick(summe_, Qt::Key_Return);
    }
    // While a second line exists the box shows the line that holds the cursor.
    QCOMPARE(summe_->document()->blockCount(), 2);
    QCOMPARE(summe_->textCursor().blockNumber(), 1);
    QVERIFY(summe_->viewport()->rect().contains(summe_->cursorRect()));
    QCOMPARE(ersteSichtbareZeile(), summe_->document()->lastBlock());

    if (einfuegen)
        einfuegenUeberAlles(QStringLiteral("ZWEI"));
    else
        QTest::keyClick(summe_, Qt::Key_Backspace);
    QCOMPARE(summe_->toPlainText(), QStringLiteral("ZWEI"));
    // Checking the text is not enough: a box still scrolled by one line would hold ZWEI and yet
    // show nothing of it.
    QCOMPARE(summe_->verticalScrollBar()->value(), 0);
    QCOMPARE(ersteSichtbareZeile(), summe_->document()->firstBlock());
    QVERIFY(summe_->viewport()->rect().contains(summe_->cursorRect()));
    QCOMPARE(bild(), vorher);
}

void TEingabeTest::aufgabeLaden_data()
{
    // An entry reads summand+summand=sum. Loading gives each summand its own line, and equal
    // summands stay separate, as with UN+UN+NEUF.
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("summanden");
    QTest::addColumn<QString>("summe");

    QTest::newRow("SEND+MORE=MONEY") << "SEND+MORE=MONEY" << "SEND\nMORE" << "MONEY";
    QTest::newRow("UN+UN+NEUF=ONZE") << "UN+UN+NEUF=ONZE" << "UN\nUN\nNEUF" << "ONZE";
    QTest::newRow("mit Umlauten") << "NULL+FÜNF+FÜNF+ZWANZIG+ZWANZIG=FÜNFZIG" << "NULL\nFÜNF\nFÜNF\nZWANZIG\nZWANZIG"
                                  << "FÜNFZIG";
    QTest::newRow("letzter Eintrag") << "HADES+HESTIA+HERA+HERMES+ARTEMIS+EOS+THEIA=DEMETER"
                                     << "HADES\nHESTIA\nHERA\nHERMES\nARTEMIS\nEOS\nTHEIA" << "DEMETER";
}

void TEingabeTest::aufgabeLaden()
{
    QFETCH(QString, eintrag);
    QFETCH(QString, summanden);
    QFETCH(QString, summe);

    // Solving first fills the report and aligns the boxes to the right, so that loading has
    // something to clear and to set back.
    EinsEinsZweiLoesen();
    // The progress label is kept to show that loading leaves it alone, although it clears the
    // report.
    const QString fortschritt = Teil<QLabel>(fenster_.get(), "Label1")->text();
    QListWidgetItem* zeile = Eintrag(eintrag);
    QVERIFY2(zeile, qPrintable(eintrag));
    Anklicken(zeile);
    QCOMPARE(summanden_->toPlainText(), summanden);
    QCOMPARE(summe_->toPlainText(), summe);
    QCOMPARE(ausgabe_->zeilenzahl(), 0);
    QCOMPARE(Ausrichtung(summanden_), Qt::AlignLeft);
    QCOMPARE(Ausrichtung(summe_), Qt::AlignLeft);
    QCOMPARE(Teil<QLabel>(fenster_.get(), "Label1")->text(), fortschritt);

    // Loading a puzzle and adding it again finds it in the list.
    const int zahl = aufgaben_->count();
    Ausloesen("AlphaHinzu");
    QCOMPARE(aufgaben_->count(), zahl);
}

void TEingabeTest::kopfzeileLaedtNichts()
{
    // The solved puzzle with its report would be lost if the click on a header were treated as
    // loading an entry.
    EinsEinsZweiLoesen();
    for (const QString& kopf : {QStringLiteral("// Farben"), QStringLiteral("// Deutsch")}) {
        QListWidgetItem* zeile = Eintrag(kopf);
        QVERIFY2(zeile, qPrintable(kopf));
        Anklicken(zeile);
        QCOMPARE(summanden_->toPlainText(), QStringLiteral("EINS\nEINS"));
        QCOMPARE(summe_->toPlainText(), QStringLiteral("ZWEI"));
        QCOMPARE(ausgabe_->zeilenzahl(), 101);
        QCOMPARE(Ausrichtung(summanden_), Qt::AlignRight);
    }
    // With nothing selected (the list emptied) a click on the list does nothing.
    Ausloesen("AlphametikNeu");
    // There is no entry left whose rectangle could be clicked, so a fixed point inside the empty
    // list is used.
    QTest::mouseClick(aufgaben_->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("EINS\nEINS"));
    QCOMPARE(ausgabe_->zeilenzahl(), 101);
}

// The puzzle must load however the selection moves: by arrow key, by dragging or by Enter on the
// entry already selected. The rows are counted from the "// Schach" header, so the order of the
// entries below it matters.
void TEingabeTest::tastaturAuswahl()
{
    const int kopf = aufgaben_->row(Eintrag(QStringLiteral("// Schach")));
    QVERIFY(kopf >= 0);
    Anklicken(aufgaben_->item(kopf));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("EINS\nEINS"));

    // The arrow key alone selects and loads the next entry; no Enter is needed.
    QTest::keyClick(aufgaben_, Qt::Key_Down);
    QCOMPARE(aufgaben_->currentRow(), kopf + 1);
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("CHESS\nCHECK\nKING"));
    QCOMPARE(summe_->toPlainText(), QStringLiteral("KNIGHT"));
    QTest::keyClick(aufgaben_, Qt::Key_Down);
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("CHECK\nMATE\nKING"));

    // Back onto the header: the boxes keep the last puzzle.
    QTest::keyClick(aufgaben_, Qt::Key_Up);
    QTest::keyClick(aufgaben_, Qt::Key_Up);
    QCOMPARE(aufgaben_->currentRow(), kopf);
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("CHESS\nCHECK\nKING"));

    // Dragging the mouse over the list loads the entry where it stops.
    const QListWidgetItem* start = aufgaben_->item(kopf + 1);
    const QListWidgetItem* ziel = aufgaben_->item(kopf + 3);
    QTest::mousePress(aufgaben_->viewport(), Qt::LeftButton, {}, aufgaben_->visualItemRect(start).center());
    // A move changes no button, hence NoButton, but the left button is given as held down, so the
    // list takes the movement as a drag from the pressed row.
    QMouseEvent ziehen(QEvent::MouseMove, aufgaben_->visualItemRect(ziel).center(),
                       aufgaben_->viewport()->mapToGlobal(aufgaben_->visualItemRect(ziel).center()), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(aufgaben_->viewport(), &ziehen);
    QTest::mouseRelease(aufgaben_->viewport(), Qt::LeftButton, {}, aufgaben_->visualItemRect(ziel).center());
    QCOMPARE(aufgaben_->currentRow(), kopf + 3);
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("CHECK\nKING\nQUEEN"));

    // Enter loads the selected puzzle again after the boxes were changed.
    Anklicken(aufgaben_->item(kopf));
    // Selects the first puzzle below the header. The Enter that follows finds it still selected,
    // so the reload cannot come from a change of selection.
    QTest::keyClick(aufgaben_, Qt::Key_Down);
    summanden_->setPlainText(QStringLiteral("X"));
    QTest::keyClick(aufgaben_, Qt::Key_Return);
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("CHESS\nCHECK\nKING"));
}

void TEingabeTest::boxenFolgenDerAuswahl()
{
    const int kopf = aufgaben_->row(Eintrag(QStringLiteral("// Schach")));
    QVERIFY(kopf >= 0);
    Anklicken(aufgaben_->item(kopf + 1));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("CHESS\nCHECK\nKING"));

    // Ctrl+Space clears the selection and leaves the current entry where it
    // is; the boxes keep what they hold.
    QTest::keyClick(aufgaben_, Qt::Key_Space, Qt::ControlModifier);
    // Current entry and selection are separate in a list widget: nothing is selected any more, but
    // the current row must stay, because the second Ctrl+Space acts on it.
    QVERIFY(aufgaben_->selectedItems().isEmpty());
    QCOMPARE(aufgaben_->currentRow(), kopf + 1);
    // X and Y belong to no loaded puzzle, so their replacement proves that the boxes were really
    // filled again.
    summanden_->setPlainText(QStringLiteral("X"));
    summe_->setPlainText(QStringLiteral("Y"));

    // Ctrl+Space selects the current entry again: the boxes take its puzzle,
    // as after any other way of selecting it.
    QTest::keyClick(aufgaben_, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(aufgaben_->selectedItems(), QList<QListWidgetItem*>{aufgaben_->item(kopf + 1)});
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("CHESS\nCHECK\nKING"));
    QCOMPARE(summe_->toPlainText(), QStringLiteral("KNIGHT"));
}

void TEingabeTest::alphaNeu()
{
    EinsEinsZweiLoesen();
    Ausloesen("AlphaNeu");
    QCOMPARE(summanden_->toPlainText(), QString());
    QCOMPARE(summe_->toPlainText(), QString());
    QCOMPARE(ausgabe_->zeilenzahl(), 0);
    QCOMPARE(Ausrichtung(summanden_), Qt::AlignLeft);
    QCOMPARE(Ausrichtung(summe_), Qt::AlignLeft);
    // Clearing the puzzle leaves the progress of the last run on display.
    QCOMPARE(Teil<QLabel>(fenster_.get(), "Label1")->text(), QStringLiteral("100 %"));
}

void TEingabeTest::hinzufuegen()
{
    // The label need not show the number of rows: a new window has 487 rows but says 469 Aufgaben.
    // A duplicate must leave that text as it is, while a real addition switches it to the row
    // count.
    const QString zahl = labelA_->text();
    Anklicken(Eintrag(QStringLiteral("SEND+MORE=MONEY")));
    Ausloesen("AlphaHinzu");
    QCOMPARE(aufgaben_->count(), 487);
    QCOMPARE(labelA_->text(), zahl);

    summanden_->setPlainText(QStringLiteral("ABC\nDEF"));
    // Only the first line of the sum goes into the entry, so KLM does not appear in ABC+DEF=GHIJ.
    summe_->setPlainText(QStringLiteral("GHIJ\nKLM"));
    Ausloesen("AlphaHinzu");
    QCOMPARE(aufgaben_->count(), 488);
    QCOMPARE(aufgaben_->item(487)->text(), QStringLiteral("ABC+DEF=GHIJ"));
    QCOMPARE(labelA_->text(), QStringLiteral("488 Aufgaben"));
    // The label must be resized along with its new text, or a longer text would be cut off.
    QCOMPARE(labelA_->width(), labelA_->sizeHint().width());
    // The same boxes a second time find the entry just made and add nothing.
    Ausloesen("AlphaHinzu");
    QCOMPARE(aufgaben_->count(), 488);

    // The comparison is exact: other letter case makes another entry.
    summanden_->setPlainText(QStringLiteral("send\nmore"));
    summe_->setPlainText(QStringLiteral("money"));
    Ausloesen("AlphaHinzu");
    QCOMPARE(aufgaben_->count(), 489);
    QCOMPARE(aufgaben_->item(488)->text(), QStringLiteral("send+more=money"));
    QCOMPARE(labelA_->text(), QStringLiteral("489 Aufgaben"));
}

void TEingabeTest::leerenUndHinzufuegen()
{
    EinsEinsZweiLoesen();
    Ausloesen("AlphametikNeu");
    QCOMPARE(aufgaben_->count(), 0);
    QCOMPARE(labelA_->text(), QStringLiteral("0 Aufgaben"));
    // The inputs stay as they were.
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("EINS\nEINS"));

    Ausloesen("AlphaHinzu");
    QCOMPARE(aufgaben_->count(), 1);
    // A count of one takes the singular Aufgabe, while 0 and 2 take the plural.
    QCOMPARE(labelA_->text(), QStringLiteral("1 Aufgabe"));
    Ausloesen("AlphaHinzu");
    QCOMPARE(labelA_->text(), QStringLiteral("1 Aufgabe"));
    summe_->setPlainText(QStringLiteral("DREI"));
    Ausloesen("AlphaHinzu");
    QCOMPARE(aufgaben_->count(), 2);
    QCOMPARE(aufgaben_->item(0)->text(), QStringLiteral("EINS+EINS=ZWEI"));
    QCOMPARE(aufgaben_->item(1)->text(), QStringLiteral("EINS+EINS=DREI"));
    QCOMPARE(labelA_->text(), QStringLiteral("2 Aufgaben"));
    // Adding touches nothing else: the report and the alignment stay.
    QCOMPARE(ausgabe_->zeilenzahl(), 101);
    QCOMPARE(Ausrichtung(summanden_), Qt::AlignRight);

    // A header added by hand counts like any entry.
    summanden_->setPlainText(QStringLiteral("// Eigene"));
    summe_->clear();
    Ausloesen("AlphaHinzu");
    // The equals sign is written even when the sum is empty.
    QCOMPARE(aufgaben_->item(2)->text(), QStringLiteral("// Eigene="));
    QCOMPARE(labelA_->text(), QStringLiteral("3 Aufgaben"));
}

void TEingabeTest::leereZeileImEintrag()
{
    summanden_->setPlainText(QStringLiteral("SEND\n\nMORE"));
    summe_->setPlainText(QStringLiteral("MONEY"));
    Ausloesen("AlphaHinzu");
    // The empty line counts as an empty summand, which is why two plus signs stand side by side.
    QCOMPARE(aufgaben_->item(aufgaben_->count() - 1)->text(), QStringLiteral("SEND++MORE=MONEY"));

    // The boxes are emptied but the list is kept, so the empty line found afterwards was restored
    // from the entry's double plus sign.
    Ausloesen("AlphaNeu");
    Anklicken(aufgaben_->item(aufgaben_->count() - 1));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("SEND\n\nMORE"));
    QCOMPARE(summe_->toPlainText(), QStringLiteral("MONEY"));
}

void TEingabeTest::letzterZeilenumbruch()
{
    // Typed as a user does, each summand closed by Enter: the final line break
    // makes no empty summand, and the entry is the one the list already holds.
    summanden_->clear();
    summanden_->setFocus();
    QTest::keyClicks(summanden_, QStringLiteral("send\rmore\r"));
    // Two Enters give three blocks, SEND, MORE and an empty last one; the command has to leave out
    // that last one.
    QCOMPARE(summanden_->document()->blockCount(), 3);
    summe_->clear();
    summe_->setFocus();
    QTest::keyClicks(summe_, QStringLiteral("money\r"));
    Ausloesen("AlphaHinzu");
    QCOMPARE(aufgaben_->count(), 487);
    QCOMPARE(labelA_->text(), QStringLiteral("469 Aufgaben"));

    // An empty line before the final line break is a line like any other, and so
    // is one made of a line separator, which the box shows as a line break.
    const QList<std::pair<QString, QString>> faelle = {
        {QStringLiteral("SEND\nMORE\n\n"), QStringLiteral("SEND+MORE+=MONEY")},
        {QStringLiteral("\nSEND\nMORE"), QStringLiteral("+SEND+MORE=MONEY")},
        {QStringLiteral("SEND\u2028\u2028MORE\u2028"), QStringLiteral("SEND++MORE=MONEY")},
        {QStringLiteral("\n"), QStringLiteral("=MONEY")},
    };
    // Just one final line break is dropped. "SEND\nMORE\n\n" keeps one empty line at the end and
    // gives SEND+MORE+, while a lone "\n" leaves nothing before the equals sign. The sum box still
    // holds MONEY with its typed line break from above.
    for (const auto& [zeilen, eintrag] : faelle) {
        summanden_->setPlainText(zeilen);
        // The row count before adding is also the index of the new last row.
        const int vorher = aufgaben_->count();
        Ausloesen("AlphaHinzu");
        QCOMPARE(aufgaben_->count(), vorher + 1);
        QCOMPARE(aufgaben_->item(vorher)->text(), eintrag);
    }
}

void TEingabeTest::ausrichtungBeimTippen()
{
    // Typed lines, empty ones too, keep the box's alignment for the screen reader
    // as on the screen, and no line is lost: after a solve (right) and after
    // clearing (left).
    for (const bool geloest : {true, false}) {
        // The solving pass has to come first, as it needs the start puzzle that the typing below
        // replaces.
        if (geloest)
            EinsEinsZweiLoesen();
        else
            Ausloesen("AlphaNeu");
        const Qt::Alignment erwartet = geloest ? Qt::AlignRight : Qt::AlignLeft;
        for (QPlainTextEdit* box : {summanden_, summe_}) {
            box->setFocus();
            // Emptying the box by key leaves one empty block, and even that one must keep the
            // alignment.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(Ausrichtung(box), erwartet);
            // Each character as its own key press; keyClicks takes ASCII only.
            for (const QChar zeichen : QStringLiteral("Ö,ü."))
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClick(box, Qt::Key_Return);
            // The hyphen, the space and the 7 are dropped, leaving XY. Together with the two
            // Enters this makes three lines with an empty one in the middle.
            QTest::keyClicks(box, QStringLiteral("x-Y 7"));
            QCOMPARE(box->toPlainText(), QStringLiteral("ÖÜ\n\nXY"));
            QCOMPARE(box->document()->blockCount(), 3);
            QCOMPARE(Ausrichtung(box), erwartet);
            // Pasted lines take the alignment too.
            QApplication::clipboard()->setText(QStringLiteral("AB\nCD"));
            box->paste();
            QCOMPARE(Ausrichtung(box), erwartet);
            // Undoing in the box cannot part the two.
            box->undo();
            QCOMPARE(Ausrichtung(box), erwartet);
        }
    }
}

void TEingabeTest::bytereihenfolgezeichenVorn()
{
    // A U+FEFF at the start of a puzzle is a character like any other: the new
    // entry keeps it, and loading the entry gives it back.
    summanden_->setPlainText(QStringLiteral("\uFEFFSEND\nMORE"));
    // The mark stands in both boxes, so in the entry it comes at the very start and again right
    // after the equals sign.
    summe_->setPlainText(QStringLiteral("\uFEFFMONEY"));
    Ausloesen("AlphaHinzu");
    QCOMPARE(aufgaben_->count(), 488);
    QCOMPARE(aufgaben_->item(487)->text(), QStringLiteral("\uFEFFSEND+MORE=\uFEFFMONEY"));

    Ausloesen("AlphaNeu");
    Anklicken(aufgaben_->item(487));
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("\uFEFFSEND\nMORE"));
    QCOMPARE(summe_->toPlainText(), QStringLiteral("\uFEFFMONEY"));
}

// Quitting is tested in a real event loop, so the command is queued to run once exec() has
// started.
void TEingabeTest::beenden()
{
    QTimer::singleShot(0, fenster_.get(), [this] { Ausloesen("Beenden"); });
    // If the command does not end the loop, this ends it after 20 seconds with code 99, so the
    // comparison with 0 fails instead of the test hanging.
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    // The window object still exists here, as fenster_ owns it until cleanup; only its visibility
    // can tell that it was closed.
    QVERIFY(!fenster_->isVisible());
}

// Creates the QApplication that widgets need and runs the slots above. The moc output is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TEingabeTest)
#include "tst_eingabe.moc"
