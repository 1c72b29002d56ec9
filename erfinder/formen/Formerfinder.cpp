// Puzzles of every form from one seed, in order, on several threads.

#include "Formerfinder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "Divisionserfinder.h"
#include "Formbeschriftung.h"
#include "Formnachrechnung.h"
#include "Formzufall.h"
#include "Gittererfinder.h"
#include "Multiplikationserfinder.h"

int FormBewertungen(const TStufen& stufen)
{
    return stufen.Von >= 5 ? 2000 : stufen.Von >= 4 ? 1000 : 300;
}

int HoechsteStufe(const TFormOptionen& optionen)
{
    const bool geruest = optionen.Symbole == TSymbolart::Fragezeichen;
    if (optionen.Form != TForm::Gitter)
        return geruest ? 5 : 4;
    // A grid's hard levels (Gittererfinder.cpp): a skeleton's from numbers of
    // one and two digits, or two and three (of three digits and more one in
    // a hundred is rated 3 or more); letters' from numbers of one
    // length added and subtracted.
    if (geruest)
        return optionen.Stellen.Von <= 2 ? 5 : 2;
    return optionen.Stellen.Bis >= 2 && (optionen.Rechenzeichen & (Plus | Minus)) != 0 ? 4 : 3;
}

std::optional<std::string> StufeUnerreichbar(const TFormOptionen& optionen)
{
    const int hoechstens = HoechsteStufe(optionen);
    if (optionen.Schwierigkeit.Von <= hoechstens)
        return std::nullopt;
    const TStufen& s = optionen.Schwierigkeit;
    std::string stufen = std::to_string(s.Von);
    if (s.Bis != s.Von) {
        stufen += '-';
        stufen += std::to_string(s.Bis);
    }
    std::string form = optionen.Form == TForm::Gitter     ? "Ein Gitter"
                     : optionen.Form == TForm::Division ? "Eine Division"
                                                        : "Eine Multiplikation";
    if (optionen.Form == TForm::Gitter) {
        // What of the grid's own options holds it down: its sizes, its operators.
        TFormOptionen vorgabe = optionen;
        FormGroessenVorgeben(vorgabe);
        if (HoechsteStufe(vorgabe) > hoechstens)
            form += " dieser Größe";
        vorgabe = optionen;
        vorgabe.Rechenzeichen = AlleGitterzeichen;
        if (HoechsteStufe(vorgabe) > hoechstens)
            form += " mit diesen Rechenzeichen";
    }
    form += optionen.Symbole == TSymbolart::Buchstaben ? " aus Buchstaben"
          : optionen.Symbole == TSymbolart::Bilder     ? " aus Bildern"
                                                       : " als Gerüst";
    return form + " erreicht Schwierigkeit " + stufen + " nicht; höchstens "
         + std::to_string(hoechstens) + ".";
}

std::optional<std::u32string> FormErfinden(const TFormOptionen& optionen, std::uint64_t startwert,
                                           std::uint64_t nummer, const std::atomic<bool>* halt)
{
    if (optionen.Schwierigkeit.Von > HoechsteStufe(optionen))
        return std::nullopt;
    TFormzufall zufall = TFormzufall::FuerRaetsel(startwert, nummer);
    int bewertet = 0;
    const int bewertungen = FormBewertungen(optionen.Schwierigkeit);
    // The tries grow with the rated ones: the sizes and operators of a high
    // level make fewer unique puzzles per try.
    const int versuche = FormVersuche / 300 * bewertungen;
    for (int versuch = 0; versuch < versuche && bewertet < bewertungen; ++versuch) {
        if (halt && halt->load(std::memory_order_relaxed))
            return std::nullopt;
        std::optional<TFormvorlage> vorlage;
        switch (optionen.Form) {
        case TForm::Gitter: vorlage = GitterVorlage(optionen, zufall); break;
        case TForm::Division: vorlage = DivisionVorlage(optionen, zufall); break;
        case TForm::Multiplikation: vorlage = MultiplikationVorlage(optionen, zufall); break;
        }
        if (!vorlage)
            continue;
        if (auto text = Beschriften(*vorlage, optionen, zufall, bewertet, halt))
            return text;
    }
    return std::nullopt;
}

std::uint64_t Uhrstartwert()
{
    std::random_device zufall;
    const auto zeit = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return zeit ^ (static_cast<std::uint64_t>(zufall()) << 32 | zufall());
}

void FormenErfinden(const TFormOptionen& optionen, const TFormlauf& lauf,
                    const std::function<bool(std::uint64_t nummer, const std::optional<std::u32string>& raetsel)>& schreiben)
{
    const std::uint64_t von = lauf.Anzahl / lauf.Teile * (lauf.Teil - 1)
        + lauf.Anzahl % lauf.Teile * (lauf.Teil - 1) / lauf.Teile;
    const std::uint64_t bis = lauf.Anzahl / lauf.Teile * lauf.Teil + lauf.Anzahl % lauf.Teile * lauf.Teil / lauf.Teile;
    // Workers run ahead of the writer by a few puzzles per thread at most.
    const std::uint64_t vorsprung = 4 * static_cast<std::uint64_t>(lauf.Threads);
    std::mutex sperre;
    std::condition_variable fertig;
    std::condition_variable weiter;
    std::map<std::uint64_t, std::optional<std::u32string>> ergebnisse;
    std::uint64_t naechste = von;       // the next puzzle a worker takes
    std::uint64_t geschrieben = von;    // the next puzzle to hand over
    bool halt = false;
    const auto angehalten = [&lauf] { return lauf.Halt && lauf.Halt->load(); };

    const auto arbeiten = [&]() {
        std::unique_lock lock(sperre);
        for (;;) {
            weiter.wait(lock, [&] { return halt || naechste >= bis || naechste < geschrieben + vorsprung; });
            if (halt || naechste >= bis)
                return;
            const std::uint64_t nummer = naechste++;
            lock.unlock();
            auto raetsel = FormErfinden(optionen, lauf.Startwert, nummer, lauf.Halt);
            lock.lock();
            if (angehalten()) {
                halt = true;
                weiter.notify_all();
                fertig.notify_all();
                return;
            }
            ergebnisse.emplace(nummer, std::move(raetsel));
            fertig.notify_all();
        }
    };
    std::vector<std::thread> helfer;
    for (unsigned i = 1; i < lauf.Threads; ++i) {
        try {
            helfer.emplace_back(arbeiten);
        } catch (const std::system_error&) {
            break;
        }
    }
    // Without helpers the calling thread invents alone; with them it writes.
    if (helfer.empty()) {
        for (std::uint64_t nummer = von; nummer < bis && !angehalten(); ++nummer) {
            auto raetsel = FormErfinden(optionen, lauf.Startwert, nummer, lauf.Halt);
            if (angehalten() || !schreiben(nummer, raetsel))
                break;
        }
        return;
    }
    std::unique_lock lock(sperre);
    while (geschrieben < bis && !halt && !angehalten()) {
        fertig.wait(lock, [&] { return halt || ergebnisse.count(geschrieben) > 0; });
        if (halt)
            break;
        auto raetsel = std::move(ergebnisse[geschrieben]);
        ergebnisse.erase(geschrieben);
        const std::uint64_t nummer = geschrieben++;
        weiter.notify_all();
        lock.unlock();
        const bool gut = schreiben(nummer, raetsel);
        lock.lock();
        if (!gut)
            break;
    }
    // Helpers waiting for room stop too, when the run stopped early.
    halt = true;
    weiter.notify_all();
    lock.unlock();
    for (std::thread& t : helfer)
        t.join();
}
