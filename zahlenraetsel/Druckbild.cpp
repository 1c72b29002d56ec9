/*
 * Turns a puzzle's text and its report into lists of lines and paints them onto a paged device.
 * DruckbildAus picks either the filled layout or a sentence for the solution page; the
 * explanation's lines are a separate field that it leaves empty for the caller. DruckbildMalen
 * paints page by page, and PdfSchreiben aims the same painting at a PDF writer on top of a
 * QSaveFile. Text is measured with the target device's own metrics, so line heights and widths fit
 * its resolution.
 */
#include "Druckbild.h"

#include <QFont>
#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextOption>

#include "Dateigrund.h"
#include "Erklaerung.h"
#include "RaetselTexte.h"

TDruckbild DruckbildAus(const QString& text, bool geloest, std::size_t loesungen, const QStringList& ausgefuellt)
{
    TDruckbild bild;
    bild.Aufgabe = text.split(u'\n');
    // Text with Windows line ends leaves a carriage return at the end of the pieces; it is not
    // part of the layout.
    for (QString& zeile : bild.Aufgabe)
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
    // Blank lines at the end go, those inside the layout stay; a text of nothing but blanks gives
    // an empty list.
    while (!bild.Aufgabe.isEmpty() && bild.Aufgabe.last().trimmed().isEmpty())
        bild.Aufgabe.removeLast();
    // Sentence and filled layout exclude each other: only a report with exactly one solution
    // leaves LoesungsSatz empty.
    if (!geloest)
        bild.LoesungsSatz = RaetselTexte::NichtGeloest;
    else if (loesungen == 0)
        bild.LoesungsSatz = RaetselTexte::KeineLoesung;
    else if (loesungen > 1)
        bild.LoesungsSatz = RaetselTexte::MehrereLoesungen.arg(loesungen);
    else
        bild.Loesung = ausgefuellt;
    return bild;
}

QStringList LoesungswegZeilen(const TErklaerung& erklaerung)
{
    QStringList zeilen;
    for (const std::string& zeile : erklaerung.Zeilen)
        if (zeile != "Lösungsweg:")
            zeilen.append(QString::fromStdString(zeile));
    return zeilen;
}

namespace {

// One page: the title in a large sans-serif font, the lines below in a fixed-width
// one, sized so that a layout of 40 columns fits the page's width.
void SeiteMalen(QPainter& maler, const QRectF& flaeche, const QString& titel, const QStringList& zeilen,
                const QString& satz)
{
    QFont titelschrift(QStringLiteral("DejaVu Sans"));
    titelschrift.setPointSizeF(20);
    titelschrift.setBold(true);
    maler.setFont(titelschrift);
    const qreal titelhoehe = QFontMetricsF(titelschrift, maler.device()).height();
    maler.drawText(QRectF(flaeche.left(), flaeche.top(), flaeche.width(), titelhoehe), Qt::AlignLeft, titel);

    qreal oben = flaeche.top() + titelhoehe * 2;
    // A sentence takes the place of the lines: it wraps within the rest of the page, and zeilen is
    // not painted.
    if (!satz.isEmpty()) {
        QFont satzschrift(QStringLiteral("DejaVu Sans"));
        satzschrift.setPointSizeF(12);
        maler.setFont(satzschrift);
        QTextOption umbruch;
        umbruch.setWrapMode(QTextOption::WordWrap);
        maler.drawText(QRectF(flaeche.left(), oben, flaeche.width(), flaeche.bottom() - oben), satz, umbruch);
        return;
    }
    QFont schrift(QStringLiteral("DejaVu Sans Mono"));
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setPointSizeF(16);
    // The font only ever shrinks. With an M 30 units wide and a page of 1000, 40 columns need
    // 1200, so the size becomes 16 * 1000 / 1200, about 13.3 points.
    const qreal zeichen = QFontMetricsF(schrift, maler.device()).horizontalAdvance(u'M');
    if (zeichen * 40 > flaeche.width())
        schrift.setPointSizeF(16 * flaeche.width() / (zeichen * 40));
    maler.setFont(schrift);
    const QFontMetricsF masse(schrift, maler.device());
    for (const QString& zeile : zeilen) {
        // Drawing at a point means the baseline, so the ascent is added to put the top of the line
        // at oben.
        maler.drawText(QPointF(flaeche.left(), oben + masse.ascent()), zeile);
        oben += masse.lineSpacing();
    }
}

// The explanation's pages: its lines wrapped to the width, a new page where
// the next line no longer fits.
bool LoesungswegMalen(QPainter& maler, QPagedPaintDevice& geraet, const QRectF& flaeche, const QStringList& zeilen)
{
    QFont titelschrift(QStringLiteral("DejaVu Sans"));
    titelschrift.setPointSizeF(20);
    titelschrift.setBold(true);
    maler.setFont(titelschrift);
    const qreal titelhoehe = QFontMetricsF(titelschrift, maler.device()).height();
    maler.drawText(QRectF(flaeche.left(), flaeche.top(), flaeche.width(), titelhoehe), Qt::AlignLeft,
                   RaetselTexte::DruckLoesungsweg);
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(10);
    maler.setFont(schrift);
    const QFontMetricsF masse(schrift, maler.device());
    qreal oben = flaeche.top() + titelhoehe * 1.5;
    for (const QString& zeile : zeilen) {
        const QRectF platz(flaeche.left(), 0, flaeche.width(), flaeche.height());
        // Measured with the same width and wrap flag as the drawing below, so that a wrapped line
        // claims the height it is painted with.
        const qreal hoehe = masse.boundingRect(platz, Qt::TextWordWrap, zeile).height() + masse.leading();
        // Without the second test, a line taller than a whole page would leave an empty page
        // before it.
        if (oben + hoehe > flaeche.bottom() && oben > flaeche.top()) {
            if (!geraet.newPage())
                return false;
            oben = flaeche.top();
        }
        maler.drawText(QRectF(flaeche.left(), oben, flaeche.width(), hoehe), Qt::TextWordWrap, zeile);
        oben += hoehe;
    }
    return true;
}

}  // namespace

bool DruckbildMalen(QPagedPaintDevice& geraet, const TDruckbild& bild)
{
    // The same margins on paper and in a PDF, whatever the printer's defaults.
    geraet.setPageMargins(QMarginsF(DruckRandMillimeter, DruckRandMillimeter, DruckRandMillimeter,
                                    DruckRandMillimeter),
                          QPageLayout::Millimeter);
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    const QRectF flaeche = geraet.pageLayout().paintRectPixels(geraet.logicalDpiX());
    // The painter's origin already lies inside the margins, so only the size is taken over; the
    // offset would count the margins twice.
    const QRectF innen(0, 0, flaeche.width(), flaeche.height());
    SeiteMalen(maler, innen, RaetselTexte::DruckAufgabe, bild.Aufgabe, {});
    if (!geraet.newPage())
        return false;
    SeiteMalen(maler, innen, RaetselTexte::DruckLoesung, bild.Loesung, bild.LoesungsSatz);
    if (!bild.Loesungsweg.isEmpty() && (!geraet.newPage() || !LoesungswegMalen(maler, geraet, innen, bild.Loesungsweg)))
        return false;
    return maler.end();
}

QString PdfSchreiben(const QString& pfad, const TDruckbild& bild)
{
    // The target is replaced only by commit(): each return before it leaves a file that is already
    // there as it was.
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return DateiGrund(pfad, datei, true);
    {
        // The block ends the writer's life before commit() closes the device it writes to.
        QPdfWriter pdf(&datei);
        pdf.setTitle(RaetselTexte::Anwendungstitel);
        pdf.setCreator(RaetselTexte::Anwendungstitel);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        if (!DruckbildMalen(pdf, bild))
            return DateiGrund(pfad, datei, true);
    }
    if (!datei.commit())
        return DateiGrund(pfad, datei, true);
    return {};
}
