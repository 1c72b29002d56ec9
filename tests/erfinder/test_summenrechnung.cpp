/*
 * Holds the sum that Summenrechnung builds straight from its words against the one RechnungLesen
 * reads from the same sum written with + and =. Faelle supplies the words and the result, the test
 * body joins them into that text, and Beschreibung turns both puzzles into strings. Comparing
 * strings makes a failure show the differing lines rather than only that something differs.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Rechnung.h"
#include "Summenrechnung.h"
#include "Text.h"

namespace {

// Every field of the puzzle, as text, so that two puzzles compare as a whole.
std::string Beschreibung(const TRechnung& r)
{
    std::string text = "Symbole " + NachUtf8(r.Symbole) + ", Unbekannte " + std::to_string(r.UnbekannteZahl) + "\n";
    for (const TZahl& zahl : r.Zahlen) {
        text += "Zahl";
        for (const TZelle& zelle : zahl.Zellen)
            text += (zelle.IstZiffer ? " Ziffer " : " Variable ") + std::to_string(zelle.Wert);
        text += "\n";
    }
    // Links, Rechts and Zahl are written as stored and in stored order, so two trees of equal
    // meaning but different node order count as different.
    for (const TKnoten& k : r.Knoten)
        text += "Knoten " + std::to_string(static_cast<int>(k.Art)) + " " + std::to_string(k.Links) + " "
            + std::to_string(k.Rechts) + " " + std::to_string(k.Zahl) + "\n";
    for (const TBeziehung& b : r.Beziehungen)
        text += "Beziehung " + std::to_string(b.Links) + " " + std::to_string(b.Rechts) + " "
            + std::to_string(static_cast<int>(b.Art)) + " " + std::to_string(b.Gleichung) + "\n";
    for (const auto& gleichung : r.Gleichungen) {
        text += "Gleichung";
        for (const TAnzeigeteil& teil : gleichung)
            text += " [" + std::to_string(teil.Zahl) + " " + NachUtf8(teil.Text) + (teil.Zweistellig ? " zweistellig]" : "]");
        text += "\n";
    }
    return text;
}

struct TFall {
    const char* name;
    std::vector<std::u32string> summanden;
    std::u32string summe;
};

class SummenrechnungWieGelesen : public ::testing::TestWithParam<TFall> {};

TEST_P(SummenrechnungWieGelesen, GleichtDemGelesenenText)
{
    const TFall& fall = GetParam();
    // These views point into the strings of fall, which must outlive them.
    std::vector<std::u32string_view> summanden(fall.summanden.begin(), fall.summanden.end());
    std::u32string text;
    // The plus goes before each word except the first: SEND and MORE give SEND+MORE, and the next
    // step appends =MONEY.
    for (const std::u32string& wort : fall.summanden)
        text += (text.empty() ? U"" : U"+") + wort;
    text += U"=" + fall.summe;
    const auto gelesen = RechnungLesen(text);
    ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << NachUtf8(text);
    EXPECT_EQ(Beschreibung(Summenrechnung(summanden, fall.summe)), Beschreibung(std::get<TRechnung>(gelesen)))
        << NachUtf8(text);
}

std::vector<TFall> Faelle()
{
    std::vector<TFall> faelle = {
        {"SendMoreMoney", {U"SEND", U"MORE"}, U"MONEY"},
        {"EinSummand", {U"AB"}, U"BA"},
        {"GleicheWoerter", {U"EINS", U"EINS", U"EINS"}, U"DREI"},
        {"EinBuchstabe", {U"A", U"B", U"A"}, U"C"},
        {"NeueBuchstabenInDerSumme", {U"AB", U"BA"}, U"XYZ"},
        {"Umlaute", {U"KÄSE", U"ÖL", U"ÜBER"}, U"SÜSSÄ"},
        {"SummeAlsSummand", {U"ZWEI", U"ZWEI"}, U"ZWEI"},
    };
    // Even i takes ZEHN and odd i TAUSEND, so the 99 summands are 50 times ZEHN and 49 times
    // TAUSEND.
    TFall viele{"NeunundneunzigSummanden", {}, U"ZEHNTAUSEND"};
    for (int i = 0; i < 99; ++i)
        viele.summanden.push_back(i % 2 == 0 ? U"ZEHN" : U"TAUSEND");
    faelle.push_back(viele);
    return faelle;
}

// GoogleTest needs these names unique and made of letters, digits or underscores, hence the
// run-together words.
INSTANTIATE_TEST_SUITE_P(Summen, SummenrechnungWieGelesen, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<TFall>& fall) { return std::string(fall.param.name); });

}  // namespace
