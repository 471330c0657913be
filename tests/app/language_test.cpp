// Switching the captions between Polish and English.
#include <QTest>

#include "unt_language.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

// Switching is tried on a window already in use, with a curve drawn and a load typed, so the test
// shows both that the captions change and that the user's work survives the click.
TEST_F(WindowTest, EnglishFlagSwitchesTheThirteenTexts) {
    click(ui().btn_Oblicz_);
    type(ui().lbe_Sil_, "123");
    // Taken after the calculation and just before the flag is clicked, so the comparison at the
    // end covers the language switch alone.
    const QImage before = diagram();
    click(ui().img_English_);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("N-M interaction curve, circle section"));
    EXPECT_EQ(ui().btn_Oblicz_->text(), "Calculate");
    EXPECT_EQ(ui().btn_Kropa_->text(), "Draw (NEd, MEd)");
    EXPECT_EQ(ui().btn_ZapiszMN_->text(), "Save M-N");
    EXPECT_EQ(ui().btn_Wydruk_->text(), "Print");
    EXPECT_EQ(ui().btn_Koniec_->text(), "Exit");
    EXPECT_EQ(ui().lbe_SkN_->caption(), "Grid N [kN]");
    EXPECT_EQ(ui().lbe_SkM_->caption(), "Grid M [kNm]");
    EXPECT_EQ(ui().lbe_Sre_->caption(), "Diameter [m]");
    EXPECT_EQ(ui().lbe_Otu_->caption(), "Cover (a) [m]");
    EXPECT_EQ(ui().lbe_Lic_->caption(), "Bars number");
    EXPECT_EQ(ui().lbl_Wersja_->text(), "version 2.0");
    EXPECT_EQ(ui().img_LogoOrvik_->toolTip(), "Orvik, click for info");
    // Unchanged: symbol labels, flag hints, fields, curves, the button's state.
    EXPECT_EQ(ui().lbe_Fck_->caption(), "fck [MPa]");
    EXPECT_EQ(ui().lbe_Fyd_->caption(), "fyd [MPa]");
    EXPECT_EQ(ui().lbe_Est_->caption(), "Es [GPa]");
    EXPECT_EQ(ui().lbe_Pol_->caption(), "A0 [cm2]");
    EXPECT_EQ(ui().lbe_gammaC_->caption(), "gamma_C");
    EXPECT_EQ(ui().lbe_Sil_->caption(), "NEd [kN]");
    EXPECT_EQ(ui().lbe_Mom_->caption(), "MEd [kNm]");
    EXPECT_EQ(ui().img_Polski_->toolTip(), "wersja polska");
    EXPECT_EQ(ui().img_English_->toolTip(), "english version");
    EXPECT_EQ(ui().lbe_Sil_->text(), "123");
    EXPECT_TRUE(ui().btn_Kropa_->isEnabled());
    EXPECT_EQ(diagram(), before);
    // Each label keeps its place above its field and takes the width of its new text.
    QLabel* label = ui().lbe_Sre_->label();
    // The label starts at x = 90 and 16 pixels above y = 25, so its top is at y = 9.
    EXPECT_EQ(label->pos(), QPoint(90, 25 - 16));
    // Measured with the label's own font, so the expected width holds whichever font the platform
    // supplies.
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance("Diameter [m]"));
}

// The title is read from the window at the start, so both the click that changes nothing and the
// round trip through English are held against what was really shown.
TEST_F(WindowTest, PolishFlagRestoresTheStartTexts) {
    const QString title = w->windowTitle();
    click(ui().img_Polski_); // already Polish: nothing visible changes
    EXPECT_EQ(w->windowTitle(), title);
    click(ui().img_English_);
    click(ui().img_Polski_);
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(ui().btn_Kropa_->text(), QStringLiteral("Pokaż (NEd, MEd)"));
    EXPECT_EQ(ui().lbe_Lic_->caption(), QStringLiteral("Liczba prętów"));
    EXPECT_EQ(ui().lbl_Wersja_->text(), "wersja 2.0");
    EXPECT_EQ(ui().img_LogoOrvik_->toolTip(), "Orvik, kliknij po info");
}

// The message list is not cleared here, so the counts run on from the message of the first
// activation: one before any click, two after the logo is clicked in English.
TEST_F(WindowTest, TheLogoShowsTheAboutTextInTheSelectedLanguage) {
    ASSERT_EQ(messages.size(), 1u); // first activation: Polish
    EXPECT_EQ(messages[0].text, napis(kAboutText, TOznacz_Jezyk::pl));
    click(ui().img_English_);
    click(ui().img_LogoOrvik_);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].caption, "Varnela N-M");
    EXPECT_EQ(messages[1].text, napis(kAboutText, TOznacz_Jezyk::en));
    EXPECT_TRUE(messages[1].text.contains("Orvik"));
    EXPECT_TRUE(messages[1].text.contains("@orvik.example"));
    // Exactly four line breaks, so the text falls into five parts; a lost or added break fails
    // here.
    EXPECT_EQ(messages[1].text.count("\r\n"), 4);
    click(ui().img_Polski_);
    click(ui().img_LogoOrvik_);
    EXPECT_EQ(messages.back().text, napis(kAboutText, TOznacz_Jezyk::pl));
}

// The table is flat: pair k has its Polish text at 2k and its English one at 2k + 1, so pair 3 is
// at 6 and 7.
TEST(CaptionTable, PairsHoldPolishThenEnglish) {
    EXPECT_STREQ(tab_napisow[2 * kCalculateButton], "Obliczenia");
    EXPECT_STREQ(tab_napisow[2 * kCalculateButton + 1], "Calculate");
    EXPECT_STREQ(tab_napisow[2 * kLogoHint + 1], "Orvik, click for info");
    // The pairs the flags switch differ; every pair has both texts.
    for (int k = 0; k < kSwitchedPairs; ++k)
        EXPECT_NE(std::string(tab_napisow[2 * k]), std::string(tab_napisow[2 * k + 1])) << k;
    // Goes over the whole array, not just the switched pairs, because an array entry without an
    // initialiser would be a null pointer.
    for (const char* text : tab_napisow)
        EXPECT_NE(text, nullptr);
}

} // namespace
} // namespace varnela::test
