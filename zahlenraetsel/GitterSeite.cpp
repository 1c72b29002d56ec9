/*
 * Shows a 3 by 3 number puzzle twice: on the left as editable cells with operator choosers, on the
 * right as a read-only solution grid. User input reaches the outside as geaendert(), while
 * setFelder() sets setzen_ to keep its own changes from being reported as such. felder() and
 * setFelder() convert between the widgets and TGitterFelder, with cells numbered row by row. The
 * operators on the right are copies that follow the choosers, whoever changes them; the solution's
 * cells change only through setLoesung().
 */
#include "GitterSeite.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "RaetselTexte.h"

namespace {

QFont Zellenschrift()
{
    QFont schrift(QStringLiteral("DejaVu Sans Mono"));
    // The hint lets Qt pick another fixed-width font where this one is not installed.
    schrift.setStyleHint(QFont::TypeWriter);
    return schrift;
}

QLabel* Gleichheitszeichen(QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("="), parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The grid position of a cell (row r, column s of the puzzle) in the layout,
// which has an operator between every two cells: rows and columns 0, 2, 4.
constexpr int Lage(int n) { return n * 2; }

}  // namespace

// Both grids have 5 by 5 places: cells at the even ones, operators in row or column 1, equals
// signs in row or column 3.
TGitterSeite::TGitterSeite(QWidget* parent) : QWidget(parent)
{
    auto* eingabe = new QGridLayout;
    auto* anzeige = new QGridLayout;
    const QFont schrift = Zellenschrift();
    const int breite = QFontMetrics(schrift).horizontalAdvance(QStringLiteral("M")) * 6;

    const auto zelle = [&](int r, int s) {
        // Row by row: row 1, column 2, both counted from 0, is index 5. Object names and
        // accessible names count from 1, so that cell is "Zelle23".
        const auto i = static_cast<std::size_t>(r * 3 + s);
        auto* feld = new QLineEdit(this);
        feld->setObjectName(QStringLiteral("Zelle%1%2").arg(r + 1).arg(s + 1));
        feld->setAccessibleName(RaetselTexte::ZelleMuster.arg(r + 1).arg(s + 1));
        feld->setFont(schrift);
        feld->setAlignment(Qt::AlignRight);
        feld->setMinimumWidth(breite);
        // Also fires when setFelder() fills the cell, hence the test of setzen_.
        connect(feld, &QLineEdit::textChanged, this, [this] {
            if (!setzen_)
                emit geaendert();
        });
        eingabe->addWidget(feld, Lage(r), Lage(s));
        zellen_[i] = feld;

        auto* ziel = new QLineEdit(this);
        ziel->setObjectName(QStringLiteral("Loesung%1%2").arg(r + 1).arg(s + 1));
        ziel->setAccessibleName(RaetselTexte::LoesungsZelleMuster.arg(r + 1).arg(s + 1));
        ziel->setFont(schrift);
        ziel->setAlignment(Qt::AlignRight);
        ziel->setReadOnly(true);
        // Tab passes over the solution, but a click still allows its text to be selected and
        // copied.
        ziel->setFocusPolicy(Qt::ClickFocus);
        ziel->setMinimumWidth(breite);
        anzeige->addWidget(ziel, Lage(r), Lage(s));
        loesung_[i] = ziel;
    };
    // Created in reading order, which is the tab order: row 1 with its operator,
    // the column operators, row 2, row 3.
    for (int r = 0; r < 3; ++r) {
        zelle(r, 0);
        QComboBox* wahl = createZeichenwahl(QStringLiteral("Zeilenzeichen%1").arg(r + 1),
                                            RaetselTexte::ZeilenzeichenMuster.arg(r + 1));
        eingabe->addWidget(wahl, Lage(r), 1);
        zeilenzeichen_[static_cast<std::size_t>(r)] = wahl;
        zelle(r, 1);
        eingabe->addWidget(Gleichheitszeichen(this), Lage(r), 3);
        zelle(r, 2);
        // Runs for the first row only, so that the column operators are created, and reached by
        // Tab, between rows 1 and 2.
        for (int s = 0; s < 3 && r == 0; ++s) {
            QComboBox* spalte = createZeichenwahl(QStringLiteral("Spaltenzeichen%1").arg(s + 1),
                                                  RaetselTexte::SpaltenzeichenMuster.arg(s + 1));
            eingabe->addWidget(spalte, 1, Lage(s), Qt::AlignHCenter);
            spaltenzeichen_[static_cast<std::size_t>(s)] = spalte;
        }
        for (int s = 0; s < 3 && r == 1; ++s)
            eingabe->addWidget(Gleichheitszeichen(this), 3, Lage(s));
    }

    // The solution grid shows the operators as they are chosen.
    for (std::size_t i = 0; i < 3; ++i) {
        const int n = static_cast<int>(i);
        // The equals sign is only a starting text; zeichenAnzeigen replaces it before the
        // constructor ends.
        loesungsZeilenzeichen_[i] = Gleichheitszeichen(this);
        anzeige->addWidget(loesungsZeilenzeichen_[i], Lage(n), 1);
        anzeige->addWidget(Gleichheitszeichen(this), Lage(n), 3);
        loesungsSpaltenzeichen_[i] = Gleichheitszeichen(this);
        anzeige->addWidget(loesungsSpaltenzeichen_[i], 1, Lage(n));
        anzeige->addWidget(Gleichheitszeichen(this), 3, Lage(n));
    }
    // Does not look at setzen_: the operators on the right must also follow when setFelder()
    // changes the choosers.
    const auto zeichenAnzeigen = [this] {
        for (std::size_t i = 0; i < 3; ++i) {
            loesungsZeilenzeichen_[i]->setText(zeilenzeichen_[i]->currentText());
            loesungsSpaltenzeichen_[i]->setText(spaltenzeichen_[i]->currentText());
        }
    };
    for (QComboBox* wahl : zeilenzeichen_)
        connect(wahl, &QComboBox::currentIndexChanged, this, zeichenAnzeigen);
    for (QComboBox* wahl : spaltenzeichen_)
        connect(wahl, &QComboBox::currentIndexChanged, this, zeichenAnzeigen);
    // The choosers were filled before the connections were made, so the first copy needs a call of
    // its own.
    zeichenAnzeigen();

    auto* loesungTitel = new QLabel(RaetselTexte::Loesung, this);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(loesungTitel);
    rechts->addLayout(anzeige);
    rechts->addStretch();
    auto* links = new QVBoxLayout;
    // Leaves the height of the solution's title free, so that the rows of both grids stand level.
    links->addSpacing(loesungTitel->sizeHint().height() + rechts->spacing());
    links->addLayout(eingabe);
    links->addStretch();
    auto* ganz = new QHBoxLayout(this);
    ganz->addLayout(links);
    ganz->addSpacing(24);
    ganz->addLayout(rechts);
    ganz->addStretch();
}

QComboBox* TGitterSeite::createZeichenwahl(const QString& name, const QString& zugang)
{
    auto* wahl = new QComboBox(this);
    wahl->setObjectName(name);
    wahl->setAccessibleName(zugang);
    // Qt on Linux reports a chooser's current operator as its name and its label
    // through the "labelled by" relation: a label of its own, not shown, as the
    // grid has no room for one, says where the chooser stands.
    auto* label = new QLabel(zugang, this);
    label->setObjectName(name + QStringLiteral("Label"));
    label->setBuddy(wahl);
    label->hide();
    // The order must match the values of TRechenzeichen, because felder() and setFelder() convert
    // the index directly. Filled before the connection below, so creating a chooser reports no
    // change.
    wahl->addItems({RaetselTexte::Plus, RaetselTexte::Minus, RaetselTexte::Mal, RaetselTexte::Durch});
    connect(wahl, &QComboBox::currentIndexChanged, this, [this] {
        if (!setzen_)
            emit geaendert();
    });
    return wahl;
}

// Reads the cells as typed, without checking or trimming them.
TGitterFelder TGitterSeite::felder() const
{
    TGitterFelder felder;
    for (std::size_t i = 0; i < zellen_.size(); ++i)
        felder.Zellen[i] = zellen_[i]->text().toStdU32String();
    for (std::size_t i = 0; i < 3; ++i) {
        felder.Zeilenzeichen[i] = static_cast<TRechenzeichen>(zeilenzeichen_[i]->currentIndex());
        felder.Spaltenzeichen[i] = static_cast<TRechenzeichen>(spaltenzeichen_[i]->currentIndex());
    }
    return felder;
}

// Fills all inputs without emitting geaendert(). The widgets signal at once, within these calls,
// so the flag has to be set before the first and cleared after the last.
void TGitterSeite::setFelder(const TGitterFelder& felder)
{
    setzen_ = true;
    for (std::size_t i = 0; i < zellen_.size(); ++i)
        zellen_[i]->setText(QString::fromStdU32String(felder.Zellen[i]));
    for (std::size_t i = 0; i < 3; ++i) {
        zeilenzeichen_[i]->setCurrentIndex(static_cast<int>(felder.Zeilenzeichen[i]));
        spaltenzeichen_[i]->setCurrentIndex(static_cast<int>(felder.Spaltenzeichen[i]));
    }
    setzen_ = false;
}

// Expects the cells row by row. Missing entries are shown blank, so an empty vector clears the
// whole solution.
void TGitterSeite::setLoesung(const std::vector<std::u32string>& zellen)
{
    for (std::size_t i = 0; i < loesung_.size(); ++i)
        loesung_[i]->setText(i < zellen.size() ? QString::fromStdU32String(zellen[i]) : QString());
}

// Maps one running number to an input: 0 to 8 are the cells, 9 to 11 the row operators, 12 to 14
// the column operators. 10 gives the operator of the second row; a number outside 0 to 14 gives a
// null pointer, which the caller has to expect.
QWidget* TGitterSeite::feld(int nummer) const
{
    if (nummer >= 0 && nummer < 9)
        return zellen_[static_cast<std::size_t>(nummer)];
    if (nummer >= 9 && nummer < 12)
        return zeilenzeichen_[static_cast<std::size_t>(nummer - 9)];
    if (nummer >= 12 && nummer < 15)
        return spaltenzeichen_[static_cast<std::size_t>(nummer - 12)];
    return nullptr;
}
