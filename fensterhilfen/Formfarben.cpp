#include "Formfarben.h"

#include <QColor>

QPalette Formfarben()
{
    // The shades of the frames and scroll bars follow from a light grey button;
    // this sets the text roles too, black and, when disabled, dark grey.
    QPalette farben(QColor(0xef, 0xef, 0xef), Qt::white);
    for (const QPalette::ColorGroup gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        farben.setColor(gruppe, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        farben.setColor(gruppe, QPalette::HighlightedText, Qt::white);
        farben.setColor(gruppe, QPalette::Link, Qt::blue);
        farben.setColor(gruppe, QPalette::LinkVisited, Qt::darkMagenta);
        farben.setColor(gruppe, QPalette::ToolTipBase, QColor(0xff, 0xff, 0xdc));
        farben.setColor(gruppe, QPalette::ToolTipText, Qt::black);
        farben.setColor(gruppe, QPalette::PlaceholderText, Qt::darkGray);
    }
    return farben;
}
