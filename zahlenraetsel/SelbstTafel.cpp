/*
 * Lets a person solve a puzzle by hand: clicks in the table and on the buttons reach slots that
 * change or question the state in hand_, and zeigen redraws the table and the picture from it.
 * Moves pass through nachZug, which drops old marks, redraws and emits the signals; Tipp and
 * Prüfen only set marks and report by meldung. Until starten has filled hand_, and again after
 * beenden, the slots return at once.
 */
#include "SelbstTafel.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyleHints>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "Bildtext.h"
#include "Loesungsbild.h"
#include "Loesungstabelle.h"
#include "RaetselTexte.h"
#include "Rechnungssuche.h"

TSelbstTafel::TSelbstTafel(QWidget* parent) : QWidget(parent)
{
    // The table on the left; the puzzle with the person's digits and the
    // buttons beside it, so that the pane stays low.
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    bild_ = BildBox(this, QStringLiteral("SelbstBild"), RaetselTexte::NameSelbstBild);
    tabelle_ = new TLoesungstabelle(this);
    auto* tabellenLabel = new QLabel(RaetselTexte::Loesungstabelle, this);
    tabellenLabel->setBuddy(tabelle_);
    auto* links = new QVBoxLayout;
    links->addWidget(tabellenLabel);
    links->addWidget(tabelle_, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(bild_);
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(knopf(RaetselTexte::Tipp, QStringLiteral("Tipp"), RaetselTexte::BeschreibungTipp), 0, 0);
    knoepfe->addWidget(knopf(RaetselTexte::Pruefen, QStringLiteral("Pruefen"), RaetselTexte::BeschreibungPruefen), 0, 1);
    knoepfe->addWidget(knopf(RaetselTexte::Aufdecken, QStringLiteral("Aufdecken"), RaetselTexte::BeschreibungAufdecken), 1, 0);
    knoepfe->addWidget(knopf(RaetselTexte::Rueckgaengig, QStringLiteral("Rueckgaengig"), RaetselTexte::BeschreibungRueckgaengig), 2, 0);
    knoepfe->addWidget(knopf(RaetselTexte::Wiederholen, QStringLiteral("Wiederholen"), RaetselTexte::BeschreibungWiederholen), 2, 1);
    rechts->addLayout(knoepfe);
    rechts->addStretch(1);
    // The stretch factors share the spare width 3 to 2 between the table and the right column.
    zeile->addLayout(links, 3);
    zeile->addLayout(rechts, 2);
    // findChild looks the buttons up by the object name that knopf gave them, so a name changed in
    // one place only yields null here and the button stays unconnected.
    connect(findChild<QPushButton*>(QStringLiteral("Tipp")), &QPushButton::clicked, this, &TSelbstTafel::tipp);
    connect(findChild<QPushButton*>(QStringLiteral("Pruefen")), &QPushButton::clicked, this, &TSelbstTafel::pruefen);
    connect(findChild<QPushButton*>(QStringLiteral("Aufdecken")), &QPushButton::clicked, this, &TSelbstTafel::aufdecken);
    connect(findChild<QPushButton*>(QStringLiteral("Rueckgaengig")), &QPushButton::clicked, this,
            &TSelbstTafel::rueckgaengig);
    connect(findChild<QPushButton*>(QStringLiteral("Wiederholen")), &QPushButton::clicked, this,
            &TSelbstTafel::wiederholen);
    connect(tabelle_, &TLoesungstabelle::streichen, this, &TSelbstTafel::streichen);
    connect(tabelle_, &TLoesungstabelle::setzen, this, &TSelbstTafel::setzen);
    connect(tabelle_, &TLoesungstabelle::loeschen, this, &TSelbstTafel::loeschen);
    setTabOrder(tabelle_, findChild<QPushButton*>(QStringLiteral("Tipp")));
}

QPushButton* TSelbstTafel::knopf(const QString& text, const QString& name, const QString& beschreibung)
{
    auto* k = new QPushButton(text, this);
    k->setObjectName(name);
    k->setAccessibleDescription(beschreibung);
    return k;
}

bool TSelbstTafel::starten(std::shared_ptr<const TRechnung> rechnung, std::shared_ptr<const TZahlenraetsel> layout,
                           const TRegeln& regeln, const std::string& gespeichert)
{
    // hand_ stays empty when the rules refuse the puzzle. The marks below hold numbers of the
    // previous puzzle's variables and relations, so they are reset before anything is drawn.
    hand_ = THandloesung::Anlegen(std::move(rechnung), regeln);
    layout_ = std::move(layout);
    markiert_ = -1;
    falsch_.clear();
    klickStrich_ = false;
    wiederhergestellt_ = false;
    if (!hand_)
        return false;
    // A text that StandLesen does not accept is passed over: the puzzle then starts fresh and
    // wiederhergestellt_ stays false.
    if (!gespeichert.empty())
        if (const auto stand = hand_->StandLesen(gespeichert)) {
            hand_->StandSetzen(*stand);
            wiederhergestellt_ = true;
        }
    QStringList namen;
    for (int v = 0; v < hand_->VariablenZahl(); ++v)
        namen.append(QString::fromStdU32String(hand_->Name(v)));
    // The table needs its rows and digit columns before zeigen, which sets a cell for each
    // variable and each digit of the base.
    tabelle_->anlegen(namen, hand_->Regeln().Basis);
    zeigen();
    emit verlaufGeaendert();
    return true;
}

void TSelbstTafel::beenden()
{
    // The state goes before the signal, so that a slot asking aktiv or handloesung already finds
    // none.
    hand_.reset();
    layout_.reset();
    tabelle_->anlegen({}, 0);
    bild_->clear();
    emit verlaufGeaendert();
}

std::string TSelbstTafel::speichertext() const
{
    // A restored state counts as something done even when there is no move to undo; without this
    // test it would come back as an empty text.
    if (!hand_ || (!hand_->KannRueckgaengig() && !wiederhergestellt_))
        return {};
    return hand_->Speichertext();
}

// One double click on row 2, digit 5 arrives as streichen(2, 5, true), which strikes the digit,
// then setzen(2, 5, true), which discards the strike and sets the digit, then streichen(2, 5,
// true) again, which is swallowed here if it comes within the double click interval.
void TSelbstTafel::streichen(int zeile, int ziffer, bool perKlick)
{
    if (!hand_)
        return;
    // The second click of a double click comes after it: it is part of it.
    if (perKlick && nachDoppelklick_.isValid() && zeile == doppelZeile_ && ziffer == doppelZiffer_
        && nachDoppelklick_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
        // Only one click is swallowed per double click; the next one on the same cell is a move
        // again.
        nachDoppelklick_.invalidate();
        return;
    }
    const bool gezogen = hand_->Streichen(zeile, ziffer);
    nachZug(gezogen);
    // Must follow nachZug, which clears the flag. It is set only for a strike that took effect,
    // since setzen would otherwise discard an earlier, unrelated move.
    klickStrich_ = gezogen && perKlick;
    klickZeile_ = zeile;
    klickZiffer_ = ziffer;
}

void TSelbstTafel::setzen(int zeile, int ziffer, bool perDoppelklick)
{
    if (!hand_)
        return;
    // A double click begins with a click, which struck the digit: that strike
    // is no move of its own.
    if (perDoppelklick && klickStrich_ && klickZeile_ == zeile && klickZiffer_ == ziffer)
        hand_->LetztenZugVerwerfen();
    if (perDoppelklick) {
        nachDoppelklick_.start();
        doppelZeile_ = zeile;
        doppelZiffer_ = ziffer;
    }
    // Setzen runs in either case. A double click counts as a move even if Setzen reports no
    // change, because the strike discarded above may still be on show.
    nachZug(hand_->Setzen(zeile, ziffer) || perDoppelklick);
}

void TSelbstTafel::loeschen(int zeile)
{
    if (hand_)
        nachZug(hand_->Loeschen(zeile));
}

void TSelbstTafel::rueckgaengig()
{
    if (hand_)
        nachZug(hand_->Rueckgaengig());
}

void TSelbstTafel::wiederholen()
{
    if (hand_)
        nachZug(hand_->Wiederholen());
}

// Common end of every move. A call without effect still clears klickStrich_, so that a later
// double click cannot discard a move that was not its own strike. Marks are dropped before zeigen
// because they were found for the state before the move. hand_ is read once more after the
// signals, so a slot called directly by them must not end the pane.
void TSelbstTafel::nachZug(bool gezogen)
{
    klickStrich_ = false;
    if (!gezogen)
        return;
    markiert_ = -1;
    falsch_.clear();
    zeigen();
    emit zugGemacht();
    emit verlaufGeaendert();
    if (hand_->Geloest())
        emit meldung(RaetselTexte::Geloest);
}

void TSelbstTafel::tipp()
{
    if (!hand_)
        return;
    const THandtipp tipp = hand_->Tipp();
    // The mark stays until the next move, Tipp, Prüfen or start. No move is made here, so nachZug
    // and its signals are left out.
    markiert_ = tipp.Beziehung;
    falsch_.clear();
    zeigen();
    emit meldung(RaetselTexte::TippMuster.arg(QString::fromStdString(tipp.Text)));
}

void TSelbstTafel::pruefen()
{
    if (!hand_)
        return;
    const THandpruefung pruefung = hand_->Pruefen();
    const auto namen = [this](const std::vector<int>& variablen) {
        QStringList liste;
        for (const int v : variablen)
            liste.append(QString::fromStdU32String(hand_->Name(v)));
        return liste.join(QStringLiteral(", "));
    };
    // A variable may stand in both lists: Doppelt {0, 3} and FuehrendeNull {3} give {0, 3, 3}.
    // That does no harm, as zeigen only asks whether a number occurs.
    falsch_ = pruefung.Doppelt;
    falsch_.insert(falsch_.end(), pruefung.FuehrendeNull.begin(), pruefung.FuehrendeNull.end());
    // The picture can mark a single relation, so it takes the first; the message below names each
    // of them.
    markiert_ = pruefung.Beziehungen.empty() ? -1 : pruefung.Beziehungen.front();
    QStringList meldungen;
    if (!pruefung.Doppelt.empty())
        meldungen.append(RaetselTexte::PruefenDoppelt.arg(namen(pruefung.Doppelt)));
    if (!pruefung.FuehrendeNull.empty())
        meldungen.append(RaetselTexte::PruefenNull.arg(namen(pruefung.FuehrendeNull)));
    if (!pruefung.OhneZiffer.empty())
        meldungen.append(RaetselTexte::PruefenOhne.arg(namen(pruefung.OhneZiffer)));
    for (const int b : pruefung.Beziehungen) {
        std::u32string text;
        // The relation is drawn without the layout and with b marked, only to get its text: the
        // last line that carries a mark supplies it.
        const auto bild = LoesungsBild(hand_->Rechnung(), nullptr, hand_->Bekannt(), b);
        for (const TBildzeile& zeile : bild)
            if (!zeile.Markiert.empty())
                text = zeile.Text;
        meldungen.append(RaetselTexte::PruefenBeziehung.arg(QString::fromStdU32String(text)));
    }
    if (pruefung.Unloesbar)
        meldungen.append(RaetselTexte::PruefenUnloesbar);
    // The good result is reported only when none of the checks above added a message.
    if (meldungen.isEmpty())
        meldungen.append(RaetselTexte::PruefenGut);
    zeigen();
    emit meldung(meldungen.join(u' '));
}

void TSelbstTafel::aufdecken()
{
    if (!hand_)
        return;
    const int variable = hand_->Aufdecken();
    // A negative number means that no variable was left to reveal, so the state is not treated as
    // changed.
    if (variable < 0) {
        emit meldung(RaetselTexte::NichtsAufzudecken);
        return;
    }
    nachZug(true);
    // When this digit completes the puzzle, nachZug has already reported it as solved, and a
    // second message is left out.
    if (!hand_->Geloest())
        emit meldung(RaetselTexte::Aufgedeckt.arg(
            QString::fromStdU32String(hand_->Name(variable)),
            QString::fromStdU32String(std::u32string(1, ZiffernZeichen(hand_->Stand().Ziffer[static_cast<std::size_t>(variable)])))));
}

// Redraws everything from hand_, falsch_ and markiert_, so callers must set the marks first. A
// variable in falsch_ has its whole row flagged.
void TSelbstTafel::zeigen()
{
    if (!hand_)
        return;
    const THandstand& stand = hand_->Stand();
    for (int v = 0; v < hand_->VariablenZahl(); ++v) {
        const bool falsch = std::find(falsch_.begin(), falsch_.end(), v) != falsch_.end();
        for (int d = 0; d < hand_->Regeln().Basis; ++d) {
            using Z = TLoesungstabelle::TZustand;
            // Gestrichen holds one bit per digit: with the mask 36 (bits 2 and 5), 36 >> 5 & 1 is
            // 1, so digit 5 is struck, while digit 3 gives 0. A set digit is tested first and wins
            // over a strike.
            const Z zustand = stand.Ziffer[static_cast<std::size_t>(v)] == d ? Z::Gesetzt
                              : (stand.Gestrichen[static_cast<std::size_t>(v)] >> d & 1U) ? Z::Gestrichen
                                                                                           : Z::Frei;
            tabelle_->setZelle(v, d, zustand, falsch);
        }
    }
    // layout_ is null for equations, which have no layout.
    const auto bild = LoesungsBild(hand_->Rechnung(), layout_.get(), hand_->Bekannt(), markiert_);
    bild_->setHtml(BildHtml(bild));
    // The same picture as plain text, for screen readers.
    bild_->setAccessibleDescription(BildText(bild));
    BildHoeheSetzen(bild_, static_cast<int>(bild.size()));
}
