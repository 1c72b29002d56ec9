#pragma once

#include <QPlainTextEdit>

class QMimeData;

// A multi-line input box whose alignment is both shown and told to assistive
// technology. A plain text box lays out its lines by the document's default
// option, while assistive technology reads the alignment of each paragraph's
// format ("text-align"); the box keeps the two alike: Ausrichten sets both, and
// every new paragraph takes the format of the one it splits, whether it comes
// from Enter or from pasted or dropped text.
class TEingabebox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TEingabebox(QWidget* parent);

    // Aligns every line. Not an edit of the text: it leaves no step to undo that
    // would part the shown and the told alignment, and like the change of
    // alignment of the original's boxes it ends the box's undo history.
    void Ausrichten(Qt::Alignment ausrichtung);

protected:
    void keyPressEvent(QKeyEvent* taste) override;
    // Pasted or dropped text arrives as plain text in the format of the
    // paragraph at the cursor.
    void insertFromMimeData(const QMimeData* quelle) override;

private:
    // Replaces the selection by the text, or inserts it at the cursor.
    void Einsetzen(const QString& text);
};
