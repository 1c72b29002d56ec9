#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Raetsellauf.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QThread;
class QTimer;
class QSplitter;
class TErfindenDialog;
class TGitterSeite;
class TGleichungsSeite;
class TLoesungswegTafel;
class TSelbstTafel;
struct TErklaerung;
struct TDruckbild;

// The number puzzle window: the pages "Gitter" (a 3 × 3 grid of cells and
// operators), "Schriftlich" (a written long division or multiplication) and
// "Gleichungen" (equations in the engine's notation, with the rules only that
// page has: base, equal digits, leading zeros), the rule fields below them, "Lösen" and "Abbrechen", the progress of a run, the
// report and the hints. A run searches in a worker thread; the window stays
// responsive and cancels it through the engine's progress hook. The current
// page is kept in its text form: saved, opened, printed and exported as PDF.
class TRaetselFenster : public QMainWindow {
    Q_OBJECT
public:
    // What a file dialog is asked for; tests answer it without a dialog.
    enum class TDateiwahl { Oeffnen, Speichern, Pdf };
    using TDateiwaehler = std::function<QString(TDateiwahl)>;

    explicit TRaetselFenster(QWidget* parent = nullptr);
    ~TRaetselFenster() override;

    // Reads the current page and the rules and starts a run; a refusal is shown
    // in the report box and the status line, with the focus on the field at
    // fault. Ignored while a run is going on.
    void loesen();
    // Asks the running search to stop; the window shows that it stopped.
    void abbrechen();
    bool laufAktiv() const { return laufAktiv_; }

    // The file commands. Each asks first whether to save unsaved changes where it
    // would lose them; false when the user cancelled or the file failed.
    bool neu();
    bool oeffnen(const QString& pfad);
    bool speichern();
    bool speichernUnter(const QString& pfad);
    bool pdfExportieren(const QString& pfad);
    void drucken();
    // The dialog "Rätsel erfinden" (Ctrl+E), made at its first use; and an
    // invented puzzle put on its page as an unsaved new file, after the
    // question about unsaved changes (false when the user kept them).
    void erfinden();
    TErfindenDialog* erfindenDialog() const;
    bool erfundenZeigen(const QString& text);

    QString dateipfad() const { return pfad_; }
    // The text form of the current page, as it is saved.
    QString seitenText() const;
    void setDateiwaehler(TDateiwaehler waehler) { dateiwaehler_ = std::move(waehler); }

    // The manual (F1), a window beside this one, raised when it is open already;
    // and the box "Über Zahlenrätsel" with the version and the licence.
    void handbuchZeigen();
    void ueberZeigen();

    // The mode "Selbst lösen": on, it reads the page and the rules (a refusal is
    // shown as by Lösen) and shows the puzzle with the person's digits and the
    // Lösungstabelle, the page and the rules locked; off, it hides them and keeps
    // the state while the puzzle stays the same.
    void selbstLoesen(bool an);
    bool imSelbstLoesen() const;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    enum TSeite { GitterSeite = 0, SchriftlichSeite = 1, GleichungsSeite = 2 };

    void createSeiten();
    void createGleichungsSeite();
    void createRegeln();
    void createLaufteile();
    void createMenue();
    void fensterPlatzieren();
    // The cursor into the first field of the current page: the first cell of the
    // grid, the written layout's box, the equations' box.
    void ersteStelleFokussieren();
    bool imGitter() const;
    TSeite seite() const;
    QPlainTextEdit* seitenBox() const;  // the text box of the current page, none for the grid

    QString dateiWaehlen(TDateiwahl art);
    QString speicherortWaehlen(const QString& titel, const QString& start, const QString& filter,
                               const QString& endung);
    bool aenderungenSichern();
    // Fills the page a text form belongs to (a grid when it reads as one, else
    // equations when they read as such and are no written calculation, else the
    // written page); the note for a grid larger than the page, or empty.
    QString seiteFuellen(const QString& text);
    bool schreiben(const QString& pfad, bool alsDateiDesFensters);
    // Reads the current page into its equations (for the grid and the written
    // page through their layout, which goes to layout); a refusal is shown, with
    // the focus and the cursor at its place, and gives none.
    std::shared_ptr<const TRechnung> seiteLesen(std::shared_ptr<const TZahlenraetsel>& layout);
    // Refuses a grid with an empty cell or a cell holding a blank or an operator,
    // naming the cell as the page shows it; false when refused.
    bool gitterFelderPruefen();
    void geaendert();
    void titelSetzen();
    // The file's name, or what the title calls a puzzle not saved yet.
    QString raetselName() const;
    void zuletztMerken(const QString& pfad);
    void zuletztMenueFuellen();
    void meldungZeigen(const QString& text);
    void fehlerZeigen(const QString& text, QWidget* feld);
    void laufBeenden(std::uint64_t nummer, const std::shared_ptr<TRaetselErgebnis>& ergebnis,
                     const std::shared_ptr<const TErklaerung>& erklaerung, const std::shared_ptr<const TRechnung>& rechnung,
                     const std::shared_ptr<const TZahlenraetsel>& layout);
    // The rules of the fields and the page; a refusal is shown and gives none.
    std::optional<TRegeln> regelnLesen();
    void selbstVerwerfen();
    void selbstAktionenSetzen();
    void tafelnZeigen();
    static QString selbstPfad(const QString& pfad);
    void ergebnisLeeren();
    void fortschrittZeigen();
    TDruckbild druckbild() const;

    QWidget* flaeche_ = nullptr;  // the form inside the window's scroll area
    QTabWidget* seiten_ = nullptr;
    TGitterSeite* gitter_ = nullptr;
    QPlainTextEdit* schriftlich_ = nullptr;
    QPlainTextEdit* schriftlichLoesung_ = nullptr;
    QPlainTextEdit* gleichungen_ = nullptr;  // the equations' page's box
    TGleichungsSeite* gleichungsSeite_ = nullptr;
    QPointer<QDialog> handbuch_;
    QPointer<TErfindenDialog> erfindenDialog_;
    QLineEdit* vorgaben_ = nullptr;
    QLineEdit* ziffern_ = nullptr;
    QPushButton* loesenKnopf_ = nullptr;
    QPushButton* abbrechenKnopf_ = nullptr;
    QProgressBar* fortschritt_ = nullptr;
    QLabel* status_ = nullptr;
    QPlainTextEdit* bericht_ = nullptr;
    QPlainTextEdit* vorschlaege_ = nullptr;
    QSplitter* teilung_ = nullptr;
    TLoesungswegTafel* loesungsweg_ = nullptr;
    TSelbstTafel* selbst_ = nullptr;
    QPushButton* selbstKnopf_ = nullptr;

    QAction* neuAktion_ = nullptr;
    QAction* oeffnenAktion_ = nullptr;
    QMenu* zuletztMenue_ = nullptr;
    QAction* erfindenAktion_ = nullptr;
    QAction* speichernAktion_ = nullptr;
    QAction* speichernUnterAktion_ = nullptr;
    QAction* druckenAktion_ = nullptr;
    QAction* pdfAktion_ = nullptr;
    QAction* beendenAktion_ = nullptr;
    QAction* loesenAktion_ = nullptr;
    QAction* abbrechenAktion_ = nullptr;
    QAction* loesungswegAktion_ = nullptr;
    QAction* selbstAktion_ = nullptr;
    QAction* tippAktion_ = nullptr;
    QAction* pruefenAktion_ = nullptr;
    QAction* aufdeckenAktion_ = nullptr;
    QAction* rueckgaengigAktion_ = nullptr;
    QAction* wiederholenAktion_ = nullptr;
    QAction* handbuchAktion_ = nullptr;
    QAction* ueberAktion_ = nullptr;

    QString pfad_;
    int pfadSeite_ = -1;  // the page whose text pfad_ holds
    bool erfunden_ = false;  // the unsaved puzzle is an invented one
    TDateiwaehler dateiwaehler_;
    bool laden_ = false;  // fields being filled from a file: no change to mark

    QPointer<QThread> lauf_;
    bool laufAktiv_ = false;
    std::uint64_t laufNummer_ = 0;
    std::shared_ptr<std::atomic<bool>> abbruch_;
    std::shared_ptr<std::atomic<std::uint64_t>> knoten_;
    QTimer* fortschrittsUhr_ = nullptr;

    // The last report and the page text and rules it belongs to, for printing.
    std::shared_ptr<const TRaetselErgebnis> ergebnis_;
    QString ergebnisText_;
    // The hand solution's state read with the file, taken when the mode starts.
    std::string selbstGespeichert_;
};
