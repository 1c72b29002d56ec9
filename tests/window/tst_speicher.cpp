#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

#include "Fensterhilfe.h"

// Every allocation of this test program goes through here: one larger than the
// limit fails as it would when the memory runs out. The limit is lifted unless a
// test sets it.
namespace {
std::atomic<std::size_t> Speichergrenze{std::numeric_limits<std::size_t>::max()};

void* Anfordern(std::size_t groesse)
{
    if (groesse > Speichergrenze.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    if (void* p = std::malloc(groesse == 0 ? 1 : groesse))
        return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t groesse) { return Anfordern(groesse); }
void* operator new[](std::size_t groesse) { return Anfordern(groesse); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The forms without exceptions (Qt's JSON reader uses them, for the offscreen
// screen's configuration) take the same road, so that each block is freed by
// the allocator that gave it.
void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept
{
    try {
        return Anfordern(groesse);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t groesse, const std::nothrow_t& ohne) noexcept { return operator new(groesse, ohne); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// The solve command when the memory runs out: an error dialog in German, and the
// window carries on.
class TSpeicherTest : public QObject {
    Q_OBJECT

private slots:
    void speichermangelImLauf();
};

void TSpeicherTest::speichermangelImLauf()
{
    const auto fenster = FensterOeffnen();
    QVERIFY(fenster);
    auto* summanden = Teil<QPlainTextEdit>(fenster.get(), "SummandenEingabe");
    auto* summe = Teil<QPlainTextEdit>(fenster.get(), "EditS");
    auto* ausgabe = Teil<TAusgabe>(fenster.get(), "Ausgabe");
    auto* knopf = Teil<QPushButton>(fenster.get(), "Button1");
    QVERIFY(summanden && summe && ausgabe && knopf);

    // ABCDEFGHIJ = ABCDEFGHIJ keeps 3,265,920 solutions, tens of megabytes: with
    // no block above 4 MB to be had, the search runs out of memory.
    summanden->setPlainText(QStringLiteral("ABCDEFGHIJ"));
    summe->setPlainText(QStringLiteral("ABCDEFGHIJ"));
    {
        TDialogWaechter waechter;
        Speichergrenze = 4 << 20;
        QTest::mouseClick(knopf, Qt::LeftButton);
        Speichergrenze = std::numeric_limits<std::size_t>::max();
        QTRY_COMPARE(waechter.gesehen.size(), 1);
        QCOMPARE(waechter.gesehen.first().text, QStringLiteral("Der Speicher reicht nicht für diese Aufgabe."));
        QCOMPARE(waechter.gesehen.first().symbol, QMessageBox::Critical);
    }
    QVERIFY(!fenster->LaufAktiv());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(ausgabe->zeilenzahl(), 0);

    // The window carries on: the next puzzle solves as usual.
    summanden->setPlainText(QStringLiteral("SEND\nMORE"));
    summe->setPlainText(QStringLiteral("MONEY"));
    TDialogWaechter waechter;
    QTest::mouseClick(knopf, Qt::LeftButton);
    QTRY_COMPARE(waechter.gesehen.size(), 1);
    QCOMPARE(waechter.gesehen.first().text, QStringLiteral("Fertig mit der Arbeit!\nEs gibt genau eine Lösung."));
    QVERIFY(AusgabeZeilen(ausgabe).contains(QStringLiteral("95671082")));
}

QTEST_MAIN(TSpeicherTest)
#include "tst_speicher.moc"
