// The check window's model on its own: a case whose rating fails (an overflow) gets its own
// error, and neither hides the other cases' ratings nor leaves them half made on a later call.
#include <gtest/gtest.h>

#include <memory>

#include "check_model.h"

namespace varnela {
namespace {

TEST(CheckModel, ACaseWhoseRatingFailsHasItsOwnErrorAndTheOthersTheirRatings) {
    SectionTexts texts = SectionTexts::start();
    texts[Input::diameter] = "60"; // m: NEd near the largest double overflows the ratio
    texts[Input::bars] = "8";
    auto state = std::make_unique<SectionState>();
    state->Oblicz(texts);
    CheckModel model;
    model.setCalculation(*state, 8, texts);
    model.setCases({{"LC1", "1000", "100"},
                    {"huge", "1,7e308", "0"},
                    {"LC3", "-500", "50"},
                    {"typing", "x", "1"}});
    for (int call = 0; call < 2; ++call) { // the second call gives the same, whole results
        SCOPED_TRACE(call);
        const std::vector<CaseResult>& r = model.results();
        ASSERT_EQ(r.size(), 4u);
        EXPECT_TRUE(r[0].rating && r[0].error.empty());
        EXPECT_FALSE(r[1].rating);
        EXPECT_EQ(r[1].error, "Floating point overflow");
        EXPECT_TRUE(r[2].rating && r[2].error.empty());
        EXPECT_TRUE(r[3].notANumber);
        EXPECT_EQ(r[3].error, "loads[3].NEd: 'x' is not a number (NEd)");
        const std::optional<CheckModel::Governing> governing = model.governing();
        ASSERT_TRUE(governing);
        EXPECT_FALSE(governing->allPass); // a case without a rating has not passed
        EXPECT_EQ(model.markers().size(), 2u);
    }
    // Without the failing case the rated cases pass, but a case that is not a number has not
    // been rated: not every case is known to pass until it reads.
    model.removeCases({1});
    ASSERT_TRUE(model.governing());
    EXPECT_FALSE(model.governing()->allPass);
    EXPECT_TRUE(model.governing()->ratedPass);
    model.setCase(2, {"typing", "100", "1"});
    EXPECT_TRUE(model.governing()->allPass);
}

} // namespace
} // namespace varnela
