#pragma once

// The measuring of text contrast on the screen image, shared by the tests of both
// windows: a dark colour scheme to set on the application, and the WCAG contrast
// of a text against what is drawn behind it.

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

// qt6ct's colour scheme "darker" (the same colours for active and inactive
// windows), role by role in the order of QPalette::ColorRole.
inline constexpr std::array<QRgb, 21> Dunkel{
    0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
    0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
    0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
inline constexpr std::array<QRgb, 21> DunkelGesperrt{
    0xff808080, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xff808080,
    0xffffffff, 0xff808080, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xff808080,
    0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};

inline QPalette DunklePalette()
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
inline double Leuchtdichte(QRgb farbe)
{
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) + 0.0722 * kanal(qBlue(farbe));
}

inline double Kontrast(QRgb a, QRgb b)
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

inline QImage Bild(QWidget* quelle, const QRect& feld)
{
    return quelle->grab(feld).toImage().convertToFormat(QImage::Format_RGB32);
}

// Measures the text that lies in feld of quelle (a window, so that the image is
// what the screen shows there): ohneText takes the text away, mitText puts it back.
inline TMessung Messen(QWidget* quelle, const QRect& feld, const std::function<void()>& ohneText,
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

inline QRect ImFenster(const QWidget* teil, const QRect& feld)
{
    return QRect(teil->mapTo(teil->window(), feld.topLeft()), feld.size());
}

inline QRect ImFenster(const QWidget* teil)
{
    return ImFenster(teil, teil->rect());
}

// A text must reach the contrast of WCAG's level AA for normal text.
inline constexpr double MindestKontrast = 4.5;

inline QString Bericht(const char* was, const TMessung& messung)
{
    return QStringLiteral("%1: contrast %2 over %3 text pixels, background luminance from %4")
        .arg(QLatin1String(was))
        .arg(messung.kontrast, 0, 'f', 2)
        .arg(messung.textpunkte)
        .arg(messung.grundHell, 0, 'f', 2);
}

// The text was found and is readable; for the window's own controls the ground is
// also the form's light one, so that the window looks like one piece.
inline void Pruefen(const char* was, const TMessung& messung, bool formgrund)
{
    qInfo("%s", qPrintable(Bericht(was, messung)));
    QVERIFY2(messung.textpunkte > 0, qPrintable(Bericht(was, messung)));
    QVERIFY2(messung.kontrast >= MindestKontrast, qPrintable(Bericht(was, messung)));
    if (formgrund)
        QVERIFY2(messung.grundHell >= 0.5, qPrintable(Bericht(was, messung)));
}
