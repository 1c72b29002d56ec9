#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the frame of a window of the given size goes on a screen whose free area
// (without panels and docks) is verfuegbar: its top-left corner. The frame is
// centred; along an axis where it does not fit, it starts at the area's left or
// top edge, so that the title bar and the controls at the top left stay on the
// screen and only the right or bottom part is cut off.
QPoint Fensterlage(const QRect& verfuegbar, const QSize& rahmen);

// The size of a window that wants wunsch on a screen whose free area is
// verfuegbar, when its frame adds zugabe to it (title bar and borders): wunsch,
// or along an axis where the frame would not fit, what is left of the area.
QSize Fenstergroesse(const QRect& verfuegbar, const QSize& wunsch, const QSize& zugabe);

// Fits a window to the free area of its screen (large fonts on a small screen):
// at once, with the frame as far as it is known, and once more when the window
// manager has put its frame around the shown window. The window gets
// Fenstergroesse() of its wish, fixed or as its size, and Fensterlage(); what does
// not fit, its content must scroll. Later moves are the user's.
class TEinpassung : public QObject {
public:
    // fest: the window cannot be resized, so its size is fixed to what fits.
    TEinpassung(QWidget* fenster, QSize wunsch, bool fest);

    void einpassen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* fenster_;
    QSize wunsch_;
    bool fest_;
    bool rahmenGeprueft_ = false;
};
