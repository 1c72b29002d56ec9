/*
 * Builds the window's text boxes with one common look and keyboard behaviour.
 */
#include "Textbox.h"

#include <QFont>
#include <QPlainTextEdit>

QPlainTextEdit* RaetselTextbox(QWidget* parent, const QString& name, const QString& zugang, bool nurLesen)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(zugang);
    QFont schrift(QStringLiteral("DejaVu Sans Mono"));
    // Where the named font is missing, the hint makes Qt choose another typewriter face.
    schrift.setStyleHint(QFont::TypeWriter);
    box->setFont(schrift);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setReadOnly(nurLesen);
    box->setTabChangesFocus(true);
    // Comes after setReadOnly, which sets interaction flags itself.
    if (nurLesen)
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}
