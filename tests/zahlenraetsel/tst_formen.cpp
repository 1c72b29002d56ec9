/*
 * Checks that the window's text forms survive being written and read: grids, rule fields,
 * equations, the choice of page for a file, and the lines prepared for printing. Most checks are
 * table-driven: a function ending in _data declares columns and rows, and Qt Test then runs the
 * slot of the matching name once for each row. Felder turns compact strings into grid fields for
 * the grid checks, and RegelnPruefen compares parsed rules for both the base 10 and the other-base
 * tables. Expected failures are encoded in the same string column as expected results, with a
 * leading "!" followed by the position.
 */
#include <QtTest>

#include "Druckbild.h"
#include "Gitterform.h"
#include "Gleichungstext.h"
#include "Regeltext.h"
#include "Text.h"
#include "Zahlenraetsel.h"

// The text forms of the window that it reads and writes itself: the grid
// page's five lines, the rule fields, and the equations' page.
class TFormenTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object and pairs them by name, so a test and its
    // _data function must be renamed together. A slot without such a partner, like feldAnStelle,
    // runs once.
    void gitterHinUndZurueck_data();
    void gitterHinUndZurueck();
    void keinGitter_data();
    void keinGitter();
    void feldAnStelle();
    void regeln_data();
    void regeln();
    void regelnInBasis_data();
    void regelnInBasis();
    void gleichungen_data();
    void gleichungen();
    void seiteEinerDatei_data();
    void seiteEinerDatei();
    void druckbild_data();
    void druckbild();
};

namespace {

// Takes the nine cells row by row and the operators as strings of ASCII signs, one character per
// row or column. Both operator strings need at least three characters, because at() does not
// accept an index past the end.
TGitterFelder Felder(const QStringList& zellen, const QString& zeilen, const QString& spalten)
{
    const auto zeichen = [](QChar z) {
        switch (z.unicode()) {
        case u'-': return TRechenzeichen::Minus;
        case u'*': return TRechenzeichen::Mal;
        case u'/': return TRechenzeichen::Durch;
        // Any sign other than -, * and / becomes a plus, so a mistyped operator in a table row is
        // not reported here.
        default: return TRechenzeichen::Plus;
        }
    };
    TGitterFelder felder;
    // value() yields an empty string for an index past the end, so a list shorter than nine leaves
    // the remaining cells empty.
    for (int i = 0; i < 9; ++i)
        felder.Zellen[static_cast<std::size_t>(i)] = zellen.value(i).toStdU32String();
    for (int i = 0; i < 3; ++i) {
        felder.Zeilenzeichen[static_cast<std::size_t>(i)] = zeichen(zeilen.at(i));
        felder.Spaltenzeichen[static_cast<std::size_t>(i)] = zeichen(spalten.at(i));
    }
    return felder;
}

}  // namespace

void TFormenTest::gitterHinUndZurueck_data()
{
    // Columns must be declared before the first row, and each row streams its values in this
    // order. The types must match those in QFETCH; a plain literal such as "+++" is stored by Qt
    // Test as a QString.
    QTest::addColumn<QStringList>("zellen");
    QTest::addColumn<QString>("zeilen");
    QTest::addColumn<QString>("spalten");
    QTest::addColumn<QString>("text");  // the form written, "" when it is not fixed here

    // The columns are 3, 3 and 4 wide, so FCF gets an extra blank in front to end under DGAE. In
    // the column of even width the operator stands left of the middle: the third + is at character
    // 14, within characters 13 to 16.
    QTest::newRow("janko") << QStringList{"ABC", "DDE", "FCF", "CB", "BGE", "BCA", "AEE", "CBG", "DGAE"} << "+++"
                           << "+++"
                           << QStringLiteral("ABC + DDE =  FCF\n"
                                             " +     +     +\n"
                                             " CB + BGE =  BCA\n"
                                             " =     =     =\n"
                                             "AEE + CBG = DGAE\n");
    // The ASCII signs given to Felder come out as −, × and :, and " AB" and "C " lose their blanks
    // before the widths are taken, which leaves columns 2, 1 and 2 wide.
    QTest::newRow("every operator, blanks around cells")
        << QStringList{" AB", "C ", "DE", "F", "G", "H", "??", "?", "??"} << "-*/" << "/+-"
        << QStringLiteral("AB − C = DE\n"
                          ":    +   −\n"
                          " F × G =  H\n"
                          "=    =   =\n"
                          "?? : ? = ??\n");
    QTest::newRow("symbols beyond ASCII")
        << QStringList{"●▲■", "★★◆", "♥■♥", "■▲", "▲♣◆", "▲■●", "●◆◆", "■▲♣", "★♣●◆"} << "+++" << "+++" << "";
}

void TFormenTest::gitterHinUndZurueck()
{
    QFETCH(QStringList, zellen);
    QFETCH(QString, zeilen);
    QFETCH(QString, spalten);
    QFETCH(QString, text);
    const TGitterFelder felder = Felder(zellen, zeilen, spalten);
    const TGitterText gebildet = GitterTextBilden(felder);
    // An empty expectation skips only the comparison of the layout; the two readings below still
    // run for that row.
    if (!text.isEmpty())
        QCOMPARE(QString::fromStdU32String(gebildet.Text), text);

    // The engine's reader takes the form as the same 3 × 3 grid.
    const auto gelesen = GitterLesen(gebildet.Text);
    const auto* fehler = std::get_if<TRaetselfehler>(&gelesen);
    // The conditional keeps a null pointer from being dereferenced when the message is evaluated
    // although the check passes. On failure the macro returns from the test, so the std::get calls
    // below are reached only with a puzzle in the variant.
    QVERIFY2(!fehler, fehler ? qPrintable(QString::fromStdU32String(RaetselfehlerText(*fehler))) : "");
    QCOMPARE(std::get<TZahlenraetsel>(gelesen).Zeilen, 3);
    QCOMPARE(std::get<TZahlenraetsel>(gelesen).Spalten, 3);

    // And the window's own split gives back the fields, without the blanks.
    const std::optional<TGitterFelder> zurueck = GitterFelderLesen(gebildet.Text);
    QVERIFY(zurueck);
    // Compared with the trimmed input, since " AB" is written and read back as "AB".
    for (int i = 0; i < 9; ++i)
        QCOMPARE(QString::fromStdU32String(zurueck->Zellen[static_cast<std::size_t>(i)]), zellen.at(i).trimmed());
    QVERIFY(zurueck->Zeilenzeichen == felder.Zeilenzeichen);
    QVERIFY(zurueck->Spaltenzeichen == felder.Spaltenzeichen);
}

// Apart from the division, the rows are near misses of the five-line form A + B = C, + + +, D + E
// = F, = = =, G + H = I. They vary the number of lines, the signs in a line or the number of
// cells, so each rule of the form is tried separately.
void TFormenTest::keinGitter_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("four lines") << "A + B = C\n+ + +\nD + E = F\n= = =\n";
    QTest::newRow("six lines") << "A + B = C\n+ + +\nD + E = F\n= = =\nG + H = I\nJ\n";
    QTest::newRow("row without =") << "A + B + C\n+ + +\nD + E = F\n= = =\nG + H = I\n";
    QTest::newRow("two operators in a column line") << "A + B = C\n+ +\nD + E = F\n= = =\nG + H = I\n";
    QTest::newRow("a cell in the line of =") << "A + B = C\n+ + +\nD + E = F\n= X =\nG + H = I\n";
    QTest::newRow("four cells in a row") << "A + B = C D\n+ + +\nD + E = F\n= = =\nG + H = I\n";
    QTest::newRow("= in a column line") << "A + B = C\n+ = +\nD + E = F\n= = =\nG + H = I\n";
    QTest::newRow("a division") << " WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n";
}

void TFormenTest::keinGitter()
{
    QFETCH(QString, text);
    QVERIFY(!GitterFelderLesen(text.toStdU32String()));
}

void TFormenTest::feldAnStelle()
{
    // Every character of a cell or an operator leads to its field; a place
    // between fields to the field before it.
    const TGitterText text = GitterTextBilden(
        Felder({"ABC", "DDE", "FCF", "CB", "BGE", "BCA", "AEE", "CBG", "DGAE"}, "+++", "+++"));
    // The views point into text.Text, so text has to stay alive and unchanged while they are used.
    const std::vector<std::u32string_view> zeilen = TextZeilen(text.Text);
    for (std::size_t z = 0; z < 5; ++z)
        for (std::size_t s = 0; s < zeilen[z].size(); ++s) {
            const char32_t zeichen = zeilen[z][s];
            // FeldAn counts lines and columns from 1, while the loops count from 0.
            const int feld = FeldAn(text, z + 1, s + 1);
            if (zeichen == U' ' || zeichen == U'=')
                continue;
            QVERIFY2(feld >= 0, qPrintable(QStringLiteral("%1:%2").arg(z + 1).arg(s + 1)));
            // Fields 0 to 8 are the cells row by row, 9 to 11 the row operators and 12 to 14 the
            // column operators. All six operators here are +, so that one sign is enough to tell
            // the two groups apart.
            if (zeichen == U'+')
                QVERIFY(feld >= 9);
            else
                QVERIFY(feld < 9);
        }
    QCOMPARE(FeldAn(text, 1, 1), 0);    // the blank before the right-aligned ABC
    QCOMPARE(FeldAn(text, 3, 5), 10);   // the operator of row 2
    QCOMPARE(FeldAn(text, 3, 11), 4);   // the blank between BGE and "="
    QCOMPARE(FeldAn(text, 5, 17), 8);   // the last E of DGAE
    // The third + is character 14 of its line; column 15, just past the end, leads back to it.
    QCOMPARE(FeldAn(text, 2, 15), 14);  // the operator under the third column
    QCOMPARE(FeldAn(text, 4, 3), -1);   // the line of "=" has no fields
}

void TFormenTest::regeln_data()
{
    // In the expected text the part after "|" is the set of allowed digits in binary, with digit 0
    // rightmost; "alle" means the field set no restriction.
    QTest::addColumn<QString>("vorgaben");
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<QString>("erwartet");  // "X=d,..|bits" or "!Feld Spalte"

    QTest::newRow("empty") << "" << "" << "|alle";
    QTest::newRow("two fixed, comma and blank") << "W=9, E=4" << "" << "W=9,E=4|alle";
    QTest::newRow("blanks only between") << "  W=9   E=4 " << "" << "W=9,E=4|alle";
    QTest::newRow("non-ASCII symbol") << "Ö=0;★=7" << "" << "Ö=0,★=7|alle";
    QTest::newRow("range") << "" << "1-9" << "|1111111110";
    QTest::newRow("digit and range") << "" << "0,2-9" << "|1111111101";
    // Digits 0, 3, 4 and 5 set the bits 1 + 8 + 16 + 32 = 57, which is 0000111001 in ten places.
    QTest::newRow("blanks, en dash") << "" << " 0 , 3 – 5 " << "|0000111001";
    QTest::newRow("single digits") << "" << "7,1" << "|0010000010";
    // Blanks separate entries, so none may stand around "=". The column reported is where the
    // rejected entry begins, counted from 1.
    QTest::newRow("blanks around =") << "W = 9" << "" << "!Vorgaben 1";
    QTest::newRow("two digits") << "W=10" << "" << "!Vorgaben 1";
    // The second entry starts at character 6, after "A=1," and a blank; the whole field is
    // counted, not the entry alone.
    QTest::newRow("digit as symbol") << "A=1, 3=4" << "" << "!Vorgaben 6";
    QTest::newRow("no digit") << "A=" << "" << "!Vorgaben 1";
    QTest::newRow("range backwards") << "" << "1, 9-2" << "!Ziffern 4";
    QTest::newRow("letter") << "" << "1-9,x" << "!Ziffern 5";
    QTest::newRow("range without end") << "" << "3-" << "!Ziffern 1";
    QTest::newRow("both wrong: Vorgaben first") << "?" << "x" << "!Vorgaben 1";
}

namespace {

// The rules read from the two fields in the base, as "X=d,..|bits" or "!Feld Spalte".
void RegelnPruefen(const QString& vorgaben, const QString& ziffern, int basis, const QString& erwartet)
{
    const auto gelesen = RegelnLesen(vorgaben.toStdU32String(), ziffern.toStdU32String(), basis);
    // The leading "!" selects the failure branch. If a text is accepted that should fail, or the
    // other way round, the holds_alternative check reports it before std::get could throw.
    if (erwartet.startsWith(u'!')) {
        QVERIFY(std::holds_alternative<TRegeltextFehler>(gelesen));
        const TRegeltextFehler& fehler = std::get<TRegeltextFehler>(gelesen);
        const QString feld = fehler.Feld == TRegeltextFehler::TFeld::Vorgaben ? QStringLiteral("Vorgaben")
                                                                              : QStringLiteral("Ziffern");
        QCOMPARE(QStringLiteral("!%1 %2").arg(feld).arg(fehler.Spalte), erwartet);
        QVERIFY(QString::fromStdU32String(fehler.Text).startsWith(u'„'));
        return;
    }
    QVERIFY(std::holds_alternative<TRegeln>(gelesen));
    const TRegeln& regeln = std::get<TRegeln>(gelesen);
    QCOMPARE(regeln.Basis, basis);
    QStringList fest;
    // The entries are joined in the order the container yields them, and the tables expect the
    // order typed: W=9 before E=4.
    for (const auto& [symbol, ziffer] : regeln.Vorgaben)
        fest.append(QString::fromStdU32String(std::u32string(1, symbol)) + u'=' + QString::number(ziffer));
    // Padding to ten places only lengthens short masks. In base 16 the range 1-F gives sixteen
    // places, while 0-1 in base 2 is filled up to 0000000011.
    const QString menge = regeln.Ziffern ? QString::number(*regeln.Ziffern, 2).rightJustified(10, u'0')
                                         : QStringLiteral("alle");
    QCOMPARE(fest.join(u',') + u'|' + menge, erwartet);
}

}  // namespace

void TFormenTest::regeln()
{
    QFETCH(QString, vorgaben);
    QFETCH(QString, ziffern);
    QFETCH(QString, erwartet);
    RegelnPruefen(vorgaben, ziffern, 10, erwartet);
}

void TFormenTest::regelnInBasis_data()
{
    QTest::addColumn<int>("basis");
    QTest::addColumn<QString>("vorgaben");
    QTest::addColumn<QString>("ziffern");
    QTest::addColumn<QString>("erwartet");  // "X=d,..|bits" or "!Feld Spalte"

    // Left of "=" a letter is a symbol, right of it a digit of the base in either case: D=A gives
    // D the value 10 and E=f gives E the value 15.
    QTest::newRow("16: letter digit") << 16 << "D=A, E=f" << "" << "D=10,E=15|alle";
    QTest::newRow("16: decimal number") << 16 << "D=15" << "" << "D=15|alle";
    QTest::newRow("16: range of letters") << 16 << "" << "1-F" << "|1111111111111110";
    // Numbers above 9 may also be written in decimal: 0 and 10 to 11 set bits 0, 10 and 11, which
    // makes twelve places.
    QTest::newRow("16: range of numbers") << 16 << "" << "0,10-11" << "|110000000001";
    // G would stand for 16, one more than the largest digit of base 16.
    QTest::newRow("16: past the base") << 16 << "D=G" << "" << "!Vorgaben 1";
    QTest::newRow("16: number past the base") << 16 << "" << "1-16" << "!Ziffern 1";
    QTest::newRow("36: Z") << 36 << "Q=Z" << "" << "Q=35|alle";
    QTest::newRow("8: 8 is no digit") << 8 << "" << "1,8" << "!Ziffern 3";
    QTest::newRow("8: no letters") << 8 << "A=B" << "" << "!Vorgaben 1";
    QTest::newRow("2: range") << 2 << "" << "0-1" << "|0000000011";
}

void TFormenTest::regelnInBasis()
{
    QFETCH(int, basis);
    QFETCH(QString, vorgaben);
    QFETCH(QString, ziffern);
    QFETCH(QString, erwartet);
    RegelnPruefen(vorgaben, ziffern, basis, erwartet);
}

void TFormenTest::gleichungen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("erwartet");  // the equations read, or "!Zeile Spalte"

    QTest::newRow("one") << "GELD·AN=JANIC" << "1";
    QTest::newRow("separated by ;") << "ABB:C=DB; E*A=C; FC:GA=B" << "3";
    QTest::newRow("a line each, empty lines, CR LF") << "ABB:C=DB\r\n\r\n  \nE*A=C\r\nFC:GA=B\r\n" << "3";
    QTest::newRow("a trailing ;") << "A+B=C;\nD=E" << "2";
    QTest::newRow("error in line 3") << "A=B\n\nC*(D=E" << "!3 3";
    QTest::newRow("error at the end of line 1") << "A+\nB=C" << "!1 2";
    QTest::newRow("no relation in line 2") << "A=B\n CD" << "!2 2";
    // The column runs through the whole line, not from the ";": CD begins at character 11.
    QTest::newRow("second equation of a line") << "A+B=C; AB CD=E" << "!1 11";
    // A text without any equation is an error at the very start, not an empty result.
    QTest::newRow("empty") << "" << "!1 1";
    QTest::newRow("blank lines only") << "\n \n" << "!1 1";
}

void TFormenTest::gleichungen()
{
    QFETCH(QString, text);
    QFETCH(QString, erwartet);
    const auto gelesen = GleichungenLesen(text.toStdU32String());
    if (const auto* fehler = std::get_if<TRaetselfehler>(&gelesen)) {
        QCOMPARE(QStringLiteral("!%1 %2").arg(fehler->Zeile).arg(fehler->Spalte), erwartet);
        QVERIFY(!fehler->Text.empty());
        return;
    }
    // Reached only when reading succeeded. For a row that expects an error, the count cannot equal
    // a string beginning with "!", so the comparison fails as it should.
    QCOMPARE(QString::number(std::get<TRechnung>(gelesen).Gleichungen.size()), erwartet);
}

void TFormenTest::seiteEinerDatei_data()
{
    // True means the text belongs on the equations' page. A single plain division does not, but a
    // second relation or a further operator to the right of "=" moves it there.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gleichungen");

    QTest::newRow("product") << "GELD·AN=JANIC\n" << true;
    QTest::newRow("three equations") << "ABB:C=DB; E*A=C; FC:GA=B" << true;
    QTest::newRow("division with a second equation") << "ABB:C=DB\nA<B" << true;
    QTest::newRow("division and more in a line") << "AB:C=D+E" << true;
    QTest::newRow("a division alone") << "1234 : AB = ?" << false;
    QTest::newRow("a division alone, ÷") << "ABB÷C=DB\n" << false;
    QTest::newRow("written division") << " WGVKW : WJD = KS\n-WSNS\n ----\n   KYW\n  -DDN\n   ---\n   NKN\n" << false;
    QTest::newRow("written multiplication") << "ABC · BA\n    DEB\n     FDA\n    ----\n    GAHA\n" << false;
    QTest::newRow("neither") << "A + B =\n" << false;
}

void TFormenTest::seiteEinerDatei()
{
    QFETCH(QString, text);
    QFETCH(bool, gleichungen);
    QCOMPARE(GehoertZuGleichungen(text.toStdU32String()), gleichungen);
}

void TFormenTest::druckbild_data()
{
    // The filled-in solution is expected only for a solved puzzle with exactly one solution;
    // otherwise a sentence takes its place.
    QTest::addColumn<bool>("geloest");
    QTest::addColumn<int>("loesungen");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<bool>("ausgefuellt");
    QTest::newRow("unique") << true << 1 << "" << true;
    QTest::newRow("none") << true << 0 << "Dieses Rätsel hat keine Lösung." << false;
    QTest::newRow("several")
        << true << 144 << "Dieses Rätsel hat 144 Lösungen; erst weitere Vorgaben machen es eindeutig." << false;
    QTest::newRow("not solved") << false << 0
                                << "Das Rätsel wurde noch nicht gelöst oder seither geändert: erst „Lösen“ drücken."
                                << false;
}

void TFormenTest::druckbild()
{
    QFETCH(bool, geloest);
    QFETCH(int, loesungen);
    QFETCH(QString, satz);
    QFETCH(bool, ausgefuellt);
    // The reader's page is the text form without its line ends and the empty
    // lines after it.
    const TDruckbild bild = DruckbildAus(QStringLiteral("12 : A = B\r\n- 1\n\n \n"), geloest,
                                         static_cast<std::size_t>(loesungen), {QStringLiteral("12 : 3 = 4")});
    // The carriage return and the trailing lines, including the one holding just a blank, are
    // gone, leaving two lines.
    QCOMPARE(bild.Aufgabe, (QStringList{QStringLiteral("12 : A = B"), QStringLiteral("- 1")}));
    QCOMPARE(bild.LoesungsSatz, satz);
    // The same solution line is handed over for every row, so this also checks that it is withheld
    // when the puzzle is unsolved, has no solution or has several.
    QCOMPARE(bild.Loesung, ausgefuellt ? QStringList{QStringLiteral("12 : 3 = 4")} : QStringList{});
}

// Generates a main function with a QCoreApplication, so no display is needed. The moc output is
// included after it because the Q_OBJECT class is defined in this source file, and that output
// needs the full class definition.
QTEST_GUILESS_MAIN(TFormenTest)
#include "tst_formen.moc"
