#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "Druckbild.h"
#include "QtTexte.h"
#include "Raetselhilfe.h"

// The pane "Lösungsweg" after Lösen, and solving by hand with the
// Lösungstabelle, Tipp, Prüfen, Aufdecken, undo and redo, and the state kept
// beside the file: all driven through the window as a user drives it.
class TSelbstTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loesungswegGitter();
    void loesungswegDivision();
    void tippBisGeloest();
    void pruefenUndAufdecken();
    void rueckgaengigUndWiederholen();
    void standInDerDatei();
    void regelnGebenDenAnfang();
    void zugang();
    void loesungswegSeiten();

private:
    QTableWidget* tabelle() const { return Teil<QTableWidget>(fenster_.get(), QStringLiteral("Loesungstabelle")); }
    QString status() const { return Teil<QLabel>(fenster_.get(), QStringLiteral("Status"))->text(); }
    QString selbstBild() const { return Teil<QTextEdit>(fenster_.get(), QStringLiteral("SelbstBild"))->toPlainText(); }
    void klicken(const char* name) { QTest::mouseClick(Teil<QPushButton>(fenster_.get(), QString::fromLatin1(name)), Qt::LeftButton); }
    // The janko grid typed in and "Selbst lösen" clicked.
    void selbstJanko()
    {
        ZellenTippen(fenster_.get(), JankoZellen);
        klicken("SelbstLoesen");
        QVERIFY(tabelle()->isVisible());
    }
    int zeile(QChar symbol) const
    {
        for (int z = 0; z < tabelle()->rowCount(); ++z)
            if (tabelle()->verticalHeaderItem(z)->text() == symbol)
                return z;
        return -1;
    }
    QRect zellenRechteck(int z, int d) const { return tabelle()->visualItemRect(tabelle()->item(z, d)); }
    // Gives a digit by double click, as a person does.
    void doppelklicken(QChar symbol, int ziffer)
    {
        const int z = zeile(symbol);
        QVERIFY(z >= 0);
        tabelle()->scrollToItem(tabelle()->item(z, ziffer));
        // The events of a double click: a click, then the double click and its release.
        const QPoint stelle = zellenRechteck(z, ziffer).center();
        QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, Qt::NoModifier, stelle);
        QTest::mouseDClick(tabelle()->viewport(), Qt::LeftButton, Qt::NoModifier, stelle);
        QTest::mouseRelease(tabelle()->viewport(), Qt::LeftButton, Qt::NoModifier, stelle);
    }
    // Every cell's state as a screen reader hears it.
    QStringList zustand() const
    {
        QStringList alle;
        for (int z = 0; z < tabelle()->rowCount(); ++z)
            for (int d = 0; d < tabelle()->columnCount(); ++d)
                alle.append(tabelle()->item(z, d)->data(Qt::AccessibleTextRole).toString());
        return alle;
    }
    QString zelle(QChar symbol, int ziffer) const
    {
        return tabelle()->item(zeile(symbol), ziffer)->data(Qt::AccessibleTextRole).toString();
    }

    QTemporaryDir ordner_;
    std::unique_ptr<TRaetselFenster> fenster_;
};

// The janko grid's solution.
static const QString JankoSymbole = QStringLiteral("ABCDEFG");
static const QList<int> JankoZiffern{7, 2, 3, 1, 5, 8, 0};

void TSelbstTest::initTestCase()
{
    QVERIFY(ordner_.isValid());
    EinstellungenUmleiten(ordner_.filePath(QStringLiteral("einstellungen")));
    QVERIFY(QtTexteDeutsch(*qApp));
}

void TSelbstTest::init()
{
    QSettings(QStringLiteral("knobelkaefig"), QStringLiteral("zahlenraetsel")).clear();
    fenster_ = RaetselFensterOeffnen();
    QVERIFY(fenster_);
}

void TSelbstTest::cleanup()
{
    if (fenster_)
        fenster_->setWindowModified(false);
    fenster_.reset();
}

void TSelbstTest::loesungswegGitter()
{
    auto* weg = Teil<QWidget>(fenster_.get(), QStringLiteral("Loesungsweg"));
    auto* schritte = Teil<QListWidget>(fenster_.get(), QStringLiteral("Schritte"));
    auto* bild = Teil<QTextEdit>(fenster_.get(), QStringLiteral("LoesungswegBild"));
    QVERIFY(!weg->isVisible());
    ZellenTippen(fenster_.get(), JankoZellen);
    QTest::mouseClick(Teil<QPushButton>(fenster_.get(), QStringLiteral("Loesen")), Qt::LeftButton);
    QTRY_VERIFY(weg->isVisible());
    QCOMPARE(Teil<QLabel>(fenster_.get(), QStringLiteral("Schwierigkeit"))->text(), QStringLiteral("Schwierigkeit: 1"));
    QVERIFY2(schritte->count() >= 5, qPrintable(QString::number(schritte->count())));
    // The first step: D = 1 from the last row's leading column, its row marked
    // and the 1 put in.
    QCOMPARE(schritte->currentRow(), 0);
    QVERIFY2(schritte->item(0)->text().contains(QStringLiteral("D = 1")), qPrintable(schritte->item(0)->text()));
    QStringList zeilen = bild->toPlainText().split(u'\n');
    QCOMPARE(Woerter(zeilen.at(4)), QStringLiteral("AEE + CBG = 1GAE"));
    QCOMPARE(Woerter(zeilen.at(0)), QStringLiteral("ABC + 11E = FCF"));
    QVERIFY(bild->toHtml().contains(QStringLiteral("#ffe58a")));
    // The keyboard walks the steps; the last one shows the solution.
    schritte->setFocus();
    QTest::keyClick(schritte, Qt::Key_End);
    QCOMPARE(schritte->currentRow(), schritte->count() - 1);
    zeilen = bild->toPlainText().split(u'\n');
    QCOMPARE(Woerter(zeilen.at(0)), QStringLiteral("723 + 115 = 838"));
    QCOMPARE(Woerter(zeilen.at(4)), QStringLiteral("755 + 320 = 1075"));
    // A click on a step selects it.
    QTest::mouseClick(schritte->viewport(), Qt::LeftButton, Qt::NoModifier,
                      schritte->visualItemRect(schritte->item(1)).center());
    QCOMPARE(schritte->currentRow(), 1);
    QVERIFY(bild->toPlainText().contains(QStringLiteral("B0E")));
    // Hidden and shown again from the menu's toggle.
    QTest::keyClick(fenster_.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!weg->isVisible());
    QTest::keyClick(fenster_.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(weg->isVisible());
    // A change of the puzzle takes the explanation away with the report.
    QTest::keyClick(Zelle(fenster_.get(), 1, 1), Qt::Key_Backspace);
    QVERIFY(!weg->isVisible());
    QCOMPARE(schritte->count(), 0);
}

void TSelbstTest::loesungswegDivision()
{
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::AltModifier);
    ZeilenTippen(Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Schriftlich")), DivisionZeilen);
    QTest::keyClick(fenster_.get(), Qt::Key_Return, Qt::ControlModifier);
    auto* schritte = Teil<QListWidget>(fenster_.get(), QStringLiteral("Schritte"));
    QTRY_VERIFY(schritte->isVisible());
    QVERIFY(Teil<QLabel>(fenster_.get(), QStringLiteral("Schwierigkeit"))->text().contains(
        QRegularExpression(QStringLiteral("^Schwierigkeit: [1-5]$"))));
    QVERIFY(schritte->count() > 3);
    schritte->setCurrentRow(schritte->count() - 1);
    const QStringList zeilen = Teil<QTextEdit>(fenster_.get(), QStringLiteral("LoesungswegBild"))->toPlainText().split(u'\n');
    QCOMPARE(zeilen.size(), DivisionZeilen.size());
    QCOMPARE(Woerter(zeilen.at(0)), QStringLiteral("24092 : 257 = 93"));
    QCOMPARE(Woerter(zeilen.at(6)), QStringLiteral("191"));
    // Some step marks a number of the layout.
    bool markiert = false;
    for (int i = 0; i < schritte->count() && !markiert; ++i) {
        schritte->setCurrentRow(i);
        markiert = Teil<QTextEdit>(fenster_.get(), QStringLiteral("LoesungswegBild"))->toHtml().contains(QStringLiteral("#ffe58a"));
    }
    QVERIFY(markiert);
}

void TSelbstTest::tippBisGeloest()
{
    selbstJanko();
    QCOMPARE(tabelle()->rowCount(), 7);
    QCOMPARE(tabelle()->columnCount(), 10);
    QCOMPARE(Woerter(selbstBild().split(u'\n').at(0)), QStringLiteral("ABC + DDE = FCF"));
    // The page is locked while it is solved by hand.
    QVERIFY(!Zelle(fenster_.get(), 1, 1)->isEnabled());
    // Each hint read and followed as a person does: the digits it concludes
    // ("Also F = 8", "...: C = 3") given by double click in the table.
    const QRegularExpression wert(QStringLiteral("\\b([A-G]) = (\\d+)(?![^.,;]*[+·])"));
    QStringList tipps;
    for (int runde = 0; runde < 30 && status() != QStringLiteral("Gelöst! Alle Ziffern stimmen."); ++runde) {
        klicken("Tipp");
        const QString tipp = status();
        QVERIFY2(tipp.startsWith(QStringLiteral("Tipp: In ")) || tipp.startsWith(QStringLiteral("Tipp: Aus ")),
                 qPrintable(tipp));
        QVERIFY2(!tipps.contains(tipp), qPrintable(tipp));
        tipps.append(tipp);
        const qsizetype also = std::max(tipp.lastIndexOf(QStringLiteral("Also ")), tipp.lastIndexOf(QStringLiteral(": ")));
        auto treffer = wert.globalMatch(tipp.mid(also));
        while (treffer.hasNext()) {
            const auto t = treffer.next();
            doppelklicken(t.captured(1).at(0), t.captured(2).toInt());
            QCOMPARE(zelle(t.captured(1).at(0), t.captured(2).toInt()),
                     QStringLiteral("%1, Ziffer %2: gesetzt").arg(t.captured(1), t.captured(2)));
        }
    }
    QCOMPARE(status(), QStringLiteral("Gelöst! Alle Ziffern stimmen."));
    QVERIFY(tipps.size() >= 5);
    const QStringList zeilen = selbstBild().split(u'\n');
    QCOMPARE(Woerter(zeilen.at(0)), QStringLiteral("723 + 115 = 838"));
    QCOMPARE(Woerter(zeilen.at(4)), QStringLiteral("755 + 320 = 1075"));
    // A digit given strikes it for every other symbol.
    QCOMPARE(zelle(u'B', 7), QStringLiteral("B, Ziffer 7: gestrichen"));
    // Leaving the mode unlocks the page.
    klicken("SelbstLoesen");
    QVERIFY(!tabelle()->isVisible());
    QVERIFY(Zelle(fenster_.get(), 1, 1)->isEnabled());
}

void TSelbstTest::pruefenUndAufdecken()
{
    selbstJanko();
    // The right digits for A to E by keyboard: the row chosen with the arrow
    // keys, the digit typed; then F given wrong on purpose.
    tabelle()->setFocus();
    tabelle()->setCurrentCell(0, 0);
    for (int i = 0; i < 5; ++i) {
        const int z = zeile(JankoSymbole.at(i));
        while (tabelle()->currentRow() < z)
            QTest::keyClick(tabelle(), Qt::Key_Down);
        QTest::keyClicks(tabelle(), QString::number(JankoZiffern.at(i)));
        QCOMPARE(zelle(JankoSymbole.at(i), JankoZiffern.at(i)),
                 QStringLiteral("%1, Ziffer %2: gesetzt").arg(JankoSymbole.at(i)).arg(JankoZiffern.at(i)));
    }
    klicken("Pruefen");
    QCOMPARE(status(), QStringLiteral("Prüfen: Bis jetzt widerspricht nichts."));
    doppelklicken(u'F', 9);
    klicken("Pruefen");
    QVERIFY2(status().contains(QStringLiteral("723 + 115 = 939")) && status().contains(QStringLiteral("nicht auf")),
             qPrintable(status()));
    QVERIFY(Teil<QTextEdit>(fenster_.get(), QStringLiteral("SelbstBild"))->toHtml().contains(QStringLiteral("#ffe58a")));
    // Prüfen told what is wrong, not the solution: F keeps the 9.
    QCOMPARE(zelle(u'F', 9), QStringLiteral("F, Ziffer 9: gesetzt"));
    // A digit given twice and a leading 0.
    doppelklicken(u'G', 7);
    klicken("Pruefen");
    QVERIFY2(status().contains(QStringLiteral("A, G haben dieselbe Ziffer")), qPrintable(status()));

    // Aufdecken puts right what is wrong, one symbol at a time, until solved.
    for (int i = 0; i < 7 && status() != QStringLiteral("Gelöst! Alle Ziffern stimmen."); ++i) {
        QTest::keyClick(fenster_.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        if (status().startsWith(QStringLiteral("Aufgedeckt: "))) {
            const QChar symbol = status().at(12);
            const int ziffer = status().mid(16, 1).toInt();
            QCOMPARE(ziffer, JankoZiffern.at(JankoSymbole.indexOf(symbol)));
            QCOMPARE(zelle(symbol, ziffer), QStringLiteral("%1, Ziffer %2: gesetzt").arg(symbol).arg(ziffer));
        }
    }
    QCOMPARE(status(), QStringLiteral("Gelöst! Alle Ziffern stimmen."));
    klicken("Aufdecken");
    QCOMPARE(status(), QStringLiteral("Es ist nichts mehr aufzudecken."));
}

void TSelbstTest::rueckgaengigUndWiederholen()
{
    selbstJanko();
    auto* rueck = Teil<QPushButton>(fenster_.get(), QStringLiteral("Rueckgaengig"));
    auto* vor = Teil<QPushButton>(fenster_.get(), QStringLiteral("Wiederholen"));
    QVERIFY(!rueck->isEnabled());
    QVERIFY(!vor->isEnabled());
    QList<QStringList> staende{zustand()};
    QStringList bilder{selbstBild()};
    const auto merken = [&] {
        staende.append(zustand());
        bilder.append(selbstBild());
        QVERIFY(staende.last() != staende.at(staende.size() - 2));
    };
    // A click strikes, a click again unstrikes, a double click gives the digit
    // (one move, not a strike and a move), Space strikes, a digit key gives one,
    // Delete takes it back, Aufdecken reveals.
    const QPoint d3 = zellenRechteck(zeile(u'D'), 3).center();
    QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, Qt::NoModifier, d3);
    QCOMPARE(zelle(u'D', 3), QStringLiteral("D, Ziffer 3: gestrichen"));
    merken();
    QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, Qt::NoModifier, d3);
    QCOMPARE(zelle(u'D', 3), QStringLiteral("D, Ziffer 3: offen"));
    merken();
    doppelklicken(u'D', 1);
    QCOMPARE(zelle(u'D', 1), QStringLiteral("D, Ziffer 1: gesetzt"));
    merken();
    tabelle()->setFocus();
    tabelle()->setCurrentCell(zeile(u'G'), 4);
    QTest::keyClick(tabelle(), Qt::Key_Space);
    QCOMPARE(zelle(u'G', 4), QStringLiteral("G, Ziffer 4: gestrichen"));
    merken();
    QTest::keyClick(tabelle(), Qt::Key_0);
    QCOMPARE(zelle(u'G', 0), QStringLiteral("G, Ziffer 0: gesetzt"));
    merken();
    QTest::keyClick(tabelle(), Qt::Key_Delete);
    QCOMPARE(zelle(u'G', 0), QStringLiteral("G, Ziffer 0: offen"));
    merken();
    klicken("Aufdecken");
    merken();
    QVERIFY(fenster_->isWindowModified());
    // Ctrl+Z back through every move, Ctrl+Shift+Z forward again.
    for (qsizetype i = staende.size() - 2; i >= 0; --i) {
        QVERIFY(rueck->isEnabled());
        QTest::keyClick(fenster_.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(zustand(), staende.at(i));
        QCOMPARE(selbstBild(), bilder.at(i));
    }
    QVERIFY(!rueck->isEnabled());
    for (qsizetype i = 1; i < staende.size(); ++i) {
        QVERIFY(vor->isEnabled());
        QTest::keyClick(fenster_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(zustand(), staende.at(i));
    }
    QVERIFY(!vor->isEnabled());
    // The buttons do the same.
    klicken("Rueckgaengig");
    QCOMPARE(zustand(), staende.at(staende.size() - 2));
    klicken("Wiederholen");
    QCOMPARE(zustand(), staende.last());
}

void TSelbstTest::standInDerDatei()
{
    const QString pfad = ordner_.filePath(QStringLiteral("selbst.txt"));
    selbstJanko();
    doppelklicken(u'D', 1);
    doppelklicken(u'G', 0);
    QTest::mouseClick(tabelle()->viewport(), Qt::LeftButton, Qt::NoModifier, zellenRechteck(zeile(u'B'), 9).center());
    const QStringList vorher = zustand();
    const QString bild = selbstBild();
    fenster_->setDateiwaehler([&](TRaetselFenster::TDateiwahl) { return pfad; });
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!fenster_->isWindowModified());
    // The puzzle's file holds the puzzle alone, as the companion reads it; the
    // state stands beside it.
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(datei.readAll()), fenster_->seitenText());
    QFile selbst(pfad + QStringLiteral(".selbst"));
    QVERIFY(selbst.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(selbst.readAll());
    QVERIFY2(text.contains(QStringLiteral("D = 1\n")) && text.contains(QStringLiteral("G = 0\n")), qPrintable(text));

    // Neu clears it: the mode ends, the table is empty.
    QTest::keyClick(fenster_.get(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!tabelle()->isVisible());
    QCOMPARE(tabelle()->rowCount(), 0);
    QVERIFY(!Teil<QPushButton>(fenster_.get(), QStringLiteral("SelbstLoesen"))->isChecked());

    // Opened again: the mode comes back with the state, and undo has nothing
    // of the other puzzle.
    QTest::keyClick(fenster_.get(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(tabelle()->isVisible());
    QCOMPARE(zustand(), vorher);
    QCOMPARE(selbstBild(), bild);
    QVERIFY(status().contains(QStringLiteral("wiederhergestellt")));
    QVERIFY(!fenster_->isWindowModified());

    // A puzzle saved without a hand solution leaves no state behind.
    klicken("SelbstLoesen");
    QTest::keyClick(Zelle(fenster_.get(), 1, 1), Qt::Key_End);
    QTest::keyClicks(Zelle(fenster_.get(), 1, 1), QStringLiteral("H"));
    QTest::keyClick(fenster_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!QFile::exists(pfad + QStringLiteral(".selbst")));
}

void TSelbstTest::regelnGebenDenAnfang()
{
    // The fixed digits of the rules start given; a change of the rules starts
    // the hand solution anew under them.
    selbstJanko();
    doppelklicken(u'D', 1);
    klicken("SelbstLoesen");
    auto* vorgaben = Teil<QLineEdit>(fenster_.get(), QStringLiteral("Vorgaben"));
    QTest::keyClicks(vorgaben, QStringLiteral("A=7"));
    klicken("SelbstLoesen");
    QCOMPARE(zelle(u'A', 7), QStringLiteral("A, Ziffer 7: gesetzt"));
    QCOMPARE(zelle(u'D', 1), QStringLiteral("D, Ziffer 1: offen"));
    QVERIFY(!Teil<QPushButton>(fenster_.get(), QStringLiteral("Rueckgaengig"))->isEnabled());
    QVERIFY(!vorgaben->isEnabled());
    // A rule that does not read is shown as by Lösen, and the mode stays off.
    klicken("SelbstLoesen");
    vorgaben->clear();
    QTest::keyClicks(vorgaben, QStringLiteral("A=x"));
    klicken("SelbstLoesen");
    QVERIFY(!tabelle()->isVisible());
    QVERIFY(!Teil<QPushButton>(fenster_.get(), QStringLiteral("SelbstLoesen"))->isChecked());
    QVERIFY(!status().isEmpty());
}

void TSelbstTest::zugang()
{
    ZellenTippen(fenster_.get(), JankoZellen);
    QTest::keyClick(fenster_.get(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(Teil<QWidget>(fenster_.get(), QStringLiteral("Loesungsweg"))->isVisible());
    klicken("SelbstLoesen");
    // The boxes, the list and the table have names of their own; the buttons
    // read their text and say what they do.
    for (const auto& [name, gesprochen] :
         {std::pair{"Schritte", "Schritte des Lösungswegs"}, std::pair{"LoesungswegBild", "Rätsel nach dem Schritt"},
          std::pair{"SelbstBild", "Rätsel mit den eigenen Ziffern"}, std::pair{"Loesungstabelle", "Lösungstabelle"}}) {
        QAccessibleInterface* teil = QAccessible::queryAccessibleInterface(Teil<QWidget>(fenster_.get(), QString::fromLatin1(name)));
        QVERIFY2(teil, name);
        QCOMPARE(teil->text(QAccessible::Name), QString::fromUtf8(gesprochen));
    }
    for (const auto& [name, text] : {std::pair{"SelbstLoesen", "Selbst lösen"}, std::pair{"Tipp", "Tipp"},
                                     std::pair{"Pruefen", "Prüfen"}, std::pair{"Aufdecken", "Aufdecken"},
                                     std::pair{"Rueckgaengig", "Rückgängig"}, std::pair{"Wiederholen", "Wiederholen"}}) {
        auto* knopf = Teil<QPushButton>(fenster_.get(), QString::fromLatin1(name));
        QVERIFY2(knopf, name);
        QVERIFY(knopf->text().contains(u'&'));
        QAccessibleInterface* teil = QAccessible::queryAccessibleInterface(knopf);
        QCOMPARE(teil->text(QAccessible::Name), QString::fromUtf8(text));
        QVERIFY(!teil->text(QAccessible::Description).isEmpty());
    }
    QAccessibleInterface* schwierigkeit =
        QAccessible::queryAccessibleInterface(Teil<QLabel>(fenster_.get(), QStringLiteral("Schwierigkeit")));
    QCOMPARE(schwierigkeit->text(QAccessible::Name), QStringLiteral("Schwierigkeit: Schwierigkeit: 1"));
    // A cell of the table: its symbol, digit and state.
    QAccessibleInterface* tabellenZugang = QAccessible::queryAccessibleInterface(tabelle());
    QVERIFY(tabellenZugang && tabellenZugang->tableInterface());
    QAccessibleInterface* zellenZugang = tabellenZugang->tableInterface()->cellAt(zeile(u'C'), 4);
    QVERIFY(zellenZugang);
    QCOMPARE(zellenZugang->text(QAccessible::Name), QStringLiteral("C, Ziffer 4: offen"));
    // The mnemonics: Alt+Ö toggles the mode, Alt+U goes to the table, Alt+T gives a hint.
    QTest::keyClick(fenster_.get(), Qt::Key_U, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), tabelle());
    QTest::keyClick(fenster_.get(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY2(status().startsWith(QStringLiteral("Tipp: ")), qPrintable(status()));
    // Ctrl+H leaves the mode and enters it again, the state kept.
    doppelklicken(u'D', 1);
    QTest::keyClick(fenster_.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!tabelle()->isVisible());
    QTest::keyClick(fenster_.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(tabelle()->isVisible());
    QCOMPARE(zelle(u'D', 1), QStringLiteral("D, Ziffer 1: gesetzt"));
}

void TSelbstTest::loesungswegSeiten()
{
    // The explanation takes pages of its own after the solution, as many as its
    // lines need; without one the print stays at two pages.
    const auto seiten = [this](const QStringList& loesungsweg) {
        TDruckbild bild = DruckbildAus(QStringLiteral("ABC + DDE = FCF\n"), true, 1, {QStringLiteral("723 + 115 = 838")});
        bild.Loesungsweg = loesungsweg;
        const QString pfad = ordner_.filePath(QStringLiteral("seiten.pdf"));
        if (!PdfSchreiben(pfad, bild).isEmpty())
            return -1;
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            return -1;
        return static_cast<int>(QString::fromLatin1(datei.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    };
    QCOMPARE(seiten({}), 2);
    QCOMPARE(seiten({QStringLiteral("In ABC + DDE = FCF, Spalte 1 (Einer): C + E = F."), QStringLiteral("Schwierigkeit: 1")}), 3);
    QStringList lang;
    for (int i = 1; i <= 300; ++i)
        lang.append(QStringLiteral("In AEE + CBG = DGAE, Spalte %1: ein Schritt, der so lang ist, dass er auf dem Blatt "
                                   "in zwei Zeilen umbrechen muss, damit er ganz zu lesen ist.").arg(i));
    QVERIFY(seiten(lang) > 5);
}

QTEST_MAIN(TSelbstTest)
#include "tst_selbst.moc"
