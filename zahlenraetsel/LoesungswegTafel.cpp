/*
 * Shows an explanation as a list of steps and, for the step selected, a drawing of the puzzle at
 * that stage. setErklaerung shares ownership of the calculation, layout and explanation and fills
 * the list; after that a change of the current row leads to schrittZeigen, which builds the
 * drawing anew. setHinweis empties the pane through setErklaerung and then puts a text in the
 * place of the difficulty.
 */
#include "LoesungswegTafel.h"

#include <QLabel>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "Bildtext.h"
#include "Loesungsbild.h"
#include "RaetselTexte.h"
#include "Zugangsname.h"

TLoesungswegTafel::TLoesungswegTafel(QWidget* parent) : QWidget(parent)
{
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto* titel = new QLabel(RaetselTexte::Loesungsweg, this);
    schwierigkeit_ = new QLabel(this);
    schwierigkeit_->setObjectName(QStringLiteral("Schwierigkeit"));
    schritte_ = new QListWidget(this);
    schritte_->setObjectName(QStringLiteral("Schritte"));
    schritte_->setAccessibleName(RaetselTexte::NameSchritte);
    schritte_->setWordWrap(true);
    titel->setBuddy(schritte_);
    bild_ = BildBox(this, QStringLiteral("LoesungswegBild"), RaetselTexte::NameLoesungswegBild);
    // The drawing as high as its lines, above the steps, which take the rest.
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(titel);
    kopf->addStretch(1);
    kopf->addWidget(schwierigkeit_);
    spalte->addLayout(kopf);
    spalte->addWidget(bild_);
    spalte->addWidget(schritte_, 1);
    connect(schritte_, &QListWidget::currentRowChanged, this, &TLoesungswegTafel::schrittZeigen);
    ZweckUndTextNennen(schwierigkeit_, RaetselTexte::NameSchwierigkeit);
}

void TLoesungswegTafel::setErklaerung(std::shared_ptr<const TRechnung> rechnung,
                                      std::shared_ptr<const TZahlenraetsel> layout,
                                      std::shared_ptr<const TErklaerung> erklaerung)
{
    rechnung_ = std::move(rechnung);
    layout_ = std::move(layout);
    erklaerung_ = std::move(erklaerung);
    // Keeps clearing and filling the list from calling schrittZeigen halfway. It also silences
    // setCurrentRow(0) below, which is why the first step is drawn by a direct call.
    const QSignalBlocker sperre(schritte_);
    schritte_->clear();
    bild_->clear();
    if (!erklaerung_ || !rechnung_) {
        // An explanation without its calculation counts as none: schrittZeigen tests erklaerung_
        // alone before it dereferences rechnung_.
        erklaerung_.reset();
        schwierigkeit_->clear();
        ZweckUndTextNennen(schwierigkeit_, RaetselTexte::NameSchwierigkeit);
        return;
    }
    schwierigkeit_->setText(RaetselTexte::SchwierigkeitMuster.arg(erklaerung_->Schwierigkeit));
    ZweckUndTextNennen(schwierigkeit_, RaetselTexte::NameSchwierigkeit);
    for (std::size_t i = 0; i < erklaerung_->Schritte.size(); ++i)
        schritte_->addItem(RaetselTexte::SchrittMuster.arg(i + 1).arg(QString::fromUtf8(erklaerung_->Schritte[i].Text)));
    if (schritte_->count() > 0) {
        schritte_->setCurrentRow(0);
        schrittZeigen(0);
    }
}

void TLoesungswegTafel::setHinweis(const QString& text)
{
    setErklaerung(nullptr, nullptr, nullptr);
    schwierigkeit_->setText(text);
    ZweckUndTextNennen(schwierigkeit_, RaetselTexte::NameSchwierigkeit);
}

void TLoesungswegTafel::schrittZeigen(int schritt)
{
    // Qt reports row -1 when the list has no current row.
    if (!erklaerung_ || schritt < 0 || schritt >= static_cast<int>(erklaerung_->Schritte.size())) {
        bild_->clear();
        return;
    }
    const TSchritt& s = erklaerung_->Schritte[static_cast<std::size_t>(schritt)];
    std::vector<std::uint64_t> bekannt = s.Bekannt;
    // The solution step shows its digits as known: digit 7 becomes the mask 1 << 7 = 128, a single
    // bit, which the drawing prints as that digit.
    if (s.Art == TSchrittArt::Loesung && !s.Loesung.empty())
        for (std::size_t v = 0; v < bekannt.size() && v < s.Loesung.size(); ++v)
            bekannt[v] = std::uint64_t{1} << s.Loesung[v];
    // Variables without a mask get all bits set, so more than one digit stays possible and their
    // symbol is drawn.
    bekannt.resize(static_cast<std::size_t>(rechnung_->VariablenZahl()), ~std::uint64_t{0});
    const auto bild = LoesungsBild(*rechnung_, layout_.get(), bekannt, s.Beziehung);
    bild_->setHtml(BildHtml(bild));
    bild_->setAccessibleDescription(BildText(bild));
    BildHoeheSetzen(bild_, static_cast<int>(bild.size()));
}
