// Where the model stops: fck above 50 MPa and reinforcement outside EN 1992-1-1, 9.5.2, each a
// sentence with the figures that make it concrete; the limits themselves as the design
// search takes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model_warnings.h"
#include "section_state.h"

using namespace varnela;

namespace {

constexpr double kPi = 3.14159265358979323846;

// cm², n bars of d mm.
double barArea(int n, double d) {
    return n * kPi * d * d / 400.0;
}

} // namespace

TEST(ModelWarnings, WhichApplyAndWhatTheySay) {
    struct Case {
        const char* what;
        ModelWarningInput in;
        std::vector<std::string> expected; // each warning's beginning
    } cases[] = {
        // D = 0,5 m: Ac = 1963,5 cm², 0,002 Ac = 3,93 cm², 0,04 Ac = 78,54 cm².
        {"inside", {35, 435, 0.5, barArea(8, 16), 1000}, {}},
        {"fck at the limit", {50, 435, 0.5, barArea(8, 16), 0}, {}},
        {"fck above", {50.5, 435, 0.5, barArea(8, 16), 0}, {"fck = 50,5 MPa is above 50 MPa"}},
        {"below 0,002 Ac",
         {35, 435, 0.5, barArea(4, 10), 0},
         {"As = 3,14 cm2 is below the minimum "
          "max(0,10 NEd,max/fyd; 0,002 Ac) = "
          "3,93 cm2"}},
        // 0,10·2000 kN / 435 MPa = 4,60 cm² > 4 x 12 mm = 4,52 cm².
        {"below 0,10 NEd/fyd", {35, 435, 0.5, barArea(4, 12), 2000}, {"As = 4,52 cm2 is below"}},
        {"tension only", {35, 435, 0.5, barArea(4, 12), 0}, {}},
        {"above 0,04 Ac",
         {35, 435, 0.5, barArea(12, 32), 0},
         {"As = 96,51 cm2 is above the "
          "maximum 0,04 Ac = 78,54 cm2"}},
        // 4 x 40 mm on D = 0,4 m are 0,04·Ac exactly.
        {"at 0,04 Ac", {35, 435, 0.4, barArea(4, 40), 0}, {}},
        {"both, fck first", {90, 435, 0.5, barArea(12, 32), 0}, {"fck = 90 MPa", "As = 96,51"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> warnings = modelWarnings(c.in);
        ASSERT_EQ(warnings.size(), c.expected.size()) << c.what;
        for (std::size_t k = 0; k < warnings.size(); ++k)
            EXPECT_TRUE(warnings[k].starts_with(c.expected[k])) << c.what << ": " << warnings[k];
    }
}

TEST(ModelWarnings, FiguresOfTheMinimum) {
    EXPECT_EQ(reinforcementWarning(0.5, barArea(4, 12), 2000, 435),
              "As = 4,52 cm2 is below the minimum max(0,10 NEd,max/fyd; 0,002 Ac) = 4,60 cm2 of "
              "EN 1992-1-1, 9.5.2(2), with NEd,max = 2000 kN, fyd = 435 MPa and D = 0,5 m");
    EXPECT_EQ(concreteStrengthWarning(60),
              "fck = 60 MPa is above 50 MPa: the model's stress block (0,8 x at 0,9 fcd, strains "
              "3,5 and 1,75 per mille) is that of EN 1992-1-1, 3.1.7 for fck <= 50 MPa; above it "
              "the curves overstate the capacity");
    // The calculation runs with fyd = 0: only 0,002 Ac is left of the minimum.
    EXPECT_EQ(reinforcementWarning(0.5, barArea(4, 12), 2000, 0), "");
    EXPECT_TRUE(reinforcementWarning(0.5, barArea(4, 10), 2000, 0)
                    .starts_with("As = 3,14 cm2 is "
                                 "below the minimum "
                                 "max(0,10 NEd,max/"
                                 "fyd; 0,002 Ac) = "
                                 "3,93 cm2"));
}

// Each warning's kind and figures, and its Polish sentence quoting the same figures.
TEST(ModelWarnings, KindsAndFiguresInBothLanguages) {
    using Kind = ModelWarning::Kind;
    EXPECT_EQ(
        findModelWarnings({90, 435, 0.5, barArea(12, 32), 0}),
        (std::vector<ModelWarning>{{Kind::concreteStrength, {"90"}},
                                   {Kind::reinforcementAboveMaximum, {"96,51", "78,54", "0,5"}}}));
    EXPECT_EQ(findModelWarnings({35, 435, 0.5, barArea(4, 12), 2000}),
              (std::vector<ModelWarning>{
                  {Kind::reinforcementBelowMinimum, {"4,52", "4,60", "2000", "435", "0,5"}}}));
    EXPECT_TRUE(findModelWarnings({35, 435, 0.5, barArea(8, 16), 1000}).empty());
    EXPECT_EQ(warningText({Kind::reinforcementAboveMaximum, {"96,51", "78,54", "0,5"}},
                          TOznacz_Jezyk::pl),
              "As = 96,51 cm2 przekracza maksimum 0,04 Ac = 78,54 cm2 wg EN 1992-1-1, 9.5.2(3), "
              "przy D = 0,5 m");
    for (const ModelWarningInput& in :
         {ModelWarningInput{60, 435, 0.5, 3.14, 0}, ModelWarningInput{35, 435, 0.5, 4.52, 2000}})
        for (const ModelWarning& w : findModelWarnings(in)) {
            const std::string polish = warningText(w, TOznacz_Jezyk::pl);
            EXPECT_NE(polish, warningText(w));
            for (const std::string& figure : w.figures)
                EXPECT_NE(polish.find(figure), std::string::npos) << polish << " / " << figure;
        }
}

// Areas that round to the same two decimals are shown with every digit, so a warning never
// reads "As = 3,93 cm2 is below the minimum ... = 3,93 cm2".
TEST(ModelWarnings, AreasJustBelowTheLimitShowTheirDifference) {
    const double minimum = 0.002 * kPi * 0.25 / 4 * 1e4; // cm², D = 0,5 m
    const std::string w = reinforcementWarning(0.5, minimum * 0.999, 0, 435);
    EXPECT_TRUE(w.starts_with("As = 3,92")) << w; // 0,1 % below: two decimals tell them apart
    const std::string close = reinforcementWarning(0.5, minimum * (1 - 1e-6), 0, 435);
    EXPECT_TRUE(close.starts_with("As = 3,9269")) << close;
    EXPECT_EQ(close.find("3,93 cm2"), std::string::npos) << close;
}

// The window's inputs: a calculated state, its bar count and the cases' NEd,max.
TEST(ModelWarnings, FromACalculatedSection) {
    SectionTexts texts = SectionTexts::start(); // 4 bars of 2,02 cm² on D = 0,5 m
    texts[Input::fck] = "60";
    SectionState state;
    state.Oblicz(texts);
    const ModelWarningInput in = modelWarningInput(state, 4, 4000);
    EXPECT_DOUBLE_EQ(in.fck, 60);
    EXPECT_DOUBLE_EQ(in.fyd, 435);
    EXPECT_DOUBLE_EQ(in.diameter, 0.5);
    EXPECT_DOUBLE_EQ(in.as, 8.08);
    const std::vector<std::string> w = modelWarnings(in);
    ASSERT_EQ(w.size(), 2u);
    // 4000 kN / 435 MPa / 10 = 9,20 cm² > 8,08 cm².
    EXPECT_TRUE(w[1].starts_with("As = 8,08 cm2 is below the minimum max(0,10 NEd,max/fyd; 0,002 "
                                 "Ac) = 9,20 cm2"))
        << w[1];
}

// 5.8.8.2(4): c = 10 by nominal curvature while a slender plane has a constant first-order
// moment (equal end moments of one sign, or none beside the imperfection) asks for a lower c.
TEST(ModelWarnings, CurvatureFactorUnderAConstantFirstOrderMoment) {
    struct Case {
        const char* what;
        double M01, M02; // of plane z, the slender one
        bool slender;
        double c;
        SecondOrderMethod method;
        bool advised;
    } cases[] = {
        {"equal end moments", 40, 40, true, 10, SecondOrderMethod::curvature, true},
        {"no end moments", 0, 0, true, 10, SecondOrderMethod::curvature, true},
        {"unequal end moments", 20, 40, true, 10, SecondOrderMethod::curvature, false},
        {"double curvature", -40, 40, true, 10, SecondOrderMethod::curvature, false},
        {"not slender", 40, 40, false, 10, SecondOrderMethod::curvature, false},
        {"a lower c", 40, 40, true, 9.5, SecondOrderMethod::curvature, false},
        {"nominal stiffness", 40, 40, true, 10, SecondOrderMethod::stiffness, false},
    };
    for (const Case& k : cases) {
        MemberMoments m;
        m.c = k.c;
        m.method = k.method;
        m.y.M01 = m.y.M02 = 10; // not slender: its equal moments do not count
        m.z.M01 = k.M01;
        m.z.M02 = k.M02;
        m.z.slender = k.slender;
        EXPECT_EQ(lowerCurvatureFactorAdvised(m), k.advised) << k.what;
    }
    ModelWarningInput in{35, 435, 0.5, barArea(8, 16), 1000};
    in.constantMomentAtC10 = true;
    EXPECT_EQ(findModelWarnings(in),
              (std::vector<ModelWarning>{{ModelWarning::Kind::curvatureFactor, {}}}));
    const std::vector<std::string> en = modelWarnings(in),
                                   pl = modelWarnings(in, TOznacz_Jezyk::pl);
    ASSERT_EQ(en.size(), 1u);
    EXPECT_NE(en[0].find("EN 1992-1-1, 5.8.8.2(4)"), std::string::npos) << en[0];
    EXPECT_NE(pl[0].find("EN 1992-1-1, 5.8.8.2(4)"), std::string::npos) << pl[0];
}
