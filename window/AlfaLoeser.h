#pragma once

#include <QMainWindow>
#include <QString>
#include <string>
#include <vector>

#include "Loeser.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class TAusgabe;
class TEingabebox;

// The main window: the input boxes for the summands and the sum, the output view
// with the report of the last run, the list of puzzles, and the hidden main menu
// whose actions carry the commands. It owns the run state of the solver, `Lauf`;
// a run yields to the window only inside its progress call.
class TAlphametic : public QMainWindow {
    Q_OBJECT
public:
    explicit TAlphametic(QWidget* parent = nullptr);

    // Solves the puzzle in the input boxes, from the checks to the report. Ignored
    // while a run is going on.
    void AlphaLoesenClick();
    // Clears both input boxes and the output, and aligns the inputs to the left.
    void AlphaNeuClick();
    // Loads the selected puzzle of the list into the input boxes; does nothing
    // for a header or with nothing selected.
    void AufgabenClick();
    // Appends the puzzle of the input boxes to the list unless it is there already.
    void AlphaHinzuClick();
    // Empties the list.
    void AlphametikNeuClick();
    // Closes the window, which ends the program.
    void BeendenClick();

    bool LaufAktiv() const { return laufAktiv_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void createFenster();
    void createEingaben();
    void createAusgabe();
    void createAufgaben();
    void createBeschriftungen();
    void createKnopf();
    void createMenue();
    void createTabFolge();
    void FormCreate();

    // The solve command from the checks to the report; throws std::bad_alloc when
    // the memory runs out.
    void LoesenAusfuehren();
    std::vector<std::u32string> SummandenZeilen() const;
    std::u32string SummenZeile() const;
    void Ausrichten(Qt::Alignment ausrichtung);
    void Beschriften(QLabel* label, const QString& text);
    // The progress line's text, and its name for screen readers with it.
    void FortschrittSchreiben(const QString& text);
    void FortschrittZeigen(int prozent);
    void FehlerZeigen(const QString& text, bool wiederholen);
    void AbschlussZeigen(const QString& text);

    QWidget* Flaeche = nullptr;
    QLabel* LabelAlle = nullptr;
    TEingabebox* SummandenEingabe = nullptr;
    QLabel* LabelS = nullptr;
    TEingabebox* EditS = nullptr;
    TAusgabe* Ausgabe = nullptr;
    QLabel* LabelA = nullptr;
    QListWidget* Aufgaben = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;

    QMenuBar* MainMenu = nullptr;
    QMenu* Datei = nullptr;
    QAction* AlphametikNeu = nullptr;
    QAction* N1 = nullptr;
    QAction* Beenden = nullptr;
    QMenu* Alphametik = nullptr;
    QAction* AlphaLoesen = nullptr;
    QAction* AlphaNeu = nullptr;
    QAction* AlphaHinzu = nullptr;

    TLoeser Lauf;
    bool laufAktiv_ = false;
};
