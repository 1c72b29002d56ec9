/*
 * Turns a puzzle drawing into HTML or plain text and sets up the read-only box that shows it.
 * BildHtml and BildText walk the same lines, but only the HTML carries the marks. BildHoeheSetzen
 * measures with the box's own font, so it belongs after BildBox has set that font.
 */
#include "Bildtext.h"

#include <QFont>
#include <QTextEdit>
#include <algorithm>

QString BildHtml(const std::vector<TBildzeile>& bild)
{
    // Dark text on light yellow whatever the scheme, so that the mark stays
    // readable under a dark one too.
    const QString anfang = QStringLiteral(
        "<span style=\"background-color:#ffe58a; color:#000000; font-weight:bold; text-decoration:underline\">");
    QString html = QStringLiteral("<pre style=\"font-family:'DejaVu Sans Mono',monospace\">");
    for (std::size_t z = 0; z < bild.size(); ++z) {
        if (z > 0)
            html += u'\n';
        const std::u32string& zeichen = bild[z].Text;
        int i = 0;
        // Ranges are half-open, count code points and must ascend; i is the end of what is already
        // written. For "12345" with (1,3) and (2,4), "1" is plain and "23" marked, the second
        // range is skipped because 2 < 3, and "45" follows plain.
        for (const auto& [von, bis] : bild[z].Markiert) {
            if (von < i)
                continue;
            html += QString::fromStdU32String(zeichen.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(von - i))).toHtmlEscaped();
            html += anfang
                    + QString::fromStdU32String(zeichen.substr(static_cast<std::size_t>(von), static_cast<std::size_t>(bis - von))).toHtmlEscaped()
                    + QStringLiteral("</span>");
            i = bis;
        }
        // Also keeps substr from throwing when the last range ends beyond the text.
        if (static_cast<std::size_t>(i) < zeichen.size())
            html += QString::fromStdU32String(zeichen.substr(static_cast<std::size_t>(i))).toHtmlEscaped();
    }
    return html + QStringLiteral("</pre>");
}

QString BildText(const std::vector<TBildzeile>& bild)
{
    QStringList zeilen;
    for (const TBildzeile& zeile : bild)
        zeilen.append(QString::fromStdU32String(zeile.Text));
    return zeilen.join(u'\n');
}

QTextEdit* BildBox(QWidget* parent, const QString& name, const QString& zugang)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(zugang);
    box->setReadOnly(true);
    box->setLineWrapMode(QTextEdit::NoWrap);
    box->setTabChangesFocus(true);
    // Must follow setReadOnly, which sets interaction flags of its own.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont schrift(QStringLiteral("DejaVu Sans Mono"));
    schrift.setStyleHint(QFont::TypeWriter);
    box->setFont(schrift);
    return box;
}

void BildHoeheSetzen(QTextEdit* box, int zeilen)
{
    const int rand = 2 * box->frameWidth() + static_cast<int>(2 * box->document()->documentMargin()) + 4;
    // An empty drawing still gets the height of one line.
    box->setFixedHeight(std::max(zeilen, 1) * box->fontMetrics().lineSpacing() + rand);
}
