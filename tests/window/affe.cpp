// affe: drives the real main window at random, as a restless user would, and
// checks after every step what must hold whatever came before.
//
// A seeded generator picks each step from what the window offers at that
// moment: typing into either box, pasting any text, the boxes' context menus,
// clicks, drags, keys and the wheel on the list, the hidden menu's commands,
// "Lösen" (also again while a run is searching), keys, mouse, wheel, scroll bars
// and context menu of the output view, focus changes, resize attempts, closing
// the window. While a command runs a nested event loop (a dialog) or a run
// calls its progress hook, the monkey keeps acting from a zero timer, so steps
// nest: a dialog is answered from inside the command that opened it, and any
// command can arrive in the middle of a search.
//
//   affe [--seed N] [--sekunden N] [--schritte N] [--grenze SEKUNDEN]
//        [--schrumpfen SEKUNDEN] [--protokoll]
//
// Without --seed the seed is the date (YYYYMMDD). On a failure the program
// prints the seed, the step that failed and the step log, writes the whole log
// to affe-SEED.log, replays shorter sequences of the recorded steps to find a
// short one that fails the same way, and exits with status 1. `--seed N
// --schritte K` replays a run exactly up to step K.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "AlfaLoeser.h"
#include "Ausgabe.h"
#include "Eintrag.h"
#include "Fensterhilfe.h"
#include "Loeser.h"
#include "Sammlung.h"
#include "Texte.h"

namespace {

// Lines of a report compared at each end; the count is always compared.
constexpr qsizetype VergleichsZeilen = 2000;
// Selections up to this many lines are compared with the clipboard after a copy.
constexpr qsizetype KopierVergleichZeilen = 20000;

// What a step acts on. Fenster also stands in the steps that need no target of their own, and
// Dialog means whichever message box is open when the step runs, since ZielWidget looks it up
// anew.
enum class TZiel { Summanden, Summe, Ausgabe, Liste, Knopf, Dialog, Fenster };

// One key stroke. Code, text and modifiers are held apart because Taste() sends each exactly as
// given: Ctrl+A has the code Key_A but the text U+0001, and the euro sign has a text while its
// code is Key_unknown.
struct TTaste {
    int taste = 0;
    QString text;
    Qt::KeyboardModifiers umschalter;
};

// The kinds of step. A new kind needs a case in Beschreibung and in Ausfuehren, and it is chosen
// at random only when the weight table in Erzeugen lists it; the two dialog kinds are chosen apart
// from that table, while a message box is open.
enum class TArt {
    Tippen,
    Eingabemethode,
    Einfuegen,
    BoxKontextmenue,
    BoxMaus,
    ListeKlicken,
    ListeZiehen,
    ListeTasten,
    Rad,
    Menue,
    Loesen,
    AusgabeTasten,
    AusgabeMaus,
    Rollbalken,
    AusgabeKontextmenue,
    Fokus,
    Groesse,
    Zeichnen,
    Schliessen,
    DialogAntwort,
    DialogTasten,
};

// One step, with everything that the generator chose, so that it can be run
// again without the generator (when shrinking a failing sequence).
struct TAktion {
    // The defaults make a harmless step: painting the window.
    TArt art = TArt::Zeichnen;
    TZiel ziel = TZiel::Fenster;
    std::vector<TTaste> tasten;
    QString text;  // pasted text, committed text, name of a menu entry
    // Its meaning depends on art. For Loesen 0 is a click, 1 the menu command and 2 the space bar;
    // for a scroll bar 0 is vertical and 1 horizontal.
    int weg = 0;   // which way of doing it
    // For a drag on the list a and b are the first and last row, for a resize the width and
    // height, for a scroll bar the action and a position in thousandths of its range.
    int a = 0;     // rows, values, sizes
    int b = 0;
    QPoint p;  // mouse points in the target's coordinates
    // Where a drag ends. It may lie outside the target, because Punkt() can add a margin around
    // it.
    QPoint q;
    Qt::KeyboardModifiers umschalter;
};

// Names for the log. The switch has no default, so a compiler that checks enum switches can point
// out a new target without a name; the return below serves values outside the enum.
const char* ZielName(TZiel ziel)
{
    switch (ziel) {
    case TZiel::Summanden:
        return "Summanden";
    case TZiel::Summe:
        return "Summe";
    case TZiel::Ausgabe:
        return "Ausgabe";
    case TZiel::Liste:
        return "Liste";
    case TZiel::Knopf:
        return "Knopf";
    case TZiel::Dialog:
        return "Dialog";
    case TZiel::Fenster:
        return "Fenster";
    }
    return "?";
}

// A text as the log shows it: printable ASCII as it is, everything else as
// a code point, shortened when long.
QString Lesbar(const QString& text, qsizetype hoechstens = 80)
{
    QString ergebnis;
    // Counts code points, not UTF-16 units, so the limit never cuts a surrogate pair in two: an
    // emoji takes two units but adds one here.
    qsizetype zahl = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++zahl) {
        if (zahl == hoechstens) {
            ergebnis += QStringLiteral("…(%1 UTF-16-Einheiten)").arg(text.size());
            break;
        }
        // A surrogate pair is one code point; a lone surrogate shows as itself.
        char32_t c = text[i].unicode();
        // The bound is tested before the next unit is read, so a high surrogate at the very end of
        // the text is not looked past.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c >= 0x20 && c < 0x7f && c != '\\')
            ergebnis += QChar(static_cast<char16_t>(c));
        else if (c == '\n')
            ergebnis += QStringLiteral("\\n");
        else
            ergebnis += QStringLiteral("\\u{%1}").arg(static_cast<uint>(c), 0, 16);
    }
    return ergebnis;
}

// Where two texts first differ, with a little of both around that place.
QString Unterschied(const QString& gezeigt, const QString& erwartet)
{
    // Runs over the common beginning. When one text is the start of the other, i ends at the
    // shorter length; for "ABC" and "ABD" it ends at 2.
    qsizetype i = 0;
    while (i < gezeigt.size() && i < erwartet.size() && gezeigt[i] == erwartet[i])
        ++i;
    // Shows up to ten units before the difference, less near the beginning: a difference at 25
    // shows both texts from 15, one at 4 shows them from 0.
    const qsizetype von = std::max<qsizetype>(0, i - 10);
    return QStringLiteral("ab Zeichen %1: gezeigt \"…%2\", erwartet \"…%3\" (Längen %4 und %5)")
        .arg(i)
        .arg(Lesbar(gezeigt.mid(von, 30)), Lesbar(erwartet.mid(von, 30)))
        .arg(gezeigt.size())
        .arg(erwartet.size());
}

// Writes each stroke as key name and text, such as A[a], since the two can disagree and the text
// is what tells two strokes with the same code apart.
QString TastenText(const std::vector<TTaste>& tasten)
{
    QStringList teile;
    for (const TTaste& t : tasten) {
        QString name = QKeySequence(QKeyCombination(t.umschalter, static_cast<Qt::Key>(t.taste)))
                           .toString(QKeySequence::PortableText);
        // Characters such as the emoji have no key code, so the question mark stands for the key
        // and the text in brackets tells what was sent.
        if (t.taste == Qt::Key_unknown || name.isEmpty())
            name = QStringLiteral("?");
        teile.append(QStringLiteral("%1[%2]").arg(name, Lesbar(t.text, 8)));
    }
    return teile.join(u' ');
}

// The log line of a step, built from the recorded action alone. It needs no window, so it can be
// written before the step runs and is there when the step hangs.
QString Beschreibung(const TAktion& a)
{
    const QString ziel = QString::fromLatin1(ZielName(a.ziel));
    const auto punkt = [](QPoint p) { return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y()); };
    switch (a.art) {
    case TArt::Tippen:
        return QStringLiteral("Tippen %1: %2").arg(ziel, TastenText(a.tasten));
    case TArt::Eingabemethode:
        return QStringLiteral("Eingabemethode %1: \"%2\"").arg(ziel, Lesbar(a.text));
    case TArt::Einfuegen:
        // The texts go into one call of arg with several arguments, which fills the places in a
        // single pass: a "%1" inside pasted text is not taken for a place to fill.
        return QStringLiteral("Einfügen %1 (%2): \"%3\"")
            .arg(ziel, a.weg == 0 ? QStringLiteral("Kontextmenü") : QStringLiteral("Umschalt+Einfg"), Lesbar(a.text));
    case TArt::BoxKontextmenue:
        return QStringLiteral("Kontextmenü %1 bei %2: %3").arg(ziel, punkt(a.p), a.text);
    case TArt::BoxMaus:
        return QStringLiteral("Maus %1 Art %2 von %3 nach %4").arg(ziel).arg(a.weg).arg(punkt(a.p), punkt(a.q));
    case TArt::ListeKlicken:
        return QStringLiteral("Liste klicken Zeile %1 Art %2 Umschalter %3").arg(a.a).arg(a.weg).arg(a.umschalter);
    case TArt::ListeZiehen:
        return QStringLiteral("Liste ziehen von Zeile %1 nach %2").arg(a.a).arg(a.b);
    case TArt::ListeTasten:
        return QStringLiteral("Tasten Liste: %1").arg(TastenText(a.tasten));
    case TArt::Rad:
        return QStringLiteral("Rad %1 um %2 (waagrecht %3)").arg(ziel).arg(a.a).arg(a.weg);
    case TArt::Menue:
        return QStringLiteral("Menü %1").arg(a.text);
    case TArt::Loesen:
        return QStringLiteral("Lösen (%1)").arg(a.weg == 0   ? QStringLiteral("Klick")
                                                : a.weg == 1 ? QStringLiteral("Menübefehl")
                                                             : QStringLiteral("Leertaste"));
    case TArt::AusgabeTasten:
        return QStringLiteral("Tasten Ausgabe: %1").arg(TastenText(a.tasten));
    case TArt::AusgabeMaus:
        return QStringLiteral("Maus Ausgabe Art %1 von %2 nach %3 Umschalter %4")
            .arg(a.weg)
            .arg(punkt(a.p), punkt(a.q))
            .arg(a.umschalter);
    case TArt::Rollbalken:
        return QStringLiteral("Rollbalken %1 %2 Aktion %3 Wert %4")
            .arg(ziel, a.weg == 0 ? QStringLiteral("senkrecht") : QStringLiteral("waagrecht"))
            .arg(a.a)
            .arg(a.b);
    case TArt::AusgabeKontextmenue:
        return QStringLiteral("Kontextmenü Ausgabe bei %1: %2").arg(punkt(a.p), a.text);
    case TArt::Fokus:
        return QStringLiteral("Fokus Art %1 auf %2").arg(a.weg).arg(ziel);
    case TArt::Groesse:
        return QStringLiteral("Größe %1×%2 Art %3").arg(a.a).arg(a.b).arg(a.weg);
    case TArt::Zeichnen:
        return QStringLiteral("Zeichnen");
    case TArt::Schliessen:
        return QStringLiteral("Beenden");
    case TArt::DialogAntwort:
        return QStringLiteral("Dialog beantworten Art %1").arg(a.weg);
    case TArt::DialogTasten:
        return QStringLiteral("Tasten Dialog: %1").arg(TastenText(a.tasten));
    }
    return QStringLiteral("?");
}

// The lines of an input box as its text holds them, character for character:
// one per paragraph, a line separator (U+2028) also ending a line, as the box
// shows it.
QStringList BoxZeilen(const QPlainTextEdit* box)
{
    // Never empty: a document has at least one block, and splitting an empty block gives one empty
    // line. The paragraphs "AB", U+2028, "C" and "" give the three lines "AB", "C" and "".
    QStringList zeilen;
    for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next())
        zeilen.append(block.text().split(QChar::LineSeparator));
    return zeilen;
}

// The text of a box with its exact characters, paragraphs joined by '\n'.
QString Rohtext(const QPlainTextEdit* box)
{
    // Reads the blocks and not toPlainText(), which turns no-break spaces into spaces and U+2028
    // into '\n'; comparisons made with that would miss such differences.
    QStringList absaetze;
    for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next())
        absaetze.append(block.text());
    return absaetze.join(u'\n');
}

// The raw text that a box holds after its text was set to `text`: every
// paragraph break that setting a text makes becomes '\n'.
QString NachSetzen(QString text)
{
    // Must come before the single '\r': "A\r\nB" has to give one break, and replacing '\r' first
    // would leave two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // U+2028 is not in this list, because it stays inside its paragraph and Rohtext() shows it
    // unchanged.
    for (const char16_t trenner : {u'\r', u'\u2029', u'\uFDD0', u'\uFDD1'})
        text.replace(QChar(trenner), u'\n');
    return text;
}

// Code points as UTF-16, each as it is (a leading U+FEFF too); what is no
// code point becomes U+FFFD.
QString AlsQString(std::u32string_view text)
{
    QString ergebnis;
    // Example: U+1F600 becomes the pair D83D DE00, while the value D800 on its own becomes U+FFFD.
    for (const char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            ergebnis += QChar(QChar::ReplacementCharacter);
        else if (QChar::requiresSurrogates(c))
            ergebnis += QString(QChar(QChar::highSurrogate(c))) + QChar(QChar::lowSurrogate(c));
        else
            ergebnis += QChar(static_cast<char16_t>(c));
    }
    return ergebnis;
}

// The text as code points read it: a surrogate without its partner becomes U+FFFD.
QString Bereinigt(const QString& text)
{
    QString ergebnis = text;
    // Replaces in place, unit for unit, so the length stays the same: D83D followed by 'A' becomes
    // U+FFFD and 'A'.
    for (qsizetype i = 0; i < ergebnis.size(); ++i) {
        // The low half of a pair is skipped along with the high half; otherwise the next round
        // would take it for a lone surrogate and replace it.
        if (ergebnis[i].isHighSurrogate() && i + 1 < ergebnis.size() && ergebnis[i + 1].isLowSurrogate())
            ++i;
        else if (ergebnis[i].isSurrogate())
            ergebnis[i] = QChar(QChar::ReplacementCharacter);
    }
    return ergebnis;
}

// Brings the lines into the form that TLoeser takes, one element per line, in the same order and
// with empty lines kept.
std::vector<std::u32string> NachU32(const QStringList& zeilen)
{
    std::vector<std::u32string> ergebnis;
    for (const QString& zeile : zeilen)
        ergebnis.push_back(zeile.toStdU32String());
    return ergebnis;
}

// The entry that "Hinzufügen" makes of the boxes: the summand lines (a final
// line break adds no empty line), "+" between them, "=", the first sum line.
QString ErwarteterEintrag(QStringList summanden, const QStringList& summe)
{
    // Drops one empty line at most: "SEND", "MORE", "" with the sum "MONEY" gives
    // "SEND+MORE=MONEY", while "A", "", "" still leaves "A+" before the "=". A box with one empty
    // line keeps it and gives nothing before the "=".
    if (summanden.size() > 1 && summanden.last().isEmpty())
        summanden.removeLast();
    // The entry is compared with list texts whose lone surrogates have become U+FFFD, so the
    // expected text gets the same treatment.
    return Bereinigt(summanden.join(u'+') + u'=' + summe.value(0));
}

// Says what typing may bring into a box. Small letters, ß, digits and blanks do not pass.
bool Erlaubt(QChar c)
{
    // The line break passes because Rohtext() joins paragraphs with it. U+2028 does not, so a
    // typed Shift+Return must not leave one behind.
    return (c >= u'A' && c <= u'Z') || c == u'Ä' || c == u'Ö' || c == u'Ü' || c == u'\n';
}

// How often each character that typing must never add occurs in the text.
QHash<char16_t, int> Unerlaubte(const QString& text)
{
    // Counts per character instead of testing for presence, because a box may already hold such
    // characters from a paste or a loaded puzzle; only an increase is an error.
    QHash<char16_t, int> zahl;
    for (QChar c : text)
        if (!Erlaubt(c))
            ++zahl[c.unicode()];
    return zahl;
}

// What the companion makes of a puzzle: the refusal, or the completion message
// and the report (with a run time of zero).
struct TErwartung {
    // When this is set the search never ran: meldung is empty and protokoll is null, so test it
    // before using either of them.
    std::optional<QString> ablehnung;
    bool wiederholen = false;  // refused by the checks (a "Retry" dialog)
    QString meldung;
    // Shared with the solver that wrote it, so the report outlives the local solver in Orakel().
    std::shared_ptr<const TProtokoll> protokoll;
};

// Solves the puzzle a second time with TLoeser, away from the window, to learn what the window
// should have shown. The calls below build on one another and their order matters: prepare, build
// the word tables, begin the run, permute, report.
TErwartung Orakel(const QStringList& summanden, const QString& summe)
{
    TErwartung erwartung;
    TLoeser lauf;
    // The first kind of refusal comes from preparing the puzzle and is marked wiederholen.
    // LoesungPruefen() then also expects the progress label and the alignment to be untouched.
    if (const auto ablehnung = lauf.Vorbereiten(NachU32(summanden), summe.toStdU32String())) {
        erwartung.ablehnung = QString::fromStdU32String(*ablehnung);
        erwartung.wiederholen = true;
        return erwartung;
    }
    // The second kind comes later, from building the word tables. It leaves wiederholen false, as
    // the window has already aligned its boxes by then.
    if (const auto zuLang = lauf.WortTabellenBauen()) {
        erwartung.ablehnung = QString::fromStdU32String(*zuLang);
        return erwartung;
    }
    lauf.LaufBeginnen();
    lauf.Permutieren(lauf.SymbolZahl(), TLoeser::MaxSymbole);
    // The message holds '\r' as its line break while the text of the message box is compared with
    // '\n', so it is converted here.
    erwartung.meldung = QString::fromStdU32String(Abschlussmeldung(lauf.LoesungsZahl)).replace(u'\r', u'\n');
    // The real run time cannot be foretold, so zero is reported; BerichtPruefen() tests only the
    // form of that line.
    lauf.Laufbericht(std::chrono::milliseconds(0));
    erwartung.protokoll = lauf.Protokoll;
    return erwartung;
}

// The window as it was before a step, for the checks after it.
struct TVorher {
    QString summanden;  // exact texts
    QString summe;
    // Taken before the step because Orakel() and ErwarteterEintrag() need the puzzle as it was
    // when the command was given, not what nested steps made of it.
    QStringList summandenZeilen;
    QStringList summenZeilen;
    bool laufAktiv = false;
    // Means something only with ausgewaehlt, as an entry's own text could be empty as well.
    QString auswahl;  // selected list entry, or null
    bool ausgewaehlt = false;
    QString label1;
    Qt::Alignment ausrichtung;
    // Length of the sum box without the document's closing paragraph mark. It is the upper limit
    // for typing when a paste has already gone past the solver's limit.
    int summenLaenge = 0;
};

// A dialog answered during a step.
struct TDialog {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    // The button captions in the order of QMessageBox::buttons(); a solver dialog is expected to
    // have exactly one.
    QStringList knoepfe;
};

// A top-level step with the steps nested in it, in the order they ran.
struct TFolge {
    TAktion aktion;
    // A flat list: a step nested two deep stands beside one nested one deep. On replay Innen()
    // hands them out one by one whenever the event loop gets a turn.
    std::vector<TAktion> innen;
};

// The first failure found. art groups failures, and shrinking accepts a shorter sequence only if
// it fails with the same art; text is for the reader.
struct TFehler {
    QString art;
    QString text;
    // Zero means that no step has been assigned yet. Schritt() and ObenPruefen() fill it in, and
    // as the innermost step ends first, its number wins.
    qint64 schritt = 0;
};

// Keeps an eye on the main thread: a step that never returns ends the program
// with the seed and the step that hung.
class TWache {
public:
    // The limit counts from the last Melden(), that is from the beginning of the latest step, and
    // includes the time the checks of that step take.
    explicit TWache(int sekunden) : grenze_(sekunden), faden_([this] { Wachen(); }) {}
    ~TWache()
    {
        // The flag must be set before the join, or the thread would loop on and the join would
        // never return. It can take one sleep of 200 ms until the thread sees it.
        ende_ = true;
        faden_.join();
    }
    // Called by the main thread when a step begins. It restarts the clock and leaves the seed,
    // number and log line that a report of a hang needs.
    void Melden(quint64 seed, qint64 schritt, const QString& was)
    {
        std::lock_guard sperre(mutex_);
        seed_ = seed;
        schritt_ = schritt;
        // Kept as a std::string of its own, because the watching thread prints it while the main
        // thread is stuck and can hand over nothing.
        was_ = was.toStdString();
        zuletzt_ = std::chrono::steady_clock::now();
    }

private:
    void Wachen()
    {
        while (!ende_) {
            // Sleeps before taking the lock, so Melden() never has to wait out the pause.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::lock_guard sperre(mutex_);
            if (std::chrono::steady_clock::now() - zuletzt_ > std::chrono::seconds(grenze_)) {
                std::fprintf(stderr,
                             "FEHLER Haenger: Schritt %lld kehrt seit %d s nicht zurueck (Seed %llu): %s\n"
                             "Nachspielen: affe --seed %llu --schritte %lld\n",
                             static_cast<long long>(schritt_), grenze_, static_cast<unsigned long long>(seed_),
                             was_.c_str(), static_cast<unsigned long long>(seed_), static_cast<long long>(schritt_));
                std::fflush(stderr);
                // Ends the program at once without running destructors: the main thread is still
                // busy inside the window and would be using objects that a normal exit tears down.
                // Status 3 sets a hang apart from a failed check (1) and wrong arguments (2).
                std::_Exit(3);
            }
        }
    }

    int grenze_;
    std::atomic<bool> ende_ = false;
    std::mutex mutex_;
    quint64 seed_ = 0;
    qint64 schritt_ = 0;
    std::string was_;
    std::chrono::steady_clock::time_point zuletzt_ = std::chrono::steady_clock::now();
    // Must stay the last member. Members are initialised in the order of their declaration and the
    // thread starts reading the others at once, so whatever stood below it would not be ready yet.
    std::thread faden_;
};

// The monkey itself. Schritt() is its core: it takes an action, records it, notes the state,
// performs it and checks the result. Zufallslauf() and Nachspielen() call it from the top, and the
// timer calls it through Innen() from inside a running step. The first failure stops all further
// steps.
class TAffe : public QObject {
public:
    TAffe(quint64 seed, double grenzeSekunden, bool protokoll, TWache* wache)
        : seed_(seed), zufall_(seed), grenze_(grenzeSekunden), ausfuehrlich_(protokoll), wache_(wache)
    {
        // With an interval of 0 the timer fires whenever an event loop has worked off what was
        // waiting, so it also gets its turn in a dialog's loop or when a run processes events.
        // Innen() decides whether anything happens.
        treiber_.setInterval(0);
        connect(&treiber_, &QTimer::timeout, this, &TAffe::Innen);
        treiber_.start();
    }

    // Runs random steps until the time or the step count is reached or a check
    // fails. Returns the failure, if any.
    std::optional<TFehler> Zufallslauf(double sekunden, qint64 hoechstens)
    {
        nachspielen_ = false;
        // Cleared here and not in Neustart(), which also runs in the middle of a run after the
        // window was closed; the steps before the closing belong to the same sequence.
        folgen_.clear();
        Neustart();
        QElapsedTimer uhr;
        uhr.start();
        // A step count above zero overrides the time. Nested steps count too, but the limit is
        // tested only between top-level steps: with a limit of 100, a step begun as number 99
        // still runs to its end with all that nests in it.
        while (!fehler_ && (hoechstens > 0 ? schritte_ < hoechstens : static_cast<double>(uhr.elapsed()) < sekunden * 1000.0)) {
            Schritt();
            ObenPruefen();
        }
        return fehler_;
    }

    // Runs a recorded sequence on a fresh window; returns the failure, if any.
    std::optional<TFehler> Nachspielen(const std::vector<TFolge>& folgen)
    {
        // From here on the generator stays unused and Schritt() stops recording, so a replay
        // leaves folgen_ as the random run made it.
        nachspielen_ = true;
        Neustart();
        for (const TFolge& folge : folgen) {
            if (fehler_)
                break;
            // Replaces what the step before left over. Nested steps that found no turn in their
            // own step must not slip into the next one.
            innenVorrat_.assign(folge.innen.begin(), folge.innen.end());
            // Has to be set before Schritt(), which takes this action instead of making up a new
            // one.
            naechsteAktion_ = folge.aktion;
            Schritt();
            ObenPruefen();
        }
        innenVorrat_.clear();
        nachspielen_ = false;
        return fehler_;
    }

    qint64 Schritte() const { return schritte_; }
    qint64 Loesungslaeufe() const { return loesungslaeufe_; }
    double GroessteZwischenzeit() const { return groessteZwischenzeit_; }
    // References to the monkey's own lists. A later replay rewrites the log, so whoever needs the
    // old one has to copy it first.
    const std::vector<TFolge>& Folgen() const { return folgen_; }
    const QStringList& Protokoll() const { return protokoll_; }

private:
    // ---- window ----------------------------------------------------------

    void Neustart()
    {
        // The old window goes first and its pending deletions are worked off, so that nothing of
        // it is left when the new one opens.
        fenster_.reset();
        Verarbeiten();
        // Clears an earlier failure as well; without that the first Schritt() of a replay would
        // return at once.
        fehler_.reset();
        schritte_ = 0;
        tiefe_ = 0;
        protokoll_.clear();
        // The clipboard outlives the window. Left filled, a paste in a replay would bring in text
        // from the run before and the sequence would no longer repeat itself.
        QApplication::clipboard()->clear();
        fenster_ = FensterOeffnen();
        if (!fenster_) {
            Fehler(QStringLiteral("Start"), QStringLiteral("Das Fenster wurde nicht aktiv."));
            return;
        }
        // These pointers belong to the window and are valid only as long as it is, so they are
        // fetched again for every new window.
        summanden_ = Teil<QPlainTextEdit>(fenster_.get(), "SummandenEingabe");
        summe_ = Teil<QPlainTextEdit>(fenster_.get(), "EditS");
        ausgabe_ = Teil<TAusgabe>(fenster_.get(), "Ausgabe");
        liste_ = Teil<QListWidget>(fenster_.get(), "Aufgaben");
        labelA_ = Teil<QLabel>(fenster_.get(), "LabelA");
        label1_ = Teil<QLabel>(fenster_.get(), "Label1");
        knopf_ = Teil<QPushButton>(fenster_.get(), "Button1");
        // From here on the model follows the commands on its own and is compared with the real
        // list after each step.
        listenModell_.clear();
        for (const std::u32string& eintrag : Sammlung())
            listenModell_.append(QString::fromStdU32String(eintrag));
        // At the start the label shows what AufgabenZahl() counts in the collection; after
        // "AlphaHinzu" the model switches to the number of list entries.
        labelModell_ = QString::number(AufgabenZahl(Sammlung())) + Texte::AufgabenEndung;
        beantwortet_.clear();
        // Checks the fresh window too, so a fault in the opening state is not put down to the
        // first step.
        AllesPruefen();
    }

    // Lets the window handle what is waiting (layouts, deferred deletes, paint
    // requests) without the monkey acting in between.
    void Verarbeiten()
    {
        // The old value is put back instead of false, so a call made while eigene_ is already set
        // does not let the monkey loose too early.
        const bool vorher = eigene_;
        eigene_ = true;
        QCoreApplication::processEvents();
        // processEvents() does not by itself deal with every deleteLater(), so the deferred
        // deletions are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        eigene_ = vorher;
    }

    // Any target but Summe gives the summand box, so call it only with one of the two.
    QPlainTextEdit* Box(TZiel ziel) const { return ziel == TZiel::Summe ? summe_ : summanden_; }

    // Null when no modal window is active or when it is not a message box.
    QMessageBox* OffenerDialog() const { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

    // ---- steps -------------------------------------------------------------

    void Innen()
    {
        // At depth 0 no step is running, and while Verarbeiten() works the monkey must hold still.
        // Without this test the timer would begin top-level steps on its own, outside the loops
        // that count and check them.
        if (tiefe_ == 0 || eigene_)
            return;
        // The window handed its event loop a turn: the stretch of work before it
        // must stay short.
        Zwischenzeit();
        if (fehler_) {
            // After a failure only unwind: answer what is open, do nothing else.
            if (QMessageBox* dialog = OffenerDialog(); dialog && !dialog->buttons().isEmpty())
                dialog->buttons().first()->click();
            return;
        }
        if (nachspielen_) {
            // On replay, steps may have been left out, so a recorded step need not fit what is
            // open now. This decides which of the stored ones can still be used.
            const bool dialogOffen = OffenerDialog() != nullptr;
            while (!innenVorrat_.empty()) {
                const bool dialogAktion = innenVorrat_.front().art == TArt::DialogAntwort
                                          || innenVorrat_.front().art == TArt::DialogTasten;
                if (dialogAktion != dialogOffen) {
                    // A stored step that does not fit is used up. With a dialog open the search
                    // goes on to the next dialog step; without one, a dialog step that has lost
                    // its dialog costs this turn and nothing else happens.
                    innenVorrat_.pop_front();
                    if (dialogOffen)
                        continue;
                    return;
                }
                naechsteAktion_ = innenVorrat_.front();
                innenVorrat_.pop_front();
                break;
            }
            // Nothing that fits was left. Without a dialog the window may simply go on, but an
            // open dialog would wait for ever, so a plain answer is made up: weg stays 0, a click
            // on the first button.
            if (!naechsteAktion_) {
                if (!dialogOffen)
                    return;
                TAktion antwort;
                antwort.art = TArt::DialogAntwort;
                antwort.ziel = TZiel::Dialog;
                naechsteAktion_ = antwort;
            }
        }
        Schritt();
    }

    void Schritt()
    {
        if (fehler_ || !fenster_)
            return;
        // An answer must close its dialog by the time the next step begins. The guarded pointer is
        // null when the dialog has been deleted, and that counts as closed.
        if (beantwortet_) {
            if (beantwortet_->isVisible())
                Fehler(QStringLiteral("Dialog"), QStringLiteral("Ein beantworteter Dialog ist noch offen: ")
                                                     + Lesbar(beantwortet_->text()));
            beantwortet_.clear();
        }
        TAktion aktion;
        // Used once and then cleared, so that the next step does not repeat it.
        if (naechsteAktion_) {
            aktion = *naechsteAktion_;
            naechsteAktion_.reset();
        } else {
            aktion = Erzeugen();
        }
        // Counts nested steps like top-level ones, so the number alone names any step in the log
        // and can be given to --schritte.
        const qint64 nummer = ++schritte_;
        // One '>' for each level of nesting, as tiefe_ is raised only further down: a top-level
        // step has none, a step inside it has one.
        QString zeile = QStringLiteral("#%1%2 %3").arg(nummer).arg(QString(tiefe_, u'>'), Beschreibung(aktion));
        // A step that starts a search also logs the puzzle, so the log can be read without working
        // out the boxes from the steps before.
        if (aktion.art == TArt::Loesen && fenster_->isVisible() && !fenster_->LaufAktiv())
            zeile += QStringLiteral(" mit \"%1\" = \"%2\"").arg(Lesbar(Rohtext(summanden_), 60), Lesbar(Rohtext(summe_), 30));
        protokoll_.append(zeile);
        if (ausfuehrlich_)
            std::fprintf(stderr, "%s\n", qPrintable(zeile));
        // Reported before the step runs; a step that hangs has no later chance.
        if (wache_)
            wache_->Melden(seed_, nummer, zeile);
        // Recorded before the step runs as well, so the step that fails is part of the sequence.
        // Everything below depth 0 is added to the latest top-level step, however deep it is.
        if (!nachspielen_) {
            if (tiefe_ == 0)
                folgen_.push_back({aktion, {}});
            else if (!folgen_.empty())
                folgen_.back().innen.push_back(aktion);
        }

        // Must be taken before Ausfuehren(), and kept in this call's own variable: nested steps
        // run this same method and take their own.
        const TVorher vorher = Aufnehmen();
        ++tiefe_;
        // Each running step has its own entry on both stacks, so what happens inside it is put
        // down to it and not to the step around it.
        dialoge_.emplace_back();
        innenSchritte_.push_back(0);
        // Starts here so that recording and logging do not count as work of the window.
        kontrolle_.start();
        Ausfuehren(aktion);
        Zwischenzeit();
        // Moved out before the entry is removed, since the checks below still need the dialogs.
        const std::vector<TDialog> dialoge = std::move(dialoge_.back());
        const qint64 innen = innenSchritte_.back();
        dialoge_.pop_back();
        innenSchritte_.pop_back();
        --tiefe_;
        // Tells the step around this one that something other than a dialog answer ran inside it.
        // The list is empty after a top-level step, which has nothing around it.
        if (!innenSchritte_.empty() && aktion.art != TArt::DialogAntwort && aktion.art != TArt::DialogTasten)
            ++innenSchritte_.back();

        // First what this kind of step should have done, then what must hold at any time. Each is
        // left out once a failure stands, as checks on a broken state would only cover the cause.
        if (!fehler_)
            Pruefen(aktion, vorher, dialoge, innen);
        if (!fehler_)
            AllesPruefen();
        // The innermost step comes here first, so a failure inside it gets its number and the
        // steps around it leave that alone.
        if (fehler_ && fehler_->schritt == 0)
            fehler_->schritt = nummer;
        // The checks are the monkey's time, not the window's.
        kontrolle_.start();
    }

    // The window's work since it last handed control back (at the start of a
    // step, at a turn of its event loop, at the end of a nested step) must stay
    // within the bound: the window stays responsive.
    void Zwischenzeit()
    {
        const double sekunden = static_cast<double>(kontrolle_.nsecsElapsed()) / 1e9;
        // The longest stretch is kept even when it is within the bound, for the summary at the
        // end.
        groessteZwischenzeit_ = std::max(groessteZwischenzeit_, sekunden);
        if (sekunden > grenze_)
            Fehler(QStringLiteral("Zeit"), QStringLiteral("Das Fenster arbeitete %1 s ohne Pause (Grenze %2 s).")
                                               .arg(sekunden)
                                               .arg(grenze_));
        // Begins the next stretch, so that each one is judged by itself and short pieces of work
        // do not add up.
        kontrolle_.start();
    }

    // After a top-level step: the event loop has its turn, and between steps
    // no run, dialog, menu or busy cursor is left over.
    void ObenPruefen()
    {
        // Gives queued work its turn with the monkey held still; the checks below would otherwise
        // see a state that the window was just about to tidy up.
        Verarbeiten();
        if (fehler_)
            return;
        if (fenster_ && !fenster_->isVisible()) {
            // Closed by "Beenden": after the close nothing is left running.
            if (fenster_->LaufAktiv())
                Fehler(QStringLiteral("Lauf"), QStringLiteral("Nach dem Schließen läuft noch eine Suche."));
            if (QApplication::overrideCursor())
                Fehler(QStringLiteral("Cursor"), QStringLiteral("Nach dem Schließen bleibt der Wartecursor."));
            if (fehler_)
                return;
            // A new window is opened only here, at the top level. Doing it in a nested step would
            // destroy the window while its own code is still running further up the stack.
            // Neustart() sets counter and log back, so both are saved and returned to keep the
            // run's numbers going.
            const qint64 bisher = schritte_;
            const QStringList bisherProtokoll = protokoll_;
            Neustart();
            schritte_ = bisher;
            protokoll_ = bisherProtokoll;
            return;
        }
        // The chain reports one thing only. A leftover run stands first, because a wait cursor or
        // an open dialog may be no more than its consequence.
        if (fenster_->LaufAktiv())
            Fehler(QStringLiteral("Lauf"), QStringLiteral("Nach dem Schritt ist noch eine Suche aktiv."));
        else if (QApplication::overrideCursor())
            Fehler(QStringLiteral("Cursor"), QStringLiteral("Nach dem Schritt bleibt der Wartecursor."));
        else if (QApplication::activeModalWidget())
            Fehler(QStringLiteral("Dialog"), QStringLiteral("Nach dem Schritt ist ein Dialog offen."));
        else if (QApplication::activePopupWidget())
            Fehler(QStringLiteral("Menü"), QStringLiteral("Nach dem Schritt ist ein Menü offen."));
        // These checks run after Schritt() has returned, so the failure goes to the last step that
        // ran.
        if (fehler_ && fehler_->schritt == 0)
            fehler_->schritt = schritte_;
    }

    // Keeps the first failure and drops later ones, which often only follow from it. It does not
    // stop the caller, so code that must not go on has to return by itself.
    void Fehler(const QString& art, const QString& text)
    {
        if (!fehler_)
            fehler_ = TFehler{art, text, 0};
    }

    // ---- generator ---------------------------------------------------------

    int Zahl(int n) { return n <= 1 ? 0 : static_cast<int>(zufall_() % static_cast<quint64>(n)); }
    // Both ends belong to the range: Zwischen(-6, 6) draws one of 13 values. Zahl() takes the
    // remainder of the raw generator value, because the standard fixes the output of mt19937_64
    // but not that of its distributions, so a seed means the same with every standard library.
    int Zwischen(int von, int bis) { return von + Zahl(bis - von + 1); }
    // Zahl(100) gives 0 to 99, so 0 never comes true and 100 always does.
    bool Wurf(int prozent) { return Zahl(100) < prozent; }

    // The list must not be empty. The result refers into the list, so with a temporary list it has
    // to be copied within the same statement, as the callers here do.
    template <typename T>
    const T& Eines(const std::vector<T>& auswahl)
    {
        return auswahl[static_cast<std::size_t>(Zahl(static_cast<int>(auswahl.size())))];
    }

    // The groups are ordered so that the last one, Return, Backspace, Delete and Tab, begins at
    // 60. Without textfeld the draw stops at 59 and such keys never come up.
    TTaste ZufallsTaste(bool textfeld)
    {
        const int art = Zahl(textfeld ? 100 : 60);
        const Qt::KeyboardModifiers ohne = Qt::NoModifier;
        if (art < 30) {
            // One draw serves both code and text: 2 gives Key_C with "c", or with "C" and Shift.
            // This relies on the letter codes in Qt being consecutive.
            const int i = Zahl(26);
            const bool gross = Wurf(30);
            return {Qt::Key_A + i, QString(QChar(static_cast<char16_t>((gross ? u'A' : u'a') + i))),
                    gross ? Qt::ShiftModifier : ohne};
        }
        if (art < 38) {
            // Besides the umlauts there are characters that change their length or alphabet when
            // capitalised, and some with no key of their own. They test what the filter of the
            // boxes makes of input that is neither A to Z nor an umlaut.
            static const std::vector<TTaste> umlaute = {
                {Qt::Key_Adiaeresis, QStringLiteral("ä"), {}},
                {Qt::Key_Odiaeresis, QStringLiteral("ö"), {}},
                {Qt::Key_Udiaeresis, QStringLiteral("ü"), {}},
                {Qt::Key_Adiaeresis, QStringLiteral("Ä"), Qt::ShiftModifier},
                {Qt::Key_Odiaeresis, QStringLiteral("Ö"), Qt::ShiftModifier},
                {Qt::Key_Udiaeresis, QStringLiteral("Ü"), Qt::ShiftModifier},
                {Qt::Key_ssharp, QStringLiteral("ß"), {}},
                {Qt::Key_Eacute, QStringLiteral("é"), {}},
                {Qt::Key_unknown, QStringLiteral("ı"), {}},
                {Qt::Key_unknown, QStringLiteral("€"), {}},
                {Qt::Key_unknown, QStringLiteral("\U0001F600"), {}},
                {Qt::Key_unknown, QStringLiteral("\u00A0"), {}},
            };
            return Eines(umlaute);
        }
        if (art < 44) {
            const int i = Zahl(10);
            return {Qt::Key_0 + i, QString(QChar(static_cast<char16_t>(u'0' + i))), ohne};
        }
        if (art < 48) {
            static const std::vector<TTaste> zeichen = {
                {Qt::Key_Space, QStringLiteral(" "), {}},     {Qt::Key_Plus, QStringLiteral("+"), {}},
                {Qt::Key_Equal, QStringLiteral("="), {}},     {Qt::Key_Minus, QStringLiteral("-"), {}},
                {Qt::Key_Period, QStringLiteral("."), {}},    {Qt::Key_Slash, QStringLiteral("/"), {}},
                {Qt::Key_Escape, QStringLiteral("\x1b"), {}},
            };
            return Eines(zeichen);
        }
        if (art < 54) {
            // Chords: Ctrl or Alt with a letter, among them copy, select all,
            // paste, cut, undo and redo.
            const int i = Zahl(26);
            // With Ctrl a keyboard delivers the control character as text: A is 1, C is 3, Z is
            // 26. Half of the chords are of this kind, a quarter use Alt.
            if (Wurf(50))
                return {Qt::Key_A + i, QString(QChar(static_cast<char16_t>(1 + i))), Qt::ControlModifier};
            if (Wurf(50))
                return {Qt::Key_A + i, QString(QChar(static_cast<char16_t>(u'a' + i))), Qt::AltModifier};
            // The remaining quarter is Ctrl+Shift+Z, which would come up too rarely among random
            // letters.
            return {Qt::Key_Z, QString(QChar(static_cast<char16_t>(26))), Qt::ControlModifier | Qt::ShiftModifier};
        }
        if (art < 60) {
            // Moves and selections without any text, so a box must change nothing but its cursor.
            static const std::vector<TTaste> navigation = {
                {Qt::Key_Left, {}, {}},
                {Qt::Key_Right, {}, {}},
                {Qt::Key_Up, {}, {}},
                {Qt::Key_Down, {}, {}},
                {Qt::Key_Home, {}, {}},
                {Qt::Key_End, {}, {}},
                {Qt::Key_PageUp, {}, {}},
                {Qt::Key_PageDown, {}, {}},
                {Qt::Key_Home, {}, Qt::ControlModifier},
                {Qt::Key_End, {}, Qt::ControlModifier},
                {Qt::Key_Left, {}, Qt::ShiftModifier},
                {Qt::Key_Right, {}, Qt::ShiftModifier},
                {Qt::Key_Up, {}, Qt::ShiftModifier},
                {Qt::Key_Down, {}, Qt::ShiftModifier},
                {Qt::Key_Home, {}, Qt::ShiftModifier},
                {Qt::Key_End, {}, Qt::ShiftModifier},
                {Qt::Key_Left, {}, Qt::ControlModifier},
                {Qt::Key_Right, {}, Qt::ControlModifier | Qt::ShiftModifier},
                {Qt::Key_End, {}, Qt::ControlModifier | Qt::ShiftModifier},
                {Qt::Key_Home, {}, Qt::ControlModifier | Qt::ShiftModifier},
            };
            return Eines(navigation);
        }
        // Entries listed more than once come up more often: Return makes new lines and Backspace
        // keeps the boxes from only growing.
        static const std::vector<TTaste> bearbeiten = {
            {Qt::Key_Return, QStringLiteral("\r"), {}},
            {Qt::Key_Return, QStringLiteral("\r"), {}},
            {Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier},
            {Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier},
            {Qt::Key_Backspace, QStringLiteral("\b"), {}},
            {Qt::Key_Backspace, QStringLiteral("\b"), {}},
            {Qt::Key_Backspace, QStringLiteral("\b"), {}},
            {Qt::Key_Delete, {}, {}},
            {Qt::Key_Delete, QStringLiteral("\x7f"), {}},
            {Qt::Key_Delete, {}, Qt::ControlModifier},
            {Qt::Key_Tab, QStringLiteral("\t"), {}},
            {Qt::Key_Backtab, {}, Qt::ShiftModifier},
        };
        return Eines(bearbeiten);
    }

    // Weighted towards what a puzzle consists of: 35 in 100 are capitals, 10 small letters, 40
    // from the list of awkward characters, 10 from the whole basic plane and 5 from beyond it.
    char32_t ZufallsZeichen()
    {
        const int art = Zahl(100);
        if (art < 35)
            return static_cast<char32_t>(U'A' + Zahl(26));
        if (art < 45)
            return static_cast<char32_t>(U'a' + Zahl(26));
        // Line and paragraph separators, combining marks, invisible characters, controls and
        // letters with unusual case rules: characters on which filtering, splitting into lines and
        // comparing can disagree.
        static const std::vector<char32_t> besondere = {
            U'Ä',     U'Ö',     U'Ü',     U'ä',     U'ö',     U'ü',      U'ß',      U' ',       U'\t',     U'\n',
            U'\n',    U'\r',    U'+',     U'=',     U'/',     U'0',      U'7',      U'\u00A0',  U'\u2028', U'\u2029',
            U'\u0301', U'\u0308', U'\u200B', U'\uFEFF', U'\uFFFD', U'\uFDD0', U'\uFDD1', U'\U0001F600', U'\U0001F468',
            U'\u200D', U'\U0001F469', U'ı',  U'İ',     U'ſ',     0x00,      0x1F,      0x7F,      0x85,
        };
        if (art < 85)
            return Eines(besondere);
        // The range takes in the surrogate values, which are no characters on their own.
        if (art < 95)
            return static_cast<char32_t>(Zwischen(0x20, 0xFFFD));
        return static_cast<char32_t>(Zwischen(0x10000, 0x10FFFF));
    }

    // Text for pasting: 10 in 100 get no random tail, 50 get 1 to 16 characters, 25 get 17 to 300
    // and 15 get 300 to 5000. A block of many lines may stand in front of it, so even a length of
    // 0 can give a long text.
    QString ZufallsText()
    {
        int laenge = 0;
        const int art = Zahl(100);
        if (art < 10)
            laenge = 0;
        else if (art < 60)
            laenge = Zwischen(1, 16);
        else if (art < 85)
            laenge = Zwischen(17, 300);
        else
            laenge = Zwischen(300, 5000);
        std::u32string text;
        if (Wurf(15)) {
            // Many lines, some of them empty.
            const int zeilen = Zwischen(2, 400);
            for (int i = 0; i < zeilen; ++i) {
                // A fifth of the lines is empty, which shows how empty summands are treated.
                const int wort = Wurf(20) ? 0 : Zwischen(1, 8);
                // Only twelve different letters are used, so words repeat letters as real puzzles
                // do and some of these texts can be solved.
                for (int k = 0; k < wort; ++k)
                    text.push_back(static_cast<char32_t>(Wurf(90) ? U'A' + Zahl(12) : ZufallsZeichen()));
                // One line in ten ends with a paragraph separator instead of '\n'; both have to
                // make a new paragraph in the box.
                text.push_back(Wurf(90) ? U'\n' : U'\u2029');
            }
        }
        for (int i = 0; i < laenge; ++i)
            text.push_back(ZufallsZeichen());
        QString ergebnis = QString::fromStdU32String(text);
        // Now and then one unit is overwritten with a surrogate, which usually leaves it without a
        // partner or breaks up a pair. Such text is what Bereinigt() and AlsQString() have to
        // account for.
        if (Wurf(3) && !ergebnis.isEmpty())
            ergebnis[Zahl(static_cast<int>(ergebnis.size()))] = QChar(static_cast<char16_t>(Zwischen(0xD800, 0xDFFF)));
        return ergebnis;
    }

    QPoint Punkt(const QWidget* w, int rand = 0)
    {
        // Braces evaluate their parts from left to right, so x is drawn before y with every
        // compiler; as arguments of a call the order would be open and a seed could mean different
        // steps.
        return {Zwischen(-rand, w->width() - 1 + rand), Zwischen(-rand, w->height() - 1 + rand)};
    }

    // Chooses the next step from the window's present state. Everything random is drawn here and
    // stored in the action, so Ausfuehren() needs no generator. Adding, dropping or reordering a
    // draw changes what every seed does from then on.
    TAktion Erzeugen()
    {
        TAktion a;
        // A modal dialog keeps input away from the rest of the window, so only dialog steps make
        // sense while one is open.
        if (OffenerDialog()) {
            a.ziel = TZiel::Dialog;
            if (Wurf(75)) {
                a.art = TArt::DialogAntwort;
                a.weg = Zahl(5);
            } else {
                a.art = TArt::DialogTasten;
                for (int i = Zwischen(1, 3); i > 0; --i) {
                    TTaste t = ZufallsTaste(false);
                    // Escape would close the dialog and the space bar would press its button, and
                    // neither would be noted as an answer. Ctrl+C takes their place, so answers
                    // come only from DialogAntwort.
                    if (t.taste == Qt::Key_Escape || t.taste == Qt::Key_Space)
                        t = {Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier};
                    a.tasten.push_back(t);
                }
            }
            return a;
        }
        struct TGewicht {
            TArt art;
            int gewicht;
        };
        // Relative weights, adding up to 909: typing comes up in 200 of 909 draws, closing the
        // window in one. They need not add up to a round number, as the sum is worked out below.
        static const std::vector<TGewicht> gewichte = {
            {TArt::Tippen, 200},       {TArt::Eingabemethode, 20},  {TArt::Einfuegen, 70},
            {TArt::BoxKontextmenue, 25}, {TArt::BoxMaus, 50},       {TArt::ListeKlicken, 70},
            {TArt::ListeZiehen, 25},   {TArt::ListeTasten, 60},     {TArt::Rad, 30},
            {TArt::Menue, 55},         {TArt::Loesen, 90},          {TArt::AusgabeTasten, 60},
            {TArt::AusgabeMaus, 45},   {TArt::Rollbalken, 25},      {TArt::AusgabeKontextmenue, 20},
            {TArt::Fokus, 40},         {TArt::Groesse, 8},          {TArt::Zeichnen, 15},
            {TArt::Schliessen, 1},
        };
        int summe = 0;
        for (const TGewicht& g : gewichte)
            summe += g.gewicht;
        // Walks through the table and subtracts each weight that is passed: a draw of 200 is not
        // below 200, leaves 0, and 0 is below 20, so it picks Eingabemethode.
        int wahl = Zahl(summe);
        for (const TGewicht& g : gewichte) {
            if (wahl < g.gewicht) {
                a.art = g.art;
                break;
            }
            wahl -= g.gewicht;
        }
        // Drawn for every kind of step, also for those without a box, so the number of draws
        // before the switch is the same for all of them.
        const TZiel box = Wurf(60) ? TZiel::Summanden : TZiel::Summe;
        switch (a.art) {
        case TArt::Tippen:
            a.ziel = box;
            a.weg = Wurf(30) ? 1 : 0;  // 1: click into the box first
            a.p = Punkt(Box(box));
            for (int i = Zwischen(1, 12); i > 0; --i)
                a.tasten.push_back(ZufallsTaste(true));
            break;
        case TArt::Eingabemethode:
            a.ziel = box;
            // Cut to at most six units, about what an input method commits at a time; the cut may
            // split a surrogate pair.
            a.text = ZufallsText().left(Zwischen(0, 6));
            break;
        case TArt::Einfuegen:
            a.ziel = box;
            a.weg = Zahl(2);
            // The text is stored in the action, so a replay pastes the same text and shrinking can
            // shorten it.
            a.text = ZufallsText();
            a.p = Punkt(Box(box)->viewport());
            break;
        case TArt::BoxKontextmenue: {
            a.ziel = box;
            a.p = Punkt(Box(box)->viewport());
            // Object names of menu entries. "schliessen" matches none of the others on purpose:
            // MenueWaehlen() then leaves the menu with Escape.
            static const std::vector<QString> eintraege = {
                QStringLiteral("edit-undo"), QStringLiteral("edit-redo"),   QStringLiteral("edit-cut"),
                QStringLiteral("edit-copy"), QStringLiteral("edit-paste"),  QStringLiteral("edit-delete"),
                QStringLiteral("select-all"), QStringLiteral("schliessen"),
            };
            a.text = Eines(eintraege);
            break;
        }
        case TArt::BoxMaus:
            a.ziel = box;
            a.weg = Zahl(4);  // click, shift-click, double click, drag
            a.p = Punkt(Box(box)->viewport());
            // Up to ten pixels outside, so that a drag can leave the box.
            a.q = Punkt(Box(box)->viewport(), 10);
            break;
        case TArt::ListeKlicken:
            a.ziel = TZiel::Liste;
            // Gives -1 up to the number of entries. With 10 entries the draw of 0 to 11 becomes -1
            // to 10, and both ends are clicks beside the rows.
            a.a = Zahl(std::max(1, liste_->count() + 2)) - 1;  // -1: below the last entry
            a.weg = Zahl(6) == 0 ? 1 : 0;                       // 1: double click
            a.umschalter = Wurf(8) ? Qt::ControlModifier : Wurf(5) ? Qt::ShiftModifier : Qt::NoModifier;
            break;
        case TArt::ListeZiehen:
            a.ziel = TZiel::Liste;
            a.a = Zahl(std::max(1, liste_->count()));
            // May point up to 25 rows outside the list. Ausfuehren() clamps the rows, and the
            // extra moves then press against the edge.
            a.b = a.a + Zwischen(-25, 25);
            break;
        case TArt::ListeTasten: {
            a.ziel = TZiel::Liste;
            // Down stands here twice to make it more likely, since most ways through the list go
            // downwards.
            static const std::vector<TTaste> tasten = {
                {Qt::Key_Down, {}, {}},
                {Qt::Key_Down, {}, {}},
                {Qt::Key_Up, {}, {}},
                {Qt::Key_PageDown, {}, {}},
                {Qt::Key_PageUp, {}, {}},
                {Qt::Key_Home, {}, {}},
                {Qt::Key_End, {}, {}},
                {Qt::Key_Return, QStringLiteral("\r"), {}},
                {Qt::Key_Space, QStringLiteral(" "), {}},
                {Qt::Key_Space, QStringLiteral(" "), Qt::ControlModifier},
                {Qt::Key_Down, {}, Qt::ControlModifier},
                {Qt::Key_Up, {}, Qt::ShiftModifier},
                {Qt::Key_S, QStringLiteral("s"), {}},
                {Qt::Key_A, QStringLiteral("a"), {}},
                {Qt::Key_Slash, QStringLiteral("/"), {}},
                {Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier},
            };
            for (int i = Zwischen(1, 6); i > 0; --i)
                a.tasten.push_back(Eines(tasten));
            break;
        }
        case TArt::Rad:
            // The chosen target is copied out before the temporary list ends with this statement.
            a.ziel = Eines(std::vector<TZiel>{TZiel::Liste, TZiel::Ausgabe, TZiel::Summanden, TZiel::Summe});
            // 120 is one notch of a wheel and 40 a third of one, as fine wheels and touchpads send
            // it. A draw of 2 means 240 or 80; 0 is possible too and must do nothing.
            a.a = Zwischen(-6, 6) * (Wurf(20) ? 40 : 120);
            a.weg = Wurf(15) ? 1 : 0;
            break;
        case TArt::Menue: {
            const int w = Zahl(100);
            // 55 in 100 clear the boxes, 42 add the puzzle and 3 empty the whole list, which is
            // rare because the list steps then have little left to act on.
            a.text = w < 55 ? QStringLiteral("AlphaNeu") : w < 97 ? QStringLiteral("AlphaHinzu")
                                                                 : QStringLiteral("AlphametikNeu");
            break;
        }
        case TArt::Loesen:
            a.ziel = TZiel::Knopf;
            a.weg = Zahl(3);
            a.p = Punkt(knopf_);
            break;
        case TArt::AusgabeTasten: {
            a.ziel = TZiel::Ausgabe;
            // Copying and selecting everything are named here because random keys rarely come up
            // with them in a useful order.
            static const std::vector<TTaste> extra = {
                {Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier},
                {Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier},
                {Qt::Key_End, {}, Qt::ControlModifier},
                {Qt::Key_Home, {}, Qt::ControlModifier},
                {Qt::Key_End, {}, Qt::ControlModifier | Qt::ShiftModifier},
                {Qt::Key_PageDown, {}, Qt::ShiftModifier},
                {Qt::Key_Insert, {}, Qt::ControlModifier},
            };
            for (int i = Zwischen(1, 6); i > 0; --i)
                a.tasten.push_back(Wurf(35) ? Eines(extra) : ZufallsTaste(false));
            break;
        }
        case TArt::AusgabeMaus:
            a.ziel = TZiel::Ausgabe;
            a.weg = Zahl(4);  // click, double click, drag, right button
            a.p = Punkt(ausgabe_->viewport());
            // Up to 60 pixels outside the view, far enough to test selecting beyond its edge.
            a.q = Punkt(ausgabe_->viewport(), 60);
            a.umschalter = Wurf(20) ? Qt::ShiftModifier : Qt::NoModifier;
            break;
        case TArt::Rollbalken:
            a.ziel = Eines(std::vector<TZiel>{TZiel::Ausgabe, TZiel::Liste, TZiel::Summanden});
            a.weg = Wurf(75) ? 0 : 1;
            // 0 to 6 are the slider actions of Qt, 7 is a drag to the position in b.
            a.a = Zahl(8);
            a.b = Zahl(1001);
            break;
        case TArt::AusgabeKontextmenue:
            a.ziel = TZiel::Ausgabe;
            a.p = Punkt(ausgabe_->viewport());
            a.text = Eines(std::vector<QString>{QStringLiteral("Kopieren"), QStringLiteral("AllesMarkieren"),
                                                QStringLiteral("schliessen")});
            break;
        case TArt::Fokus:
            a.weg = Zahl(3);  // Tab, Shift+Tab, click on a control
            a.ziel = Eines(std::vector<TZiel>{TZiel::Summanden, TZiel::Summe, TZiel::Ausgabe, TZiel::Liste,
                                              TZiel::Fenster});
            break;
        case TArt::Groesse:
            a.weg = Zahl(2);  // resize, set geometry
            // The limits lie on both sides of the window's fixed size, so growing and shrinking
            // are both tried.
            a.a = Zwischen(100, 1600);
            a.b = Zwischen(100, 1200);
            break;
        default:
            break;
        }
        return a;
    }

    // ---- doing it ------------------------------------------------------------

    QWidget* ZielWidget(TZiel ziel) const
    {
        // Turns the recorded target into the widget of the present window. Actions hold no
        // pointers, so they stay usable after the window was replaced. The result can be null for
        // Dialog.
        switch (ziel) {
        case TZiel::Summanden:
            return summanden_;
        case TZiel::Summe:
            return summe_;
        case TZiel::Ausgabe:
            return ausgabe_;
        case TZiel::Liste:
            return liste_;
        case TZiel::Knopf:
            return knopf_;
        case TZiel::Dialog:
            return OffenerDialog();
        case TZiel::Fenster:
            return fenster_.get();
        }
        return nullptr;
    }

    // Sends the text along unchanged instead of letting QTest derive it from the key, which it
    // could not do for characters without a key code.
    static void Taste(QWidget* ziel, const TTaste& t)
    {
        QTest::sendKeyEvent(QTest::Click, ziel, static_cast<Qt::Key>(t.taste), t.text, t.umschalter);
    }

    // Opens the context menu of a widget at a point of its viewport and
    // returns the menu that came up.
    static QMenu* KontextmenueOeffnen(QWidget* viewport, QPoint punkt)
    {
        QContextMenuEvent klick(QContextMenuEvent::Mouse, punkt, viewport->mapToGlobal(punkt));
        // The menu has to be shown without an event loop of its own: sendEvent() must return while
        // it is still open, or there is nothing left to find in the next line.
        QApplication::sendEvent(viewport, &klick);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Chooses an entry of an open menu as a user would: a click on it when it
    // is enabled, Escape otherwise.
    static void MenueWaehlen(QMenu* menue, const QString& name)
    {
        // No menu came up, so there is nothing to choose and nothing to close.
        if (!menue)
            return;
        QAction* gewaehlt = nullptr;
        for (QAction* aktion : menue->actions())
            if (aktion->objectName() == name && aktion->isEnabled() && aktion->isVisible())
                gewaehlt = aktion;
        if (gewaehlt) {
            const QRect feld = menue->actionGeometry(gewaehlt);
            // An entry without a place in the menu cannot be hit with the mouse, so it is
            // triggered directly.
            if (feld.isValid()) {
                QTest::mouseClick(menue, Qt::LeftButton, {}, feld.center());
                if (menue->isVisible() && gewaehlt->isEnabled())
                    gewaehlt->trigger();
            } else {
                gewaehlt->trigger();
            }
        }
        if (QPointer<QMenu> offen = menue; offen && offen->isVisible())
            QTest::keyClick(offen, Qt::Key_Escape);
        if (QWidget* rest = QApplication::activePopupWidget())
            rest->close();
    }

    static void Rad(QWidget* viewport, int delta, bool waagrecht)
    {
        const QPoint mitte = viewport->rect().center();
        // The angle is in eighths of a degree. Only one axis is set, and the pixel distance stays
        // empty as with an ordinary mouse wheel.
        const QPoint winkel = waagrecht ? QPoint(delta, 0) : QPoint(0, delta);
        QWheelEvent rad(mitte, viewport->mapToGlobal(mitte), QPoint(), winkel, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &rad);
    }

    // Performs an action using only what it holds. A replayed step can meet a window in another
    // state than when it was recorded, so rows, dialogs and widgets are tested here again. Some
    // commands return late, as dialogs and runs inside them let further steps in.
    void Ausfuehren(const TAktion& a)
    {
        switch (a.art) {
        case TArt::Tippen: {
            QPlainTextEdit* box = Box(a.ziel);
            if (a.weg == 1)
                QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, a.p);
            else
                box->setFocus(Qt::MouseFocusReason);
            // The keys go to the box while it has the focus; Tab moves it away.
            for (const TTaste& t : a.tasten) {
                // A key that moved the focus ends the typing; without this test the rest would
                // still be sent to a box that a user had already left.
                if (QApplication::focusWidget() != box)
                    break;
                Taste(box, t);
            }
            break;
        }
        case TArt::Eingabemethode: {
            QPlainTextEdit* box = Box(a.ziel);
            box->setFocus(Qt::MouseFocusReason);
            // A composition as an input method makes it: first the preview with the first unit,
            // then a commit that replaces the preview with the whole text. With an empty text both
            // events are empty.
            QInputMethodEvent vorschau(a.text.left(1), {});
            QApplication::sendEvent(box, &vorschau);
            QInputMethodEvent fertig;
            fertig.setCommitString(a.text);
            QApplication::sendEvent(box, &fertig);
            break;
        }
        case TArt::Einfuegen: {
            QPlainTextEdit* box = Box(a.ziel);
            // The text stays on the clipboard, so a later Ctrl+V or "edit-paste" can paste it
            // again.
            QApplication::clipboard()->setText(a.text);
            if (a.weg == 0) {
                MenueWaehlen(KontextmenueOeffnen(box->viewport(), a.p), QStringLiteral("edit-paste"));
            } else {
                box->setFocus(Qt::MouseFocusReason);
                Taste(box, {Qt::Key_Insert, {}, Qt::ShiftModifier});
            }
            break;
        }
        case TArt::BoxKontextmenue: {
            QPlainTextEdit* box = Box(a.ziel);
            // "edit-paste" takes whatever the clipboard holds at that time, from an earlier paste,
            // cut or copy.
            MenueWaehlen(KontextmenueOeffnen(box->viewport(), a.p), a.text);
            break;
        }
        case TArt::BoxMaus: {
            QWidget* viewport = Box(a.ziel)->viewport();
            if (a.weg == 0) {
                QTest::mouseClick(viewport, Qt::LeftButton, {}, a.p);
            } else if (a.weg == 1) {
                QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, a.p);
            } else if (a.weg == 2) {
                QTest::mouseDClick(viewport, Qt::LeftButton, {}, a.p);
            } else {
                QTest::mousePress(viewport, Qt::LeftButton, {}, a.p);
                // A stop halfway makes it a drag and not a jump from one end to the other.
                QTest::mouseMove(viewport, (a.p + a.q) / 2);
                QTest::mouseMove(viewport, a.q);
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, a.q);
            }
            break;
        }
        case TArt::ListeKlicken: {
            // Covers -1, the number of entries, an empty list and a row that the list no longer
            // has when steps were left out in a replay.
            if (liste_->count() == 0 || a.a < 0 || a.a >= liste_->count()) {
                // Into the empty part of the list below its entries, if there is one.
                const QPoint unten(liste_->viewport()->width() / 2, liste_->viewport()->height() - 2);
                QTest::mouseClick(liste_->viewport(), Qt::LeftButton, a.umschalter, unten);
                break;
            }
            QListWidgetItem* eintrag = liste_->item(a.a);
            // The row must be scrolled into view first; visualItemRect() gives viewport
            // coordinates, and the centre of a hidden row would lie outside it.
            liste_->scrollToItem(eintrag);
            const QPoint punkt = liste_->visualItemRect(eintrag).center();
            if (a.weg == 1)
                QTest::mouseDClick(liste_->viewport(), Qt::LeftButton, a.umschalter, punkt);
            else
                QTest::mouseClick(liste_->viewport(), Qt::LeftButton, a.umschalter, punkt);
            break;
        }
        case TArt::ListeZiehen: {
            if (liste_->count() == 0)
                break;
            // On replay the list may be shorter than it was, so the first row is clamped too.
            const int von = std::clamp(a.a, 0, liste_->count() - 1);
            liste_->scrollToItem(liste_->item(von));
            QTest::mousePress(liste_->viewport(), Qt::LeftButton, {}, liste_->visualItemRect(liste_->item(von)).center());
            // Compared with the clamped row and not with a.a. The loop below counts until it meets
            // a.b, and with the wrong direction it never would.
            const int schritt = a.b >= von ? 1 : -1;
            // Visits every row on the way as a slow hand does, so each gets the chance to be
            // selected. From row 3 to 5 the button goes down on 3, moves over 3 and 4 and is
            // released on 5.
            for (int zeile = von; zeile != a.b; zeile += schritt) {
                const QRect feld = liste_->visualItemRect(liste_->item(std::clamp(zeile, 0, liste_->count() - 1)));
                // Rows far outside the view are limited to 30 pixels beyond its edge, where a hand
                // leaving the list would be.
                const QPoint punkt(feld.center().x(),
                                   std::clamp(feld.center().y(), -30, liste_->viewport()->height() + 30));
                QTest::mouseMove(liste_->viewport(), punkt);
            }
            const QRect ende = liste_->visualItemRect(liste_->item(std::clamp(a.b, 0, liste_->count() - 1)));
            QTest::mouseRelease(liste_->viewport(), Qt::LeftButton, {},
                                QPoint(ende.center().x(),
                                       std::clamp(ende.center().y(), -30, liste_->viewport()->height() + 30)));
            break;
        }
        case TArt::ListeTasten:
            liste_->setFocus(Qt::MouseFocusReason);
            for (const TTaste& t : a.tasten) {
                // State before each single key, because every key can load another puzzle. A check
                // after the last key would miss a wrong load in between.
                const QString summanden = Rohtext(summanden_);
                const QString summe = Rohtext(summe_);
                const QList<QListWidgetItem*> auswahl = liste_->selectedItems();
                Taste(liste_, t);
                ListePruefen(summanden, summe, !auswahl.isEmpty(), auswahl.isEmpty() ? QString() : auswahl.first()->text());
            }
            break;
        case TArt::Rad: {
            QWidget* ziel = ZielWidget(a.ziel);
            // Wheel events go to the viewport, which is where a scroll area receives them.
            if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(ziel))
                Rad(flaeche->viewport(), a.a, a.weg == 1);
            break;
        }
        case TArt::Menue:
            // Menu commands are hidden, so they are found by object name and triggered directly.
            // The call returns only when the command is done, with any dialogs answered meanwhile.
            if (auto* aktion = fenster_->findChild<QAction*>(a.text))
                aktion->trigger();
            break;
        case TArt::Loesen:
            if (a.weg == 0) {
                QTest::mouseClick(knopf_, Qt::LeftButton, {}, a.p);
            } else if (a.weg == 1) {
                // Returns only when the run is over or was refused. Given during a run, it must
                // not start a second one, which Pruefen() tells by the absence of a solver dialog.
                fenster_->findChild<QAction*>(QStringLiteral("AlphaLoesen"))->trigger();
            } else {
                knopf_->setFocus(Qt::TabFocusReason);
                QTest::keyClick(knopf_, Qt::Key_Space);
            }
            break;
        case TArt::AusgabeTasten:
            ausgabe_->setFocus(Qt::MouseFocusReason);
            for (const TTaste& t : a.tasten) {
                // Keys that no longer belong to the view are dropped, as in the boxes.
                if (QApplication::focusWidget() != ausgabe_)
                    break;
                Taste(ausgabe_, t);
                // Compared at once, before the next key can change the selection. It covers both
                // ways of copying, Ctrl+C and Ctrl+Insert.
                if ((t.taste == Qt::Key_C || t.taste == Qt::Key_Insert) && t.umschalter == Qt::ControlModifier)
                    KopiePruefen();
            }
            break;
        case TArt::AusgabeMaus: {
            QWidget* viewport = ausgabe_->viewport();
            if (a.weg == 0) {
                QTest::mouseClick(viewport, Qt::LeftButton, a.umschalter, a.p);
            } else if (a.weg == 1) {
                QTest::mouseDClick(viewport, Qt::LeftButton, a.umschalter, a.p);
            } else if (a.weg == 2) {
                QTest::mousePress(viewport, Qt::LeftButton, a.umschalter, a.p);
                QTest::mouseMove(viewport, (a.p + a.q) / 2);
                QTest::mouseMove(viewport, a.q);
                QTest::mouseRelease(viewport, Qt::LeftButton, a.umschalter, a.q);
            } else {
                QTest::mouseClick(viewport, Qt::RightButton, a.umschalter, a.p);
                // An open popup takes the mouse and the keyboard and would swallow the steps after
                // it; ObenPruefen() would also report it.
                if (QWidget* menue = QApplication::activePopupWidget())
                    menue->close();
            }
            break;
        }
        case TArt::Rollbalken: {
            auto* flaeche = qobject_cast<QAbstractScrollArea*>(ZielWidget(a.ziel));
            if (!flaeche)
                break;
            QScrollBar* balken = a.weg == 0 ? flaeche->verticalScrollBar() : flaeche->horizontalScrollBar();
            if (a.a < 7) {
                // The added 1 steps over SliderNoAction, so 0 to 6 become the actions from
                // SliderSingleStepAdd to SliderMove.
                balken->triggerAction(static_cast<QAbstractSlider::SliderAction>(a.a + 1));
            } else {
                // Dragging the slider to a point of its track.
                const qint64 wert = balken->minimum()
                                    + (static_cast<qint64>(balken->maximum()) - balken->minimum()) * a.b / 1000;
                // The position above is worked out in 64 bits, as a long report times 1000 would
                // overflow an int: from 0 to 500 with b = 250 it gives 125. Press, move and
                // release then follow each other as with a real drag.
                balken->setSliderDown(true);
                balken->setSliderPosition(static_cast<int>(wert));
                balken->setSliderDown(false);
            }
            break;
        }
        case TArt::AusgabeKontextmenue:
            MenueWaehlen(KontextmenueOeffnen(ausgabe_->viewport(), a.p), a.text);
            if (a.text == QStringLiteral("Kopieren"))
                KopiePruefen();
            break;
        case TArt::Fokus: {
            QWidget* fokus = QApplication::focusWidget();
            // Tab needs a widget to go to. When nothing has the focus, the step falls through to a
            // click on the target.
            if (a.weg == 0 && fokus) {
                QTest::keyClick(fokus, Qt::Key_Tab);
            } else if (a.weg == 1 && fokus) {
                QTest::keyClick(fokus, Qt::Key_Backtab, Qt::ShiftModifier);
            } else {
                QWidget* ziel = ZielWidget(a.ziel);
                if (a.ziel == TZiel::Fenster)
                    ziel = fenster_->centralWidget();
                else if (auto* flaeche = qobject_cast<QAbstractScrollArea*>(ziel); flaeche && a.ziel != TZiel::Liste)
                    ziel = flaeche->viewport();
                // The list only gets the focus, without a click: a click would choose an entry and
                // load its puzzle, and ListePruefen() does not run for this kind of step.
                if (ziel && a.ziel != TZiel::Liste)
                    QTest::mouseClick(ziel, Qt::LeftButton, {}, QPoint(2, 2));
                else
                    liste_->setFocus(Qt::MouseFocusReason);
            }
            break;
        }
        case TArt::Groesse:
            // Both calls are attempts only; AllesPruefen() expects the size to stay as it was.
            if (a.weg == 0)
                fenster_->resize(a.a, a.b);
            else
                fenster_->setGeometry(fenster_->x(), fenster_->y(), a.a, a.b);
            break;
        case TArt::Zeichnen:
            // Renders the window into a picture, so the painting code runs even when no screen
            // shows it.
            fenster_->grab();
            break;
        case TArt::Schliessen:
            fenster_->findChild<QAction*>(QStringLiteral("Beenden"))->trigger();
            break;
        case TArt::DialogAntwort: {
            QMessageBox* dialog = OffenerDialog();
            // On replay, the dialog this step once answered may never have opened.
            if (!dialog || dialog->buttons().isEmpty())
                break;
            // Copied before the answer, since the dialog may be gone right after it.
            TDialog gesehen{dialog->windowTitle(), dialog->text(), dialog->icon(), {}};
            for (QAbstractButton* knopf : dialog->buttons())
                gesehen.knoepfe.append(knopf->text());
            // The last entry belongs to this answering step itself; the one before it is the step
            // whose command opened the dialog, and that is where the dialog is noted.
            if (dialoge_.size() >= 2)
                dialoge_[dialoge_.size() - 2].push_back(gesehen);
            // Remembered so that the next Schritt() can test that the answer closed it.
            beantwortet_ = dialog;
            // All ways of answering go by the first button or by the dialog as a whole; other
            // buttons are never pressed on purpose.
            QAbstractButton* knopf = dialog->buttons().first();
            switch (a.weg) {
            case 0:
                QTest::mouseClick(knopf, Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(dialog, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(dialog, Qt::Key_Escape);
                break;
            case 3:
                knopf->setFocus();
                QTest::keyClick(knopf, Qt::Key_Space);
                break;
            default:
                dialog->close();
                break;
            }
            break;
        }
        case TArt::DialogTasten:
            if (QMessageBox* dialog = OffenerDialog())
                for (const TTaste& t : a.tasten)
                    if (OffenerDialog() == dialog)
                        Taste(dialog, t);
            break;
        }
    }

    // ---- checks ----------------------------------------------------------------

    TVorher Aufnehmen() const
    {
        // Reads the window without changing it. It also works on a closed window, which stays in
        // memory until the top-level step is over.
        TVorher v;
        v.summanden = Rohtext(summanden_);
        v.summe = Rohtext(summe_);
        v.summandenZeilen = BoxZeilen(summanden_);
        v.summenZeilen = BoxZeilen(summe_);
        v.laufAktiv = fenster_->LaufAktiv();
        const QList<QListWidgetItem*> auswahl = liste_->selectedItems();
        v.ausgewaehlt = !auswahl.isEmpty();
        if (v.ausgewaehlt)
            v.auswahl = auswahl.first()->text();
        v.label1 = label1_->text();
        // Only the summand box is noted; a refusal by the checks must leave its alignment as it
        // was.
        v.ausrichtung = Ausrichtung(summanden_);
        // characterCount() includes the closing paragraph mark, so an empty box counts 1 and gives
        // 0 here.
        v.summenLaenge = summe_->document()->characterCount() - 1;
        return v;
    }

    void Pruefen(const TAktion& a, const TVorher& v, const std::vector<TDialog>& dialoge, qint64 innen)
    {
        std::vector<TDialog> eigene;
        for (const TDialog& d : dialoge)
            if (d.titel == Texte::Anwendungstitel)
                eigene.push_back(d);

        // Only a "Lösen" given while no search was running begins a run and owes one dialog. For
        // every other step, also for a "Lösen" in the middle of a search, a solver dialog is an
        // error.
        if (a.art == TArt::Loesen && !v.laufAktiv) {
            LoesungPruefen(v, eigene, innen);
        } else if (!eigene.empty()) {
            Fehler(QStringLiteral("Lösen"),
                   QStringLiteral("Ein Lösungsdialog erschien ohne neuen Lauf: ") + Lesbar(eigene.front().text));
        }
        if (fehler_)
            return;

        const QString summanden = Rohtext(summanden_);
        const QString summe = Rohtext(summe_);
        if (a.art == TArt::Tippen || a.art == TArt::Eingabemethode) {
            // Typing adds only capitals, the umlauts and line breaks.
            for (const auto& [box, vorher, nachher] :
                 {std::tuple{"Summanden", v.summanden, summanden}, std::tuple{"Summe", v.summe, summe}}) {
                // Compares counts per character. A box that held one ß from a paste may keep or
                // lose it, but a second one after typing fails. A chord in the same step falls
                // under this rule as well.
                const QHash<char16_t, int> alt = Unerlaubte(vorher);
                const QHash<char16_t, int> neu = Unerlaubte(nachher);
                for (auto it = neu.cbegin(); it != neu.cend(); ++it)
                    if (it.value() > alt.value(it.key()))
                        Fehler(QStringLiteral("Filter"),
                               QStringLiteral("Getippt kam U+%1 in die Box %2: \"%3\"")
                                   .arg(it.key(), 4, 16, QLatin1Char('0'))
                                   .arg(QString::fromLatin1(box), Lesbar(nachher)));
            }
            const int laenge = summe_->document()->characterCount() - 1;
            // Typing may fill the sum box up to the solver's limit, or keep a longer pasted text
            // as long as it was: with 40 characters before and a limit below that, 40 passes and
            // 41 fails.
            if (laenge > std::max(v.summenLaenge, TLoeser::MaxBuchstaben))
                Fehler(QStringLiteral("Filter"),
                       QStringLiteral("Die Summenbox nahm getippt %1 Zeichen an (vorher %2).").arg(laenge).arg(v.summenLaenge));
        }

        // Key strokes on the list are missing here because Ausfuehren() has already checked them
        // one by one.
        if (a.art == TArt::ListeKlicken || a.art == TArt::ListeZiehen)
            ListePruefen(v.summanden, v.summe, v.ausgewaehlt, v.auswahl, a.art == TArt::ListeZiehen);

        if (a.art == TArt::Menue) {
            if (a.text == QStringLiteral("AlphaNeu")) {
                // Clearing has to empty both boxes and the output and put the boxes back to the
                // left, but it must leave the progress label alone, also in the middle of a run.
                if (!summanden.isEmpty() || !summe.isEmpty() || ausgabe_->zeilenzahl() != 0)
                    Fehler(QStringLiteral("Neu"), QStringLiteral("Nach „Neu“ sind Boxen oder Ausgabe nicht leer."));
                else if (Ausrichtung(summanden_) != Qt::AlignLeft || Ausrichtung(summe_) != Qt::AlignLeft)
                    Fehler(QStringLiteral("Neu"), QStringLiteral("Nach „Neu“ stehen die Boxen nicht links."));
                else if (label1_->text() != v.label1)
                    Fehler(QStringLiteral("Neu"), QStringLiteral("„Neu“ änderte die Fortschrittsanzeige."));
            } else if (a.text == QStringLiteral("AlphaHinzu")) {
                // Built from the boxes as they were before the command, which is what it was given
                // to add.
                const QString eintrag = ErwarteterEintrag(v.summandenZeilen, v.summenZeilen);
                // An entry that is already in the list is not added again, so list and label both
                // stay as they are.
                if (!listenModell_.contains(eintrag)) {
                    listenModell_.append(eintrag);
                    // Here the model counts every list entry. A list with one entry gets the
                    // singular text.
                    labelModell_ = listenModell_.size() < 2
                                       ? Texte::EineAufgabe
                                       : QString::number(listenModell_.size()) + Texte::AufgabenEndung;
                }
            } else if (a.text == QStringLiteral("AlphametikNeu")) {
                // The list is empty from now on, and the label says so with a plain 0.
                listenModell_.clear();
                labelModell_ = QStringLiteral("0") + Texte::AufgabenEndung;
            }
        }

    }

    // After a click, a drag or a key on the list: when the boxes changed or the
    // selection moved to a puzzle, the boxes hold the selected puzzle. A drag
    // that ends beside the entries clears the selection and leaves the boxes
    // with the last puzzle it passed.
    void ListePruefen(const QString& summandenVorher, const QString& summeVorher, bool ausgewaehltVorher,
                      const QString& auswahlVorher, bool gezogen = false)
    {
        if (fehler_)
            return;
        const QString summanden = Rohtext(summanden_);
        const QString summe = Rohtext(summe_);
        const QList<QListWidgetItem*> auswahl = liste_->selectedItems();
        const bool geaendert = summanden != summandenVorher || summe != summeVorher;
        // Moving to an entry with the same text does not count as a new selection, since the texts
        // are compared and not the rows. Changed boxes still lead to the check.
        const bool neueAuswahl =
            !auswahl.isEmpty() && (!ausgewaehltVorher || auswahl.first()->text() != auswahlVorher);
        if (auswahl.isEmpty() || IstKopfzeile(auswahl.first()->text().toStdU32String())) {
            // A heading or no selection must load nothing. After a drag the change can come from a
            // puzzle it passed on the way, so it is allowed there.
            if (geaendert && !gezogen)
                Fehler(QStringLiteral("Laden"), QStringLiteral("Die Boxen änderten sich ohne gewählte Aufgabe."));
            return;
        }
        // Choosing the same puzzle again need not reload it, so nothing can be demanded of the
        // boxes, which may have been edited since.
        if (!geaendert && !neueAuswahl)
            return;
        const TEintragTeile teile = EintragZerlegen(auswahl.first()->text().toStdU32String());
        QStringList zeilen;
        for (const std::u32string& s : teile.Summanden)
            zeilen.append(AlsQString(s));
        // The boxes get the text through a setter that turns several characters into paragraph
        // breaks, so the expected text has to go through the same change before it is compared.
        const QString erwartetSummanden = NachSetzen(zeilen.join(u'\n'));
        const QString erwartetSumme = NachSetzen(AlsQString(teile.Summe));
        if (summanden != erwartetSummanden || summe != erwartetSumme)
            Fehler(QStringLiteral("Laden"), QStringLiteral("Nach dem Laden von \"%1\" weichen die Boxen ab: %2; %3.")
                                                .arg(Lesbar(auswahl.first()->text()), Unterschied(summanden, erwartetSummanden),
                                                     Unterschied(summe, erwartetSumme)));
        else if (ausgabe_->zeilenzahl() != 0)
            Fehler(QStringLiteral("Laden"), QStringLiteral("Nach dem Laden ist die Ausgabe nicht leer."));
        else if (Ausrichtung(summanden_) != Qt::AlignLeft || Ausrichtung(summe_) != Qt::AlignLeft)
            Fehler(QStringLiteral("Laden"), QStringLiteral("Nach dem Laden stehen die Boxen nicht links."));
    }

    // Right after a copy in the output view: the clipboard holds the selection.
    void KopiePruefen()
    {
        const TAusgabe::TStelle anker = ausgabe_->ankerStelle();
        const TAusgabe::TStelle cursor = ausgabe_->cursorStelle();
        // The pair holds references to the two constants above, which live until the end of this
        // method. The ends are put in order because a selection can be made backwards.
        const auto [von, bis] = std::minmax(anker, cursor);
        // Without a selection a copy need not touch the clipboard, so nothing is compared. The
        // line limit comes before the comparison, so that a huge selection is not built as a text
        // again.
        if (von != bis && bis.zeile - von.zeile < KopierVergleichZeilen
            && QApplication::clipboard()->text() != ausgabe_->selectedText())
            Fehler(QStringLiteral("Kopieren"), QStringLiteral("Die Zwischenablage hält nicht die Markierung."));
    }

    void LoesungPruefen(const TVorher& v, const std::vector<TDialog>& eigene, qint64 innen)
    {
        // A closed window has nothing left to compare, and Orakel() is spared.
        if (!fenster_->isVisible()) {
            // Closed during the run: the run stopped and showed nothing.
            if (!eigene.empty())
                Fehler(QStringLiteral("Schließen"), QStringLiteral("Nach dem Schließen im Lauf erschien ein Dialog."));
            return;
        }
        if (fenster_->LaufAktiv()) {
            Fehler(QStringLiteral("Lauf"), QStringLiteral("Nach „Lösen“ ist der Lauf noch aktiv."));
            return;
        }
        // Exactly one dialog: none would leave the user without an answer, two would mean that the
        // run reported twice.
        if (eigene.size() != 1) {
            Fehler(QStringLiteral("Lösen"), QStringLiteral("„Lösen“ zeigte %1 Dialoge statt einem.").arg(eigene.size()));
            return;
        }
        // Counts runs that were refused as well as runs that were searched to the end.
        ++loesungslaeufe_;
        const TDialog& dialog = eigene.front();
        // Uses the lines from before the step. A run has to work on the puzzle it was started
        // with, whatever nested steps did to the boxes meanwhile. Only the first line of the sum
        // box is used.
        const TErwartung erwartung = Orakel(v.summandenZeilen, v.summenZeilen.value(0));
        if (erwartung.ablehnung) {
            // The button's caption is tested only for a refusal by the checks; for a word that is
            // too long only the number of buttons counts.
            if (dialog.text != *erwartung.ablehnung || dialog.symbol != QMessageBox::Critical
                || dialog.knoepfe.size() != 1
                || (erwartung.wiederholen && dialog.knoepfe.first() != Texte::Wiederholen))
                Fehler(QStringLiteral("Ablehnung"), QStringLiteral("Erwartet die Ablehnung \"%1\", gezeigt \"%2\" (%3).")
                                                        .arg(Lesbar(*erwartung.ablehnung), Lesbar(dialog.text),
                                                             dialog.knoepfe.join(u',')));
            else if (ausgabe_->zeilenzahl() != 0)
                Fehler(QStringLiteral("Ablehnung"), QStringLiteral("Nach der Ablehnung ist die Ausgabe nicht leer."));
            else if (erwartung.wiederholen && label1_->text() != v.label1)
                Fehler(QStringLiteral("Ablehnung"), QStringLiteral("Die Ablehnung änderte die Fortschrittsanzeige."));
            else if (erwartung.wiederholen && Ausrichtung(summanden_) != v.ausrichtung)
                Fehler(QStringLiteral("Ablehnung"), QStringLiteral("Die Ablehnung änderte die Ausrichtung."));
            else if (!erwartung.wiederholen && Ausrichtung(summanden_) != Qt::AlignRight)
                Fehler(QStringLiteral("Ablehnung"), QStringLiteral("Ein zu langes Wort ließ die Boxen links."));
            return;
        }
        // A completed run speaks without an icon, which sets it apart from a refusal with its
        // critical icon.
        if (dialog.text != erwartung.meldung || dialog.symbol != QMessageBox::NoIcon || dialog.knoepfe.size() != 1) {
            Fehler(QStringLiteral("Meldung"), QStringLiteral("Erwartet \"%1\", gezeigt \"%2\".")
                                                  .arg(Lesbar(erwartung.meldung), Lesbar(dialog.text)));
            return;
        }
        if (label1_->text() != Texte::HundertProzent) {
            Fehler(QStringLiteral("Fortschritt"),
                   QStringLiteral("Nach dem Lauf zeigt die Fortschrittsanzeige \"%1\".").arg(label1_->text()));
            return;
        }
        // Demanded only when nothing but dialog steps ran inside. A nested "AlphaNeu" or a loaded
        // puzzle puts the boxes back to the left, and that is right.
        if (innen == 0 && (Ausrichtung(summanden_) != Qt::AlignRight || Ausrichtung(summe_) != Qt::AlignRight)) {
            Fehler(QStringLiteral("Ausrichtung"), QStringLiteral("Nach dem Lauf stehen die Boxen nicht rechts."));
            return;
        }
        BerichtPruefen(*erwartung.protokoll);
    }

    // The output view holds the companion's report, apart from the run time.
    void BerichtPruefen(const TProtokoll& protokoll)
    {
        // The count is compared first, as the loops below read both sides up to zahl and must not
        // run past the end of the output.
        const qsizetype zahl = static_cast<qsizetype>(protokoll.ZeilenZahl());
        if (ausgabe_->zeilenzahl() != zahl) {
            Fehler(QStringLiteral("Bericht"), QStringLiteral("Die Ausgabe hat %1 Zeilen, der Bericht %2.")
                                                  .arg(ausgabe_->zeilenzahl())
                                                  .arg(zahl));
            return;
        }
        // The run time is the last line but one. With 100 lines it has the index 98.
        const qsizetype laufzeit = zahl - 2;
        const auto vergleichen = [&](qsizetype i) {
            const QString gezeigt = ausgabe_->zeile(i);
            // This line differs from run to run and from the zero of Orakel(), so only its form is
            // tested: digits in groups of two, two and three.
            if (i == laufzeit) {
                static const QRegularExpression muster(QStringLiteral("^Laufzeit \\d\\d\\.\\d\\d\\.\\d\\d\\d$"));
                if (!muster.match(gezeigt).hasMatch())
                    Fehler(QStringLiteral("Bericht"), QStringLiteral("Zeile %1: \"%2\" ist keine Laufzeit.").arg(i).arg(gezeigt));
                return;
            }
            const QString erwartet = AlsQString(protokoll.Zeile(static_cast<std::size_t>(i)));
            if (gezeigt != erwartet)
                Fehler(QStringLiteral("Bericht"), QStringLiteral("Zeile %1: gezeigt \"%2\", erwartet \"%3\".")
                                                      .arg(i)
                                                      .arg(Lesbar(gezeigt), Lesbar(erwartet)));
        };
        // Stops at the first difference, as one wrong line often shifts all that follow.
        for (qsizetype i = 0; i < std::min(zahl, VergleichsZeilen) && !fehler_; ++i)
            vergleichen(i);
        // The second part begins where the first one ended at the earliest, so no line is compared
        // twice: 5000 lines give 0 to 1999 and 3000 to 4999, 3000 lines give 0 to 1999 and 2000 to
        // 2999.
        for (qsizetype i = std::max(VergleichsZeilen, zahl - VergleichsZeilen); i < zahl && !fehler_; ++i)
            vergleichen(i);
    }

    // What holds after any step, at any depth.
    void AllesPruefen()
    {
        // A closed window shows nothing that could be checked; ObenPruefen() deals with it.
        if (fehler_ || !fenster_ || !fenster_->isVisible())
            return;
        if (labelA_->text() != labelModell_) {
            Fehler(QStringLiteral("Zahlanzeige"),
                   QStringLiteral("Die Zahlanzeige lautet \"%1\", erwartet \"%2\".").arg(labelA_->text(), labelModell_));
            return;
        }
        // Has to come before the loop, which uses the same index for the list and for the model.
        if (liste_->count() != listenModell_.size()) {
            Fehler(QStringLiteral("Liste"),
                   QStringLiteral("Die Liste hat %1 Einträge, erwartet %2.").arg(liste_->count()).arg(listenModell_.size()));
            return;
        }
        for (int i = 0; i < liste_->count(); ++i)
            if (liste_->item(i)->text() != listenModell_[i]) {
                Fehler(QStringLiteral("Liste"), QStringLiteral("Eintrag %1 weicht ab %2.")
                                                    .arg(i)
                                                    .arg(Unterschied(liste_->item(i)->text(), listenModell_[i])));
                return;
            }
        // The window has a fixed size, so every attempt of the Groesse steps must have had no
        // effect.
        if (fenster_->size() != QSize(832, 511)) {
            Fehler(QStringLiteral("Größe"), QStringLiteral("Das Fenster ist %1×%2 groß.")
                                                .arg(fenster_->width())
                                                .arg(fenster_->height()));
            return;
        }
        // Empty, or a number from 0 to 100 without a leading zero, then a blank and the percent
        // sign: "7 %" and "100 %" pass, "07 %" and "101 %" do not.
        static const QRegularExpression prozent(QStringLiteral("^(|(\\d|[1-9]\\d|100) %)$"));
        if (!prozent.match(label1_->text()).hasMatch()) {
            Fehler(QStringLiteral("Fortschritt"), QStringLiteral("Fortschrittsanzeige \"%1\".").arg(label1_->text()));
            return;
        }
        // A one-line sum box shows its line.
        QTextDocument* dokument = summe_->document();
        const QTextBlock erste = dokument->firstBlock();
        // Only a text of one paragraph that also fits on one line of the layout; a wrapped or
        // longer text may well be scrolled.
        if (dokument->blockCount() == 1 && erste.layout() && erste.layout()->lineCount() == 1) {
            // A cursor made from the document stands at its beginning, so this is the place of the
            // first line, wherever the user's cursor is.
            const QRect stelle = summe_->cursorRect(QTextCursor(dokument));
            const int hoehe = summe_->viewport()->height();
            if (summe_->verticalScrollBar()->value() != 0 || stelle.top() < 0 || stelle.top() >= hoehe)
                Fehler(QStringLiteral("Summenbox"),
                       QStringLiteral("Die Summenbox zeigt ihre einzige Zeile \"%1\" nicht (Zeile bei y=%2, Bildlauf %3).")
                           .arg(Lesbar(erste.text()))
                           .arg(stelle.top())
                           .arg(summe_->verticalScrollBar()->value()));
        }
        // The output view's cursor and anchor lie in its text.
        for (const TAusgabe::TStelle stelle : {ausgabe_->cursorStelle(), ausgabe_->ankerStelle()}) {
            // An empty output must have both at the default position. Otherwise the column may
            // equal the length of the line, which is the place behind its last character.
            const bool gueltig = ausgabe_->zeilenzahl() == 0
                                     ? stelle == TAusgabe::TStelle{}
                                     : stelle.zeile >= 0 && stelle.zeile < ausgabe_->zeilenzahl() && stelle.spalte >= 0
                                           && stelle.spalte <= ausgabe_->zeile(stelle.zeile).size();
            if (!gueltig)
                Fehler(QStringLiteral("Ausgabe"), QStringLiteral("Cursor oder Anker außerhalb des Textes: %1,%2.")
                                                      .arg(stelle.zeile)
                                                      .arg(stelle.spalte));
        }
    }

    quint64 seed_;
    // Declared after seed_ but seeded from the constructor's argument. Only the generator methods
    // may draw from it, or a seed would no longer repeat its run.
    std::mt19937_64 zufall_;
    double grenze_;
    bool ausfuehrlich_;
    // Not owned and allowed to be null. It has to live as long as the monkey.
    TWache* wache_;
    QTimer treiber_;

    // Owns the window and through it all the widgets below. It is null only when opening failed,
    // and then a failure is set.
    std::unique_ptr<TAlphametic> fenster_;
    QPlainTextEdit* summanden_ = nullptr;
    QPlainTextEdit* summe_ = nullptr;
    TAusgabe* ausgabe_ = nullptr;
    QListWidget* liste_ = nullptr;
    QLabel* labelA_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* knopf_ = nullptr;

    QStringList listenModell_;
    QString labelModell_;

    // Number of steps running inside each other; 0 between top-level steps, when the timer must do
    // nothing.
    int tiefe_ = 0;
    // True while the monkey itself runs the event loop in Verarbeiten(), so that Innen() holds
    // still.
    bool eigene_ = false;
    qint64 schritte_ = 0;
    qint64 loesungslaeufe_ = 0;
    std::vector<std::vector<TDialog>> dialoge_;  // dialogs answered inside each running step
    QElapsedTimer kontrolle_;  // since the window last handed control back
    double groessteZwischenzeit_ = 0;
    // Runs in step with dialoge_: one entry for each running step, counting the steps directly
    // inside it that did not deal with a dialog.
    std::vector<qint64> innenSchritte_;
    // A guarded pointer, since the window may delete the dialog as soon as it is answered.
    QPointer<QMessageBox> beantwortet_;
    std::optional<TFehler> fehler_;
    QStringList protokoll_;

    std::vector<TFolge> folgen_;
    bool nachspielen_ = false;
    // Nested steps of the recorded sequence that the current top-level step has not used yet.
    std::deque<TAktion> innenVorrat_;
    // The action for the next Schritt(); empty means that the generator has to make one up.
    std::optional<TAktion> naechsteAktion_;
};

// Cuts the end down to the size of the list, as the last chunk may be shorter than the others: 3
// elements from index 4 of a list of 6 remove two. anfang itself must not lie beyond the end.
template <typename T>
void Entfernen(std::vector<T>& folge, std::size_t anfang, std::size_t zahl)
{
    folge.erase(folge.begin() + static_cast<std::ptrdiff_t>(anfang),
                folge.begin() + static_cast<std::ptrdiff_t>(std::min(folge.size(), anfang + zahl)));
}

// The same for a text, so that Verkuerzen() can treat texts and lists alike. QString::remove()
// stops at the end by itself.
void Entfernen(QString& text, std::size_t anfang, std::size_t zahl)
{
    text.remove(static_cast<qsizetype>(anfang), static_cast<qsizetype>(zahl));
}

// Drops chunks of a sequence, halving the chunk size when no chunk can go, as
// long as what is left still fails, within the time that is left.
template <typename TFolgeArt, typename TProbe>
TFolgeArt Verkuerzen(TFolgeArt folge, TProbe scheitert, const std::function<bool()>& zeitUebrig)
{
    // Begins with halves. folge has to fail already when it comes in, as only shorter failing
    // versions replace it and the result is never tried again here.
    std::size_t teile = 2;
    while (folge.size() >= 2 && zeitUebrig()) {
        // Never 0, or the inner loop would not get on. Eight elements are tried in chunks of 4,
        // then 2, then 1 when nothing can go.
        const std::size_t stueck = std::max<std::size_t>(1, static_cast<std::size_t>(folge.size()) / teile);
        bool gekuerzt = false;
        for (std::size_t anfang = 0; anfang < static_cast<std::size_t>(folge.size()) && zeitUebrig();) {
            TFolgeArt probe = folge;
            Entfernen(probe, anfang, stueck);
            // An empty rest is not tried when the type reports it through isEmpty(); the nested
            // step lists below never do and may vanish altogether.
            if (!probe.isEmpty() && scheitert(probe)) {
                // anfang stays where it is: the chunk is gone and the next one has moved into its
                // place.
                folge = std::move(probe);
                gekuerzt = true;
            } else {
                anfang += stueck;
            }
        }
        if (gekuerzt)
            teile = std::max<std::size_t>(2, teile - 1);
        else if (stueck == 1)
            break;
        else
            teile = std::min(static_cast<std::size_t>(folge.size()), teile * 2);
    }
    return folge;
}

// Shortens a failing sequence: first drops top-level steps (with what ran
// inside them), then shortens the pasted texts and the typed keys of the steps
// left, as long as the rest still fails the same way, within a time budget.
std::vector<TFolge> Schrumpfen(TAffe& affe, std::vector<TFolge> folgen, const QString& art, double sekunden)
{
    QElapsedTimer uhr;
    uhr.start();
    // Asked between replays only, so the last replay can run beyond the budget.
    const std::function<bool()> zeitUebrig = [&] { return static_cast<double>(uhr.elapsed()) < sekunden * 1000.0; };
    const auto scheitert = [&](const std::vector<TFolge>& probe) {
        const std::optional<TFehler> fehler = affe.Nachspielen(probe);
        // A different failure does not count. Otherwise shrinking could drift to another fault and
        // lose the one that was found.
        return fehler && fehler->art == art;
    };
    // The recorded sequence has to fail by itself first. If it does not, the empty result tells
    // the caller so. This replay runs whatever the budget is.
    if (!scheitert(folgen))
        return {};
    // Verkuerzen() was written with QString in mind and asks for isEmpty(), which a vector lacks.
    // Deriving from the vector keeps Entfernen() usable, because its parameter is deduced from the
    // base class.
    struct TSchrittListe : std::vector<TFolge> {
        using std::vector<TFolge>::vector;
        bool isEmpty() const { return empty(); }
    };
    TSchrittListe alle(folgen.begin(), folgen.end());
    alle = Verkuerzen(alle, [&](const TSchrittListe& probe) { return scheitert(probe); }, zeitUebrig);
    folgen.assign(alle.begin(), alle.end());

    for (std::size_t k = 0; k < folgen.size() && zeitUebrig(); ++k) {
        // Lists with fewer than two steps are passed over, as Verkuerzen() does nothing with them.
        if (folgen[k].innen.size() < 2)
            continue;
        struct TAktionsListe : std::vector<TAktion> {
            using std::vector<TAktion>::vector;
            // Always false, so that a try without any nested steps is allowed: the top-level step
            // may fail on its own.
            bool isEmpty() const { return false; }
        };
        TAktionsListe innen(folgen[k].innen.begin(), folgen[k].innen.end());
        innen = Verkuerzen(
            innen,
            [&](const TAktionsListe& probe) {
                // Puts the shorter list into the whole sequence for one replay and takes it out
                // again afterwards. The result is taken over only when the shortening is done.
                const std::vector<TAktion> alt = std::exchange(folgen[k].innen, {probe.begin(), probe.end()});
                const bool ja = scheitert(folgen);
                folgen[k].innen = alt;
                return ja;
            },
            zeitUebrig);
        folgen[k].innen.assign(innen.begin(), innen.end());
    }

    const auto aktionen = [&] {
        // Collects pointers into folgen. They stay valid because from here on only texts and keys
        // change and no list of steps is resized.
        std::vector<TAktion*> alleAktionen;
        for (TFolge& folge : folgen) {
            alleAktionen.push_back(&folge.aktion);
            for (TAktion& innen : folge.innen)
                alleAktionen.push_back(&innen);
        }
        return alleAktionen;
    };
    for (TAktion* aktion : aktionen()) {
        // Only these two kinds have a text that can be cut. In the others text is the name of a
        // command or menu entry, and a part of it would name nothing.
        if ((aktion->art == TArt::Einfuegen || aktion->art == TArt::Eingabemethode) && aktion->text.size() > 1) {
            aktion->text = Verkuerzen(
                aktion->text,
                [&](const QString& probe) {
                    const QString alt = std::exchange(aktion->text, probe);
                    const bool ja = scheitert(folgen);
                    aktion->text = alt;
                    return ja;
                },
                zeitUebrig);
        }
        // Applies to all steps with keys, in the boxes, the list, the output and a dialog; at
        // least one key is kept.
        if (aktion->tasten.size() > 1) {
            struct TTastenListe : std::vector<TTaste> {
                using std::vector<TTaste>::vector;
                bool isEmpty() const { return empty(); }
            };
            TTastenListe tasten(aktion->tasten.begin(), aktion->tasten.end());
            tasten = Verkuerzen(
                tasten,
                [&](const TTastenListe& probe) {
                    const std::vector<TTaste> alt = std::exchange(aktion->tasten, {probe.begin(), probe.end()});
                    const bool ja = scheitert(folgen);
                    aktion->tasten = alt;
                    return ja;
                },
                zeitUebrig);
            aktion->tasten.assign(tasten.begin(), tasten.end());
        }
    }
    return folgen;
}

// The command line as read, with the values used when an option is absent. The times are in
// seconds.
struct TOptionen {
    quint64 seed = 0;
    double sekunden = 10;
    // 0 means no limit by steps, so that sekunden decides.
    qint64 schritte = 0;
    double grenze = 10;
    // 0 turns shrinking off.
    double schrumpfen = 120;
    bool protokoll = false;
};

// Gives nothing when an option is unknown, has no value or has a value that is not a number;
// main() then prints the usage. When an option is given twice, the last one counts.
std::optional<TOptionen> OptionenLesen(const QStringList& argumente)
{
    TOptionen o;
    // The date read as one number, so that all runs of a day agree and the next day tries
    // something else.
    o.seed = static_cast<quint64>(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toULongLong());
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& name = argumente[i];
        if (name == QStringLiteral("--protokoll")) {
            o.protokoll = true;
            continue;
        }
        // Every option except --protokoll needs a value, so one at the very end is an error.
        if (i + 1 >= argumente.size())
            return std::nullopt;
        const QString wert = argumente[++i];
        // Stays false for a name that matches none of the options, so unknown options are refused
        // by the same test as bad numbers.
        bool ok = false;
        if (name == QStringLiteral("--seed"))
            o.seed = wert.toULongLong(&ok);
        else if (name == QStringLiteral("--sekunden"))
            o.sekunden = wert.toDouble(&ok);
        else if (name == QStringLiteral("--schritte"))
            o.schritte = wert.toLongLong(&ok);
        else if (name == QStringLiteral("--grenze"))
            o.grenze = wert.toDouble(&ok);
        else if (name == QStringLiteral("--schrumpfen"))
            o.schrumpfen = wert.toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    return o;
}

// Drops the offscreen platform's notes on what it cannot do (raise a window,
// grab the keyboard) and the font database's on missing OpenType support:
// they come with every popup and every font and say nothing about the window.
void Meldungen(QtMsgType art, const QMessageLogContext& ort, const QString& text)
{
    static const QStringList laerm = {QStringLiteral("This plugin does not support"),
                                      QStringLiteral("OpenType support missing")};
    // Matches any part of the message, since the texts come with varying additions around these
    // words.
    for (const QString& teil : laerm)
        if (text.contains(teil))
            return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, ort, text)));
}

}  // namespace

int main(int argc, char* argv[])
{
    // Has to happen before QApplication is created, which is when the platform is chosen. A value
    // set from outside is kept, so the monkey can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QApplication, so that the notes it causes while starting are filtered as
    // well.
    qInstallMessageHandler(Meldungen);
    QApplication app(argc, argv);
    // "Beenden" closes the window; the monkey opens a new one and goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::optional<TOptionen> optionen = OptionenLesen(QApplication::arguments());
    if (!optionen) {
        std::fprintf(stderr, "Aufruf: affe [--seed N] [--sekunden N] [--schritte N] [--grenze SEKUNDEN] "
                             "[--schrumpfen SEKUNDEN] [--protokoll]\n");
        return 2;
    }
    const TOptionen& o = *optionen;
    std::printf("Affe: Seed %llu, %s\n", static_cast<unsigned long long>(o.seed),
                o.schritte > 0 ? qPrintable(QStringLiteral("%1 Schritte").arg(o.schritte))
                               : qPrintable(QStringLiteral("%1 s").arg(o.sekunden)));
    std::fflush(stdout);

    // At least a minute, and six times the bound for one stretch of work: a bound of 10 gives 60
    // s, one of 20 gives 120 s. A slow step is thus normally reported by Zwischenzeit() and only a
    // real hang by the watch.
    TWache wache(static_cast<int>(std::max(60.0, o.grenze * 6)));
    // Declared after the watch and so destroyed before it, because the monkey holds a pointer to
    // it.
    TAffe affe(o.seed, o.grenze, o.protokoll, &wache);
    QElapsedTimer uhr;
    uhr.start();
    const std::optional<TFehler> fehler = affe.Zufallslauf(o.sekunden, o.schritte);
    if (!fehler) {
        std::printf("Affe: %lld Schritte ohne Befund in %.1f s (%lld Lösungsläufe, längste Arbeit ohne Pause "
                    "%.2f s), Seed %llu\n",
                    static_cast<long long>(affe.Schritte()), static_cast<double>(uhr.elapsed()) / 1000.0,
                    static_cast<long long>(affe.Loesungslaeufe()), affe.GroessteZwischenzeit(),
                    static_cast<unsigned long long>(o.seed));
        return 0;
    }

    // Copies, not references: the replays while shrinking rewrite the monkey's log.
    const QStringList protokoll = affe.Protokoll();
    const std::vector<TFolge> folgen = affe.Folgen();
    std::fprintf(stderr, "FEHLER %s in Schritt %lld (Seed %llu): %s\n", qPrintable(fehler->art),
                 static_cast<long long>(fehler->schritt), static_cast<unsigned long long>(o.seed),
                 qPrintable(fehler->text));
    std::fprintf(stderr, "Nachspielen: affe --seed %llu --schritte %lld\n", static_cast<unsigned long long>(o.seed),
                 static_cast<long long>(fehler->schritt));
    const QString datei = QStringLiteral("affe-%1.log").arg(o.seed);
    // When the log cannot be written the program goes on; the last steps are printed below in any
    // case.
    if (QFile ablage(datei); ablage.open(QIODevice::WriteOnly | QIODevice::Text)) {
        ablage.write((protokoll.join(u'\n') + u'\n').toUtf8());
        std::fprintf(stderr, "Ganzes Schrittprotokoll (%lld Schritte): %s\n", static_cast<long long>(protokoll.size()),
                     qPrintable(datei));
    }
    std::fprintf(stderr, "Letzte Schritte:\n");
    // The last 60 lines at most; a shorter log is shown from its beginning.
    for (qsizetype i = std::max<qsizetype>(0, protokoll.size() - 60); i < protokoll.size(); ++i)
        std::fprintf(stderr, "  %s\n", qPrintable(protokoll[i]));

    // Shrinking only adds to the report. The exit status stays 1, whatever comes of it.
    if (o.schrumpfen > 0) {
        const std::vector<TFolge> kurz = Schrumpfen(affe, folgen, fehler->art, o.schrumpfen);
        // An empty sequence means that the recorded steps did not fail in the same way when
        // replayed, so there is nothing to shorten.
        if (kurz.empty()) {
            std::fprintf(stderr, "Schrumpfen: die aufgezeichnete Folge scheitert beim Nachspielen nicht gleich.\n");
        } else {
            // Runs the short sequence once more, because the last try while shrinking may have
            // been one that did not fail. Only after this do the log and the failure belong to the
            // sequence that is printed.
            const std::optional<TFehler> wieder = affe.Nachspielen(kurz);
            std::fprintf(stderr, "Geschrumpft auf %zu Schritte (oben), Befund: %s\n", kurz.size(),
                         wieder ? qPrintable(wieder->text) : "keiner");
            for (const QString& zeile : affe.Protokoll())
                std::fprintf(stderr, "  %s\n", qPrintable(zeile));
        }
    }
    return 1;
}
