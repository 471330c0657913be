// The creep coefficient of EN 1992-1-1 Annex B and the effective creep ratio of 5.8.4
// against figures worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "creep_ratio.h"
#include "error_message.h"

namespace varnela {
namespace {

// C30/37 (fcm 38 MPa above 35: (B.3b)), RH 50 %, t0 28 days, class N, D 0,5 m (h0 250 mm):
// φRH = (1 + 0,5/(0,1·250^(1/3))·(35/38)^0,7)·(35/38)^0,2 = 1,72076, β(fcm) = 16,8/√38 =
// 2,72532, β(t0) = 1/(0,1 + 28^0,2) = 0,48845, φ(∞, t0) = 2,29065.
TEST(CreepRatio, AnnexBByHand) {
    // The strength goes in as kN/m² (30000 is 30 MPa) and the diameter in metres, while fcm comes
    // back in MPa and h0 in mm.
    const CreepCoefficient c = creepCoefficient({50, 28, CementClass::N}, 30000, 0.5);
    EXPECT_DOUBLE_EQ(c.fcm, 38.0);
    EXPECT_DOUBLE_EQ(c.h0, 250.0);
    EXPECT_NEAR(c.phiRH, 1.72076358, 1e-8);
    EXPECT_NEAR(c.betaFcm, 2.72531987, 1e-8);
    EXPECT_DOUBLE_EQ(c.t0, 28.0);
    EXPECT_NEAR(c.betaT0, 0.48844955, 1e-8);
    EXPECT_NEAR(c.phi, 2.29064823, 1e-8);
    // Left out, the moment ratio counts as 1 and the coefficient comes back unchanged. With 0.6 it
    // is scaled to about 1.3744.
    EXPECT_DOUBLE_EQ(effectiveCreepRatio(c.phi), c.phi);
    EXPECT_NEAR(effectiveCreepRatio(c.phi, 0.6), 0.6 * 2.29064823, 1e-8);
}

// Each branch: fcm up to 35 MPa (B.3a), the cement classes adjusting t0 (B.9), t0 held at
// 0,5 day, a wet surrounding.
TEST(CreepRatio, EveryBranchByHand) {
    const struct {
        const char* name;
        CreepConditions conditions;
        double fck;      // MPa
        double diameter; // m
        // The expected t0 is the adjusted age, not the one given. Class R at 7 days: 7·(9/(2 +
        // 7^1,2) + 1) = 12,109. Class S at 1 day: 1/(9/3 + 1) = 0,25, raised to 0,5.
        double t0, phiRH, phi;
    } cases[] = {
        {"C25/30, fcm 33 (B.3a)", {50, 28, CementClass::N}, 25, 0.5, 28, 1.79370053, 2.56225269},
        {"class R, t0 7 days",
         {80, 7, CementClass::R},
         30,
         0.6,
         12.1093183,
         1.26113319,
         1.96766521},
        {"class S, t0 1 day held at 0,5",
         {60, 1, CementClass::S},
         40,
         0.4,
         0.5,
         1.45353066,
         3.63157230},
        {"RH 100", {100, 28, CementClass::N}, 30, 0.5, 28, 0.98368690, 1.30946557},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table keeps fck in MPa; the function takes kN/m².
        const CreepCoefficient r = creepCoefficient(c.conditions, c.fck * 1000, c.diameter);
        EXPECT_NEAR(r.t0, c.t0, 1e-7);
        EXPECT_NEAR(r.phiRH, c.phiRH, 1e-8);
        EXPECT_NEAR(r.phi, c.phi, 1e-8);
    }
    // At fcm = 33 MPa the strength factor must be exactly 1, since (35/33)^0,7 would raise φRH.
    EXPECT_EQ(creepCoefficient({50, 28, CementClass::N}, 25000, 0.5).alpha1, 1.0);
}

TEST(CreepRatio, CementClassFromText) {
    EXPECT_EQ(cementClassOf("S"), CementClass::S);
    // A small letter is accepted as well.
    EXPECT_EQ(cementClassOf("n"), CementClass::N);
    EXPECT_EQ(cementClassOf("R"), CementClass::R);
    // The whole text must match: "RS" starts with a valid letter and is still refused, with the
    // text quoted.
    EXPECT_EQ(test::messageOf([] { cementClassOf("RS"); }),
              "the cement class must be S, N or R, not 'RS'");
}

TEST(CreepRatio, ValuesOutOfRangeAreNamed) {
    // NaN compares false with everything, so a test for "below 20 or above 100" would let it
    // through; its row holds the range check to refusing it. The value 7 cast to CementClass
    // stands for no class, and must be refused rather than fall into some branch.
    const struct {
        CreepConditions c;
        const char* message;
    } bad[] = {
        {{19.5, 28, CementClass::N},
         "the relative humidity RH must lie between 20 and 100 [%], not 19,5"},
        {{100.5, 28, CementClass::N},
         "the relative humidity RH must lie between 20 and 100 [%], not 100,5"},
        {{NAN, 28, CementClass::N},
         "the relative humidity RH must lie between 20 and 100 [%], not nan"},
        {{50, 0, CementClass::N}, "the age at loading t0 must be more than 0 [days], not 0"},
        {{50, -3, CementClass::N}, "the age at loading t0 must be more than 0 [days], not -3"},
        {{50, 28, static_cast<CementClass>(7)}, "the cement class must be S, N or R"},
    };
    for (const auto& b : bad)
        EXPECT_EQ(test::messageOf([&] { creepCoefficient(b.c, 30000, 0.5); }), b.message);
    // Both ends of the humidity range belong to it.
    EXPECT_NO_THROW(creepCoefficient({20, 28, CementClass::N}, 30000, 0.5));
    // An age of 0.01 day is valid input: the floor of 0,5 day applies to the adjusted age and is
    // no reason to refuse.
    EXPECT_NO_THROW(creepCoefficient({100, 0.01, CementClass::N}, 30000, 0.5));
    EXPECT_EQ(test::messageOf([] { effectiveCreepRatio(-1); }),
              "the creep coefficient phi(inf,t0) must be 0 or more, not -1");
    // The ratio is checked apart from the coefficient, and NaN is refused here too.
    EXPECT_EQ(test::messageOf([] { effectiveCreepRatio(2, NAN); }),
              "the ratio M0Eqp/M0Ed must be 0 or more, not nan");
}

} // namespace
} // namespace varnela
