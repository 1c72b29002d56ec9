#include "AlfaLoeser.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <chrono>
#include <exception>
#include <new>

#include "Ausgabe.h"
#include "Bericht.h"
#include "Codepunkte.h"
#include "Eingabebox.h"
#include "Eingabefilter.h"
#include "Eintrag.h"
#include "Fensterlage.h"
#include "Formfarben.h"
#include "FesteZeilenhoehe.h"
#include "ProtokollQuelle.h"
#include "Sammlung.h"
#include "Text.h"
#include "Texte.h"
#include "Zugangsname.h"

namespace {

constexpr QSize Arbeitsflaeche(832, 511);
constexpr int LabelHoehe = 18;
constexpr int ListenZeilenHoehe = 18;
constexpr int SummeHoechstens = 15;
// Space between a box's frame and its text, where there is room for it.
constexpr int TextRand = 2;

// The lines of an input box as the box shows them, with its exact characters:
// toPlainText() would turn a no-break space into a blank and a line separator
// into a line feed. The raw text separates the box's paragraphs by U+2029.
std::vector<std::u32string> BoxZeilen(const QPlainTextEdit* box)
{
    const std::u32string text = box->document()->toRawText().toStdU32String();
    const std::vector<std::u32string_view> zeilen = TextZeilen(text);
    return {zeilen.begin(), zeilen.end()};
}

// The document margin of a box: TextRand, or less where the box is too low for it.
// A QPlainTextEdit takes a line as visible only when it ends at least one pixel above
// the viewport's bottom less the margin (the margin counts above and below the text);
// a line that misses this lets the view scroll it out of sight. The one-line sum box
// would then keep the scroll position of a second line after that line is gone (End,
// Enter, Backspace) and show nothing at all.
int Textrand(const QPlainTextEdit* box)
{
    const QFontMetrics masse = box->fontMetrics();
    const int zeile = std::max(masse.height(), masse.lineSpacing());
    const int frei = box->contentsRect().height() - 1 - zeile;
    return std::clamp(frei / 2, 0, TextRand);
}

TEingabebox* Eingabebox(QWidget* parent, const QString& name, const QString& zugaenglich, const QRect& lage)
{
    auto* box = new TEingabebox(parent);
    box->setObjectName(name);
    box->setAccessibleName(zugaenglich);
    box->setGeometry(lage);
    box->setToolTip(Texte::EingabeTipp);
    box->setTabChangesFocus(true);
    box->document()->setDocumentMargin(Textrand(box));
    return box;
}

// A label whose text is also what assistive technology reads as its name; its
// purpose, where it needs saying, goes into the description.
QLabel* Beschriftung(QWidget* parent, const QString& name, const QString& beschreibung, QPoint ort)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleDescription(beschreibung);
    label->move(ort);
    label->resize(0, LabelHoehe);
    return label;
}

}  // namespace

TAlphametic::TAlphametic(QWidget* parent) : QMainWindow(parent)
{
    createFenster();
    createEingaben();
    createAusgabe();
    createAufgaben();
    createKnopf();
    createBeschriftungen();
    createMenue();
    createTabFolge();
    Lauf.Fortschritt = [this](int prozent) { FortschrittZeigen(prozent); };
    FormCreate();
}

void TAlphametic::createFenster()
{
    setObjectName(QStringLiteral("Alphametic"));
    setWindowTitle(Texte::Fenstertitel);
    // Fixed border: system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    QFont schrift(QStringLiteral("Verdana"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(15);
    setFont(schrift);

    setPalette(Formfarben());

    // The form keeps its size. Where the screen's free area is too small for it
    // (large fonts on a small screen), the window is as large as fits and the
    // form scrolls in it; a control that gets the focus is scrolled into view.
    Flaeche = new QWidget;
    Flaeche->setObjectName(QStringLiteral("Flaeche"));
    Flaeche->setAutoFillBackground(true);
    Flaeche->setFixedSize(Arbeitsflaeche);
    auto* rollen = new QScrollArea(this);
    rollen->setObjectName(QStringLiteral("FlaecheRollen"));
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setFocusPolicy(Qt::NoFocus);
    rollen->setWidget(Flaeche);
    setCentralWidget(rollen);
    new TEinpassung(this, Arbeitsflaeche, true);
}

void TAlphametic::createEingaben()
{
    SummandenEingabe = Eingabebox(Flaeche, QStringLiteral("SummandenEingabe"), Texte::NameSummanden,
                                  QRect(16, 40, 153, 145));
    SummandenEingabe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    new TEingabeFilter(SummandenEingabe);

    EditS = Eingabebox(Flaeche, QStringLiteral("EditS"), Texte::NameSumme, QRect(16, 216, 153, 24));
    EditS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditS->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new TEingabeFilter(EditS, SummeHoechstens);
}

void TAlphametic::createAusgabe()
{
    Ausgabe = new TAusgabe(Flaeche);
    Ausgabe->setObjectName(QStringLiteral("Ausgabe"));
    Ausgabe->setAccessibleName(Texte::NameAusgabe);
    Ausgabe->setGeometry(184, 40, 281, 449);
    Ausgabe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Ausgabe->setFocusPolicy(Qt::StrongFocus);
    QFont schrift(QStringLiteral("Courier New"));
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setPixelSize(16);
    Ausgabe->setFont(schrift);
}

void TAlphametic::createAufgaben()
{
    Aufgaben = new QListWidget(Flaeche);
    Aufgaben->setObjectName(QStringLiteral("Aufgaben"));
    Aufgaben->setAccessibleName(Texte::NameAufgaben);
    Aufgaben->setGeometry(480, 40, 333, 457);
    Aufgaben->setSelectionMode(QAbstractItemView::SingleSelection);
    Aufgaben->setSortingEnabled(false);
    Aufgaben->setUniformItemSizes(true);
    Aufgaben->setItemDelegate(new TFesteZeilenhoehe(ListenZeilenHoehe, Aufgaben));
    for (const std::u32string& eintrag : Sammlung())
        Aufgaben->addItem(AusCodepunkten(eintrag));

    // The boxes follow the selection however it changes (mouse, drag, arrow
    // keys, Ctrl+Space); a click or Enter on the entry already selected loads it
    // again.
    connect(Aufgaben, &QListWidget::itemSelectionChanged, this, &TAlphametic::AufgabenClick);
    connect(Aufgaben, &QListWidget::itemClicked, this, &TAlphametic::AufgabenClick);
    connect(Aufgaben, &QListWidget::itemActivated, this, &TAlphametic::AufgabenClick);
}

void TAlphametic::createKnopf()
{
    Button1 = new QPushButton(Texte::Loesen, Flaeche);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAccessibleDescription(Texte::BeschreibungLoesen);
    Button1->setGeometry(16, 448, 153, 33);
    connect(Button1, &QPushButton::clicked, this, &TAlphametic::AlphaLoesenClick);
}

void TAlphametic::createBeschriftungen()
{
    LabelAlle = Beschriftung(Flaeche, QStringLiteral("LabelAlle"), {}, {16, 16});
    LabelAlle->setBuddy(SummandenEingabe);
    Beschriften(LabelAlle, Texte::Summanden);

    LabelS = Beschriftung(Flaeche, QStringLiteral("LabelS"), {}, {16, 192});
    LabelS->setBuddy(EditS);
    Beschriften(LabelS, Texte::Summe);

    LabelA = Beschriftung(Flaeche, QStringLiteral("LabelA"), Texte::BeschreibungAnzahl, {696, 8});
    // The progress line says what it is in its name, as it is empty at first.
    Label1 = Beschriftung(Flaeche, QStringLiteral("Label1"), {}, {24, 416});
    FortschrittSchreiben({});
}

void TAlphametic::createMenue()
{
    // The menu is built but never shown: both top-level entries are hidden and no
    // entry has a shortcut, so its commands cannot be reached from the window.
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    MainMenu->setNativeMenuBar(false);
    setMenuBar(MainMenu);
    MainMenu->hide();

    const auto eintrag = [](QMenu* menue, const QString& name, const QString& text) {
        QAction* aktion = menue->addAction(text);
        aktion->setObjectName(name);
        return aktion;
    };

    Datei = MainMenu->addMenu(Texte::MenueDatei);
    Datei->setObjectName(QStringLiteral("Datei"));
    Datei->menuAction()->setObjectName(QStringLiteral("Datei"));
    Datei->menuAction()->setVisible(false);
    AlphametikNeu = eintrag(Datei, QStringLiteral("AlphametikNeu"), Texte::MenueAlphametikNeu);
    N1 = Datei->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    N1->setText(Texte::MenueTrenner);
    Beenden = eintrag(Datei, QStringLiteral("Beenden"), Texte::MenueBeenden);

    Alphametik = MainMenu->addMenu(Texte::MenueAlphametik);
    Alphametik->setObjectName(QStringLiteral("Alphametik"));
    Alphametik->menuAction()->setObjectName(QStringLiteral("Alphametik"));
    Alphametik->menuAction()->setVisible(false);
    AlphaLoesen = eintrag(Alphametik, QStringLiteral("AlphaLoesen"), Texte::MenueLoesen);
    AlphaNeu = eintrag(Alphametik, QStringLiteral("AlphaNeu"), Texte::MenueNeu);
    AlphaHinzu = eintrag(Alphametik, QStringLiteral("AlphaHinzu"), Texte::MenueHinzu);

    connect(AlphametikNeu, &QAction::triggered, this, &TAlphametic::AlphametikNeuClick);
    connect(Beenden, &QAction::triggered, this, &TAlphametic::BeendenClick);
    connect(AlphaLoesen, &QAction::triggered, this, &TAlphametic::AlphaLoesenClick);
    connect(AlphaNeu, &QAction::triggered, this, &TAlphametic::AlphaNeuClick);
    connect(AlphaHinzu, &QAction::triggered, this, &TAlphametic::AlphaHinzuClick);
}

void TAlphametic::createTabFolge()
{
    setTabOrder(SummandenEingabe, EditS);
    setTabOrder(EditS, Ausgabe);
    setTabOrder(Ausgabe, Aufgaben);
    setTabOrder(Aufgaben, Button1);
    SummandenEingabe->setFocus();
}

void TAlphametic::FormCreate()
{
    SummandenEingabe->setPlainText(QStringLiteral("EINS\nEINS"));
    EditS->setPlainText(QStringLiteral("ZWEI"));
    // The list holds the built-in collection at this point; its headers do not count.
    Beschriften(LabelA, QString::number(AufgabenZahl(Sammlung())) + Texte::AufgabenEndung);
}

void TAlphametic::AlphaLoesenClick()
{
    // A second solve inside a running one would reset the state that the running
    // search still uses.
    if (laufAktiv_)
        return;
    try {
        LoesenAusfuehren();
    } catch (const std::bad_alloc&) {
        // The cursor and the run flag are restored on the way out; the run's
        // tables and solutions are given back, so that the window carries on.
        Lauf.Freigeben();
        Ausgabe->clear();
        FehlerZeigen(Texte::Speichermangel, false);
    }
}

void TAlphametic::LoesenAusfuehren()
{
    const auto Startzeit = std::chrono::steady_clock::now();
    Ausgabe->clear();
    Ausgabe->setFocus();
    Lauf.Summanden.clear();
    Lauf.LoesungsZahl = 0;
    Lauf.Loesungen = std::make_shared<TLoesungen>();

    if (const auto ablehnung = Lauf.Vorbereiten(SummandenZeilen(), SummenZeile())) {
        FehlerZeigen(AusCodepunkten(*ablehnung), true);
        return;
    }
    Ausrichten(Qt::AlignRight);
    if (const auto zuLang = Lauf.WortTabellenBauen()) {
        FehlerZeigen(AusCodepunkten(*zuLang), false);
        return;
    }

    laufAktiv_ = true;
    const auto laufEnde = qScopeGuard([this] { laufAktiv_ = false; });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto warteCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Lauf.LaufBeginnen();

    bool vollstaendig = false;
    try {
        vollstaendig = Lauf.Permutieren(Lauf.SymbolZahl(), TLoeser::MaxSymbole);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& fehler) {
        warteCursor.dismiss();
        QApplication::restoreOverrideCursor();
        Lauf.Protokoll.reset();
        FehlerZeigen(QString::fromUtf8(fehler.what()), false);
        return;
    }
    const auto Endzeit = std::chrono::steady_clock::now();
    // Stopped early only when the window was closed during the run: nothing more
    // to show.
    if (!vollstaendig) {
        Lauf.Protokoll.reset();
        return;
    }
    FortschrittSchreiben(Texte::HundertProzent);
    warteCursor.dismiss();
    QApplication::restoreOverrideCursor();

    AbschlussZeigen(AusCodepunkten(Abschlussmeldung(Lauf.LoesungsZahl)).replace(u'\r', u'\n'));
    Lauf.Laufbericht(std::chrono::round<std::chrono::milliseconds>(Endzeit - Startzeit));
    Ausgabe->setQuelle(std::make_shared<TProtokollQuelle>(std::move(Lauf.Protokoll)));
    Lauf.Protokoll.reset();
}

void TAlphametic::AlphaNeuClick()
{
    SummandenEingabe->clear();
    EditS->clear();
    Ausgabe->clear();
    Ausrichten(Qt::AlignLeft);
}

void TAlphametic::AufgabenClick()
{
    const QList<QListWidgetItem*> auswahl = Aufgaben->selectedItems();
    if (auswahl.isEmpty())
        return;
    const std::u32string eintrag = auswahl.first()->text().toStdU32String();
    if (IstKopfzeile(eintrag))
        return;
    AlphaNeuClick();
    const TEintragTeile teile = EintragZerlegen(eintrag);
    QStringList zeilen;
    for (const std::u32string& summand : teile.Summanden)
        zeilen.append(AusCodepunkten(summand));
    SummandenEingabe->setPlainText(zeilen.join(u'\n'));
    EditS->setPlainText(AusCodepunkten(teile.Summe));
    Ausrichten(Qt::AlignLeft);
}

void TAlphametic::AlphaHinzuClick()
{
    const QString eintrag =
        AusCodepunkten(EintragBilden(SummandenZeilen(), SummenZeile()));
    for (int i = 0; i < Aufgaben->count(); ++i)
        if (Aufgaben->item(i)->text() == eintrag)
            return;
    Aufgaben->addItem(eintrag);
    const int zahl = Aufgaben->count();
    Beschriften(LabelA, zahl < 2 ? Texte::EineAufgabe : QString::number(zahl) + Texte::AufgabenEndung);
}

void TAlphametic::AlphametikNeuClick()
{
    Aufgaben->clear();
    Beschriften(LabelA, QString::number(0) + Texte::AufgabenEndung);
}

void TAlphametic::BeendenClick()
{
    close();
}

void TAlphametic::closeEvent(QCloseEvent* ereignis)
{
    // Closed from inside a run's progress call: the search stops at once and the
    // solve command returns without showing anything.
    if (laufAktiv_)
        Lauf.Abbrechen();
    QMainWindow::closeEvent(ereignis);
}

std::vector<std::u32string> TAlphametic::SummandenZeilen() const
{
    return BoxZeilen(SummandenEingabe);
}

std::u32string TAlphametic::SummenZeile() const
{
    std::vector<std::u32string> zeilen = BoxZeilen(EditS);
    return zeilen.empty() ? std::u32string() : std::move(zeilen.front());
}

void TAlphametic::Ausrichten(Qt::Alignment ausrichtung)
{
    SummandenEingabe->Ausrichten(ausrichtung);
    EditS->Ausrichten(ausrichtung);
}

void TAlphametic::Beschriften(QLabel* label, const QString& text)
{
    label->setText(text);
    label->resize(text.isEmpty() ? 0 : label->sizeHint().width(), LabelHoehe);
}

void TAlphametic::FortschrittSchreiben(const QString& text)
{
    Beschriften(Label1, text);
    ZweckUndTextNennen(Label1, Texte::NameFortschritt);
}

void TAlphametic::FortschrittZeigen(int prozent)
{
    // Most calls repeat the last percentage; only a new one is laid out again.
    const QString text = QString::number(prozent) + Texte::ProzentEndung;
    if (Label1->text() != text)
        FortschrittSchreiben(text);
    QCoreApplication::processEvents();
}

void TAlphametic::FehlerZeigen(const QString& text, bool wiederholen)
{
    QMessageBox dialog(QMessageBox::Critical, Texte::Anwendungstitel, text, QMessageBox::NoButton, this);
    dialog.setTextFormat(Qt::PlainText);
    QPushButton* knopf = dialog.addButton(wiederholen ? QMessageBox::Retry : QMessageBox::Ok);
    if (wiederholen)
        knopf->setText(Texte::Wiederholen);
    dialog.exec();
}

void TAlphametic::AbschlussZeigen(const QString& text)
{
    QMessageBox dialog(QMessageBox::NoIcon, Texte::Anwendungstitel, text, QMessageBox::Ok, this);
    dialog.setTextFormat(Qt::PlainText);
    dialog.exec();
}
