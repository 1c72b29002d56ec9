// The dialog "Rätsel erfinden" of the number puzzle window, driven by keyboard
// and by mouse on the offscreen platform.

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include "ErfindenDialog.h"
#include "Formnachrechnung.h"
#include "Gitterform.h"
#include "Raetselhilfe.h"

namespace {

// The solutions of a text form under the default rules, all of them counted.
std::size_t Loesungen(const QString& text, TForm form)
{
    return FormNachrechnen(text.toStdU32String(), form, TRegeln{}, 0).Loesung.Anzahl();
}

// Whether two grids have the same cells and operators (the window aligns the
// columns in its own way).
bool GleicheZellen(const QString& a, const QString& b)
{
    const auto felderA = GitterFelderLesen(a.toStdU32String());
    const auto felderB = GitterFelderLesen(b.toStdU32String());
    return felderA && felderB && felderA->Zellen == felderB->Zellen
        && felderA->Zeilenzeichen == felderB->Zeilenzeichen && felderA->Spaltenzeichen == felderB->Spaltenzeichen;
}

// Picks an entry of a list box as a user does with the mouse: a click opens the
// list, a click on the entry takes it.
void MitMausWaehlen(QComboBox* liste, const QString& anfang)
{
    QTest::mouseClick(liste, Qt::LeftButton);
    QAbstractItemView* ansicht = liste->view();
    QTRY_VERIFY(ansicht->isVisible());
    const int zeile = liste->findText(anfang, Qt::MatchStartsWith);
    QVERIFY(zeile >= 0);
    const QRect platz = ansicht->visualRect(ansicht->model()->index(zeile, 0));
    // The list takes no click as quick as a double click after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, platz.center());
    QTRY_VERIFY(!ansicht->isVisible());
    QCOMPARE(liste->currentIndex(), zeile);
}

}  // namespace

class TErfindenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(ordner_.isValid());
        EinstellungenUmleiten(ordner_.filePath(QStringLiteral("einstellungen")));
    }
    void init()
    {
        fenster_ = RaetselFensterOeffnen();
        QVERIFY(fenster_);
    }
    void cleanup() { fenster_.reset(); }

    void mitTastatur();
    void mitMausAbbrechen();

private:
    TErfindenDialog* dialogOeffnen()
    {
        QTest::keyClick(fenster_.get(), Qt::Key_E, Qt::ControlModifier);
        TErfindenDialog* dialog = fenster_->erfindenDialog();
        return dialog && QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }) ? dialog : nullptr;
    }
    QString status(const TErfindenDialog* dialog) const { return Teil<QLabel>(dialog, QStringLiteral("Status"))->text(); }

    QTemporaryDir ordner_;
    std::unique_ptr<TRaetselFenster> fenster_;
};

void TErfindenTest::mitTastatur()
{
    TErfindenDialog* dialog = dialogOeffnen();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The dialog fits the screen, at any font size.
    QVERIFY(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Form"));
    // Tab goes through the fields in reading order to Erfinden.
    for (const char* name : {"Schwierigkeit", "Symbole", "Anzahl", "Starten"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
    dialog->setStartwert(20270104);

    // Every field by its access key; the grid in picture symbols, three puzzles.
    QTest::keyClick(dialog, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(dialog->form(), TForm::Gitter);
    QTest::keyClick(dialog, Qt::Key_Y, Qt::AltModifier);
    auto* symbole = Teil<QComboBox>(dialog, QStringLiteral("Symbole"));
    QCOMPARE(QApplication::focusWidget(), symbole);
    QCOMPARE(symbole->count(), 2);
    QTest::keyClick(symbole, Qt::Key_Down);
    QVERIFY(symbole->currentText().startsWith(QStringLiteral("Bilder")));
    QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
    auto* anzahl = Teil<QSpinBox>(dialog, QStringLiteral("Anzahl"));
    QCOMPARE(QApplication::focusWidget(), anzahl);
    QTest::keyClick(anzahl, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(anzahl, QStringLiteral("3"));
    // Enter starts.
    QTest::keyClick(anzahl, Qt::Key_Return);
    QVERIFY(dialog->laufAktiv());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->laufAktiv(), 60000);
    QCOMPARE(dialog->raetsel().size(), std::size_t{3});
    QCOMPARE(status(dialog), QStringLiteral("3 Rätsel erfunden; das erste steht im Fenster."));
    QCOMPARE(Teil<QProgressBar>(dialog, QStringLiteral("Fortschritt"))->value(), 3);

    // The first on the grid page as a new, unsaved file, with exactly one solution.
    QCOMPARE(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex(), 0);
    QVERIFY(fenster_->isWindowModified());
    QVERIFY(fenster_->windowTitle().startsWith(QStringLiteral("Neues Rätsel (erfunden)")));
    QVERIFY(fenster_->dateipfad().isEmpty());
    const QString erstes = QString::fromStdU32String(dialog->raetsel().front());
    QVERIFY(erstes.contains(u'●') || erstes.contains(u'▲') || erstes.contains(u'■'));
    QVERIFY(GleicheZellen(fenster_->seitenText(), erstes));
    QCOMPARE(Loesungen(fenster_->seitenText(), TForm::Gitter), std::size_t{1});

    // The others as files, the folder from the chooser: two files, each a puzzle
    // the window opens and the engine finds one solution of.
    const QString ablage = ordner_.filePath(QStringLiteral("ablage"));
    QVERIFY(QDir().mkpath(ablage));
    const QString blatt = ordner_.filePath(QStringLiteral("blatt.pdf"));
    dialog->setPfadwaehler([&](TErfindenDialog::TPfadwahl art) {
        return art == TErfindenDialog::TPfadwahl::Ordner ? ablage : blatt;
    });
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Dateien"));
    // A button's access key clicks it (after the press is shown for a moment).
    QTest::keyClick(dialog, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(QDir(ablage).entryList(QDir::Files),
             (QStringList{QStringLiteral("gitter-2.txt"), QStringLiteral("gitter-3.txt")}));
    for (int i = 1; i <= 2; ++i) {
        QFile datei(QDir(ablage).filePath(QStringLiteral("gitter-%1.txt").arg(i + 1)));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(datei.readAll());
        QCOMPARE(text, QString::fromStdU32String(dialog->raetsel()[static_cast<std::size_t>(i)]));
        QCOMPARE(Loesungen(text, TForm::Gitter), std::size_t{1});
    }
    QCOMPARE(status(dialog), QStringLiteral("2 Rätsel in „%1“ gespeichert.").arg(QDir::toNativeSeparators(ablage)));
    // All three as a worksheet, where the worksheet writer is built.
    QTest::keyClick(dialog, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(status(dialog).contains(QStringLiteral("Arbeitsblatt")));
    if (QFile::exists(blatt)) {
        QFile pdf(blatt);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(status(dialog), QStringLiteral("Arbeitsblatt „blatt.pdf“ mit 3 Rätseln und Lösungen geschrieben."));
    } else {
        QVERIFY(status(dialog).contains(QStringLiteral("knobelkaefig-arbeitsblatt")));
    }

    // Saved once more into the same folder: one question before the files are
    // replaced, and "Nein" keeps them as they are.
    QFile fremd(QDir(ablage).filePath(QStringLiteral("gitter-3.txt")));
    QVERIFY(fremd.open(QIODevice::WriteOnly));
    fremd.write("eigener Text\n");
    fremd.close();
    {
        TAntworter nein(QMessageBox::No);
        QVERIFY(!dialog->dateienSpeichern(ablage));
        QCOMPARE(nein.texte, QStringList{QStringLiteral("In „%1“ gibt es 2 dieser Dateien schon, etwa „gitter-2.txt“. "
                                                        "Alle ersetzen?").arg(QDir::toNativeSeparators(ablage))});
    }
    QVERIFY(fremd.open(QIODevice::ReadOnly));
    QCOMPARE(fremd.readAll(), QByteArray("eigener Text\n"));
    fremd.close();
    {
        TAntworter ja(QMessageBox::Yes);
        QVERIFY(dialog->dateienSpeichern(ablage));
        QCOMPARE(ja.texte.size(), 1);
    }
    QVERIFY(fremd.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(fremd.readAll()), QString::fromStdU32String(dialog->raetsel()[2]));
    fremd.close();

    // Esc closes the dialog; the window opens a saved puzzle as its own.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->isVisible());
    fenster_->setWindowModified(false);
    QVERIFY(fenster_->oeffnen(QDir(ablage).filePath(QStringLiteral("gitter-3.txt"))));
    QCOMPARE(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex(), 0);
    QVERIFY(GleicheZellen(fenster_->seitenText(), QString::fromStdU32String(dialog->raetsel()[2])));
}

void TErfindenTest::mitMausAbbrechen()
{
    QAction* aktion = Teil<QAction>(fenster_.get(), QStringLiteral("ErfindenAktion"));
    QVERIFY(aktion);
    QCOMPARE(aktion->text(), QStringLiteral("Rätsel &erfinden…"));
    QVERIFY(Teil<QMenu>(fenster_.get(), QStringLiteral("MenueDatei"))->actions().contains(aktion));
    aktion->trigger();
    TErfindenDialog* dialog = fenster_->erfindenDialog();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    const QString titel = fenster_->windowTitle();

    // Fifty skeleton divisions of the highest difficulty: a run of many seconds.
    MitMausWaehlen(Teil<QComboBox>(dialog, QStringLiteral("Form")), QStringLiteral("Schriftliche Division"));
    MitMausWaehlen(Teil<QComboBox>(dialog, QStringLiteral("Symbole")), QStringLiteral("Fragezeichen"));
    MitMausWaehlen(Teil<QComboBox>(dialog, QStringLiteral("Schwierigkeit")), QStringLiteral("5"));
    auto* anzahl = Teil<QSpinBox>(dialog, QStringLiteral("Anzahl"));
    anzahl->setValue(50);
    auto* abbrechen = Teil<QPushButton>(dialog, QStringLiteral("Abbrechen"));
    QVERIFY(!abbrechen->isEnabled());
    QTest::mouseClick(Teil<QPushButton>(dialog, QStringLiteral("Starten")), Qt::LeftButton);
    QVERIFY(dialog->laufAktiv());
    QVERIFY(abbrechen->isEnabled());
    QVERIFY(!anzahl->isEnabled());
    QTest::qWait(300);
    QElapsedTimer uhr;
    uhr.start();
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    if (dialog->laufAktiv()) {
        QCOMPARE(status(dialog), QStringLiteral("Wird abgebrochen …"));
        QVERIFY(!abbrechen->isEnabled());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->laufAktiv(), 10000);
    qInfo("Abbrechen nach %lld ms wirksam", static_cast<long long>(uhr.elapsed()));
    QCOMPARE(status(dialog), QStringLiteral("Abgebrochen; kein Rätsel übernommen."));
    QVERIFY(dialog->raetsel().empty());
    QVERIFY(!Teil<QPushButton>(dialog, QStringLiteral("Dateien"))->isEnabled());
    QVERIFY(!Teil<QPushButton>(dialog, QStringLiteral("Arbeitsblatt"))->isEnabled());
    // The window is as it was.
    QCOMPARE(fenster_->windowTitle(), titel);
    QVERIFY(!fenster_->isWindowModified());

    // Esc during a run stops it and leaves the dialog open; the next Esc closes it.
    QTest::mouseClick(Teil<QPushButton>(dialog, QStringLiteral("Starten")), Qt::LeftButton);
    QVERIFY(dialog->laufAktiv());
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->laufAktiv(), 10000);
    QVERIFY(dialog->isVisible());
    QCOMPARE(status(dialog), QStringLiteral("Abgebrochen; kein Rätsel übernommen."));

    // A level lettered divisions never reach is refused without a run.
    MitMausWaehlen(Teil<QComboBox>(dialog, QStringLiteral("Symbole")), QStringLiteral("Buchstaben"));
    QTest::mouseClick(Teil<QPushButton>(dialog, QStringLiteral("Starten")), Qt::LeftButton);
    QVERIFY(!dialog->laufAktiv());
    QCOMPARE(status(dialog), QStringLiteral("Eine Division aus Buchstaben erreicht Schwierigkeit 5 nicht; höchstens 4."));
    QVERIFY(dialog->raetsel().empty());

    // A short run after it goes through: one lettered division, solved by the
    // window's own Lösen.
    MitMausWaehlen(Teil<QComboBox>(dialog, QStringLiteral("Schwierigkeit")), QStringLiteral("beliebig"));
    anzahl->setValue(1);
    dialog->setStartwert(7);
    QTest::mouseClick(Teil<QPushButton>(dialog, QStringLiteral("Starten")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->laufAktiv(), 60000);
    QCOMPARE(status(dialog), QStringLiteral("Das Rätsel steht im Fenster."));
    QVERIFY(!Teil<QPushButton>(dialog, QStringLiteral("Dateien"))->isEnabled());
    QTest::mouseClick(Teil<QPushButton>(dialog, QStringLiteral("Schliessen")), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->currentIndex(), 1);
    QCOMPARE(Loesungen(fenster_->seitenText(), TForm::Division), std::size_t{1});
    QTest::mouseClick(Teil<QPushButton>(fenster_.get(), QStringLiteral("Loesen")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!fenster_->laufAktiv(), 30000);
    QVERIFY(!Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("SchriftlichLoesung"))->toPlainText().isEmpty());
}

QTEST_MAIN(TErfindenTest)
#include "tst_erfinden.moc"
