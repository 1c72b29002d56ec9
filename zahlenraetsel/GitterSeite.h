#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "Gitterform.h"

class QComboBox;
class QLabel;
class QLineEdit;

// The grid page: nine cells and six operator choosers laid out as on paper (the
// "=" signs fixed), and beside them a read-only grid of the same shape that shows
// the digits of a unique solution. The cells take any characters; what they
// mean is the engine's business.
class TGitterSeite : public QWidget {
    Q_OBJECT
public:
    explicit TGitterSeite(QWidget* parent = nullptr);

    TGitterFelder felder() const;
    // Puts fields in without emitting geaendert().
    void setFelder(const TGitterFelder& felder);
    // The solution grid: the cells with digits (nine, row by row), or empty to clear it.
    void setLoesung(const std::vector<std::u32string>& zellen);
    // Field 0-8 a cell, 9-11 a row's operator, 12-14 a column's (Gitterform.h).
    QWidget* feld(int nummer) const;

signals:
    void geaendert();

private:
    QComboBox* createZeichenwahl(const QString& name, const QString& zugang);

    std::array<QLineEdit*, 9> zellen_{};
    std::array<QComboBox*, 3> zeilenzeichen_{};
    std::array<QComboBox*, 3> spaltenzeichen_{};
    std::array<QLineEdit*, 9> loesung_{};
    std::array<QLabel*, 3> loesungsZeilenzeichen_{};
    std::array<QLabel*, 3> loesungsSpaltenzeichen_{};
    bool setzen_ = false;
};
