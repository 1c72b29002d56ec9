/*
 * Runs the built program as a child process and judges it by exit status, standard output,
 * standard error and the PDF it leaves behind. Both data-driven tests go through Starten, which
 * gives the child an environment built from nothing by Leer and hands back a TLauf. initTestCase
 * must run first, since it fills the temporary folder with the puzzle files that the rows of
 * pdf_data name. A row holds arguments and expected results, and the test function of the same
 * name checks them one after the other.
 */
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// zahlenraetsel started as from a terminal with no display at hand: --help and
// --version answer without one, --pdf writes the puzzle and its solution
// without one, and the window itself ends with a message and status 1.
class TRaetselAufrufTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls a slot ending in _data first and then runs the slot without that ending once
    // for each row.
    void ohneAnzeige_data();
    void ohneAnzeige();
    void pdf_data();
    void pdf();

private:
    // Holds the inputs and the PDFs written from them, and is deleted with the test object. The
    // rows of pdf_data each name a different output, so a file left by one row cannot be mistaken
    // for another's.
    QTemporaryDir ordner_;
};

namespace {

// The macro must expand to a quoted string, since QStringLiteral joins it to a literal prefix.
const QString Programm = QStringLiteral(ZAHLENRAETSEL);

// An environment without a display and without a chosen Qt platform; only the
// sanitizers' settings of a sanitizer build are passed on.
QProcessEnvironment Leer(const QStringList& dazu = {})
{
    QProcessEnvironment umgebung;
    const QProcessEnvironment hier = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (hier.contains(QLatin1String(name)))
            umgebung.insert(QLatin1String(name), hier.value(QLatin1String(name)));
    // Set before the row's own entries, so that an entry for the same name would replace it.
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // Splits at the first equals sign only: "DISPLAY=:4711" gives the name DISPLAY and the value
    // :4711, and further equals signs would stay in the value.
    for (const QString& eintrag : dazu)
        umgebung.insert(eintrag.section(u'=', 0, 0), eintrag.section(u'=', 1));
    return umgebung;
}

// The defaults describe a run that did not end by itself, so a result returned early fails the
// comparison with NormalExit in both tests.
struct TLauf {
    QProcess::ExitStatus art = QProcess::CrashExit;
    int status = -1;
    QByteArray ausgabe;
    QByteArray fehler;
};

TLauf Starten(const QStringList& argumente, const QProcessEnvironment& umgebung = Leer())
{
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.start(Programm, argumente);
    TLauf lauf;
    // Also false when the program could not be started. The limit is one minute; after kill() the
    // second wait lets the child end before the QProcess is destroyed.
    if (!prozess.waitForFinished(60000)) {
        prozess.kill();
        prozess.waitForFinished();
        return lauf;
    }
    lauf.art = prozess.exitStatus();
    lauf.status = prozess.exitCode();
    // QProcess collects both channels while it waits, so they can be read in full after the end.
    lauf.ausgabe = prozess.readAllStandardOutput();
    lauf.fehler = prozess.readAllStandardError();
    return lauf;
}

// The number of pages of a PDF as Qt writes it: its page objects.
int Seitenzahl(const QByteArray& pdf)
{
    // The lookahead leaves out the page tree: "/Type /Page" counts, "/Type /Pages" does not.
    // Latin-1 turns each byte into one character, so binary streams in the file do no harm to the
    // search.
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(seite));
}

}  // namespace

void TRaetselAufrufTest::initTestCase()
{
    QVERIFY(ordner_.isValid());
    // The file is closed when the lambda returns, so its contents are on disk before a child
    // process reads them.
    const auto schreiben = [this](const char* name, const QByteArray& inhalt) {
        QFile datei(ordner_.filePath(QString::fromLatin1(name)));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    };
    schreiben("janko.txt", "ABC + DDE = FCF\n +     +     +\nCB  + BGE = BCA\n =     =     =\nAEE + CBG = DGAE\n");
    schreiben("division.txt", " WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n");
    // The middle dot as its two UTF-8 bytes. The blank after \xb7 ends the escape; a letter such
    // as B there would be read as another hex digit.
    schreiben("multiplikation.txt", "ABC \xc2\xb7 BA\n    DEB\n     FDA\n    ----\n    GAHA\n");
    // A + B = C and C + A = B together give A = 0 and so B = C, which letters with different
    // digits cannot meet.
    schreiben("keine.txt", "A + B = C\n+ + +\nC + A = B\n= = =\nB + C = AA\n");
    schreiben("mehrere.txt", "AB + C = DE\n+ + +\nF + G = H\n= = =\n?? + ? = ??\n");
    schreiben("gleichungen.txt", "ABB:C=DB\nE*A=C; FC:GA=B\n");
    schreiben("produkt.txt", "GELD·AN=JANIC\n");
    // The second line has two plus signs where janko.txt has three.
    schreiben("kaputt.txt", "ABC + DDE = FCF\n +     +\nCB  + BGE = BCA\n");
    // The byte E4 opens a three-byte sequence in UTF-8, and the blank after it cannot continue
    // one.
    schreiben("latin1.txt", "\xe4 + B = C\n");
}

void TRaetselAufrufTest::ohneAnzeige_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("ausgabe");  // how standard output begins
    // Searched for at any position; an empty value is found in any text.
    QTest::addColumn<QByteArray>("fehler");   // how standard error begins

    const QByteArray hilfe = QByteArrayLiteral("Aufruf: zahlenraetsel [OPTION] [DATEI]\n"
                                               "  oder: zahlenraetsel --pdf AUSGABE DATEI\n");
    const QByteArray version = QByteArrayLiteral("zahlenraetsel (Knobelkäfig) " PROJEKTVERSION "\n");
    const QByteArray keine = QByteArrayLiteral("zahlenraetsel: Das Fenster lässt sich nicht öffnen");
    QTest::newRow("--help") << QStringList{"--help"} << QStringList{} << 0 << hilfe << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << QStringList{} << 0 << version << QByteArray();
    // --help wins although the arguments after it ask for a PDF.
    QTest::newRow("--help before --pdf") << QStringList{"--help", "--pdf", "a.pdf", "b.txt"} << QStringList{} << 0
                                         << hilfe << QByteArray();
    QTest::newRow("window without display") << QStringList{} << QStringList{} << 1 << QByteArray() << keine;
    QTest::newRow("window with a file, no X server") << QStringList{"datei.txt"} << QStringList{"DISPLAY=:4711"} << 1
                                                     << QByteArray() << keine;
}

void TRaetselAufrufTest::ohneAnzeige()
{
    QFETCH(QStringList, argumente);
    QFETCH(QStringList, umgebung);
    QFETCH(int, status);
    QFETCH(QByteArray, ausgabe);
    QFETCH(QByteArray, fehler);
    const TLauf lauf = Starten(argumente, Leer(umgebung));
    // Compared before the status, because an exit code means something only after a normal exit.
    QCOMPARE(lauf.art, QProcess::NormalExit);
    QCOMPARE(lauf.status, status);
    QVERIFY2(lauf.ausgabe.startsWith(ausgabe), lauf.ausgabe.constData());
    // Every text starts with an empty prefix, so a row that expects no output needs this check of
    // its own.
    if (ausgabe.isEmpty())
        QVERIFY(lauf.ausgabe.isEmpty());
    // Qt's own warnings on the platform may come first.
    QVERIFY2(lauf.fehler.contains(fehler), lauf.fehler.constData());
    // value(0) gives an empty string for the row without arguments, where plain indexing would be
    // out of range.
    if (argumente.value(0) == QStringLiteral("--help")) {
        // help2man reads the options from lines indented by two blanks.
        QVERIFY(lauf.ausgabe.contains("\n  --pdf AUSGABE DATEI  "));
        QVERIFY(lauf.ausgabe.contains("\n  --version  "));
    }
}

void TRaetselAufrufTest::pdf_data()
{
    QTest::addColumn<QStringList>("argumente");  // "@" stands for the test's folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fehler");         // a pattern for standard error

    QTest::newRow("grid") << QStringList{"--pdf", "@/janko.pdf", "@/janko.txt"} << 0 << "^$";
    // Here --pdf stands at index 1 and its output at index 2, which is why pdf() looks for the
    // option's position.
    QTest::newRow("division, file first") << QStringList{"@/division.txt", "--pdf", "@/division.pdf"} << 0 << "^$";
    QTest::newRow("multiplication") << QStringList{"--pdf", "@/mult.pdf", "@/multiplikation.txt"} << 0 << "^$";
    QTest::newRow("no solution") << QStringList{"--pdf", "@/keine.pdf", "@/keine.txt"} << 0 << "^$";
    QTest::newRow("several solutions") << QStringList{"--pdf", "@/mehrere.pdf", "@/mehrere.txt"} << 0 << "^$";
    QTest::newRow("equations") << QStringList{"--pdf", "@/gleichungen.pdf", "@/gleichungen.txt"} << 0 << "^$";
    QTest::newRow("equations, several solutions") << QStringList{"--pdf", "@/produkt.pdf", "@/produkt.txt"} << 0
                                                  << "^$";
    QTest::newRow("no puzzle") << QStringList{"--pdf", "@/kaputt.pdf", "@/kaputt.txt"} << 1
                               << "^zahlenraetsel: .*kaputt\\.txt: Zeile \\d+, Spalte \\d+: ";
    QTest::newRow("not UTF-8") << QStringList{"--pdf", "@/latin1.pdf", "@/latin1.txt"} << 1
                               << "^zahlenraetsel: .*latin1\\.txt: kein Text in UTF-8\n$";
    // The reasons in German, whatever the system's language.
    QTest::newRow("file missing") << QStringList{"--pdf", "@/fehlt.pdf", "@/fehlt.txt"} << 1
                                  << "^zahlenraetsel: .*fehlt\\.txt: es gibt sie nicht\n$";
    QTest::newRow("input a folder") << QStringList{"--pdf", "@/ordner.pdf", "@"} << 1
                                    << "^zahlenraetsel: .*: sie ist ein Verzeichnis\n$";
    QTest::newRow("output not writable") << QStringList{"--pdf", "@/kein/ordner.pdf", "@/janko.txt"} << 1
                                         << "^zahlenraetsel: .*ordner\\.pdf: den Ordner „.*kein“ gibt es nicht\n$";
    // Status 2 goes with incomplete arguments, status 1 with a file that cannot be read,
    // understood or written.
    QTest::newRow("no puzzle file") << QStringList{"--pdf", "@/allein.pdf"} << 2
                                    << "^zahlenraetsel: --pdf braucht AUSGABE und DATEI";
    QTest::newRow("nothing after --pdf") << QStringList{"--pdf"} << 2 << "^zahlenraetsel: --pdf braucht";
}

void TRaetselAufrufTest::pdf()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, fehler);
    // Changes the copy that QFETCH made, which the later look-up of the output path uses as well.
    for (QString& argument : argumente)
        argument.replace(u'@', ordner_.path());
    const TLauf lauf = Starten(argumente);
    QCOMPARE(lauf.art, QProcess::NormalExit);
    QCOMPARE(lauf.status, status);
    // Qt's note that XDG_RUNTIME_DIR is unset is not the program's.
    QString meldungen = QString::fromUtf8(lauf.fehler);
    // Removes whole lines only. Without this a note in front would keep a pattern from matching,
    // as its ^ stands for the start of the entire text.
    meldungen.remove(QRegularExpression(QStringLiteral("QStandardPaths: [^\n]*\n")));
    QVERIFY2(meldungen.contains(QRegularExpression(fehler)), qPrintable(meldungen));
    QVERIFY(lauf.ausgabe.isEmpty());

    const qsizetype pdf = argumente.indexOf(QStringLiteral("--pdf"));
    // Empty when nothing follows --pdf, as in the last row; the check for a leftover file is then
    // passed over.
    const QString ausgabe = argumente.value(pdf + 1);
    // A failed run must not leave an output file behind.
    if (status != 0) {
        QVERIFY(ausgabe.isEmpty() || !QFile::exists(ausgabe));
        return;
    }
    QFile datei(ausgabe);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    QVERIFY(inhalt.startsWith("%PDF-1."));
    // Header and end mark together show that the file was written to its end; trimmed() drops the
    // line break after the mark.
    QVERIFY(inhalt.trimmed().endsWith("%%EOF"));
    // The puzzle as the reader gets it, then the solution, then the explanation
    // on a page or more of its own.
    QVERIFY2(Seitenzahl(inhalt) >= 3, qPrintable(QString::number(Seitenzahl(inhalt))));
}

// Uses a QCoreApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TRaetselAufrufTest)
#include "tst_aufruf.moc"
