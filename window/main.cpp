#include <QApplication>

#include "AlfaLoeser.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TAlphametic fenster;
    fenster.show();
    return QApplication::exec();
}
