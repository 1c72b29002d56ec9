/*
 * Drives a real window with Qt's German catalogue loaded and compares the wording that Qt's own
 * widgets show. The catalogue is loaded once, before the first test; init() then opens a fresh
 * window for each test row and cleanup() destroys it. One test reads the context menu of both
 * boxes, the other the buttons of the dialogs that the solve button raises.
 */
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QtTest>
#include <memory>

#include "Fensterhilfe.h"
#include "QtTexte.h"

// Qt's own texts in German beside the window's: the input boxes' context menus.
// The refusal dialog keeps its "Retry" button all the same.
class TQtTexteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kontextmenueDeutsch_data();
    void kontextmenueDeutsch();
    void dialogKnoepfe();

private:
    std::unique_ptr<TAlphametic> fenster_;
};

void TQtTexteTest::initTestCase()
{
    const QString datei = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
    // A skip in initTestCase() skips the tests of the whole class. A catalogue that exists but
    // does not load is still a failure.
    if (!QFile::exists(datei))
        QSKIP("Qt's German translation is not installed (Debian: qt6-translations-l10n)");
    QVERIFY(QtTexteDeutsch(*qApp));
}

void TQtTexteTest::init()
{
    fenster_ = FensterOeffnen();
    QVERIFY(fenster_);
}

void TQtTexteTest::cleanup()
{
    // The menu test leaves its popup open; it has to close before the window that owns the box
    // goes.
    if (QWidget* menue = QApplication::activePopupWidget())
        menue->close();
    fenster_.reset();
}

void TQtTexteTest::kontextmenueDeutsch_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("SummandenEingabe") << "SummandenEingabe";
    QTest::newRow("EditS") << "EditS";
}

void TQtTexteTest::kontextmenueDeutsch()
{
    QFETCH(QString, box);
    auto* ziel = fenster_->findChild<QPlainTextEdit*>(box);
    QVERIFY(ziel);
    ziel->setFocus();
    QContextMenuEvent klick(QContextMenuEvent::Mouse, QPoint(5, 5), ziel->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ziel->viewport(), &klick);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QStringList eintraege;
    // Shortcut and mnemonic mark are cut off, so a text such as "&Kopieren\tStrg+C" compares as
    // "Kopieren".
    for (const QAction* aktion : QApplication::activePopupWidget()->actions())
        if (!aktion->isSeparator())
            eintraege.append(aktion->text().section(u'\t', 0, 0).remove(u'&'));
    QVERIFY2(eintraege.contains(QStringLiteral("Einfügen")), qPrintable(eintraege.join(u'|')));
    QVERIFY2(eintraege.contains(QStringLiteral("Kopieren")), qPrintable(eintraege.join(u'|')));
    QVERIFY2(!eintraege.contains(QStringLiteral("Paste")), qPrintable(eintraege.join(u'|')));
}

void TQtTexteTest::dialogKnoepfe()
{
    auto* summanden = Teil<QPlainTextEdit>(fenster_.get(), "SummandenEingabe");
    auto* knopf = Teil<QPushButton>(fenster_.get(), "Button1");
    {
        // Solves the puzzle the window starts with. The block ends this watcher before the second
        // click, so each one counts a single dialog.
        TDialogWaechter waechter;
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(waechter.gesehen.size(), 1);
        QCOMPARE(waechter.gesehen.first().knoepfe, QStringList{QStringLiteral("OK")});
    }
    summanden->clear();
    TDialogWaechter waechter;
    QTest::mouseClick(knopf, Qt::LeftButton);
    QCOMPARE(waechter.gesehen.size(), 1);
    QCOMPARE(waechter.gesehen.first().text, QStringLiteral("Es gibt KEINE Summanden!"));
    QCOMPARE(waechter.gesehen.first().knoepfe, QStringList{QStringLiteral("Retry")});
}

QTEST_MAIN(TQtTexteTest)
#include "tst_qttexte.moc"
