#pragma once

// Helpers shared by the window tests: finding the controls by name and seeing
// the modal message boxes that a command opens.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <memory>

#include "AlfaLoeser.h"
#include "Ausgabe.h"

// What a message box showed when it came up.
struct TGesehenerDialog {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QStringList knoepfe;  // the button texts
    QMessageBox::StandardButtons standardKnoepfe;
};

// Watches for modal message boxes while it lives: records each one, calls the
// optional hook (to look at the window while the box is up) and closes the box
// with its first button, as a user clicking it would.
class TDialogWaechter : public QObject {
public:
    explicit TDialogWaechter(std::function<void(const TGesehenerDialog&)> beimDialog = {})
        : beimDialog_(std::move(beimDialog))
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &TDialogWaechter::Nachsehen);
        timer_.start();
    }

    QList<TGesehenerDialog> gesehen;

private:
    void Nachsehen()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->buttons().isEmpty())
            return;
        TGesehenerDialog dialog{box->windowTitle(), box->text(), box->icon(), {}, box->standardButtons()};
        for (QAbstractButton* knopf : box->buttons())
            dialog.knoepfe.append(knopf->text());
        gesehen.append(dialog);
        if (beimDialog_)
            beimDialog_(dialog);
        box->buttons().first()->click();
    }

    QTimer timer_;
    std::function<void(const TGesehenerDialog&)> beimDialog_;
};

// Calls a hook at every turn of the event loop while a run is searching (seen by
// the busy cursor), that is at each progress call of the search.
class TLaufBeobachter : public QObject {
public:
    explicit TLaufBeobachter(std::function<void()> imLauf) : imLauf_(std::move(imLauf))
    {
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QApplication::overrideCursor())
                imLauf_();
        });
        timer_.start();
    }

private:
    QTimer timer_;
    std::function<void()> imLauf_;
};

// Opens a main window as a user finds it: shown and active. Null when it did not
// become active.
inline std::unique_ptr<TAlphametic> FensterOeffnen()
{
    auto fenster = std::make_unique<TAlphametic>();
    fenster->show();
    fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(fenster.get()))
        return nullptr;
    return fenster;
}

template <typename T>
T* Teil(const QWidget* fenster, const char* name)
{
    return fenster->findChild<T*>(QString::fromLatin1(name));
}

inline Qt::Alignment Ausrichtung(const QPlainTextEdit* box)
{
    return box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
}

inline QStringList AusgabeZeilen(const TAusgabe* ausgabe)
{
    QStringList zeilen;
    for (qsizetype i = 0; i < ausgabe->zeilenzahl(); ++i)
        zeilen.append(ausgabe->zeile(i));
    return zeilen;
}
