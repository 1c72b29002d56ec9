/*
 * Starts the program as a child process and judges it by how it ended, its exit status and what it
 * wrote to both output streams. A data row supplies the arguments and extra environment entries;
 * Leer turns the entries into a nearly empty environment, Starten runs the program in it and
 * returns a TLauf, and the test compares that with the answer the row expects. The second test
 * sends standard output to a device that refuses writes.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

// The window program started as a user starts it from a terminal, with no display
// at hand: --help and --version answer without one, everything else ends with a
// message and status 1, never with an abort.
class TAufrufTest : public QObject {
    Q_OBJECT

private slots:
    void ohneAnzeige_data();
    void ohneAnzeige();
    void ausgabeVoll_data();
    void ausgabeVoll();
};

namespace {

const QString Programm = QStringLiteral(KNOBELKAEFIG);
// PROJEKTVERSION must be a string literal, as it is joined with its neighbours at compile time.
// The test compares the whole output with this line, so test and program must be built with the
// same version.
const QByteArray Versionszeile = QByteArrayLiteral("knobelkaefig (Knobelkäfig) " PROJEKTVERSION "\n");
const QByteArray Hilfeanfang = QByteArrayLiteral("Aufruf: knobelkaefig [OPTION]\n");
const QByteArray OhneOberflaeche = QByteArrayLiteral("knobelkaefig: Das Fenster lässt sich nicht öffnen");

// An environment without a display and without a chosen Qt platform; only the
// sanitizers' settings of a sanitizer build are passed on.
QProcessEnvironment Leer(const QStringList& dazu)
{
    // Starts empty instead of copying the caller's environment, so DISPLAY, WAYLAND_DISPLAY or
    // QT_QPA_PLATFORM of the running session cannot decide the result.
    QProcessEnvironment umgebung;
    const QProcessEnvironment hier = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (hier.contains(QLatin1String(name)))
            umgebung.insert(QLatin1String(name), hier.value(QLatin1String(name)));
    // Splits at the first equals sign, so a value may hold further ones: "DISPLAY=:4711" gives the
    // name DISPLAY and the value ":4711".
    for (const QString& eintrag : dazu)
        umgebung.insert(eintrag.section(u'=', 0, 0), eintrag.section(u'=', 1));
    return umgebung;
}

struct TLauf {
    // The defaults describe a run that did not finish, so a caller's comparison with NormalExit
    // fails for it.
    QProcess::ExitStatus art = QProcess::CrashExit;
    int status = -1;
    QByteArray ausgabe;
    QByteArray fehler;
};

TLauf Starten(const QStringList& argumente, const QProcessEnvironment& umgebung, const QString& ausgabeDatei = {})
{
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    if (!ausgabeDatei.isEmpty())
        prozess.setStandardOutputFile(ausgabeDatei);
    prozess.start(Programm, argumente);
    TLauf lauf;
    // False after a minute without an end, and also when the program could not be started; both
    // return the defaults. Killing and waiting again ends the child before prozess is destroyed.
    if (!prozess.waitForFinished(60000)) {
        prozess.kill();
        prozess.waitForFinished();
        return lauf;
    }
    lauf.art = prozess.exitStatus();
    lauf.status = prozess.exitCode();
    lauf.ausgabe = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    return lauf;
}

enum class TAntwort { Hilfe, Version, KeineOberflaeche };

}  // namespace

void TAufrufTest::ohneAnzeige_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<int>("antwort");

    const auto hilfe = int(TAntwort::Hilfe);
    const auto version = int(TAntwort::Version);
    const auto keine = int(TAntwort::KeineOberflaeche);
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << hilfe;
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << version;
    QTest::newRow("the first of them counts") << QStringList{"--help", "--version"} << QStringList{} << hilfe;
    QTest::newRow("after other arguments") << QStringList{"-x", "datei", "--version", "--help"} << QStringList{}
                                           << version;
    QTest::newRow("with a display set") << QStringList{"--version"} << QStringList{"DISPLAY=:4711"} << version;
    QTest::newRow("no arguments") << QStringList{} << QStringList{} << keine;
    // None of these is the exact spelling --help, so they count like no option and the window is
    // attempted.
    QTest::newRow("other arguments are ignored") << QStringList{"-h", "--hilfe", "--help=1", "datei"}
                                                 << QStringList{} << keine;
    QTest::newRow("no X server at DISPLAY") << QStringList{} << QStringList{"DISPLAY=:4711"} << keine;
    // A relative Wayland socket name is looked up in XDG_RUNTIME_DIR, so the row sets both to get
    // as far as the failing connection.
    QTest::newRow("no Wayland server at WAYLAND_DISPLAY")
        << QStringList{} << QStringList{"WAYLAND_DISPLAY=nichtda-4711", "XDG_RUNTIME_DIR=/tmp"} << keine;
    QTest::newRow("xcb chosen, no DISPLAY") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb"} << keine;
    QTest::newRow("platform plugin missing") << QStringList{} << QStringList{"QT_QPA_PLATFORM=nichtda"} << keine;
    QTest::newRow("platform plugin missing, -platform") << QStringList{"-platform", "nichtda"} << QStringList{}
                                                        << keine;
}

void TAufrufTest::ohneAnzeige()
{
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, umgebung);
    QFETCH(int, antwort);

    const TLauf lauf = Starten(argumente, Leer(umgebung));
    // Comes first because an exit code has a meaning just for a normal exit; an abort shows here
    // as CrashExit.
    QCOMPARE(lauf.art, QProcess::NormalExit);
    switch (TAntwort(antwort)) {
    case TAntwort::Hilfe:
        QCOMPARE(lauf.status, 0);
        QVERIFY2(lauf.ausgabe.startsWith(Hilfeanfang), lauf.ausgabe.constData());
        // The options as help2man finds them: indented by two blanks.
        QVERIFY(lauf.ausgabe.contains("\n  --help "));
        QVERIFY(lauf.ausgabe.contains("\n  --version "));
        QVERIFY(lauf.ausgabe.endsWith('\n'));
        QCOMPARE(lauf.fehler, QByteArray());
        break;
    case TAntwort::Version:
        QCOMPARE(lauf.status, 0);
        QCOMPARE(lauf.ausgabe, Versionszeile);
        QCOMPARE(lauf.fehler, QByteArray());
        break;
    case TAntwort::KeineOberflaeche:
        QCOMPARE(lauf.status, 1);
        QCOMPARE(lauf.ausgabe, QByteArray());
        // Searched for within the text, since Qt may write messages of its own to the same stream.
        QVERIFY2(lauf.fehler.contains(OhneOberflaeche), lauf.fehler.constData());
        QVERIFY(lauf.fehler.endsWith('\n'));
        break;
    }
}

// An answer that cannot be written is reported, not lost.
void TAufrufTest::ausgabeVoll_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("--version") << QStringLiteral("--version");
}

void TAufrufTest::ausgabeVoll()
{
    QFETCH(QString, option);
    // On Linux, writes to this device fail as if the disk were full; elsewhere it may not exist,
    // and the test is skipped.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full here");
    const TLauf lauf = Starten({option}, Leer({}), QStringLiteral("/dev/full"));
    QCOMPARE(lauf.art, QProcess::NormalExit);
    QCOMPARE(lauf.status, 1);
    QCOMPARE(lauf.fehler, QByteArrayLiteral("knobelkaefig: Die Standardausgabe kann nicht geschrieben werden.\n"));
}

// Creates a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(TAufrufTest)
#include "tst_aufruf.moc"
