#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QSpinBox>
#include <QTextBrowser>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "Druckbild.h"

#include "QtTexte.h"
#include "Raetselhilfe.h"
#include "Version.h"

// The window driven as a user drives it: typing into the cells and the written
// layout, choosing operators, "Lösen" by click and by Ctrl+Return, cancelling a
// long run, files and the question before changes are lost, and what a screen
// reader is told about each control.
class TFensterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void janko();
    void division();
    void mehrereLoesungen();
    void vieleLoesungen();
    void fehlerMitStelle_data();
    void fehlerMitStelle();
    void abbrechen();
    void neuerLaufLeertBericht();
    void neuLeertFortschritt();
    void cursorInErsterZelle();
    void nachfrageTasten();
    void speichernUndOeffnen();
    void andereSeiteNichtUeberDieDatei();
    void seiteNachInhalt();
    void nachfrage_data();
    void nachfrage();
    void schliessenFragt();
    void zugang();
    void pdfExport();
    void druckdialog();
    void druckRand();
    void endungImDialog_data();
    void endungImDialog();
    void gleichungen_data();
    void gleichungen();
    void gleichungenFehler_data();
    void gleichungenFehler();
    void gleichungenDatei();
    void gleichungenAbbrechen();
    void hilfe();

private:
    QString berichtText() const { return Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Bericht"))->toPlainText(); }
    void loesenKlicken() { QTest::mouseClick(Teil<QPushButton>(fenster_.get(), QStringLiteral("Loesen")), Qt::LeftButton); }
    // A grid whose search runs long enough to be watched and cancelled.
    void langesRaetselTippen()
    {
        ZellenTippen(fenster_.get(), LangeZellen);
        for (int z = 1; z <= 3; ++z)
            ZeichenWaehlen(Teil<QComboBox>(fenster_.get(), QStringLiteral("Zeilenzeichen%1").arg(z)), 2);
        for (int s = 1; s <= 3; ++s)
            ZeichenWaehlen(Teil<QComboBox>(fenster_.get(), QStringLiteral("Spaltenzeichen%1").arg(s)), 1);
    }
    // The equations' page by its access key, the lines typed into its box.
    QPlainTextEdit* gleichungenTippen(const QStringList& zeilen)
    {
        QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::AltModifier);
        auto* box = Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Gleichungen"));
        ZeilenTippen(box, zeilen);
        return box;
    }

    QTemporaryDir ordner_;
    std::unique_ptr<TRaetselFenster> fenster_;
};

void TFensterTest::initTestCase()
{
    QVERIFY(ordner_.isValid());
    EinstellungenUmleiten(ordner_.filePath(QStringLiteral("einstellungen")));
    // Qt's own texts in German, as the program installs them.
    QVERIFY(QtTexteDeutsch(*qApp));
}

void TFensterTest::init()
{
    QSettings(QStringLiteral("knobelkaefig"), QStringLiteral("zahlenraetsel")).clear();
    fenster_ = RaetselFensterOeffnen();
    QVERIFY(fenster_);
}

void TFensterTest::cleanup()
{
    if (fenster_)
        fenster_->setWindowModified(false);
    fenster_.reset();
}

void TFensterTest::janko()
{
    ZellenTippen(fenster_.get(), JankoZellen);
    // Every operator is +: choose it again by keyboard in one of each kind.
    ZeichenWaehlen(Teil<QComboBox>(fenster_.get(), QStringLiteral("Zeilenzeichen2")), 0);
    ZeichenWaehlen(Teil<QComboBox>(fenster_.get(), QStringLiteral("Spaltenzeichen3")), 0);
    loesenKlicken();
    QTRY_VERIFY(!fenster_->laufAktiv());
    const QStringList zeilen = berichtText().split(u'\n');
    QVERIFY2(zeilen.size() > 9, qPrintable(berichtText()));
    QCOMPARE(Woerter(zeilen.at(0)), QStringLiteral("723 + 115 = 838"));
    QCOMPARE(Woerter(zeilen.at(1)), QStringLiteral("+ + +"));
    QCOMPARE(Woerter(zeilen.at(2)), QStringLiteral("32 + 205 = 237"));
    QCOMPARE(Woerter(zeilen.at(3)), QStringLiteral("= = ="));
    QCOMPARE(Woerter(zeilen.at(4)), QStringLiteral("755 + 320 = 1075"));
    QVERIFY(zeilen.contains(QStringLiteral("1-te Lösung")));
    QVERIFY(zeilen.contains(QStringLiteral("Es gibt genau eine Lösung.")));
    QVERIFY(zeilen.contains(QStringLiteral("Anzahl Symbole 7")));
    QCOMPARE(zeilen.filter(QRegularExpression(QStringLiteral("^Laufzeit \\d\\d\\.\\d\\d\\.\\d\\d\\d$"))).size(), 1);

    // The unique solution in the grid beside the user's letters, which stay.
    QStringList loesung;
    for (int i = 0; i < 9; ++i)
        loesung.append(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Loesung%1%2").arg(i / 3 + 1).arg(i % 3 + 1))->text());
    QCOMPARE(loesung, JankoLoesung);
    QCOMPARE(Zelle(fenster_.get(), 3, 3)->text(), QStringLiteral("DGAE"));
    QVERIFY(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Vorschlaege"))->isHidden());

    // A change of a cell takes the solution away: it no longer belongs to the grid.
    QTest::keyClick(Zelle(fenster_.get(), 1, 1), Qt::Key_Backspace);
    QCOMPARE(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Loesung11"))->text(), QString());
}

void TFensterTest::division()
{
    auto* seiten = Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"));
    // Alt+S is the page's mnemonic.
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(seiten->currentIndex(), 1);
    auto* box = Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich"));
    ZeilenTippen(box, DivisionZeilen);
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(berichtText().contains(QStringLiteral("Es gibt genau eine Lösung.")));
    const QStringList zeilen = berichtText().split(u'\n');
    QCOMPARE(Woerter(zeilen.at(0)), QStringLiteral("24092 : 257 = 93"));
    QCOMPARE(Woerter(zeilen.at(1)), QStringLiteral("-2313"));
    QCOMPARE(Woerter(zeilen.at(3)), QStringLiteral("962"));
    QCOMPARE(Woerter(zeilen.at(4)), QStringLiteral("-771"));
    QCOMPARE(Woerter(zeilen.at(6)), QStringLiteral("191"));
    const QStringList gefuellt =
        Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("SchriftlichLoesung"))->toPlainText().split(u'\n');
    QCOMPARE(gefuellt.size(), 7);
    QCOMPARE(Woerter(gefuellt.at(0)), QStringLiteral("24092 : 257 = 93"));
    QCOMPARE(Woerter(gefuellt.at(6)), QStringLiteral("191"));
    // The layout keeps its columns: the remainder stands under the last three
    // digits of the dividend, as in the puzzle.
    QCOMPARE(gefuellt.at(6).indexOf(u'1'), DivisionZeilen.at(6).indexOf(u'N'));
}

void TFensterTest::mehrereLoesungen()
{
    ZellenTippen(fenster_.get(), {QStringLiteral("AB"), QStringLiteral("C"), QStringLiteral("DE"), QStringLiteral("F"),
                                  QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("??"), QStringLiteral("?"),
                                  QStringLiteral("??")});
    loesenKlicken();
    QTRY_VERIFY(!fenster_->laufAktiv());
    QVERIFY(berichtText().contains(QStringLiteral("Es gibt 144 Lösungen.")));
    QVERIFY(berichtText().contains(QStringLiteral("144-te Lösung")));
    auto* vorschlaege = Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Vorschlaege"));
    QVERIFY(vorschlaege->isVisible());
    const QStringList hinweise = vorschlaege->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(hinweise.value(0).startsWith(QStringLiteral("Vorschläge: ")), qPrintable(hinweise.value(0)));
    QVERIFY(hinweise.size() > 1);
    // Each hint names the solution it leaves, written as the grid's rows.
    QVERIFY2(hinweise.at(1).contains(QRegularExpression(QStringLiteral("\\d+ \\+ \\d = \\d+; .*-te Lösung\\)$"))),
             qPrintable(hinweise.at(1)));
    // No single solution to show in the grid.
    QCOMPARE(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Loesung11"))->text(), QString());

    // One of the hints, given as Vorgaben, leaves exactly one solution.
    const QString vorgabe = hinweise.at(1).trimmed().section(u' ', 0, 0);
    QTest::keyClicks(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Vorgaben")), vorgabe);
    loesenKlicken();
    QTRY_VERIFY(!fenster_->laufAktiv());
    QVERIFY2(berichtText().contains(QStringLiteral("Es gibt genau eine Lösung.")), qPrintable(vorgabe));
    QVERIFY(vorschlaege->isHidden());
}

void TFensterTest::vieleLoesungen()
{
    // 16,320 solutions: the report shows the first thousand blocks and counts the
    // rest; the completion message, run time and hints follow as always.
    ZellenTippen(fenster_.get(), {QStringLiteral("A?"), QStringLiteral("?"), QStringLiteral("??"), QStringLiteral("?"),
                                  QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("??"), QStringLiteral("?"),
                                  QStringLiteral("??")});
    loesenKlicken();
    QTRY_VERIFY_WITH_TIMEOUT(!fenster_->laufAktiv(), 60000);
    const QStringList zeilen = berichtText().split(u'\n');
    QVERIFY(zeilen.contains(QStringLiteral("1000-te Lösung")));
    QVERIFY(!zeilen.contains(QStringLiteral("1001-te Lösung")));
    QVERIFY(zeilen.contains(QStringLiteral("… und 15320 weitere Lösungen; das Fenster zeigt die ersten 1000.")));
    QVERIFY(zeilen.contains(QStringLiteral("Es gibt 16320 Lösungen.")));
    QVERIFY(zeilen.contains(QStringLiteral("Anzahl Symbole 1")));
    QVERIFY(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Vorschlaege"))->toPlainText().startsWith(
        QStringLiteral("Vorschläge: ")));
}

void TFensterTest::fehlerMitStelle_data()
{
    QTest::addColumn<QString>("seite");       // "Gitter" or "Schriftlich"
    QTest::addColumn<QStringList>("eingabe");  // nine cells, or the written lines
    QTest::addColumn<QString>("vorgaben");
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<QString>("meldung");      // how the report begins
    QTest::addColumn<QString>("feld");         // the field that gets the focus, "" for none

    const QStringList janko(JankoZellen.begin(), JankoZellen.end());
    QStringList ohneZelle = janko;
    ohneZelle[4].clear();
    // A cell's refusal names the cell as the page shows it, not the text form.
    QTest::newRow("leere Zelle") << "Gitter" << ohneZelle << "" << ""
                                 << "Das Feld „Zeile 2, Spalte 2“ ist leer." << "Zelle22";
    QStringList geteilt = janko;
    geteilt[7] = QStringLiteral("CB G");
    QTest::newRow("Zelle mit Leerzeichen") << "Gitter" << geteilt << "" << ""
                                           << "Im Feld „Zeile 3, Spalte 2“ steht „ “" << "Zelle32";
    QStringList mitZeichen = janko;
    mitZeichen[0] = QStringLiteral("A1-");
    QTest::newRow("Zelle mit Rechenzeichen") << "Gitter" << mitZeichen << "" << ""
                                             << "Im Feld „Zeile 1, Spalte 1“ steht „-“" << "Zelle11";
    QStringList mitGleich = janko;
    mitGleich[8] = QStringLiteral("DG=AE");
    QTest::newRow("Zelle mit Gleichheitszeichen") << "Gitter" << mitGleich << "" << ""
                                                  << "Im Feld „Zeile 3, Spalte 3“ steht „=“" << "Zelle33";
    QTest::newRow("Vorgabe ohne Ziffer") << "Gitter" << janko << "A=X" << "" << "Vorgaben: „A=X“" << "Vorgaben";
    QTest::newRow("Ziffernbereich verkehrt") << "Gitter" << janko << "" << "1,9-2" << "Erlaubte Ziffern: „9-2“"
                                             << "Ziffern";
    QTest::newRow("Vorgabe nicht im Rätsel") << "Gitter" << janko << "Q=1" << "" << "" << "";
    QStringList ohneStrich = DivisionZeilen;
    ohneStrich.removeAt(2);
    QTest::newRow("Division ohne Strich") << "Schriftlich" << ohneStrich << "" << "" << "Zeile " << "Schriftlich";
}

void TFensterTest::fehlerMitStelle()
{
    QFETCH(QString, seite);
    QFETCH(QStringList, eingabe);
    QFETCH(QString, vorgaben);
    QFETCH(QString, ziffern);
    QFETCH(QString, meldung);
    QFETCH(QString, feld);

    if (seite == QStringLiteral("Gitter")) {
        std::array<QString, 9> zellen;
        std::copy(eingabe.begin(), eingabe.end(), zellen.begin());
        ZellenTippen(fenster_.get(), zellen);
    } else {
        Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->setCurrentIndex(1);
        ZeilenTippen(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich")), eingabe);
    }
    QTest::keyClicks(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Vorgaben")), vorgaben);
    QTest::keyClicks(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Ziffern")), ziffern);
    Teil<QPushButton>(fenster_.get(), QStringLiteral("Loesen"))->setFocus();
    loesenKlicken();
    QVERIFY(!fenster_->laufAktiv());
    const QString bericht = berichtText();
    QVERIFY2(bericht.startsWith(meldung), qPrintable(bericht));
    QVERIFY(!bericht.contains(QStringLiteral("Fertig")));
    QVERIFY(!bericht.isEmpty());
    QCOMPARE(Teil<QLabel>(fenster_.get(), QStringLiteral("Status"))->text(), bericht);
    if (!feld.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), feld);
    if (seite == QStringLiteral("Schriftlich")) {
        // The cursor stands on the line that the message names.
        const int zeile = bericht.section(u',', 0, 0).section(u' ', 1, 1).toInt();
        QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich"))->textCursor().blockNumber() + 1,
                 zeile);
    }
}

void TFensterTest::abbrechen()
{
    langesRaetselTippen();
    auto* loesen = Teil<QPushButton>(fenster_.get(), QStringLiteral("Loesen"));
    auto* abbrechenKnopf = Teil<QPushButton>(fenster_.get(), QStringLiteral("Abbrechen"));
    auto* status = Teil<QLabel>(fenster_.get(), QStringLiteral("Status"));
    QVERIFY(!abbrechenKnopf->isEnabled());

    for (const bool mitTaste : {false, true}) {
        loesenKlicken();
        QVERIFY(fenster_->laufAktiv());
        QVERIFY(!loesen->isEnabled());
        QVERIFY(abbrechenKnopf->isEnabled());
        // The window stays responsive while the worker searches: the progress
        // hook's count reaches the status line.
        QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("Stellen probiert")), 30000);
        QVERIFY(fenster_->laufAktiv());
        if (mitTaste)
            QTest::keyClick(fenster_.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(abbrechenKnopf, Qt::LeftButton);
        QTRY_VERIFY(!fenster_->laufAktiv());
        QCOMPARE(berichtText(), QStringLiteral("Die Suche wurde abgebrochen."));
        QCOMPARE(status->text(), QStringLiteral("Die Suche wurde abgebrochen."));
        QVERIFY(loesen->isEnabled());
        QVERIFY(!abbrechenKnopf->isEnabled());
    }
    // A run still going when the window closes is stopped by it.
    loesenKlicken();
    QVERIFY(fenster_->laufAktiv());
    fenster_.reset();
}

void TFensterTest::neuerLaufLeertBericht()
{
    // A refusal of the rules stands in the report; the next run starts with an
    // empty report, not with that refusal beside its progress.
    langesRaetselTippen();
    auto* ziffern = Teil<QLineEdit>(fenster_.get(), QStringLiteral("Ziffern"));
    QTest::keyClicks(ziffern, QStringLiteral("9-2"));
    loesenKlicken();
    QVERIFY(!fenster_->laufAktiv());
    QVERIFY2(berichtText().contains(QStringLiteral("9-2")), qPrintable(berichtText()));

    ziffern->clear();
    loesenKlicken();
    QVERIFY(fenster_->laufAktiv());
    QCOMPARE(berichtText(), QString());
    QTest::mouseClick(Teil<QPushButton>(fenster_.get(), QStringLiteral("Abbrechen")), Qt::LeftButton);
    QTRY_VERIFY(!fenster_->laufAktiv());
}

void TFensterTest::neuLeertFortschritt()
{
    // Neu (Ctrl+N) clears the report, the solution, the status and the bar of the run.
    auto* fortschritt = Teil<QProgressBar>(fenster_.get(), QStringLiteral("Fortschritt"));
    ZellenTippen(fenster_.get(), JankoZellen);
    loesenKlicken();
    QTRY_VERIFY(!fenster_->laufAktiv());
    QCOMPARE(fortschritt->value(), fortschritt->maximum());
    fenster_->setWindowModified(false);
    QTest::keyClick(fenster_.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(berichtText(), QString());
    QCOMPARE(Teil<QLabel>(fenster_.get(), QStringLiteral("Status"))->text(), QString());
    QCOMPARE(fortschritt->value(), fortschritt->minimum());
    QVERIFY(fortschritt->value() < fortschritt->maximum());
}

void TFensterTest::cursorInErsterZelle()
{
    // At start the cursor stands in the first cell, ready for typing.
    QCOMPARE(fenster_->focusWidget(), Zelle(fenster_.get(), 1, 1));
    QTest::keyClicks(fenster_->focusWidget(), QStringLiteral("AB"));
    QCOMPARE(Zelle(fenster_.get(), 1, 1)->text(), QStringLiteral("AB"));

    // After Neu as well, wherever it was; on the written page, in its box.
    Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Bericht"))->setFocus();
    {
        TAntworter antworter(QMessageBox::Discard);
        QTest::keyClick(fenster_.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(antworter.titel.size(), 1);
    }
    QTRY_COMPARE(fenster_->focusWidget(), Zelle(fenster_.get(), 1, 1));
    Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->setCurrentIndex(1);
    Teil<QLineEdit>(fenster_.get(), QStringLiteral("Vorgaben"))->setFocus();
    QVERIFY(fenster_->neu());
    QTRY_COMPARE(fenster_->focusWidget(), Teil<QWidget>(fenster_.get(), QStringLiteral("Schriftlich")));
}

void TFensterTest::nachfrageTasten()
{
    // The question's buttons keep Qt's German texts and get access keys: Alt+V
    // discards the changes.
    QTest::keyClicks(Zelle(fenster_.get(), 2, 2), QStringLiteral("XY"));
    QStringList knoepfe;
    QElapsedTimer seitDerTaste;
    qint64 letzteTaste = 0;
    QTimer taste;
    taste.setInterval(10);
    connect(&taste, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The key clicks its button with a short animation. A box that is still
        // there half a second later (a key that came before it could take keys,
        // on a slow or loaded machine) gets the key again; one still there after
        // twenty seconds is cancelled, so that the test fails rather than waits.
        if (knoepfe.isEmpty()) {
            for (QAbstractButton* knopf : box->buttons())
                knoepfe.append(knopf->text());
            seitDerTaste.start();
            QTest::keyClick(box, Qt::Key_V, Qt::AltModifier);
            return;
        }
        if (seitDerTaste.elapsed() > 20000) {
            box->button(QMessageBox::Cancel)->click();
        } else if (seitDerTaste.elapsed() - letzteTaste > 500) {
            letzteTaste = seitDerTaste.elapsed();
            QTest::keyClick(box, Qt::Key_V, Qt::AltModifier);
        }
    });
    taste.start();
    QTest::keyClick(fenster_.get(), Qt::Key_N, Qt::ControlModifier);
    knoepfe.sort();
    QCOMPARE(knoepfe, (QStringList{QStringLiteral("&Abbrechen"), QStringLiteral("&Speichern"), QStringLiteral("&Verwerfen")}));
    QCOMPARE(Zelle(fenster_.get(), 2, 2)->text(), QString());
    QVERIFY(!fenster_->isWindowModified());
}

void TFensterTest::speichernUndOeffnen()
{
    const QString gitterPfad = ordner_.filePath(QStringLiteral("gitter.txt"));
    const QString divisionPfad = ordner_.filePath(QStringLiteral("division.txt"));
    ZellenTippen(fenster_.get(), JankoZellen);
    ZeichenWaehlen(Teil<QComboBox>(fenster_.get(), QStringLiteral("Spaltenzeichen2")), 2);
    QVERIFY(fenster_->isWindowModified());
    fenster_->setDateiwaehler([&](TRaetselFenster::TDateiwahl) { return gitterPfad; });
    // Ctrl+S without a file asks for one.
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!fenster_->isWindowModified());
    QCOMPARE(fenster_->windowTitle(), QStringLiteral("gitter.txt[*] – Zahlenrätsel"));
    QFile datei(gitterPfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QString gespeichert = QString::fromUtf8(datei.readAll());
    datei.close();
    const QStringList zeilen = gespeichert.split(u'\n');
    QCOMPARE(zeilen.size(), 6);
    QCOMPARE(zeilen.at(5), QString());
    QCOMPARE(Woerter(zeilen.at(0)), QStringLiteral("ABC + DDE = FCF"));
    QCOMPARE(Woerter(zeilen.at(1)), QStringLiteral("+ × +"));
    QCOMPARE(Woerter(zeilen.at(3)), QStringLiteral("= = ="));
    QCOMPARE(Woerter(zeilen.at(4)), QStringLiteral("AEE + CBG = DGAE"));

    // The division page saves its own text.
    Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->setCurrentIndex(1);
    ZeilenTippen(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich")), DivisionZeilen);
    QVERIFY(fenster_->speichernUnter(divisionPfad));
    QFile division(divisionPfad);
    QVERIFY(division.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(division.readAll()), DivisionZeilen.join(u'\n') + u'\n');

    // Opened again in a new window: the grid's fields as they were.
    QVERIFY(fenster_->neu());
    QCOMPARE(Zelle(fenster_.get(), 1, 1)->text(), QString());
    QVERIFY(fenster_->oeffnen(gitterPfad));
    QCOMPARE(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex(), 0);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(Zelle(fenster_.get(), i / 3 + 1, i % 3 + 1)->text(), JankoZellen[static_cast<std::size_t>(i)]);
    QCOMPARE(Teil<QComboBox>(fenster_.get(), QStringLiteral("Spaltenzeichen2"))->currentText(), QStringLiteral("×"));
    QCOMPARE(Teil<QComboBox>(fenster_.get(), QStringLiteral("Spaltenzeichen1"))->currentText(), QStringLiteral("+"));
    QVERIFY(!fenster_->isWindowModified());
    QCOMPARE(fenster_->seitenText(), gespeichert);

    // Both files in the recent list, the newest first; its entry opens it.
    auto* zuletzt = Teil<QMenu>(fenster_.get(), QStringLiteral("Zuletzt"));
    QVERIFY(zuletzt->isEnabled());
    auto* erste = Teil<QAction>(fenster_.get(), QStringLiteral("Zuletzt1"));
    auto* zweite = Teil<QAction>(fenster_.get(), QStringLiteral("Zuletzt2"));
    QVERIFY(erste && zweite);
    QCOMPARE(erste->text(), QStringLiteral("&1 gitter.txt"));
    QCOMPARE(zweite->text(), QStringLiteral("&2 division.txt"));
    zweite->trigger();
    QCOMPARE(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex(), 1);
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich"))->toPlainText(),
             DivisionZeilen.join(u'\n'));
    QCOMPARE(fenster_->dateipfad(), QFileInfo(divisionPfad).absoluteFilePath());

    // A file that is gone is reported, and the window keeps what it had.
    QVERIFY(!fenster_->oeffnen(ordner_.filePath(QStringLiteral("fehlt.txt"))));
    QVERIFY(berichtText().startsWith(QStringLiteral("Die Datei „")));
    QCOMPARE(fenster_->dateipfad(), QFileInfo(divisionPfad).absoluteFilePath());
}

void TFensterTest::andereSeiteNichtUeberDieDatei()
{
    // A grid file opened, then the written page filled and saved: the grid file
    // stays as it was, the written page goes to a file of its own.
    const QString gitterPfad = ordner_.filePath(QStringLiteral("gitter.txt"));
    const QString divisionPfad = ordner_.filePath(QStringLiteral("division.txt"));
    ZellenTippen(fenster_.get(), JankoZellen);
    QVERIFY(fenster_->speichernUnter(gitterPfad));
    QFile gitter(gitterPfad);
    QVERIFY(gitter.open(QIODevice::ReadOnly));
    const QByteArray gitterVorher = gitter.readAll();
    gitter.close();
    QVERIFY(fenster_->neu());
    QVERIFY(fenster_->oeffnen(gitterPfad));

    QStringList gefragt;
    fenster_->setDateiwaehler([&](TRaetselFenster::TDateiwahl art) {
        gefragt << (art == TRaetselFenster::TDateiwahl::Speichern ? QStringLiteral("Speichern") : QStringLiteral("?"));
        return divisionPfad;
    });
    Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->setCurrentIndex(1);
    ZeilenTippen(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich")), DivisionZeilen);
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(gefragt, QStringList{QStringLiteral("Speichern")});
    QVERIFY(gitter.open(QIODevice::ReadOnly));
    QCOMPARE(gitter.readAll(), gitterVorher);
    gitter.close();
    QFile division(divisionPfad);
    QVERIFY(division.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(division.readAll()), DivisionZeilen.join(u'\n') + u'\n');
    QCOMPARE(fenster_->dateipfad(), QFileInfo(divisionPfad).absoluteFilePath());

    // Saved again on the same page: no question, the same file.
    QTest::keyClicks(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich")), QStringLiteral(" "));
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(gefragt.size(), 1);
}

void TFensterTest::seiteNachInhalt()
{
    // A grid written by hand, without the window's alignment, opens on the grid
    // page; a text that is no grid on the written page, even when it is not yet
    // a puzzle.
    const QString pfad = ordner_.filePath(QStringLiteral("hand.txt"));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("\nAB+C=DE\r\n+ + -\r\nF - G = H\r\n= = =\r\n?? + ? = ??\r\n\r\n");
    datei.close();
    QVERIFY(fenster_->oeffnen(pfad));
    QCOMPARE(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex(), 0);
    QCOMPARE(Zelle(fenster_.get(), 1, 1)->text(), QStringLiteral("AB"));
    QCOMPARE(Zelle(fenster_.get(), 3, 3)->text(), QStringLiteral("??"));
    QCOMPARE(Teil<QComboBox>(fenster_.get(), QStringLiteral("Zeilenzeichen2"))->currentText(), QStringLiteral("−"));
    QCOMPARE(Teil<QComboBox>(fenster_.get(), QStringLiteral("Spaltenzeichen3"))->currentText(), QStringLiteral("−"));

    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write("1234 : AB = ?\n");
    datei.close();
    QVERIFY(fenster_->oeffnen(pfad));
    QCOMPARE(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex(), 1);
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich"))->toPlainText(),
             QStringLiteral("1234 : AB = ?"));
    QCOMPARE(Zelle(fenster_.get(), 1, 1)->text(), QString());
}

void TFensterTest::nachfrage_data()
{
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("geleert");
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("Abbrechen") << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("Verwerfen") << int(QMessageBox::Discard) << true << false;
    QTest::newRow("Speichern") << int(QMessageBox::Save) << true << true;
}

void TFensterTest::nachfrage()
{
    QFETCH(int, antwort);
    QFETCH(bool, geleert);
    QFETCH(bool, gespeichert);
    const QString pfad = ordner_.filePath(QStringLiteral("nachfrage.txt"));
    QFile::remove(pfad);
    fenster_->setDateiwaehler([&](TRaetselFenster::TDateiwahl) { return pfad; });

    // Nothing changed: no question.
    {
        TAntworter antworter(QMessageBox::Cancel);
        QVERIFY(fenster_->neu());
        QVERIFY(antworter.titel.isEmpty());
    }
    QTest::keyClicks(Zelle(fenster_.get(), 2, 2), QStringLiteral("XY"));
    QVERIFY(fenster_->isWindowModified());
    TAntworter antworter(static_cast<QMessageBox::StandardButton>(antwort));
    // Ctrl+N, as a user starts anew.
    QTest::keyClick(fenster_.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(antworter.titel, QStringList{QStringLiteral("Änderungen speichern?")});
    QCOMPARE(antworter.texte.value(0),
             QStringLiteral("Das Rätsel „Unbenannt“ wurde geändert. Sollen die Änderungen gespeichert werden?"));
    QStringList knoepfe = antworter.knoepfe;
    for (QString& knopf : knoepfe)
        knopf.remove(u'&');
    knoepfe.sort();
    QCOMPARE(knoepfe, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Speichern"), QStringLiteral("Verwerfen")}));
    QCOMPARE(Zelle(fenster_.get(), 2, 2)->text().isEmpty(), geleert);
    QCOMPARE(fenster_->isWindowModified(), !geleert);
    QCOMPARE(QFile::exists(pfad), gespeichert);
    if (gespeichert) {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(datei.readAll()).contains(QStringLiteral("XY")));
    }
}

void TFensterTest::schliessenFragt()
{
    QTest::keyClicks(Zelle(fenster_.get(), 1, 1), QStringLiteral("A"));
    {
        TAntworter antworter(QMessageBox::Cancel);
        QVERIFY(!fenster_->close());
        QCOMPARE(antworter.titel.size(), 1);
        QVERIFY(fenster_->isVisible());
    }
    TAntworter antworter(QMessageBox::Discard);
    QVERIFY(fenster_->close());
    QCOMPARE(antworter.titel.size(), 1);
}

void TFensterTest::zugang()
{
    // Every field has a name for a screen reader; the cells and choosers say
    // where they stand.
    QStringList gesprochen;
    for (QWidget* teil : fenster_->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(teil) || qobject_cast<QComboBox*>(teil) || qobject_cast<QPlainTextEdit*>(teil)
            || qobject_cast<QProgressBar*>(teil) || qobject_cast<QAbstractSpinBox*>(teil)) {
            if (qobject_cast<QComboBox*>(teil->parentWidget()) || qobject_cast<QAbstractSpinBox*>(teil->parentWidget()))
                continue;  // the line edit inside an editable box has none of its own
            QVERIFY2(!teil->accessibleName().isEmpty(), qPrintable(teil->objectName()));
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(teil);
            QVERIFY(zugang);
            // Qt on Linux reports a chooser's current text as its name and its
            // place through the label it is "labelled by"; the other fields
            // report their own name.
            if (qobject_cast<QComboBox*>(teil)) {
                const auto labels = zugang->relations(QAccessible::Label);
                QVERIFY2(labels.size() == 1, qPrintable(teil->objectName()));
                QCOMPARE(labels.first().first->text(QAccessible::Name), teil->accessibleName());
                gesprochen.append(labels.first().first->text(QAccessible::Name));
            } else {
                QCOMPARE(zugang->text(QAccessible::Name), teil->accessibleName());
            }
        }
    }
    // The six choosers are told apart by what a screen reader says of them.
    QCOMPARE(gesprochen.size(), 6);
    gesprochen.removeDuplicates();
    QCOMPARE(gesprochen.size(), 6);
    QCOMPARE(Zelle(fenster_.get(), 1, 2)->accessibleName(), QStringLiteral("Zeile 1, Spalte 2"));
    QCOMPARE(Zelle(fenster_.get(), 3, 1)->accessibleName(), QStringLiteral("Zeile 3, Spalte 1"));
    QCOMPARE(Teil<QComboBox>(fenster_.get(), QStringLiteral("Zeilenzeichen2"))->accessibleName(),
             QStringLiteral("Rechenzeichen Zeile 2"));
    QCOMPARE(Teil<QComboBox>(fenster_.get(), QStringLiteral("Spaltenzeichen3"))->accessibleName(),
             QStringLiteral("Rechenzeichen Spalte 3"));
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Bericht"))->accessibleName(), QStringLiteral("Bericht"));
    // The equations' page: the box's name begins with "Gleichungen", the
    // switches read as they are shown.
    QVERIFY(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Gleichungen"))->accessibleName()
                .startsWith(QStringLiteral("Gleichungen")));
    QCOMPARE(Teil<QSpinBox>(fenster_.get(), QStringLiteral("Basis"))->accessibleName(), QStringLiteral("Basis"));
    for (const auto& [name, text] : {std::pair{"GleicheZiffern", "Gleiche Ziffern erlaubt"},
                                     std::pair{"FuehrendeNullen", "Führende Nullen erlaubt"}}) {
        QAccessibleInterface* schalter =
            QAccessible::queryAccessibleInterface(Teil<QCheckBox>(fenster_.get(), QString::fromLatin1(name)));
        QVERIFY(schalter);
        QCOMPARE(schalter->text(QAccessible::Name), QString::fromUtf8(text));
        QVERIFY(!schalter->text(QAccessible::Description).isEmpty());
    }
    // The status line says what it is, and what it shows now.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(Teil<QLabel>(fenster_.get(), QStringLiteral("Status")));
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Meldung"));
    ZellenTippen(fenster_.get(), JankoZellen);
    loesenKlicken();
    QTRY_VERIFY(!fenster_->laufAktiv());
    const QString meldung = Teil<QLabel>(fenster_.get(), QStringLiteral("Status"))->text();
    QVERIFY(!meldung.isEmpty());
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Meldung: ") + meldung);
    QCOMPARE(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Loesung23"))->accessibleName(),
             QStringLiteral("Lösung Zeile 2, Spalte 3"));

    // Keyboard only: Tab walks the grid in reading order, from cell 1,1 past its
    // row operator to cell 1,2.
    Zelle(fenster_.get(), 1, 1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Zeilenzeichen1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Zelle12"));
    // The labels lead to their fields by their mnemonics.
    QTest::keyClick(fenster_.get(), Qt::Key_V, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Vorgaben"));
    QTest::keyClick(fenster_.get(), Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Ziffern"));
    QTest::keyClick(fenster_.get(), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Bericht"));
    // On the equations' page Tab goes from the box through its rules to the
    // rules of every page.
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::AltModifier);
    Teil<QWidget>(fenster_.get(), QStringLiteral("Gleichungen"))->setFocus();
    for (const char* name : {"Basis", "GleicheZiffern", "FuehrendeNullen"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

void TFensterTest::pdfExport()
{
    const QString pfad = ordner_.filePath(QStringLiteral("export.pdf"));
    fenster_->setDateiwaehler([&](TRaetselFenster::TDateiwahl art) {
        return art == TRaetselFenster::TDateiwahl::Pdf ? pfad : QString();
    });
    ZellenTippen(fenster_.get(), JankoZellen);
    loesenKlicken();
    QTRY_VERIFY(!fenster_->laufAktiv());
    // The menu's command, through its shortcut.
    QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray pdf = datei.readAll();
    QVERIFY(pdf.startsWith("%PDF-1."));
    // The puzzle, its solution, and the explanation of the run (the janko
    // grid's fits one page).
    QCOMPARE(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 3);
    QCOMPARE(Teil<QLabel>(fenster_.get(), QStringLiteral("Status"))->text(), QStringLiteral("„export.pdf“ geschrieben."));
    // A folder that is not there: the reason in the report.
    QVERIFY(!fenster_->pdfExportieren(ordner_.filePath(QStringLiteral("nicht/da.pdf"))));
    QVERIFY(berichtText().startsWith(QStringLiteral("Die Datei „")));
}

void TFensterTest::druckdialog()
{
    // Ctrl+P opens Qt's print dialog with the puzzle's name as the document's
    // (from which the dialog makes its PDF file's name); cancelled, it prints
    // nothing and the window goes on.
    QString titel;
    QString dokument;
    QString pdfName;
    QTimer zu;
    zu.setInterval(10);
    connect(&zu, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            titel = dialog->windowTitle();
            dokument = dialog->printer()->docName();
            // The file name that the dialog offers for printing to a PDF file
            // (only on X11 does Qt make one up).
            if (const auto* datei = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                pdfName = QFileInfo(datei->text()).fileName();
            dialog->reject();
        }
    });
    zu.start();
    QTest::keyClick(fenster_.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(titel, QStringLiteral("Drucken"));
    QCOMPARE(dokument, QStringLiteral("Unbenannt"));
    QVERIFY(fenster_->isVisible());

    ZellenTippen(fenster_.get(), JankoZellen);
    QVERIFY(fenster_->speichernUnter(ordner_.filePath(QStringLiteral("janko 2.txt"))));
    dokument.clear();
    fenster_->findChild<QAction*>(QStringLiteral("Drucken"))->trigger();
    QCOMPARE(dokument, QStringLiteral("janko 2.txt"));
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCOMPARE(pdfName, QStringLiteral("janko 2.pdf"));
}

void TFensterTest::druckRand()
{
    // A printer (here one that prints to a PDF file, as the print dialog offers)
    // and the PDF export paint within the same margins, whatever the printer's own.
    const TDruckbild bild = DruckbildAus(QStringLiteral("AB + C = D\n"), false, 0, {});
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner_.filePath(QStringLiteral("gedruckt.pdf")));
    drucker.setPageSize(QPageSize(QPageSize::A4));
    QVERIFY(DruckbildMalen(drucker, bild));
    QPdfWriter pdf(ordner_.filePath(QStringLiteral("exportiert.pdf")));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QVERIFY(DruckbildMalen(pdf, bild));
    const QMarginsF rand(20, 20, 20, 20);
    QCOMPARE(drucker.pageLayout().margins(QPageLayout::Millimeter), rand);
    QCOMPARE(pdf.pageLayout().margins(QPageLayout::Millimeter), rand);
    QCOMPARE(drucker.pageLayout().paintRect(QPageLayout::Millimeter), pdf.pageLayout().paintRect(QPageLayout::Millimeter));
}

void TFensterTest::endungImDialog_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("vorhanden");
    const QString speichernUnter = QStringLiteral("SpeichernUnter");
    const QString pdf = QStringLiteral("Pdf");
    const QString janko = QStringLiteral("janko");
    const QString jankoTxt = QStringLiteral("janko.txt");
    QTest::newRow("Speichern unter, ohne Endung") << speichernUnter << janko << jankoTxt << false;
    QTest::newRow("Speichern unter, mit Endung") << speichernUnter << jankoTxt << jankoTxt << false;
    QTest::newRow("Speichern unter, andere Endung") << speichernUnter << QStringLiteral("janko.raetsel")
                                                    << QStringLiteral("janko.raetsel") << false;
    // The question before overwriting is asked of the name with the suffix.
    QTest::newRow("Speichern unter, vorhanden") << speichernUnter << janko << jankoTxt << true;
    QTest::newRow("PDF, ohne Endung") << pdf << janko << QStringLiteral("janko.pdf") << false;
}

void TFensterTest::endungImDialog()
{
    // The file dialogs of "Speichern unter" and of the PDF export add the
    // suffix to a name typed without one, as the filter shows.
    QFETCH(QString, aktion);
    QFETCH(QString, getippt);
    QFETCH(QString, datei);
    QFETCH(bool, vorhanden);
    QTemporaryDir ziel;
    QVERIFY(ziel.isValid());
    if (vorhanden) {
        QFile alt(ziel.filePath(datei));
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt\n");
    }
    ZellenTippen(fenster_.get(), JankoZellen);
    bool gesehen = false;
    bool gefragt = false;
    QTimer zu;
    zu.setInterval(10);
    connect(&zu, &QTimer::timeout, this, [&] {
        if (auto* frage = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gefragt = true;
            frage->button(QMessageBox::Yes)->click();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && !gesehen) {
            gesehen = true;
            dialog->setDirectory(ziel.path());
            // Typed into the name field and confirmed with Enter, as a user does.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                dialog->reject();
                return;
            }
            name->clear();
            QTest::keyClicks(name, getippt);
            // Enter from the event loop, not from within this timer, so that the
            // question it may bring up finds the timer free to answer it.
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        }
    });
    zu.start();
    auto* ausloeser = fenster_->findChild<QAction*>(aktion);
    QVERIFY(ausloeser);
    ausloeser->trigger();
    zu.stop();
    QVERIFY(gesehen);
    QCOMPARE(gefragt, vorhanden);
    QCOMPARE(QDir(ziel.path()).entryList(QDir::Files), QStringList{datei});
    QVERIFY(QFileInfo(ziel.filePath(datei)).size() > 4);
}

void TFensterTest::gleichungen_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<int>("basis");
    QTest::addColumn<bool>("gleich");   // "Gleiche Ziffern erlaubt"
    QTest::addColumn<bool>("nullen");   // "Führende Nullen erlaubt"
    QTest::addColumn<QString>("vorgaben");
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<int>("loesungen");
    QTest::addColumn<QString>("loesung");  // the solution box for a unique one

    // The counts are the companion's (alphametik with the same rules).
    QTest::newRow("Produkt") << QStringList{"GELD·AN=JANIC"} << 10 << false << false << "" << "" << 9 << "";
    QTest::newRow("drei Gleichungen in einer Zeile")
        << QStringList{"ABB:C=DB; E*A=C; FC:GA=B"} << 10 << false << false << "" << "" << 1 << "";
    QTest::newRow("eine Gleichung je Zeile, Leerzeile dazwischen")
        << QStringList{"ABB:C=DB", "", "E*A=C", "FC:GA=B"} << 10 << false << false << "" << "" << 1 << "";
    QTest::newRow("SEND+MORE") << QStringList{"SEND+MORE=MONEY"} << 10 << false << false << "" << "" << 1
                               << "9567 + 1085 = 10652";
    QTest::newRow("führende Nullen") << QStringList{"AB+C=DE"} << 10 << false << true << "" << "" << 168 << "";
    QTest::newRow("gleiche Ziffern") << QStringList{"AB+C=DE"} << 10 << true << false << "" << "" << 765 << "";
    QTest::newRow("beides") << QStringList{"AB+C=DE"} << 10 << true << true << "" << "" << 955 << "";
    QTest::newRow("Basis 8") << QStringList{"A+B=C"} << 8 << false << false << "" << "" << 18 << "";
    QTest::newRow("Basis 16, Vorgabe als Buchstabe")
        << QStringList{"A+B=C"} << 16 << false << false << "C=F" << "" << 14 << "";
    QTest::newRow("Basis 16, Vorgabe als Zahl")
        << QStringList{"A+B=C"} << 16 << false << false << "C=15" << "" << 14 << "";
    QTest::newRow("Basis 16, Vorgabe D=A") << QStringList{"SEND+MORE=MONEY"} << 16 << false << false << "D=A" << ""
                                           << 3 << "";
    QTest::newRow("Basis 16, Ziffern A-F") << QStringList{"A+B=C"} << 16 << false << false << "" << "A-F" << 0 << "";
}

void TFensterTest::gleichungen()
{
    QFETCH(QStringList, zeilen);
    QFETCH(int, basis);
    QFETCH(bool, gleich);
    QFETCH(bool, nullen);
    QFETCH(QString, vorgaben);
    QFETCH(QString, ziffern);
    QFETCH(int, loesungen);
    QFETCH(QString, loesung);

    gleichungenTippen(zeilen);
    QCOMPARE(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex(), 2);
    // The rules by keyboard: the base typed over, the switches by their access keys.
    auto* basisFeld = Teil<QSpinBox>(fenster_.get(), QStringLiteral("Basis"));
    QTest::keyClick(fenster_.get(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), basisFeld);
    QTest::keyClick(basisFeld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(basisFeld, QString::number(basis));
    QTest::keyClick(basisFeld, Qt::Key_Tab);
    QCOMPARE(basisFeld->value(), basis);
    if (gleich)
        QTest::keyClick(fenster_.get(), Qt::Key_T, Qt::AltModifier);
    if (nullen)
        QTest::keyClick(fenster_.get(), Qt::Key_Udiaeresis, Qt::AltModifier);
    QTRY_COMPARE(Teil<QCheckBox>(fenster_.get(), QStringLiteral("GleicheZiffern"))->isChecked(), gleich);
    QTRY_COMPARE(Teil<QCheckBox>(fenster_.get(), QStringLiteral("FuehrendeNullen"))->isChecked(), nullen);
    QTest::keyClicks(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Vorgaben")), vorgaben);
    QTest::keyClicks(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Ziffern")), ziffern);
    loesenKlicken();
    QTRY_VERIFY(!fenster_->laufAktiv());

    const QString bericht = berichtText();
    QCOMPARE(bericht.count(QRegularExpression(QStringLiteral("(?m)^\\d+-te Lösung$"))), loesungen);
    const QString status = Teil<QLabel>(fenster_.get(), QStringLiteral("Status"))->text();
    if (loesungen == 0)
        QVERIFY2(status.contains(QStringLiteral("KEINE Lösung")), qPrintable(status));
    else if (loesungen == 1)
        QVERIFY2(status.contains(QStringLiteral("genau eine Lösung")), qPrintable(status));
    else
        QVERIFY2(status.contains(QStringLiteral("Es gibt %1 Lösungen.").arg(loesungen)), qPrintable(status));
    // A unique solution: every equation with its digits beside the box; several:
    // the hints that make one unique.
    auto* loesungsBox = Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("GleichungenLoesung"));
    if (loesungen == 1) {
        QCOMPARE(loesungsBox->toPlainText().split(u'\n').size(),
                 zeilen.join(u';').split(u';', Qt::SkipEmptyParts).size());
        if (!loesung.isEmpty())
            QCOMPARE(loesungsBox->toPlainText(), loesung);
    } else {
        QCOMPARE(loesungsBox->toPlainText(), QString());
    }
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Vorschlaege"))->isVisible(), loesungen > 1);

    // A change of a rule takes the solution away; so does a change of the text.
    if (loesungen == 1) {
        QTest::mouseClick(Teil<QCheckBox>(fenster_.get(), QStringLiteral("GleicheZiffern")), Qt::LeftButton);
        QCOMPARE(loesungsBox->toPlainText(), QString());
    }
}

void TFensterTest::gleichungenFehler_data()
{
    QTest::addColumn<QStringList>("zeilen");
    QTest::addColumn<QString>("meldung");  // how the report begins
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("spalte");

    QTest::newRow("Zahl fehlt in Zeile 2") << QStringList{"SEND+MORE=MONEY", "A+"}
                                           << "Zeile 2, Spalte 2: Dem Rechenzeichen „+“ fehlt eine Zahl." << 2 << 2;
    QTest::newRow("Rechenzeichen fehlt, nach einer Leerzeile")
        << QStringList{"A+B=C", "", "  AB CD=E"} << "Zeile 3, Spalte 6: Vor „CD“ fehlt ein Rechenzeichen." << 3 << 6;
    QTest::newRow("zweite Gleichung einer Zeile") << QStringList{"A+B=C; AB CD=E"}
                                                  << "Zeile 1, Spalte 11: Vor „CD“" << 1 << 11;
    QTest::newRow("leer") << QStringList{} << "Zeile 1, Spalte 1: " << 1 << 1;
}

void TFensterTest::gleichungenFehler()
{
    QFETCH(QStringList, zeilen);
    QFETCH(QString, meldung);
    QFETCH(int, zeile);
    QFETCH(int, spalte);

    auto* box = gleichungenTippen(zeilen);
    Teil<QPushButton>(fenster_.get(), QStringLiteral("Loesen"))->setFocus();
    loesenKlicken();
    QVERIFY(!fenster_->laufAktiv());
    QVERIFY2(berichtText().startsWith(meldung), qPrintable(berichtText()));
    QCOMPARE(Teil<QLabel>(fenster_.get(), QStringLiteral("Status"))->text(), berichtText());
    // The cursor stands where the message says, in the box.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->textCursor().blockNumber() + 1, zeile);
    QCOMPARE(box->textCursor().positionInBlock() + 1, spalte);

    // A digit past the base in a fixed symbol is refused in its field.
    ZeilenTippen(box, {QStringLiteral("A+B=C")});
    Teil<QSpinBox>(fenster_.get(), QStringLiteral("Basis"))->setValue(16);
    QTest::keyClicks(Teil<QLineEdit>(fenster_.get(), QStringLiteral("Vorgaben")), QStringLiteral("A=G"));
    loesenKlicken();
    QVERIFY2(berichtText().startsWith(QStringLiteral("Vorgaben: „A=G“")), qPrintable(berichtText()));
    QVERIFY2(berichtText().contains(QStringLiteral("Basis 16: Ziffern 0 bis F")), qPrintable(berichtText()));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Vorgaben"));
}

void TFensterTest::gleichungenDatei()
{
    // Saved as the box shows it; opened again on its page, also from another
    // page. A single division stays the first line of a written one.
    const QString pfad = ordner_.filePath(QStringLiteral("gleichungen.txt"));
    gleichungenTippen({QStringLiteral("ABB:C=DB"), QStringLiteral("E*A=C; FC:GA=B")});
    QVERIFY(fenster_->speichernUnter(pfad));
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(datei.readAll()), QStringLiteral("ABB:C=DB\nE*A=C; FC:GA=B\n"));
    datei.close();
    QVERIFY(fenster_->neu());
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Gleichungen"))->toPlainText(), QString());
    Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->setCurrentIndex(0);
    QVERIFY(fenster_->oeffnen(pfad));
    QCOMPARE(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex(), 2);
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Gleichungen"))->toPlainText(),
             QStringLiteral("ABB:C=DB\nE*A=C; FC:GA=B"));
    QVERIFY(!fenster_->isWindowModified());
    loesenKlicken();
    QTRY_VERIFY(!fenster_->laufAktiv());
    QVERIFY2(berichtText().contains(QStringLiteral("Es gibt genau eine Lösung.")), qPrintable(berichtText()));

    const struct {
        const char* inhalt;
        int seite;
    } faelle[] = {
        {"GELD·AN=JANIC\n", 2},
        {"A<B<C\r\nA+B+C=12\r\n", 2},
        {"1234 : AB = ?\n", 1},              // how a written division begins
        {" WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n", 1},
        {"ABC · BA\n    DEB\n     FDA\n    ----\n    GAHA\n", 1},
        {"A + B = \n", 1},                    // neither: the written page, as before
    };
    for (const auto& fall : faelle) {
        QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(fall.inhalt);
        datei.close();
        QVERIFY(fenster_->oeffnen(pfad));
        QVERIFY2(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex() == fall.seite, fall.inhalt);
    }
}

void TFensterTest::gleichungenAbbrechen()
{
    // A search of billions of nodes in the worker thread; the window answers,
    // shows the progress, and Escape stops it.
    gleichungenTippen({QStringLiteral("ABCDE*FGHIJ+?????" "=??????????")});
    loesenKlicken();
    QVERIFY(fenster_->laufAktiv());
    QVERIFY(Teil<QPushButton>(fenster_.get(), QStringLiteral("Abbrechen"))->isEnabled());
    auto* status = Teil<QLabel>(fenster_.get(), QStringLiteral("Status"));
    QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QStringLiteral("Stellen probiert")), 30000);
    QTest::keyClick(fenster_.get(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!fenster_->laufAktiv(), 30000);
    QCOMPARE(berichtText(), QStringLiteral("Die Suche wurde abgebrochen."));
    QCOMPARE(status->text(), QStringLiteral("Die Suche wurde abgebrochen."));
    QVERIFY(Teil<QPushButton>(fenster_.get(), QStringLiteral("Loesen"))->isEnabled());
    QCOMPARE(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("GleichungenLoesung"))->toPlainText(), QString());
}

void TFensterTest::hilfe()
{
    // F1 opens the manual beside the window; F1 again raises the same one.
    QTest::keyClick(fenster_.get(), Qt::Key_F1);
    auto* handbuch = Teil<QDialog>(fenster_.get(), QStringLiteral("Handbuch"));
    QVERIFY(handbuch);
    QTRY_VERIFY(handbuch->isVisible());
    auto* text = Teil<QTextBrowser>(handbuch, QStringLiteral("HandbuchText"));
    QVERIFY(text);
    QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), QStringLiteral("Handbuch"));
    for (const char* teil : {"Seite „Gitter“", "Seite „Schriftlich“", "Seite „Gleichungen“", "GELD·AN=JANIC",
                             "Basis", "Führende Nullen erlaubt", "Erlaubte Ziffern", "Tasten", "Strg+Eingabe",
                             "Lösungsweg", "Schwierigkeit", "Selbst lösen", "Lösungstabelle", "Tipp", "Prüfen",
                             "Aufdecken", "Rückgängig", "Strg+Z"})
        QVERIFY2(text->toPlainText().contains(QString::fromUtf8(teil)), teil);
    QTest::keyClick(fenster_.get(), Qt::Key_F1);
    QCOMPARE(fenster_->findChildren<QDialog*>(QStringLiteral("Handbuch")).size(), 1);
    // Escape closes it (and it goes).
    QTest::keyClick(text, Qt::Key_Escape);
    QTRY_VERIFY(!Teil<QDialog>(fenster_.get(), QStringLiteral("Handbuch")));

    // The menu "Hilfe" holds both; "Über Zahlenrätsel" names version and licence.
    auto* menue = Teil<QMenu>(fenster_.get(), QStringLiteral("MenueHilfe"));
    QVERIFY(menue);
    QCOMPARE(menue->title(), QStringLiteral("&Hilfe"));
    QCOMPARE(Teil<QAction>(fenster_.get(), QStringLiteral("HandbuchAktion"))->shortcut(), QKeySequence(Qt::Key_F1));
    TAntworter antworter(QMessageBox::Close);
    Teil<QAction>(fenster_.get(), QStringLiteral("UeberAktion"))->trigger();
    QCOMPARE(antworter.titel, QStringList{QStringLiteral("Über Zahlenrätsel")});
    QVERIFY(antworter.texte.first().contains(
        QString::fromUtf8(ProgrammVersion.data(), static_cast<qsizetype>(ProgrammVersion.size()))));
    QVERIFY(antworter.texte.first().contains(QStringLiteral("Lizenz")));
    QCOMPARE(antworter.knoepfe, QStringList{QStringLiteral("&Schließen")});

    // The empty written and equations' boxes show an example of their layout.
    QVERIFY(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich"))->placeholderText()
                .contains(QStringLiteral("WGVKW : WJD = KS")));
    QVERIFY(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Gleichungen"))->placeholderText()
                .contains(QStringLiteral("GELD·AN=JANIC")));
}

QTEST_MAIN(TFensterTest)
#include "tst_fenster.moc"
