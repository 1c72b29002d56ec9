#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Formoptionen.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

// The dialog "Rätsel erfinden": the form (grid, written division or
// multiplication), the difficulty, the symbols and the number of puzzles; the
// form generators (erfinder/formen) run in a worker thread, the bar counts the
// puzzles found, and Abbrechen (also Esc) stops the run within a try of the
// generator. When the run is done, the first puzzle is handed to the window
// (erfunden); the others can be saved as files, one per puzzle in the text form
// the window and the companion read, and all of them exported as a worksheet.
class TErfindenDialog : public QDialog {
    Q_OBJECT
public:
    // What a chooser is asked for; tests answer it without a dialog.
    enum class TPfadwahl { Ordner, Arbeitsblatt };
    using TPfadwaehler = std::function<QString(TPfadwahl)>;

    explicit TErfindenDialog(QWidget* parent = nullptr);
    ~TErfindenDialog() override;

    void starten();
    void abbrechen();
    bool laufAktiv() const { return lauf_ != nullptr; }
    // Puzzles 2 to n of the last run into `ordner`, as "gitter-2.txt" and so on
    // (the first when the window did not take it); false when one failed or the
    // user kept a file that is there already.
    bool dateienSpeichern(const QString& ordner);
    // Every puzzle of the last run with its solution, as a PDF worksheet.
    bool arbeitsblattExportieren(const QString& pfad);

    // The puzzles of the last run, each in its text form.
    const std::vector<std::u32string>& raetsel() const { return raetsel_; }
    TForm form() const;
    // A fixed seed for the next runs (tests); without one, each run draws its own.
    void setStartwert(std::uint64_t startwert) { startwert_ = startwert; }
    void setPfadwaehler(TPfadwaehler waehler) { pfadwaehler_ = std::move(waehler); }

signals:
    // The first puzzle of a finished run; the receiver sets `uebernommen` when it
    // shows it.
    void erfunden(const QString& text, bool* uebernommen);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void formGewaehlt();
    void angekommen(std::uint64_t lauf, const std::u32string& text);
    void beendet(std::uint64_t lauf, std::optional<std::uint64_t> fehlt);
    void knoepfeSetzen();
    void meldungZeigen(const QString& text);
    QString pfadWaehlen(TPfadwahl art);
    TFormOptionen optionen() const;

    QComboBox* form_ = nullptr;
    QComboBox* schwierigkeit_ = nullptr;
    QComboBox* symbole_ = nullptr;
    QSpinBox* anzahl_ = nullptr;
    QProgressBar* fortschritt_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* erfindenKnopf_ = nullptr;
    QPushButton* dateienKnopf_ = nullptr;
    QPushButton* blattKnopf_ = nullptr;
    QPushButton* abbrechenKnopf_ = nullptr;
    QPushButton* schliessenKnopf_ = nullptr;

    QPointer<QThread> lauf_;
    std::uint64_t laufNummer_ = 0;
    std::shared_ptr<std::atomic<bool>> halt_;
    std::optional<std::uint64_t> startwert_;
    TPfadwaehler pfadwaehler_;

    // The run's form and rules, and what it found.
    TFormOptionen laufOptionen_;
    std::uint64_t laufAnzahl_ = 0;
    std::vector<std::u32string> raetsel_;
    bool ersterUebernommen_ = false;
};
