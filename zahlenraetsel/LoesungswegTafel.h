#pragma once

#include <QWidget>
#include <memory>

#include "Erklaerung.h"
#include "Zahlenraetsel.h"

class QLabel;
class QListWidget;
class QTextEdit;

// The pane "Lösungsweg": the explanation of the last run step by step with its
// difficulty, and the puzzle drawn in its own layout with the digits known after
// the step selected, the relation the step looks at marked.
class TLoesungswegTafel : public QWidget {
    Q_OBJECT
public:
    explicit TLoesungswegTafel(QWidget* parent = nullptr);

    // The explanation of a puzzle (layout: its layout, none for equations); none
    // empties the pane.
    void setErklaerung(std::shared_ptr<const TRechnung> rechnung, std::shared_ptr<const TZahlenraetsel> layout,
                       std::shared_ptr<const TErklaerung> erklaerung);
    void setHinweis(const QString& text);  // instead of an explanation: why there is none
    bool hatErklaerung() const { return erklaerung_ != nullptr; }
    const TErklaerung* erklaerung() const { return erklaerung_.get(); }
    QListWidget* schritte() const { return schritte_; }

private:
    void schrittZeigen(int schritt);

    QLabel* schwierigkeit_ = nullptr;
    QListWidget* schritte_ = nullptr;
    QTextEdit* bild_ = nullptr;
    std::shared_ptr<const TRechnung> rechnung_;
    std::shared_ptr<const TZahlenraetsel> layout_;
    std::shared_ptr<const TErklaerung> erklaerung_;
};
