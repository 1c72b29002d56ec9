#include "Eingabebox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

TEingabebox::TEingabebox(QWidget* parent) : QPlainTextEdit(parent) {}

void TEingabebox::Ausrichten(Qt::Alignment ausrichtung)
{
    QTextDocument* dokument = document();
    QTextOption option = dokument->defaultTextOption();
    option.setAlignment(ausrichtung);
    dokument->setDefaultTextOption(option);

    QTextBlockFormat absatz;
    absatz.setAlignment(ausrichtung);
    dokument->setUndoRedoEnabled(false);
    QTextCursor alles(dokument);
    alles.select(QTextCursor::Document);
    alles.mergeBlockFormat(absatz);
    dokument->setUndoRedoEnabled(true);
}

void TEingabebox::keyPressEvent(QKeyEvent* taste)
{
    // The box's own Enter would, on an empty line whose paragraph has a format
    // (the alignment), only clear that format and start no new line; Shift+Enter
    // would start a line inside the paragraph. Both end the line here.
    const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers akkord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (enter && !(taste->modifiers() & akkord) && !isReadOnly()) {
        Einsetzen(QStringLiteral("\n"));
        taste->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(taste);
}

void TEingabebox::insertFromMimeData(const QMimeData* quelle)
{
    if (quelle && quelle->hasText())
        Einsetzen(quelle->text());
}

void TEingabebox::Einsetzen(const QString& text)
{
    // QTextCursor::insertText starts each new paragraph with the format of the
    // current one; a pasted fragment would bring paragraphs of its own format.
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}
