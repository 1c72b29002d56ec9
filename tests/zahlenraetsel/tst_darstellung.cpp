#include <QGuiApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

#include "Farbmessung.h"
#include "Raetselhilfe.h"

// How the window looks: readable under a dark colour scheme (each main text
// measured on the screen image, as the main window's test does), and placed on
// the screen with its title bar and menu visible, also at large font sizes
// (this test runs once more at 192 dpi).
class TDarstellungTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dunklesSchema();
    void lage();

private:
    QTemporaryDir ordner_;
    std::unique_ptr<TRaetselFenster> fenster_;
};

namespace {

void LabelMessen(QWidget* fenster, QLabel* label)
{
    QVERIFY(label);
    const QString text = label->text();
    QVERIFY(!text.isEmpty());
    Pruefen(qPrintable(label->text()),
            Messen(fenster, ImFenster(label), [&] { label->setText({}); }, [&] { label->setText(text); }), true);
}

void FeldMessen(QWidget* fenster, QLineEdit* feld)
{
    QVERIFY(feld);
    const QString text = feld->text();
    QVERIFY(!text.isEmpty());
    Pruefen(qPrintable(feld->objectName()),
            Messen(fenster, ImFenster(feld), [&] { feld->setText({}); }, [&] { feld->setText(text); }), true);
}

// The text of a box against the empty box; its placeholder, the example that
// an empty box shows, is measured on its own.
void BoxMessen(QWidget* fenster, QPlainTextEdit* box)
{
    QVERIFY(box);
    const QString text = box->toPlainText();
    const QString tipp = box->placeholderText();
    QVERIFY(!text.isEmpty());
    Pruefen(qPrintable(box->objectName()),
            Messen(fenster, ImFenster(box->viewport()), [&] { box->setPlaceholderText({}); box->setPlainText({}); },
                   [&] { box->setPlainText(text); box->setPlaceholderText(tipp); }),
            true);
}

void BeispielMessen(QWidget* fenster, QPlainTextEdit* box)
{
    QVERIFY(box);
    QVERIFY(box->toPlainText().isEmpty());
    const QString tipp = box->placeholderText();
    QVERIFY(!tipp.isEmpty());
    Pruefen(qPrintable(box->objectName() + QStringLiteral("-Beispiel")),
            Messen(fenster, ImFenster(box->viewport()), [&] { box->setPlaceholderText({}); },
                   [&] { box->setPlaceholderText(tipp); }),
            true);
}

void SchalterMessen(QWidget* fenster, QAbstractButton* schalter)
{
    QVERIFY(schalter);
    const QString text = schalter->text();
    Pruefen(qPrintable(schalter->objectName()),
            Messen(fenster, ImFenster(schalter), [&] { schalter->setText({}); }, [&] { schalter->setText(text); }),
            true);
}

}  // namespace

void TDarstellungTest::initTestCase()
{
    QVERIFY(ordner_.isValid());
    EinstellungenUmleiten(ordner_.path());
    // The style and colours that qt6ct's "darker" scheme gives every program.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DunklePalette());
}

void TDarstellungTest::init()
{
    fenster_ = RaetselFensterOeffnen();
    QVERIFY(fenster_);
}

void TDarstellungTest::cleanup()
{
    if (fenster_)
        fenster_->setWindowModified(false);
    fenster_.reset();
}

void TDarstellungTest::dunklesSchema()
{
    QWidget* fenster = fenster_.get();
    ZellenTippen(fenster, JankoZellen);
    QTest::mouseClick(Teil<QPushButton>(fenster, QStringLiteral("Loesen")), Qt::LeftButton);
    QTRY_VERIFY(!fenster_->laufAktiv());
    // A text cursor would move with the text and count as text.
    Teil<QPushButton>(fenster, QStringLiteral("Loesen"))->setFocus();

    // The solution, the report, the status line, then a cell (whose change takes
    // the solution away).
    FeldMessen(fenster, Teil<QLineEdit>(fenster, QStringLiteral("Loesung33")));
    BoxMessen(fenster, Teil<QPlainTextEdit>(fenster, QStringLiteral("Bericht")));
    LabelMessen(fenster, Teil<QLabel>(fenster, QStringLiteral("Status")));
    FeldMessen(fenster, Zelle(fenster, 1, 1));
    for (QLabel* label : fenster->findChildren<QLabel*>())
        if (label->buddy() && label->isVisible())
            LabelMessen(fenster, label);
    // A field's placeholder, the hint that tells what to type.
    auto* vorgaben = Teil<QLineEdit>(fenster, QStringLiteral("Vorgaben"));
    const QString tipp = vorgaben->placeholderText();
    Pruefen("Vorgaben-Tipp", Messen(fenster, ImFenster(vorgaben), [&] { vorgaben->setPlaceholderText({}); },
                                     [&] { vorgaben->setPlaceholderText(tipp); }), true);

    // The written page's box, empty with its example, then with a division.
    Teil<QTabWidget>(fenster, QStringLiteral("Seiten"))->setCurrentIndex(1);
    Teil<QPushButton>(fenster, QStringLiteral("Loesen"))->setFocus();
    BeispielMessen(fenster, Teil<QPlainTextEdit>(fenster, QStringLiteral("Schriftlich")));
    ZeilenTippen(Teil<QPlainTextEdit>(fenster, QStringLiteral("Schriftlich")), DivisionZeilen);
    Teil<QPushButton>(fenster, QStringLiteral("Loesen"))->setFocus();
    BoxMessen(fenster, Teil<QPlainTextEdit>(fenster, QStringLiteral("Schriftlich")));

    // The equations' page: the example, the label and switches of its rules,
    // the equations and their unique solution.
    Teil<QTabWidget>(fenster, QStringLiteral("Seiten"))->setCurrentIndex(2);
    Teil<QPushButton>(fenster, QStringLiteral("Loesen"))->setFocus();
    auto* gleichungen = Teil<QPlainTextEdit>(fenster, QStringLiteral("Gleichungen"));
    BeispielMessen(fenster, gleichungen);
    for (const char* name : {"GleicheZiffern", "FuehrendeNullen"})
        SchalterMessen(fenster, Teil<QAbstractButton>(fenster, QString::fromLatin1(name)));
    for (QLabel* label : Teil<QWidget>(fenster, QStringLiteral("GleichungsSeite"))->findChildren<QLabel*>())
        if (label->buddy())
            LabelMessen(fenster, label);
    ZeilenTippen(gleichungen, {QStringLiteral("SEND+MORE=MONEY")});
    QTest::mouseClick(Teil<QPushButton>(fenster, QStringLiteral("Loesen")), Qt::LeftButton);
    QTRY_VERIFY(!fenster_->laufAktiv());
    Teil<QPushButton>(fenster, QStringLiteral("Loesen"))->setFocus();
    // The solution first: a change of the equations takes it away.
    BoxMessen(fenster, Teil<QPlainTextEdit>(fenster, QStringLiteral("GleichungenLoesung")));
    BoxMessen(fenster, gleichungen);
}

void TDarstellungTest::lage()
{
    const QRect frei = fenster_->screen()->availableGeometry();
    // The whole frame on the screen, also with large fonts on a small screen.
    QTRY_VERIFY2(frei.contains(fenster_->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                                .arg(fenster_->frameGeometry().x()).arg(fenster_->frameGeometry().y())
                                .arg(fenster_->frameGeometry().width()).arg(fenster_->frameGeometry().height())
                                .arg(frei.width()).arg(frei.height())));
    // Every cell of the grid can be seen: none is squeezed below its text.
    for (int i = 0; i < 9; ++i) {
        QLineEdit* zelle = Zelle(fenster_.get(), i / 3 + 1, i % 3 + 1);
        QVERIFY(zelle->isVisible());
        QVERIFY(zelle->height() >= zelle->fontMetrics().height());
        QVERIFY(zelle->width() >= zelle->fontMetrics().horizontalAdvance(QStringLiteral("DGAE")));
    }
    // Where the form is larger than the window, it scrolls: the fields reached by
    // Tab come into view, down to the report at the bottom.
    auto* rollen = Teil<QScrollArea>(fenster_.get(), QStringLiteral("FlaecheRollen"));
    QVERIFY(rollen);
    Teil<QWidget>(fenster_.get(), QStringLiteral("Vorgaben"))->setFocus();
    for (const char* name : {"Ziffern", "Loesen", "Bericht"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* feld = QApplication::focusWidget();
        QCOMPARE(feld->objectName(), QString::fromLatin1(name));
        QVERIFY2(rollen->viewport()->rect().intersects(QRect(feld->mapTo(rollen->viewport(), QPoint(0, 0)), feld->size())),
                 name);
    }

    // The equations' page: its box and rules are not squeezed below their text.
    Teil<QTabWidget>(fenster_.get(), QStringLiteral("Seiten"))->setCurrentIndex(2);
    auto* box = Teil<QPlainTextEdit>(fenster_.get(), QStringLiteral("Gleichungen"));
    QTRY_VERIFY(box->isVisible());
    QVERIFY(box->viewport()->height() >= 3 * box->fontMetrics().lineSpacing());
    QVERIFY(box->viewport()->width() >= box->fontMetrics().horizontalAdvance(QStringLiteral("ABB:C=DB; E*A=C")));
    auto* basis = Teil<QWidget>(fenster_.get(), QStringLiteral("Basis"));
    QVERIFY(basis->isVisible());
    QVERIFY(basis->height() >= basis->fontMetrics().height());
    for (const char* name : {"GleicheZiffern", "FuehrendeNullen"}) {
        auto* schalter = Teil<QAbstractButton>(fenster_.get(), QString::fromLatin1(name));
        QVERIFY(schalter->isVisible());
        QVERIFY2(schalter->width() >= schalter->fontMetrics().horizontalAdvance(schalter->text().remove(u'&')), name);
    }
    // The manual fits the screen as well.
    QTest::keyClick(fenster_.get(), Qt::Key_F1);
    auto* handbuch = Teil<QWidget>(fenster_.get(), QStringLiteral("Handbuch"));
    QVERIFY(handbuch);
    QTRY_VERIFY(handbuch->isVisible());
    QVERIFY(handbuch->width() <= frei.width() && handbuch->height() <= frei.height());
    QVERIFY(handbuch->width() >= 40 * handbuch->fontMetrics().averageCharWidth());
}

QTEST_MAIN(TDarstellungTest)
#include "tst_darstellung.moc"
