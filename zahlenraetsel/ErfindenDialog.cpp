/*
 * Runs the puzzle generators in a worker thread while the dialog stays usable. starten() reads the
 * fields and sets up a halt flag, a run number and the thread; the thread reports puzzles and its
 * end to angekommen() and beendet() as queued calls, so raetsel_ and the widgets are touched only
 * in the dialog's thread. Stopping merely sets the flag: lauf_ stays set, and the fields locked,
 * until beendet() has waited for the thread and tidied up. After that the puzzles in raetsel_ can
 * be written as text files or as one worksheet.
 */
#include "ErfindenDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QShowEvent>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <thread>

#include "Arbeitsblattaufruf.h"
#include "Dateigrund.h"
#include "Formerfinder.h"
#include "Formnachrechnung.h"
#include "RaetselTexte.h"
#include "Zugangsname.h"

namespace {

const QString Titel = QStringLiteral("Rätsel erfinden");
// The letter after each & is the access key. F, W, Y, A, E, P, X and B are taken by these labels
// and buttons; a new one needs a letter that is still free.
const QString FormText = QStringLiteral("&Form:");
const QString SchwierigkeitText = QStringLiteral("Sch&wierigkeit:");
const QString SymboleText = QStringLiteral("S&ymbole:");
const QString AnzahlText = QStringLiteral("&Anzahl:");
const QString Beliebig = QStringLiteral("beliebig");
const QString ErfindenText = QStringLiteral("&Erfinden");
const QString DateienText = QStringLiteral("Übrige als Dateien s&peichern …");
const QString BlattText = QStringLiteral("Als Arbeitsblatt e&xportieren …");
const QString AbbrechenText = QStringLiteral("A&bbrechen");
const QString NameFortschritt = QStringLiteral("Fortschritt des Erfindens");
const QString NameStatus = QStringLiteral("Meldung");
const QString Bereit = QStringLiteral("Jedes erfundene Rätsel hat genau eine Lösung.");
const QString Laeuft = QStringLiteral("Rätsel %1 von %2 wird erfunden …");
const QString WirdAbgebrochen = QStringLiteral("Wird abgebrochen …");
const QString Abgebrochen = QStringLiteral("Abgebrochen; kein Rätsel übernommen.");
const QString Fertig = QStringLiteral("%1 Rätsel erfunden; das erste steht im Fenster.");
const QString FertigEins = QStringLiteral("Das Rätsel steht im Fenster.");
const QString NichtUebernommen = QStringLiteral("%1 Rätsel erfunden; das Fenster behält sein Rätsel.");
const QString Fehlt = QStringLiteral("Rätsel %1 ließ sich nicht mit genau einer Lösung erfinden.");
const QString FehltStufe = QStringLiteral(
    "Rätsel %1 ließ sich nicht mit genau einer Lösung und dieser Schwierigkeit erfinden; eine andere "
    "Schwierigkeit oder andere Symbole helfen vielleicht.");
const QString Gespeichert = QStringLiteral("%1 Rätsel in „%2“ gespeichert.");
const QString BlattGeschrieben = QStringLiteral("Arbeitsblatt „%1“ mit %2 Rätseln und Lösungen geschrieben.");
const QString TitelOrdner = QStringLiteral("Ordner für die Rätsel wählen");
const QString TitelBlatt = QStringLiteral("Als Arbeitsblatt exportieren");
const QString UeberschreibenTitel = QStringLiteral("Datei ersetzen?");
const QString UeberschreibenEine = QStringLiteral("In „%1“ gibt es „%2“ schon. Ersetzen?");
const QString UeberschreibenMehrere = QStringLiteral("In „%1“ gibt es %2 dieser Dateien schon, etwa „%3“. Alle ersetzen?");

// One row for each form the dialog offers, which ties the enum value to the texts shown and
// written for it.
struct TFormwahl {
    QString Name;     // in the list
    QString Datei;    // the files' base name
    const char* Blatt;  // the worksheet's heading
    TForm Form;
};
// The order here is the order in the list, and the first row is both the initial choice and the
// fallback of Formwahl().
const TFormwahl Formen[] = {
    {QStringLiteral("Gitter"), QStringLiteral("gitter"), "Zahlengitter", TForm::Gitter},
    {QStringLiteral("Schriftliche Division"), QStringLiteral("division"), "Schriftliche Division", TForm::Division},
    {QStringLiteral("Schriftliche Multiplikation"), QStringLiteral("multiplikation"), "Schriftliche Multiplikation",
     TForm::Multiplikation},
};

// Looks the form up by its enum value, not by position, so rows can be moved. The reference points
// into the static table and stays valid.
const TFormwahl& Formwahl(TForm form)
{
    for (const TFormwahl& wahl : Formen)
        if (wahl.Form == form)
            return wahl;
    return Formen[0];
}

}  // namespace

TErfindenDialog::TErfindenDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Erfinden"));
    setWindowTitle(Titel);

    form_ = new QComboBox(this);
    form_->setObjectName(QStringLiteral("Form"));
    for (const TFormwahl& wahl : Formen)
        form_->addItem(wahl.Name, static_cast<int>(wahl.Form));
    schwierigkeit_ = new QComboBox(this);
    schwierigkeit_->setObjectName(QStringLiteral("Schwierigkeit"));
    // The item's data carries the level, not its position in the list. 0 means no restriction,
    // which optionen() recognises by leaving the difficulty as it is.
    schwierigkeit_->addItem(Beliebig, 0);
    schwierigkeit_->addItem(QStringLiteral("1 – einzelne Spalten"), 1);
    for (int stufe = 2; stufe <= 4; ++stufe)
        schwierigkeit_->addItem(QString::number(stufe), stufe);
    schwierigkeit_->addItem(QStringLiteral("5 – verschachtelte Fallunterscheidungen"), 5);
    symbole_ = new QComboBox(this);
    symbole_->setObjectName(QStringLiteral("Symbole"));
    anzahl_ = new QSpinBox(this);
    anzahl_->setObjectName(QStringLiteral("Anzahl"));
    // At least one puzzle, so the conversion to an unsigned count in starten() cannot meet a
    // negative number.
    anzahl_->setRange(1, 1000);
    anzahl_->setValue(1);

    auto* felder = new QFormLayout;
    const auto zeile = [&](const QString& text, QWidget* feld) {
        auto* label = new QLabel(text, this);
        label->setBuddy(feld);
        // The name without the access key and the colon.
        feld->setAccessibleName(QString(text).remove(u'&').remove(u':'));
        felder->addRow(label, feld);
    };
    zeile(FormText, form_);
    zeile(SchwierigkeitText, schwierigkeit_);
    zeile(SymboleText, symbole_);
    zeile(AnzahlText, anzahl_);

    fortschritt_ = new QProgressBar(this);
    fortschritt_->setObjectName(QStringLiteral("Fortschritt"));
    fortschritt_->setAccessibleName(NameFortschritt);
    // A range of 0 to 1 shows an empty bar; 0 to 0 would make Qt show a busy one before anything
    // runs.
    fortschritt_->setRange(0, 1);
    fortschritt_->setValue(0);
    fortschritt_->setFormat(QStringLiteral("%v von %m"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    meldungZeigen(Bereit);

    erfindenKnopf_ = new QPushButton(ErfindenText, this);
    erfindenKnopf_->setObjectName(QStringLiteral("Starten"));
    erfindenKnopf_->setDefault(true);
    abbrechenKnopf_ = new QPushButton(AbbrechenText, this);
    abbrechenKnopf_->setObjectName(QStringLiteral("Abbrechen"));
    dateienKnopf_ = new QPushButton(DateienText, this);
    dateienKnopf_->setObjectName(QStringLiteral("Dateien"));
    blattKnopf_ = new QPushButton(BlattText, this);
    blattKnopf_->setObjectName(QStringLiteral("Arbeitsblatt"));
    schliessenKnopf_ = new QPushButton(RaetselTexte::Schliessen, this);
    schliessenKnopf_->setObjectName(QStringLiteral("Schliessen"));
    // Enter starts (the default button), never a button that only has the focus.
    // The access keys leave D, R and H to the window's menus.
    for (QPushButton* knopf : {abbrechenKnopf_, dateienKnopf_, blattKnopf_, schliessenKnopf_})
        knopf->setAutoDefault(false);
    erfindenKnopf_->setAutoDefault(false);
    connect(erfindenKnopf_, &QPushButton::clicked, this, &TErfindenDialog::starten);
    connect(abbrechenKnopf_, &QPushButton::clicked, this, &TErfindenDialog::abbrechen);
    connect(schliessenKnopf_, &QPushButton::clicked, this, &QDialog::close);
    // An empty path means that the choice was cancelled; then nothing is written and the message
    // stays.
    connect(dateienKnopf_, &QPushButton::clicked, this, [this] {
        const QString ordner = pfadWaehlen(TPfadwahl::Ordner);
        if (!ordner.isEmpty())
            dateienSpeichern(ordner);
    });
    connect(blattKnopf_, &QPushButton::clicked, this, [this] {
        const QString pfad = pfadWaehlen(TPfadwahl::Arbeitsblatt);
        if (!pfad.isEmpty())
            arbeitsblattExportieren(pfad);
    });
    // Connected after the forms were added, so filling the list has not called formGewaehlt(); the
    // call at the end of the constructor fills the symbols for the first time.
    connect(form_, &QComboBox::currentIndexChanged, this, &TErfindenDialog::formGewaehlt);

    auto* lauf = new QHBoxLayout;
    lauf->addWidget(erfindenKnopf_);
    lauf->addWidget(abbrechenKnopf_);
    lauf->addWidget(fortschritt_, 1);
    auto* ergebnis = new QHBoxLayout;
    ergebnis->addWidget(dateienKnopf_);
    ergebnis->addWidget(blattKnopf_);
    ergebnis->addStretch(1);
    ergebnis->addWidget(schliessenKnopf_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(felder);
    spalte->addLayout(lauf);
    spalte->addWidget(status_);
    spalte->addStretch(1);
    spalte->addLayout(ergebnis);

    // Tab order in reading order.
    setTabOrder(form_, schwierigkeit_);
    setTabOrder(schwierigkeit_, symbole_);
    setTabOrder(symbole_, anzahl_);
    setTabOrder(anzahl_, erfindenKnopf_);
    setTabOrder(erfindenKnopf_, abbrechenKnopf_);
    setTabOrder(abbrechenKnopf_, dateienKnopf_);
    setTabOrder(dateienKnopf_, blattKnopf_);
    setTabOrder(blattKnopf_, schliessenKnopf_);

    formGewaehlt();
    knoepfeSetzen();
    form_->setFocus(Qt::OtherFocusReason);
}

// The worker posts calls to this object, so the dialog must not go before the thread has ended.
// Setting the flag first keeps the wait short.
TErfindenDialog::~TErfindenDialog()
{
    if (lauf_) {
        halt_->store(true);
        lauf_->wait();
    }
}

TForm TErfindenDialog::form() const
{
    return static_cast<TForm>(form_->currentData().toInt());
}

// Refills the symbols that suit the form and keeps the previous choice where it still exists. From
// division to multiplication "Fragezeichen" survives; from division to the grid it is gone, and
// the first entry, "Buchstaben", stays selected.
void TErfindenDialog::formGewaehlt()
{
    // A grid in letters or picture symbols; a written calculation in letters or
    // as a skeleton of "?" cells with a few digits given.
    const auto vorher = symbole_->currentData();
    symbole_->clear();
    symbole_->addItem(QStringLiteral("Buchstaben"), static_cast<int>(TSymbolart::Buchstaben));
    if (form() == TForm::Gitter)
        symbole_->addItem(QStringLiteral("Bilder (● ▲ ■ ★ …)"), static_cast<int>(TSymbolart::Bilder));
    else
        symbole_->addItem(QStringLiteral("Fragezeichen (Gerüst)"), static_cast<int>(TSymbolart::Fragezeichen));
    if (const int i = symbole_->findData(vorher); i >= 0)
        symbole_->setCurrentIndex(i);
}

// Translates the fields into generator options. Form is set before FormGroessenVorgeben() because
// that call receives the options as they stand.
TFormOptionen TErfindenDialog::optionen() const
{
    TFormOptionen optionen;
    optionen.Form = form();
    FormGroessenVorgeben(optionen);
    optionen.Symbole = static_cast<TSymbolart>(symbole_->currentData().toInt());
    // A chosen level becomes a range with equal ends: level 3 gives {3, 3}.
    if (const int stufe = schwierigkeit_->currentData().toInt(); stufe > 0)
        optionen.Schwierigkeit = {stufe, stufe};
    return optionen;
}

// Starts a run unless one is active. Everything the thread needs is copied into it, so later
// changes to the dialog's members do not reach it.
void TErfindenDialog::starten()
{
    if (lauf_)
        return;
    laufOptionen_ = optionen();
    // A level the form never reaches is said at once, not tried.
    if (const auto meldung = StufeUnerreichbar(laufOptionen_)) {
        meldungZeigen(QString::fromStdString(*meldung));
        return;
    }
    laufAnzahl_ = static_cast<std::uint64_t>(anzahl_->value());
    raetsel_.clear();
    ersterUebernommen_ = false;
    // Each run gets a fresh flag: resetting a shared one could revive a run that was told to stop.
    halt_ = std::make_shared<std::atomic<bool>>(false);
    // The number travels with every queued call, so that a late call from an earlier run is
    // recognised and dropped.
    const std::uint64_t nummer = ++laufNummer_;
    TFormlauf lauf;
    // With a fixed seed, every run of this dialog starts from the same value.
    lauf.Startwert = startwert_ ? *startwert_ : Uhrstartwert();
    lauf.Anzahl = laufAnzahl_;
    // hardware_concurrency() may return 0 when the number is unknown; one thread is then used.
    lauf.Threads = std::max(1U, std::thread::hardware_concurrency());
    lauf.Halt = halt_.get();
    // One puzzle gives no steps to count: the bar then only shows that it runs.
    fortschritt_->setRange(0, laufAnzahl_ > 1 ? static_cast<int>(laufAnzahl_) : 0);
    fortschritt_->setValue(0);
    meldungZeigen(Laeuft.arg(1).arg(laufAnzahl_));

    // The thread holds the flag that lauf.Halt points to, whatever the next run does.
    lauf_ = QThread::create([this, nummer, lauf, optionen = laufOptionen_, halt = halt_] {
        std::optional<std::uint64_t> fehlt;
        FormenErfinden(optionen, lauf, [&](std::uint64_t n, const std::optional<std::u32string>& raetsel) {
            if (!raetsel) {
                // Written and read only through this run's own variable; beendet() gets a copy of
                // it with the closing call.
                fehlt = n;
                return false;
            }
            // The dialog waits for this thread before it goes, so it is still
            // there; the puzzles are handed over in its own thread.
            QMetaObject::invokeMethod(this, [this, nummer, text = *raetsel] { angekommen(nummer, text); },
                                      Qt::QueuedConnection);
            return true;
        });
        // Posted after FormenErfinden() has returned, hence behind the puzzles already posted:
        // beendet() runs when angekommen() has dealt with them.
        QMetaObject::invokeMethod(this, [this, nummer, fehlt] { beendet(nummer, fehlt); }, Qt::QueuedConnection);
    });
    lauf_->setObjectName(QStringLiteral("Erfinden"));
    // The thread object has no parent and deletes itself through the event loop. lauf_ is a
    // QPointer, so it becomes null rather than dangling if the object goes first.
    connect(lauf_, &QThread::finished, lauf_, &QObject::deleteLater);
    lauf_->start();
    // Needs lauf_ to be set, as the locked state is derived from it. The start button loses the
    // focus by being disabled, so Abbrechen takes it.
    knoepfeSetzen();
    abbrechenKnopf_->setFocus(Qt::OtherFocusReason);
}

// Only asks for the stop and returns at once; a second request, or one without a run, does
// nothing. The puzzles found so far are discarded later, in beendet().
void TErfindenDialog::abbrechen()
{
    if (!lauf_ || !halt_ || halt_->load())
        return;
    // The threads stop within a count or a rating; until then the dialog says so.
    halt_->store(true);
    abbrechenKnopf_->setEnabled(false);
    meldungZeigen(WirdAbgebrochen);
}

// Takes one puzzle in the dialog's thread. Calls still queued when the user stopped the run are
// dropped here, so the bar does not move on after the stop message.
void TErfindenDialog::angekommen(std::uint64_t lauf, const std::u32string& text)
{
    if (lauf != laufNummer_ || halt_->load())
        return;
    raetsel_.push_back(text);
    fortschritt_->setValue(static_cast<int>(raetsel_.size()));
    // Names the puzzle now being worked on: after 3 of 10 it says 4 of 10. After the last one
    // there is no next, and beendet() sets the message.
    if (raetsel_.size() < laufAnzahl_)
        meldungZeigen(Laeuft.arg(raetsel_.size() + 1).arg(laufAnzahl_));
}

// Closes a run: waits for the thread, frees lauf_, then either discards the puzzles or hands over
// the first one, and unlocks the fields last.
void TErfindenDialog::beendet(std::uint64_t lauf, std::optional<std::uint64_t> fehlt)
{
    if (lauf != laufNummer_)
        return;
    // The thread ends right after this was sent: wait for it, so that the next
    // run may start at once.
    if (lauf_)
        lauf_->wait();
    lauf_.clear();
    // A single puzzle ran with the busy range 0 to 0; the upper end of at least 1 brings back a
    // bar that can stand empty or full.
    fortschritt_->setRange(0, std::max<int>(1, static_cast<int>(laufAnzahl_)));
    // A stop wins even if the thread had finished its work in the meantime: the puzzles go and the
    // window keeps what it shows.
    if (halt_->load()) {
        raetsel_.clear();
        fortschritt_->setValue(0);
        meldungZeigen(Abgebrochen);
    } else {
        fortschritt_->setValue(static_cast<int>(raetsel_.size()));
        QString text;
        if (!raetsel_.empty()) {
            bool uebernommen = false;
            // The receiver answers through a pointer to a local variable, so it must be connected
            // directly and run before emit returns. Without a receiver the answer stays false and
            // the first puzzle counts as not taken.
            emit erfunden(QString::fromStdU32String(raetsel_.front()), &uebernommen);
            ersterUebernommen_ = uebernommen;
            text = !uebernommen            ? NichtUebernommen.arg(raetsel_.size())
                 : raetsel_.size() == 1 ? FertigEins
                                          : Fertig.arg(raetsel_.size());
        }
        // fehlt counts from 0, the message from 1. If index 2 failed after two puzzles, the text
        // names puzzle 3 and then goes on with the sentence about the 2 that were found.
        if (fehlt)
            text = (laufOptionen_.Schwierigkeit.Alle() ? Fehlt : FehltStufe).arg(*fehlt + 1)
                 + (text.isEmpty() ? QString() : u' ' + text);
        meldungZeigen(text);
    }
    // Before the focus is set, because the choice below asks which button is enabled now.
    knoepfeSetzen();
    (dateienKnopf_->isEnabled() ? dateienKnopf_ : erfindenKnopf_)->setFocus(Qt::OtherFocusReason);
}

// Derives all enabled states from lauf_, raetsel_ and ersterUebernommen_, so it has to be called
// after a change to them.
void TErfindenDialog::knoepfeSetzen()
{
    const bool laeuft = lauf_ != nullptr;
    for (QWidget* feld : std::initializer_list<QWidget*>{form_, schwierigkeit_, symbole_, anzahl_, erfindenKnopf_})
        feld->setEnabled(!laeuft);
    abbrechenKnopf_->setEnabled(laeuft);
    // Cannot fall below zero: ersterUebernommen_ is set only when there is a first puzzle. With
    // one puzzle that the window took, 0 are left, so there are no files to save, but the
    // worksheet is still offered.
    const std::size_t uebrige = raetsel_.size() - (ersterUebernommen_ ? 1 : 0);
    dateienKnopf_->setEnabled(!laeuft && uebrige > 0);
    blattKnopf_->setEnabled(!laeuft && !raetsel_.empty());
}

// The single place that changes the status text, so that ZweckUndTextNennen() follows every new
// message.
void TErfindenDialog::meldungZeigen(const QString& text)
{
    status_->setText(text);
    ZweckUndTextNennen(status_, NameStatus);
}

// Asks the installed chooser if there is one, otherwise a file dialog. In both cases an empty
// string stands for a cancelled choice.
QString TErfindenDialog::pfadWaehlen(TPfadwahl art)
{
    if (pfadwaehler_)
        return pfadwaehler_(art);
    if (art == TPfadwahl::Ordner)
        return QFileDialog::getExistingDirectory(this, TitelOrdner);
    QFileDialog dialog(this, TitelBlatt, QString(), RaetselTexte::PdfFilter);
    dialog.setObjectName(QStringLiteral("Dateidialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without an extension gets ".pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// Writes one file per puzzle, leaving out the first if the window has it. Files that exist are
// asked about once and before anything is written, so a "No" leaves the folder untouched; a
// failure midway keeps the files written until then.
bool TErfindenDialog::dateienSpeichern(const QString& ordner)
{
    // The numbers of the run, as wide as the largest, so that the files sort.
    const std::size_t erste = ersterUebernommen_ ? 1 : 0;
    // With 12 puzzles the width is 2 and the second file ends in "-02.txt"; with 5 it ends in
    // "-2.txt". Index i is puzzle i + 1, even when the first is left out.
    const int breite = static_cast<int>(QString::number(raetsel_.size()).size());
    const QDir ziel(ordner);
    const auto name = [&](std::size_t i) {
        return QStringLiteral("%1-%2.txt").arg(Formwahl(laufOptionen_.Form).Datei).arg(i + 1, breite, 10, QChar(u'0'));
    };
    QStringList vorhanden;
    for (std::size_t i = erste; i < raetsel_.size(); ++i)
        if (ziel.exists(name(i)))
            vorhanden.append(name(i));
    if (!vorhanden.isEmpty()) {
        const QString ort = QDir::toNativeSeparators(ordner);
        QMessageBox frage(QMessageBox::Question, UeberschreibenTitel,
                          vorhanden.size() == 1 ? UeberschreibenEine.arg(ort, vorhanden.first())
                                                : UeberschreibenMehrere.arg(ort).arg(vorhanden.size()).arg(vorhanden.first()),
                          QMessageBox::Yes | QMessageBox::No, this);
        frage.setObjectName(QStringLiteral("Nachfrage"));
        // Enter alone must not replace files.
        frage.setDefaultButton(QMessageBox::No);
        // Qt's German texts of these buttons have no access keys: each gets its first letter.
        for (QAbstractButton* knopf : frage.buttons())
            if (!knopf->text().contains(u'&'))
                knopf->setText(u'&' + knopf->text());
        if (frage.exec() != QMessageBox::Yes)
            return false;
    }
    for (std::size_t i = erste; i < raetsel_.size(); ++i) {
        const QString pfad = ziel.filePath(name(i));
        QSaveFile datei(pfad);
        const QByteArray bytes = QString::fromStdU32String(raetsel_[i]).toUtf8();
        // The steps run in this order and stop at the first failure; a short write counts as one.
        // Without commit() the old file of that name remains.
        if (!datei.open(QIODevice::WriteOnly) || datei.write(bytes) != bytes.size() || !datei.commit()) {
            meldungZeigen(RaetselTexte::NichtSchreibbar.arg(QDir::toNativeSeparators(pfad), DateiGrund(pfad, datei, true)));
            return false;
        }
    }
    meldungZeigen(Gespeichert.arg(raetsel_.size() - erste).arg(QDir::toNativeSeparators(ordner)));
    return true;
}

// Unlike the files, the worksheet includes the first puzzle even if the window took it. The work
// is done in the dialog's thread, hence the wait cursor, which is restored before the result is
// looked at so that both outcomes end with the normal one.
bool TErfindenDialog::arbeitsblattExportieren(const QString& pfad)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<TBlattEintrag> blatt;
    for (const std::u32string& text : raetsel_)
        blatt.push_back(FormBlatteintrag(text, laufOptionen_.Form, laufOptionen_.Regeln));
    // The result holds an error text, or nothing when the sheet was written.
    const auto fehler = ArbeitsblattErstellen(QFile::encodeName(pfad).toStdString(), Formwahl(laufOptionen_.Form).Blatt, blatt);
    QApplication::restoreOverrideCursor();
    if (fehler) {
        meldungZeigen(QString::fromStdString(*fehler));
        return false;
    }
    meldungZeigen(BlattGeschrieben.arg(QFileInfo(pfad).fileName()).arg(blatt.size()));
    return true;
}

void TErfindenDialog::reject()
{
    // Esc stops a run first; only then does it close the dialog.
    if (lauf_) {
        // Further presses of Esc change nothing while the stop is pending, since lauf_ stays set
        // until beendet().
        abbrechen();
        return;
    }
    QDialog::reject();
}

void TErfindenDialog::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Opened anew, the dialog starts at its first field.
    if (!lauf_ && !ereignis->spontaneous())
        form_->setFocus(Qt::OtherFocusReason);
}

void TErfindenDialog::closeEvent(QCloseEvent* ereignis)
{
    // Closing during a run only stops it. The dialog stays open to report the end, and has to be
    // closed once more.
    if (lauf_) {
        abbrechen();
        ereignis->ignore();
        return;
    }
    QDialog::closeEvent(ereignis);
}
