#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "Erklaerung.h"
#include "Formerfinder.h"
#include "Formnachrechnung.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Zahlenraetsel.h"

// Every level a form says it reaches (HoechsteStufe) comes out of it: two
// puzzles of each, each with exactly one solution (the engine, all of them
// counted) and rated at that level by its explanation. A few seconds on one
// core (skeletons of level 5 the most), hence labelled slow.

namespace {

struct TFormfall {
    const char* name;
    TForm form;
    TSymbolart symbole;
    TStellen stellen;  // for a grid; {0, 0}: the form's own sizes
    int hoechstens;    // what HoechsteStufe says for it
};

TFormOptionen Optionen(const TFormfall& fall, int stufe)
{
    TFormOptionen o;
    o.Form = fall.form;
    o.Symbole = fall.symbole;
    FormGroessenVorgeben(o);
    if (fall.stellen.Von > 0)
        o.Stellen = fall.stellen;
    o.Schwierigkeit = {stufe, stufe};
    return o;
}

}  // namespace

TEST(FormenStufen, JedeErreichbareStufeKommtHeraus)
{
    const TFormfall faelle[] = {
        {"Gitter, Buchstaben", TForm::Gitter, TSymbolart::Buchstaben, {}, 4},
        {"Gitter, Bilder, 3-4 Stellen", TForm::Gitter, TSymbolart::Bilder, {3, 4}, 4},
        {"Gitter, Gerüst", TForm::Gitter, TSymbolart::Fragezeichen, {}, 5},
        {"Gitter, Gerüst, 1-3 Stellen", TForm::Gitter, TSymbolart::Fragezeichen, {1, 3}, 5},
        {"Gitter, Gerüst, 3-4 Stellen", TForm::Gitter, TSymbolart::Fragezeichen, {3, 4}, 2},
        {"Division, Buchstaben", TForm::Division, TSymbolart::Buchstaben, {}, 4},
        {"Division, Gerüst", TForm::Division, TSymbolart::Fragezeichen, {}, 5},
        {"Multiplikation, Buchstaben", TForm::Multiplikation, TSymbolart::Buchstaben, {}, 4},
        {"Multiplikation, Gerüst", TForm::Multiplikation, TSymbolart::Fragezeichen, {}, 5},
    };
    for (const TFormfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(HoechsteStufe(Optionen(fall, 1)), fall.hoechstens);
        for (int stufe = 1; stufe <= fall.hoechstens; ++stufe) {
            SCOPED_TRACE("Stufe " + std::to_string(stufe));
            const TFormOptionen o = Optionen(fall, stufe);
            for (std::uint64_t nummer = 0; nummer < 2; ++nummer) {
                const auto text = FormErfinden(o, 20270104, nummer);
                ASSERT_TRUE(text) << "Rätsel " << nummer << " nicht gefunden";
                SCOPED_TRACE(NachUtf8(*text));
                const TZahlenraetsel raetsel = FormLesen(*text, fall.form);
                const auto vorbereitet = RechnungVorbereiten(raetsel.Rechnung, o.Regeln);
                ASSERT_EQ(vorbereitet.index(), 0U);
                EXPECT_EQ(RechnungLoesen(*std::get<0>(vorbereitet), 0).Anzahl(), 1U);
                const auto erklaerung = ErklaerungFinden(raetsel.Rechnung, o.Regeln);
                ASSERT_TRUE(erklaerung);
                EXPECT_EQ(erklaerung->Schwierigkeit, stufe);
                // Steered, not only filtered: a lettered grid of level 3 and
                // more is made of numbers of one length, added and subtracted.
                if (fall.form == TForm::Gitter && fall.symbole != TSymbolart::Fragezeichen && stufe >= 3) {
                    EXPECT_EQ(text->find_first_of(U"×:"), std::u32string::npos);
                }
            }
        }
    }
}
