/*
 * Answers the program arguments that need no window and carries a puzzle file all the way to a
 * PDF. BefehlszeileBeantworten and PdfVerlangt work on the raw argv, so they need no Qt
 * application object, while DateiArgument and PdfAusgeben take Qt's argument list. PdfAusgeben
 * reads and decodes the file, parses it as equations or as a layout, prepares and solves the
 * calculation, then builds and writes the pages; a stage that fails ends the run with a message on
 * standard error. Results come back as exit statuses, and leaving the process is up to the caller.
 */
#include "Befehlszeile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <chrono>
#include <cstring>

#include "Aufrufhilfe.h"
#include "Dateigrund.h"
#include "Gleichungstext.h"
#include "Druckbild.h"
#include "Erklaerung.h"
#include "RaetselTexte.h"
#include "Raetsellauf.h"
#include "Version.h"

namespace {

const QString Programm = QStringLiteral("zahlenraetsel");

// The help keeps the shape that help2man reads: usage lines, then the options
// indented by two blanks.
const QString Hilfe = QStringLiteral(
    "Aufruf: zahlenraetsel [OPTION] [DATEI]\n"
    "  oder: zahlenraetsel --pdf AUSGABE DATEI\n"
    "Öffnet das Fenster für Zahlenrätsel, in denen Buchstaben für Ziffern stehen:\n"
    "Zahlengitter mit 3 × 3 Feldern, in dem jede Zeile und jede Spalte eine\n"
    "Rechnung ist, schriftliche Divisionen und Multiplikationen, wie sie in der\n"
    "Schule gerechnet werden, und Gleichungen wie GELD·AN=JANIC. DATEI ist ein\n"
    "Rätsel in seiner Textform; das Fenster öffnet es beim Start.\n"
    "\n"
    "Optionen:\n"
    "  --pdf AUSGABE DATEI  schreibt das Rätsel aus DATEI, seine Lösung und seinen\n"
    "                       Lösungsweg als PDF nach AUSGABE und endet; braucht\n"
    "                       keine grafische Oberfläche\n"
    "  --help               zeigt diese Hilfe und endet\n"
    "  --version            zeigt die Version und endet\n"
    "Die allgemeinen Optionen von Qt, etwa „-platform“, verarbeitet Qt selbst.\n"
    "\n"
    "Das Fenster braucht eine grafische Oberfläche (X11 oder Wayland).\n"
    "\n"
    "Rückgabewert:\n"
    "  0  das Fenster wurde geschlossen, das PDF geschrieben, oder die Hilfe oder\n"
    "     Version wurde gezeigt\n"
    "  1  keine grafische Oberfläche erreichbar, DATEI nicht lesbar oder kein\n"
    "     Rätsel, AUSGABE nicht schreibbar, oder die Standardausgabe ließ sich\n"
    "     nicht schreiben\n"
    "  2  --pdf ohne AUSGABE oder DATEI\n");
const QString VersionVor = QStringLiteral("zahlenraetsel (Knobelkäfig) ");
const QString AusgabeFehler = QStringLiteral("zahlenraetsel: Die Standardausgabe kann nicht geschrieben werden.\n");
const QString PdfAufruf = QStringLiteral(
    "zahlenraetsel: --pdf braucht AUSGABE und DATEI: zahlenraetsel --pdf AUSGABE DATEI\n");

int Ausgeben(const QString& text)
{
    if (TextSchreiben(stdout, text))
        return 0;
    TextSchreiben(stderr, AusgabeFehler);
    return 1;
}

// Writes "zahlenraetsel: PATH: REASON" to standard error and returns 1 in every case, so a failing
// step can return this call directly.
int Scheitern(const QString& pfad, const QString& text)
{
    TextSchreiben(stderr, Programm + QStringLiteral(": ") + QDir::toNativeSeparators(pfad) + QStringLiteral(": ")
                              + text + u'\n');
    return 1;
}

}  // namespace

// Compares whole arguments in order from argv[1], so "--version --help" prints only the version.
std::optional<int> BefehlszeileBeantworten(int argc, const char* const argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return Ausgeben(Hilfe);
        if (std::strcmp(argv[i], "--version") == 0)
            return Ausgeben(VersionVor
                            + QString::fromUtf8(ProgrammVersion.data(), static_cast<qsizetype>(ProgrammVersion.size()))
                            + u'\n');
    }
    return std::nullopt;
}

// Looks for the word alone, at any position; whether its two values are present is checked in
// PdfAusgeben.
bool PdfVerlangt(int argc, const char* const argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pdf") == 0)
            return true;
    return false;
}

QString DateiArgument(const QStringList& argumente)
{
    // Index 0 is the program's own name. A lone "-" counts as an option here and is passed over.
    for (qsizetype i = 1; i < argumente.size(); ++i)
        if (!argumente.at(i).startsWith(u'-'))
            return argumente.at(i);
    return {};
}

int PdfAusgeben(const QStringList& argumente)
{
    QString ausgabe;
    QString eingabe;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        // The first --pdf takes the argument after it, whatever that looks like, and the first
        // other argument is the input. With "--pdf a.pdf r.txt", i=1 takes a.pdf and steps to 2,
        // then i=3 takes r.txt; "r.txt --pdf a.pdf" gives the same pair. A --pdf at the very end
        // takes nothing, so the output stays empty and the status is 2.
        if (argumente.at(i) == QStringLiteral("--pdf") && ausgabe.isEmpty() && i + 1 < argumente.size())
            ausgabe = argumente.at(++i);
        else if (eingabe.isEmpty() && argumente.at(i) != QStringLiteral("--pdf"))
            eingabe = argumente.at(i);
    }
    if (ausgabe.isEmpty() || eingabe.isEmpty()) {
        TextSchreiben(stderr, PdfAufruf);
        return 2;
    }

    // Taken before the file is opened, so the start time handed to the engine lies before reading
    // and parsing.
    const auto start = std::chrono::steady_clock::now();
    QFile datei(eingabe);
    if (!datei.open(QIODevice::ReadOnly))
        return Scheitern(eingabe, DateiGrund(eingabe, datei, false));
    const QByteArray bytes = datei.readAll();
    // readAll returns whatever it got even when reading breaks off, so only the error state tells
    // a partial file from a complete one.
    if (datei.error() != QFileDevice::NoError)
        return Scheitern(eingabe, DateiGrund(eingabe, datei, false));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return Scheitern(eingabe, QStringLiteral("kein Text in UTF-8"));
    // Turns CRLF line ends into plain LF, both for the parsers and for the text printed in the
    // PDF.
    text.remove(u'\r');

    // Equations as the window's page takes them, else a layout.
    const std::u32string inhalt = text.toStdU32String();
    const bool gleichungen = GehoertZuGleichungen(inhalt);
    // For equations this holds an empty TZahlenraetsel, so the fault check below passes and the
    // layout goes unused. For a layout, raetsel refers into this variant, which must therefore
    // outlive the solving.
    auto gelesen = gleichungen ? std::variant<TZahlenraetsel, TRaetselfehler>{} : RaetselLesen(inhalt);
    if (const auto* fehler = std::get_if<TRaetselfehler>(&gelesen))
        return Scheitern(eingabe, QString::fromStdU32String(RaetselfehlerText(*fehler)));
    const TZahlenraetsel& raetsel = std::get<TZahlenraetsel>(gelesen);
    TRechnung rechnung = gleichungen ? std::get<TRechnung>(GleichungenLesen(inhalt)) : raetsel.Rechnung;
    // Holds either the prepared form or a rule fault; the fault has to be ruled out before
    // alternative 0 is dereferenced in the solver call.
    const auto vorbereitet = RechnungVorbereiten(rechnung, TRegeln{});
    if (const auto* fehler = std::get_if<TRegelfehler>(&vorbereitet))
        return Scheitern(eingabe, QString::fromStdU32String(fehler->Text));
    // The pages need the filled layout and the number of solutions, not the report.
    const TRaetselErgebnis ergebnis = RechnungLoesenUndDarstellen(
        rechnung, gleichungen ? GleichungsDarstellung(rechnung) : LayoutDarstellung(raetsel), *std::get<0>(vorbereitet),
        start, {}, 0);
    if (ergebnis.Speichermangel)
        return Scheitern(eingabe, RaetselTexte::Speichermangel);
    QStringList ausgefuellt;
    for (const std::u32string& zeile : ergebnis.Ausgefuellt)
        ausgefuellt.append(QString::fromStdU32String(zeile));

    TDruckbild bild = DruckbildAus(text, true, ergebnis.Loesungen, ausgefuellt);
    // When no explanation is found, Loesungsweg stays as DruckbildAus left it and the PDF is still
    // written.
    if (const auto erklaerung = ErklaerungFinden(rechnung, TRegeln{}))
        bild.Loesungsweg = LoesungswegZeilen(*erklaerung);
    // An empty string means success. The output path is first used here, so an earlier failure
    // leaves an existing file there as it was.
    const QString fehler = PdfSchreiben(ausgabe, bild);
    if (!fehler.isEmpty())
        return Scheitern(ausgabe, fehler);
    return 0;
}
