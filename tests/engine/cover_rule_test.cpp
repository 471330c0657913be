// The cover rule: 0 < a < D/2, applied after a calculation that succeeds (its own errors
// come first), keeping the last accepted state, and in the design search per column.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "cover_rule.h"
#include "design_search.h"
#include "error_message.h"
#include "section_state.h"

namespace varnela {
namespace {

// Feeds the calculation and the design search texts in which the diameter and cover vary, and
// compares both the outcome and the state left behind. In the first test each case runs twice from
// copies of one accepted state: once through Oblicz alone, once through obliczWithinRules. The
// plain run is the yardstick for whether the calculation itself fails and what it leaves. The
// second test applies the rule to a catalogue, where a column the cover does not fit is passed
// over unless none fits.
SectionTexts sectionWith(const char* diameter, const char* cover) {
    SectionTexts t = SectionTexts::start();
    t[Input::diameter] = diameter;
    t[Input::cover] = cover;
    return t;
}

// Compares bytes, not values: 0.0 and -0.0 count as different, and padding counts too. The states
// compared therefore both start as copies of the same one.
bool sameState(const SectionState& a, const SectionState& b) {
    return std::memcmp(&a, &b, sizeof(SectionState)) == 0;
}

struct CoverCase {
    const char* diameter;
    const char* cover;
    const char* message; // empty when accepted
};

TEST(CoverRule, RefusesBarsOutsideTheConcreteAfterTheCalculationsOwnErrors) {
    // The cases below keep pointers into this string, so it must outlive them unchanged.
    const std::string refused = "the cover a must lie between 0 and D/2 (here D/2 = 0,3 m)";
    // The limits themselves are refused: for D = 0,6 the half is 0,3, so 0,299 passes while 0,3
    // and 0 do not.
    const CoverCase cases[] = {
        {"0,6", "0,05", ""},
        {"0,6", "0,299", ""},
        {"0,6", "1e-9", ""},
        {"0,6", "0", refused.c_str()},
        {"0,6", "-0,05", refused.c_str()},
        {"0,6", "0,3", refused.c_str()},
        {"0,6", "0,45", refused.c_str()},
        {"0,6", "5", refused.c_str()},
        {"0,5", "0,25", "the cover a must lie between 0 and D/2 (here D/2 = 0,25 m)"},
        // The calculation's own errors for the same texts stand.
        {"0", "0", "Invalid floating point operation"},
        {"-0,5", "0,05", "Invalid floating point operation"},
        {"0,6", "x", "'x' is not a valid floating point value"},
    };
    // No case uses these dimensions, so a state that was overwritten can be told from one that was
    // kept.
    auto before = std::make_unique<SectionState>();
    before->Oblicz(sectionWith("0,8", "0,06"));
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " / " + c.cover);
        // Run alone, the calculation leaves the state as it leaves it.
        auto plain = std::make_unique<SectionState>(*before);
        bool plainFails = false;
        try {
            plain->Oblicz(sectionWith(c.diameter, c.cover));
        } catch (const EngineError&) {
            plainFails = true;
        }
        auto state = std::make_unique<SectionState>(*before);
        try {
            obliczWithinRules(*state, sectionWith(c.diameter, c.cover));
            // Reaching this line means acceptance, so a case that expects a message fails here.
            EXPECT_STREQ(c.message, "");
            EXPECT_TRUE(sameState(*state, *plain));
        } catch (const CoverOutsideSection& e) {
            // A refusal is right only where the calculation alone went through; otherwise its own
            // error should have come out.
            EXPECT_FALSE(plainFails);
            EXPECT_EQ(e.what(), std::string(c.message));
            EXPECT_TRUE(sameState(*state, *before)); // the last accepted run stays
            // The plain run finished with the same texts, so its state lets the check be tried by
            // itself.
            EXPECT_THROW(checkCoverFits(*plain), CoverOutsideSection);
        } catch (const EngineError& e) {
            EXPECT_TRUE(plainFails);
            EXPECT_EQ(e.what(), std::string(c.message));
            EXPECT_TRUE(sameState(*state, *plain)); // as the calculation leaves it
        }
    }
}

TEST(CoverRule, TheDesignSearchTakesOnlyColumnsTheCoverFits) {
    const std::vector<LoadCase> loads{{"LC1", 1500, 80}};
    const DesignCatalogue catalogue{{4, 8}, {16, 20}, {"0,3", "0,5"}};
    // 0,16 m fits D = 0,5 m only.
    const DesignResult r = searchDesign(sectionWith("0,5", "0,16"), catalogue, loads, {});
    // The catalogue has 2·2·2 = 8 combinations. D = 0,3 has a half of 0,15, below the cover of
    // 0,16, so only the 2·2 on D = 0,5 count.
    EXPECT_EQ(r.arrangements, 4u);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(r.passing.empty());
    for (const RatedArrangement& a : r.passing)
        EXPECT_EQ(a.arrangement.diameterText, "0,5");

    struct Refused {
        const char* cover;
        std::string message;
    };
    // With no column left, the refusal quotes the half of D = 0,5, the larger one. A text that is
    // no number fails in the calculation, and the message names the first arrangement.
    const Refused refused[] = {
        {"0,25", "the cover a must lie between 0 and D/2 (here D/2 = 0,25 m)"},
        {"0", "the cover a must lie between 0 and D/2 (here D/2 = 0,25 m)"},
        {"x", "4 x 16 mm on D = 0,3 m: 'x' is not a valid floating point value"},
    };
    for (const Refused& c : refused) {
        SCOPED_TRACE(c.cover);
        EXPECT_EQ(test::messageOf(
                      [&] { searchDesign(sectionWith("0,5", c.cover), catalogue, loads, {}); }),
                  c.message);
    }
    // The calculation's own error comes before the refusal.
    SectionTexts badGamma = sectionWith("0,5", "0");
    // Both the cover and gammaC are bad here, so the message shows which error wins.
    badGamma[Input::gammaC] = "0";
    EXPECT_EQ(test::messageOf([&] { searchDesign(badGamma, catalogue, loads, {}); }),
              "4 x 16 mm on D = 0,3 m: Floating point division by zero");
}

} // namespace
} // namespace varnela
