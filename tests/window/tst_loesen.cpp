/*
 * Drives the window's solve command as a user would, then checks the message box, the report in
 * the output and the state the controls are left in. The fixture gives a test a fresh window and
 * raw pointers to its controls; a test either keeps the puzzle the window opens with or puts its
 * own into the two input boxes. The search and its modal message box run inside the click or menu
 * trigger, so the dialog watcher, and the run observer where a test acts during the search, must
 * exist before it, and the results can be read right after it. One test starts the run from the
 * event loop instead, to see the program end. The expected line counts follow from the report's
 * layout: one block per solution and two closing lines.
 */
#include <QAction>
#include <QClipboard>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "Fensterhilfe.h"
#include "Loeser.h"

// The solve command from the click to the report, its dialogs, its progress
// display and the events that arrive while a run is searching.
class TLoesenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around every test slot and also around every data row, so
    // no row sees text, focus or a report left by another.
    void init();
    void cleanup();
    void einsEinsZwei();
    void sendMoreMoney();
    void ablehnungen_data();
    void ablehnungen();
    void wortlaenge_data();
    void wortlaenge();
    void fortschritt_data();
    void fortschritt();
    void zweiterKlickImLauf();
    void listeUndLeerenImLauf();
    void schliessenImLauf();
    void programmEndetNachSchliessenImLauf();
    void kopieren();
    void genaueZeichen_data();
    void genaueZeichen();
    void bytereihenfolgezeichenVorn();

private:
    void Eingeben(const QString& summanden, const QString& summe);
    void Loesen() { QTest::mouseClick(button_, Qt::LeftButton); }

    // Owns the window. The raw pointers below refer to controls inside it, so they are valid only
    // from init() until cleanup() destroys the window.
    std::unique_ptr<TAlphametic> fenster_;
    QPlainTextEdit* summanden_ = nullptr;
    QPlainTextEdit* summe_ = nullptr;
    TAusgabe* ausgabe_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* button_ = nullptr;
};

void TLoesenTest::init()
{
    fenster_ = FensterOeffnen();
    QVERIFY(fenster_);
    summanden_ = Teil<QPlainTextEdit>(fenster_.get(), "SummandenEingabe");
    summe_ = Teil<QPlainTextEdit>(fenster_.get(), "EditS");
    ausgabe_ = Teil<TAusgabe>(fenster_.get(), "Ausgabe");
    label1_ = Teil<QLabel>(fenster_.get(), "Label1");
    button_ = Teil<QPushButton>(fenster_.get(), "Button1");
    // A control that is not found stops init() here, and Qt Test then skips the test function, so
    // the tests use these pointers without checking them again.
    QVERIFY(summanden_ && summe_ && ausgabe_ && label1_ && button_);
}

void TLoesenTest::cleanup()
{
    fenster_.reset();
    // The override cursor belongs to the application, not to the window. A run that left its wait
    // cursor set would pass it on to the next test, so it is checked after every test, however the
    // run ended.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TLoesenTest::Eingeben(const QString& summanden, const QString& summe)
{
    // As a user replaces the text, over a selection of all of it: text set by the
    // program instead would not take over the paragraphs' alignment.
    for (const auto& [box, text] : {std::pair{summanden_, summanden}, std::pair{summe_, summe}}) {
        // Inserting over the selection replaces the whole content; an empty text just deletes it,
        // which the rows with empty boxes rely on.
        box->selectAll();
        box->insertPlainText(text);
    }
}

void TLoesenTest::einsEinsZwei()
{
    // The start values are the opposite of what is expected, so the checks also fail if the
    // callback never ran.
    struct {
        qsizetype zeilen = -1;
        QString label1;
        bool warteCursor = true;
    } beimDialog;
    // The callback runs while the message box is open, the only moment at which the state between
    // the end of the search and the report can be seen.
    TDialogWaechter waechter([&](const TGesehenerDialog&) {
        beimDialog.zeilen = ausgabe_->zeilenzahl();
        beimDialog.label1 = label1_->text();
        beimDialog.warteCursor = QApplication::overrideCursor() != nullptr;
    });
    Loesen();

    QCOMPARE(waechter.gesehen.size(), 1);
    const TGesehenerDialog& meldung = waechter.gesehen.first();
    QCOMPARE(meldung.text, QStringLiteral("Fertig mit der Arbeit!\nEs gibt 11 Lösungen."));
    QCOMPARE(meldung.titel, QStringLiteral("Knobelkäfig"));
    QCOMPARE(meldung.symbol, QMessageBox::NoIcon);
    QCOMPARE(meldung.standardKnoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The message comes after "100 %" and the normal cursor, before the report.
    QCOMPARE(beimDialog.zeilen, 0);
    QCOMPARE(beimDialog.label1, QStringLiteral("100 %"));
    QVERIFY(!beimDialog.warteCursor);

    const QStringList zeilen = AusgabeZeilen(ausgabe_);
    // A block has 9 lines: two summands, the rule, the sum, a blank line, the symbols, their
    // digits, the solution's number and another blank line. Eleven blocks and the two closing
    // lines make 101.
    QCOMPARE(zeilen.size(), 11 * 9 + 2);
    // The digits stand under their symbols in order of first appearance: E=1, I=4, N=0, S=7, Z=2,
    // W=8, so 1407 + 1407 = 2814.
    const QStringList ersterBlock = {"1407", "1407", "_______________", "2814", "", "EINSZW", "140728", "1-te Lösung",
                                     ""};
    QCOMPARE(zeilen.mid(0, 9), ersterBlock);
    const QStringList letzterBlock = {"4271", "4271", "_______________", "8542", "", "EINSZW", "427185",
                                      "11-te Lösung", ""};
    // The eleventh block starts at index 10 * 9 = 90 and ends at 98, which leaves 99 and 100 for
    // the two closing lines.
    QCOMPARE(zeilen.mid(90, 9), letzterBlock);
    // The running time differs from run to run, so only its shape is checked.
    QVERIFY2(QRegularExpression(QStringLiteral("^Laufzeit \\d\\d\\.\\d\\d\\.\\d\\d\\d$")).match(zeilen[99]).hasMatch(),
             qPrintable(zeilen[99]));
    QCOMPARE(zeilen[100], QStringLiteral("Anzahl Symbole 6"));

    QCOMPARE(Ausrichtung(summanden_), Qt::AlignRight);
    QCOMPARE(Ausrichtung(summe_), Qt::AlignRight);
    QCOMPARE(label1_->text(), QStringLiteral("100 %"));
    // The label has been resized to fit its new text; a width kept from an earlier, shorter text
    // would cut "100 %" off.
    QCOMPARE(label1_->width(), label1_->sizeHint().width());
    QCOMPARE(fenster_->focusWidget(), ausgabe_);
    // The run changes the alignment of the input, not its text.
    QCOMPARE(summanden_->toPlainText(), QStringLiteral("EINS\nEINS"));
}

void TLoesenTest::sendMoreMoney()
{
    // Blank lines between the summands are skipped, and only the first line of the sum counts. If
    // "NICHTS" were read too, I, C, H and T would raise the symbols from 8 to 12, past the limit
    // of ten.
    Eingeben(QStringLiteral("\nSEND\n\nMORE\n"), QStringLiteral("MONEY\nNICHTS"));
    TDialogWaechter waechter;
    // Through the hidden menu's action, which runs the same command as the button.
    fenster_->findChild<QAction*>(QStringLiteral("AlphaLoesen"))->trigger();

    QCOMPARE(waechter.gesehen.size(), 1);
    QCOMPARE(waechter.gesehen.first().text, QStringLiteral("Fertig mit der Arbeit!\nEs gibt genau eine Lösung."));
    const QStringList zeilen = AusgabeZeilen(ausgabe_);
    // One solution: 9 lines for its block and 2 closing lines.
    QCOMPARE(zeilen.size(), 11);
    // Shorter numbers are padded on the left to the width of the longest, here five places for
    // 10652, so that the digits stand in columns.
    const QStringList block = {" 9567", " 1085", "_______________", "10652", "", "SENDMORY", "95671082",
                               "1-te Lösung", ""};
    QCOMPARE(zeilen.mid(0, 9), block);
    QVERIFY(zeilen[9].startsWith(QStringLiteral("Laufzeit ")));
    QCOMPARE(zeilen[10], QStringLiteral("Anzahl Symbole 8"));
}

void TLoesenTest::ablehnungen_data()
{
    QTest::addColumn<QString>("summanden");
    QTest::addColumn<QString>("summe");
    QTest::addColumn<QString>("meldung");

    const QString keine = QStringLiteral("Es gibt KEINE Summanden!");
    const QString leer = QStringLiteral("Oskar Zwirbelmoos läßt grüßen, die unendliche Geschichte(das NICHTS)!");
    const QString zuviele = QStringLiteral("Zuviele Symbole!");
    // The rows also fix the order of the checks: with both boxes empty, the missing summands are
    // reported and not the empty sum.
    QTest::newRow("leere Summandenbox") << "" << "ZWEI" << keine;
    QTest::newRow("nur leere Zeilen") << "\n\n" << "ZWEI" << keine;
    QTest::newRow("beides leer") << "" << "" << keine;
    QTest::newRow("leere Summe") << "EINS\nEINS" << "" << leer;
    // Unlike the summands, the sum does not skip a blank first line: its first line is taken as it
    // is, and here it is empty.
    QTest::newRow("Summe erst in Zeile zwei") << "EINS" << "\nZWEI" << leer;
    // A to K are eleven symbols, one more than there are digits. The next row reaches the eleventh
    // only in the sum, so the sum's symbols must be counted together with those of the summands.
    QTest::newRow("elftes Symbol im Summanden") << "ABCDE\nFGHIJK" << "A" << zuviele;
    QTest::newRow("elftes Symbol in der Summe") << "ABCDEFGHIJ" << "K" << zuviele;
}

void TLoesenTest::ablehnungen()
{
    QFETCH(QString, summanden);
    QFETCH(QString, summe);
    QFETCH(QString, meldung);

    // A first run leaves a report, right-aligned boxes and "100 %" behind.
    Eingeben(QStringLiteral("A\nA"), QStringLiteral("A"));
    {
        TDialogWaechter vorher;
        Loesen();
        QCOMPARE(vorher.gesehen.size(), 1);
    }
    // A + A = A holds only for A = 0, and a number may not start with 0. The report therefore has
    // no block, just its two closing lines.
    QCOMPARE(ausgabe_->zeilenzahl(), 2);
    QCOMPARE(label1_->text(), QStringLiteral("100 %"));

    Eingeben(summanden, summe);
    TDialogWaechter waechter;
    Loesen();
    QCOMPARE(waechter.gesehen.size(), 1);
    const TGesehenerDialog& dialog = waechter.gesehen.first();
    QCOMPARE(dialog.text, meldung);
    QCOMPARE(dialog.symbol, QMessageBox::Critical);
    QCOMPARE(dialog.knoepfe, QStringList{QStringLiteral("Retry")});
    QCOMPARE(dialog.standardKnoepfe, QMessageBox::StandardButtons(QMessageBox::Retry));

    // A refusal removes the old report but leaves the input and the old "100 %" as they were.
    QCOMPARE(ausgabe_->zeilenzahl(), 0);
    QCOMPARE(summanden_->toPlainText(), summanden);
    QCOMPARE(summe_->toPlainText(), summe);
    QCOMPARE(Ausrichtung(summanden_), Qt::AlignRight);
    QCOMPARE(Ausrichtung(summe_), Qt::AlignRight);
    QCOMPARE(label1_->text(), QStringLiteral("100 %"));
}

void TLoesenTest::wortlaenge_data()
{
    QTest::addColumn<QString>("summanden");
    QTest::addColumn<QString>("summe");
    QTest::addColumn<QString>("fehler");  // empty: the run completes

    // The words up to 16 letters use only A and B, and the 20-letter one only A to J, so the limit
    // of ten symbols is never what refuses them.
    QTest::newRow("15 Buchstaben") << "ABABABABABABABA" << "ABABABABABABABA" << "";
    QTest::newRow("16 Buchstaben im Summanden")
        << "ABABABABABABABAB" << "AB" << QString::fromStdU32String(TextZuLangesWort(16));
    QTest::newRow("16 Buchstaben in der Summe")
        << "AB" << "ABABABABABABABAB" << QString::fromStdU32String(TextZuLangesWort(16));
    QTest::newRow("20 Buchstaben im zweiten Summanden")
        << "AB\nABCDEFGHIJABCDEFGHIJ" << "AB" << QString::fromStdU32String(TextZuLangesWort(20));
}

void TLoesenTest::wortlaenge()
{
    QFETCH(QString, summanden);
    QFETCH(QString, summe);
    QFETCH(QString, fehler);

    Eingeben(summanden, summe);
    bool warteCursor = false;
    // The pointer converts to true while an override cursor is set; the box must appear with the
    // normal cursor whether the run completed or was refused.
    TDialogWaechter waechter([&](const TGesehenerDialog&) { warteCursor = QApplication::overrideCursor(); });
    Loesen();
    QCOMPARE(waechter.gesehen.size(), 1);
    const TGesehenerDialog& dialog = waechter.gesehen.first();
    QCOMPARE(Ausrichtung(summanden_), Qt::AlignRight);
    QCOMPARE(Ausrichtung(summe_), Qt::AlignRight);
    QVERIFY(!warteCursor);
    if (fehler.isEmpty()) {
        QCOMPARE(dialog.symbol, QMessageBox::NoIcon);
        // Both words are the same, so every allowed choice of digits solves it: 9 for the leading
        // A, then 9 of the remaining digits for B, which makes 81.
        QCOMPARE(dialog.text, QStringLiteral("Fertig mit der Arbeit!\nEs gibt 81 Lösungen."));
        QCOMPARE(label1_->text(), QStringLiteral("100 %"));
        return;
    }
    QCOMPARE(dialog.text, fehler);
    // The expected text comes from the program's own function, so comparing with it would not
    // notice a wrong limit. The words here have 16 or 20 letters, so "15" can only be the limit.
    QVERIFY(dialog.text.contains(QStringLiteral("15")));
    QCOMPARE(dialog.symbol, QMessageBox::Critical);
    // The window is new and nothing ran before in this row, so the label is still empty, unlike
    // after a refusal that follows a completed run.
    QCOMPARE(dialog.knoepfe.size(), 1);
    // No search ran: no progress, no completion message, no report.
    QCOMPARE(label1_->text(), QString());
    QCOMPARE(ausgabe_->zeilenzahl(), 0);
}

void TLoesenTest::fortschritt_data()
{
    QTest::addColumn<QString>("summanden");
    QTest::addColumn<QString>("summe");
    QTest::addColumn<QString>("letzteAnzeige");  // last percentage during the search; empty: none shown

    // The rows differ in their number of symbols, and with it in how far the display gets before
    // the search ends: with 4 it never starts, with 10 it reaches "100 %" during the search.
    QTest::newRow("4 Symbole") << "AB\nBA" << "CDC" << "";
    QTest::newRow("5 Symbole") << "AB\nCD" << "EAE" << "0 %";
    QTest::newRow("8 Symbole") << "SEND\nMORE" << "MONEY" << "50 %";
    QTest::newRow("10 Symbole") << "SATURN\nURANUS\nNEPTUNE\nPLUTO" << "PLANETS" << "100 %";
}

void TLoesenTest::fortschritt()
{
    QFETCH(QString, summanden);
    QFETCH(QString, summe);
    QFETCH(QString, letzteAnzeige);

    Eingeben(summanden, summe);
    QStringList anzeigen;
    bool immerWarteCursor = true;
    // A screen reader reads the percentage that the label shows.
    QStringList vorgelesen;
    // Only changes are recorded, so repeated calls at the same percentage add one entry. A failing
    // QCOMPARE in here leaves just this callback; the search goes on and the test is marked as
    // failed.
    TLaufBeobachter beobachter([&] {
        // A screen reader hears what the line is and what it shows.
        if (anzeigen.isEmpty() || anzeigen.last() != label1_->text())
            anzeigen.append(label1_->text());
        if (const QString name = Zugang(label1_)->text(QAccessible::Name); vorgelesen.isEmpty() || vorgelesen.last() != name)
            vorgelesen.append(name);
        // Reads the shape through the pointer, so it needs an override cursor to be set during
        // every call.
        immerWarteCursor = immerWarteCursor && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // The report appears only at the end.
        QCOMPARE(ausgabe_->zeilenzahl(), 0);
    });
    TDialogWaechter waechter;
    Loesen();
    QCOMPARE(waechter.gesehen.size(), 1);
    QCOMPARE(label1_->text(), QStringLiteral("100 %"));
    QCOMPARE(Zugang(label1_)->text(QAccessible::Name), QStringLiteral("Fortschritt der Suche: 100 %"));
    QVERIFY(immerWarteCursor);
    QStringList erwartetVorgelesen;
    // The spoken name is the fixed description alone while the label is empty, and the description
    // with the percentage otherwise, so the expected list follows from the recorded displays.
    for (const QString& anzeige : anzeigen)
        erwartetVorgelesen.append(anzeige.isEmpty() ? QStringLiteral("Fortschritt der Suche")
                                                    : QStringLiteral("Fortschritt der Suche: ") + anzeige);
    QCOMPARE(vorgelesen, erwartetVorgelesen);

    if (letzteAnzeige.isEmpty()) {
        // An empty list means that the callback was never called: even a call with an empty label
        // would have added one entry. "100 %" then comes only from the end of the run.
        QCOMPARE(anzeigen, QStringList());
        return;
    }
    QVERIFY(!anzeigen.isEmpty());
    QCOMPARE(anzeigen.first(), QStringLiteral("0 %"));
    QCOMPARE(anzeigen.last(), letzteAnzeige);
    // Starting at -1 lets "0 %" pass the strict comparison. From there each value must be larger
    // than the one before and at most 100; chopped(2) turns "50 %" into "50".
    int vorher = -1;
    for (const QString& anzeige : anzeigen) {
        QVERIFY2(anzeige.endsWith(QStringLiteral(" %")), qPrintable(anzeige));
        bool zahl = false;
        const int prozent = anzeige.chopped(2).toInt(&zahl);
        QVERIFY2(zahl && prozent > vorher && prozent <= 100, qPrintable(anzeigen.join(u',')));
        vorher = prozent;
    }
}

void TLoesenTest::zweiterKlickImLauf()
{
    {
        int imLauf = 0;
        TLaufBeobachter beobachter([&] {
            // Acts on the first call only. Both ways of starting a run are tried while one is
            // active, and neither may start a second: the checks below expect one message and one
            // report.
            if (++imLauf == 1) {
                Loesen();
                fenster_->findChild<QAction*>(QStringLiteral("AlphaLoesen"))->trigger();
            }
        });
        TDialogWaechter waechter;
        Loesen();
        QVERIFY(imLauf > 0);
        QCOMPARE(waechter.gesehen.size(), 1);
        QCOMPARE(waechter.gesehen.first().text, QStringLiteral("Fertig mit der Arbeit!\nEs gibt 11 Lösungen."));
        const QStringList zeilen = AusgabeZeilen(ausgabe_);
        QCOMPARE(zeilen.size(), 101);
        // Index 97 is 10 * 9 + 7, the number line of the eleventh block; a second report mixed in
        // would shift it.
        QCOMPARE(zeilen[97], QStringLiteral("11-te Lösung"));
    }

    // After the run the button works again.
    Eingeben(QStringLiteral("A\nA"), QStringLiteral("A"));
    TDialogWaechter danach;
    Loesen();
    QCOMPARE(danach.gesehen.size(), 1);
    QCOMPARE(danach.gesehen.first().text, QStringLiteral("Fertig mit der Suche!\nEs gibt KEINE Lösung."));
}

void TLoesenTest::listeUndLeerenImLauf()
{
    auto* aufgaben = Teil<QListWidget>(fenster_.get(), "Aufgaben");
    QVERIFY(aufgaben);
    const QList<QListWidgetItem*> treffer = aufgaben->findItems(QStringLiteral("SEND+MORE=MONEY"), Qt::MatchExactly);
    QCOMPARE(treffer.size(), 1);
    // The click in the callback goes to the item's place in the viewport, so the item has to be
    // scrolled into view first.
    aufgaben->scrollToItem(treffer.first());

    int imLauf = 0;
    TLaufBeobachter beobachter([&] {
        ++imLauf;
        // One event per call, so that the search continues between them. The item is used only in
        // the first call, before the commands that leave the list empty have run.
        if (imLauf == 1)
            QTest::mouseClick(aufgaben->viewport(), Qt::LeftButton, {}, aufgaben->visualItemRect(treffer.first()).center());
        else if (imLauf == 2)
            fenster_->findChild<QAction*>(QStringLiteral("AlphaNeu"))->trigger();
        else if (imLauf == 3)
            fenster_->findChild<QAction*>(QStringLiteral("AlphametikNeu"))->trigger();
    });
    TDialogWaechter waechter;
    Loesen();
    // Fewer calls would mean that not all three events were sent, and the checks below would prove
    // nothing.
    QVERIFY(imLauf >= 3);

    // The run went on with the puzzle it had started with.
    QCOMPARE(waechter.gesehen.size(), 1);
    QCOMPARE(waechter.gesehen.first().text, QStringLiteral("Fertig mit der Arbeit!\nEs gibt 11 Lösungen."));
    const QStringList zeilen = AusgabeZeilen(ausgabe_);
    QCOMPARE(zeilen.size(), 101);
    // Six symbols belong to the puzzle the run started with; the clicked one has eight.
    QCOMPARE(zeilen.last(), QStringLiteral("Anzahl Symbole 6"));
    // The events were not ignored: the list and the boxes are empty, although the report still
    // shows the old puzzle.
    QCOMPARE(aufgaben->count(), 0);
    QCOMPARE(Teil<QLabel>(fenster_.get(), "LabelA")->text(), QStringLiteral("0 Aufgaben"));
    QCOMPARE(summanden_->toPlainText(), QString());
}

void TLoesenTest::schliessenImLauf()
{
    // Ten symbols make the search long enough for further progress calls after the first, so a run
    // that ignored the close would show up in the count.
    Eingeben(QStringLiteral("SATURN\nURANUS\nNEPTUNE\nPLUTO"), QStringLiteral("PLANETS"));
    int imLauf = 0;
    TLaufBeobachter beobachter([&] {
        if (++imLauf == 1)
            fenster_->close();
    });
    TDialogWaechter waechter;
    Loesen();
    // The run stopped at the next progress call after the close.
    QCOMPARE(imLauf, 1);
    // Closing only hides the window here; fenster_ still owns it, so its controls can be examined
    // afterwards.
    QVERIFY(!fenster_->isVisible());
    QCOMPARE(waechter.gesehen.size(), 0);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(ausgabe_->zeilenzahl(), 0);
    QVERIFY(!fenster_->LaufAktiv());
}

void TLoesenTest::programmEndetNachSchliessenImLauf()
{
    Eingeben(QStringLiteral("SATURN\nURANUS\nNEPTUNE\nPLUTO"), QStringLiteral("PLANETS"));
    TLaufBeobachter beobachter([&] {
        // The check on visibility keeps the command from being triggered again once the window has
        // closed.
        if (fenster_->isVisible())
            Teil<QAction>(fenster_.get(), "Beenden")->trigger();
    });
    TDialogWaechter waechter;
    // The click is put off until exec() runs, because the program's end can only be observed from
    // inside the event loop.
    QTimer::singleShot(0, fenster_.get(), [this] { Loesen(); });
    // If the program does not end by itself, exit code 99 after 20 seconds makes the comparison
    // below fail instead of letting the test hang.
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(waechter.gesehen.size(), 0);
    QVERIFY(!fenster_->isVisible());
    QVERIFY(!fenster_->LaufAktiv());
}

void TLoesenTest::kopieren()
{
    {
        TDialogWaechter waechter;
        Loesen();
        QCOMPARE(waechter.gesehen.size(), 1);
    }
    const QStringList zeilen = AusgabeZeilen(ausgabe_);
    QCOMPARE(zeilen.size(), 101);
    // Cleared first, so that the text compared below can only come from this copy.
    QApplication::clipboard()->clear();
    ausgabe_->setFocus();
    QTest::keyClick(ausgabe_, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ausgabe_, Qt::Key_C, Qt::ControlModifier);
    // The copied text has all 101 lines joined by line feeds, with none after the last.
    QCOMPARE(QApplication::clipboard()->text(), zeilen.join(u'\n'));
}

void TLoesenTest::genaueZeichen_data()
{
    QTest::addColumn<QString>("summanden");
    QTest::addColumn<QString>("summe");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<QString>("symbole");

    // In the first row below, A, the no-break space and the blank are three symbols. Equal numbers
    // would need the same digit for the last two, which is not allowed, so there is no solution.
    const QString keine = QStringLiteral("Fertig mit der Suche!\nEs gibt KEINE Lösung.");
    const QString eine = QStringLiteral("Fertig mit der Arbeit!\nEs gibt genau eine Lösung.");
    // A no-break space is a symbol of its own, not a blank: A<NBSP> is not A<blank>
    // (the companion gives the same for "A<NBSP>=A<blank>").
    QTest::newRow("geschütztes Leerzeichen") << QStringLiteral("A\u00a0") << QStringLiteral("A ") << keine << 2
                                             << QStringLiteral("Anzahl Symbole 3");
    // With a single summand a block has 8 lines instead of 9, and the 9 * 9 = 81 solutions plus
    // the closing lines make 650 lines.
    QTest::newRow("geschützt in beiden") << QStringLiteral("A\u00a0") << QStringLiteral("A\u00a0")
                                         << QStringLiteral("Fertig mit der Arbeit!\nEs gibt 81 Lösungen.") << 81 * 8 + 2
                                         << QStringLiteral("Anzahl Symbole 2");
    // The box shows a line separator as a line break: two summands, and the sum
    // ends at the first one.
    QTest::newRow("Zeilentrenner") << QStringLiteral("SEND\u2028MORE") << QStringLiteral("MONEY\u2028ZZZ") << eine
                                   << 11 << QStringLiteral("Anzahl Symbole 8");
    // The separator at the end leaves an empty last line, which is skipped like any blank summand
    // line, so this is still the puzzle with one solution and 9 + 2 lines.
    QTest::newRow("Absatztrenner") << QStringLiteral("SEND\u2029MORE\u2029") << QStringLiteral("MONEY") << eine << 11
                                   << QStringLiteral("Anzahl Symbole 8");
}

void TLoesenTest::genaueZeichen()
{
    QFETCH(QString, summanden);
    QFETCH(QString, summe);
    QFETCH(QString, meldung);
    QFETCH(int, zeilen);
    QFETCH(QString, symbole);

    // Pasted as a user would, through the clipboard.
    for (const auto& [box, text] : {std::pair{summanden_, summanden}, std::pair{summe_, summe}}) {
        // Each box is pasted into before the next text replaces the clipboard's content.
        box->clear();
        QApplication::clipboard()->setText(text);
        box->paste();
    }
    TDialogWaechter waechter;
    Loesen();
    QCOMPARE(waechter.gesehen.size(), 1);
    QCOMPARE(waechter.gesehen.first().text, meldung);
    QCOMPARE(ausgabe_->zeilenzahl(), zeilen);
    QCOMPARE(ausgabe_->zeile(zeilen - 1), symbole);
}

void TLoesenTest::bytereihenfolgezeichenVorn()
{
    // A leading U+FEFF is a symbol like any other: the report's symbol line
    // starts with it, as the companion prints it.
    Eingeben(QStringLiteral("\uFEFF\nA"), QStringLiteral("B"));
    TDialogWaechter waechter;
    Loesen();
    QCOMPARE(waechter.gesehen.size(), 1);
    QVERIFY(ausgabe_->zeilenzahl() > 9);
    // In a block with two summands the symbols stand at index 5, after the summands, the rule, the
    // sum and a blank line.
    QCOMPARE(ausgabe_->zeile(5), QStringLiteral("\uFEFFAB"));
    QCOMPARE(ausgabe_->zeile(ausgabe_->zeilenzahl() - 1), QStringLiteral("Anzahl Symbole 3"));
}

// The test class with its Q_OBJECT is declared in a .cpp, so moc's output for it has to be
// included at the end.
QTEST_MAIN(TLoesenTest)
#include "tst_loesen.moc"
