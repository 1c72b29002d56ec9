#include "Eingabefilter.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include "Text.h"

namespace {

// The capital that a typed character becomes, or a null QChar when it is dropped;
// the rule itself is shared with the word lists of the puzzle inventor. A lone
// surrogate half maps to nothing, so characters outside the BMP are dropped too.
QChar Grossbuchstabe(QChar zeichen)
{
    const char32_t gross = AlphabetBuchstabe(zeichen.unicode());
    return gross == 0 ? QChar() : QChar(static_cast<char16_t>(gross));
}

}  // namespace

TEingabeFilter::TEingabeFilter(QPlainTextEdit* box, int hoechstens) : QObject(box), box_(box), hoechstens_(hoechstens)
{
    box_->installEventFilter(this);
    // Mouse context menus reach the box through its viewport.
    box_->viewport()->installEventFilter(this);
}

QString TEingabeFilter::Gefiltert(const QString& getippt)
{
    QString ergebnis;
    for (QChar zeichen : getippt)
        if (const QChar gross = Grossbuchstabe(zeichen); !gross.isNull())
            ergebnis.append(gross);
    return ergebnis;
}

bool TEingabeFilter::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (weiterreichen_)
        return false;
    if (ereignis->type() == QEvent::ContextMenu && (ziel == box_ || ziel == box_->viewport())) {
        KontextmenueZeigen(static_cast<QContextMenuEvent*>(ereignis)->globalPos());
        return true;
    }
    if (ziel != box_)
        return false;
    switch (ereignis->type()) {
    case QEvent::KeyPress:
        return TasteFiltern(static_cast<QKeyEvent*>(ereignis));
    case QEvent::InputMethod:
        return EingabeMethodeFiltern(static_cast<QInputMethodEvent*>(ereignis));
    default:
        return false;
    }
}

bool TEingabeFilter::TasteFiltern(QKeyEvent* taste)
{
    const int key = taste->key();
    // Tab and Backtab move the focus; the box does not take them as text.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    // Keys that type nothing: cursor movement, function keys, and Delete, which
    // some platforms send with the DEL character as its text.
    if (taste->text().isEmpty() || key == Qt::Key_Delete)
        return false;

    const Qt::KeyboardModifiers akkord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (taste->modifiers() & akkord) {
        // Ctrl with a letter types a control character, which the filter drops;
        // copying and selecting all leave the text as it is and stay usable.
        return !(taste->matches(QKeySequence::Copy) || taste->matches(QKeySequence::SelectAll));
    }

    if (key == Qt::Key_Backspace)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (Begrenzt(QStringLiteral("\n")).isEmpty())
            return true;
        // Shift+Enter would start a line inside the paragraph; it ends the line
        // like Enter does.
        if (taste->modifiers() & Qt::ShiftModifier) {
            QKeyEvent ersatz(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                             taste->isAutoRepeat(), static_cast<quint16>(taste->count()));
            Weiterreichen(&ersatz);
            return true;
        }
        return false;
    }

    const QString text = Begrenzt(Gefiltert(taste->text()));
    if (text.isEmpty())
        return true;
    if (text == taste->text())
        return false;
    QKeyEvent ersatz(QEvent::KeyPress, key, taste->modifiers(), text, taste->isAutoRepeat(),
                     static_cast<quint16>(taste->count()));
    Weiterreichen(&ersatz);
    return true;
}

bool TEingabeFilter::EingabeMethodeFiltern(QInputMethodEvent* eingabe)
{
    const QString text = Begrenzt(Gefiltert(eingabe->commitString()));
    if (text == eingabe->commitString())
        return false;
    QInputMethodEvent ersatz(eingabe->preeditString(), eingabe->attributes());
    ersatz.setCommitString(text, eingabe->replacementStart(), eingabe->replacementLength());
    Weiterreichen(&ersatz);
    return true;
}

void TEingabeFilter::KontextmenueZeigen(QPoint ort)
{
    // The box's own menu, without the key hints of the commands whose keys the
    // filter drops (Ctrl+V, Ctrl+X, Ctrl+Z ...); the commands themselves work.
    // The menu writes a hint after a tab in the entry's text.
    QMenu* menue = box_->createStandardContextMenu(box_->viewport()->mapFromGlobal(ort));
    for (QAction* aktion : menue->actions()) {
        const QString name = aktion->objectName();
        if (name != QStringLiteral("edit-copy") && name != QStringLiteral("select-all"))
            aktion->setText(aktion->text().section(u'\t', 0, 0));
    }
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(ort);
}

QString TEingabeFilter::Begrenzt(const QString& text) const
{
    if (hoechstens_ <= 0)
        return text;
    const QTextCursor cursor = box_->textCursor();
    const int vorhanden = box_->document()->characterCount() - 1;
    const int ersetzt = cursor.selectionEnd() - cursor.selectionStart();
    const int platz = hoechstens_ - (vorhanden - ersetzt);
    return platz <= 0 ? QString() : text.left(platz);
}

void TEingabeFilter::Weiterreichen(QEvent* ersatz)
{
    weiterreichen_ = true;
    QCoreApplication::sendEvent(box_, ersatz);
    weiterreichen_ = false;
}
