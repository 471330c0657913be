// The derivation of a rated case: the worked example's numbers line by line in both
// languages, and a case without column data.
#include <gtest/gtest.h>

#include <string>

#include "derivation_text.h"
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
             "rm = (M01 + eN)/(M02 + eN) = 0,636\n",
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

TEST_F(WorkedExample, WithoutColumnDataTheMomentIsTheLargerOfMEdAndE0NEd) {
    options = {};
    const std::string en = joined({"A", 1000, 10}, TOznacz_Jezyk::en);
    EXPECT_NE(en.find("[6.1(4)] MEd used = max(|MEd|; e0·NEd) = 20,00 kNm\n"), std::string::npos)
        << en;
    EXPECT_EQ(en.find("5.8"), std::string::npos) << en;
}

} // namespace
} // namespace varnela
