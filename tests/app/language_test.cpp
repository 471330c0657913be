// Switching the captions between Polish and English.
#include <QTest>

#include "unt_language.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

TEST_F(WindowTest, EnglishFlagSwitchesTheThirteenTexts) {
    click(w->btn_Oblicz_);
    type(w->lbe_Sil_, "123");
    const QImage before = diagram();
    click(w->img_English_);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("N-M interaction curve, circle section"));
    EXPECT_EQ(w->btn_Oblicz_->text(), "Calculate");
    EXPECT_EQ(w->btn_Kropa_->text(), "Draw (NEd, MEd)");
    EXPECT_EQ(w->btn_ZapiszMN_->text(), "Save M-N");
    EXPECT_EQ(w->btn_Wydruk_->text(), "Print");
    EXPECT_EQ(w->btn_Koniec_->text(), "Exit");
    EXPECT_EQ(w->lbe_SkN_->caption(), "Grid N [kN]");
    EXPECT_EQ(w->lbe_SkM_->caption(), "Grid M [kNm]");
    EXPECT_EQ(w->lbe_Sre_->caption(), "Diameter [m]");
    EXPECT_EQ(w->lbe_Otu_->caption(), "Cover (a) [m]");
    EXPECT_EQ(w->lbe_Lic_->caption(), "Bars number");
    EXPECT_EQ(w->lbl_Wersja_->text(), "version 2.0");
    EXPECT_EQ(w->img_LogoOrvik_->toolTip(), "Orvik, click for info");
    // Unchanged: symbol labels, flag hints, fields, curves, the button's state.
    EXPECT_EQ(w->lbe_Fck_->caption(), "fck [MPa]");
    EXPECT_EQ(w->lbe_Fyd_->caption(), "fyd [MPa]");
    EXPECT_EQ(w->lbe_Est_->caption(), "Es [GPa]");
    EXPECT_EQ(w->lbe_Pol_->caption(), "A0 [cm2]");
    EXPECT_EQ(w->lbe_gammaC_->caption(), "gamma_C");
    EXPECT_EQ(w->lbe_Sil_->caption(), "NEd [kN]");
    EXPECT_EQ(w->lbe_Mom_->caption(), "MEd [kNm]");
    EXPECT_EQ(w->img_Polski_->toolTip(), "wersja polska");
    EXPECT_EQ(w->img_English_->toolTip(), "english version");
    EXPECT_EQ(w->lbe_Sil_->text(), "123");
    EXPECT_TRUE(w->btn_Kropa_->isEnabled());
    EXPECT_EQ(diagram(), before);
    // Each label keeps its place above its field and takes the width of its new text.
    QLabel* label = w->lbe_Sre_->label();
    EXPECT_EQ(label->pos(), QPoint(90, 25 - 16));
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance("Diameter [m]"));
}

TEST_F(WindowTest, PolishFlagRestoresTheStartTexts) {
    const QString title = w->windowTitle();
    click(w->img_Polski_); // already Polish: nothing visible changes
    EXPECT_EQ(w->windowTitle(), title);
    click(w->img_English_);
    click(w->img_Polski_);
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(w->btn_Kropa_->text(), QStringLiteral("Pokaż (NEd, MEd)"));
    EXPECT_EQ(w->lbe_Lic_->caption(), QStringLiteral("Liczba prętów"));
    EXPECT_EQ(w->lbl_Wersja_->text(), "wersja 2.0");
    EXPECT_EQ(w->img_LogoOrvik_->toolTip(), "Orvik, kliknij po info");
}

TEST_F(WindowTest, TheLogoShowsTheAboutTextInTheSelectedLanguage) {
    ASSERT_EQ(messages.size(), 1u); // first activation: Polish
    EXPECT_EQ(messages[0].text, napis(kAboutText, TOznacz_Jezyk::pl));
    click(w->img_English_);
    click(w->img_LogoOrvik_);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].caption, "Varnela N-M");
    EXPECT_EQ(messages[1].text, napis(kAboutText, TOznacz_Jezyk::en));
    EXPECT_TRUE(messages[1].text.contains("Orvik"));
    EXPECT_TRUE(messages[1].text.contains("@orvik.example"));
    EXPECT_EQ(messages[1].text.count("\r\n"), 4);
    click(w->img_Polski_);
    click(w->img_LogoOrvik_);
    EXPECT_EQ(messages.back().text, napis(kAboutText, TOznacz_Jezyk::pl));
}

TEST(CaptionTable, PairsHoldPolishThenEnglish) {
    EXPECT_STREQ(tab_napisow[2 * kCalculateButton], "Obliczenia");
    EXPECT_STREQ(tab_napisow[2 * kCalculateButton + 1], "Calculate");
    EXPECT_STREQ(tab_napisow[2 * kLogoHint + 1], "Orvik, click for info");
    // The pairs the flags switch differ; every pair has both texts.
    for (int k = 0; k < kSwitchedPairs; ++k)
        EXPECT_NE(std::string(tab_napisow[2 * k]), std::string(tab_napisow[2 * k + 1])) << k;
    for (const char* text : tab_napisow)
        EXPECT_NE(text, nullptr);
}

} // namespace
} // namespace varnela::test
