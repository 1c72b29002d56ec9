#include <QHelpEvent>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolTip>
#include <QtTest>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "Farbmessung.h"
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
