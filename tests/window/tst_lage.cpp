#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "Fensterhilfe.h"
#include "Fensterlage.h"

// Where the window goes: in the middle of the screen's free area; on a screen too
// small for it (large fonts make Qt scale the form up) the window is as large as
// fits, wholly on the screen, and the form scrolls in it.
class TLageTest : public QObject {
    Q_OBJECT

private slots:
    void fensterlage_data();
    void fensterlage();
    void fenstergroesse_data();
    void fenstergroesse();
    void aufDemBildschirm();
};

void TLageTest::fensterlage_data()
{
    QTest::addColumn<QRect>("verfuegbar");
    QTest::addColumn<QSize>("rahmen");
    QTest::addColumn<QPoint>("erwartet");

    QTest::newRow("fits: centred") << QRect(0, 0, 1600, 1000) << QSize(832, 511) << QPoint(384, 244);
    QTest::newRow("fits with its frame, panel at the top")
        << QRect(0, 32, 1280, 992) << QSize(842, 546) << QPoint(219, 255);
    QTest::newRow("second screen to the right") << QRect(1920, 0, 1600, 1000) << QSize(832, 511)
                                                << QPoint(2304, 244);
    QTest::newRow("exactly the size") << QRect(0, 0, 832, 511) << QSize(832, 511) << QPoint(0, 0);
    QTest::newRow("too wide") << QRect(0, 0, 800, 1000) << QSize(832, 511) << QPoint(0, 244);
    QTest::newRow("too high, panel at the top") << QRect(0, 24, 1600, 476) << QSize(832, 511)
                                                << QPoint(384, 24);
    // 1600 × 1000 at 192 dpi: Qt doubles every size, the screen holds 800 × 500.
    QTest::newRow("too large, large fonts") << QRect(0, 0, 800, 500) << QSize(832, 511) << QPoint(0, 0);
    QTest::newRow("too large, screen to the left") << QRect(-800, 30, 800, 470) << QSize(842, 546)
                                                   << QPoint(-800, 30);
}

void TLageTest::fensterlage()
{
    QFETCH(QRect, verfuegbar);
    QFETCH(QSize, rahmen);
    QFETCH(QPoint, erwartet);
    QCOMPARE(Fensterlage(verfuegbar, rahmen), erwartet);
}

void TLageTest::fenstergroesse_data()
{
    QTest::addColumn<QRect>("verfuegbar");
    QTest::addColumn<QSize>("zugabe");
    QTest::addColumn<QSize>("erwartet");

    QTest::newRow("fits") << QRect(0, 0, 1600, 1000) << QSize(10, 35) << QSize(832, 511);
    QTest::newRow("fits exactly with its frame") << QRect(0, 0, 842, 546) << QSize(10, 35) << QSize(832, 511);
    QTest::newRow("too wide") << QRect(0, 0, 800, 1000) << QSize(10, 35) << QSize(790, 511);
    QTest::newRow("too high, panel at the top") << QRect(0, 24, 1600, 476) << QSize(10, 35) << QSize(832, 441);
    QTest::newRow("too large, frame not known yet") << QRect(0, 0, 800, 500) << QSize(0, 0) << QSize(800, 500);
    QTest::newRow("too large, large fonts") << QRect(0, 0, 800, 500) << QSize(4, 4) << QSize(796, 496);
    QTest::newRow("frame larger than the screen") << QRect(0, 0, 20, 20) << QSize(30, 30) << QSize(1, 1);
}

void TLageTest::fenstergroesse()
{
    QFETCH(QRect, verfuegbar);
    QFETCH(QSize, zugabe);
    QFETCH(QSize, erwartet);
    QCOMPARE(Fenstergroesse(verfuegbar, QSize(832, 511), zugabe), erwartet);
}

// The window as it opens on this screen (the tests run it on ordinary screens and
// with the fonts at 144 and 192 dpi): its whole frame in the free area. Where the
// form fits, the window has the form's size; else the form scrolls, and a control
// reached by Tab is scrolled into view.
void TLageTest::aufDemBildschirm()
{
    const std::unique_ptr<TAlphametic> fenster = FensterOeffnen();
    QVERIFY(fenster);
    const QRect frei = fenster->screen()->availableGeometry();
    QTRY_VERIFY(frei.contains(fenster->frameGeometry()));
    const QRect rahmen = fenster->frameGeometry();
    const QString lage = QStringLiteral("frame at %1,%2 %3x%4, free area %5,%6 %7x%8, %9 device pixels per pixel")
                             .arg(rahmen.x()).arg(rahmen.y()).arg(rahmen.width()).arg(rahmen.height())
                             .arg(frei.x()).arg(frei.y()).arg(frei.width()).arg(frei.height())
                             .arg(fenster->devicePixelRatioF());
    qInfo("%s", qPrintable(lage));
    const QSize form(832, 511);
    auto* rollen = Teil<QScrollArea>(fenster.get(), "FlaecheRollen");
    QVERIFY(rollen);
    QCOMPARE(rollen->widget()->size(), form);
    const QSize zugabe = rahmen.size() - fenster->size();
    if (form.width() + zugabe.width() <= frei.width() && form.height() + zugabe.height() <= frei.height()) {
        QCOMPARE(fenster->size(), form);
        QVERIFY(!rollen->horizontalScrollBar()->isVisible());
        QVERIFY(!rollen->verticalScrollBar()->isVisible());
    } else {
        // The window fills the free area along the axis where the form does not fit.
        if (form.width() + zugabe.width() > frei.width())
            QCOMPARE(rahmen.width(), frei.width());
        if (form.height() + zugabe.height() > frei.height())
            QCOMPARE(rahmen.height(), frei.height());
        QVERIFY(fenster->minimumSize() == fenster->maximumSize());
        // The scroll bars reach the whole form.
        const QSize sicht = rollen->viewport()->size();
        QVERIFY2(sicht.width() + rollen->horizontalScrollBar()->maximum() >= form.width(), qPrintable(lage));
        QVERIFY2(sicht.height() + rollen->verticalScrollBar()->maximum() >= form.height(), qPrintable(lage));
    }
    // Tab from the summands to the list (right) and to the button (bottom left):
    // each comes into view, the small ones whole (a list or box shows at least the
    // part with its current line).
    const QStringList folge = {"EditS", "Ausgabe", "Aufgaben", "Button1"};
    Teil<QWidget>(fenster.get(), "SummandenEingabe")->setFocus();
    for (const QString& name : folge) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        const QWidget* teil = QApplication::focusWidget();
        const QRect imBild(teil->mapTo(rollen->viewport(), QPoint(0, 0)), teil->size());
        const QString wo = QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7, ")
                               .arg(name).arg(imBild.x()).arg(imBild.y()).arg(imBild.width()).arg(imBild.height())
                               .arg(rollen->viewport()->width()).arg(rollen->viewport()->height()) + lage;
        QVERIFY2(rollen->viewport()->rect().intersects(imBild), qPrintable(wo));
        if (name == QLatin1String("EditS") || name == QLatin1String("Button1"))
            QVERIFY2(rollen->viewport()->rect().contains(imBild), qPrintable(wo));
    }
}

QTEST_MAIN(TLageTest)
#include "tst_lage.moc"
