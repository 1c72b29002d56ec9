#include <QScreen>
#include <QtTest>
#include <memory>

#include "Fensterhilfe.h"
#include "Fensterlage.h"

// Where the window goes: in the middle of the screen's free area, and on a screen
// too small for it (large fonts make Qt scale the fixed window up) with its title
// bar on the screen.
class TLageTest : public QObject {
    Q_OBJECT

private slots:
    void fensterlage_data();
    void fensterlage();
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

// The window as it opens on this screen (the tests run it on ordinary screens and
// on one with the fonts at 192 dpi): its whole frame in the free area where it
// fits, else its top left corner, with the title bar, at the area's corner.
void TLageTest::aufDemBildschirm()
{
    const std::unique_ptr<TAlphametic> fenster = FensterOeffnen();
    QVERIFY(fenster);
    const QRect frei = fenster->screen()->availableGeometry();
    const QRect rahmen = fenster->frameGeometry();
    const QString lage = QStringLiteral("frame at %1,%2 %3x%4, free area %5,%6 %7x%8, %9 device pixels per pixel")
                             .arg(rahmen.x()).arg(rahmen.y()).arg(rahmen.width()).arg(rahmen.height())
                             .arg(frei.x()).arg(frei.y()).arg(frei.width()).arg(frei.height())
                             .arg(fenster->devicePixelRatioF());
    qInfo("%s", qPrintable(lage));
    QCOMPARE(fenster->size(), QSize(832, 511));
    if (rahmen.width() <= frei.width() && rahmen.height() <= frei.height()) {
        QVERIFY2(frei.contains(rahmen), qPrintable(lage));
    } else {
        QVERIFY2(rahmen.left() >= frei.left() && rahmen.top() >= frei.top(), qPrintable(lage));
        QVERIFY2(frei.contains(rahmen.topLeft()), qPrintable(lage));
        if (rahmen.width() > frei.width())
            QCOMPARE(rahmen.left(), frei.left());
        if (rahmen.height() > frei.height())
            QCOMPARE(rahmen.top(), frei.top());
    }
}

QTEST_MAIN(TLageTest)
#include "tst_lage.moc"
