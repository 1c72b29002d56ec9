#pragma once

// Helpers shared by the tests of the number puzzle window: opening it, finding
// its controls, answering its message boxes, and the puzzles the tests type in.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>

#include "RaetselFenster.h"

// The janko grid: its nine cells row by row (every operator +), and the digits of
// its unique solution.
inline const std::array<QString, 9> JankoZellen{
    QStringLiteral("ABC"), QStringLiteral("DDE"), QStringLiteral("FCF"),
    QStringLiteral("CB"),  QStringLiteral("BGE"), QStringLiteral("BCA"),
    QStringLiteral("AEE"), QStringLiteral("CBG"), QStringLiteral("DGAE")};
inline const QStringList JankoLoesung{
    QStringLiteral("723"), QStringLiteral("115"), QStringLiteral("838"),
    QStringLiteral("32"),  QStringLiteral("205"), QStringLiteral("237"),
    QStringLiteral("755"), QStringLiteral("320"), QStringLiteral("1075")};

// The written division 24092 : 257 = 93, remainder 191, in letters.
inline const QStringList DivisionZeilen{
    QStringLiteral(" WGVKW : WJD = KS"), QStringLiteral("-WSNS"), QStringLiteral(" ----"),
    QStringLiteral("   KYW"),            QStringLiteral("  -DDN"), QStringLiteral("   ---"),
    QStringLiteral("   NKN")};

// A grid whose search runs for minutes: ten distinct letters in a product whose
// partner cells are all unknown, and no solution to stop it early.
inline const std::array<QString, 9> LangeZellen{
    QStringLiteral("ABCDE"), QStringLiteral("FGHIJ"), QStringLiteral("?????????"),
    QStringLiteral("???"),   QStringLiteral("???"),   QStringLiteral("?????"),
    QStringLiteral("?????"), QStringLiteral("?????"), QStringLiteral("?????????")};

// The settings of a test run stay in a folder of their own, not the user's.
inline void EinstellungenUmleiten(const QString& ordner)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner);
}

inline std::unique_ptr<TRaetselFenster> RaetselFensterOeffnen()
{
    auto fenster = std::make_unique<TRaetselFenster>();
    fenster->show();
    fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(fenster.get()))
        return nullptr;
    return fenster;
}

template <typename T>
T* Teil(const QWidget* fenster, const QString& name)
{
    return fenster->findChild<T*>(name);
}

inline QLineEdit* Zelle(const QWidget* fenster, int zeile, int spalte)
{
    return Teil<QLineEdit>(fenster, QStringLiteral("Zelle%1%2").arg(zeile).arg(spalte));
}

// Types the cells as a user does: a click into each, select all, type.
inline void ZellenTippen(const QWidget* fenster, const std::array<QString, 9>& zellen)
{
    for (int i = 0; i < 9; ++i) {
        QLineEdit* zelle = Zelle(fenster, i / 3 + 1, i % 3 + 1);
        QTest::mouseClick(zelle, Qt::LeftButton);
        QTest::keyClick(zelle, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(zelle, zellen[static_cast<std::size_t>(i)]);
    }
}

// Chooses an operator in a chooser by keyboard: focus, then Home and Down.
inline void ZeichenWaehlen(QComboBox* wahl, int index)
{
    wahl->setFocus();
    QTest::keyClick(wahl, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(wahl, Qt::Key_Down);
}

// Types lines into a text box, Return between them.
inline void ZeilenTippen(QPlainTextEdit* box, const QStringList& zeilen)
{
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, zeilen.at(i));
    }
}

// The words of a line, blanks of any length between them taken as one.
inline QString Woerter(const QString& zeile)
{
    return zeile.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).join(u' ');
}

// Answers every message box that comes up while it lives with the given button,
// and remembers the titles and texts it saw.
class TAntworter : public QObject {
public:
    explicit TAntworter(QMessageBox::StandardButton antwort) : antwort_(antwort)
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->button(antwort_))
                return;
            titel.append(box->windowTitle());
            texte.append(box->text());
            for (QAbstractButton* knopf : box->buttons())
                knoepfe.append(knopf->text());
            box->button(antwort_)->click();
        });
        timer_.start();
    }

    QStringList titel;
    QStringList texte;
    QStringList knoepfe;  // the button texts of every box, one after another

private:
    QMessageBox::StandardButton antwort_;
    QTimer timer_;
};
