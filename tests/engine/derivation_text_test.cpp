// The derivation of a rated case: the worked example's numbers line by line in both
// languages, and a case without column data.
#include <gtest/gtest.h>

#include <string>

#include "derivation_text.h"
#include "key_points.h"
#include "number_format.h"
#include "section_state.h"

namespace varnela {
namespace {

// D 0,5 m, 8 bars of 3,1416 cm², fck 30, fcd 17 MPa, fyd 434,7826 MPa; l0,y 6 m, phi_ef 1,
// braced, c 10; NEd 1500 kN, My 60 and 30 kNm.
struct WorkedExample : ::testing::Test {
    WorkedExample() {
        SectionTexts texts = SectionTexts::start();
        texts[Input::diameter] = "0,5";
        texts[Input::cover] = "0,05";
        texts[Input::fck] = "30";
        texts[Input::gammaC] = "1,764705882352941";
        texts[Input::fyd] = "434,7826";
        texts[Input::es] = "200";
        texts[Input::a0] = "3,1416";
        texts[Input::bars] = "8";
        state.Oblicz(texts);
        check.emplace(state);
        check->setMemberSection(memberSectionOf(state, 8));
        options.member = {6, 0, 1, true, 10};
        options.memberMoments = true;
    }
    std::string joined(const LoadCase& load, TOznacz_Jezyk language) {
        std::string all;
        for (const DerivationLine& l :
             derivationOf(load, check->rate(load, options), memberSectionOf(state, 8),
                          options.member, options.minEccentricity, language))
            all += "[" + l.clause + "] " + l.text + "\n";
        return all;
    }
    SectionState state;
    std::optional<SectionCheck> check;
    CheckOptions options;
};

TEST_F(WorkedExample, EveryStepWithItsClause) {
    const LoadCase load{"EX", 1500, 0, EndMoments{60, 30, 0, 0}};
    const std::string en = joined(load, TOznacz_Jezyk::en);
    // λlim of plane y with rm = (30 + 22,5)/(60 + 22,5), the imperfection a first-order
    // moment at both ends (5.8.1); it read 38,38 with rm = 30/60.
    for (const char* line : {
             "[6.1(4)] e0 = max(D/30; 20 mm) = 20,0 mm, e0·NEd = 30,00 kNm\n",
             "[5.8.3.1(1)] n = NEd/(Ac·fcd) = 0,4494, ω = As·fyd/(Ac·fcd) = 0,3274\n",
             "[5.2(7)] ei = l0/400: plane y 15,0 mm, z 0,0 mm; taken in plane y (the less "
             "favourable)\n",
             "[5.8.3.2] plane y: l0 = 6,000 m, λ = l0/i = 48,00\n",
             "[5.8.3.1(1)] plane y: M01 = 30,00 kNm, M02 = 60,00 kNm, eN = ei·NEd = 22,50 kNm, "
             "rm = (M01 + eN)/(M02 + eN) = (30,00 + 22,50)/(60,00 + 22,50) = 0,636\n",
             "[5.8.3.1(1)] plane y: λlim = 20·A·B·C/√n = 34,02; λ > λlim: slender\n",
             "[5.8.8.2(3)] plane y: e2 = (1/r)·l0²/c = 49,64 mm, M2 = NEd·e2 = 74,46 kNm\n",
             "[5.8.8.2(1)] plane y: M0Ed = M0e + ei·NEd = 70,50 kNm, MEd = max(M0Ed + M2; M02 + "
             "ei·NEd; M01 + ei·NEd + M2/2) = 144,96 kNm\n",
             "[5.8.8.2(1)] plane z: M0Ed = M0e = 0,00 kNm, MEd = M02 = 0,00 kNm\n",
             "[5.8.3.1(1)] plane z: λlim = 20·A·B·C/√n = 22,39; λ ≤ λlim: second-order effects "
             "ignored\n",
             "[5.8.9] MEd = √(MEd,y² + MEd,z²) = 144,96 kNm; MEd used = max(MEd; e0·NEd) = 144,96 "
             "kNm\n",
             "[6.1] layout 1: η = |S_Ed|/|S_Rd| = 0,635, MRd = 272,19 kNm, MEd/MRd = 0,533\n",
             "[6.1] layout 2: η = |S_Ed|/|S_Rd| = 0,636, MRd = 268,26 kNm, MEd/MRd = 0,541\n",
             "[] η = 0,636 (layout 2): passes\n",
         })
        EXPECT_NE(en.find(line), std::string::npos) << line << "\n" << en;
    const std::string pl = joined(load, TOznacz_Jezyk::pl);
    for (const char* line : {
             "[5.8.3.1(1)] płaszczyzna y: λlim = 20·A·B·C/√n = 34,02; λ > λlim: element smukły\n",
             "[5.8.9] MEd = √(MEd,y² + MEd,z²) = 144,96 kNm; MEd przyjęty = max(MEd; e0·NEd) = "
             "144,96 kNm\n",
             "[] η = 0,636 (układ 2): spełnia\n",
         })
        EXPECT_NE(pl.find(line), std::string::npos) << line << "\n" << pl;
}

// rm of a plane without end moments is 1 by its imperfection alone, and 1 by definition where
// there is none (NEd <= 0, 5.8.3.1(1)).
TEST_F(WorkedExample, RmOfAPlaneWithoutEndMoments) {
    const std::string en = joined({"EX", 1500, 0, EndMoments{60, 30, 0, 0}}, TOznacz_Jezyk::en);
    EXPECT_NE(en.find("plane z: M01 = 0,00 kNm, M02 = 0,00 kNm, eN = ei·NEd = 0,00 kNm, rm = "
                      "(M01 + eN)/(M02 + eN) = 1 (M02 + eN = 0)\n"),
              std::string::npos)
        << en;
    options.member.l0z = 4;
    const std::string z = joined({"EX", 1500, 0, EndMoments{60, 30, 0, 0}}, TOznacz_Jezyk::en);
    EXPECT_NE(z.find("rm = (M01 + eN)/(M02 + eN) = (0,00 + 15,00)/(0,00 + 15,00) = 1,000\n"),
              std::string::npos)
        << z;
}

// The worked example by nominal stiffness, its figures from a reference worked by hand:
// Ecd = 22·3,8^0,3/1,2 GPa, Ic = π·0,5⁴/64, Is = 8·3,1416 cm²·(0,2 m)²/2, n·λ/170 = 0,1269.
TEST_F(WorkedExample, EveryStepOfNominalStiffness) {
    options.member.method = SecondOrderMethod::stiffness;
    const std::string en = joined({"EX", 1500, 0, EndMoments{60, 30, 0, 0}}, TOznacz_Jezyk::en);
    for (const char* line : {
             "[5.8.6(3)] plane y: Ecd = Ecm/γcE = 22·((fck + 8)/10)^0,3/1,2 = 27,36 GPa\n",
             "[5.8.7.2(2)] plane y: k1 = √(fck/20) = 1,2247, k2 = min(n·λ/170; 0,20) = 0,1269, Kc "
             "= "
             "k1·k2/(1 + φef) = 0,0777; ρ = As/Ac = 0,0128 ≥ 0,002: Ks = 1\n",
             "[5.8.7.2(1)] plane y: Ic = π·D⁴/64 = 306796 cm⁴, Is = As·rs²/2 = 5027 cm⁴, EI = "
             "Kc·Ecd·Ic + Ks·Es·Is = 16576,1 kNm²\n",
             "[5.8.7.3(1)] plane y: NB = π²·EI/l0² = 4544,4 kN, β = π²/c0 = 1,2337 (c0 = 8), 1 + "
             "β/(NB/NEd − 1) = 1,6078\n",
             "[5.8.8.2(1)] plane y: M0Ed = M0e + ei·NEd = 70,50 kNm, MEd = max(M0Ed·(1 + β/(NB/NEd "
             "− 1)); M02 + ei·NEd) = 113,35 kNm\n",
         })
        EXPECT_NE(en.find(line), std::string::npos) << line << "\n" << en;
    EXPECT_EQ(en.find("Kr"), std::string::npos) << en; // no step of nominal curvature
}

// How l0 and φef were worked out: (5.15) with a k raised to 0,1 and a pinned end, (5.16),
// and φ(∞,t0) by Annex B (B.3a below fcm = 35 MPa) against a reference worked by hand.
TEST(ColumnDataDerivation, EveryStepWithItsClause) {
    MemberSection section;
    section.fck = 25000; // kN/m²
    section.diameter = 0.5;
    MemberInputs in;
    in.l0y = LengthInput{7, 0.05, kPinnedEnd};
    in.l0z = LengthInput{4, 0.5, 1};
    in.phiEf = CreepInput{CreepConditions{80, 10, CementClass::R}, 0, 0.6};
    MemberData given;
    auto joined = [&](bool braced, TOznacz_Jezyk language) {
        given.braced = braced;
        std::string all;
        for (const DerivationLine& l :
             columnDataDerivation(workOutMember(given, in, &section), in, language))
            all += "[" + l.clause + "] " + l.text + "\n";
        return all;
    };
    const std::string braced = joined(true, TOznacz_Jezyk::en);
    for (const char* line : {
             "[5.8.3.2(3)] l0,y: l = 7,000 m, k1 = 0,050, k2 = ∞ (pinned)\n"
             "[5.8.3.2(3)] l0,y: k1 = 0,050 < 0,1: taken as 0,1 (NOTE)\n"
             "[5.8.3.2(3)] l0,y = 0,5·l·√((1 + k1/(0,45 + k1))·(1 + k2/(0,45 + k2))) = 5,381 m "
             "(5.15)\n",
             "[B.1] RH = 80 %, t0 = 10 d, cement class R; fcm = fck + 8 = 33,0 MPa, h0 = 2·Ac/u = "
             "D/2 = 250 mm\n"
             "[B.1] φRH = 1 + (1 − RH/100)/(0,1·∛h0) = 1,3175 (B.3a)\n"
             "[B.1] β(fcm) = 16,8/√fcm = 2,9245 (B.4)\n"
             "[B.1] t0 = max(t0·(9/(2 + t0^1,2) + 1)^α; 0,5) = 15,04 d, α = 1 (B.9); β(t0) = "
             "1/(0,1 + t0^0,20) = 0,5495 (B.5)\n"
             "[B.1] φ(∞,t0) = φRH·β(fcm)·β(t0) = 2,1173 (B.2)\n"
             "[5.8.4(2)] φef = φ(∞,t0)·M0Eqp/M0Ed = 2,1173·0,600 = 1,2704\n",
         })
        EXPECT_NE(braced.find(line), std::string::npos) << line << "\n" << braced;
    // Unbraced: max(√(1 + 10·0,5·1/1,5); (1 + 0,5/1,5)·(1 + 1/2))·4 m.
    const std::string unbraced = joined(false, TOznacz_Jezyk::pl);
    EXPECT_NE(unbraced.find("[5.8.3.2(3)] l0,z = l·max(√(1 + 10·k1·k2/(k1 + k2)); (1 + k1/(1 + "
                            "k1))·(1 + k2/(1 + k2))) = 8,327 m (5.16)\n"),
              std::string::npos)
        << unbraced;
    EXPECT_NE(unbraced.find("k2 = ∞ (przegub)"), std::string::npos) << unbraced;
    EXPECT_NE(unbraced.find("RH = 80 %, t0 = 10 d, cement klasy R"), std::string::npos);
    // Data given as numbers were not worked out.
    EXPECT_TRUE(
        columnDataDerivation(workOutMember(given, {}, &section), {}, TOznacz_Jezyk::en).empty());
}

TEST_F(WorkedExample, WithoutColumnDataTheMomentIsTheLargerOfMEdAndE0NEd) {
    options = {};
    const std::string en = joined({"A", 1000, 10}, TOznacz_Jezyk::en);
    EXPECT_NE(en.find("[6.1(4)] MEd used = max(|MEd|; e0·NEd) = 20,00 kNm\n"), std::string::npos)
        << en;
    EXPECT_EQ(en.find("5.8"), std::string::npos) << en;
}

// A case outside the axial range of the section: each layout shows NEd against its squash
// load or its pure tension, so that the verdict is derived too.
TEST_F(WorkedExample, NEdOutsideTheAxialRangeIsComparedWithTheCapacity) {
    options = {};
    const KeyPoints points = computeKeyPoints(state, 8);
    auto text = [&](const LoadCase& load, TOznacz_Jezyk language) {
        std::string all;
        for (const DerivationLine& l :
             derivationOf(load, check->rate(load, options), memberSectionOf(state, 8),
                          options.member, options.minEccentricity, language, &points))
            all += "[" + l.clause + "] " + l.text + "\n";
        return all;
    };
    const std::string squash = text({"S", 9000, 0}, TOznacz_Jezyk::en);
    for (int k = 0; k < 2; ++k)
        EXPECT_NE(squash.find(
                      "[6.1] layout " + std::to_string(k + 1) +
                      ": NEd = 9000,0 kN > NRd,max = " + formatFixed(points.layout[k].squash.N, 1) +
                      " kN (squash load): outside the axial capacity of the section\n"),
                  std::string::npos)
            << squash;
    const std::string tension = text({"T", -5000, 0}, TOznacz_Jezyk::pl);
    EXPECT_NE(tension.find("[6.1] układ 1: NEd = -5000,0 kN < NRd,min = " +
                           formatFixed(points.layout[0].tension.N, 1) + " kN (czyste rozciąganie)"),
              std::string::npos)
        << tension;
    // Within the range, no such line.
    EXPECT_EQ(text({"A", 1000, 10}, TOznacz_Jezyk::en).find("axial capacity"), std::string::npos);
}

} // namespace
} // namespace varnela
