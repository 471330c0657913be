// The words that stand for the cases of an enum (a design field, a fault, a detailing rule, a
// key point): each case its own word, in both languages.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "check_words.h"
#include "design_text.h"
#include "design_texts.h"
#include "detailing.h"
#include "fire_texts.h"

namespace varnela::test {
namespace {

// Texts that must differ: one line a case of the enum.
struct Named {
    const char* what;
    std::vector<std::string> texts;
};

// Collects the texts of one language in five groups. Within a group only the enum value changes
// from text to text, so two equal texts mean two cases sharing their words.
std::vector<Named> wordsOfEnums(TOznacz_Jezyk language) {
    Named fields{"design fields", {}};
    for (std::size_t k = 0; k < kDesignFieldCount; ++k)
        fields.texts.emplace_back(say(designFieldWord(static_cast<DesignField>(k)), language));
    Named designFaults{"design faults", {}};
    // The loop counts from 0 through outOfRange, so the values must be consecutive, and an
    // enumerator placed after outOfRange would not be visited. The fire faults and detailing rules
    // below depend on their own end names in the same way.
    for (int k = 0; k <= static_cast<int>(DesignFault::outOfRange); ++k)
        designFaults.texts.push_back(
            DesignDatumError(DesignField::bar, static_cast<DesignFault>(k), {"x", "y"})
                .reason(language));
    Named fireFaults{"fire faults", {}};
    for (int k = 0; k <= static_cast<int>(FireFault::etaWithoutAuto); ++k)
        fireFaults.texts.push_back(
            FireDatumError(FireField::muFi, static_cast<FireFault>(k), "x").reason(language));
    Named rules{"detailing rules", {}};
    for (int k = 0; k <= static_cast<int>(DetailingRule::barCover); ++k) {
        // Everything but the rule stays value-initialized, so the lines can differ only through
        // the rule.
        DetailingCheck check{};
        check.rule = static_cast<DetailingRule>(k);
        rules.texts.push_back(detailingLine(check, language));
    }
    Named keyPoints{"key points", {}};
    for (int k = 0; k < 5; ++k)
        keyPoints.texts.emplace_back(keyPointName(k, language));
    return {fields, designFaults, fireFaults, rules, keyPoints};
}

TEST(CheckWords, EachCaseOfAnEnumHasAWordOfItsOwn) {
    for (TOznacz_Jezyk language : {TOznacz_Jezyk::pl, TOznacz_Jezyk::en})
        for (const Named& n : wordsOfEnums(language)) {
            // The set drops repeats: five key point names with one used twice would leave 4
            // against 5.
            const std::set<std::string> distinct(n.texts.begin(), n.texts.end());
            EXPECT_EQ(distinct.size(), n.texts.size()) << n.what;
            // One empty text would still count as distinct, so it needs a check of its own.
            for (const std::string& t : n.texts)
                EXPECT_FALSE(t.empty()) << n.what;
        }
}

// Two words swapped between cases would still be distinct. The fixed texts here tie particular
// cases to their words.
TEST(CheckWords, TheEndsOfEachEnumSayTheirOwnWords) {
    const auto en = TOznacz_Jezyk::en;
    EXPECT_EQ(say(designFieldWord(DesignField::concreteClass), en), "concrete class");
    EXPECT_EQ(say(designFieldWord(DesignField::aggregate), en), "dg [mm]");
    EXPECT_EQ(keyPointName(0, en), "squash load");
    EXPECT_EQ(keyPointName(4, TOznacz_Jezyk::pl), "czyste rozciąganie");
    EXPECT_EQ(FireDatumError(FireField::required, FireFault::notAClass, "R1").reason(en),
              "'R1' is not R30, R60, R90, R120, R180 or R240");
    EXPECT_EQ(FireDatumError(FireField::etaFi, FireFault::etaWithoutAuto).reason(en),
              "eta_fi goes with mu_fi auto");
    DetailingCheck cover{};
    // The measured 38 mm is below the limit of 42 mm, which gives the ending "not met".
    cover.rule = DetailingRule::barCover;
    cover.value = 38;
    cover.limit = 42;
    EXPECT_EQ(detailingLine(cover, en), "4.4.1.2(3) bar cover cnom + link = 38 mm, at least bar "
                                        "+ dcdev = 42 mm: not met");
}

} // namespace
} // namespace varnela::test
