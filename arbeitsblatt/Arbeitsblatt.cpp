// The pages of a worksheet: puzzles numbered with room to work, solutions at the end.

#include "Arbeitsblatt.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>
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
constexpr TSchrift Wegschrift{"DejaVu Sans", 9, false};
constexpr TSchrift Zeichnungsschrift{"DejaVu Sans Mono", 9, false};

void SchriftSetzen(PangoLayout* layout, const TSchrift& schrift)
{
    PangoFontDescription* beschreibung = pango_font_description_new();
    pango_font_description_set_family(beschreibung, schrift.Familie);
    pango_font_description_set_weight(beschreibung, schrift.Fett ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(beschreibung, schrift.Groesse * PANGO_SCALE);
    pango_layout_set_font_description(layout, beschreibung);
    pango_font_description_free(beschreibung);
}

// A paragraph wrapped to a width (between words, inside a word only where one
// alone is too wide), set line by line, so that a page may end between two of
// its lines.
class TAbsatz {
public:
    struct TZeile {
        PangoLayoutLine* Linie;
        double Hoehe;       // in points
        double Grundlinie;  // from the line's top
    };

    TAbsatz(cairo_t* cr, const std::string& text, const TSchrift& schrift, double breite)
        : cr_(cr), layout_(pango_cairo_create_layout(cr))
    {
        SchriftSetzen(layout_, schrift);
        pango_layout_set_width(layout_, static_cast<int>(breite * PANGO_SCALE));
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_text(layout_, text.c_str(), static_cast<int>(text.size()));
        PangoLayoutIter* iter = pango_layout_get_iter(layout_);
        do {
            PangoRectangle logisch;
            pango_layout_iter_get_line_extents(iter, nullptr, &logisch);
            const int grundlinie = pango_layout_iter_get_baseline(iter);
            zeilen_.push_back({pango_layout_iter_get_line_readonly(iter),
                               static_cast<double>(logisch.height) / PANGO_SCALE,
                               static_cast<double>(grundlinie - logisch.y) / PANGO_SCALE});
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
    }
    ~TAbsatz() { g_object_unref(layout_); }
    TAbsatz(const TAbsatz&) = delete;
    TAbsatz& operator=(const TAbsatz&) = delete;

    const std::vector<TZeile>& Zeilen() const { return zeilen_; }

    // Line `zeile` with its top at (x, y).
    void Setzen(const TZeile& zeile, double x, double y) const
    {
        cairo_move_to(cr_, x, y + zeile.Grundlinie);
        pango_cairo_show_layout_line(cr_, zeile.Linie);
    }

private:
    cairo_t* cr_;
    PangoLayout* layout_;
    std::vector<TZeile> zeilen_;
};

// The number of characters (code points) of a UTF-8 text.
std::size_t Zeichenzahl(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The sentence with a word joiner (U+2060) between a "?" and the subscript
// number that names the cell ("?₁₇"), where the rules of line breaking would
// otherwise allow a break.
std::string Zusammengehalten(const std::string& text)
{
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i) {
        ergebnis += text[i];
        if (text[i] == '?' && text.compare(i + 1, 2, "\xE2\x82") == 0 && i + 3 < text.size()
            && static_cast<unsigned char>(text[i + 3]) >= 0x80 && static_cast<unsigned char>(text[i + 3]) <= 0x89)
            ergebnis += "\u2060";
    }
    return ergebnis;
}

// A redrawn puzzle ("925 + 21 = 94B; 41 + 11 = 52; ...") broken into lines of at
// most `spalten` characters between its equations, so that no equation is cut
// where a whole one fits on a line.
std::string ZwischenGleichungen(const std::string& text, std::size_t spalten)
{
    std::string ergebnis;
    std::size_t laenge = 0;
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t trenner = text.find("; ", anfang);
        const std::size_t ende = trenner == std::string::npos ? text.size() : trenner + 1;
        const std::string_view stueck(text.data() + anfang, ende - anfang);
        const std::size_t zeichen = Zeichenzahl(stueck);
        if (laenge > 0 && laenge + 1 + zeichen > spalten) {
            ergebnis += '\n';
            laenge = 0;
        } else if (laenge > 0) {
            ergebnis += ' ';
            ++laenge;
        }
        ergebnis += stueck;
        laenge += zeichen;
        anfang = trenner == std::string::npos ? text.size() : trenner + 2;
    }
    return ergebnis;
}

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
        SchriftSetzen(layout_, schrift);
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

    // The solutions in one column, each followed by its explanation: a filled
    // layout is kept on one page together with the first lines after it, the
    // explanation goes on on the next page where one ends.
    void MitLoesungsweg(const std::vector<TBlattRaetsel>& raetsel)
    {
        const double breite = Breite - 2 * Rand - Nummernbreite;
        const double zeichenbreite = setzer_.Groesse("0000000000", Zeichnungsschrift).first / 10;
        const double zeilenhoehe = setzer_.Groesse("Ü", Wegschrift).second;
        NeueSeite();
        for (std::size_t i = 0; i < raetsel.size(); ++i) {
            const std::string loesung = Verbunden(raetsel[i].Loesung);
            const double hoehe = setzer_.Groesse(loesung, Loesungsschrift).second;
            if (i > 0)
                y_ += 2 * Loesungsschrift.Groesse;
            if (y_ + hoehe + 3 * zeilenhoehe > Hoehe - Rand && y_ > oben_)
                NeueSeite();
            setzer_.Setzen(std::to_string(i + 1) + ".", Nummernschrift, Rand, y_);
            setzer_.Setzen(loesung, Loesungsschrift, Rand + Nummernbreite, y_);
            y_ += hoehe + Loesungsschrift.Groesse / 2;
            for (const TWegzeile& zeile : raetsel[i].Loesungsweg) {
                // Each blank in front indents by half the font's size.
                const std::size_t blanks = std::min(zeile.Text.find_first_not_of(' '), zeile.Text.size());
                const double einzug = static_cast<double>(blanks) * Wegschrift.Groesse / 2;
                const std::string text = zeile.Text.substr(blanks);
                const TAbsatz absatz(cr_,
                                     zeile.Gezeichnet ? ZwischenGleichungen(text, static_cast<std::size_t>(
                                                                                      (breite - einzug) / zeichenbreite))
                                                      : Zusammengehalten(text),
                                     zeile.Gezeichnet ? Zeichnungsschrift : Wegschrift, breite - einzug);
                for (const TAbsatz::TZeile& linie : absatz.Zeilen()) {
                    if (y_ + linie.Hoehe > Hoehe - Rand && y_ > oben_)
                        NeueSeite();
                    absatz.Setzen(linie, Rand + Nummernbreite + einzug, y_);
                    y_ += linie.Hoehe;
                }
            }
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
        TSeitenfolge loesungsseiten(cr, setzer, "Lösungen", seite);
        if (std::any_of(raetsel.begin(), raetsel.end(), [](const TBlattRaetsel& r) { return !r.Loesungsweg.empty(); }))
            loesungsseiten.MitLoesungsweg(raetsel);
        else
            loesungsseiten.Bloecke(loesungen, Loesungsschrift, 2 * Loesungsschrift.Groesse);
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
