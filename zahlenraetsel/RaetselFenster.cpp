/*
 * Runs the main window of a number puzzle: three pages to enter it, fields for rules, a search in
 * a thread of its own, and side panes for the explanation and for solving by hand. loesen reads
 * rules and page and starts the thread; laufBeenden takes the result back in the window's thread.
 * Edits pass through geaendert, which drops results and hand solution unless laden_ says that the
 * window is filling its own fields. pfad_, pfadSeite_ and the modified flag tie the contents to a
 * file, and the text from seitenText decides whether a result still fits the page.
 */
#include "RaetselFenster.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStringDecoder>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "Dateigrund.h"
#include "Druckbild.h"
#include "ErfindenDialog.h"
#include "Erklaerung.h"
#include "Fensterlage.h"
#include "Formfarben.h"
#include "GitterSeite.h"
#include "GleichungsSeite.h"
#include "Gitterform.h"
#include "Gleichungstext.h"
#include "Handbuch.h"
#include "LoesungswegTafel.h"
#include "Loesungstabelle.h"
#include "RaetselTexte.h"
#include "Rechnung.h"
#include "Regeltext.h"
#include "SelbstTafel.h"
#include "Rechnungssuche.h"
#include "Textbox.h"
#include "Zugangsname.h"

namespace {

// Up to 8 entries keep the access keys in zuletztMenueFuellen to one digit, &1 to &8; from 10 on
// the key would be the 1 again.
constexpr int ZuletztHoechstens = 8;
// The solution blocks that the report box shows at most.
constexpr std::size_t BerichtHoechstens = 1000;
// The explanation follows a run that took at most this long.
constexpr auto ErklaerungHoechstens = std::chrono::seconds(5);
const QString ZuletztSchluessel = QStringLiteral("ZuletztGeoeffnet");

// QSettings can't be copied; returning it works because the object is built directly in the
// caller's place. Objects for the same names see each other's changes at once within the program,
// so each use may make its own.
QSettings Einstellungen()
{
    return QSettings(QStringLiteral("knobelkaefig"), QStringLiteral("zahlenraetsel"));
}

// The UTF-16 position in a document of a place given in lines and code points
// from 1, clamped to the document.
int Position(const QTextDocument* dokument, std::size_t zeile, std::size_t spalte)
{
    QTextBlock block = dokument->findBlockByNumber(static_cast<int>(zeile) - 1);
    if (!block.isValid())
        block = dokument->lastBlock();
    const QString text = block.text();
    int i = 0;
    // Steps over code points while i counts UTF-16 units: with a character outside the basic plane
    // in front, column 2 gives i = 2, not 1. A column past the end of the line stops at its end.
    for (std::size_t s = 1; s < spalte && i < text.size(); ++s)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return block.position() + i;
}

// Puts the cursor of a box at a place given in lines and code points from 1.
void ZeigerSetzen(QPlainTextEdit* box, std::size_t zeile, std::size_t spalte)
{
    // textCursor hands out a copy, so the new position takes effect only with setTextCursor.
    QTextCursor zeiger = box->textCursor();
    zeiger.setPosition(Position(box->document(), zeile, spalte));
    box->setTextCursor(zeiger);
}

}  // namespace

TRaetselFenster::TRaetselFenster(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Zahlenraetsel"));
    // The light palette of the main window; the hints in empty fields a shade
    // darker than its grey, which on white stays below the contrast of text.
    QPalette farben = Formfarben();
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        farben.setColor(gruppe, QPalette::PlaceholderText, QColor(0x59, 0x59, 0x59));
    setPalette(farben);
    // The whole form scrolls where the screen's free area is smaller than its
    // least size (large fonts on a small screen); a field that gets the focus is
    // scrolled into view.
    flaeche_ = new QWidget;
    QWidget* flaeche = flaeche_;
    flaeche->setObjectName(QStringLiteral("Flaeche"));
    auto* spalte = new QVBoxLayout(flaeche);
    auto* rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("FlaecheRollen"));
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setFocusPolicy(Qt::NoFocus);
    rollen->setWidgetResizable(true);
    rollen->setWidget(flaeche);
    setCentralWidget(rollen);

    // The order of the create methods matters: createMenue connects its actions to selbst_, which
    // createLaufteile makes, and the layouts below take up widgets from all of them. The signals
    // connected in the first two can arrive before selbst_ exists, which selbstVerwerfen allows
    // for.
    createSeiten();
    spalte->addWidget(seiten_);
    createRegeln();
    createLaufteile();
    createMenue();

    auto* regeln = new QFormLayout;
    auto* vorgabenLabel = new QLabel(RaetselTexte::Vorgaben, flaeche);
    vorgabenLabel->setBuddy(vorgaben_);
    regeln->addRow(vorgabenLabel, vorgaben_);
    auto* ziffernLabel = new QLabel(RaetselTexte::Ziffern, flaeche);
    ziffernLabel->setBuddy(ziffern_);
    regeln->addRow(ziffernLabel, ziffern_);
    spalte->addLayout(regeln);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(loesenKnopf_);
    knoepfe->addWidget(abbrechenKnopf_);
    knoepfe->addWidget(selbstKnopf_);
    knoepfe->addWidget(fortschritt_, 1);
    spalte->addLayout(knoepfe);
    spalte->addWidget(status_);
    // The report on the left; the explanation and solving by hand beside it.
    teilung_ = new QSplitter(Qt::Horizontal, flaeche);
    teilung_->setObjectName(QStringLiteral("Teilung"));
    teilung_->setChildrenCollapsible(false);
    auto* links = new QWidget(teilung_);
    auto* berichtSpalte = new QVBoxLayout(links);
    berichtSpalte->setContentsMargins(0, 0, 0, 0);
    auto* berichtLabel = new QLabel(RaetselTexte::Bericht, links);
    berichtLabel->setBuddy(bericht_);
    berichtSpalte->addWidget(berichtLabel);
    berichtSpalte->addWidget(bericht_, 3);
    berichtSpalte->addWidget(vorschlaege_, 1);
    auto* rechts = new QWidget(teilung_);
    rechts->setObjectName(QStringLiteral("Tafeln"));
    auto* tafelSpalte = new QVBoxLayout(rechts);
    tafelSpalte->setContentsMargins(0, 0, 0, 0);
    tafelSpalte->addWidget(loesungsweg_);
    tafelSpalte->addWidget(selbst_);
    teilung_->addWidget(links);
    teilung_->addWidget(rechts);
    teilung_->setStretchFactor(0, 2);
    teilung_->setStretchFactor(1, 3);
    spalte->addWidget(teilung_, 1);
    // Hides the right side at the start, as there is neither a result nor a hand solution. It
    // needs both the menu's loesungswegAktion_ and the finished splitter, so it can't move further
    // up.
    tafelnZeigen();

    // Tab order in reading order: the page (on the equations' page the box, then
    // its rules), the rules, the buttons, the report.
    setTabOrder(seiten_, vorgaben_);
    // The calls form a chain, each starting at the widget where the one before ended; a widget put
    // in between has to be linked on both sides.
    setTabOrder(vorgaben_, ziffern_);
    setTabOrder(ziffern_, loesenKnopf_);
    setTabOrder(loesenKnopf_, abbrechenKnopf_);
    setTabOrder(abbrechenKnopf_, bericht_);
    setTabOrder(bericht_, vorschlaege_);
    setTabOrder(vorschlaege_, loesungsweg_->schritte());

    titelSetzen();
    fensterPlatzieren();
    ersteStelleFokussieren();
}

TRaetselFenster::~TRaetselFenster()
{
    // The thread's function holds this window's pointer, so the window must not go before it ends.
    // The flag is what the search's callback polls; without it wait would last until the search is
    // through. A result still queued for the window is dropped by Qt when the window is destroyed.
    if (lauf_) {
        abbruch_->store(true);
        lauf_->wait();
    }
}

// The order of the addTab calls is part of the contract: seite() casts the tab's index straight to
// TSeite, so a page moved or put in between needs the same change in that enumeration.
void TRaetselFenster::createSeiten()
{
    seiten_ = new QTabWidget(flaeche_);
    seiten_->setObjectName(QStringLiteral("Seiten"));
    // The grid scrolls where the window is smaller than it (large fonts on a small
    // screen), so that the window still fits the screen.
    auto* rollen = new QScrollArea(seiten_);
    rollen->setObjectName(QStringLiteral("GitterRollen"));
    rollen->setWidgetResizable(true);
    rollen->setFrameShape(QFrame::NoFrame);
    gitter_ = new TGitterSeite(rollen);
    gitter_->setObjectName(QStringLiteral("Gitter"));
    connect(gitter_, &TGitterSeite::geaendert, this, &TRaetselFenster::geaendert);
    rollen->setWidget(gitter_);
    seiten_->addTab(rollen, RaetselTexte::SeiteGitter);

    auto* schriftlichSeite = new QWidget(seiten_);
    schriftlichSeite->setObjectName(QStringLiteral("SchriftlichSeite"));
    auto* zeile = new QHBoxLayout(schriftlichSeite);
    schriftlich_ = RaetselTextbox(schriftlichSeite, QStringLiteral("Schriftlich"), RaetselTexte::NameSchriftlich, false);
    schriftlichLoesung_ = RaetselTextbox(schriftlichSeite, QStringLiteral("SchriftlichLoesung"),
                                  RaetselTexte::NameSchriftlichLoesung, true);
    connect(schriftlich_, &QPlainTextEdit::textChanged, this, &TRaetselFenster::geaendert);
    zeile->addWidget(schriftlich_);
    auto* loesung = new QVBoxLayout;
    loesung->addWidget(new QLabel(RaetselTexte::Loesung, schriftlichSeite));
    loesung->addWidget(schriftlichLoesung_);
    zeile->addLayout(loesung);
    schriftlich_->setPlaceholderText(RaetselTexte::SchriftlichBeispiel);
    seiten_->addTab(schriftlichSeite, RaetselTexte::SeiteSchriftlich);
    createGleichungsSeite();
}

void TRaetselFenster::createGleichungsSeite()
{
    gleichungsSeite_ = new TGleichungsSeite(seiten_);
    gleichungsSeite_->setObjectName(QStringLiteral("GleichungsSeite"));
    // The window works directly on the box inside the page: it reads its text, fills it and puts
    // the cursor in it, while the page keeps its own signals for edits and rules.
    gleichungen_ = gleichungsSeite_->box();
    connect(gleichungsSeite_, &TGleichungsSeite::geaendert, this, &TRaetselFenster::geaendert);
    // The rules are not part of the file, but a report no longer fits them.
    connect(gleichungsSeite_, &TGleichungsSeite::regelnGeaendert, this, &TRaetselFenster::ergebnisLeeren);
    // Qt calls the slots of a signal in the order they were connected, so the results go first,
    // then the hand solution. laden_ is tested here because selbstVerwerfen doesn't test it, while
    // ergebnisLeeren does. The modified flag stays as it is, unlike in geaendert.
    connect(gleichungsSeite_, &TGleichungsSeite::regelnGeaendert, this, [this] {
        if (!laden_)
            selbstVerwerfen();
    });
    seiten_->addTab(gleichungsSeite_, RaetselTexte::SeiteGleichungen);
}

void TRaetselFenster::createRegeln()
{
    vorgaben_ = new QLineEdit(flaeche_);
    vorgaben_->setObjectName(QStringLiteral("Vorgaben"));
    vorgaben_->setAccessibleName(RaetselTexte::NameVorgaben);
    vorgaben_->setPlaceholderText(RaetselTexte::VorgabenTipp);
    ziffern_ = new QLineEdit(flaeche_);
    ziffern_->setObjectName(QStringLiteral("Ziffern"));
    ziffern_->setAccessibleName(RaetselTexte::NameZiffern);
    ziffern_->setPlaceholderText(RaetselTexte::ZiffernTipp);
    // The rules are not part of the file, but a report no longer fits them.
    connect(vorgaben_, &QLineEdit::textChanged, this, &TRaetselFenster::ergebnisLeeren);
    connect(ziffern_, &QLineEdit::textChanged, this, &TRaetselFenster::ergebnisLeeren);
    // Nor does a hand solution begun under other rules.
    for (QLineEdit* feld : {vorgaben_, ziffern_})
        connect(feld, &QLineEdit::textChanged, this, [this] {
            if (!laden_)
                selbstVerwerfen();
        });
}

void TRaetselFenster::createLaufteile()
{
    QWidget* flaeche = flaeche_;
    loesenKnopf_ = new QPushButton(RaetselTexte::Loesen, flaeche);
    loesenKnopf_->setObjectName(QStringLiteral("Loesen"));
    loesenKnopf_->setAccessibleDescription(RaetselTexte::BeschreibungLoesen);
    connect(loesenKnopf_, &QPushButton::clicked, this, &TRaetselFenster::loesen);
    abbrechenKnopf_ = new QPushButton(RaetselTexte::Abbrechen, flaeche);
    abbrechenKnopf_->setObjectName(QStringLiteral("Abbrechen"));
    abbrechenKnopf_->setAccessibleDescription(RaetselTexte::BeschreibungAbbrechen);
    abbrechenKnopf_->setEnabled(false);
    connect(abbrechenKnopf_, &QPushButton::clicked, this, &TRaetselFenster::abbrechen);

    fortschritt_ = new QProgressBar(flaeche);
    fortschritt_->setObjectName(QStringLiteral("Fortschritt"));
    fortschritt_->setAccessibleName(RaetselTexte::NameFortschritt);
    // Range 0 to 1 is the bar at rest, empty at 0 and full at 1. loesen sets 0 to 0, which Qt
    // draws as a busy bar without an amount, and laufBeenden sets 0 to 1 again.
    fortschritt_->setRange(0, 1);
    fortschritt_->setValue(0);
    fortschritt_->setTextVisible(false);

    status_ = new QLabel(flaeche);
    status_->setObjectName(QStringLiteral("Status"));
    ZweckUndTextNennen(status_, RaetselTexte::NameStatus);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    bericht_ = RaetselTextbox(flaeche, QStringLiteral("Bericht"), RaetselTexte::NameBericht, true);
    vorschlaege_ = RaetselTextbox(flaeche, QStringLiteral("Vorschlaege"), RaetselTexte::NameVorschlaege, true);
    vorschlaege_->setVisible(false);

    selbstKnopf_ = new QPushButton(RaetselTexte::SelbstLoesen, flaeche);
    selbstKnopf_->setObjectName(QStringLiteral("SelbstLoesen"));
    selbstKnopf_->setAccessibleDescription(RaetselTexte::BeschreibungSelbst);
    selbstKnopf_->setCheckable(true);
    // Connected to clicked, not toggled: selbstLoesen sets the check mark itself, and setChecked
    // doesn't send clicked, so it isn't called again from within. The menu's selbstAktion_ uses
    // triggered for the same reason.
    connect(selbstKnopf_, &QPushButton::clicked, this, &TRaetselFenster::selbstLoesen);

    loesungsweg_ = new TLoesungswegTafel(flaeche);
    loesungsweg_->setObjectName(QStringLiteral("Loesungsweg"));
    selbst_ = new TSelbstTafel(flaeche);
    selbst_->setObjectName(QStringLiteral("Selbst"));
    connect(selbst_, &TSelbstTafel::meldung, this, &TRaetselFenster::meldungZeigen);
    // A move by hand counts as an unsaved change, so closing asks and schreiben writes the state
    // beside the puzzle.
    connect(selbst_, &TSelbstTafel::zugGemacht, this, [this] { setWindowModified(true); });
    connect(selbst_, &TSelbstTafel::verlaufGeaendert, this, &TRaetselFenster::selbstAktionenSetzen);

    fortschrittsUhr_ = new QTimer(this);
    // In milliseconds, so the count of nodes is shown about five times a second instead of at each
    // node the search reports.
    fortschrittsUhr_->setInterval(200);
    connect(fortschrittsUhr_, &QTimer::timeout, this, &TRaetselFenster::fortschrittZeigen);
}

void TRaetselFenster::createMenue()
{
    QMenu* datei = menuBar()->addMenu(RaetselTexte::MenueDatei);
    datei->setObjectName(QStringLiteral("MenueDatei"));
    // The menu owns the action it returns. An empty QKeySequence, as for UeberAktion, means no
    // shortcut, and a later setShortcuts replaces the one set here, so its list has to name that
    // key again.
    const auto aktion = [this](QMenu* menue, const QString& text, const QString& name, const QKeySequence& taste) {
        QAction* a = menue->addAction(text);
        a->setObjectName(name);
        a->setShortcut(taste);
        return a;
    };
    neuAktion_ = aktion(datei, RaetselTexte::MenueNeu, QStringLiteral("Neu"), QKeySequence::New);
    connect(neuAktion_, &QAction::triggered, this, [this] { neu(); });
    oeffnenAktion_ = aktion(datei, RaetselTexte::MenueOeffnen, QStringLiteral("Oeffnen"), QKeySequence::Open);
    connect(oeffnenAktion_, &QAction::triggered, this, [this] {
        if (!aenderungenSichern())
            return;
        const QString pfad = dateiWaehlen(TDateiwahl::Oeffnen);
        // Clearing the flag keeps oeffnen from asking a second time. When the file dialog is
        // cancelled the flag stays set, so changes answered with Discard are still in the window
        // and still count as unsaved.
        if (!pfad.isEmpty()) {
            // The changes were dealt with just now.
            setWindowModified(false);
            oeffnen(pfad);
        }
    });
    zuletztMenue_ = datei->addMenu(RaetselTexte::MenueZuletzt);
    zuletztMenue_->setObjectName(QStringLiteral("Zuletzt"));
    zuletztMenueFuellen();
    erfindenAktion_ = aktion(datei, RaetselTexte::MenueErfinden, QStringLiteral("ErfindenAktion"),
                             QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(erfindenAktion_, &QAction::triggered, this, &TRaetselFenster::erfinden);
    datei->addSeparator();
    speichernAktion_ = aktion(datei, RaetselTexte::MenueSpeichern, QStringLiteral("Speichern"), QKeySequence::Save);
    connect(speichernAktion_, &QAction::triggered, this, [this] { speichern(); });
    speichernUnterAktion_ = aktion(datei, RaetselTexte::MenueSpeichernUnter, QStringLiteral("SpeichernUnter"),
                                   QKeySequence::SaveAs);
    connect(speichernUnterAktion_, &QAction::triggered, this, [this] {
        const QString pfad = dateiWaehlen(TDateiwahl::Speichern);
        if (!pfad.isEmpty())
            speichernUnter(pfad);
    });
    datei->addSeparator();
    druckenAktion_ = aktion(datei, RaetselTexte::MenueDrucken, QStringLiteral("Drucken"), QKeySequence::Print);
    connect(druckenAktion_, &QAction::triggered, this, &TRaetselFenster::drucken);
    pdfAktion_ = aktion(datei, RaetselTexte::MenuePdf, QStringLiteral("Pdf"),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(pdfAktion_, &QAction::triggered, this, [this] {
        const QString pfad = dateiWaehlen(TDateiwahl::Pdf);
        if (!pfad.isEmpty())
            pdfExportieren(pfad);
    });
    datei->addSeparator();
    beendenAktion_ = aktion(datei, RaetselTexte::MenueBeenden, QStringLiteral("Beenden"), QKeySequence::Quit);
    // Goes through closeEvent, so the question about unsaved changes comes here as well.
    connect(beendenAktion_, &QAction::triggered, this, &QWidget::close);

    QMenu* raetsel = menuBar()->addMenu(RaetselTexte::MenueRaetsel);
    raetsel->setObjectName(QStringLiteral("MenueRaetsel"));
    loesenAktion_ = aktion(raetsel, RaetselTexte::MenueLoesen, QStringLiteral("LoesenAktion"),
                           QKeySequence(Qt::CTRL | Qt::Key_Return));
    // Ctrl+Enter on the keypad as well.
    loesenAktion_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(loesenAktion_, &QAction::triggered, this, &TRaetselFenster::loesen);
    abbrechenAktion_ = aktion(raetsel, RaetselTexte::MenueAbbrechen, QStringLiteral("AbbrechenAktion"),
                              QKeySequence(Qt::Key_Escape));
    abbrechenAktion_->setEnabled(false);
    connect(abbrechenAktion_, &QAction::triggered, this, &TRaetselFenster::abbrechen);

    raetsel->addSeparator();
    loesungswegAktion_ = aktion(raetsel, RaetselTexte::MenueLoesungsweg, QStringLiteral("LoesungswegAktion"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    loesungswegAktion_->setCheckable(true);
    // Ticked before the connection is made: tafelnZeigen would otherwise run now and use teilung_,
    // which the constructor creates after the menu.
    loesungswegAktion_->setChecked(true);
    connect(loesungswegAktion_, &QAction::toggled, this, &TRaetselFenster::tafelnZeigen);
    selbstAktion_ = aktion(raetsel, RaetselTexte::MenueSelbst, QStringLiteral("SelbstAktion"),
                           QKeySequence(Qt::CTRL | Qt::Key_H));
    selbstAktion_->setCheckable(true);
    connect(selbstAktion_, &QAction::triggered, this, &TRaetselFenster::selbstLoesen);
    tippAktion_ = aktion(raetsel, RaetselTexte::MenueTipp, QStringLiteral("TippAktion"), QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(tippAktion_, &QAction::triggered, selbst_, &TSelbstTafel::tipp);
    pruefenAktion_ = aktion(raetsel, RaetselTexte::MenuePruefen, QStringLiteral("PruefenAktion"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(pruefenAktion_, &QAction::triggered, selbst_, &TSelbstTafel::pruefen);
    aufdeckenAktion_ = aktion(raetsel, RaetselTexte::MenueAufdecken, QStringLiteral("AufdeckenAktion"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    connect(aufdeckenAktion_, &QAction::triggered, selbst_, &TSelbstTafel::aufdecken);
    rueckgaengigAktion_ = aktion(raetsel, RaetselTexte::MenueRueckgaengig, QStringLiteral("RueckgaengigAktion"),
                                 QKeySequence::Undo);
    connect(rueckgaengigAktion_, &QAction::triggered, selbst_, &TSelbstTafel::rueckgaengig);
    wiederholenAktion_ = aktion(raetsel, RaetselTexte::MenueWiederholen, QStringLiteral("WiederholenAktion"),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    wiederholenAktion_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(wiederholenAktion_, &QAction::triggered, selbst_, &TSelbstTafel::wiederholen);
    // The actions for solving by hand exist by now, so the guard in selbstAktionenSetzen lets the
    // call through; as selbstKnopf_ isn't checked, they start disabled.
    selbstAktionenSetzen();

    QMenu* hilfe = menuBar()->addMenu(RaetselTexte::MenueHilfe);
    hilfe->setObjectName(QStringLiteral("MenueHilfe"));
    handbuchAktion_ = aktion(hilfe, RaetselTexte::MenueHandbuch, QStringLiteral("HandbuchAktion"),
                             QKeySequence(Qt::Key_F1));
    connect(handbuchAktion_, &QAction::triggered, this, &TRaetselFenster::handbuchZeigen);
    ueberAktion_ = aktion(hilfe, RaetselTexte::MenueUeber, QStringLiteral("UeberAktion"), QKeySequence());
    // On macOS Qt moves an action with this role into the application's menu.
    ueberAktion_->setMenuRole(QAction::AboutRole);
    connect(ueberAktion_, &QAction::triggered, this, &TRaetselFenster::ueberZeigen);
}

void TRaetselFenster::handbuchZeigen()
{
    // Made at the first call and used again later, so a second F1 brings the same window to the
    // front.
    if (!handbuch_)
        handbuch_ = HandbuchFenster(this);
    handbuch_->show();
    handbuch_->raise();
    handbuch_->activateWindow();
}

void TRaetselFenster::ueberZeigen()
{
    UeberZeigen(this);
}

void TRaetselFenster::fensterPlatzieren()
{
    // Measured on flaeche_, because the scroll area around it need not ask for the full size of
    // its content. The least size holds for width and height separately: a hint of 600 x 700
    // becomes 720 x 700.
    const QSize form = flaeche_->sizeHint() + QSize(0, menuBar()->sizeHint().height());
    new TEinpassung(this, form.expandedTo(QSize(720, 640)), false);
}

void TRaetselFenster::ersteStelleFokussieren()
{
    if (imGitter())
        gitter_->feld(0)->setFocus(Qt::OtherFocusReason);
    else
        seitenBox()->setFocus(Qt::OtherFocusReason);
}

bool TRaetselFenster::imGitter() const
{
    return seite() == GitterSeite;
}

TRaetselFenster::TSeite TRaetselFenster::seite() const
{
    return static_cast<TSeite>(seiten_->currentIndex());
}

// Null on the grid's page, which has no box of its own; callers ask imGitter first.
QPlainTextEdit* TRaetselFenster::seitenBox() const
{
    switch (seite()) {
    case SchriftlichSeite: return schriftlich_;
    case GleichungsSeite: return gleichungen_;
    case GitterSeite: break;
    }
    return nullptr;
}

// One text for several uses: it is saved, printed, and compared to tell whether a result still
// belongs to the page. So it has to come out the same as long as nothing is edited.
QString TRaetselFenster::seitenText() const
{
    if (imGitter())
        return QString::fromStdU32String(GitterTextBilden(gitter_->felder()).Text);
    // A missing last line break is added, so A+B=C is saved with one; an empty box stays empty.
    // seiteFuellen takes one break off again, so opening and saving doesn't make the text grow.
    QString text = seitenBox()->toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

// Checks the fields in order, stops at the first bad one and moves the focus there. The index i
// must mean the same field in felder.Zellen and in gitter_->feld. True means that GitterTextBilden
// can work on cells that are filled and hold one unbroken entry each.
bool TRaetselFenster::gitterFelderPruefen()
{
    const TGitterFelder felder = gitter_->felder();
    for (int i = 0; i < static_cast<int>(felder.Zellen.size()); ++i) {
        const std::u32string& zelle = felder.Zellen[static_cast<std::size_t>(i)];
        // Blanks around the entry are allowed, those within it are not. For the cell " 1 2 "
        // erstes is at index 1 and letztes.base() at 4, one past the last character that isn't
        // blank; the search between them finds the blank at index 2.
        const auto erstes = std::find_if(zelle.begin(), zelle.end(), [](char32_t z) { return !IstLeerzeichen(z); });
        const auto letztes = std::find_if(zelle.rbegin(), zelle.rend(), [](char32_t z) { return !IstLeerzeichen(z); });
        QWidget* feld = gitter_->feld(i);
        if (erstes == zelle.end()) {
            fehlerZeigen(RaetselTexte::FeldLeer.arg(feld->accessibleName()), feld);
            return false;
        }
        // Blanks inside a cell or an operator in it would make the grid read
        // otherwise than it is shown.
        const auto fremd = std::find_if(erstes, letztes.base(), [](char32_t z) {
            return IstLeerzeichen(z) || IstRechenzeichen(z) || z == U'=';
        });
        if (fremd != letztes.base()) {
            fehlerZeigen(RaetselTexte::FeldMitZeichen.arg(feld->accessibleName(),
                                                          QString::fromStdU32String(std::u32string(1, *fremd))),
                         feld);
            return false;
        }
    }
    return true;
}

// Returns null when the page can't be read, and the message has been shown by then, so callers
// just stop. layout is set for the grid and the written calculation; for equations it stays as the
// caller passed it, null in both callers, which later chooses GleichungsDarstellung.
std::shared_ptr<const TRechnung> TRaetselFenster::seiteLesen(std::shared_ptr<const TZahlenraetsel>& layout)
{
    if (seite() == GleichungsSeite) {
        auto gelesen = GleichungenLesen(gleichungen_->toPlainText().toStdU32String());
        if (const auto* fehler = std::get_if<TRaetselfehler>(&gelesen)) {
            fehlerZeigen(QString::fromStdU32String(RaetselfehlerText(*fehler)), gleichungen_);
            // Comes after fehlerZeigen, which brings the page to the front and gives the box the
            // focus; the cursor then marks the place of the error.
            ZeigerSetzen(gleichungen_, fehler->Zeile, fehler->Spalte);
            return nullptr;
        }
        return std::make_shared<const TRechnung>(std::move(std::get<TRechnung>(gelesen)));
    }
    const bool gitterSeite = imGitter();
    if (gitterSeite && !gitterFelderPruefen())
        return nullptr;
    const TGitterText gitterText = GitterTextBilden(gitter_->felder());
    const std::u32string text = gitterSeite ? gitterText.Text : schriftlich_->toPlainText().toStdU32String();
    // Both readers give the same kind of result, so the error and success paths below serve either
    // page.
    auto gelesen = gitterSeite ? GitterLesen(text) : SchriftlichLesen(text);
    if (const auto* fehler = std::get_if<TRaetselfehler>(&gelesen)) {
        const QString meldung = QString::fromStdU32String(RaetselfehlerText(*fehler));
        if (gitterSeite) {
            // The reader reports a place in the joined text; FeldAn turns it back into the number
            // of a field. With a field found, the message names it; without one, the general text
            // with its line and column remains.
            QWidget* feld = gitter_->feld(FeldAn(gitterText, fehler->Zeile, fehler->Spalte));
            fehlerZeigen(feld ? RaetselTexte::FehlerImFeld.arg(feld->accessibleName(),
                                                              QString::fromStdU32String(fehler->Text))
                              : meldung,
                         feld);
        } else {
            fehlerZeigen(meldung, schriftlich_);
            ZeigerSetzen(schriftlich_, fehler->Zeile, fehler->Spalte);
        }
        return nullptr;
    }
    layout = std::make_shared<const TZahlenraetsel>(std::move(std::get<TZahlenraetsel>(gelesen)));
    // The equations of the layout, kept alive with it.
    return std::shared_ptr<const TRechnung>(layout, &layout->Rechnung);
}

// Reads everything in the window's thread, then hands the search shared copies, so that edits
// during the run can't touch its data. Each way out before laufAktiv_ is set leaves the buttons
// ready for another try.
void TRaetselFenster::loesen()
{
    // Button and menu action are disabled during a run; this also stops any other call from
    // starting a second search.
    if (laufAktiv_)
        return;
    // Taken before the reading, so the time given to the search and the limit for the explanation
    // include it.
    const auto start = std::chrono::steady_clock::now();
    ergebnisLeeren();
    // Nothing of the last run (its report or its refusal) stands beside the new one.
    bericht_->clear();

    // The rules come before the page: if both are wrong, the rule's error is the one shown.
    const std::optional<TRegeln> regeln = regelnLesen();
    if (!regeln)
        return;
    // Although this is a reference to a local, the thread's capture by value copies the rules
    // themselves, so they outlive this method.
    const TRegeln& regelnDerSeite = *regeln;

    std::shared_ptr<const TZahlenraetsel> raetsel;
    const std::shared_ptr<const TRechnung> rechnung = seiteLesen(raetsel);
    if (!rechnung)
        return;
    auto vorbereitet = RechnungVorbereiten(*rechnung, regelnDerSeite);
    if (const auto* fehler = std::get_if<TRegelfehler>(&vorbereitet)) {
        fehlerZeigen(QString::fromStdU32String(fehler->Text), nullptr);
        return;
    }
    std::shared_ptr<const TVorbereiteteRechnung> vorbereitung = std::get<0>(std::move(vorbereitet));

    laufAktiv_ = true;
    // laufBeenden compares this number with the latest, so a result that belongs to an earlier run
    // is dropped.
    const std::uint64_t nummer = ++laufNummer_;
    // Fresh objects for each run, shared by window and thread: the window sets the stop flag and
    // reads the count, the thread does the reverse. A stop or a count of the last run thus can't
    // carry over into this one.
    abbruch_ = std::make_shared<std::atomic<bool>>(false);
    knoten_ = std::make_shared<std::atomic<std::uint64_t>>(0);
    loesenKnopf_->setEnabled(false);
    loesenAktion_->setEnabled(false);
    abbrechenKnopf_->setEnabled(true);
    abbrechenAktion_->setEnabled(true);
    fortschritt_->setRange(0, 0);
    meldungZeigen(RaetselTexte::SucheLaeuft);
    fortschrittsUhr_->start();
    // Has to follow ergebnisLeeren, which empties it. laufBeenden compares it with the page to see
    // whether the puzzle is still the one searched.
    ergebnisText_ = seitenText();

    // Runs outside the window's thread, where widgets must not be touched. It works on captured
    // copies and shared pointers; this serves only to send the result back.
    lauf_ = QThread::create([this, nummer, raetsel, rechnung, vorbereitung, start, regelnDerSeite, abbruch = abbruch_,
                             knoten = knoten_] {
        const TRaetselDarstellung darstellung = raetsel ? LayoutDarstellung(*raetsel) : GleichungsDarstellung(*rechnung);
        const auto ergebnis = std::make_shared<TRaetselErgebnis>(RechnungLoesenUndDarstellen(
            *rechnung, darstellung, *vorbereitung, start, [&abbruch, &knoten](std::uint64_t n) {
                // Passes the count on for fortschrittZeigen; returning false asks the search to
                // stop, so Abbrechen takes effect at the next call of this function.
                knoten->store(n);
                return !abbruch->load();
            }, BerichtHoechstens));
        // The explanation (a grid's in well under a tenth of a second) where the
        // search itself was quick: it counts the solutions once more, which after
        // a long search would keep the window waiting as long again; Abbrechen
        // stops it too.
        std::shared_ptr<const TErklaerung> erklaerung;
        // With a limit of 5 seconds, a search that is through after 2 goes on to the explanation,
        // and one that took 6 does not. In that case, or when none is found, erklaerung stays null
        // and laufBeenden shows a hint in its place.
        if (!ergebnis->Abgebrochen && !ergebnis->Speichermangel
            && std::chrono::steady_clock::now() - start < ErklaerungHoechstens)
            if (auto gefunden = ErklaerungFinden(*rechnung, regelnDerSeite,
                                                 [&abbruch](std::uint64_t) { return !abbruch->load(); }))
                erklaerung = std::make_shared<const TErklaerung>(std::move(*gefunden));
        // The window waits for this thread before it goes, so it is still there;
        // the result is handed over in the window's own thread.
        QMetaObject::invokeMethod(
            this, [this, nummer, ergebnis, erklaerung, rechnung, raetsel] {
                laufBeenden(nummer, ergebnis, erklaerung, rechnung, raetsel);
            }, Qt::QueuedConnection);
    });
    lauf_->setObjectName(QStringLiteral("Suche"));
    // The thread object deletes itself once it has finished, so a delete elsewhere would be a
    // second one.
    connect(lauf_, &QThread::finished, lauf_, &QObject::deleteLater);
    lauf_->start();
}

void TRaetselFenster::abbrechen()
{
    // Just raises the flag. The buttons and the bar stay in their running state until the thread
    // reports back and laufBeenden resets them.
    if (laufAktiv_ && abbruch_)
        abbruch_->store(true);
}

void TRaetselFenster::fortschrittZeigen()
{
    // While the count is 0 the message set by loesen stays. The German locale groups the digits
    // with points: 1234567 is shown as 1.234.567.
    if (knoten_ && knoten_->load() > 0)
        meldungZeigen(RaetselTexte::KnotenMuster.arg(QLocale(QLocale::German).toString(knoten_->load())));
}

// Runs in the window's thread. It first puts the controls back, whatever the outcome, then shows
// the report, and passes the solution to the pages and panes only if the page is still the one
// that was searched.
void TRaetselFenster::laufBeenden(std::uint64_t nummer, const std::shared_ptr<TRaetselErgebnis>& ergebnis,
                                  const std::shared_ptr<const TErklaerung>& erklaerung,
                                  const std::shared_ptr<const TRechnung>& rechnung,
                                  const std::shared_ptr<const TZahlenraetsel>& layout)
{
    if (nummer != laufNummer_ || !laufAktiv_)
        return;
    laufAktiv_ = false;
    fortschrittsUhr_->stop();
    fortschritt_->setRange(0, 1);
    fortschritt_->setValue(ergebnis->Abgebrochen ? 0 : 1);
    loesenKnopf_->setEnabled(true);
    loesenAktion_->setEnabled(true);
    abbrechenKnopf_->setEnabled(false);
    abbrechenAktion_->setEnabled(false);
    if (ergebnis->Abgebrochen || ergebnis->Speichermangel) {
        const QString text = ergebnis->Abgebrochen ? RaetselTexte::Abgebrochen : RaetselTexte::Speichermangel;
        // With the text emptied and ergebnis_ unset since loesen, druckbild treats the puzzle as
        // unsolved.
        ergebnisText_.clear();
        bericht_->setPlainText(text);
        meldungZeigen(text);
        return;
    }
    bericht_->setPlainText(QString::fromUtf8(ergebnis->Bericht));
    vorschlaege_->setPlainText(QString::fromUtf8(ergebnis->Vorschlaege));
    vorschlaege_->setVisible(!ergebnis->Vorschlaege.empty());
    // A change while the run searched (of a field, a rule or the page) makes the
    // result one of an earlier state: it stays in the report only.
    if (ergebnisText_.isEmpty() || ergebnisText_ != seitenText()) {
        // Both tests above are needed: a changed rule doesn't show in seitenText, but
        // ergebnisLeeren has emptied ergebnisText_ by then; switching the page empties nothing,
        // but makes seitenText give another text.
        ergebnisText_.clear();
        meldungZeigen(RaetselTexte::Veraltet.arg(QString::fromUtf8(ergebnis->Meldung)));
        return;
    }
    // Set before tafelnZeigen, which shows the pane for a result without an explanation too;
    // otherwise the hint below would stay hidden.
    ergebnis_ = ergebnis;
    if (erklaerung)
        loesungsweg_->setErklaerung(rechnung, layout, erklaerung);
    else
        loesungsweg_->setHinweis(RaetselTexte::KeinLoesungsweg);
    tafelnZeigen();
    // The solution goes to the page that was searched, and the other two are emptied, so no page
    // shows digits that belong to another's puzzle.
    gitter_->setLoesung(imGitter() ? ergebnis->Zellen : std::vector<std::u32string>{});
    QStringList ausgefuellt;
    for (const std::u32string& zeile : ergebnis->Ausgefuellt)
        ausgefuellt.append(QString::fromStdU32String(zeile));
    schriftlichLoesung_->setPlainText(seite() == SchriftlichSeite ? ausgefuellt.join(u'\n') : QString());
    gleichungsSeite_->setLoesung(seite() == GleichungsSeite ? ausgefuellt.join(u'\n') : QString());
    meldungZeigen(QString::fromUtf8(ergebnis->Meldung));
}

// Takes back what the last run put into pages and panes, but leaves the report's text and the
// status line; callers that replace the puzzle clear the report themselves. Does nothing while
// laden_ is set, so a caller that fills fields has to call it after resetting that flag.
void TRaetselFenster::ergebnisLeeren()
{
    if (laden_)
        return;
    ergebnis_.reset();
    ergebnisText_.clear();
    gitter_->setLoesung({});
    schriftlichLoesung_->clear();
    gleichungsSeite_->setLoesung({});
    vorschlaege_->clear();
    vorschlaege_->setVisible(false);
    loesungsweg_->setErklaerung(nullptr, nullptr, nullptr);
    tafelnZeigen();
}

void TRaetselFenster::meldungZeigen(const QString& text)
{
    status_->setText(text);
    ZweckUndTextNennen(status_, RaetselTexte::NameStatus);
}

// feld may be null when the error belongs to no single field; then text and status are set and the
// focus stays where it is.
void TRaetselFenster::fehlerZeigen(const QString& text, QWidget* feld)
{
    bericht_->setPlainText(text);
    meldungZeigen(text);
    if (feld) {
        // A field may sit several levels below its page, a grid field inside a scroll area for
        // one, so the parents are climbed until one is a tab's page. The rule fields lie outside
        // the tabs: nothing is found and the page stays. The page must change before the focus, as
        // a hidden field can't take it at once.
        for (QWidget* seite = feld->parentWidget(); seite; seite = seite->parentWidget())
            if (seiten_->indexOf(seite) >= 0) {
                seiten_->setCurrentWidget(seite);
                break;
            }
        feld->setFocus(Qt::OtherFocusReason);
    }
}

// The one place for edits of the puzzle itself. Text set by the window while laden_ is true is no
// edit; without that test opening a file would mark it as changed at once.
void TRaetselFenster::geaendert()
{
    if (laden_)
        return;
    setWindowModified(true);
    ergebnisLeeren();
    selbstVerwerfen();
}

// Empty when a rule can't be read; the error is then shown and the cursor placed. The two fields
// apply to every page, while a base other than 10 and the further rules come from the equations'
// page and are ignored on the others.
std::optional<TRegeln> TRaetselFenster::regelnLesen()
{
    const bool gleichungsSeite = seite() == GleichungsSeite;
    auto regeln = RegelnLesen(vorgaben_->text().toStdU32String(), ziffern_->text().toStdU32String(),
                              gleichungsSeite ? gleichungsSeite_->basis() : 10);
    if (const auto* fehler = std::get_if<TRegeltextFehler>(&regeln)) {
        const bool beiVorgaben = fehler->Feld == TRegeltextFehler::TFeld::Vorgaben;
        QLineEdit* feld = beiVorgaben ? vorgaben_ : ziffern_;
        const QString text = QString::fromStdU32String(fehler->Text);
        fehlerZeigen((beiVorgaben ? RaetselTexte::FehlerVorgaben : RaetselTexte::FehlerZiffern).arg(text), feld);
        // Columns count from 1 and cursor positions from 0, so an error in column 1 puts the
        // cursor at 0.
        feld->setCursorPosition(static_cast<int>(fehler->Spalte) - 1);
        return std::nullopt;
    }
    TRegeln& regelnDerSeite = std::get<TRegeln>(regeln);
    // Written into the rules in place, before the return copies them.
    if (gleichungsSeite)
        gleichungsSeite_->regelnEintragen(regelnDerSeite);
    return regelnDerSeite;
}

// The button's check mark is the record of the mode. It isn't the same as selbst_->aktiv():
// leaving the mode by the button keeps the hand solution, so both have to be asked where the pane
// is concerned.
bool TRaetselFenster::imSelbstLoesen() const
{
    return selbstKnopf_->isChecked();
}

// Turns solving by hand on or off. Turning it on starts a solution only if none is active;
// otherwise the one paused goes on, with its moves. Turning it off merely unlocks the puzzle;
// selbstVerwerfen is what ends the solution.
void TRaetselFenster::selbstLoesen(bool an)
{
    if (an && !selbst_->aktiv()) {
        const std::optional<TRegeln> regeln = regelnLesen();
        std::shared_ptr<const TZahlenraetsel> layout;
        const std::shared_ptr<const TRechnung> rechnung = regeln ? seiteLesen(layout) : nullptr;
        if (!rechnung || !selbst_->starten(rechnung, layout, *regeln, selbstGespeichert_)) {
            // An unreadable page has shown its own message. If the page was readable and starten
            // refused, the preparation is run here for the text of its error.
            if (rechnung)
                if (auto vorbereitet = RechnungVorbereiten(*rechnung, *regeln);
                    const auto* fehler = std::get_if<TRegelfehler>(&vorbereitet))
                    fehlerZeigen(QString::fromStdU32String(fehler->Text), nullptr);
            an = false;
        } else {
            meldungZeigen(selbst_->wiederhergestellt() && !pfad_.isEmpty()
                              ? RaetselTexte::SelbstWiederhergestellt.arg(QFileInfo(pfad_).fileName())
                              : RaetselTexte::SelbstBeginn);
        }
        selbstGespeichert_.clear();
    }
    // Set for button and menu entry alike, so that they agree whichever was used. After a failed
    // start an is false, which takes back the tick that the click has just made.
    selbstKnopf_->setChecked(an);
    selbstAktion_->setChecked(an);
    // The puzzle and its rules stay as they are while it is solved by hand.
    seiten_->setEnabled(!an);
    vorgaben_->setEnabled(!an);
    ziffern_->setEnabled(!an);
    tafelnZeigen();
    selbstAktionenSetzen();
    if (an)
        selbst_->tabelle()->setFocus(Qt::OtherFocusReason);
}

void TRaetselFenster::selbstVerwerfen()
{
    // The pages and rule fields are connected before createLaufteile makes selbst_, so a signal
    // may come this early.
    if (!selbst_)
        return;
    // Leaves the mode first, which unlocks the pages and fields again; beenden alone would end the
    // solution with the puzzle still locked.
    if (imSelbstLoesen())
        selbstLoesen(false);
    selbst_->beenden();
    selbstGespeichert_.clear();
}

void TRaetselFenster::selbstAktionenSetzen()
{
    // Without the menu there is nothing to set yet; createMenue calls this again once its actions
    // exist.
    if (!tippAktion_)
        return;
    const bool an = imSelbstLoesen() && selbst_->aktiv();
    const THandloesung* hand = selbst_->handloesung();
    tippAktion_->setEnabled(an);
    pruefenAktion_->setEnabled(an);
    aufdeckenAktion_->setEnabled(an);
    rueckgaengigAktion_->setEnabled(an && hand && hand->KannRueckgaengig());
    wiederholenAktion_->setEnabled(an && hand && hand->KannWiederholen());
    // The pane has buttons of its own for these two moves, found by object name; they follow the
    // menu's actions. The first letter tells the two names apart, so a further name in this list
    // would need another test.
    for (const char* name : {"Rueckgaengig", "Wiederholen"})
        if (auto* knopf = selbst_->findChild<QPushButton*>(QString::fromLatin1(name)))
            knopf->setEnabled(name[0] == 'R' ? rueckgaengigAktion_->isEnabled() : wiederholenAktion_->isEnabled());
}

void TRaetselFenster::tafelnZeigen()
{
    if (!loesungswegAktion_)
        return;
    // A result counts as well as an explanation, because the pane then holds the hint why there is
    // none. The menu's tick can hide it in either case.
    const bool weg = loesungswegAktion_->isChecked() && (loesungsweg_->hatErklaerung() || ergebnis_);
    const bool hand = imSelbstLoesen() && selbst_->aktiv();
    loesungsweg_->setVisible(weg);
    selbst_->setVisible(hand);
    // Widget 1 is the right side as a whole. Hidden when both panes are, it leaves the full width
    // to the report; with one pane visible it has to be shown, or that pane would not appear.
    teilung_->widget(1)->setVisible(weg || hand);
}

// The ending is added, not exchanged: raetsel.txt gives raetsel.txt.selbst, so two puzzles that
// differ only in their suffix don't share a state.
QString TRaetselFenster::selbstPfad(const QString& pfad)
{
    return pfad + QStringLiteral(".selbst");
}

void TRaetselFenster::titelSetzen()
{
    setWindowTitle(RaetselTexte::TitelMuster.arg(raetselName()));
}

// A path wins over erfunden_. The title is built from this, so titelSetzen has to follow a change
// of either.
QString TRaetselFenster::raetselName() const
{
    return !pfad_.isEmpty() ? QFileInfo(pfad_).fileName()
         : erfunden_        ? RaetselTexte::Erfunden
                            : RaetselTexte::Unbenannt;
}

// An empty result means that nothing was chosen, and callers then do nothing. dateiwaehler_, when
// set, answers in place of the dialogs.
QString TRaetselFenster::dateiWaehlen(TDateiwahl art)
{
    if (dateiwaehler_)
        return dateiwaehler_(art);
    const QString ordner = pfad_.isEmpty() ? QString() : QFileInfo(pfad_).absolutePath();
    switch (art) {
    case TDateiwahl::Oeffnen:
        return QFileDialog::getOpenFileName(this, RaetselTexte::TitelOeffnen, ordner, RaetselTexte::DateiFilter);
    case TDateiwahl::Speichern:
        // The current file is suggested only while its own page is in front; for another page just
        // the folder is, so that accepting the suggestion doesn't put a different puzzle over the
        // file.
        return speicherortWaehlen(RaetselTexte::TitelSpeichern,
                                  pfad_.isEmpty() || seiten_->currentIndex() != pfadSeite_ ? ordner : pfad_,
                                  RaetselTexte::DateiFilter, QStringLiteral("txt"));
    case TDateiwahl::Pdf:
        return speicherortWaehlen(RaetselTexte::TitelPdf, ordner, RaetselTexte::PdfFilter, QStringLiteral("pdf"));
    }
    return {};
}

QString TRaetselFenster::speicherortWaehlen(const QString& titel, const QString& start, const QString& filter,
                                            const QString& endung)
{
    // A dialog of its own rather than getSaveFileName, for the default suffix: a
    // name typed without one gets it, and the dialog asks before overwriting the
    // file of the full name.
    QFileDialog dialog(this, titel, start, filter);
    dialog.setObjectName(QStringLiteral("Dateidialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(endung);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList gewaehlt = dialog.selectedFiles();
    return gewaehlt.isEmpty() ? QString() : gewaehlt.first();
}

// True means that the window's contents may be replaced or closed: nothing was unsaved, it has
// been saved, or the user gave it up. A save that fails or is cancelled gives false like Cancel,
// so the caller stops and the changes stay.
bool TRaetselFenster::aenderungenSichern()
{
    if (!isWindowModified())
        return true;
    QMessageBox frage(QMessageBox::Question, RaetselTexte::FrageTitel,
                      RaetselTexte::FrageText.arg(raetselName()),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    frage.setObjectName(QStringLiteral("Nachfrage"));
    frage.setDefaultButton(QMessageBox::Save);
    // Qt's German texts of these buttons have no access keys: each gets its first
    // letter (Speichern, Verwerfen, Abbrechen are told apart by it).
    for (QAbstractButton* knopf : frage.buttons())
        if (!knopf->text().contains(u'&'))
            knopf->setText(u'&' + knopf->text());
    switch (frage.exec()) {
    case QMessageBox::Save: return speichern();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

bool TRaetselFenster::neu()
{
    if (!aenderungenSichern())
        return false;
    selbstVerwerfen();
    laden_ = true;
    gitter_->setFelder({});
    schriftlich_->clear();
    gleichungen_->clear();
    // Has to be reset before ergebnisLeeren, which returns at once while it is true and would
    // leave the old solution standing.
    laden_ = false;
    ergebnisLeeren();
    bericht_->clear();
    meldungZeigen({});
    // The bar of the last run goes with its report; a run still going on keeps its own.
    if (!laufAktiv_)
        fortschritt_->setValue(0);
    // With an empty path speichern asks for a place, whatever page pfadSeite_ still names.
    pfad_.clear();
    erfunden_ = false;
    setWindowModified(false);
    titelSetzen();
    ersteStelleFokussieren();
    return true;
}

// Reads and decodes the whole file before it touches the window, so a file that can't be read or
// isn't UTF-8 leaves the present puzzle, its path and its hand solution as they were.
bool TRaetselFenster::oeffnen(const QString& pfad)
{
    if (!aenderungenSichern())
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        fehlerZeigen(RaetselTexte::NichtLesbar.arg(QDir::toNativeSeparators(pfad), DateiGrund(pfad, datei, false)), nullptr);
        return false;
    }
    const QByteArray bytes = datei.readAll();
    // readAll returns the bytes it got even after an error, so part of a file would otherwise pass
    // for the whole.
    if (datei.error() != QFileDevice::NoError) {
        fehlerZeigen(RaetselTexte::NichtLesbar.arg(QDir::toNativeSeparators(pfad), DateiGrund(pfad, datei, false)), nullptr);
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        fehlerZeigen(RaetselTexte::KeinUtf8.arg(QDir::toNativeSeparators(pfad)), nullptr);
        return false;
    }
    // Windows line ends become plain line breaks, the form in which seitenText gives the page
    // back.
    text.remove(u'\r');

    selbstVerwerfen();
    const QString notiz = seiteFuellen(text);
    ergebnisLeeren();
    bericht_->clear();
    pfad_ = QFileInfo(pfad).absoluteFilePath();
    // Read after seiteFuellen, which decides from the text which page comes to the front;
    // speichern writes to this file without asking only from that page.
    pfadSeite_ = seiten_->currentIndex();
    erfunden_ = false;
    setWindowModified(false);
    titelSetzen();
    zuletztMerken(pfad_);
    meldungZeigen(notiz.isEmpty() ? RaetselTexte::Geoeffnet.arg(QFileInfo(pfad).fileName()) : notiz);
    // The hand solution's state beside the file: solving goes on where it stopped.
    QFile selbst(selbstPfad(pfad_));
    if (selbst.open(QIODevice::ReadOnly)) {
        // Must follow selbstVerwerfen, which empties this variable. selbstLoesen hands the state
        // to starten, together with the rules now in the fields, as the puzzle's file holds none.
        selbstGespeichert_ = selbst.readAll().toStdString();
        if (!selbstGespeichert_.empty())
            selbstLoesen(true);
    }
    return true;
}

// Chooses the page by reading the text as a grid first. A 3 x 3 grid fills the fields; a larger
// one, say 4 x 3, goes into the written page as text, and the returned note says so. Text that is
// no grid goes to the equations if GehoertZuGleichungen accepts it, else to the written page. An
// empty result means that there is nothing to tell.
QString TRaetselFenster::seiteFuellen(const QString& text)
{
    const std::u32string inhalt = text.toStdU32String();
    const auto gitter = GitterLesen(inhalt);
    const auto* raetsel = std::get_if<TZahlenraetsel>(&gitter);
    const std::optional<TGitterFelder> felder = raetsel ? GitterFelderLesen(inhalt) : std::nullopt;
    // Covers both emptying and filling, as each would otherwise run geaendert and mark the window
    // as changed.
    laden_ = true;
    gitter_->setFelder({});
    schriftlich_->clear();
    gleichungen_->clear();
    if (felder && raetsel->Zeilen == 3 && raetsel->Spalten == 3) {
        gitter_->setFelder(*felder);
        seiten_->setCurrentIndex(GitterSeite);
    } else {
        // The grid test comes first: a text that GitterLesen accepts goes to the written page even
        // if it might pass for equations too.
        QPlainTextEdit* box = !raetsel && GehoertZuGleichungen(inhalt) ? gleichungen_ : schriftlich_;
        box->setPlainText(text.endsWith(u'\n') ? text.chopped(1) : text);
        seiten_->setCurrentIndex(box == gleichungen_ ? GleichungsSeite : SchriftlichSeite);
    }
    laden_ = false;
    if (raetsel && !(felder && raetsel->Zeilen == 3 && raetsel->Spalten == 3))
        return RaetselTexte::GitterZuGross.arg(raetsel->Zeilen).arg(raetsel->Spalten);
    return {};
}

void TRaetselFenster::erfinden()
{
    if (!erfindenDialog_) {
        erfindenDialog_ = new TErfindenDialog(this);
        // Connected once, when the dialog is made; connecting at each call would show a puzzle
        // several times. The answer goes back through the pointer, so the slot has to run directly
        // within the signal: the sender can read it as soon as the emit returns.
        connect(erfindenDialog_, &TErfindenDialog::erfunden, this,
                [this](const QString& text, bool* uebernommen) { *uebernommen = erfundenZeigen(text); });
    }
    erfindenDialog_->open();
    erfindenDialog_->raise();
    erfindenDialog_->activateWindow();
}

TErfindenDialog* TRaetselFenster::erfindenDialog() const
{
    return erfindenDialog_;
}

// False means that the user kept the present puzzle, which the dialog learns through the pointer
// of its signal.
bool TRaetselFenster::erfundenZeigen(const QString& text)
{
    if (!aenderungenSichern())
        return false;
    selbstVerwerfen();
    const QString notiz = seiteFuellen(text);
    ergebnisLeeren();
    bericht_->clear();
    pfad_.clear();
    // No tab has this index, so no page counts as the one belonging to a file.
    pfadSeite_ = -1;
    erfunden_ = true;
    // A new puzzle, not saved yet: closing the window asks for it.
    setWindowModified(true);
    titelSetzen();
    meldungZeigen(notiz.isEmpty() ? RaetselTexte::ErfundenGezeigt : notiz);
    return true;
}

bool TRaetselFenster::speichern()
{
    // The file holds the page it was opened or saved from: the other page goes
    // to a file of its own, never over it.
    if (pfad_.isEmpty() || seiten_->currentIndex() != pfadSeite_) {
        const QString pfad = dateiWaehlen(TDateiwahl::Speichern);
        // A cancelled dialog gives false, which aenderungenSichern passes on so that nothing is
        // thrown away.
        return !pfad.isEmpty() && speichernUnter(pfad);
    }
    return schreiben(pfad_, true);
}

bool TRaetselFenster::speichernUnter(const QString& pfad)
{
    return schreiben(pfad, true);
}

bool TRaetselFenster::schreiben(const QString& pfad, bool alsDateiDesFensters)
{
    // QSaveFile writes to a temporary file and puts it in place with commit. If opening, writing
    // or commit fails, a file already there keeps its old contents; comparing the size catches a
    // write that stopped early.
    QSaveFile datei(pfad);
    const QByteArray bytes = seitenText().toUtf8();
    if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size() || !datei.commit()) {
        fehlerZeigen(RaetselTexte::NichtSchreibbar.arg(QDir::toNativeSeparators(pfad), DateiGrund(pfad, datei, true)),
                     nullptr);
        return false;
    }
    // With false just the page's text would be written, and the window would keep its path, title
    // and modified flag.
    if (alsDateiDesFensters) {
        // The hand solution goes to a file of its own beside the puzzle's, which
        // stays the puzzle alone (as the companion reads it); a puzzle without
        // one leaves none behind.
        const std::string selbst = selbst_->aktiv() ? selbst_->speichertext() : selbstGespeichert_;
        if (selbst.empty()) {
            // An old state left here would be loaded by oeffnen with a puzzle that has no hand
            // solution any more. If there is no such file, remove just returns false.
            QFile::remove(selbstPfad(pfad));
        } else {
            QSaveFile selbstDatei(selbstPfad(pfad));
            const QByteArray selbstBytes = QByteArray::fromStdString(selbst);
            if (!selbstDatei.open(QIODevice::WriteOnly) || selbstDatei.write(selbstBytes) != selbstBytes.size()
                || !selbstDatei.commit()) {
                fehlerZeigen(RaetselTexte::NichtSchreibbar.arg(QDir::toNativeSeparators(selbstPfad(pfad)),
                                                               DateiGrund(selbstPfad(pfad), selbstDatei, true)),
                             nullptr);
                // The puzzle's file is written by now, but the window stays marked as changed and
                // keeps its former path, so the question comes again before the hand solution
                // could be lost.
                return false;
            }
        }
        pfad_ = QFileInfo(pfad).absoluteFilePath();
        pfadSeite_ = seiten_->currentIndex();
        setWindowModified(false);
        titelSetzen();
        zuletztMerken(pfad_);
    }
    meldungZeigen(RaetselTexte::Gespeichert.arg(QFileInfo(pfad).fileName()));
    return true;
}

void TRaetselFenster::zuletztMerken(const QString& pfad)
{
    QSettings einstellungen = Einstellungen();
    QStringList liste = einstellungen.value(ZuletztSchluessel).toStringList();
    // Taken out and put in front, so a file opened again moves up instead of standing twice.
    // Callers pass an absolute path, which makes the comparison work from any folder. With 8
    // entries and a new file, the last one drops out.
    liste.removeAll(pfad);
    liste.prepend(pfad);
    while (liste.size() > ZuletztHoechstens)
        liste.removeLast();
    einstellungen.setValue(ZuletztSchluessel, liste);
    zuletztMenueFuellen();
}

// Builds the menu anew from the stored list, so it has to follow each change of that list.
void TRaetselFenster::zuletztMenueFuellen()
{
    zuletztMenue_->clear();
    const QStringList liste = Einstellungen().value(ZuletztSchluessel).toStringList();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QString pfad = liste.at(i);
        QString name = QFileInfo(pfad).fileName();
        // A single & would mark an access key and vanish from the name: A&B.txt needs A&&B.txt to
        // be shown as it is.
        name.replace(u'&', QStringLiteral("&&"));
        // The name is put in last, so a %1 within a file's name isn't taken for a place to fill.
        QAction* eintrag = zuletztMenue_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        eintrag->setObjectName(QStringLiteral("Zuletzt%1").arg(i + 1));
        eintrag->setToolTip(QDir::toNativeSeparators(pfad));
        eintrag->setStatusTip(QDir::toNativeSeparators(pfad));
        // pfad is captured by value, as the loop's variable is gone when the entry is chosen.
        // oeffnen asks about unsaved changes itself.
        connect(eintrag, &QAction::triggered, this, [this, pfad] { oeffnen(pfad); });
    }
    if (!liste.isEmpty()) {
        zuletztMenue_->addSeparator();
        QAction* leeren = zuletztMenue_->addAction(RaetselTexte::MenueListeLeeren);
        leeren->setObjectName(QStringLiteral("ZuletztLeeren"));
        connect(leeren, &QAction::triggered, this, [this] {
            Einstellungen().remove(ZuletztSchluessel);
            // Filled again once the menu has closed: the action is still running.
            QTimer::singleShot(0, this, &TRaetselFenster::zuletztMenueFuellen);
        });
    }
    zuletztMenue_->setEnabled(!liste.isEmpty());
}

TDruckbild TRaetselFenster::druckbild() const
{
    const QString text = seitenText();
    // The result must fit the page now in front. After a switch to another page ergebnis_ is still
    // set, but the text differs, and the puzzle is printed without a solution, a count or an
    // explanation.
    const bool geloest = ergebnis_ && ergebnisText_ == text;
    QStringList ausgefuellt;
    if (geloest)
        for (const std::u32string& zeile : ergebnis_->Ausgefuellt)
            ausgefuellt.append(QString::fromStdU32String(zeile));
    TDruckbild bild = DruckbildAus(text, geloest, geloest ? ergebnis_->Loesungen : 0, ausgefuellt);
    if (geloest && loesungsweg_->erklaerung())
        bild.Loesungsweg = LoesungswegZeilen(*loesungsweg_->erklaerung());
    return bild;
}

bool TRaetselFenster::pdfExportieren(const QString& pfad)
{
    // Returns the reason of a failure, empty on success. The window's path and modified flag stay,
    // since a PDF doesn't save the puzzle.
    const QString fehler = PdfSchreiben(pfad, druckbild());
    if (!fehler.isEmpty()) {
        fehlerZeigen(RaetselTexte::NichtSchreibbar.arg(QDir::toNativeSeparators(pfad), fehler), nullptr);
        return false;
    }
    meldungZeigen(RaetselTexte::PdfGeschrieben.arg(QFileInfo(pfad).fileName()));
    return true;
}

void TRaetselFenster::drucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    // The document's name is the print job's, and the print dialog makes the
    // name of a PDF file from it (its suffix replaced by .pdf).
    drucker.setDocName(pfad_.isEmpty() ? RaetselTexte::Unbenannt : QFileInfo(pfad_).fileName());
    QPrintDialog dialog(&drucker, this);
    dialog.setObjectName(QStringLiteral("Druckdialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    DruckbildMalen(drucker, druckbild());
}

void TRaetselFenster::closeEvent(QCloseEvent* ereignis)
{
    // Asked before the search is stopped, so a refused close lets a run go on undisturbed.
    if (!aenderungenSichern()) {
        ereignis->ignore();
        return;
    }
    if (lauf_) {
        // The flag goes first, then wait, which blocks the window's thread until the search has
        // noticed it. The thread doesn't wait for the window in turn, as its result is queued, so
        // the two can't block each other.
        abbruch_->store(true);
        lauf_->wait();
    }
    ereignis->accept();
}
