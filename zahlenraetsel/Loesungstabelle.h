#pragma once

#include <QTableWidget>

// The table of solving by hand: a row per symbol, a column per digit. It reports
// what the person does; the state it shows is set from outside (setZelle).
// Click: strike; double click, Return or the digit's key: give the digit;
// Space: strike the current cell; Delete or Backspace: take the row's digit back.
class TLoesungstabelle : public QTableWidget {
    Q_OBJECT
public:
    enum class TZustand { Frei, Gestrichen, Gesetzt };
    explicit TLoesungstabelle(QWidget* parent = nullptr);

    // Rows named by their symbols, columns by the digits of the base.
    void anlegen(const QStringList& namen, int basis);
    void setZelle(int zeile, int ziffer, TZustand zustand, bool falsch);

signals:
    void streichen(int zeile, int ziffer, bool perKlick);
    void setzen(int zeile, int ziffer, bool perDoppelklick);
    void loeschen(int zeile);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};
