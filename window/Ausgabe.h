#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QStringList>
#include <compare>
#include <memory>

class QAction;
class QWheelEvent;

// Source of the lines that the output view shows. Zeile(i) is asked only for
// the lines on screen, the selection and the copy, so a source can generate its
// lines on demand instead of holding the text.
class TZeilenQuelle {
public:
    virtual ~TZeilenQuelle() = default;
    virtual qsizetype Zeilenzahl() const = 0;
    virtual QString Zeile(qsizetype i) const = 0;
};

// A source over a fixed list of lines, for small contents.
class TTextZeilen : public TZeilenQuelle {
public:
    explicit TTextZeilen(QStringList zeilen) : zeilen_(std::move(zeilen)) {}
    qsizetype Zeilenzahl() const override { return zeilen_.size(); }
    QString Zeile(qsizetype i) const override { return zeilen_.at(i); }

private:
    QStringList zeilen_;
};

// Read-only, monospaced, multi-line text view that draws only the visible lines
// of its source. The view keeps the first line on top as a 64-bit line number;
// the vertical scroll bar counts lines (not pixels) as long as the first-line
// positions fit its int range, and beyond that each of its steps stands for
// the same number of lines, so the bar still spans the whole content while its
// arrows, page areas, the keys and the wheel move by single lines and pages.
// The horizontal scroll bar counts pixels.
// A position in the text is a line and a column (0 to the line's length); the
// selection runs from the anchor to the cursor, the user sets it with the mouse
// (drag, Shift+click, double-click for a word) or the keyboard (Shift with the
// movement keys, Ctrl+A) and copies it with Ctrl+C or the context menu.
// Texts built from the selection are capped at kopiergrenze() characters, so
// copying "all" of a huge report cannot exhaust memory; copy() then puts the
// whole lines that fit on the clipboard and tells the user in a message box.
class TAusgabe : public QAbstractScrollArea {
    Q_OBJECT
public:
    struct TStelle {
        qsizetype zeile = 0;
        qsizetype spalte = 0;
        friend bool operator==(const TStelle&, const TStelle&) = default;
        friend auto operator<=>(const TStelle&, const TStelle&) = default;
    };

    static constexpr qsizetype StandardKopiergrenze = 32 * 1024 * 1024;

    explicit TAusgabe(QWidget* parent = nullptr);

    // Replaces the content, scrolls to the top and clears the selection.
    void setQuelle(std::shared_ptr<const TZeilenQuelle> quelle);
    // Shows the lines of text (split at line breaks) as the content.
    void setPlainText(const QString& text);
    void clear();

    qsizetype zeilenzahl() const;
    QString zeile(qsizetype i) const;
    // All lines joined by '\n', at most kopiergrenze() characters (whole lines).
    QString toPlainText() const;
    // The selected text, lines joined by '\n', at most kopiergrenze() characters.
    QString selectedText() const;
    bool hasSelectedText() const { return anker_ != cursor_; }
    void selectAll();
    // Puts selectedText() on the clipboard; a message box says when it was cut short.
    void copy() const;

    qsizetype kopiergrenze() const { return kopiergrenze_; }
    void setKopiergrenze(qsizetype zeichen) { kopiergrenze_ = zeichen; }

    TStelle cursorStelle() const { return cursor_; }
    TStelle ankerStelle() const { return anker_; }
    // The first line at the top of the view and the number of lines that fit whole.
    qsizetype ersteSichtbareZeile() const;
    qsizetype sichtbareZeilen() const;
    // The cell of the character at (zeile, spalte) in viewport coordinates.
    QRect zeichenRechteck(qsizetype zeile, qsizetype spalte) const;
    // The position nearest to a point of the viewport; points above or below the
    // lines on screen give lines above or below them.
    TStelle stelleBei(QPoint punkt) const;
    // Selects from anker to cursor (both clamped to the text) and scrolls the cursor into view.
    void setAuswahl(TStelle anker, TStelle cursor);

    QAction* kopierenAktion() const { return kopieren_; }
    QAction* allesMarkierenAktion() const { return allesMarkieren_; }

signals:
    void auswahlGeaendert();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void createAktionen();
    void AktionenNachfuehren();
    void ZugangAuswahlMelden();
    void ZugangSichtMelden();
    QString Ausschnitt(TStelle von, TStelle bis, qsizetype* fehlendeZeilen) const;
    void Leeren();
    void BereicheSetzen();
    qsizetype LetzteErste() const;
    int Balkenwert(qsizetype erste) const;
    void ErsteSetzen(qsizetype erste);
    void BalkenStellen();
    void BalkenBewegt(int wert);
    void BalkenAktion(int aktion);
    bool RadInZeilen(QWheelEvent* event);
    void BreiteNachfuehren(qsizetype von, qsizetype bis);
    qsizetype Zeilenhoehe() const;
    int SpaltenX(const QString& text, qsizetype spalte) const;
    TStelle Begrenzt(TStelle stelle) const;
    qsizetype Zeilenlaenge(qsizetype zeile) const;
    void CursorSetzen(TStelle stelle, bool markieren);
    void CursorSichtbarMachen();
    void ZiehenFortsetzen(QPoint punkt);

    std::shared_ptr<const TZeilenQuelle> quelle_;
    qsizetype zeilenzahl_ = 0;
    qsizetype erste_ = 0;    // first line on top
    qsizetype schritt_ = 1;  // lines per step of the vertical scroll bar
    bool balkenStellen_ = false;  // the view itself moves the vertical scroll bar
    double radRest_ = 0;     // wheel turn not yet scrolled, in lines
    TStelle anker_;
    TStelle cursor_;
    int breite_ = 0;  // widest line seen so far, in pixels
    qsizetype kopiergrenze_ = StandardKopiergrenze;
    bool ziehen_ = false;
    QPoint ziehPunkt_;
    QBasicTimer ziehTimer_;
    QAction* kopieren_ = nullptr;
    QAction* allesMarkieren_ = nullptr;
};
