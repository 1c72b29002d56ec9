#include <QHelpEvent>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolTip>
#include <QtTest>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "Fensterhilfe.h"
#include "Texte.h"

// The window under a dark colour scheme set on the application: the form keeps
// its white background, so every text of the window must still stand out from
// what is drawn behind it. Each text is measured on the screen image, as a user
// sees it: the part is grabbed with its text and without it, every pixel that
// differs is a pixel of the text, and its contrast against the pixel behind it
// (the same place without the text) is the WCAG contrast ratio.
class TFarbenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unabhaengig();
    void fenster();
    void auswahl();
    void tipp();
    void dialog();

private:
    std::unique_ptr<TAlphametic> fenster_;
};

namespace {

// qt6ct's colour scheme "darker" (the same colours for active and inactive
// windows), role by role in the order of QPalette::ColorRole.
constexpr std::array<QRgb, 21> Dunkel{
    0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
    0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
    0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
constexpr std::array<QRgb, 21> DunkelGesperrt{
    0xff808080, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xff808080,
    0xffffffff, 0xff808080, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xff808080,
    0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};

QPalette DunklePalette()
{
    QPalette farben;
    for (int rolle = 0; rolle < int(Dunkel.size()); ++rolle) {
        const auto r = QPalette::ColorRole(rolle);
        farben.setColor(QPalette::Active, r, QColor::fromRgba(Dunkel[size_t(rolle)]));
        farben.setColor(QPalette::Inactive, r, QColor::fromRgba(Dunkel[size_t(rolle)]));
        farben.setColor(QPalette::Disabled, r, QColor::fromRgba(DunkelGesperrt[size_t(rolle)]));
    }
    return farben;
}

// Relative luminance of an sRGB colour (WCAG 2).
double Leuchtdichte(QRgb farbe)
{
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

double Kontrast(QRgb a, QRgb b)
{
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TMessung {
    double kontrast = 1.0;       // the strongest of a text pixel against the pixel behind it
    double grundHell = 1.0;      // luminance of the darkest background pixel under the text
    qsizetype textpunkte = 0;
};

QImage Bild(QWidget* quelle, const QRect& feld)
{
    return quelle->grab(feld).toImage().convertToFormat(QImage::Format_RGB32);
}

// Measures the text that lies in feld of quelle (a window, so that the image is
// what the screen shows there): ohneText takes the text away, mitText puts it back.
TMessung Messen(QWidget* quelle, const QRect& feld, const std::function<void()>& ohneText,
                const std::function<void()>& mitText)
{
    const QImage mit = Bild(quelle, feld);
    ohneText();
    const QImage ohne = Bild(quelle, feld);
    mitText();
    TMessung messung;
    if (mit.size() != ohne.size())
        return messung;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x) {
            const QRgb schrift = mit.pixel(x, y);
            const QRgb grund = ohne.pixel(x, y);
            if (schrift == grund)
                continue;
            ++messung.textpunkte;
            messung.kontrast = std::max(messung.kontrast, Kontrast(schrift, grund));
            messung.grundHell = std::min(messung.grundHell, Leuchtdichte(grund));
        }
    return messung;
}

QRect ImFenster(const QWidget* teil, const QRect& feld)
{
    return QRect(teil->mapTo(teil->window(), feld.topLeft()), feld.size());
}

QRect ImFenster(const QWidget* teil)
{
    return ImFenster(teil, teil->rect());
}

// A text must reach the contrast of WCAG's level AA for normal text.
constexpr double MindestKontrast = 4.5;

QString Bericht(const char* was, const TMessung& messung)
{
    return QStringLiteral("%1: contrast %2 over %3 text pixels, background luminance from %4")
        .arg(QLatin1String(was))
        .arg(messung.kontrast, 0, 'f', 2)
        .arg(messung.textpunkte)
        .arg(messung.grundHell, 0, 'f', 2);
}

// The text was found and is readable; for the window's own controls the ground is
// also the form's light one, so that the window looks like one piece.
void Pruefen(const char* was, const TMessung& messung, bool formgrund)
{
    qInfo("%s", qPrintable(Bericht(was, messung)));
    QVERIFY2(messung.textpunkte > 0, qPrintable(Bericht(was, messung)));
    QVERIFY2(messung.kontrast >= MindestKontrast, qPrintable(Bericht(was, messung)));
    if (formgrund)
        QVERIFY2(messung.grundHell >= 0.5, qPrintable(Bericht(was, messung)));
}

void LabelPruefen(QWidget* fenster, const char* name)
{
    auto* label = Teil<QLabel>(fenster, name);
    QVERIFY(label);
    const QString text = label->text();
    QVERIFY(!text.isEmpty());
    Pruefen(name, Messen(fenster, ImFenster(label), [&] { label->setText({}); }, [&] { label->setText(text); }),
            true);
}

void BoxPruefen(QWidget* fenster, const char* name)
{
    auto* box = Teil<QPlainTextEdit>(fenster, name);
    QVERIFY(box);
    const QString text = box->toPlainText();
    QVERIFY(!text.isEmpty());
    Pruefen(name, Messen(fenster, ImFenster(box->viewport()), [&] { box->setPlainText({}); }, [&] { box->setPlainText(text); }),
            true);
}

}  // namespace

void TFarbenTest::initTestCase()
{
    // The style and colours that qt6ct's "darker" scheme gives every program.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DunklePalette());
}

void TFarbenTest::init()
{
    fenster_ = FensterOeffnen();
    QVERIFY(fenster_);
}

void TFarbenTest::cleanup()
{
    fenster_.reset();
}

void TFarbenTest::fenster()
{
    QWidget* fenster = fenster_.get();
    QVERIFY(!fenster_->menuBar()->isVisible());

    LabelPruefen(fenster, "LabelAlle");
    LabelPruefen(fenster, "LabelS");
    LabelPruefen(fenster, "LabelA");
    // The progress label as a run leaves it.
    {
        TDialogWaechter waechter;
        fenster_->AlphaLoesenClick();
        QCOMPARE(waechter.gesehen.size(), 1);
    }
    LabelPruefen(fenster, "Label1");

    BoxPruefen(fenster, "SummandenEingabe");
    BoxPruefen(fenster, "EditS");

    auto* ausgabe = Teil<TAusgabe>(fenster, "Ausgabe");
    QVERIFY(ausgabe && ausgabe->zeilenzahl() > 0);
    const QString bericht = ausgabe->toPlainText();
    Pruefen("Ausgabe",
            Messen(fenster, ImFenster(ausgabe->viewport()), [&] { ausgabe->clear(); }, [&] { ausgabe->setPlainText(bericht); }),
            true);

    auto* aufgaben = Teil<QListWidget>(fenster, "Aufgaben");
    QVERIFY(aufgaben);
    QStringList eintraege;
    for (int i = 0; i < aufgaben->count(); ++i)
        eintraege.append(aufgaben->item(i)->text());
    Pruefen("Aufgaben",
            Messen(fenster, ImFenster(aufgaben->viewport()),
                   [&] {
                       for (int i = 0; i < aufgaben->count(); ++i)
                           aufgaben->item(i)->setText({});
                   },
                   [&] {
                       for (int i = 0; i < aufgaben->count(); ++i)
                           aufgaben->item(i)->setText(eintraege.at(i));
                   }),
            true);

    auto* knopf = Teil<QPushButton>(fenster, "Button1");
    QVERIFY(knopf);
    Pruefen("Button1", Messen(fenster, ImFenster(knopf), [&] { knopf->setText({}); },
                              [&] { knopf->setText(Texte::Loesen); }),
            true);
}

// The window's colours do not depend on the scheme: a window opened under the
// style's own light colours has the same in every role of every group.
void TFarbenTest::unabhaengig()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
    const auto hell = std::make_unique<TAlphametic>();
    QApplication::setPalette(DunklePalette());
    const auto dunkel = std::make_unique<TAlphametic>();
    for (const QWidget* teil : {static_cast<QWidget*>(fenster_.get()), static_cast<QWidget*>(dunkel.get())})
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int rolle = 0; rolle < QPalette::NColorRoles; ++rolle) {
                const auto r = QPalette::ColorRole(rolle);
                if (r == QPalette::NoRole)  // nothing is painted in it
                    continue;
                QVERIFY2(teil->palette().color(gruppe, r) == hell->palette().color(gruppe, r),
                         qPrintable(QStringLiteral("group %1, role %2: %3 under the dark scheme, %4 under the light")
                                        .arg(gruppe).arg(rolle)
                                        .arg(teil->palette().color(gruppe, r).name(QColor::HexArgb),
                                             hell->palette().color(gruppe, r).name(QColor::HexArgb))));
            }
}

// Selected text in the list and in the output, in the window's colours for a
// selection, with the focus in the control and elsewhere.
void TFarbenTest::auswahl()
{
    QWidget* fenster = fenster_.get();
    auto* aufgaben = Teil<QListWidget>(fenster, "Aufgaben");
    auto* ausgabe = Teil<TAusgabe>(fenster, "Ausgabe");
    QVERIFY(aufgaben && ausgabe);

    for (const bool fokus : {true, false}) {
        aufgaben->setFocus();
        QListWidgetItem* eintrag = aufgaben->item(1);
        eintrag->setSelected(true);
        if (!fokus)
            ausgabe->setFocus();
        const QString text = eintrag->text();
        const QRect feld = ImFenster(aufgaben->viewport(), aufgaben->visualItemRect(eintrag));
        Pruefen(fokus ? "selected entry, focus in the list" : "selected entry, focus elsewhere",
                Messen(fenster, feld, [&] { eintrag->setText({}); }, [&] { eintrag->setText(text); }), false);

        const QString zeile = QStringLiteral("SEND+MORE=MONEY");
        const auto markiert = [&](const QString& inhalt) {
            ausgabe->setPlainText(inhalt);
            ausgabe->setAuswahl({0, 0}, {0, inhalt.size()});
        };
        markiert(zeile);
        if (fokus)
            ausgabe->setFocus();
        else
            aufgaben->setFocus();
        const QRect markierung = ausgabe->zeichenRechteck(0, 0).united(ausgabe->zeichenRechteck(0, zeile.size() - 1));
        Pruefen(fokus ? "selected output, focus in the output" : "selected output, focus elsewhere",
                Messen(fenster, ImFenster(ausgabe->viewport(), markierung),
                       [&] { markiert(QString(zeile.size(), u' ')); }, [&] { markiert(zeile); }),
                false);
    }
}

// The tooltip of the input boxes, as the box shows it when the mouse rests on it.
void TFarbenTest::tipp()
{
    auto* box = Teil<QPlainTextEdit>(fenster_.get(), "SummandenEingabe");
    QVERIFY(box);
    const QPoint ort = box->rect().center();
    QHelpEvent frage(QEvent::ToolTip, ort, box->mapToGlobal(ort));
    QApplication::sendEvent(box, &frage);
    QLabel* tipp = nullptr;
    QTRY_VERIFY([&] {
        for (QWidget* oben : QApplication::topLevelWidgets())
            if (oben->inherits("QTipLabel") && oben->isVisible())
                tipp = qobject_cast<QLabel*>(oben);
        return tipp != nullptr;
    }());
    QCOMPARE(tipp->text(), Texte::EingabeTipp);
    Pruefen("tooltip", Messen(tipp, tipp->rect(), [&] { tipp->setText({}); }, [&] { tipp->setText(Texte::EingabeTipp); }),
            false);
    QToolTip::hideText();
}

// The message box at the end of a run: its text and its button.
void TFarbenTest::dialog()
{
    bool gemessen = false;
    TDialogWaechter waechter([&](const TGesehenerDialog&) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        auto* text = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
        QVERIFY(text && !box->buttons().isEmpty());
        const QString meldung = text->text();
        Pruefen("message", Messen(box, ImFenster(text), [&] { text->setText({}); }, [&] { text->setText(meldung); }),
                false);
        QAbstractButton* knopf = box->buttons().first();
        const QString beschriftung = knopf->text();
        Pruefen("message button",
                Messen(box, ImFenster(knopf), [&] { knopf->setText({}); }, [&] { knopf->setText(beschriftung); }),
                false);
        gemessen = true;
    });
    fenster_->AlphaLoesenClick();
    QVERIFY(gemessen);
}

QTEST_MAIN(TFarbenTest)
#include "tst_farben.moc"
