/*
 * Drives a TAusgabe with key, mouse, wheel and context menu events and checks what a user would
 * notice: the first visible line, cursor, selection, clipboard, drawn pixels and the accessible
 * text. The view pulls its lines from a TZeilenQuelle, so TZaehlQuelle can pose as billions of
 * lines by computing each when asked. A fresh window is built before each test and data row; the
 * tests then set the content, send events through the shared helpers and compare positions, mostly
 * relative to the number of lines that fit on a page.
 */
#include "Ausgabe.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <climits>
#include <functional>

namespace {

// A report of any length without holding it: line i reads "Zeile i", or
// what a given function makes of i.
class TZaehlQuelle : public TZeilenQuelle {
public:
    // Without a function zeile_ stays empty, which Zeile takes as the sign to use the default
    // text. A given function should return the same text for the same i, as a line may be asked
    // for more than once.
    explicit TZaehlQuelle(qsizetype zahl, std::function<QString(qsizetype)> zeile = {})
        : zahl_(zahl), zeile_(std::move(zeile))
    {
    }
    qsizetype Zeilenzahl() const override { return zahl_; }
    QString Zeile(qsizetype i) const override
    {
        return zeile_ ? zeile_(i) : QStringLiteral("Zeile %1").arg(i);
    }

private:
    qsizetype zahl_;
    std::function<QString(qsizetype)> zeile_;
};

// More lines than an int can count: the view must still reach each of them.
constexpr qsizetype kMilliarden = 5'000'000'000;

// The lines are 5, 4, 5 and 5 characters long; the shorter second one lets the tests see how a
// column is limited.
const QString kVierZeilen = QStringLiteral("Alpha\nBeta\nGamma\nDelta");
// Put on the clipboard before each test. If it is still there after Ctrl+C, the copy without a
// selection left the clipboard alone instead of emptying it.
const QString kLeereAblage = QStringLiteral("(unberührt)");

}  // namespace

class TAusgabeTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and each of its data rows, so no
    // scroll position, selection or source carries over to the next.
    void init();
    void cleanup();

    void grosseQuelleBisZumEnde_data();
    void grosseQuelleBisZumEnde();
    void milliardenZeilenweise();
    void milliardenMitDerBildlaufleiste();
    void tastaturMarkierung_data();
    void tastaturMarkierung();
    void mausMarkierung_data();
    void mausMarkierung();
    void ziehenUeberDenRandBlaettert();
    void mausradUndSeitenweise();
    void allesMarkieren();
    void kontextmenue();
    void kopierenUeberDerGrenze_data();
    void kopierenUeberDerGrenze();
    void leerenUndNeueQuelle();
    void langeZeilenWaagrecht();
    void zugaenglichkeit_data();
    void zugaenglichkeit();
    void tabGibtFokusWeiter();

private:
    void Tasten(const QString& folge);
    QPoint Punkt(qsizetype zeile, qsizetype spalte) const;
    QString KopiertMitStrgC();
    QMenu* KontextmenueOeffnen();
    bool SchriftIn(const QImage& bild, const QRect& feld) const;
    void LetzteZeileUnten(qsizetype zahl);
    void Rad(QWidget* ziel, int winkel);
    QPoint Balkenpunkt(QStyle::SubControl teil) const;

    // Owns the window. The two pointers below are its children, deleted together with it, and are
    // valid from init until cleanup.
    std::unique_ptr<QWidget> fenster_;
    TAusgabe* ausgabe_ = nullptr;
    QLineEdit* danach_ = nullptr;
};

// The view as the window has it, with a box after it in the tab chain.
void TAusgabeTest::init()
{
    fenster_ = std::make_unique<QWidget>();
    fenster_->resize(480, 520);
    ausgabe_ = new TAusgabe(fenster_.get());
    ausgabe_->setObjectName(QStringLiteral("Ausgabe"));
    // The fixed size, with the font size in pixels below, keeps the number of rows independent of
    // the screen's resolution. langeZeilenWaagrecht also relies on the width: short lines must fit
    // and its long one must not.
    ausgabe_->setGeometry(10, 10, 281, 449);
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setPixelSize(16);
    ausgabe_->setFont(schrift);
    // Created after the view, so it follows it in Qt's default tab order; tabGibtFokusWeiter
    // depends on that.
    danach_ = new QLineEdit(fenster_.get());
    danach_->setGeometry(300, 10, 150, 24);
    fenster_->show();
    fenster_->activateWindow();
    // Keyboard focus needs an active window, and the window system grants that asynchronously,
    // hence the waiting here and for the focus below.
    QVERIFY(QTest::qWaitForWindowActive(fenster_.get()));
    ausgabe_->setFocus();
    QTRY_VERIFY(ausgabe_->hasFocus());
    QGuiApplication::clipboard()->setText(kLeereAblage);
}

void TAusgabeTest::cleanup() { fenster_.reset(); }

// Keys like "Shift+Right Ctrl+End", typed into the view one after the other.
void TAusgabeTest::Tasten(const QString& folge)
{
    // Skipping empty parts allows the trailing blank that callers produce by repeating "Up " or
    // "Down ".
    for (const QString& taste : folge.split(u' ', Qt::SkipEmptyParts)) {
        const QKeyCombination k = QKeySequence::fromString(taste)[0];
        // By default a failed check returns from this helper alone: the failure is recorded, but
        // the calling test runs on.
        QVERIFY2(k.key() != Qt::Key_unknown, qPrintable(taste));
        QTest::keyClick(ausgabe_, k.key(), k.keyboardModifiers());
    }
}

// A point in the left part of the character cell at (zeile, spalte), so that
// the nearest position is just before that character.
QPoint TAusgabeTest::Punkt(qsizetype zeile, qsizetype spalte) const
{
    const QRect zelle = ausgabe_->zeichenRechteck(zeile, spalte);
    return {zelle.left() + 1, zelle.center().y()};
}

QString TAusgabeTest::KopiertMitStrgC()
{
    // With nothing selected the text returned is whatever was on the clipboard before, at first
    // kLeereAblage.
    QTest::keyClick(ausgabe_, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

QMenu* TAusgabeTest::KontextmenueOeffnen()
{
    QWidget* flaeche = ausgabe_->viewport();
    const QPoint mitte = flaeche->rect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, mitte, flaeche->mapToGlobal(mitte));
    QCoreApplication::sendEvent(flaeche, &ereignis);
    QMenu* menue = nullptr;
    // QTRY_VERIFY leaves its function with a plain return, which does not compile in one that
    // returns a pointer; the lambda gives it a void function to leave. If no menu appears in time,
    // menue stays null, so callers must check it.
    [&] { QTRY_VERIFY((menue = qobject_cast<QMenu*>(QApplication::activePopupWidget()))); }();
    return menue;
}

// Whether the rendered view has dark (text) pixels inside feld.
bool TAusgabeTest::SchriftIn(const QImage& bild, const QRect& feld) const
{
    // Clipping keeps the pixel access inside the image and lets callers pass areas that reach
    // beyond it; an area wholly outside gives an empty rectangle and false. Widget coordinates are
    // used as pixel coordinates, which holds at a device pixel ratio of 1.
    const QRect bereich = feld.intersected(bild.rect());
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            // Takes a light background with dark text for granted; a dark colour scheme would turn
            // the result round.
            if (qGray(bild.pixel(x, y)) < 128)
                return true;
        }
    }
    return false;
}

// The last line of a content of zahl lines is drawn at the bottom, nothing below it.
void TAusgabeTest::LetzteZeileUnten(qsizetype zahl)
{
    // Holds just when the view is scrolled to its very end: with 20 visible lines of 10,000 the
    // first one must be 9,980.
    QCOMPARE(ausgabe_->ersteSichtbareZeile() + ausgabe_->sichtbareZeilen(), zahl);
    const QImage bild = ausgabe_->viewport()->grab().toImage();
    // Columns 0 to 4 cover the word "Zeile" with which the default lines begin.
    const QRect letzte = ausgabe_->zeichenRechteck(zahl - 1, 0).united(
        ausgabe_->zeichenRechteck(zahl - 1, 4));
    QVERIFY(SchriftIn(bild, letzte));
    // The rectangle is a full image high and so reaches past the lower edge; SchriftIn cuts it
    // down to the strip below the last line.
    QVERIFY(!SchriftIn(bild, QRect(0, letzte.bottom() + 1, bild.width(), bild.height())));
}

// One notch of the wheel (winkel 120 away from the user, -120 towards) over ziel.
void TAusgabeTest::Rad(QWidget* ziel, int winkel)
{
    const QPointF mitte = ziel->rect().center();
    // The pixel distance stays null, so the view has to derive its movement from the angle.
    QWheelEvent rad(mitte, ziel->mapToGlobal(mitte), {}, QPoint(0, winkel), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(ziel, &rad);
}

// The centre of a part of the vertical scroll bar (arrow, page area, handle),
// where the style draws it now.
QPoint TAusgabeTest::Balkenpunkt(QStyle::SubControl teil) const
{
    const QScrollBar* balken = ausgabe_->verticalScrollBar();
    // QScrollBar fills such an option itself, but in a protected method, so the fields are copied
    // here by hand. The handle and the page areas beside it move with the value; a point must
    // therefore be asked for again after each scroll, not kept.
    QStyleOptionSlider option;
    option.initFrom(balken);
    option.subControls = QStyle::SC_All;
    option.orientation = balken->orientation();
    option.minimum = balken->minimum();
    option.maximum = balken->maximum();
    option.sliderPosition = balken->sliderPosition();
    option.sliderValue = balken->value();
    option.singleStep = balken->singleStep();
    option.pageStep = balken->pageStep();
    option.upsideDown = balken->invertedAppearance();
    return balken->style()->subControlRect(QStyle::CC_ScrollBar, &option, teil, balken).center();
}

void TAusgabeTest::grosseQuelleBisZumEnde_data()
{
    QTest::addColumn<qsizetype>("zahl");
    // One count below INT_MAX and one above it, because the scroll bar's value is an int and can
    // stand for single lines in the first case but not in the second.
    QTest::newRow("5 Millionen Zeilen") << qsizetype{5'000'000};
    QTest::newRow("5 Milliarden Zeilen") << kMilliarden;
}

// Ctrl+End shows the last line, however long the content; the scroll bar
// follows to its end and back.
void TAusgabeTest::grosseQuelleBisZumEnde()
{
    QFETCH(qsizetype, zahl);
    ausgabe_->setQuelle(std::make_shared<TZaehlQuelle>(zahl));
    QScrollBar* senkrecht = ausgabe_->verticalScrollBar();
    QCOMPARE(senkrecht->value(), 0);

    Tasten(QStringLiteral("Ctrl+End"));
    QCOMPARE(senkrecht->value(), senkrecht->maximum());
    LetzteZeileUnten(zahl);
    if (zahl <= INT_MAX)  // the bar counts lines one by one while they fit
        QCOMPARE(senkrecht->value(), ausgabe_->ersteSichtbareZeile());

    const QString letzte = QStringLiteral("Zeile %1").arg(zahl - 1);
    // Ctrl+End left the cursor behind the last character, so this selects the whole last line,
    // without a line break.
    Tasten(QStringLiteral("Shift+Home"));
    // The inner parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    QCOMPARE(ausgabe_->cursorStelle(), (TAusgabe::TStelle{zahl - 1, 0}));
    QCOMPARE(ausgabe_->selectedText(), letzte);
    QCOMPARE(KopiertMitStrgC(), letzte);

    Tasten(QStringLiteral("Ctrl+Home Shift+End"));
    QCOMPARE(senkrecht->value(), 0);
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), 0);
    QCOMPARE(ausgabe_->selectedText(), QStringLiteral("Zeile 0"));
}

// Beyond the lines an int can count, the keys and the wheel still move the
// view by single lines and pages, and a selection across such lines is copied.
void TAusgabeTest::milliardenZeilenweise()
{
    const qsizetype zahl = kMilliarden;
    ausgabe_->setQuelle(std::make_shared<TZaehlQuelle>(zahl));
    const qsizetype seite = ausgabe_->sichtbareZeilen();
    // The largest possible first line. With a page of 20 lines it is 5,000,000,000 - 20 =
    // 4,999,999,980.
    const qsizetype letzteErste = zahl - seite;

    Tasten(QStringLiteral("Ctrl+End"));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste);
    Tasten(QString(QStringLiteral("Up ")).repeated(seite));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste - 1);
    QCOMPARE(ausgabe_->cursorStelle().zeile, letzteErste - 1);
    Tasten(QStringLiteral("PgUp"));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste - 1 - seite);
    // The first page leads to letzteErste - 1, where a single line is left to scroll; the second
    // must stop at the end instead of running a full page past it.
    Tasten(QStringLiteral("PgDown PgDown"));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste);

    // The wheel, over the text and over the scroll bar, moves by its usual lines.
    const qsizetype rad = QApplication::wheelScrollLines();
    Rad(ausgabe_->viewport(), 120);
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste - rad);
    Rad(ausgabe_->verticalScrollBar(), 120);
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste - 2 * rad);
    Rad(ausgabe_->viewport(), -120);
    Rad(ausgabe_->verticalScrollBar(), -120);
    // Two notches up were already undone by the two before, so this third one down is surplus and
    // must not move the view beyond the end.
    Rad(ausgabe_->viewport(), -120);
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste);
    LetzteZeileUnten(zahl);

    // A line far beyond 2^31 comes into view with its selection and copy.
    const qsizetype tief = 4'000'000'000;
    Tasten(QStringLiteral("Ctrl+Home"));
    // The first position is the anchor, the second the cursor. From column 2 of one line to column
    // 3 of the next this covers "ile 4000000000", the line break and "Zei".
    ausgabe_->setAuswahl({tief, 2}, {tief + 1, 3});
    QVERIFY(ausgabe_->ersteSichtbareZeile() <= tief);
    QVERIFY(tief + 1 < ausgabe_->ersteSichtbareZeile() + seite);
    QVERIFY(ausgabe_->viewport()->rect().contains(ausgabe_->zeichenRechteck(tief + 1, 3)));
    const QString markiert = QStringLiteral("ile 4000000000\nZei");
    QCOMPARE(ausgabe_->selectedText(), markiert);
    QCOMPARE(KopiertMitStrgC(), markiert);
    // Moves the cursor from column 3 of the lower line to column 3 of the upper, while the anchor
    // stays at column 2; the "i" between them remains.
    Tasten(QStringLiteral("Shift+Up"));
    QCOMPARE(ausgabe_->selectedText(), QStringLiteral("i"));
}

// The scroll bar stands for the whole content: its arrows and page areas move
// by a line and a page, dragging its handle moves in proportion, down to the
// last line.
void TAusgabeTest::milliardenMitDerBildlaufleiste()
{
    const qsizetype zahl = kMilliarden;
    ausgabe_->setQuelle(std::make_shared<TZaehlQuelle>(zahl));
    const qsizetype seite = ausgabe_->sichtbareZeilen();
    const qsizetype letzteErste = zahl - seite;
    QScrollBar* balken = ausgabe_->verticalScrollBar();
    QVERIFY(balken->maximum() > 0);

    QTest::mouseClick(balken, Qt::LeftButton, {}, Balkenpunkt(QStyle::SC_ScrollBarAddLine));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), 1);
    QTest::mouseClick(balken, Qt::LeftButton, {}, Balkenpunkt(QStyle::SC_ScrollBarAddPage));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), 1 + seite);
    QTest::mouseClick(balken, Qt::LeftButton, {}, Balkenpunkt(QStyle::SC_ScrollBarSubLine));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), seite);

    // Dragging the handle to the middle shows the middle of the content ...
    const QPoint griff = Balkenpunkt(QStyle::SC_ScrollBarSlider);
    // Lies 50 pixels below the bar, so the drag pushes the handle to its end whatever the handle's
    // length.
    const QPoint unten(griff.x(), balken->height() + 50);
    QTest::mousePress(balken, Qt::LeftButton, {}, griff);
    QTest::mouseMove(balken, QPoint(griff.x(), balken->height() / 2));
    const double anteil = double(balken->value()) / double(balken->maximum());
    // The range is wide because the arrows, the handle's length and the point where it is gripped
    // shift the value away from exactly one half.
    QVERIFY2(anteil > 0.3 && anteil < 0.7, qPrintable(QString::number(anteil)));
    // Compares the share of the lines with the share of the bar's range; 1e-6 of 5 billion lines
    // allows a difference of about 5,000 lines.
    QVERIFY(qAbs(double(ausgabe_->ersteSichtbareZeile()) / double(letzteErste) - anteil) < 1e-6);
    // ... and to the bottom the last line, which the arrow keys then leave line by line.
    QTest::mouseMove(balken, unten);
    QTest::mouseRelease(balken, Qt::LeftButton, {}, unten);
    QCOMPARE(balken->value(), balken->maximum());
    LetzteZeileUnten(zahl);
    // The bar has at most INT_MAX, about 2.1 billion, steps for 5 billion lines, so one step
    // stands for more than two lines on average. Moving by exactly one line shows that the first
    // line is not simply worked out from the bar's value.
    QTest::mouseClick(balken, Qt::LeftButton, {}, Balkenpunkt(QStyle::SC_ScrollBarSubLine));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste - 1);
    QTest::mouseClick(balken, Qt::LeftButton, {}, Balkenpunkt(QStyle::SC_ScrollBarAddLine));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste);
    // At the end a further click on the arrow must change nothing.
    QTest::mouseClick(balken, Qt::LeftButton, {}, Balkenpunkt(QStyle::SC_ScrollBarAddLine));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste);

    QTest::mouseClick(balken, Qt::LeftButton, {}, Balkenpunkt(QStyle::SC_ScrollBarSubPage));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), letzteErste - seite);
}

void TAusgabeTest::tastaturMarkierung_data()
{
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("markiert");
    QTest::newRow("Zeichen nach rechts") << "Shift+Right Shift+Right Shift+Right" << "Alp";
    // End puts the cursor behind "Alpha". The first step to the right crosses the line break,
    // which counts as one character, and the second takes the "B".
    QTest::newRow("über das Zeilenende") << "End Shift+Right Shift+Right" << "\nB";
    QTest::newRow("Zeile nach unten") << "Shift+Down" << "Alpha\n";
    QTest::newRow("bis zum Zeilenende") << "Down Shift+End" << "Beta";
    QTest::newRow("bis zum Zeilenanfang") << "Down Down End Shift+Home" << "Gamma";
    // The cursor starts behind "Delta" at column 5 and keeps it in "Gamma", but "Beta" ends at
    // column 4. The selection therefore begins at the line break after "Beta".
    QTest::newRow("nach oben, Spalte begrenzt") << "Ctrl+End Shift+Up Shift+Up" << "\nGamma\nDelta";
    // From the start of "Beta" the first step back takes the line break, the second the last "a"
    // of "Alpha".
    QTest::newRow("zurück über den Zeilenanfang") << "Down Shift+Left Shift+Left" << "a\n";
    QTest::newRow("bis zum Textende") << "Down Right Ctrl+Shift+End" << "eta\nGamma\nDelta";
    QTest::newRow("bis zum Textanfang") << "Ctrl+End Ctrl+Shift+Home" << kVierZeilen;
    QTest::newRow("Strg+A") << "Down Ctrl+A" << kVierZeilen;
    // A move without Shift drops the selection, so the clipboard must keep its former text too.
    QTest::newRow("Bewegen hebt auf") << "Shift+Down Right" << "";
}

void TAusgabeTest::tastaturMarkierung()
{
    QFETCH(QString, tasten);
    QFETCH(QString, markiert);
    ausgabe_->setPlainText(kVierZeilen);
    Tasten(tasten);
    QCOMPARE(ausgabe_->selectedText(), markiert);
    QCOMPARE(KopiertMitStrgC(), markiert.isEmpty() ? kLeereAblage : markiert);
}

void TAusgabeTest::mausMarkierung_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QPoint>("von");  // (spalte, zeile)
    QTest::addColumn<QPoint>("bis");
    QTest::addColumn<QString>("markiert");
    // Columns are positions between characters: from 1 to 4 takes characters 1, 2 and 3 of
    // "Alpha".
    QTest::newRow("ziehen in einer Zeile") << "ziehen" << QPoint(1, 0) << QPoint(4, 0) << "lph";
    QTest::newRow("ziehen über Zeilen") << "ziehen" << QPoint(1, 0) << QPoint(3, 2) << "lpha\nBeta\nGam";
    QTest::newRow("ziehen rückwärts") << "ziehen" << QPoint(3, 2) << QPoint(1, 0) << "lpha\nBeta\nGam";
    // Column 4 of "Beta" lies behind its last character, so Punkt asks for a cell that holds no
    // character.
    QTest::newRow("ziehen hinter das Zeilenende") << "ziehen" << QPoint(2, 1) << QPoint(4, 1) << "ta";
    QTest::newRow("Umschaltklick") << "umschalt" << QPoint(1, 1) << QPoint(2, 3) << "eta\nGamma\nDe";
    QTest::newRow("Doppelklick auf ein Wort") << "doppel" << QPoint(2, 2) << QPoint(2, 2) << "Gamma";
    QTest::newRow("Klick hebt auf") << "klick" << QPoint(1, 0) << QPoint(3, 2) << "";
}

void TAusgabeTest::mausMarkierung()
{
    QFETCH(QString, art);
    QFETCH(QPoint, von);
    QFETCH(QPoint, bis);
    QFETCH(QString, markiert);
    ausgabe_->setPlainText(kVierZeilen);
    QWidget* flaeche = ausgabe_->viewport();
    // The data rows store the column in x and the line in y, while Punkt takes the line first.
    const QPoint a = Punkt(von.y(), von.x());
    const QPoint b = Punkt(bis.y(), bis.x());
    if (art == u"ziehen" || art == u"klick") {
        QTest::mousePress(flaeche, Qt::LeftButton, {}, a);
        QTest::mouseMove(flaeche, (a + b) / 2);
        QTest::mouseMove(flaeche, b);
        QTest::mouseRelease(flaeche, Qt::LeftButton, {}, b);
        // Runs after the same drag as "ziehen", so there is a selection for the click to remove.
        if (art == u"klick")
            QTest::mouseClick(flaeche, Qt::LeftButton, {}, b);
    } else if (art == u"umschalt") {
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, a);
        QTest::mouseClick(flaeche, Qt::LeftButton, Qt::ShiftModifier, b);
    } else {
        QTest::mouseClick(flaeche, Qt::LeftButton, {}, a);
        QTest::mouseDClick(flaeche, Qt::LeftButton, {}, a);
    }
    QCOMPARE(ausgabe_->selectedText(), markiert);
    QCOMPARE(KopiertMitStrgC(), markiert.isEmpty() ? kLeereAblage : markiert);
}

void TAusgabeTest::ziehenUeberDenRandBlaettert()
{
    ausgabe_->setQuelle(std::make_shared<TZaehlQuelle>(10'000));
    QWidget* flaeche = ausgabe_->viewport();
    const qsizetype seite = ausgabe_->sichtbareZeilen();
    const QPoint unterhalb(Punkt(0, 0).x(), flaeche->height() + 20);
    QTest::mousePress(flaeche, Qt::LeftButton, {}, Punkt(0, 0));
    QTest::mouseMove(flaeche, unterhalb);
    // No further mouse event is sent while this waits, so the view has to go on scrolling by
    // itself as long as the button is held below its edge.
    QTRY_VERIFY(ausgabe_->ersteSichtbareZeile() > 2 * seite);
    QTest::mouseRelease(flaeche, Qt::LeftButton, {}, unterhalb);

    const TAusgabe::TStelle cursor = ausgabe_->cursorStelle();
    QVERIFY(cursor.zeile >= ausgabe_->ersteSichtbareZeile() + seite - 1);
    QCOMPARE(ausgabe_->ankerStelle(), TAusgabe::TStelle{});
    const QString markiert = ausgabe_->selectedText();
    QVERIFY(markiert.startsWith(QStringLiteral("Zeile 0\nZeile 1\n")));
    QCOMPARE(markiert.count(u'\n'), cursor.zeile);
}

void TAusgabeTest::mausradUndSeitenweise()
{
    ausgabe_->setQuelle(std::make_shared<TZaehlQuelle>(10'000));
    QScrollBar* senkrecht = ausgabe_->verticalScrollBar();
    QWidget* flaeche = ausgabe_->viewport();
    const qsizetype seite = ausgabe_->sichtbareZeilen();

    const QPointF mitte = flaeche->rect().center();
    QWheelEvent rad(mitte, flaeche->mapToGlobal(mitte), {}, QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(flaeche, &rad);
    // 10,000 lines fit an int, so the bar's value is the number of the first visible line.
    QCOMPARE(senkrecht->value(), QApplication::wheelScrollLines());

    Tasten(QStringLiteral("Ctrl+Home PgDown"));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), seite);
    QCOMPARE(ausgabe_->cursorStelle().zeile, seite);

    Tasten(QStringLiteral("Shift+PgDown"));
    QStringList zeilen;
    for (qsizetype i = seite; i < 2 * seite; ++i)
        zeilen << QStringLiteral("Zeile %1").arg(i);
    QCOMPARE(ausgabe_->selectedText(), zeilen.join(u'\n') + u'\n');

    Tasten(QStringLiteral("PgUp PgUp"));
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), 0);
    QCOMPARE(ausgabe_->cursorStelle().zeile, 0);

    // The arrow keys scroll one line once the cursor leaves the view.
    Tasten(QString(QStringLiteral("Down ")).repeated(seite));
    // The rows in view are 0 to seite - 1, and the cursor has reached line seite, one below them.
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), 1);
}

void TAusgabeTest::allesMarkieren()
{
    // With no content there is nothing to select, and the call must cope with that.
    ausgabe_->selectAll();
    QVERIFY(!ausgabe_->hasSelectedText());

    // Both kinds of line ending separate lines and the blank line counts, which makes four; read
    // back, the text has plain "\n" throughout.
    ausgabe_->setPlainText(QStringLiteral("eins\r\nzwei\n\ndrei"));
    QCOMPARE(ausgabe_->zeilenzahl(), 4);
    const QString text = QStringLiteral("eins\nzwei\n\ndrei");
    QCOMPARE(ausgabe_->toPlainText(), text);
    ausgabe_->selectAll();
    QCOMPARE(ausgabe_->selectedText(), text);
    ausgabe_->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void TAusgabeTest::kontextmenue()
{
    ausgabe_->setPlainText(kVierZeilen);
    QMenu* menue = KontextmenueOeffnen();
    QVERIFY(menue);
    const QList<QAction*> aktionen = menue->actions();
    QCOMPARE(aktionen.size(), 2);
    QCOMPARE(aktionen[0]->text(), QStringLiteral("Kopieren"));
    QCOMPARE(aktionen[1]->text(), QStringLiteral("Alles markieren"));
    // Nothing is selected yet, so copying is disabled; once everything is selected, the menu
    // opened next must offer it.
    QVERIFY(!aktionen[0]->isEnabled());
    QVERIFY(aktionen[1]->isEnabled());

    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(aktionen[1]).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(ausgabe_->selectedText(), kVierZeilen);

    menue = KontextmenueOeffnen();
    QVERIFY(menue);
    // value(0) gives null for an empty list instead of failing an assertion, and the check below
    // covers that.
    QAction* kopieren = menue->actions().value(0);
    QVERIFY(kopieren && kopieren->isEnabled());
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(kopieren).center());
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), kVierZeilen);
}

void TAusgabeTest::kopierenUeberDerGrenze_data()
{
    QTest::addColumn<qsizetype>("zeilen");
    QTest::addColumn<qsizetype>("grenze");
    QTest::newRow("kleine Grenze") << qsizetype{100} << qsizetype{50};
    QTest::newRow("5 Millionen Zeilen, übliche Grenze")
        << qsizetype{5'000'000} << TAusgabe::StandardKopiergrenze;
    QTest::newRow("5 Milliarden Zeilen") << kMilliarden << qsizetype{100'000};
}

// Copying more than the cap puts the whole lines that fit on the clipboard
// and says so in a message box.
void TAusgabeTest::kopierenUeberDerGrenze()
{
    QFETCH(qsizetype, zeilen);
    QFETCH(qsizetype, grenze);
    ausgabe_->setQuelle(std::make_shared<TZaehlQuelle>(zeilen));
    ausgabe_->setKopiergrenze(grenze);

    QString meldung;
    QTimer waechter;
    // A modal box can hold up the key press that opened it until it is closed. The timer also
    // fires in the box's own event loop, notes the text and closes it, so it must be running
    // before the copy.
    connect(&waechter, &QTimer::timeout, this, [&meldung] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            meldung = box->text();
            box->accept();
        }
    });
    waechter.start(10);
    Tasten(QStringLiteral("Ctrl+A"));
    const QString kopiert = KopiertMitStrgC();
    waechter.stop();

    QVERIFY(kopiert.size() <= grenze);
    const qsizetype kopierteZeilen = kopiert.count(u'\n') + 1;
    QVERIFY(kopierteZeilen < zeilen);
    QVERIFY(kopiert.startsWith(QStringLiteral("Zeile 0\nZeile 1\n")));
    QVERIFY(kopiert.endsWith(QStringLiteral("\nZeile %1").arg(kopierteZeilen - 1)));
    // The next line with its break would exceed the cap, so no line that still fits was left out.
    QVERIFY(kopiert.size() + 1 + QStringLiteral("Zeile %1").arg(kopierteZeilen).size() > grenze);
    // The numbers are expected without group separators, as in "von 5000000".
    QVERIFY2(meldung.contains(QStringLiteral("%1 von %2").arg(kopierteZeilen).arg(zeilen)),
             qPrintable(meldung));
}

void TAusgabeTest::leerenUndNeueQuelle()
{
    ausgabe_->setQuelle(std::make_shared<TZaehlQuelle>(10'000));
    // Scrolls and selects first, so that the checks after the new content can tell a reset from a
    // state that was never changed.
    Tasten(QStringLiteral("PgDown PgDown Shift+Down"));
    QVERIFY(ausgabe_->hasSelectedText());
    QVERIFY(ausgabe_->ersteSichtbareZeile() > 0);

    ausgabe_->setPlainText(kVierZeilen);
    QCOMPARE(ausgabe_->ersteSichtbareZeile(), 0);
    QVERIFY(!ausgabe_->hasSelectedText());
    QCOMPARE(ausgabe_->cursorStelle(), TAusgabe::TStelle{});
    QCOMPARE(ausgabe_->toPlainText(), kVierZeilen);

    Tasten(QStringLiteral("Ctrl+A"));
    ausgabe_->clear();
    // A cleared view has no line at all, not one empty line.
    QCOMPARE(ausgabe_->zeilenzahl(), 0);
    QVERIFY(!ausgabe_->hasSelectedText());
    QCOMPARE(ausgabe_->toPlainText(), QString());
    QCOMPARE(ausgabe_->verticalScrollBar()->maximum(), 0);
    // Without lines there is no last line to go to; the keys must neither fail nor select
    // anything.
    Tasten(QStringLiteral("Ctrl+End Shift+Up"));
    QCOMPARE(ausgabe_->selectedText(), QString());
    QVERIFY(!SchriftIn(ausgabe_->viewport()->grab().toImage(), ausgabe_->viewport()->rect()));
}

// The horizontal range covers the widest line, also one that first comes into
// view deep in a long report, and the cursor keeps the view on its column.
void TAusgabeTest::langeZeilenWaagrecht()
{
    // 6 + 60 + 4 = 70 characters, wider than the view.
    const QString lang = QStringLiteral("Anfang") + QString(60, u'-') + QStringLiteral("Ende");
    const qsizetype tief = 5000;
    ausgabe_->setQuelle(std::make_shared<TZaehlQuelle>(10'000, [&lang, tief](qsizetype i) {
        return i == tief ? lang : QStringLiteral("Zeile %1").arg(i);
    }));
    QScrollBar* waagrecht = ausgabe_->horizontalScrollBar();
    // The long line has not come into view yet, so the range is still that of the short lines.
    QCOMPARE(waagrecht->maximum(), 0);

    // An empty selection merely moves the cursor and brings line tief into view, which must widen
    // the range; at column 0 there is no reason yet to scroll sideways.
    ausgabe_->setAuswahl({tief, 0}, {tief, 0});
    QVERIFY(waagrecht->maximum() > 0);
    QCOMPARE(waagrecht->value(), 0);

    Tasten(QStringLiteral("Shift+End"));
    QCOMPARE(ausgabe_->selectedText(), lang);
    QVERIFY(waagrecht->value() > 0);
    // The last character is visible and the first one, checked below, is not: the view has moved
    // sideways instead of growing.
    const QRect ende = ausgabe_->zeichenRechteck(tief, lang.size() - 1);
    QVERIFY(ausgabe_->viewport()->rect().contains(ende));
    QVERIFY(!ausgabe_->viewport()->rect().contains(ausgabe_->zeichenRechteck(tief, 0)));

    Tasten(QStringLiteral("Home"));
    QCOMPARE(waagrecht->value(), 0);
}

void TAusgabeTest::zugaenglichkeit_data()
{
    QTest::addColumn<qsizetype>("zahl");
    QTest::addColumn<qsizetype>("start");  // line of the cursor before the keys
    QTest::newRow("am Anfang") << qsizetype{10'000} << qsizetype{0};
    // 2^32 is 4,294,967,296, so a line number cut to 32 bits would show up as a wrong line.
    QTest::newRow("jenseits von 2^32 Zeilen") << kMilliarden << qsizetype{4'500'000'000};
}

// Assistive technology sees a read-only multi-line text holding the lines on
// screen, with the selection and cursor in it, and can set them.
void TAusgabeTest::zugaenglichkeit()
{
    QFETCH(qsizetype, zahl);
    QFETCH(qsizetype, start);
    ausgabe_->setAccessibleName(QStringLiteral("Ausgabe der Lösungen"));
    ausgabe_->setQuelle(std::make_shared<TZaehlQuelle>(zahl));
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ausgabe_);
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::EditableText);
    QVERIFY(zugang->state().readOnly);
    QVERIFY(zugang->state().multiLine);
    QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Ausgabe der Lösungen"));
    QAccessibleTextInterface* text = zugang->textInterface();
    QVERIFY(text);

    ausgabe_->setAuswahl({start, 0}, {start, 0});
    // Starts the selection at column 0 one page further down and ends it behind the first
    // character of the next line, so it spans a line break within the visible lines.
    Tasten(QStringLiteral("PgDown Shift+Down Shift+Right"));
    const qsizetype erste = ausgabe_->ersteSichtbareZeile();
    QVERIFY(erste > start);
    const QString oben = QStringLiteral("Zeile %1\n").arg(erste);
    const int obenLaenge = static_cast<int>(oben.size());
    QVERIFY(zugang->text(QAccessible::Value).startsWith(oben));
    // The interface counts characters in int, which could not number billions of lines; its
    // offsets therefore start at the first visible line.
    QCOMPARE(text->characterCount(), zugang->text(QAccessible::Value).size());
    int anfang = -1;
    int ende = -1;
    text->selection(0, &anfang, &ende);
    QVERIFY(anfang < ende);
    QCOMPARE(text->text(anfang, ende), ausgabe_->selectedText());
    // The selection was made forwards, so the cursor is at its end.
    QCOMPARE(text->cursorPosition(), ende);

    // Offset 6 skips "Zeile " and obenLaenge - 1 stops before the line break, leaving the digits:
    // for "Zeile 20" that is 6 to 8, the text "20".
    text->setSelection(0, 6, obenLaenge - 1);
    QCOMPARE(ausgabe_->selectedText(), QString::number(erste));
    // The offset just after the first line's break is column 0 of the second visible line.
    text->setCursorPosition(obenLaenge);
    QCOMPARE(ausgabe_->cursorStelle(), (TAusgabe::TStelle{erste + 1, 0}));
    QVERIFY(!ausgabe_->hasSelectedText());
}

void TAusgabeTest::tabGibtFokusWeiter()
{
    ausgabe_->setPlainText(kVierZeilen);
    // Takes the focus away first, so the click on the view has to win it back before Tab can hand
    // it on.
    danach_->setFocus();
    QTRY_VERIFY(danach_->hasFocus());
    QTest::mouseClick(ausgabe_->viewport(), Qt::LeftButton, {}, Punkt(1, 1));
    QTRY_VERIFY(ausgabe_->hasFocus());
    QTest::keyClick(ausgabe_, Qt::Key_Tab);
    QTRY_VERIFY(danach_->hasFocus());
}

// Creates a full QApplication, which the widgets, menus and message boxes here need, so unlike the
// start-up test this one depends on a usable platform plugin.
QTEST_MAIN(TAusgabeTest)
#include "tst_ausgabe.moc"
