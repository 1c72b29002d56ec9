/*
 * Draws a grid of candidate digits, one row per name and one column per digit, and turns clicks
 * and keys into the signals streichen, setzen and loeschen. Input leaves the marks in the cells
 * alone: a signal goes out, and the picture changes when setZelle is called. anlegen has to run
 * first, because setZelle reads the digit and the row's name from the headers it fills, and
 * keyPressEvent compares typed characters with the same headers.
 */
#include "Loesungstabelle.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "RaetselTexte.h"
#include "Rechnungssuche.h"

TLoesungstabelle::TLoesungstabelle(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("Loesungstabelle"));
    setAccessibleName(RaetselTexte::NameLoesungstabelle);
    setAccessibleDescription(RaetselTexte::BeschreibungLoesungstabelle);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab then leaves the table for the next widget instead of walking through every cell.
    setTabKeyNavigation(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Qt reports the first click of a double click as well, so a receiver gets streichen before
    // setzen for the same cell; the flag true tells it that the mouse was used, the keys send
    // false.
    connect(this, &QTableWidget::cellClicked, this, [this](int zeile, int spalte) { emit streichen(zeile, spalte, true); });
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int zeile, int spalte) { emit setzen(zeile, spalte, true); });
}

void TLoesungstabelle::anlegen(const QStringList& namen, int basis)
{
    // Takes the old headers away with the cells. The counts must be set before the labels, since
    // Qt names only rows and columns that exist.
    clear();
    setRowCount(static_cast<int>(namen.size()));
    setColumnCount(basis);
    setVerticalHeaderLabels(namen);
    QStringList ziffern;
    for (int d = 0; d < basis; ++d)
        ziffern.append(QString::fromStdU32String(std::u32string(1, ZiffernZeichen(d))));
    setHorizontalHeaderLabels(ziffern);
    for (int z = 0; z < rowCount(); ++z)
        for (int d = 0; d < basis; ++d) {
            auto* zelle = new QTableWidgetItem;
            zelle->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            zelle->setTextAlignment(Qt::AlignCenter);
            // The table owns the item from here on; it must be in place before setZelle, which
            // returns at once for a missing one.
            setItem(z, d, zelle);
            setZelle(z, d, TZustand::Frei, false);
        }
    if (rowCount() > 0 && columnCount() > 0)
        setCurrentCell(0, 0);
}

void TLoesungstabelle::setZelle(int zeile, int ziffer, TZustand zustand, bool falsch)
{
    QTableWidgetItem* zelle = item(zeile, ziffer);
    if (!zelle)
        return;
    // Read from the header, as the cell's own text may be a dash by now. For digit 7 the cell
    // shows 7 when free, – when struck and ●7 when set.
    const QString ziffernzeichen = horizontalHeaderItem(ziffer)->text();
    QFont schrift = font();
    QString text = ziffernzeichen;
    QString zustandsname = RaetselTexte::ZustandFrei;
    // A free cell sets no colours, so those of the state before must go first.
    zelle->setData(Qt::BackgroundRole, QVariant());
    zelle->setData(Qt::ForegroundRole, QVariant());
    switch (zustand) {
    case TZustand::Frei: break;
    case TZustand::Gestrichen:
        text = QStringLiteral("–");
        zustandsname = RaetselTexte::ZustandGestrichen;
        zelle->setForeground(QColor(0x59, 0x59, 0x59));
        break;
    case TZustand::Gesetzt:
        schrift.setBold(true);
        text = QStringLiteral("●%1").arg(ziffernzeichen);
        zustandsname = RaetselTexte::ZustandGesetzt;
        zelle->setBackground(falsch ? QColor(0xf4, 0xb4, 0xb4) : QColor(0xb8, 0xe0, 0xb8));
        zelle->setForeground(QColor(0, 0, 0));
        break;
    }
    zelle->setFont(schrift);
    zelle->setText(text);
    zelle->setData(Qt::AccessibleTextRole,
                   RaetselTexte::ZellenzustandMuster.arg(verticalHeaderItem(zeile)->text(), ziffernzeichen, zustandsname));
}

void TLoesungstabelle::keyPressEvent(QKeyEvent* ereignis)
{
    const int zeile = currentRow();
    const int spalte = currentColumn();
    // The keypad's flag is masked out so that its digits count like the others; a key with Ctrl,
    // Alt or Shift goes to the base class.
    if (zeile >= 0 && (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const QString text = ereignis->text().toUpper();
        if (ereignis->key() == Qt::Key_Space && spalte >= 0) {
            emit streichen(zeile, spalte, false);
            return;
        }
        if ((ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) && spalte >= 0) {
            emit setzen(zeile, spalte, false);
            return;
        }
        if (ereignis->key() == Qt::Key_Delete || ereignis->key() == Qt::Key_Backspace) {
            emit loeschen(zeile);
            return;
        }
        if (text.size() == 1) {
            for (int d = 0; d < columnCount(); ++d)
                if (horizontalHeaderItem(d)->text() == text) {
                    setCurrentCell(zeile, d);
                    emit setzen(zeile, d, false);
                    return;
                }
        }
    }
    QTableWidget::keyPressEvent(ereignis);
}
