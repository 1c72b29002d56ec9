#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "Handloesung.h"
#include "Zahlenraetsel.h"

class QPushButton;
class QTextEdit;
class TLoesungstabelle;

// The pane of the mode "Selbst lösen": the puzzle with the person's digits put
// in place of their symbols, the Lösungstabelle, and the buttons Tipp, Prüfen,
// Aufdecken, Rückgängig and Wiederholen. The state and its help are those of
// THandloesung; the pane shows them and passes the person's moves on.
class TSelbstTafel : public QWidget {
    Q_OBJECT
public:
    explicit TSelbstTafel(QWidget* parent = nullptr);

    // Starts on a puzzle (layout: its layout, none for equations) under the
    // page's rules, with a state read from a file when one is given and belongs
    // to it; false when the rules refuse the puzzle.
    bool starten(std::shared_ptr<const TRechnung> rechnung, std::shared_ptr<const TZahlenraetsel> layout,
                 const TRegeln& regeln, const std::string& gespeichert = {});
    void beenden();
    bool aktiv() const { return hand_.has_value(); }
    // Whether the state read from a file was taken (after starten).
    bool wiederhergestellt() const { return wiederhergestellt_; }
    // The state as the file beside the puzzle holds it; empty when nothing was done.
    std::string speichertext() const;
    const THandloesung* handloesung() const { return hand_ ? &*hand_ : nullptr; }
    TLoesungstabelle* tabelle() const { return tabelle_; }

    void tipp();
    void pruefen();
    void aufdecken();
    void rueckgaengig();
    void wiederholen();

signals:
    void meldung(const QString& text);
    void zugGemacht();         // the state changed: the file holds it
    void verlaufGeaendert();   // whether undo and redo are possible

private:
    void streichen(int zeile, int ziffer, bool perKlick);
    void setzen(int zeile, int ziffer, bool perDoppelklick);
    void loeschen(int zeile);
    void nachZug(bool gezogen);
    void zeigen();
    QPushButton* knopf(const QString& text, const QString& name, const QString& beschreibung);

    QTextEdit* bild_ = nullptr;
    TLoesungstabelle* tabelle_ = nullptr;
    std::optional<THandloesung> hand_;
    std::shared_ptr<const TZahlenraetsel> layout_;
    int markiert_ = -1;                 // the relation marked by Tipp or Prüfen
    std::vector<int> falsch_;           // variables whose digit Prüfen found wrong
    bool wiederhergestellt_ = false;
    bool klickStrich_ = false;          // the last move was a click's strike ...
    int klickZeile_ = -1, klickZiffer_ = -1;  // ... of this cell
    QElapsedTimer nachDoppelklick_;     // the click that ends a double click is none of its own
    int doppelZeile_ = -1, doppelZiffer_ = -1;
};
