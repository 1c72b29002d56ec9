/*
 * Shows read-only text by asking a shared line source for single lines when they are measured,
 * painted or copied, so a very long report need not exist as one string. New content ends in
 * `Leeren`, which must fix the line count before anything is measured or scrolled. The first line
 * on screen is held as a line number; keys, wheel, dragging and scroll bar change it through
 * `ErsteSetzen`, and the bar is then set to match. Anchor and cursor form the selection, and a
 * change to it is signalled so that the actions and assistive technology follow. Positions are
 * line and column pairs throughout, turned into pixels with the current font.
 */
#include "Ausgabe.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

const QString kKopieren = QStringLiteral("Kopieren");
const QString kAllesMarkieren = QStringLiteral("Alles markieren");
const QString kGekuerztTitel = QStringLiteral("Kopieren");
const QString kGekuerztText = QString::fromUtf8(
    "Die Markierung ist zu groß für die Zwischenablage.\n"
    "Kopiert wurden die ersten %1 von %2 Zeilen.");

constexpr int kRand = 3;          // blank pixels left of the text
constexpr int kOben = 1;          // blank pixels above the first line
constexpr qsizetype kProbe = 1000;  // lines measured at each end of a new content
constexpr int kZiehTakt = 50;     // ms between scroll steps while dragging outside

// Line counts and pixel positions are computed in qsizetype, while Qt's geometry, scroll bars and
// accessibility take int. Values outside the int range stop at its ends instead of wrapping round
// to the other sign.
int AlsInt(qsizetype wert) { return static_cast<int>(std::clamp<qsizetype>(wert, INT_MIN, INT_MAX)); }

bool IstWortzeichen(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// What assistive technology reads of the view: a read-only multi-line text.
// Its text is the lines on screen, joined by '\n', since a report can be far
// too long to hand over whole; offsets count in that text.
class TAusgabeZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TAusgabeZugang(TAusgabe* ausgabe) : QAccessibleWidget(ausgabe, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.multiLine = true;
        zustand.selectableText = true;
        return zustand;
    }
    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Value ? Sichttext() : QAccessibleWidget::text(art);
    }
    // Qt asks here for the text interface. Without this branch `textInterface()` would give null,
    // and `ZugangAuswahlMelden` uses its result without a check.
    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    void selection(int index, int* anfang, int* ende) const override
    {
        *anfang = *ende = 0;
        if (index != 0)
            return;
        // Anchor and cursor may stand in either order, so the smaller comes first. `Versatz` pulls
        // both ends onto the screen text, so a selection lying wholly above or below the view
        // gives two equal offsets and `selectionCount` reports 0.
        const TAusgabe::TStelle anker = Ausgabe()->ankerStelle();
        const TAusgabe::TStelle cursor = Ausgabe()->cursorStelle();
        *anfang = Versatz(std::min(anker, cursor));
        *ende = Versatz(std::max(anker, cursor));
    }
    int selectionCount() const override
    {
        int anfang = 0;
        int ende = 0;
        selection(0, &anfang, &ende);
        return anfang < ende ? 1 : 0;
    }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    // Sets anchor and cursor to the same place, which leaves an empty selection. The place is
    // taken through the offset on screen, so a cursor outside the view ends up at the nearer end
    // of the visible text.
    void removeSelection(int /*index*/) override { setCursorPosition(cursorPosition()); }
    void setSelection(int /*index*/, int anfang, int ende) override
    {
        Ausgabe()->setAuswahl(Stelle(anfang), Stelle(ende));
    }
    int cursorPosition() const override { return Versatz(Ausgabe()->cursorStelle()); }
    void setCursorPosition(int position) override
    {
        Ausgabe()->setAuswahl(Stelle(position), Stelle(position));
    }
    QString text(int anfang, int ende) const override { return Sichttext().mid(anfang, ende - anfang); }
    int characterCount() const override { return AlsInt(Sichttext().size()); }
    QRect characterRect(int position) const override
    {
        const TAusgabe::TStelle stelle = Stelle(position);
        const QRect zelle = Ausgabe()->zeichenRechteck(stelle.zeile, stelle.spalte);
        return {Ausgabe()->viewport()->mapToGlobal(zelle.topLeft()), zelle.size()};
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        const QPoint lokal = Ausgabe()->viewport()->mapFromGlobal(punkt);
        // Points outside the viewport give -1. The check is needed because `stelleBei` clamps each
        // point to some line and would report a position for them too.
        return Ausgabe()->viewport()->rect().contains(lokal) ? Versatz(Ausgabe()->stelleBei(lokal)) : -1;
    }
    void scrollToSubstring(int /*anfang*/, int /*ende*/) override {}  // the text is what is on screen
    // The text has a single format, so the range with equal attributes is the whole text on screen
    // and the attribute list is empty.
    QString attributes(int /*position*/, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    TAusgabe* Ausgabe() const { return static_cast<TAusgabe*>(widget()); }
    qsizetype Erste() const { return Ausgabe()->ersteSichtbareZeile(); }
    // Counts the whole lines on screen, without one cut off at the lower edge, and fewer when the
    // content ends earlier. Empty content gives 0, and the loops over the visible lines then do
    // nothing.
    qsizetype Anzahl() const
    {
        return std::min(Ausgabe()->sichtbareZeilen(), Ausgabe()->zeilenzahl() - Erste());
    }
    QString Sichttext() const
    {
        QStringList zeilen;
        for (qsizetype k = 0; k < Anzahl(); ++k)
            zeilen << Ausgabe()->zeile(Erste() + k);
        return zeilen.join(u'\n');
    }
    // Offset of a position in the text on screen; positions above it give 0,
    // positions below it the end.
    int Versatz(TAusgabe::TStelle stelle) const
    {
        if (stelle.zeile < Erste())
            return 0;
        if (stelle.zeile >= Erste() + Anzahl())
            return characterCount();
        // Each earlier line counts its length plus one for the '\n'. With "abc" and "de" on
        // screen, column 1 of the second line is offset 3 + 1 + 1 = 5.
        qsizetype versatz = 0;
        for (qsizetype i = Erste(); i < stelle.zeile; ++i)
            versatz += Ausgabe()->zeile(i).size() + 1;
        return AlsInt(versatz + std::min(stelle.spalte, Ausgabe()->zeile(stelle.zeile).size()));
    }
    TAusgabe::TStelle Stelle(int versatz) const
    {
        // Reverses `Versatz`: for "abc" and "de", offset 5 is beyond the 3 of the first line, so 4
        // is taken off and column 1 of the second line remains. Offset 3 still belongs to the
        // first line, as its end.
        qsizetype rest = std::max(0, versatz);
        for (qsizetype k = 0; k < Anzahl(); ++k) {
            const qsizetype laenge = Ausgabe()->zeile(Erste() + k).size();
            if (rest <= laenge)
                return {Erste() + k, rest};
            rest -= laenge + 1;
        }
        // An offset past the text means the end of the last visible line. With empty content the
        // line is -1, for which `zeile` gives an empty string and `setAuswahl` falls back to the
        // start.
        const qsizetype letzte = Erste() + Anzahl() - 1;
        return {letzte, Ausgabe()->zeile(letzte).size()};
    }
};

// Qt calls the factory for objects of other classes as well; null leaves those to the other
// factories.
QAccessibleInterface* AusgabeZugangBauen(const QString& klasse, QObject* objekt)
{
    auto* ausgabe = qobject_cast<TAusgabe*>(objekt);
    return ausgabe && klasse == QLatin1String(TAusgabe::staticMetaObject.className())
               ? new TAusgabeZugang(ausgabe)
               : nullptr;
}

}  // namespace

TAusgabe::TAusgabe(QWidget* parent) : QAbstractScrollArea(parent)
{
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setPixelSize(16);
    setFont(schrift);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TAusgabe::BalkenBewegt);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TAusgabe::BalkenAktion);
    // Wheel events over the bar go to the bar itself and not to `wheelEvent`, so the filter is
    // what lets `RadInZeilen` see them.
    verticalScrollBar()->installEventFilter(this);
    // A static initialised by a call runs once per process, so further views do not install the
    // same factory again.
    static const bool zugangAngemeldet = [] {
        QAccessible::installFactory(&AusgabeZugangBauen);
        return true;
    }();
    Q_UNUSED(zugangAngemeldet);
    createAktionen();
    BereicheSetzen();
}

void TAusgabe::createAktionen()
{
    kopieren_ = new QAction(kKopieren, this);
    kopieren_->setObjectName(QStringLiteral("Kopieren"));
    kopieren_->setShortcut(QKeySequence::Copy);
    // The shortcut works only while this view has the focus, so the same keys keep their meaning
    // in other widgets of the window.
    kopieren_->setShortcutContext(Qt::WidgetShortcut);
    connect(kopieren_, &QAction::triggered, this, &TAusgabe::copy);
    addAction(kopieren_);

    allesMarkieren_ = new QAction(kAllesMarkieren, this);
    allesMarkieren_->setObjectName(QStringLiteral("AllesMarkieren"));
    allesMarkieren_->setShortcut(QKeySequence::SelectAll);
    allesMarkieren_->setShortcutContext(Qt::WidgetShortcut);
    connect(allesMarkieren_, &QAction::triggered, this, &TAusgabe::selectAll);
    addAction(allesMarkieren_);

    connect(this, &TAusgabe::auswahlGeaendert, this, &TAusgabe::AktionenNachfuehren);
    connect(this, &TAusgabe::auswahlGeaendert, this, &TAusgabe::ZugangAuswahlMelden);
    // No signal has been emitted yet, so the enabled states for the empty view are set directly.
    AktionenNachfuehren();
}

void TAusgabe::ZugangAuswahlMelden()
{
    // Building the offsets fetches the visible lines from the source, so this work is skipped
    // while no assistive technology is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(this)->textInterface();
    QAccessibleTextCursorEvent cursor(this, text->cursorPosition());
    QAccessible::updateAccessibility(&cursor);
    int anfang = 0;
    int ende = 0;
    text->selection(0, &anfang, &ende);
    QAccessibleTextSelectionEvent auswahl(this, anfang, ende);
    QAccessible::updateAccessibility(&auswahl);
}

void TAusgabe::ZugangSichtMelden()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent sicht(this, QAccessible::VisibleDataChanged);
    QAccessible::updateAccessibility(&sicht);
}

void TAusgabe::AktionenNachfuehren()
{
    kopieren_->setEnabled(hasSelectedText());
    // This depends on the content and not on the selection. It stays right because `Leeren` emits
    // `auswahlGeaendert` for each new content, even if the selection was empty before and after.
    allesMarkieren_->setEnabled(zeilenzahl_ > 0);
}

void TAusgabe::setQuelle(std::shared_ptr<const TZeilenQuelle> quelle)
{
    // The view shares ownership, so the source lives at least as long as it is shown. A null
    // source is allowed and counts as empty content.
    quelle_ = std::move(quelle);
    Leeren();
}

void TAusgabe::setPlainText(const QString& text)
{
    // Splitting an empty text would give one empty line, whereas the view should have none. A text
    // that ends in '\n' does keep its empty last line: "a\r\nb\n" becomes "a", "b" and "".
    if (text.isEmpty()) {
        clear();
        return;
    }
    QStringList zeilen = text.split(u'\n');
    for (QString& z : zeilen) {
        if (z.endsWith(u'\r'))
            z.chop(1);
    }
    setQuelle(std::make_shared<TTextZeilen>(std::move(zeilen)));
}

void TAusgabe::clear()
{
    quelle_.reset();
    Leeren();
}

// Resets view and selection for a new content of quelle_.
void TAusgabe::Leeren()
{
    // The count is read once here and then bounds each access through `zeile`. A source whose
    // number of lines changes has to be set again for the view to notice.
    zeilenzahl_ = quelle_ ? std::max<qsizetype>(0, quelle_->Zeilenzahl()) : 0;
    anker_ = cursor_ = TStelle{};
    erste_ = 0;
    radRest_ = 0;
    ziehen_ = false;
    ziehTimer_.stop();
    // The width only grows while a content is shown, so it has to start from 0 here or the
    // horizontal range of the previous content would remain. For short contents the two measured
    // ranges overlap, which costs time but changes nothing.
    breite_ = 0;
    BreiteNachfuehren(0, kProbe);
    BreiteNachfuehren(zeilenzahl_ - kProbe, zeilenzahl_);
    // `BreiteNachfuehren` updates the ranges only when the width has grown. The call is needed for
    // contents without width, such as none at all, where the vertical range must still shrink.
    BereicheSetzen();
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    ZugangSichtMelden();
    emit auswahlGeaendert();
}

qsizetype TAusgabe::zeilenzahl() const { return zeilenzahl_; }

QString TAusgabe::zeile(qsizetype i) const
{
    // Out-of-range lines give an empty string instead of reaching the source. Callers rely on
    // this, for example when they ask for the cursor's line while there is no content.
    return quelle_ && i >= 0 && i < zeilenzahl_ ? quelle_->Zeile(i) : QString();
}

qsizetype TAusgabe::Zeilenlaenge(qsizetype zeile) const { return this->zeile(zeile).size(); }

// The text from von to bis (von <= bis), lines joined by '\n'. Stops before the
// first line that would take the text beyond kopiergrenze_ characters and
// stores the number of lines left out in *fehlendeZeilen.
QString TAusgabe::Ausschnitt(TStelle von, TStelle bis, qsizetype* fehlendeZeilen) const
{
    *fehlendeZeilen = 0;
    QString text;
    for (qsizetype i = von.zeile; i <= bis.zeile; ++i) {
        const QString z = zeile(i);
        const qsizetype a = i == von.zeile ? std::min(von.spalte, z.size()) : 0;
        const qsizetype b = i == bis.zeile ? std::min(bis.spalte, z.size()) : z.size();
        const qsizetype trenner = i > von.zeile ? 1 : 0;
        if (text.size() + trenner + (b - a) > kopiergrenze_) {
            *fehlendeZeilen = bis.zeile - i + 1;
            break;
        }
        if (trenner != 0)
            text += u'\n';
        text += QStringView(z).sliced(a, b - a);
    }
    // Appending line by line reserves spare capacity, which can be large for a long text; it is
    // given back before the text is handed on.
    text.squeeze();
    return text;
}

QString TAusgabe::toPlainText() const
{
    if (zeilenzahl_ == 0)
        return {};
    qsizetype fehlend = 0;
    // The copy limit applies here as well, so a long content comes back cut at a line end; the
    // number of lines left out is dropped.
    return Ausschnitt({}, {zeilenzahl_ - 1, Zeilenlaenge(zeilenzahl_ - 1)}, &fehlend);
}

QString TAusgabe::selectedText() const
{
    qsizetype fehlend = 0;
    const auto [von, bis] = std::minmax(anker_, cursor_);
    return von == bis ? QString() : Ausschnitt(von, bis, &fehlend);
}

void TAusgabe::selectAll()
{
    if (zeilenzahl_ == 0)
        return;
    // Set directly and not through `setAuswahl`, which would scroll to the cursor and so move the
    // view to the end of the text.
    anker_ = {};
    cursor_ = {zeilenzahl_ - 1, Zeilenlaenge(zeilenzahl_ - 1)};
    viewport()->update();
    emit auswahlGeaendert();
}

void TAusgabe::copy() const
{
    const auto [von, bis] = std::minmax(anker_, cursor_);
    if (von == bis)
        return;
    qsizetype fehlend = 0;
    QGuiApplication::clipboard()->setText(Ausschnitt(von, bis, &fehlend));
    if (fehlend == 0)
        return;
    const qsizetype alle = bis.zeile - von.zeile + 1;
    QMessageBox hinweis(QMessageBox::Information, kGekuerztTitel,
                        kGekuerztText.arg(alle - fehlend).arg(alle), QMessageBox::Ok, window());
    hinweis.setObjectName(QStringLiteral("KopierenHinweis"));
    hinweis.exec();
}

// At least 1, because the height is used as a divisor.
qsizetype TAusgabe::Zeilenhoehe() const { return std::max(1, fontMetrics().lineSpacing()); }

qsizetype TAusgabe::ersteSichtbareZeile() const { return erste_; }

qsizetype TAusgabe::sichtbareZeilen() const
{
    // Only whole lines count: a viewport 100 pixels high with lines of 18 gives 99 / 18 = 5. The
    // minimum of 1 keeps paging moving and the cursor reachable in a view lower than a line.
    return std::max<qsizetype>(1, (viewport()->height() - kOben) / Zeilenhoehe());
}

int TAusgabe::SpaltenX(const QString& text, qsizetype spalte) const
{
    // Measures the text up to the column as one run, which also holds for a font whose characters
    // differ in width. A column past the end counts as the end.
    return fontMetrics().horizontalAdvance(text, AlsInt(std::min(spalte, text.size())));
}

QRect TAusgabe::zeichenRechteck(qsizetype zeile, qsizetype spalte) const
{
    const QString text = this->zeile(zeile);
    const int x = kRand - horizontalScrollBar()->value() + SpaltenX(text, spalte);
    // At the end of a line there is no character to measure, so the box gets the width of a space
    // and still has an extent there.
    const int breite = spalte < text.size()
                           ? SpaltenX(text, spalte + 1) - SpaltenX(text, spalte)
                           : fontMetrics().horizontalAdvance(u' ');
    const qsizetype y = kOben + (zeile - ersteSichtbareZeile()) * Zeilenhoehe();
    return {x, AlsInt(y), breite, AlsInt(Zeilenhoehe())};
}

// Keeps the vertical range in lines (first line on top) and the horizontal one
// in pixels of the widest line seen so far. In pixels the vertical range would
// overflow int for a report of tens of millions of lines; in lines it holds
// INT_MAX first-line positions, and a longer report (a report can have billions
// of lines) gives each step of the bar schritt_ lines, so the bar maps the
// first line in proportion onto its range.
void TAusgabe::BereicheSetzen()
{
    const qsizetype seite = sichtbareZeilen();
    const qsizetype letzte = LetzteErste();
    // Division rounded up, written with the remainder so that no sum can overflow. A last first
    // line of 5,000,000,000 gives 2 with a remainder, so 3 lines per step and a bar maximum of
    // 1,666,666,666.
    schritt_ = std::max<qsizetype>(1, letzte / INT_MAX + (letzte % INT_MAX != 0 ? 1 : 0));
    // A taller view or a larger step of lines per page can leave the old first line too far down;
    // it moves up so that the last line stays at the bottom.
    if (erste_ > letzte) {
        erste_ = letzte;
        viewport()->update();
        ZugangSichtMelden();
    }
    QScrollBar* senkrecht = verticalScrollBar();
    // A new range can make Qt change the bar's value and signal it. The flag makes `BalkenBewegt`
    // ignore that, so the first line is not overwritten by a value rounded to a step.
    balkenStellen_ = true;
    senkrecht->setRange(0, Balkenwert(letzte));
    senkrecht->setPageStep(AlsInt(std::max<qsizetype>(1, seite / schritt_)));
    balkenStellen_ = false;
    BalkenStellen();
    QScrollBar* waagrecht = horizontalScrollBar();
    waagrecht->setRange(0, std::max(0, breite_ + 2 * kRand - viewport()->width()));
    waagrecht->setPageStep(viewport()->width());
    waagrecht->setSingleStep(std::max(1, fontMetrics().horizontalAdvance(u' ')));
}

// The first line on top when the last line is at the bottom.
qsizetype TAusgabe::LetzteErste() const { return std::max<qsizetype>(0, zeilenzahl_ - sichtbareZeilen()); }

// The scroll bar value for a first line: a step of the bar covers schritt_
// lines, so several first lines share a value; the last one has the maximum.
int TAusgabe::Balkenwert(qsizetype erste) const { return AlsInt(erste / schritt_); }

// Scrolls so that line erste (clamped) is on top.
void TAusgabe::ErsteSetzen(qsizetype erste)
{
    erste = std::clamp<qsizetype>(erste, 0, LetzteErste());
    if (erste != erste_) {
        erste_ = erste;
        // One line more than the page is measured, since a line cut off at the lower edge is
        // painted too.
        BreiteNachfuehren(erste_, erste_ + sichtbareZeilen() + 1);
        viewport()->update();
        ZugangSichtMelden();
    }
    BalkenStellen();
}

void TAusgabe::BalkenStellen()
{
    balkenStellen_ = true;
    verticalScrollBar()->setValue(Balkenwert(erste_));
    balkenStellen_ = false;
}

// The user moved the scroll bar to a value of its own (dragging the handle,
// clicking with the absolute-position button, its context menu's "scroll
// here"): the view shows the first line of that step, the last line at the end.
void TAusgabe::BalkenBewegt(int wert)
{
    if (balkenStellen_ || wert == Balkenwert(erste_))
        return;
    const qsizetype letzte = LetzteErste();
    ErsteSetzen(wert >= Balkenwert(letzte) ? letzte : qsizetype{wert} * schritt_);
}

// The scroll bar's arrows, page areas and ends move by lines and pages of the
// content, also when a step of the bar covers several lines. Qt applies an
// action's value after this slot; ErsteSetzen has already set the bar to the
// value that belongs to the new first line.
void TAusgabe::BalkenAktion(int aktion)
{
    const qsizetype seite = sichtbareZeilen();
    switch (aktion) {
    case QAbstractSlider::SliderSingleStepAdd:
        ErsteSetzen(erste_ + 1);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        ErsteSetzen(erste_ - 1);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        ErsteSetzen(erste_ + seite);
        break;
    case QAbstractSlider::SliderPageStepSub:
        ErsteSetzen(erste_ - seite);
        break;
    case QAbstractSlider::SliderToMinimum:
        ErsteSetzen(0);
        break;
    case QAbstractSlider::SliderToMaximum:
        ErsteSetzen(LetzteErste());
        break;
    default:
        return;  // a move to a value: BalkenBewegt follows it
    }
}

// While a step of the scroll bar covers several lines, the wheel over the text
// or the bar scrolls by lines as it does otherwise: the usual number of lines
// per notch, at most a page, a page with Ctrl or Shift. Returns whether the
// event was taken.
bool TAusgabe::RadInZeilen(QWheelEvent* event)
{
    const QPoint winkel = event->angleDelta();
    // With one line per step Qt's own handling is exact enough and is kept. Mostly sideways turns
    // and those with Alt are also left to Qt.
    if (schritt_ == 1 || winkel.y() == 0 || std::abs(winkel.x()) > std::abs(winkel.y())
        || event->modifiers().testFlag(Qt::AltModifier))
        return false;
    const qsizetype seite = sichtbareZeilen();
    // A wheel notch is 120 units; fine devices send less. At 3 lines per notch a turn of 30 gives
    // 0.75 lines, which is only stored; the next 30 makes 1.5, so one line is scrolled and 0.5
    // kept.
    const double rasten = winkel.y() / 120.0;
    qsizetype zeilen = 0;
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        zeilen = static_cast<qsizetype>(rasten * static_cast<double>(seite));
        radRest_ = 0;
    } else {
        if (radRest_ * rasten < 0)
            radRest_ = 0;  // the wheel turned the other way
        radRest_ += rasten * QApplication::wheelScrollLines();
        zeilen = static_cast<qsizetype>(radRest_);
        radRest_ -= static_cast<double>(zeilen);
    }
    zeilen = std::clamp(zeilen, -seite, seite);
    // A positive angle means the wheel turns away from the user, which moves towards the start,
    // hence the minus.
    ErsteSetzen(erste_ - zeilen);
    event->accept();
    return true;
}

void TAusgabe::wheelEvent(QWheelEvent* event)
{
    if (!RadInZeilen(event))
        QAbstractScrollArea::wheelEvent(event);
}

bool TAusgabe::eventFilter(QObject* objekt, QEvent* event)
{
    if (objekt == verticalScrollBar() && event->type() == QEvent::Wheel
        && RadInZeilen(static_cast<QWheelEvent*>(event)))
        return true;
    return QAbstractScrollArea::eventFilter(objekt, event);
}

// A report's widest lines recur in every block and at its ends, so measuring
// the ends of a new content and then every line that comes into view finds the
// width without reading millions of lines.
void TAusgabe::BreiteNachfuehren(qsizetype von, qsizetype bis)
{
    von = std::max<qsizetype>(0, von);
    bis = std::min(bis, zeilenzahl_);
    int breite = breite_;
    for (qsizetype i = von; i < bis; ++i)
        breite = std::max(breite, fontMetrics().horizontalAdvance(zeile(i)));
    // The horizontal range depends on the width, so it is renewed whenever a wider line turns up,
    // also in the middle of scrolling.
    if (breite != breite_) {
        breite_ = breite;
        BereicheSetzen();
    }
}

void TAusgabe::paintEvent(QPaintEvent* event)
{
    QPainter maler(viewport());
    maler.fillRect(event->rect(), palette().brush(QPalette::Base));
    maler.setFont(font());
    const QFontMetrics metrik = fontMetrics();
    const qsizetype hoehe = Zeilenhoehe();
    const qsizetype erste = ersteSichtbareZeile();
    // The extra line is the one cut off at the lower edge: at 100 pixels and a line height of 18,
    // 99 / 18 + 1 = 6 lines are painted, while a page has 5.
    const qsizetype anzahl =
        std::min(zeilenzahl_ - erste, (viewport()->height() - kOben) / hoehe + 1);
    const int x0 = kRand - horizontalScrollBar()->value();
    const auto [von, bis] = std::minmax(anker_, cursor_);
    const QColor schrift = palette().color(QPalette::Text);
    const QBrush markierung = palette().brush(QPalette::Highlight);
    const QColor markierteSchrift = palette().color(QPalette::HighlightedText);

    for (qsizetype k = 0; k < anzahl; ++k) {
        const qsizetype i = erste + k;
        const int y = AlsInt(kOben + k * hoehe);
        const QString text = zeile(i);
        maler.setPen(schrift);
        maler.drawText(x0, y + metrik.ascent(), text);
        if (von == bis || i < von.zeile || i > bis.zeile)
            continue;
        const int xa = x0 + SpaltenX(text, i == von.zeile ? von.spalte : 0);
        int xb = x0 + SpaltenX(text, i == bis.zeile ? bis.spalte : text.size());
        if (i < bis.zeile)
            xb += metrik.horizontalAdvance(u' ');  // the selected line break
        // The whole line is drawn again in the highlight colour but clipped to the selected field.
        // The glyphs thus lie exactly where the plain text has them, which drawing only the
        // selected part would not ensure.
        const QRect feld(xa, y, xb - xa, AlsInt(hoehe));
        maler.fillRect(feld, markierung);
        // Without save and restore the clip would also cut off the lines that follow.
        maler.save();
        maler.setClipRect(feld);
        maler.setPen(markierteSchrift);
        maler.drawText(x0, y + metrik.ascent(), text);
        maler.restore();
    }

    if (hasFocus() && cursor_.zeile >= erste && cursor_.zeile < erste + anzahl) {
        const QRect zelle = zeichenRechteck(cursor_.zeile, cursor_.spalte);
        maler.fillRect(QRect(zelle.left(), zelle.top(), 1, zelle.height()), schrift);
    }
}

void TAusgabe::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Comes first because it can move the first line up when the view grows, and the measuring
    // below starts from that line.
    BereicheSetzen();
    BreiteNachfuehren(ersteSichtbareZeile(), ersteSichtbareZeile() + sichtbareZeilen() + 1);
}

void TAusgabe::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // All measured widths belong to the old font, so the ends are measured anew as for new
        // content. The ranges are then set in any case, since the line height may differ even
        // where the width does not.
        breite_ = 0;
        BreiteNachfuehren(0, kProbe);
        BreiteNachfuehren(zeilenzahl_ - kProbe, zeilenzahl_);
        BereicheSetzen();
        viewport()->update();
    }
}

// Vertical moves reach the view through ErsteSetzen; here only the horizontal ones.
void TAusgabe::scrollContentsBy(int dx, int /*dy*/)
{
    if (dx != 0)
        viewport()->update();
}

TAusgabe::TStelle TAusgabe::Begrenzt(TStelle stelle) const
{
    if (zeilenzahl_ == 0)
        return {};
    // The line is clamped first because the column's limit is the length of that line. Going down
    // from column 40 to a line of 10 characters lands in column 10, and the former column is not
    // remembered.
    stelle.zeile = std::clamp<qsizetype>(stelle.zeile, 0, zeilenzahl_ - 1);
    stelle.spalte = std::clamp<qsizetype>(stelle.spalte, 0, Zeilenlaenge(stelle.zeile));
    return stelle;
}

TAusgabe::TStelle TAusgabe::stelleBei(QPoint punkt) const
{
    if (zeilenzahl_ == 0)
        return {};
    const qsizetype hoehe = Zeilenhoehe();
    const qsizetype y = punkt.y() - kOben;
    // Rounds down for points above the view as well. With a line height of 18, y = -1 gives -1,
    // the line above; plain division would give 0, and dragging upwards would not scroll at the
    // edge.
    const qsizetype versatz = y >= 0 ? y / hoehe : -((-y + hoehe - 1) / hoehe);
    const qsizetype z = std::clamp<qsizetype>(ersteSichtbareZeile() + versatz, 0, zeilenzahl_ - 1);
    const QString text = zeile(z);
    const int x = punkt.x() - kRand + horizontalScrollBar()->value();
    // Binary search for the first column whose left edge is not left of x. It relies on the width
    // not shrinking with further characters and measures only a few prefixes even of a long line.
    qsizetype unten = 0;
    qsizetype oben = text.size();
    while (unten < oben) {
        const qsizetype mitte = (unten + oben) / 2;
        if (SpaltenX(text, mitte) < x)
            unten = mitte + 1;
        else
            oben = mitte;
    }
    // Takes the nearer edge of the character hit. With characters 10 pixels wide and x = 13, the
    // search ends at column 2, but 3 pixels to column 1 are fewer than 7, so column 1 is chosen.
    // In the middle the right edge wins.
    if (unten > 0 && x - SpaltenX(text, unten - 1) < SpaltenX(text, unten) - x)
        --unten;
    return {z, unten};
}

void TAusgabe::setAuswahl(TStelle anker, TStelle cursor)
{
    const TStelle alterAnker = anker_;
    const TStelle alterCursor = cursor_;
    // Callers may pass positions outside the content, as the key handling does; both are limited
    // here. The signal is sent only if the limited positions differ from the old ones.
    anker_ = Begrenzt(anker);
    cursor_ = Begrenzt(cursor);
    CursorSichtbarMachen();
    viewport()->update();
    if (anker_ != alterAnker || cursor_ != alterCursor)
        emit auswahlGeaendert();
}

// Moves the cursor; markieren keeps the anchor and so extends the selection.
void TAusgabe::CursorSetzen(TStelle stelle, bool markieren)
{
    setAuswahl(markieren ? anker_ : stelle, stelle);
}

void TAusgabe::CursorSichtbarMachen()
{
    const qsizetype seite = sichtbareZeilen();
    if (cursor_.zeile < erste_)
        ErsteSetzen(cursor_.zeile);
    else if (cursor_.zeile >= erste_ + seite)
        ErsteSetzen(cursor_.zeile - seite + 1);

    QScrollBar* waagrecht = horizontalScrollBar();
    const int x = kRand + SpaltenX(zeile(cursor_.zeile), cursor_.spalte);
    // Keeps the width of a space free at the right edge, so the cursor does not stick to the
    // border.
    const int rechts = viewport()->width() - fontMetrics().horizontalAdvance(u' ');
    if (x - waagrecht->value() < kRand)
        waagrecht->setValue(x - kRand);
    else if (x - waagrecht->value() > rechts)
        waagrecht->setValue(x - rechts);
}

void TAusgabe::keyPressEvent(QKeyEvent* event)
{
    // Also reached when nothing is selected and the disabled action leaves its shortcut unused.
    // `copy` then does nothing, and the key is still not passed on to the parent.
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (zeilenzahl_ == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }

    const TStelle c = cursor_;
    const qsizetype laenge = Zeilenlaenge(c.zeile);
    const qsizetype seite = sichtbareZeilen();
    const TStelle ende{zeilenzahl_ - 1, Zeilenlaenge(zeilenzahl_ - 1)};
    // At the end of a line the step goes to the start of the next one, and at the end of the text
    // it stays; `links` mirrors this.
    const TStelle rechts = c.spalte < laenge ? TStelle{c.zeile, c.spalte + 1}
                           : c.zeile + 1 < zeilenzahl_ ? TStelle{c.zeile + 1, 0}
                                                       : c;
    const TStelle links = c.spalte > 0 ? TStelle{c.zeile, c.spalte - 1}
                          : c.zeile > 0 ? TStelle{c.zeile - 1, Zeilenlaenge(c.zeile - 1)}
                                        : c;
    struct TBewegung {
        QKeySequence::StandardKey bewegen;
        QKeySequence::StandardKey markieren;
        TStelle ziel;
        qsizetype blaettern;  // lines to scroll along with the cursor
    };
    // Targets may lie before the first or after the last line, and their column beyond a shorter
    // line; `setAuswahl` brings them into range.
    const TBewegung bewegungen[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, rechts, 0},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, links, 0},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, {c.zeile + 1, c.spalte}, 0},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, {c.zeile - 1, c.spalte}, 0},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, {c.zeile + seite, c.spalte}, seite},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, {c.zeile - seite, c.spalte}, -seite},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, {c.zeile, 0}, 0},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, {c.zeile, laenge}, 0},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, {}, 0},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, ende, 0},
    };
    for (const TBewegung& b : bewegungen) {
        const bool markieren = event->matches(b.markieren);
        if (!markieren && !event->matches(b.bewegen))
            continue;
        // The view scrolls by the page before the cursor moves by the same amount, so the cursor
        // keeps its height on screen except at the ends of the text.
        if (b.blaettern != 0)
            ErsteSetzen(erste_ + b.blaettern);
        CursorSetzen(b.ziel, markieren);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TAusgabe::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    ziehen_ = true;
    ziehPunkt_ = event->position().toPoint();
    // With Shift the anchor stays and the selection reaches to the click; otherwise both ends move
    // there and the selection is empty until the mouse is dragged.
    CursorSetzen(stelleBei(ziehPunkt_), event->modifiers().testFlag(Qt::ShiftModifier));
    event->accept();
}

void TAusgabe::mouseMoveEvent(QMouseEvent* event)
{
    if (!ziehen_ || !event->buttons().testFlag(Qt::LeftButton)) {
        event->ignore();
        return;
    }
    ZiehenFortsetzen(event->position().toPoint());
    event->accept();
}

// Extends the selection to the dragged point; while the point is above or below
// the view, a timer keeps scrolling towards it.
void TAusgabe::ZiehenFortsetzen(QPoint punkt)
{
    // Kept for the timer: a mouse held still outside the view sends no move events, so each tick
    // repeats the last point. A point further out hits a line further away, which makes scrolling
    // faster.
    ziehPunkt_ = punkt;
    CursorSetzen(stelleBei(punkt), true);
    if (punkt.y() < 0 || punkt.y() >= viewport()->height())
        ziehTimer_.start(kZiehTakt, this);
    else
        ziehTimer_.stop();
}

void TAusgabe::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != ziehTimer_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    if (ziehen_)
        ZiehenFortsetzen(ziehPunkt_);
    else
        ziehTimer_.stop();
}

void TAusgabe::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !ziehen_) {
        event->ignore();
        return;
    }
    ziehen_ = false;
    ziehTimer_.stop();
    QClipboard* ablage = QGuiApplication::clipboard();
    // Some platforms have a second clipboard for the current selection, which is filled when the
    // drag ends; elsewhere this is skipped.
    if (hasSelectedText() && ablage->supportsSelection())
        ablage->setText(selectedText(), QClipboard::Selection);
    event->accept();
}

void TAusgabe::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || zeilenzahl_ == 0) {
        event->ignore();
        return;
    }
    const TStelle stelle = stelleBei(event->position().toPoint());
    const QString text = zeile(stelle.zeile);
    // Grows from the click in both directions over word characters. In "SEND + MORE" column 2, and
    // also column 4 just after the word, selects columns 0 to 4; column 5 before the plus sign has
    // no word character beside it and only sets the cursor.
    qsizetype anfang = stelle.spalte;
    qsizetype ende = stelle.spalte;
    while (anfang > 0 && IstWortzeichen(text.at(anfang - 1)))
        --anfang;
    while (ende < text.size() && IstWortzeichen(text.at(ende)))
        ++ende;
    setAuswahl({stelle.zeile, anfang}, {stelle.zeile, ende});
    event->accept();
}

void TAusgabe::contextMenuEvent(QContextMenuEvent* event)
{
    // `popup` returns at once, so the menu has to outlive this method; it deletes itself on
    // closing. The two actions belong to the view and survive it, and they carry the same enabled
    // state as the shortcuts.
    auto* menue = new QMenu(this);
    menue->setObjectName(QStringLiteral("AusgabeMenue"));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addAction(kopieren_);
    menue->addAction(allesMarkieren_);
    menue->popup(event->globalPos());
    event->accept();
}

void TAusgabe::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The cursor is painted only while the view has the focus, so gaining it, and losing it below,
    // needs a repaint.
    viewport()->update();
}

void TAusgabe::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
