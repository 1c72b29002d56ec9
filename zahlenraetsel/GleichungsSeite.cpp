/*
 * Builds the page for equations and carries its switches into the rules. Edits of the text leave
 * the page as geaendert(), changes of the base or of a check box as regelnGeaendert(), so a
 * listener can tell the two apart. The solution box is connected to neither signal here;
 * setLoesung() only replaces its content.
 */
#include "GleichungsSeite.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "RaetselTexte.h"
#include "Textbox.h"

TGleichungsSeite::TGleichungsSeite(QWidget* parent) : QWidget(parent)
{
    auto* zeile = new QHBoxLayout(this);
    gleichungen_ = RaetselTextbox(this, QStringLiteral("Gleichungen"), RaetselTexte::NameGleichungen, false);
    gleichungen_->setAccessibleDescription(RaetselTexte::BeschreibungGleichungen);
    gleichungen_->setPlaceholderText(RaetselTexte::GleichungenBeispiel);
    connect(gleichungen_, &QPlainTextEdit::textChanged, this, &TGleichungsSeite::geaendert);
    zeile->addWidget(gleichungen_, 3);

    auto* rechts = new QVBoxLayout;
    auto* form = new QFormLayout;
    basis_ = new QSpinBox(this);
    basis_->setObjectName(QStringLiteral("Basis"));
    basis_->setAccessibleName(RaetselTexte::NameBasis);
    basis_->setAccessibleDescription(RaetselTexte::BeschreibungBasis);
    basis_->setToolTip(RaetselTexte::BeschreibungBasis);
    basis_->setRange(TRegeln::MinBasis, TRegeln::MaxBasis);
    // Set before valueChanged is connected further down, so the starting value is not reported as
    // a change of the rules.
    basis_->setValue(10);
    auto* basisLabel = new QLabel(RaetselTexte::Basis, this);
    basisLabel->setBuddy(basis_);
    form->addRow(basisLabel, basis_);
    rechts->addLayout(form);
    // Both check boxes start unchecked, which means different digits for different symbols and no
    // leading zeros.
    const auto schalter = [this](const QString& text, const QString& name, const QString& beschreibung) {
        auto* knopf = new QCheckBox(text, this);
        knopf->setObjectName(name);
        knopf->setAccessibleDescription(beschreibung);
        knopf->setToolTip(beschreibung);
        connect(knopf, &QCheckBox::toggled, this, &TGleichungsSeite::regelnGeaendert);
        return knopf;
    };
    gleicheZiffern_ = schalter(RaetselTexte::GleicheZiffern, QStringLiteral("GleicheZiffern"),
                               RaetselTexte::BeschreibungGleicheZiffern);
    fuehrendeNullen_ = schalter(RaetselTexte::FuehrendeNullen, QStringLiteral("FuehrendeNullen"),
                                RaetselTexte::BeschreibungFuehrendeNullen);
    rechts->addWidget(gleicheZiffern_);
    rechts->addWidget(fuehrendeNullen_);
    connect(basis_, &QSpinBox::valueChanged, this, &TGleichungsSeite::regelnGeaendert);

    loesung_ = RaetselTextbox(this, QStringLiteral("GleichungenLoesung"), RaetselTexte::NameGleichungenLoesung, true);
    // The solution takes the height beside the equations that the rules leave,
    // at least four lines: the page is no taller than the written one.
    loesung_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The Ignored policy makes the layout disregard the box's size hints, so without this minimum
    // it could be squeezed to nothing. A line spacing of 17 pixels gives 68.
    loesung_->setMinimumHeight(loesung_->fontMetrics().lineSpacing() * 4);
    rechts->addWidget(new QLabel(RaetselTexte::Loesung, this));
    rechts->addWidget(loesung_, 1);
    // The stretch factors 3 and 2 share the width: of 500 pixels the equations get about 300 and
    // this column about 200.
    zeile->addLayout(rechts, 2);
}

int TGleichungsSeite::basis() const
{
    return basis_->value();
}

// Overwrites just these three members; whatever the caller has already put into the rules stays.
void TGleichungsSeite::regelnEintragen(TRegeln& regeln) const
{
    regeln.Basis = basis_->value();
    // The box asks the opposite of the rule: checked means equal digits are allowed, hence
    // Verschieden is false.
    regeln.Verschieden = !gleicheZiffern_->isChecked();
    regeln.FuehrendeNullen = fuehrendeNullen_->isChecked();
}

void TGleichungsSeite::setLoesung(const QString& zeilen)
{
    loesung_->setPlainText(zeilen);
}
