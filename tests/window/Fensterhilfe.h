#pragma once

// Helpers shared by the window tests: finding the controls by name and seeing
// the modal message boxes that a command opens.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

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

// The interface through which assistive technology sees a widget.
inline QAccessibleInterface* Zugang(const QWidget* teil)
{
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(teil));
}

// The alignment that assistive technology reads in the paragraphs of a box (the
// text attribute "text-align"); none when the paragraphs differ. Qt reports no
// attributes at the very end of the text, so an empty last paragraph (or an empty
// box) tells nothing: nullopt when no paragraph does.
inline std::optional<Qt::Alignment> GemeldeteAusrichtung(const QPlainTextEdit* box)
{
    QAccessibleTextInterface* text = Zugang(box)->textInterface();
    if (!text)
        return Qt::Alignment();
    std::optional<QString> gemeldet;
    for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
        int anfang = 0;
        int ende = 0;
        const QString attribute = text->attributes(block.position(), &anfang, &ende);
        if (attribute.isEmpty())
            continue;
        QString ausrichtung;
        for (const QString& attribut : attribute.split(u';'))
            if (attribut.section(u':', 0, 0).trimmed() == QStringLiteral("text-align"))
                ausrichtung = attribut.section(u':', 1).trimmed();
        if (gemeldet && *gemeldet != ausrichtung)
            return Qt::Alignment();
        gemeldet = ausrichtung;
    }
    if (!gemeldet)
        return std::nullopt;
    if (gemeldet == QStringLiteral("left"))
        return Qt::AlignLeft;
    if (gemeldet == QStringLiteral("right"))
        return Qt::AlignRight;
    return Qt::Alignment();
}

// The alignment that a box shows (a plain text box lays out every line by the
// document's default option), provided that assistive technology reads no other
// in any paragraph; none when the two differ.
inline Qt::Alignment Ausrichtung(const QPlainTextEdit* box)
{
    const Qt::Alignment gezeigt = box->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask;
    return GemeldeteAusrichtung(box).value_or(gezeigt) == gezeigt ? gezeigt : Qt::Alignment();
}

inline QStringList AusgabeZeilen(const TAusgabe* ausgabe)
{
    QStringList zeilen;
    for (qsizetype i = 0; i < ausgabe->zeilenzahl(); ++i)
        zeilen.append(ausgabe->zeile(i));
    return zeilen;
}
