/*
 * Renders a run's report line by line from the stored digits. A line index is split into a
 * solution number and a place in that solution's block; word values are recomputed by looking up
 * each packed slot's digit. Indices past the last block select the appended lines. No text or
 * count is cached, so the line count follows the shared store.
 */
#include "Protokoll.h"

#include <algorithm>
#include <stdexcept>

#include "Text.h"

void TLoesungen::Anhaengen(const std::uint8_t* ziffern)
{
    daten.insert(daten.end(), ziffern, ziffern + m);
}

std::u32string TLoesungen::Ziffernfolge(std::size_t nummer) const
{
    std::u32string folge;
    for (int k = 1; k <= m; ++k)
        folge.push_back(static_cast<char32_t>(U'0' + Ziffer(nummer, k)));
    return folge;
}

// summandenZahl reads the member, not the moved-from parameter, which relies on the header
// declaring summanden before it.
TProtokoll::TProtokoll(std::u32string symbole_, std::vector<TWortStellen> summanden_, TWortStellen summe_,
                       std::shared_ptr<const TLoesungen> loesungen_)
    : symbole(std::move(symbole_)), summanden(std::move(summanden_)), summandenZahl(summanden.size()),
      summe(std::move(summe_)), loesungen(std::move(loesungen_))
{
}

// The empty store yields zero solution lines, so Zeile never reaches the empty summanden.
TProtokoll::TProtokoll(std::u32string symbole_, std::size_t summandenZahl_)
    : symbole(std::move(symbole_)), summandenZahl(summandenZahl_), loesungen(std::make_shared<TLoesungen>())
{
}

std::size_t TProtokoll::ZeilenZahl() const
{
    return LoesungsZeilen() + nachspann.size();
}

TProtokoll::TWortStellen::TWortStellen(const std::uint8_t* stellen, std::size_t laenge)
{
    if (laenge > 15)
        throw std::length_error("TWortStellen: mehr als 15 Buchstaben");
    // Fifteen letters fill bits 0 to 59, just below the length: slots 3, 1 pack to
    // 0x2000000000000013.
    gepackt = static_cast<std::uint64_t>(laenge) << 60;
    for (std::size_t j = 0; j < laenge; ++j)
        gepackt |= static_cast<std::uint64_t>(stellen[j] & 0xFU) << (4 * j);
}

std::int64_t TProtokoll::Wert(const TWortStellen& wort, std::size_t nummer) const
{
    // A solution's words fit in 15 digits, so this cannot overflow.
    std::int64_t wert = 0;
    for (std::size_t j = 0; j < wort.Laenge(); ++j)
        wert = wert * 10 + loesungen->Ziffer(nummer, wort.Stelle(j));
    return wert;
}

std::u32string TProtokoll::Zeile(std::size_t i) const
{
    const std::size_t loesungsZeilen = LoesungsZeilen();
    if (i >= loesungsZeilen)
        return nachspann.at(i - loesungsZeilen);

    // With 2 summands a block has 9 lines, so i = 12 gives solution 2, zeile 3: the sum.
    const std::size_t nummer = i / ZeilenJeLoesung() + 1;
    const std::size_t zeile = i % ZeilenJeLoesung();
    const std::size_t n = summanden.size();
    if (zeile < n) {
        const std::u32string summenText = Zahltext(Wert(summe, nummer));
        const std::u32string wertText = Zahltext(Wert(summanden[zeile], nummer));
        // The min keeps the unsigned subtraction from wrapping when a value is wider than the sum;
        // it then gets no indent.
        std::u32string eingerueckt(summenText.size() - std::min(summenText.size(), wertText.size()), U' ');
        return eingerueckt + wertText;
    }
    switch (zeile - n) {
    case 0:
        return std::u32string(TextTrennlinie);
    case 1:
        return Zahltext(Wert(summe, nummer));
    case 2:
        return {};
    case 3:
        return symbole;
    case 4:
        return loesungen->Ziffernfolge(nummer);
    case 5:
        return Zahltext(static_cast<std::int64_t>(nummer)) + std::u32string(TextTeLoesung);
    default:
        return {};
    }
}

std::u32string TProtokoll::Text() const
{
    std::u32string text;
    const std::size_t zahl = ZeilenZahl();
    for (std::size_t i = 0; i < zahl; ++i) {
        if (i > 0)
            text.push_back(U'\n');
        text += Zeile(i);
    }
    return text;
}
