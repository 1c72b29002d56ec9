/*
 * Opens the main window afresh for each test function and each data row, and compares what a user
 * or a screen reader finds there with fixed expected values. Qt Test calls init before and cleanup
 * after each of these runs, so the window held in the fixture is the only state the tests share
 * and no test sees changes made by another. Controls and menu commands are looked up by object
 * name, which makes those names part of what is tested. Functions ending in _data supply the rows
 * for the test of the same name. The last test runs the real event loop to show that closing the
 * window ends it.
 */
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTextBlock>
#include <QtTest>
#include <cstdlib>
#include <memory>

#include "Fensterhilfe.h"

// Start-up state, the fixed layout, tab order, tooltips and the hidden menu.
class TStartTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test recognises init and cleanup by their names and does not count them as tests;
    // renaming them would leave the tests without a window.
    void init();
    void cleanup();
    void startzustand();
    void fenster();
    void schriften();
    void lage_data();
    void lage();
    void einstellungen();
    void zugaenglicheNamen();
    void tabFolge();
    void menue_data();
    void menue();
    void menueNichtErreichbar();
    void schliessenBeendetProgramm();

private:
    // Owned by the fixture and null between runs, or when the window did not become active.
    std::unique_ptr<TAlphametic> fenster_;
};

// Waiting for the window to be active matters because QApplication::focusWidget() is null without
// an active window, and tabFolge dereferences it. If the check fails here, Qt Test skips the test
// function, so the tests can use fenster_ without checking it.
void TStartTest::init()
{
    fenster_ = FensterOeffnen();
    QVERIFY(fenster_);
}

// Destroys the window before the next init. Without this, the assignment there would build the new
// window while the old one still existed, and the two could compete for activation and focus.
void TStartTest::cleanup()
{
    fenster_.reset();
}

void TStartTest::startzustand()
{
    auto* summanden = Teil<QPlainTextEdit>(fenster_.get(), "SummandenEingabe");
    auto* summe = Teil<QPlainTextEdit>(fenster_.get(), "EditS");
    auto* ausgabe = Teil<TAusgabe>(fenster_.get(), "Ausgabe");
    auto* aufgaben = Teil<QListWidget>(fenster_.get(), "Aufgaben");
    // Stops here if a name or type does not match, since the lines below dereference these
    // pointers.
    QVERIFY(summanden && summe && ausgabe && aufgaben);

    QCOMPARE(summanden->toPlainText(), QStringLiteral("EINS\nEINS"));
    QCOMPARE(summe->toPlainText(), QStringLiteral("ZWEI"));
    // Ausrichtung returns an empty alignment when the displayed and the accessible alignment
    // differ, so this comparison covers both at once.
    QCOMPARE(Ausrichtung(summanden), Qt::AlignLeft);
    QCOMPARE(Ausrichtung(summe), Qt::AlignLeft);
    QCOMPARE(ausgabe->zeilenzahl(), 0);
    QCOMPARE(Teil<QLabel>(fenster_.get(), "Label1")->text(), QString());
    QCOMPARE(Teil<QLabel>(fenster_.get(), "LabelA")->text(), QStringLiteral("469 Aufgaben"));
    QCOMPARE(Teil<QLabel>(fenster_.get(), "LabelAlle")->text(), QStringLiteral("Summanden"));
    QCOMPARE(Teil<QLabel>(fenster_.get(), "LabelS")->text(), QStringLiteral("Summe"));
    QCOMPARE(Teil<QPushButton>(fenster_.get(), "Button1")->text(), QStringLiteral("Lösen"));

    // The list has 487 rows while the label above announces 469, so neither figure can be derived
    // from the other; a change to the built-in tasks may affect both.
    QCOMPARE(aufgaben->count(), 487);
    // Index 486 is the last of the 487 rows, so this shows that the list was filled to its end and
    // in order.
    QCOMPARE(aufgaben->item(486)->text(), QStringLiteral("HADES+HESTIA+HERA+HERMES+ARTEMIS+EOS+THEIA=DEMETER"));
    QVERIFY(aufgaben->selectedItems().isEmpty());
    QCOMPARE(fenster_->focusWidget(), summanden);
}

void TStartTest::fenster()
{
    QCOMPARE(fenster_->objectName(), QStringLiteral("Alphametic"));
    QCOMPARE(fenster_->windowTitle(), QStringLiteral("Knobelkaefig"));
    // Equal size, minimum and maximum are what make the window impossible to resize.
    QCOMPARE(fenster_->size(), QSize(832, 511));
    QCOMPARE(fenster_->minimumSize(), QSize(832, 511));
    QCOMPARE(fenster_->maximumSize(), QSize(832, 511));
    const Qt::WindowFlags flags = fenster_->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    // The client area is all controls: the hidden menu takes no room.
    QCOMPARE(fenster_->centralWidget()->geometry(), QRect(0, 0, 832, 511));
    // Centred along each axis where the window fits; tst_lage shows where it goes
    // on a screen too small for it (the offscreen screen is 800 pixels wide).
    const QRect bildschirm = fenster_->screen()->availableGeometry();
    // Measured from the client area, without the frame, whereas the test of whether the window
    // fits uses the size with the frame.
    const QPoint abstand = fenster_->geometry().center() - bildschirm.center();
    const QSize rahmen = fenster_->frameGeometry().size();
    // An axis on which the framed window is larger than the screen counts as 0: on a screen 800
    // pixels wide the 832 wide window is judged by its height alone. The limit applies to the sum
    // of both axes, so 1 across and 3 down pass, but 2 and 3 fail.
    QVERIFY2((rahmen.width() <= bildschirm.width() ? std::abs(abstand.x()) : 0)
                     + (rahmen.height() <= bildschirm.height() ? std::abs(abstand.y()) : 0)
                 <= 4,
             qPrintable(QStringLiteral("window at %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(fenster_->x()).arg(fenster_->y()).arg(fenster_->width()).arg(fenster_->height())
                            .arg(bildschirm.width()).arg(bildschirm.height())));

    const auto* flaeche = fenster_->findChild<QWidget*>(QStringLiteral("Flaeche"));
    QCOMPARE(flaeche->palette().color(QPalette::Window), QColor(Qt::white));
    // A child widget paints its palette's window colour only with this flag set, so the colour
    // check above would not be enough by itself.
    QVERIFY(flaeche->autoFillBackground());
    const QImage bild = fenster_->grab().toImage();
    // Both sample points must lie clear of the controls: y 3 is above the topmost one, which
    // starts at 8, and x 176 falls in the gap between the left column, ending at 16 + 153 = 169,
    // and the output box starting at 184. Moving controls may require moving these points.
    QCOMPARE(bild.pixelColor(400, 3), QColor(Qt::white));
    QCOMPARE(bild.pixelColor(176, 300), QColor(Qt::white));
}

void TStartTest::schriften()
{
    for (const char* name : {"LabelAlle", "SummandenEingabe", "LabelS", "EditS", "LabelA", "Aufgaben", "Label1",
                             "Button1"}) {
        // font() gives the font that was asked for, not the one the system found, so the family
        // check also holds where Verdana is not installed.
        const QFont schrift = Teil<QWidget>(fenster_.get(), name)->font();
        QCOMPARE(schrift.family(), QStringLiteral("Verdana"));
        // pixelSize() is -1 for a font sized in points, so this also requires the size to be set
        // in pixels.
        QCOMPARE(schrift.pixelSize(), 15);
    }
    auto* ausgabe = Teil<TAusgabe>(fenster_.get(), "Ausgabe");
    QCOMPARE(ausgabe->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(ausgabe->font().pixelSize(), 16);
    // The report lines up digits under their symbols only in a fixed-pitch font,
    // whatever font stands in for Courier New.
    QVERIFY(QFontInfo(ausgabe->font()).fixedPitch());
}

// The rectangles are x, y, width and height relative to the parent widget. Labels get -1 because
// their width depends on the font actually in use.
void TStartTest::lage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("erwartet");  // width -1: sized to the label's text

    QTest::newRow("LabelAlle") << "LabelAlle" << QRect(16, 16, -1, 18);
    QTest::newRow("SummandenEingabe") << "SummandenEingabe" << QRect(16, 40, 153, 145);
    QTest::newRow("LabelS") << "LabelS" << QRect(16, 192, -1, 18);
    QTest::newRow("EditS") << "EditS" << QRect(16, 216, 153, 24);
    QTest::newRow("Ausgabe") << "Ausgabe" << QRect(184, 40, 281, 449);
    QTest::newRow("LabelA") << "LabelA" << QRect(696, 8, -1, 18);
    QTest::newRow("Aufgaben") << "Aufgaben" << QRect(480, 40, 333, 457);
    QTest::newRow("Label1") << "Label1" << QRect(24, 416, -1, 18);
    QTest::newRow("Button1") << "Button1" << QRect(16, 448, 153, 33);
}

void TStartTest::lage()
{
    QFETCH(QString, name);
    QFETCH(QRect, erwartet);
    auto* teil = fenster_->findChild<QWidget*>(name);
    QVERIFY(teil);
    // Geometry is relative to the parent, so the expected positions mean something only if each
    // control sits directly on this one.
    QCOMPARE(teil->parentWidget(), fenster_->findChild<QWidget*>(QStringLiteral("Flaeche")));
    QVERIFY(teil->isVisible());
    const QRect lage = teil->geometry();
    QCOMPARE(lage.topLeft(), erwartet.topLeft());
    QCOMPARE(lage.height(), erwartet.height());
    if (erwartet.width() >= 0) {
        QCOMPARE(lage.width(), erwartet.width());
    } else {
        auto* label = qobject_cast<QLabel*>(teil);
        QVERIFY(label);
        // A label without text must shrink to width 0 instead of keeping its size hint; Label1 is
        // in that state at start-up.
        QCOMPARE(lage.width(), label->text().isEmpty() ? 0 : label->sizeHint().width());
        // right() is x + width - 1, so LabelA at x 696 may be at most 136 pixels wide before its
        // text runs out of the window.
        QVERIFY(lage.right() < 832);
    }
}

void TStartTest::einstellungen()
{
    auto* summanden = Teil<QPlainTextEdit>(fenster_.get(), "SummandenEingabe");
    auto* summe = Teil<QPlainTextEdit>(fenster_.get(), "EditS");
    auto* ausgabe = Teil<TAusgabe>(fenster_.get(), "Ausgabe");
    auto* aufgaben = Teil<QListWidget>(fenster_.get(), "Aufgaben");

    QCOMPARE(summanden->toolTip(), QStringLiteral("A bis Z und Umlaute"));
    QCOMPARE(summe->toolTip(), QStringLiteral("A bis Z und Umlaute"));
    QCOMPARE(summanden->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(summe->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(summe->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!summanden->isReadOnly());
    QVERIFY(!summe->isReadOnly());
    QCOMPARE(ausgabe->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // The sum box is one line high: its first line must be fully visible.
    const QRectF ersteZeile = summe->document()->documentLayout()->blockBoundingRect(summe->document()->firstBlock());
    QVERIFY2(ersteZeile.bottom() <= summe->viewport()->height(), "first line of the sum box is cut off");

    QCOMPARE(aufgaben->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!aufgaben->isSortingEnabled());
    for (int zeile : {0, 1, 2, 10}) {
        QCOMPARE(aufgaben->visualItemRect(aufgaben->item(zeile)).height(), 18);
    }
    // The row height alone would not reveal spacing between rows; the distance from one top to the
    // next does.
    QCOMPARE(aufgaben->visualItemRect(aufgaben->item(1)).top(), aufgaben->visualItemRect(aufgaben->item(0)).top() + 18);
}

void TStartTest::zugaenglicheNamen()
{
    // An empty beschreibung has two meanings: for labels and the button the description must
    // really be empty, for the boxes and the list it is not compared.
    struct TErwartet {
        const char* name;
        QAccessible::Role rolle;
        QString vorgelesen;  // empty: a name of its own, not checked here
        QString beschreibung;
    };
    // Labels and the button are read by their visible text, the progress line
    // (empty at first) by its purpose; the boxes and the list, which have no text
    // of their own, by a name that tells them apart.
    const QList<TErwartet> teile = {
        {"LabelAlle", QAccessible::StaticText, QStringLiteral("Summanden"), {}},
        {"LabelS", QAccessible::StaticText, QStringLiteral("Summe"), {}},
        {"LabelA", QAccessible::StaticText, QStringLiteral("469 Aufgaben"), QStringLiteral("Anzahl der Aufgaben")},
        {"Label1", QAccessible::StaticText, QStringLiteral("Fortschritt der Suche"), {}},
        {"Button1", QAccessible::Button, QStringLiteral("Lösen"), QStringLiteral("Sucht alle Lösungen der Aufgabe")},
        {"SummandenEingabe", QAccessible::EditableText, {}, {}},
        {"EditS", QAccessible::EditableText, {}, {}},
        {"Ausgabe", QAccessible::EditableText, {}, {}},
        {"Aufgaben", QAccessible::List, {}, {}},
    };
    QStringList boxen;
    for (const TErwartet& teil : teile) {
        QAccessibleInterface* zugang = Zugang(Teil<QWidget>(fenster_.get(), teil.name));
        QVERIFY2(zugang, teil.name);
        QCOMPARE(zugang->role(), teil.rolle);
        const QString name = zugang->text(QAccessible::Name);
        if (teil.rolle == QAccessible::StaticText || teil.rolle == QAccessible::Button) {
            QCOMPARE(name, teil.vorgelesen);
            QCOMPARE(zugang->text(QAccessible::Description), teil.beschreibung);
        } else {
            QVERIFY2(!name.isEmpty(), teil.name);
            boxen.append(name);
        }
    }
    // The boxes must be told apart by a screen reader.
    boxen.removeDuplicates();
    // Four names were collected, three boxes and the list, so any duplicate removed above leaves
    // fewer than 4.
    QCOMPARE(boxen.size(), 4);
    QCOMPARE(Teil<QLabel>(fenster_.get(), "LabelAlle")->buddy(), Teil<QWidget>(fenster_.get(), "SummandenEingabe"));
    QCOMPARE(Teil<QLabel>(fenster_.get(), "LabelS")->buddy(), Teil<QWidget>(fenster_.get(), "EditS"));

    // The count label's name follows its text.
    fenster_->findChild<QAction*>(QStringLiteral("AlphametikNeu"))->trigger();
    QCOMPARE(Zugang(Teil<QWidget>(fenster_.get(), "LabelA"))->text(QAccessible::Name), QStringLiteral("0 Aufgaben"));
    // One task added to the emptied list must also switch the text to the singular.
    fenster_->findChild<QAction*>(QStringLiteral("AlphaHinzu"))->trigger();
    QCOMPARE(Zugang(Teil<QWidget>(fenster_.get(), "LabelA"))->text(QAccessible::Name), QStringLiteral("1 Aufgabe"));
}

void TStartTest::tabFolge()
{
    // The first name is repeated at the end so that the forward loop also checks the wrap from the
    // button back to the first box.
    const QStringList folge = {"SummandenEingabe", "EditS", "Ausgabe", "Aufgaben", "Button1", "SummandenEingabe"};
    Teil<QWidget>(fenster_.get(), "SummandenEingabe")->setFocus();
    QCOMPARE(QApplication::focusWidget()->objectName(), folge.first());
    for (qsizetype i = 1; i < folge.size(); ++i) {
        // Sent to whichever widget has the focus now, so each step continues from the result of
        // the previous one. A plain text box inserts a tab character by default, so this passes
        // only if the boxes are set to let Tab change the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), folge[i]);
    }
    // The focus is back on the first box, so the way back starts at index 4, the button, and takes
    // five steps to index 0.
    for (qsizetype i = folge.size() - 2; i >= 0; --i) {
        // Qt reports Shift+Tab as its own key, Key_Backtab, together with the Shift modifier.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), folge[i]);
    }
    // Tab moved the focus and typed nothing.
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), "SummandenEingabe")->toPlainText(), QStringLiteral("EINS\nEINS"));
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), "EditS")->toPlainText(), QStringLiteral("ZWEI"));
}

void TStartTest::menue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oben");  // the top-level entry it belongs to

    QTest::newRow("AlphametikNeu") << "AlphametikNeu" << "Alphametik &neu" << "Datei";
    QTest::newRow("N1") << "N1" << "-" << "Datei";
    QTest::newRow("Beenden") << "Beenden" << "&Beenden" << "Datei";
    QTest::newRow("AlphaLoesen") << "AlphaLoesen" << "&Lösen" << "Alphametik";
    QTest::newRow("AlphaNeu") << "AlphaNeu" << "&Neu" << "Alphametik";
    QTest::newRow("AlphaHinzu") << "AlphaHinzu" << "&Hinzufügen" << "Alphametik";
}

void TStartTest::menue()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, oben);
    // The object name has no ampersand, unlike the visible title "&Datei".
    auto* menue = fenster_->findChild<QMenu*>(oben);
    QVERIFY(menue);
    auto* aktion = fenster_->findChild<QAction*>(name);
    QVERIFY(aktion);
    QCOMPARE(aktion->text(), text);
    QVERIFY(menue->actions().contains(aktion));
    // The ampersand in the text is only an access key within the menu; a shortcut would work even
    // with the menu closed.
    QVERIFY(aktion->shortcut().isEmpty());
    QCOMPARE(aktion->isSeparator(), name == QStringLiteral("N1"));
}

void TStartTest::menueNichtErreichbar()
{
    auto* leiste = fenster_->findChild<QMenuBar*>(QStringLiteral("MainMenu"));
    QVERIFY(leiste);
    QVERIFY(!leiste->isVisible());
    const QList<QAction*> oben = leiste->actions();
    QCOMPARE(oben.size(), 2);
    QCOMPARE(oben[0]->text(), QStringLiteral("&Datei"));
    QCOMPARE(oben[1]->text(), QStringLiteral("&Alphametik"));
    for (QAction* eintrag : oben)
        QVERIFY(!eintrag->isVisible());
    // Three entries in each menu match the six rows of menue_data, so an added entry fails here
    // until it is listed there too.
    QCOMPARE(fenster_->findChild<QMenu*>(QStringLiteral("Datei"))->actions().size(), 3);
    QCOMPARE(fenster_->findChild<QMenu*>(QStringLiteral("Alphametik"))->actions().size(), 3);

    // The access keys of the hidden entries open nothing and run nothing.
    const QString zahl = Teil<QLabel>(fenster_.get(), "LabelA")->text();
    QTest::keyClick(fenster_.get(), Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(fenster_.get(), Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(fenster_.get(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // AlphametikNeu sets this count to 0, so an unchanged text shows that Alt+N did not run it.
    QCOMPARE(Teil<QLabel>(fenster_.get(), "LabelA")->text(), zahl);
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), "EditS")->toPlainText(), QStringLiteral("ZWEI"));
}

void TStartTest::schliessenBeendetProgramm()
{
    // Queued so that the close happens inside exec(); closing earlier would leave no running loop
    // for the last closed window to end.
    QTimer::singleShot(0, fenster_.get(), &QWidget::close);
    // Safety net: a loop that does not end fails the test instead of hanging it.
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
    // Closing the last window quits with code 0, while the safety net uses 99, so the code tells
    // which of the two ended the loop.
    QCOMPARE(QApplication::exec(), 0);
    // The window is read after closing, so close() must only hide it; fenster_ still owns it and
    // cleanup deletes it.
    QVERIFY(!fenster_->isVisible());
}

// Creates the QApplication and runs the slots in the order of their declaration. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TStartTest)
#include "tst_alfaloeser.moc"
