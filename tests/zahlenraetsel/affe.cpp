// zr_affe: drives the number puzzle window at random, as a restless user would,
// and checks after every step what must hold whatever came before.
//
// A seeded generator picks each step: typing into a cell, the written page, the
// equations' page or a rule field, deleting, choosing operators, changing the
// base and the switches of the equations' page, switching pages, "Lösen" by button
// and by Ctrl+Return (also while a run searches), "Abbrechen" by button and by
// Escape, "Neu" with the question answered, and from time to time a known
// puzzle (the janko grid, GELD·AN=JANIC) whose answer is checked once its run
// ends; and solving by hand: "Selbst lösen" on and off, clicks, double clicks
// and keys in the Lösungstabelle, Tipp, Prüfen, Aufdecken, undo and redo (each
// undo followed by a redo must give the state back).
//
//   zr_affe [--seed N] [--schritte N] [--sekunden N]
//
// Without --seed the seed is the date (YYYYMMDD). It stops after the steps or
// the seconds, whichever comes first. On a failure it prints the seed, the step
// and the steps before it, and exits with status 1.

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>
#include <random>

#include "Gleichungstext.h"
#include "Raetselhilfe.h"

namespace {

const QStringList Zeichen{"A", "B", "C", "D", "E", "?", "0", "1", "7", "9", " ", "+", "-", ":", "Ö", "★", "="};
const QStringList Gleichungsteile{"A", "B", "C", "?", "0", "1", "=", "+", "*", "·", "^", "(", ")", ";", "<", " ", "Ü"};
const QStringList Regelteile{"A=1", "B=2", "Q=3", ", ", " ", "1-9", "0,2-9", "9-1", "x", "=", "5"};

class TRaetselAffe {
public:
    TRaetselAffe(TRaetselFenster& fenster, std::uint32_t seed) : fenster_(fenster), zufall_(seed) {}

    // One step and the checks after it; false with the reason in fehler_.
    bool Schritt()
    {
        const int wahl = Zahl(0, 23);
        QString was;
        switch (wahl) {
        case 0: case 1: case 2: {
            QLineEdit* zelle = Zelle(&fenster_, Zahl(1, 3), Zahl(1, 3));
            const QString text = Zeichen.at(Zahl(0, int(Zeichen.size()) - 1));
            was = QStringLiteral("tippt „%1“ in %2").arg(text, zelle->objectName());
            zelle->setFocus();
            Tippen(zelle, text);
            break;
        }
        case 3: {
            QLineEdit* zelle = Zelle(&fenster_, Zahl(1, 3), Zahl(1, 3));
            was = QStringLiteral("löscht in %1").arg(zelle->objectName());
            zelle->setFocus();
            QTest::keyClick(zelle, Qt::Key_Backspace);
            break;
        }
        case 4: {
            const bool zeile = Zahl(0, 1) == 0;
            auto* wahlbox = Teil<QComboBox>(&fenster_, QStringLiteral("%1%2").arg(zeile ? "Zeilenzeichen" : "Spaltenzeichen").arg(Zahl(1, 3)));
            const int index = Zahl(0, 3);
            was = QStringLiteral("wählt %1 in %2").arg(index).arg(wahlbox->objectName());
            ZeichenWaehlen(wahlbox, index);
            break;
        }
        case 5: {
            auto* box = Teil<QPlainTextEdit>(&fenster_, QStringLiteral("Schriftlich"));
            const bool zeilenende = Zahl(0, 3) == 0;
            const QString text = Zeichen.at(Zahl(0, int(Zeichen.size()) - 1));
            was = zeilenende ? QStringLiteral("Return im Schriftlichen") : QStringLiteral("tippt „%1“ ins Schriftliche").arg(text);
            box->setFocus();
            if (zeilenende)
                QTest::keyClick(box, Qt::Key_Return);
            else
                Tippen(box, text);
            break;
        }
        case 6: {
            auto* feld = Teil<QLineEdit>(&fenster_, Zahl(0, 1) == 0 ? QStringLiteral("Vorgaben") : QStringLiteral("Ziffern"));
            const QString text = Regelteile.at(Zahl(0, int(Regelteile.size()) - 1));
            const bool leeren = Zahl(0, 2) == 0;
            was = leeren ? QStringLiteral("leert %1").arg(feld->objectName())
                         : QStringLiteral("tippt „%1“ in %2").arg(text, feld->objectName());
            if (leeren)
                feld->clear();
            else
                QTest::keyClicks(feld, text);
            break;
        }
        case 7: {
            auto* seiten = Teil<QTabWidget>(&fenster_, QStringLiteral("Seiten"));
            const int seite = Zahl(0, 2);
            was = QStringLiteral("wechselt auf Seite %1").arg(seite);
            seiten->setCurrentIndex(seite);
            break;
        }
        case 15: {
            auto* box = Teil<QPlainTextEdit>(&fenster_, QStringLiteral("Gleichungen"));
            const int art = Zahl(0, 5);
            const QString text = Gleichungsteile.at(Zahl(0, int(Gleichungsteile.size()) - 1));
            was = art == 0 ? QStringLiteral("Return in den Gleichungen")
                  : art == 1 ? QStringLiteral("löscht in den Gleichungen")
                             : QStringLiteral("tippt „%1“ in die Gleichungen").arg(text);
            box->setFocus();
            if (art == 0)
                QTest::keyClick(box, Qt::Key_Return);
            else if (art == 1)
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                Tippen(box, text);
            break;
        }
        case 16: {
            const int art = Zahl(0, 2);
            if (art == 0) {
                auto* basis = Teil<QSpinBox>(&fenster_, QStringLiteral("Basis"));
                const bool auf = Zahl(0, 1) == 0;
                was = auf ? QStringLiteral("Basis höher") : QStringLiteral("Basis niedriger");
                basis->setFocus();
                QTest::keyClick(basis, auf ? Qt::Key_Up : Qt::Key_Down);
            } else {
                auto* schalter = Teil<QCheckBox>(&fenster_, art == 1 ? QStringLiteral("GleicheZiffern")
                                                                     : QStringLiteral("FuehrendeNullen"));
                was = QStringLiteral("schaltet %1").arg(schalter->objectName());
                QTest::mouseClick(schalter, Qt::LeftButton);
            }
            break;
        }
        case 17:
            was = QStringLiteral("löst Gleichungen");
            if (!GeldAnJanic())
                return false;
            break;
        case 8: case 9:
            was = QStringLiteral("klickt „Lösen“");
            QTest::mouseClick(Teil<QPushButton>(&fenster_, QStringLiteral("Loesen")), Qt::LeftButton);
            break;
        case 10:
            was = QStringLiteral("Strg+Return");
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &fenster_, Qt::Key_Return,
                            Qt::ControlModifier);
            break;
        case 11:
            was = QStringLiteral("klickt „Abbrechen“");
            QTest::mouseClick(Teil<QPushButton>(&fenster_, QStringLiteral("Abbrechen")), Qt::LeftButton);
            break;
        case 12:
            was = QStringLiteral("Escape");
            QTest::keyClick(&fenster_, Qt::Key_Escape);
            break;
        case 13:
            was = QStringLiteral("Neu");
            fenster_.neu();
            break;
        case 14:
            was = QStringLiteral("löst das Janko-Gitter");
            if (!Janko())
                return false;
            break;
        case 18:
            was = QStringLiteral("schaltet „Selbst lösen“");
            QTest::mouseClick(Teil<QPushButton>(&fenster_, QStringLiteral("SelbstLoesen")), Qt::LeftButton);
            break;
        case 19: case 20: {
            auto* tabelle = Teil<QTableWidget>(&fenster_, QStringLiteral("Loesungstabelle"));
            if (!tabelle->isVisible() || tabelle->rowCount() == 0) {
                was = QStringLiteral("findet keine Tabelle");
                break;
            }
            const int z = Zahl(0, tabelle->rowCount() - 1);
            const int d = Zahl(0, tabelle->columnCount() - 1);
            tabelle->scrollToItem(tabelle->item(z, d));
            const QPoint stelle = tabelle->visualItemRect(tabelle->item(z, d)).center();
            const int art = Zahl(0, 4);
            was = QStringLiteral("%1 in der Tabelle bei %2, %3")
                      .arg(QStringList{"klickt", "doppelklickt", "Leertaste", "tippt die Ziffer", "Entf"}.at(art))
                      .arg(z)
                      .arg(d);
            tabelle->setFocus();
            tabelle->setCurrentCell(z, d);
            if (art == 0) {
                QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, Qt::NoModifier, stelle);
            } else if (art == 1) {
                QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, Qt::NoModifier, stelle);
                QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, Qt::NoModifier, stelle);
                QTest::mouseRelease(tabelle->viewport(), Qt::LeftButton, Qt::NoModifier, stelle);
            } else if (art == 2) {
                QTest::keyClick(tabelle, Qt::Key_Space);
            } else if (art == 3) {
                QTest::keyClicks(tabelle, tabelle->horizontalHeaderItem(d)->text());
            } else {
                QTest::keyClick(tabelle, Qt::Key_Delete);
            }
            break;
        }
        case 21: {
            auto* tabelle = Teil<QTableWidget>(&fenster_, QStringLiteral("Loesungstabelle"));
            auto* rueck = Teil<QPushButton>(&fenster_, QStringLiteral("Rueckgaengig"));
            const bool moeglich = tabelle->isVisible() && rueck->isEnabled();
            was = QStringLiteral("Strg+Z, dann Strg+Umschalt+Z");
            // A shortcut needs the window active, which a message box may
            // have left otherwise.
            fenster_.activateWindow();
            if (!QTest::qWaitForWindowActive(&fenster_))
                return Scheitern(QStringLiteral("das Fenster wird nicht wieder aktiv"));
            const QStringList vorher = Tabellenstand();
            QTest::keyClick(&fenster_, Qt::Key_Z, Qt::ControlModifier);
            if (moeglich && Tabellenstand() == vorher)
                return Scheitern(QStringLiteral("Rückgängig ändert nichts"));
            QTest::keyClick(&fenster_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            if (Tabellenstand() != vorher)
                return Scheitern(QStringLiteral("Wiederholen stellt den Stand nicht wieder her"));
            if (Zahl(0, 1) == 0) {
                was += QStringLiteral(", Strg+Z");
                QTest::keyClick(&fenster_, Qt::Key_Z, Qt::ControlModifier);
            }
            break;
        }
        case 22: {
            const char* knoepfe[] = {"Tipp", "Pruefen", "Aufdecken"};
            const char* name = knoepfe[Zahl(0, 2)];
            auto* knopf = Teil<QPushButton>(&fenster_, QString::fromLatin1(name));
            was = QStringLiteral("klickt „%1“").arg(QString::fromLatin1(name));
            if (knopf->isVisible())
                QTest::mouseClick(knopf, Qt::LeftButton);
            break;
        }
        default:
            was = QStringLiteral("wartet");
            QTest::qWait(Zahl(0, 20));
            break;
        }
        protokoll_.push_back(was);
        if (protokoll_.size() > 30)
            protokoll_.pop_front();
        QCoreApplication::processEvents();
        return Pruefen();
    }

    // Types text as keys; characters beyond ASCII, for which QTest knows no
    // key, as key events that carry only their text.
    static void Tippen(QWidget* ziel, const QString& text)
    {
        for (const QChar zeichen : text) {
            if (zeichen.unicode() < 0x80)
                QTest::keyClicks(ziel, QString(zeichen));
            else
                QTest::sendKeyEvent(QTest::Click, ziel, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
        }
    }

    // Stops a run that is still going, as closing the window would; and leaves
    // solving by hand, which locks the page.
    bool Aufhoeren()
    {
        auto* selbst = Teil<QPushButton>(&fenster_, QStringLiteral("SelbstLoesen"));
        if (selbst->isChecked())
            QTest::mouseClick(selbst, Qt::LeftButton);
        fenster_.abbrechen();
        if (!QTest::qWaitFor([this] { return !fenster_.laufAktiv(); }, 30000))
            return Scheitern(QStringLiteral("die Suche endet nach dem Abbrechen nicht"));
        return Pruefen();
    }

    QString fehler_;
    std::deque<QString> protokoll_;

private:
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }

    bool Scheitern(const QString& warum)
    {
        fehler_ = warum;
        return false;
    }

    // The known puzzle: once its run ends (or another run is going, cancelled),
    // the answer must be there.
    bool Janko()
    {
        if (!Aufhoeren())
            return false;
        Teil<QTabWidget>(&fenster_, QStringLiteral("Seiten"))->setCurrentIndex(0);
        ZellenTippen(&fenster_, JankoZellen);
        for (const char* name : {"Zeilenzeichen1", "Zeilenzeichen2", "Zeilenzeichen3", "Spaltenzeichen1",
                                 "Spaltenzeichen2", "Spaltenzeichen3"})
            ZeichenWaehlen(Teil<QComboBox>(&fenster_, QString::fromLatin1(name)), 0);
        Teil<QLineEdit>(&fenster_, QStringLiteral("Vorgaben"))->clear();
        Teil<QLineEdit>(&fenster_, QStringLiteral("Ziffern"))->clear();
        fenster_.loesen();
        if (!QTest::qWaitFor([this] { return !fenster_.laufAktiv(); }, 30000))
            return Scheitern(QStringLiteral("das Janko-Gitter wird nicht fertig"));
        QStringList loesung;
        for (int i = 0; i < 9; ++i)
            loesung.append(Teil<QLineEdit>(&fenster_, QStringLiteral("Loesung%1%2").arg(i / 3 + 1).arg(i % 3 + 1))->text());
        if (loesung != JankoLoesung)
            return Scheitern(QStringLiteral("Janko-Lösung falsch: ") + loesung.join(u' '));
        return true;
    }

    // Equations as a sequence of cells (#) and operators, blanks and empty
    // equations left out: the same for the equations and their solution.
    static QString Gerippe(const QString& text)
    {
        QStringList teile;
        for (const QString& zeile : text.split(u'\n'))
            for (const QString& gleichung : zeile.split(u';')) {
                QString gerippe;
                for (const char32_t z : gleichung.toStdU32String()) {
                    if (IstLeerzeichen(z))
                        continue;
                    gerippe += IstRechenzeichen(z) || z == U'!' ? QString::fromStdU32String(std::u32string(1, z))
                                                                : QStringLiteral("#");
                }
                if (!gerippe.isEmpty())
                    teile.append(gerippe);
            }
        return teile.join(u';');
    }

    // A known puzzle on the equations' page, with the base and switches as they
    // are by default: the product's nine solutions, or the unique solution of
    // three equations.
    bool GeldAnJanic()
    {
        if (!Aufhoeren())
            return false;
        Teil<QTabWidget>(&fenster_, QStringLiteral("Seiten"))->setCurrentIndex(2);
        const bool produkt = Zahl(0, 1) == 0;
        ZeilenTippen(Teil<QPlainTextEdit>(&fenster_, QStringLiteral("Gleichungen")),
                     produkt ? QStringList{QStringLiteral("GELD·AN=JANIC")}
                             : QStringList{QStringLiteral("ABB:C=DB"), QStringLiteral("E*A=C; FC:GA=B")});
        Teil<QSpinBox>(&fenster_, QStringLiteral("Basis"))->setValue(10);
        Teil<QCheckBox>(&fenster_, QStringLiteral("GleicheZiffern"))->setChecked(false);
        Teil<QCheckBox>(&fenster_, QStringLiteral("FuehrendeNullen"))->setChecked(false);
        Teil<QLineEdit>(&fenster_, QStringLiteral("Vorgaben"))->clear();
        Teil<QLineEdit>(&fenster_, QStringLiteral("Ziffern"))->clear();
        fenster_.loesen();
        if (!QTest::qWaitFor([this] { return !fenster_.laufAktiv(); }, 30000))
            return Scheitern(QStringLiteral("GELD·AN=JANIC wird nicht fertig"));
        const QString bericht = Teil<QPlainTextEdit>(&fenster_, QStringLiteral("Bericht"))->toPlainText();
        const auto bloecke = bericht.count(QRegularExpression(QStringLiteral("(?m)^\\d+-te Lösung$")));
        if (produkt && (bloecke != 9 || !bericht.contains(QStringLiteral("Es gibt 9 Lösungen."))))
            return Scheitern(QStringLiteral("GELD·AN=JANIC: %1 Lösungen im Bericht").arg(bloecke));
        const QString loesung = Teil<QPlainTextEdit>(&fenster_, QStringLiteral("GleichungenLoesung"))->toPlainText();
        if (!produkt && (bloecke != 1 || loesung.count(u'\n') != 2))
            return Scheitern(QStringLiteral("drei Gleichungen: %1 Lösungen, Lösung „%2“").arg(bloecke).arg(loesung));
        return true;
    }

    // Every cell of the Lösungstabelle as a screen reader hears it.
    QStringList Tabellenstand() const
    {
        auto* tabelle = Teil<QTableWidget>(&fenster_, QStringLiteral("Loesungstabelle"));
        QStringList stand;
        for (int z = 0; z < tabelle->rowCount(); ++z)
            for (int d = 0; d < tabelle->columnCount(); ++d)
                stand.append(tabelle->item(z, d)->data(Qt::AccessibleTextRole).toString());
        return stand;
    }

    bool Pruefen()
    {
        const bool laeuft = fenster_.laufAktiv();
        auto* loesen = Teil<QPushButton>(&fenster_, QStringLiteral("Loesen"));
        auto* abbrechen = Teil<QPushButton>(&fenster_, QStringLiteral("Abbrechen"));
        if (loesen->isEnabled() == laeuft || abbrechen->isEnabled() != laeuft)
            return Scheitern(QStringLiteral("Knöpfe passen nicht zum Lauf (%1)").arg(laeuft));
        // The solution grid is either empty or complete.
        int gefuellt = 0;
        for (int i = 0; i < 9; ++i)
            if (!Teil<QLineEdit>(&fenster_, QStringLiteral("Loesung%1%2").arg(i / 3 + 1).arg(i % 3 + 1))->text().isEmpty())
                ++gefuellt;
        if (gefuellt != 0 && gefuellt != 9)
            return Scheitern(QStringLiteral("%1 von 9 Lösungsfeldern gefüllt").arg(gefuellt));
        // A solution shown belongs to what the cells hold now: the number of its
        // digits is that of the cell's characters.
        for (int i = 0; i < 9 && gefuellt == 9; ++i) {
            const QString zelle = Zelle(&fenster_, i / 3 + 1, i % 3 + 1)->text().trimmed();
            const QString ziffern =
                Teil<QLineEdit>(&fenster_, QStringLiteral("Loesung%1%2").arg(i / 3 + 1).arg(i % 3 + 1))->text();
            if (zelle.toStdU32String().size() != ziffern.toStdU32String().size())
                return Scheitern(QStringLiteral("Lösung „%1“ passt nicht zur Zelle „%2“").arg(ziffern, zelle));
        }
        // The equations' solution, when shown, belongs to what the box holds
        // now: a digit for every cell, the operators as written.
        const QString gleichungsLoesung =
            Teil<QPlainTextEdit>(&fenster_, QStringLiteral("GleichungenLoesung"))->toPlainText();
        if (!gleichungsLoesung.isEmpty()) {
            const QString gleichungen = Teil<QPlainTextEdit>(&fenster_, QStringLiteral("Gleichungen"))->toPlainText();
            if (Gerippe(gleichungen) != Gerippe(gleichungsLoesung))
                return Scheitern(QStringLiteral("Lösung „%1“ passt nicht zu „%2“").arg(gleichungsLoesung, gleichungen));
        }
        // Solving by hand: the page locked while the table shows, every row with
        // at most one digit given, and the drawing of the puzzle beside it.
        auto* tabelle = Teil<QTableWidget>(&fenster_, QStringLiteral("Loesungstabelle"));
        if (tabelle->isVisible() == Teil<QTabWidget>(&fenster_, QStringLiteral("Seiten"))->isEnabled())
            return Scheitern(QStringLiteral("Seite gesperrt: %1, Tabelle sichtbar: %2")
                                 .arg(!Teil<QTabWidget>(&fenster_, QStringLiteral("Seiten"))->isEnabled())
                                 .arg(tabelle->isVisible()));
        if (tabelle->isVisible()) {
            for (int z = 0; z < tabelle->rowCount(); ++z) {
                int gesetzt = 0;
                for (int d = 0; d < tabelle->columnCount(); ++d)
                    gesetzt += tabelle->item(z, d)->data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral("gesetzt"));
                if (gesetzt > 1)
                    return Scheitern(QStringLiteral("Zeile %1 hat %2 Ziffern").arg(z).arg(gesetzt));
            }
            if (Teil<QTextEdit>(&fenster_, QStringLiteral("SelbstBild"))->toPlainText().isEmpty())
                return Scheitern(QStringLiteral("kein Rätsel neben der Tabelle"));
        }
        // The explanation's pane, when it shows steps, names their difficulty.
        auto* schritte = Teil<QListWidget>(&fenster_, QStringLiteral("Schritte"));
        if (schritte->isVisible() && schritte->count() > 0
            && !Teil<QLabel>(&fenster_, QStringLiteral("Schwierigkeit"))->text().startsWith(QStringLiteral("Schwierigkeit: ")))
            return Scheitern(QStringLiteral("Lösungsweg ohne Schwierigkeit"));
        if (!laeuft && Teil<QPlainTextEdit>(&fenster_, QStringLiteral("Vorschlaege"))->isVisible()
            && Teil<QPlainTextEdit>(&fenster_, QStringLiteral("Vorschlaege"))->toPlainText().isEmpty())
            return Scheitern(QStringLiteral("leere Vorschläge sichtbar"));
        return true;
    }

    TRaetselFenster& fenster_;
    std::mt19937 zufall_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    std::uint32_t seed = static_cast<std::uint32_t>(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toUInt());
    long schritte = 1000;
    long sekunden = 20;
    const QStringList argumente = QApplication::arguments();
    for (qsizetype i = 1; i + 1 < argumente.size(); i += 2) {
        if (argumente.at(i) == QStringLiteral("--seed"))
            seed = argumente.at(i + 1).toUInt();
        else if (argumente.at(i) == QStringLiteral("--schritte"))
            schritte = argumente.at(i + 1).toLong();
        else if (argumente.at(i) == QStringLiteral("--sekunden"))
            sekunden = argumente.at(i + 1).toLong();
    }
    QTemporaryDir ordner;
    EinstellungenUmleiten(ordner.path());
    auto fenster = RaetselFensterOeffnen();
    if (!fenster) {
        std::fprintf(stderr, "zr_affe: das Fenster wird nicht aktiv\n");
        return 1;
    }
    // "Neu" asks before changes are lost; the monkey throws them away.
    TAntworter antworter(QMessageBox::Discard);
    TRaetselAffe affe(*fenster, seed);
    QElapsedTimer uhr;
    uhr.start();
    long schritt = 0;
    bool gut = true;
    while (schritt < schritte && uhr.elapsed() < sekunden * 1000 && gut) {
        ++schritt;
        gut = affe.Schritt();
    }
    gut = gut && affe.Aufhoeren();
    if (!gut) {
        std::fprintf(stderr, "zr_affe: Fehler bei Schritt %ld (--seed %u): %s\nDie Schritte davor:\n", schritt, seed,
                     qPrintable(affe.fehler_));
        for (const QString& was : affe.protokoll_)
            std::fprintf(stderr, "  %s\n", qPrintable(was));
        return 1;
    }
    std::printf("zr_affe: %ld Schritte ohne Fehler (--seed %u, %lld ms)\n", schritt, seed,
                static_cast<long long>(uhr.elapsed()));
    fenster->setWindowModified(false);
    return 0;
}
