#include <QtTest>

class TPlatzhalter : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TPlatzhalter)
#include "tst_ausgabe.moc"
