#include "Fensterlage.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint Fensterlage(const QRect& verfuegbar, const QSize& rahmen)
{
    const auto achse = [](int anfang, int platz, int laenge) { return anfang + std::max(0, (platz - laenge) / 2); };
    return {achse(verfuegbar.left(), verfuegbar.width(), rahmen.width()),
            achse(verfuegbar.top(), verfuegbar.height(), rahmen.height())};
}

QSize Fenstergroesse(const QRect& verfuegbar, const QSize& wunsch, const QSize& zugabe)
{
    return wunsch.boundedTo((verfuegbar.size() - zugabe).expandedTo(QSize(1, 1)));
}

TEinpassung::TEinpassung(QWidget* fenster, QSize wunsch, bool fest)
    : QObject(fenster), fenster_(fenster), wunsch_(wunsch), fest_(fest)
{
    fenster_->installEventFilter(this);
    einpassen();
}

void TEinpassung::einpassen()
{
    const QScreen* bildschirm = fenster_->screen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    const QSize zugabe = fenster_->frameGeometry().size() - fenster_->size();
    const QSize groesse = Fenstergroesse(frei, wunsch_, zugabe);
    if (fest_)
        fenster_->setFixedSize(groesse);
    else
        fenster_->resize(groesse);
    // move() places the frame's corner, which keeps the title bar on the screen
    // even while the frame is not known yet.
    fenster_->move(Fensterlage(frei, groesse + zugabe));
}

bool TEinpassung::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The first time the shown window has a frame around it (at once on some
    // platforms, with a move on others): if the frame reaches past the free
    // area, the window is fitted once more.
    const bool gezeigtOderBewegt = ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Move;
    if (objekt == fenster_ && gezeigtOderBewegt && !rahmenGeprueft_ && fenster_->isVisible()
        && fenster_->frameGeometry() != fenster_->geometry()) {
        rahmenGeprueft_ = true;
        if (const QScreen* bildschirm = fenster_->screen())
            if (!bildschirm->availableGeometry().contains(fenster_->frameGeometry()))
                einpassen();
    }
    return QObject::eventFilter(objekt, ereignis);
}
