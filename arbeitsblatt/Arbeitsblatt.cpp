// The pages of a worksheet: puzzles numbered with room to work, solutions at the end.

#include "Arbeitsblatt.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cairo-pdf.h>
#include <pango/pangocairo.h>

namespace {

constexpr double Breite = 595.276;  // A4 in points
constexpr double Hoehe = 841.89;
constexpr double Rand = 56.693;     // 20 mm
constexpr double Spaltenabstand = 24;
constexpr double Nummernbreite = 28;

struct TSchrift {
    const char* Familie;
    double Groesse;
    bool Fett;
};

constexpr TSchrift Titelschrift{"DejaVu Sans", 14, true};
constexpr TSchrift Nummernschrift{"DejaVu Sans", 11, true};
constexpr TSchrift Raetselschrift{"DejaVu Sans Mono", 12, false};
constexpr TSchrift Loesungsschrift{"DejaVu Sans Mono", 10, false};

class TSetzer {
public:
    explicit TSetzer(cairo_t* cr) : cr_(cr), layout_(pango_cairo_create_layout(cr)) {}
    ~TSetzer() { g_object_unref(layout_); }
    TSetzer(const TSetzer&) = delete;
    TSetzer& operator=(const TSetzer&) = delete;

    // The size of `text` in points.
    std::pair<double, double> Groesse(const std::string& text, const TSchrift& schrift)
    {
        Vorbereiten(text, schrift);
        int b = 0;
        int h = 0;
        pango_layout_get_size(layout_, &b, &h);
        return {static_cast<double>(b) / PANGO_SCALE, static_cast<double>(h) / PANGO_SCALE};
    }

    void Setzen(const std::string& text, const TSchrift& schrift, double x, double y)
    {
        Vorbereiten(text, schrift);
        cairo_move_to(cr_, x, y);
        pango_cairo_show_layout(cr_, layout_);
    }

private:
    void Vorbereiten(const std::string& text, const TSchrift& schrift)
    {
        PangoFontDescription* beschreibung = pango_font_description_new();
        pango_font_description_set_family(beschreibung, schrift.Familie);
        pango_font_description_set_weight(beschreibung, schrift.Fett ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(beschreibung, schrift.Groesse * PANGO_SCALE);
        pango_layout_set_font_description(layout_, beschreibung);
        pango_font_description_free(beschreibung);
        pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
    }

    cairo_t* cr_;
    PangoLayout* layout_;
};

// The reason a file cannot be created or written, in German.
std::string Grund(int fehler)
{
    switch (fehler) {
    case ENOENT: return "den Ordner gibt es nicht";
    case EACCES: return "keine Berechtigung";
    case EISDIR: return "sie ist ein Verzeichnis";
    case ENOSPC: return "kein Platz mehr auf dem Gerät";
    case EROFS: return "das Dateisystem ist nur lesbar";
    case EIO: return "Ein-/Ausgabefehler";
    default: return "Fehler " + std::to_string(fehler);
    }
}

std::string Verbunden(const std::vector<std::string>& zeilen)
{
    std::string text;
    for (const std::string& zeile : zeilen) {
        if (!text.empty())
            text += '\n';
        text += zeile;
    }
    return text;
}

// Puts numbered blocks on pages, column by column, each page headed.
class TSeitenfolge {
public:
    TSeitenfolge(cairo_t* cr, TSetzer& setzer, std::string titel, int& seite)
        : cr_(cr), setzer_(setzer), titel_(std::move(titel)), seite_(seite)
    {
    }

    // Blocks of `schrift`, each `raum` points of room below it; two columns
    // when every block fits in half the width.
    void Bloecke(const std::vector<std::string>& bloecke, const TSchrift& schrift, double raum)
    {
        double breitester = 0;
        for (const std::string& block : bloecke)
            breitester = std::max(breitester, setzer_.Groesse(block, schrift).first);
        const double halb = (Breite - 2 * Rand - Spaltenabstand) / 2;
        const int spalten = Nummernbreite + breitester <= halb ? 2 : 1;
        const double spaltenbreite = spalten == 2 ? halb + Spaltenabstand : 0;
        NeueSeite();
        int spalte = 0;
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            const double hoehe = setzer_.Groesse(bloecke[i], schrift).second;
            if (y_ + hoehe > Hoehe - Rand && y_ > oben_) {
                if (++spalte == spalten) {
                    NeueSeite();
                    spalte = 0;
                } else {
                    y_ = oben_;
                }
            }
            const double x = Rand + spalte * spaltenbreite;
            setzer_.Setzen(std::to_string(i + 1) + ".", Nummernschrift, x, y_);
            setzer_.Setzen(bloecke[i], schrift, x + Nummernbreite, y_);
            y_ += hoehe + raum;
        }
    }

private:
    void NeueSeite()
    {
        if (seite_ > 0)
            cairo_show_page(cr_);
        ++seite_;
        setzer_.Setzen(titel_, Titelschrift, Rand, Rand);
        const std::string nummer = "Seite " + std::to_string(seite_);
        const double b = setzer_.Groesse(nummer, Nummernschrift).first;
        setzer_.Setzen(nummer, Nummernschrift, Breite - Rand - b, Rand + 2);
        oben_ = Rand + setzer_.Groesse(titel_, Titelschrift).second + 18;
        y_ = oben_;
    }

    cairo_t* cr_;
    TSetzer& setzer_;
    std::string titel_;
    int& seite_;
    double oben_ = Rand;
    double y_ = Rand;
};

}  // namespace

std::optional<std::string> ArbeitsblattSchreiben(const std::string& datei, const std::string& titel,
                                                 const std::vector<TBlattRaetsel>& raetsel)
{
    // The file is opened here and written through a stream, so that a failure
    // has a reason of its own words.
    const std::string name = datei == "-" ? std::string("Die Standardausgabe") : "Die Datei " + datei;
    std::FILE* ziel = datei == "-" ? stdout : std::fopen(datei.c_str(), "wb");
    if (ziel == nullptr)
        return name + " lässt sich nicht anlegen: " + Grund(errno) + ".";
    const auto schreiben = [](void* ausgabe, const unsigned char* daten, unsigned int laenge) {
        return std::fwrite(daten, 1, laenge, static_cast<std::FILE*>(ausgabe)) == laenge ? CAIRO_STATUS_SUCCESS
                                                                                         : CAIRO_STATUS_WRITE_ERROR;
    };
    cairo_surface_t* flaeche = cairo_pdf_surface_create_for_stream(schreiben, ziel, Breite, Hoehe);
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_TITLE, titel.c_str());
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_CREATOR, "Knobelkäfig");
    cairo_t* cr = cairo_create(flaeche);
    cairo_set_source_rgb(cr, 0, 0, 0);
    {
        TSetzer setzer(cr);
        int seite = 0;
        std::vector<std::string> aufgaben;
        std::vector<std::string> loesungen;
        for (const TBlattRaetsel& r : raetsel) {
            aufgaben.push_back(Verbunden(r.Raetsel));
            loesungen.push_back(Verbunden(r.Loesung));
        }
        // Room to work: about as much as the puzzle itself takes, and at least
        // five lines.
        double raum = 5 * Raetselschrift.Groesse * 1.2;
        for (const std::string& a : aufgaben)
            raum = std::max(raum, setzer.Groesse(a, Raetselschrift).second);
        TSeitenfolge(cr, setzer, titel, seite).Bloecke(aufgaben, Raetselschrift, raum);
        TSeitenfolge(cr, setzer, "Lösungen", seite).Bloecke(loesungen, Loesungsschrift, 2 * Loesungsschrift.Groesse);
    }
    cairo_destroy(cr);
    cairo_surface_finish(flaeche);
    const cairo_status_t status = cairo_surface_status(flaeche);
    cairo_surface_destroy(flaeche);
    const bool geschrieben = std::fflush(ziel) == 0 && !std::ferror(ziel);
    const int fehler = errno;
    const bool geschlossen = ziel == stdout || std::fclose(ziel) == 0;
    if (status != CAIRO_STATUS_SUCCESS || !geschrieben || !geschlossen)
        return name + " lässt sich nicht schreiben: " + Grund(geschrieben ? errno : fehler) + ".";
    return std::nullopt;
}
