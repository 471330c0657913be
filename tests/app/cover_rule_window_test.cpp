// Calculate refuses a cover outside the section in the user's language, keeping the last
// curves; the calculation's own errors for the same texts come first.
#include <gtest/gtest.h>

#include <QTest>

#include <cstring>
#include <memory>

#include "unt_language.h"
#include "window_fixture.h"

namespace varnela::test {
namespace {

TEST_F(WindowTest, ACoverOutsideTheSectionIsRefusedAndTheLastCurvesStay) {
    type(ui().lbe_Sre_, "0,6");
    click(ui().btn_Oblicz_);
    const auto before = std::make_unique<SectionState>(ui().stan);
    messages.clear();
    const QString polish = errorText("otulina a musi leżeć między 0 a D/2 (tu D/2 = 0,3 m)");
    for (const char* cover : {"0", "-0,05", "0,3", "0,45"}) {
        type(ui().lbe_Otu_, cover);
        click(ui().btn_Oblicz_);
        settle();
        ASSERT_EQ(messages.size(), 1u) << cover;
        EXPECT_EQ(messages[0].text, polish) << cover;
        EXPECT_EQ(std::memcmp(&ui().stan, before.get(), sizeof(SectionState)), 0) << cover;
        messages.clear();
    }
    click(ui().img_English_);
    click(ui().btn_Oblicz_);
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              errorText("the cover a must lie between 0 and D/2 (here D/2 = 0,3 m)"));
    messages.clear();

    // The calculation's own error, as it always was.
    type(ui().lbe_Sre_, "0");
    type(ui().lbe_Otu_, "0");
    click(ui().btn_Oblicz_);
    settle();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, errorText("Invalid floating point operation"));
    messages.clear();

    // A cover that fits is calculated.
    type(ui().lbe_Sre_, "0,6");
    type(ui().lbe_Otu_, "0,29");
    click(ui().btn_Oblicz_);
    settle();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ui().stan.otulina, 0.29);
}

} // namespace
} // namespace varnela::test
