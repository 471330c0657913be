// Design data in code terms against hand values, and the detailing checks at their bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "design_data.h"
#include "detailing.h"
#include "engine_error.h"

namespace varnela::test {
namespace {

// The model's texts of a column's design data, as a hand calculation gives them.
TEST(DesignData, GivesTheModelsNumbersAsTheHandDoes) {
    struct Case {
        const char* what;
        const char* concrete;
        NationalAnnex annex;
        double bar, link, cnom;
        const char *gammaC, *fyd, *a0, *cover;
    };
    const Case cases[] = {
        {"C30/37 PL, 8 Ø20 over Ø8", "C30/37", NationalAnnex::pl, 20, 8, 35, "1,4", "434,783",
         "3,14159", "0,053"},
        {"UK: αcc 0,85", "C30/37", NationalAnnex::uk, 20, 8, 35, "1,76471", "434,783", "3,14159",
         "0,053"},
        {"EN recommended, Ø32 over Ø10", "C90/105", NationalAnnex::en, 32, 10, 40, "1,5", "434,783",
         "8,04248", "0,066"},
    };
    for (const Case& c : cases) {
        DesignData d;
        d.fck = concreteClass(c.concrete)->fck;
        d.factors = nationalFactors(c.annex);
        d.bar = c.bar;
        d.link = c.link;
        d.cnom = c.cnom;
        SectionTexts texts = SectionTexts::start();
        writeModelTexts(modelNumbers(d), texts);
        EXPECT_EQ(texts[Input::gammaC], c.gammaC) << c.what;
        EXPECT_EQ(texts[Input::fyd], c.fyd) << c.what;
        EXPECT_EQ(texts[Input::a0], c.a0) << c.what;
        EXPECT_EQ(texts[Input::cover], c.cover) << c.what;
        EXPECT_EQ(texts[Input::es], "200") << c.what;
        EXPECT_EQ(texts[Input::bars], "4") << c.what; // not the data's to set
    }
    // 0,9·fck/gamma_C is the block of 3.1.7(3): 0,9·αcc·fck/γc.
    DesignData uk;
    uk.fck = 30;
    uk.factors = nationalFactors(NationalAnnex::uk);
    EXPECT_DOUBLE_EQ(0.9 * uk.fck / modelNumbers(uk).gammaC, 0.9 * 0.85 * 30 / 1.5);
    EXPECT_EQ(concreteClass("C12/15")->fck, 12);
    EXPECT_FALSE(concreteClass("C30/35"));
    EXPECT_FALSE(concreteClass("c30/37"));
}

// cnom by 4.4.1.2: Table 4.4N, the bond of the links and of the bar over them, 10 mm at least.
TEST(DesignData, NominalCoverByTheExposure) {
    const NominalCover xc3 = nominalCover(Exposure::XC3, 4, 10, 20, 8);
    EXPECT_EQ(xc3.cminDur, 25);
    EXPECT_EQ(xc3.cminB, 12); // Ø20 − Ø8
    EXPECT_EQ(xc3.cnom, 35);
    EXPECT_EQ(nominalCover(Exposure::XC1, 4, 10, 32, 8).cnom, 34); // bond governs: 24
    EXPECT_EQ(nominalCover(Exposure::X0, 1, 0, 8, 6).cnom, 10);    // the 10 mm floor
    EXPECT_EQ(nominalCover(Exposure::XS3, 6, 10, 16, 8).cnom, 65); // the table's corner
    for (int s = 1; s <= 6; ++s) {
        EXPECT_EQ(minimumDurabilityCover(Exposure::XC2, s),
                  minimumDurabilityCover(Exposure::XC3, s));
        EXPECT_EQ(minimumDurabilityCover(Exposure::XD2, s),
                  minimumDurabilityCover(Exposure::XS2, s));
    }
    EXPECT_THROW(minimumDurabilityCover(Exposure::XC1, 7), EngineError);
    EXPECT_EQ(exposureOf("XD3"), Exposure::XD3);
    EXPECT_FALSE(exposureOf("XF1"));
    EXPECT_EQ(exposureName(Exposure::XS1), "XS1");
}

// Each check passes at its bound and fails just past it.
TEST(Detailing, EachCheckHoldsAtItsBound) {
    auto column = [] {
        DetailingInput in;
        in.diameter = 500;
        in.bars = 8;
        in.bar = 20;
        in.link = 8;
        in.cnom = 35;
        in.asMin = 5;
        in.asMax = 78.5;
        return in;
    };
    auto verdict = [](const DetailingInput& in, DetailingRule rule) {
        for (const DetailingCheck& c : detailingChecks(in))
            if (c.rule == rule) return c.pass;
        ADD_FAILURE() << "no such check";
        return false;
    };
    EXPECT_EQ(detailingChecks(column()).size(), 8u); // no exposure: no durability check
    for (const DetailingCheck& c : detailingChecks(column()))
        EXPECT_TRUE(c.pass) << static_cast<int>(c.rule);

    struct Case {
        const char* what;
        void (*change)(DetailingInput&);
        DetailingRule rule;
        bool pass;
    };
    const Case cases[] = {
        {"Ø 8", [](DetailingInput& in) { in.bar = 8, in.link = 6; }, DetailingRule::barDiameter,
         true},
        {"Ø 7,9", [](DetailingInput& in) { in.bar = 7.9; }, DetailingRule::barDiameter, false},
        {"3 bars", [](DetailingInput& in) { in.bars = 3; }, DetailingRule::barCount, false},
        {"As,min", [](DetailingInput& in) { in.asMin = 8 * M_PI * 400 / 4 / 100 * 1.0000001; },
         DetailingRule::minimumSteel, false},
        {"As,max", [](DetailingInput& in) { in.asMax = 25.13; }, DetailingRule::maximumSteel,
         false},
        {"Ølink = Ø/4", [](DetailingInput& in) { in.bar = 24, in.link = 6; },
         DetailingRule::linkDiameter, true},
        {"Ølink < Ø/4", [](DetailingInput& in) { in.bar = 25, in.link = 6; },
         DetailingRule::linkDiameter, false},
        {"Ølink 5", [](DetailingInput& in) { in.bar = 12, in.link = 5; },
         DetailingRule::linkDiameter, false},
        {"cnom = needed", [](DetailingInput& in) { in.cnomNeeded = 35; },
         DetailingRule::durabilityCover, true},
        {"cnom < needed", [](DetailingInput& in) { in.cnomNeeded = 35.5; },
         DetailingRule::durabilityCover, false},
        {"bar cover = Ø + Δcdev", [](DetailingInput& in) { in.cnom = 22; }, DetailingRule::barCover,
         true},
        {"bar cover short", [](DetailingInput& in) { in.cnom = 21.9; }, DetailingRule::barCover,
         false},
        // 12 Ø32 on D = 400: 2·(200 − 59)·sin(15°) − 32 = 40,99 mm against 32.
        {"spacing",
         [](DetailingInput& in) {
             in.diameter = 400, in.bars = 12, in.bar = 32, in.link = 10, in.cnom = 33;
         },
         DetailingRule::barSpacing, true},
        {"spacing short",
         [](DetailingInput& in) {
             in.diameter = 300, in.bars = 12, in.bar = 32, in.link = 10, in.cnom = 33;
         },
         DetailingRule::barSpacing, false},
    };
    for (const Case& c : cases) {
        DetailingInput in = column();
        c.change(in);
        EXPECT_EQ(verdict(in, c.rule), c.pass) << c.what;
    }
    // The clear distance by hand, and the limit of a coarse aggregate.
    DetailingInput spaced = column();
    spaced.diameter = 400, spaced.bars = 12, spaced.bar = 32, spaced.link = 10, spaced.cnom = 33;
    EXPECT_NEAR(clearBarDistance(spaced), 2 * (200 - 59) * std::sin(M_PI / 12) - 32, 1e-9);
    spaced.aggregate = 40; // 45 mm needed
    EXPECT_FALSE(verdict(spaced, DetailingRule::barSpacing));
    // The link spacing: min(20·Ø; D; 400 mm), 0,6 of it near beams and at laps.
    for (const auto& [D, bar, spacing] :
         {std::tuple{500.0, 16.0, 320.0}, {300.0, 20.0, 300.0}, {800.0, 25.0, 400.0}}) {
        DetailingInput in = column();
        in.diameter = D;
        in.bar = bar;
        const DetailingCheck c = detailingChecks(in)[6];
        EXPECT_EQ(c.rule, DetailingRule::linkSpacing);
        EXPECT_EQ(c.value, spacing);
        EXPECT_DOUBLE_EQ(c.reduced, 0.6 * spacing);
    }
}

} // namespace
} // namespace varnela::test
