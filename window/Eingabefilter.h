#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QPlainTextEdit;
class QKeyEvent;
class QInputMethodEvent;

// The key filter of an input box: typed letters arrive as capitals, and only
// A to Z, Ä, Ö, Ü, Backspace and Enter reach the box. Keys that type no
// character (arrows, Delete, Home, End, Page Up/Down) and Tab, which moves the
// focus, pass unchanged; Ctrl, Alt or Meta chords that would type a character
// are dropped, except copy and select all, which leave the text as it is (the
// context menu shows no key hints for the others). Text
// committed by an input method (dead keys, compose) is filtered the same way.
// Text that arrives otherwise (the context menu's paste, a drop) is not filtered.
// With a limit, the box takes typed characters only while it holds fewer than
// that many characters; text set by a command is not limited.
class TEingabeFilter : public QObject {
    Q_OBJECT
public:
    // Installs itself on the box, as the box's child.
    TEingabeFilter(QPlainTextEdit* box, int hoechstens = 0);

    // The typed text as the box receives it: letters a to z, ä, ö, ü upper-cased,
    // A to Z, Ä, Ö, Ü kept, every other character dropped.
    static QString Gefiltert(const QString& getippt);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    bool TasteFiltern(QKeyEvent* taste);
    bool EingabeMethodeFiltern(QInputMethodEvent* eingabe);
    void KontextmenueZeigen(QPoint ort);
    // The part of the text that still fits under the limit.
    QString Begrenzt(const QString& text) const;
    // Hands a replacement event to the box, past this filter.
    void Weiterreichen(QEvent* ersatz);

    QPlainTextEdit* box_;
    int hoechstens_;
    bool weiterreichen_ = false;
};
