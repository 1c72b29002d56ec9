// What the searches of written calculations share (Ziffernsuche.h).
#include "Ziffernsuche.h"

#include "Ziffernschluessel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

TZellen StellenZellen(const TZahlenraetsel::TStelle& stelle)
{
    TZellen zellen;
    for (const TZelle& z : stelle.Zellen)
        zellen.push_back(z.IstZiffer ? -z.Wert - 1 : z.Wert);
    return zellen;
}

bool AlleVariablenIn(const std::vector<const TZellen*>& zahlen, int variablen)
{
    std::vector<bool> gesehen(static_cast<std::size_t>(variablen), false);
    for (const TZellen* zellen : zahlen)
        for (const int z : *zellen)
            if (z >= 0 && static_cast<std::size_t>(z) < gesehen.size())
                gesehen[static_cast<std::size_t>(z)] = true;
    return std::all_of(gesehen.begin(), gesehen.end(), [](bool g) { return g; });
}

// The first 20 digits (6 bits each, the base is at most 36) are packed into two
// keys, so that most comparisons are two integer comparisons.
void LoesungenSortieren(TRechnungsLoesungen& loesungen)
{
    const auto breite = static_cast<std::size_t>(loesungen.VariablenZahl);
    if (breite == 0 || loesungen.Anzahl() < 2)
        return;
    struct TEintrag {
        std::uint64_t Vorn;
        std::uint64_t Danach;
        const std::uint8_t* Zeile;
    };
    const auto packen = [breite](const std::uint8_t* zeile, std::size_t von) {
        std::uint64_t schluessel = 0;
        for (std::size_t i = von; i < von + 10; ++i)
            schluessel = schluessel << 6 | (i < breite ? zeile[i] : 0U);
        return schluessel;
    };
    std::vector<TEintrag> eintraege;
    eintraege.reserve(loesungen.Anzahl());
    for (std::size_t i = 0; i < loesungen.Anzahl(); ++i) {
        const std::uint8_t* zeile = loesungen.Loesung(i);
        eintraege.push_back({packen(zeile, 0), packen(zeile, 10), zeile});
    }
    std::sort(eintraege.begin(), eintraege.end(), [breite](const TEintrag& x, const TEintrag& y) {
        if (x.Vorn != y.Vorn)
            return x.Vorn < y.Vorn;
        if (x.Danach != y.Danach)
            return x.Danach < y.Danach;
        return breite > 20 && std::memcmp(x.Zeile + 20, y.Zeile + 20, breite - 20) < 0;
    });
    std::vector<std::uint8_t> sortiert;
    sortiert.reserve(loesungen.Ziffern.size());
    for (const TEintrag& eintrag : eintraege)
        sortiert.insert(sortiert.end(), eintrag.Zeile, eintrag.Zeile + breite);
    loesungen.Ziffern = std::move(sortiert);
}

namespace {

// Whether the entry x (W keys) comes before y.
template <std::size_t W>
bool Vorher(const std::uint64_t* x, const std::uint64_t* y)
{
    for (std::size_t i = 0; i < W; ++i)
        if (x[i] != y[i])
            return x[i] < y[i];
    return false;
}

// The n entries of W keys from `eintraege` on, equal in their first `byte`
// bytes, sorted by the bytes after: most significant byte first, the entries
// spread by a counting pass over `hilfe` into the runs of each byte value and
// each run sorted by the next byte, until a run is short enough for sorting by
// insertion. A byte that all entries of a run share costs one count, no move,
// so every entry is counted at most once for each byte of its keys.
template <std::size_t W>
void SchluesselSortieren(std::uint64_t* eintraege, std::uint64_t* hilfe, std::size_t n, std::size_t byte)
{
    constexpr std::size_t Kurz = 32;
    for (; byte < 8 * W; ++byte) {
        if (n <= Kurz) {
            for (std::size_t e = 1; e < n; ++e) {
                std::array<std::uint64_t, W> eintrag;
                std::copy_n(eintraege + e * W, W, eintrag.data());
                std::size_t i = e;
                for (; i > 0 && Vorher<W>(eintrag.data(), eintraege + (i - 1) * W); --i)
                    std::copy_n(eintraege + (i - 1) * W, W, eintraege + i * W);
                std::copy_n(eintrag.data(), W, eintraege + i * W);
            }
            return;
        }
        const std::size_t wort = byte / 8;
        const auto schieben = static_cast<unsigned>(56 - 8 * (byte % 8));
        std::array<std::size_t, 256> anzahl{};
        for (std::size_t e = 0; e < n; ++e)
            ++anzahl[eintraege[e * W + wort] >> schieben & 0xFF];
        if (std::find(anzahl.begin(), anzahl.end(), n) != anzahl.end())
            continue;
        std::array<std::size_t, 257> anfang{};
        for (std::size_t v = 0; v < 256; ++v)
            anfang[v + 1] = anfang[v] + anzahl[v];
        // The counts become the places where each run's next entry goes.
        std::copy_n(anfang.begin(), 256, anzahl.begin());
        for (std::size_t e = 0; e < n; ++e) {
            const std::uint64_t* von = eintraege + e * W;
            std::copy_n(von, W, hilfe + anzahl[von[wort] >> schieben & 0xFF]++ * W);
        }
        std::copy_n(hilfe, n * W, eintraege);
        for (std::size_t v = 0; v < 256; ++v)
            if (const std::size_t lauf = anfang[v + 1] - anfang[v]; lauf > 1)
                SchluesselSortieren<W>(eintraege + anfang[v] * W, hilfe + anfang[v] * W, lauf, byte + 1);
        return;
    }
}

template <std::size_t W>
void SchluesselSortieren(std::vector<std::uint64_t>& schluessel)
{
    std::vector<std::uint64_t> hilfe(schluessel.size());
    SchluesselSortieren<W>(schluessel.data(), hilfe.data(), schluessel.size() / W, 0);
}

}  // namespace

TLoesungsablage::TLoesungsablage(int variablen, int basis)
    : breite_(static_cast<std::size_t>(std::max(0, variablen))),
      bits_(static_cast<unsigned>(std::bit_width(static_cast<unsigned>(std::max(2, basis) - 1)))),
      je_(64 / bits_),
      worte_((breite_ + je_ - 1) / je_)
{
    if (worte_ > 4)
        worte_ = 0;
}

void TLoesungsablage::Aufnehmen(const std::uint8_t* ziffern)
{
    const std::size_t breite = breite_;
    if (worte_ == 0) {
        zeilen_.insert(zeilen_.end(), ziffern, ziffern + breite);
        return;
    }
    const std::size_t je = je_;
    const unsigned bits = bits_;
    for (std::size_t von = 0; von < breite; von += je) {
        const std::size_t n = std::min(breite - von, je);
        schluessel_.push_back(SchluesselPacken(ziffern + von, n, bits) << (64 - n * bits));
    }
}

void TLoesungsablage::Abgeben(TRechnungsLoesungen& loesungen, bool sortieren)
{
    if (worte_ == 0) {
        loesungen.Ziffern = std::move(zeilen_);
        if (sortieren)
            LoesungenSortieren(loesungen);
        return;
    }
    if (sortieren)
        switch (worte_) {
        case 1: SchluesselSortieren<1>(schluessel_); break;
        case 2: SchluesselSortieren<2>(schluessel_); break;
        case 3: SchluesselSortieren<3>(schluessel_); break;
        default: SchluesselSortieren<4>(schluessel_); break;
        }
    // Locals, since the rows' bytes might alias the members.
    const std::size_t breite = breite_;
    const std::size_t je = je_;
    const unsigned bits = bits_;
    const std::uint64_t* schluessel = schluessel_.data();
    const std::uint64_t* ende = schluessel + schluessel_.size();
    loesungen.Ziffern.resize(schluessel_.size() / worte_ * breite);
    std::uint8_t* zeile = loesungen.Ziffern.data();
    while (schluessel != ende)
        for (std::size_t von = 0; von < breite; von += je, ++schluessel) {
            const std::size_t n = std::min(breite - von, je);
            SchluesselEntpacken(*schluessel >> (64 - n * bits), zeile, n, bits);
            zeile += n;
        }
    schluessel_ = {};
}

TZaehlFortschritt Zaehlend(const TRechnungsFortschritt& fortschritt)
{
    if (!fortschritt)
        return {};
    return [&fortschritt](std::uint64_t knoten, std::uint64_t) { return fortschritt(knoten); };
}

std::optional<TRechnungsLoesungen> GefundeneLoesungen(std::optional<TLaufende> ende)
{
    if (!ende)
        return std::nullopt;
    return std::move(ende->Loesungen);
}
