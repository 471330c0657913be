// EN 1992-1-2, 5.3.2, method A: each term of (5.7) at its bounds against hand values, and each
// limitation of the method.
#include <gtest/gtest.h>

#include <cmath>

#include "fire_resistance.h"
#include "fire_text.h"

namespace varnela::test {
namespace {

// D 400 mm, a 50 mm, 8 bars of 2,02 cm2, fck 35 MPa, gamma_C 1,4, fyd 435 MPa:
// omega = 16,16·435/(1256,637·25) = 0,223759.
FireColumn column() {
    // Lengths are in m, steel in cm² and strengths in MPa. This column lies inside every limit
    // tested below, so a case can break one limit by changing one value, as long as the others
    // still hold.
    FireColumn c;
    c.diameter = 0.4;
    c.axis = 0.05;
    c.bars = 8;
    // Set on its own, not derived from the bar count: a case that changes only bars keeps omega
    // and shifts only the bar term.
    c.as = 16.16;
    c.fck = 35;
    c.gammaC = 1.4;
    c.fyd = 435;
    // 30 mm, half of the 0,15·400 = 60 mm allowed.
    c.eccentricity = 0.03;
    return c;
}

// A base column checks the whole sum at once; the table then moves one input to a bound or past a
// cap and checks the term it drives.
TEST(FireResistance, EachTermAgainstTheHand) {
    // R90, l0,fi = 3 m (the largest length allowed) and mu_fi = 0,7.
    const FireDemand r90{90, 3, 0.7};
    const FireResistance base = fireResistance(column(), r90);
    ASSERT_TRUE(base.applies());
    EXPECT_NEAR(base.omega, 0.223759, 1e-6);
    EXPECT_NEAR(base.RetaFi, 83 * (1 - 0.7 * 1.223759 / (0.85 + 0.223759)), 1e-4); // 16,784
    // 1,6·(50 − 30) = 32; then 9,6·(5 − 3) = 19,2 for length and 0,09·400 = 36 for diameter.
    EXPECT_DOUBLE_EQ(base.Ra, 32);
    EXPECT_DOUBLE_EQ(base.Rl, 19.2);
    EXPECT_DOUBLE_EQ(base.Rb, 36);
    EXPECT_DOUBLE_EQ(base.Rn, 12);
    EXPECT_NEAR(base.R, 112.86, 0.01); // 120·(115,984/120)^1,8
    EXPECT_TRUE(base.pass);
    // The same 112,86 minutes pass R90 but fall short of 120.
    EXPECT_FALSE(fireResistance(column(), {120, 3, 0.7}).pass);

    struct Case {
        const char* what;
        void (*change)(FireColumn&, FireDemand&);
        // A pointer to member, so one loop can compare a different term in each case.
        double FireResistance::*term;
        double value;
    };
    // Ra may go negative: 1,6·(25 − 30) = −8. Lengths under 2 m count as 2 m, 9,6·(5 − 2) = 28,8,
    // and diameters over 450 mm as 450 mm, 0,09·450 = 40,5. The 200 mm column also needs less
    // steel, as 16,16 cm² would exceed 0,04·314,16 = 12,57 cm².
    const Case cases[] = {
        {"a = 25 mm", [](FireColumn& c, FireDemand&) { c.axis = 0.025; }, &FireResistance::Ra, -8},
        {"a = 80 mm", [](FireColumn& c, FireDemand&) { c.axis = 0.08; }, &FireResistance::Ra, 80},
        {"l0,fi = 2 m", [](FireColumn&, FireDemand& d) { d.l0fi = 2; }, &FireResistance::Rl, 28.8},
        {"l0,fi = 1,5 m as 2 m", [](FireColumn&, FireDemand& d) { d.l0fi = 1.5; },
         &FireResistance::Rl, 28.8},
        {"D = 200 mm",
         [](FireColumn& c, FireDemand&) { c.diameter = 0.2, c.eccentricity = 0.02, c.as = 8; },
         &FireResistance::Rb, 18},
        {"D = 450 mm", [](FireColumn& c, FireDemand&) { c.diameter = 0.45; }, &FireResistance::Rb,
         40.5},
        {"D = 600 mm as 450 mm", [](FireColumn& c, FireDemand&) { c.diameter = 0.6; },
         &FireResistance::Rb, 40.5},
        {"4 bars", [](FireColumn& c, FireDemand&) { c.bars = 4; }, &FireResistance::Rn, 0},
        {"6 bars", [](FireColumn& c, FireDemand&) { c.bars = 6; }, &FireResistance::Rn, 12},
        // alpha_cc = 0,85: the denominator is 1 + omega, so Reta,fi = 83·(1 − mu_fi).
        {"alpha_cc 0,85", [](FireColumn& c, FireDemand&) { c.alphaCC = 0.85; },
         &FireResistance::RetaFi, 83 * 0.3},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so no change carries over to the next.
        FireColumn col = column();
        FireDemand demand = r90;
        c.change(col, demand);
        const FireResistance f = fireResistance(col, demand);
        ASSERT_TRUE(f.applies()) << c.what;
        EXPECT_NEAR(f.*c.term, c.value, 1e-9) << c.what;
        // Takes the sum from the result itself, so this checks only the final power step; the
        // terms are checked apart.
        EXPECT_NEAR(f.R, 120 * std::pow(f.sum / 120, 1.8), 1e-9) << c.what;
    }
}

TEST(FireResistance, OutsideTheMethodNoResistance) {
    struct Case {
        const char* what;
        void (*change)(FireColumn&, FireDemand&);
        FireLimit limit;
        const char* reason;
    };
    // Values sit just past each bound, such as 50,3 cm² against 0,04·1256,64 = 50,27 cm². The 199
    // mm column also lowers e and As; otherwise it would break those limits too (e at most 29,85
    // mm, As at most 12,44 cm²) and the reported limit would depend on the order of the checks.
    const Case cases[] = {
        {"unbraced", [](FireColumn& c, FireDemand&) { c.braced = false; }, FireLimit::unbraced,
         "method A does not apply: the column is unbraced (5.3.2(2): braced structures only)"},
        {"no compression", [](FireColumn& c, FireDemand&) { c.eccentricity.reset(); },
         FireLimit::noCompression, "method A does not apply: no case compresses the column"},
        {"l0,fi 3,01 m", [](FireColumn&, FireDemand& d) { d.l0fi = 3.01; },
         FireLimit::lengthAbove3m,
         "method A does not apply: l0,fi = 3,01 m exceeds 3 m (5.3.2(2))"},
        {"e above 0,15 D", [](FireColumn& c, FireDemand&) { c.eccentricity = 0.0601; },
         FireLimit::eccentricity,
         "method A does not apply: e = M0Ed,fi/N0Ed,fi = 60,1 mm exceeds emax = 0,15 b = 60 mm "
         "(5.3.2(2))"},
        {"As above 0,04 Ac", [](FireColumn& c, FireDemand&) { c.as = 50.3; },
         FireLimit::steelAboveMaximum, "method A does not apply: As exceeds 0,04 Ac (5.3.2(2))"},
        {"a 24,9 mm", [](FireColumn& c, FireDemand&) { c.axis = 0.0249; }, FireLimit::axisBelow25,
         "method A does not apply: a = 24,9 mm is below 25 mm"},
        {"a 80,1 mm", [](FireColumn& c, FireDemand&) { c.axis = 0.0801; }, FireLimit::axisAbove80,
         "method A does not apply: a = 80,1 mm is above 80 mm"},
        {"D 199 mm",
         [](FireColumn& c, FireDemand&) { c.diameter = 0.199, c.eccentricity = 0.02, c.as = 8; },
         FireLimit::diameterBelow200, "method A does not apply: b' = D = 199 mm is below 200 mm"},
    };
    for (const Case& c : cases) {
        FireColumn col = column();
        FireDemand demand{90, 3, 0.7};
        c.change(col, demand);
        const FireResistance f = fireResistance(col, demand);
        EXPECT_EQ(f.limit, c.limit) << c.what;
        EXPECT_FALSE(f.pass) << c.what;
        // The text carries the offending value with a decimal comma, even in English.
        EXPECT_EQ(fireVerdictLine(f, demand, TOznacz_Jezyk::en), c.reason);
    }
    // At the bounds the method applies: l0,fi = 3 m, e = 0,15·D, As = 0,04·Ac.
    FireColumn edge = column();
    edge.eccentricity = 0.06;
    // The factor 1e4 turns m² into cm²: 50,27 cm². All three bounds are met at once, so each
    // comparison must include equality.
    edge.as = 0.04 * M_PI * 0.4 * 0.4 / 4 * 1e4;
    EXPECT_TRUE(fireResistance(edge, {90, 3, 0.7}).applies());
}

// M02 without imperfection: the larger end moment of each plane, the resultant of the planes.
TEST(FireResistance, EccentricityOfTheCases) {
    // The sign of the moment is dropped: 80/1000 = 0,08 m.
    EXPECT_EQ(fireEccentricity({"A", 1000, -80}), 0.08);
    // Tension, and zero force on the next line, give no value rather than a negative or infinite
    // eccentricity.
    EXPECT_FALSE(fireEccentricity({"T", -100, 20}));
    EXPECT_FALSE(fireEccentricity({"Z", 0, 20}));
    // The larger end moments are 40 and 30 kNm, their resultant 50 kNm, and 50/500 = 0,1 m.
    EXPECT_DOUBLE_EQ(*fireEccentricity({"E", 500, 0, EndMoments{30, -40, 0, 30}}), 0.1);
    EXPECT_EQ(fireClassMinutes("R120"), 120);
    EXPECT_FALSE(fireClassMinutes("R75"));
}

} // namespace
} // namespace varnela::test
