#pragma once

#include <QString>
#include <QStringList>

class QPagedPaintDevice;
struct TErklaerung;

// What a print or PDF of a puzzle shows, in two pages: the puzzle as a reader
// gets it (its layout with the symbols), then its solution (the filled layout,
// or a sentence when there is none or several); and when it was explained, the
// explanation on pages of their own.
struct TDruckbild {
    QStringList Aufgabe;
    QStringList Loesung;   // the filled layout, or empty
    QString LoesungsSatz;  // the sentence instead of a filled layout
    QStringList Loesungsweg;  // the explanation's lines ("Schwierigkeit: n" last), or empty
};

// The picture from the puzzle's text form and its report: Ausgefuellt is the
// filled layout of a unique solution (Raetsellauf.h), loesungen the number of
// solutions; geloest false when there is no report for this text.
TDruckbild DruckbildAus(const QString& text, bool geloest, std::size_t loesungen, const QStringList& ausgefuellt);

// The explanation's lines for the pages: its text without the heading (its
// difficulty last).
QStringList LoesungswegZeilen(const TErklaerung& erklaerung);

// The margin on every side of a printed or exported page.
inline constexpr double DruckRandMillimeter = 20;

// Paints the pages onto the device (a printer or a PDF writer) within margins of
// DruckRandMillimeter: a title, then the lines in a fixed-width font. False when
// the device cannot be painted on.
bool DruckbildMalen(QPagedPaintDevice& geraet, const TDruckbild& bild);

// Writes both pages as a PDF of A4 pages to the file pfad (replaced when it is
// there). Empty when written, else why not (the file system's message).
QString PdfSchreiben(const QString& pfad, const TDruckbild& bild);
