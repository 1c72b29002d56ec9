#pragma once

#include <QString>
#include <QWidget>

#include "Regeln.h"

class QCheckBox;
class QPlainTextEdit;
class QSpinBox;

// The equations' page: a box for equations in the engine's notation (a line
// each, or separated by ";"), beside it the rules that only this page has (the
// base, equal digits for different symbols, leading zeros) and a read-only box
// with the equations of a unique solution.
class TGleichungsSeite : public QWidget {
    Q_OBJECT
public:
    explicit TGleichungsSeite(QWidget* parent = nullptr);

    QPlainTextEdit* box() const { return gleichungen_; }
    int basis() const;
    // The page's switches put into rules read from the fields of every page.
    void regelnEintragen(TRegeln& regeln) const;
    // The equations with the digits of a unique solution, line by line; empty
    // clears the box.
    void setLoesung(const QString& zeilen);

signals:
    void geaendert();        // the equations' text
    void regelnGeaendert();  // the base or a switch

private:
    QPlainTextEdit* gleichungen_ = nullptr;
    QSpinBox* basis_ = nullptr;
    QCheckBox* gleicheZiffern_ = nullptr;
    QCheckBox* fuehrendeNullen_ = nullptr;
    QPlainTextEdit* loesung_ = nullptr;
};
