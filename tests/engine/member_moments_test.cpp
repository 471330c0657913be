// Member moments against an evaluation of EN 1992-1-1 5.8 written out again here from the
// definitions, in extended precision, sharing nothing with the engine but the inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>

#include "design_check.h"
#include "engine_error.h"
#include "error_message.h"
#include "member_moments.h"
#include "number_format.h"
#include "section_state.h"

namespace varnela {
namespace {

using LD = long double;

// A section as an engineer types it.
struct Typed {
    // A0 is the area of one bar, and a is measured from the surface to the bar centres, which
    // therefore lie on a circle of radius D/2 - a: 0.2 m for D = 0.5 and a = 0.05.
    LD D, a, fck, gammaC, fyd, Es, A0; // m, m, MPa, -, MPa, GPa, cm²
    int bars;
};

// The L suffix keeps the digits that a double literal would drop, so the reference is not held to
// the engine's precision.
constexpr LD kPi = 3.14159265358979323846264338327950288L;

// Built zeroed by refPlane. EI, NB and magnification stay 0 unless the plane is slender and the
// stiffness method is chosen, and expectPlane requires the same zeros of the engine.
struct RefPlane {
    // M02 is the larger end moment by size and not negative; M01 carries a minus sign when the two
    // ends bend in opposite senses.
    LD M01, M02, rm, lambda, lambdaLim; // lambdaLim < 0: none
    bool slender;
    // The last two are the plane's design moments with and without the imperfection. Both are
    // needed because reference() puts the imperfection in one plane at a time.
    LD M0Ed, M2, with, without;
    LD EI, NB, magnification; // nominal stiffness, kNm² and kN
    std::string error;        // a part of the message when the method does not rate the case
};
struct Ref {
    // n is positive in compression and negative in tension; omega is the steel's strength relative
    // to the concrete's.
    LD n, omega;
    char plane;
    RefPlane y, z;
    LD used;
    std::string error; // the first plane's
};

// The nominal stiffness of 5.8.7 for a slender plane; Is summed bar by bar.
void refStiffness(const Typed& t, const MemberData& m, LD l0, LD NEd, LD n, char plane,
                  RefPlane& p) {
    // A0 comes in cm², hence the factor 1e-4; all areas here are in m² and all moduli in kN/m², so
    // that EI comes out in kNm².
    const LD As = t.bars * t.A0 * 1e-4L, Ac = kPi * t.D * t.D / 4; // m²
    // This test comes before any stiffness is worked out, so on this error EI, NB and
    // magnification all stay 0.
    if (As / Ac < 0.002L) {
        p.error = "is below 0,002: the nominal stiffness method does not rate this column "
                  "(EN 1992-1-1 5.8.7.2)";
        return;
    }
    // The mean strength is fck + 8 MPa. For fck = 30 this gives 22 · 3.8^0.3 / 1.2 = 27.36 GPa,
    // and 1e6 turns GPa into kN/m².
    const LD Ecd = 22 * std::pow((t.fck + 8) / 10, 0.3L) * 1e6L / 1.2L; // kN/m²
    const LD Ic = kPi * t.D * t.D * t.D * t.D / 64;
    LD Is = 0;
    // Bars are evenly spaced from angle 0. With the 8 bars of the worked example the sum equals
    // the closed form As · r²/2, and the one value serves both planes.
    for (int k = 0; k < t.bars; ++k) {
        const LD y = (t.D / 2 - t.a) * std::cos(2 * kPi * k / t.bars);
        Is += t.A0 * 1e-4L * y * y;
    }
    // In the worked example k2 = 0.44938 · 48/170 = 0.1269. A larger load or slenderness is
    // stopped at 0.20, since k2 would otherwise credit the concrete with ever more stiffness.
    const LD k1 = std::sqrt(t.fck / 20), k2 = std::min<LD>(n * p.lambda / 170, 0.2L);
    // Creep reduces the concrete's part alone; the steel counts in full. The worked example gives
    // about 6523 + 10053 = 16576 kNm².
    p.EI = k1 * k2 / (1 + m.phiEf) * Ecd * Ic + t.Es * 1e6L * Is;
    // l0 is above 0 here because refPlane calls this function for slender planes only.
    p.NB = kPi * kPi * p.EI / (l0 * l0);
    // At NEd = NB the magnification below would divide by zero, and beyond it the second term
    // would be negative. EI and NB are already set when this error is returned.
    if (NEd >= p.NB) {
        p.error = std::string("NEd reaches the buckling load NB in plane ") + plane;
        return;
    }
    // For NB = 4544.4 and NEd = 1500 this is 1 + 1.2337/2.0296 = 1.6078.
    p.magnification = 1 + kPi * kPi / 8 / (p.NB / NEd - 1);
}

// Takes one plane from its end moments to its design moments: first the ordered end moments and
// slenderness, then the second-order effect by the chosen method, and last the two design values.
// The order matters because the design lambda reads M2 and magnification from p.
RefPlane refPlane(const Typed& t, const MemberData& m, char plane, LD NEd, LD Mt, LD Mb, LD n,
                  LD omega) {
    const LD l0 = plane == 'y' ? m.l0y : m.l0z, phi = m.phiEf;
    RefPlane p{};
    p.M02 = std::max(std::fabs(Mt), std::fabs(Mb));
    // End moments 60 and 30 give M01 = 30, and 60 and -60 give -60. A zero at either end makes M01
    // zero, so the sign does not matter there.
    p.M01 = std::min(std::fabs(Mt), std::fabs(Mb)) * (Mt * Mb < 0 ? -1 : 1);
    // The radius of gyration of a solid circle is D/4. With l0 = 6 and D = 0.5 the imperfection is
    // 0.015 m and lambda is 48.
    const LD ei = l0 / 400, i = t.D / 4;
    // Tension straightens the member, so the imperfection adds no moment there.
    const LD eN = NEd > 0 ? ei * NEd : 0;
    p.lambda = l0 / i;
    const LD A = 1 / (1 + 0.2L * phi), B = std::sqrt(1 + 2 * omega);
    // The imperfection counts in rm as a first-order moment at both ends (5.8.1).
    p.rm = p.M02 + eN == 0 ? 1 : (p.M01 + eN) / (p.M02 + eN);
    // With no moment at all rm is set to 1, which avoids 0/0 and gives the lowest braced C, 0.7.
    // In the worked example rm = 52.5/82.5 = 0.636 and C = 1.064.
    const LD C = m.braced ? 1.7L - p.rm : 0.7L;
    // Without compression n is not positive and the root has no use; -1 marks a limit that does
    // not exist, which the engine shows as an empty optional.
    p.lambdaLim = NEd > 0 ? 20 * A * B * C / std::sqrt(n) : -1;
    // A length of 0 switches the plane's second-order effect off, and lambda exactly at the limit
    // still counts as not slender.
    p.slender = l0 > 0 && NEd > 0 && p.lambda > p.lambdaLim;
    // For a braced column with 60 and 30 this is 0.6 · 60 + 0.4 · 30 = 48. With 60 and -60 the sum
    // is only 12, so the floor of 0.4 · 60 = 24 governs. An unbraced column takes the larger end
    // moment whole.
    const LD M0e = m.braced ? std::max(0.6L * p.M02 + 0.4L * p.M01, 0.4L * p.M02) : p.M02;
    const bool stiffness = p.slender && m.method == SecondOrderMethod::stiffness;
    if (stiffness) {
        refStiffness(t, m, l0, NEd, n, plane, p);
    } else if (p.slender) {
        const LD nu = 1 + omega;
        // Kr falls as the axial load nears the section's capacity. The upper bound holds below n =
        // 0.4, the lower one above n = 1 + omega, where the quotient turns negative.
        const LD Kr = std::min<LD>(1, std::max<LD>(0, (nu - n) / (nu - 0.4L)));
        const LD beta = 0.35L + t.fck / 200 - p.lambda / 150;
        // beta turns negative for a very slender column, with fck = 25 above lambda = 71.25; the
        // bound keeps creep from reducing the curvature.
        const LD Kphi = std::max<LD>(1, 1 + beta * phi);
        const LD epsYd = t.fyd / (t.Es * 1000);
        // The effective depth replaces the bar circle by one level at r/√2 from the centre: 0.25 +
        // 0.2/1.4142 = 0.3914 m in the worked example.
        const LD d = t.D / 2 + (t.D / 2 - t.a) / std::sqrt(2.0L);
        const LD e2 = Kr * Kphi * epsYd / (0.45L * d) * l0 * l0 / m.c;
        p.M2 = NEd * e2;
    }
    // e is the moment of the imperfection, eN or 0. The slenderness and M2 do not depend on it:
    // they are settled once, with eN counted in rm.
    auto design = [&](LD e) {
        if (!p.slender) return p.M02 + e;
        if (stiffness) return std::max((M0e + e) * p.magnification, p.M02 + e);
        // The three values are the section between the ends with all of M2, the end with the
        // larger moment without M2, and the other end with half of it. The largest governs.
        return std::max({M0e + e + p.M2, p.M02 + e, p.M01 + e + p.M2 / 2});
    };
    p.M0Ed = M0e + eN;
    // The engine reports the magnification's share as M2: 70.5 · 0.6078 = 42.85 in the worked
    // example. On an error the magnification is still 0 and would give a senseless negative M2.
    if (stiffness && p.error.empty()) p.M2 = p.M0Ed * (p.magnification - 1);
    // After an error from refStiffness these two have no meaning; expectMatches returns on the
    // error before comparing them.
    p.with = design(eN);
    p.without = design(0);
    return p;
}

Ref reference(const Typed& t, const MemberData& m, LD NEd, const EndMoments& e, bool minEcc) {
    Ref r{};
    const LD Ac = kPi * t.D * t.D / 4;
    const LD fcd = t.fck * 1000 / t.gammaC; // kN/m²
    r.n = NEd / (Ac * fcd);
    r.omega = t.bars * t.A0 * 1e-4L * t.fyd * 1000 / (Ac * fcd);
    // The least eccentricity is 20 mm up to D = 0.6 m and D/30 above it.
    const LD e0 = std::max<LD>(t.D / 30, 0.02L);
    const LD e0N = minEcc && NEd > 0 ? e0 * NEd : 0;
    r.y = refPlane(t, m, 'y', NEd, e.yTop, e.yBottom, r.n, r.omega);
    r.z = refPlane(t, m, 'z', NEd, e.zTop, e.zBottom, r.n, r.omega);
    // When both planes fail, plane y's error is the one expected from the engine.
    r.error = r.y.error.empty() ? r.z.error : r.y.error;
    // The section is round, so moments about two axes combine as the root of the sum of squares.
    // The imperfection is tried in y, then in z, and is not taken in both at once.
    const LD inY = std::sqrt(r.y.with * r.y.with + r.z.without * r.z.without);
    const LD inZ = std::sqrt(r.y.without * r.y.without + r.z.with * r.z.with);
    // Equal results go to y, as with equal lengths and no end moments.
    r.plane = inZ > inY ? 'z' : 'y';
    // The minimum eccentricity is a floor for the resultant moment and is not added to it.
    r.used = std::max({inY, inZ, e0N});
    return r;
}

std::string text(LD v) {
    return formatShortest(static_cast<double>(v));
}

// Feeds the section in as texts, so the engine's own reading of numbers is part of each
// comparison. Inputs not set here keep their start() values, and Oblicz has to run before the
// state is used.
SectionState stateOf(const Typed& t) {
    SectionTexts texts = SectionTexts::start();
    texts[Input::diameter] = text(t.D);
    texts[Input::cover] = text(t.a);
    texts[Input::fck] = text(t.fck);
    texts[Input::gammaC] = text(t.gammaC);
    texts[Input::fyd] = text(t.fyd);
    texts[Input::es] = text(t.Es);
    texts[Input::a0] = text(t.A0);
    texts[Input::bars] = std::to_string(t.bars);
    SectionState state;
    state.Oblicz(texts);
    return state;
}

MemberSection calculated(const Typed& t) {
    return memberSectionOf(stateOf(t), t.bars);
}

// The tolerance is 1e-9 of the expected value, but no less than 1e-9 itself, so that expected
// zeros can be compared.
void expectNear(LD expected, double actual, const char* what) {
    const LD tolerance = 1e-9L * std::max<LD>(1, std::fabs(expected));
    EXPECT_NEAR(static_cast<double>(expected), actual, static_cast<double>(tolerance)) << what;
}

void expectPlane(const RefPlane& ref, const PlaneMoments& p, char plane) {
    SCOPED_TRACE(std::string("plane ") + plane);
    expectNear(ref.M01, p.M01, "M01");
    expectNear(ref.M02, p.M02, "M02");
    expectNear(ref.rm, p.rm, "rm");
    expectNear(ref.lambda, p.lambda, "lambda");
    // Both must agree on whether there is a limit before its value is read. The ASSERT leaves this
    // function only; the caller goes on with the next plane.
    ASSERT_EQ(ref.lambdaLim >= 0, p.lambdaLim.has_value());
    if (p.lambdaLim) expectNear(ref.lambdaLim, *p.lambdaLim, "lambda_lim");
    EXPECT_EQ(ref.slender, p.slender);
    expectNear(ref.M0Ed, p.M0Ed, "M0Ed");
    expectNear(ref.M2, p.M2, "M2");
    expectNear(ref.with, p.MEdWithImperfection, "MEd with imperfection");
    expectNear(ref.without, p.MEdWithoutImperfection, "MEd without imperfection");
    expectNear(ref.EI, p.stiffness.EI, "EI");
    expectNear(ref.NB, p.stiffness.NB, "NB");
    expectNear(ref.magnification, p.stiffness.magnification, "magnification");
}

// The engine against the reference; returns the reference's error, empty when rated.
std::string expectMatches(const Typed& t, const MemberData& m, double NEd, const EndMoments& e,
                          bool minEcc) {
    const Ref ref = reference(t, m, NEd, e, minEcc);
    const MemberSection section = calculated(t);
    // A case the reference cannot rate must make the engine throw a message that contains the
    // reference's text. That text is returned so that callers can check which error it was.
    if (!ref.error.empty()) {
        const std::string message =
            test::messageOf([&] { memberMoments(section, m, NEd, e, minEcc); });
        EXPECT_NE(message.find(ref.error), std::string::npos) << message;
        return ref.error;
    }
    const MemberMoments got = memberMoments(section, m, NEd, e, minEcc);
    expectNear(ref.n, got.n, "n");
    expectNear(ref.omega, got.omega, "omega");
    expectPlane(ref.y, got.y, 'y');
    expectPlane(ref.z, got.z, 'z');
    EXPECT_EQ(ref.plane, got.imperfectionPlane);
    expectNear(ref.used, got.MEdUsed, "MEd used");
    return {};
}

// gammaC is chosen so that fcd = 30/1.7647 = 17 MPa; with D = 0.5 m the concrete then carries
// 3337.9 kN, and NEd = 1500 gives n = 0.44938.
const Typed kExample{0.5L, 0.05L, 30, 1.764705882352941L, 434.7826L, 200, 3.1416L, 8};

TEST(MemberMoments, WorkedExample) {
    const MemberData m{6, 0, 1, true, 10};
    const MemberMoments r = memberMoments(calculated(kExample), m, 1500, {60, 30, 0, 0}, true);
    EXPECT_EQ(formatFixed(r.n, 5), "0,44938");
    EXPECT_EQ(formatFixed(r.omega, 5), "0,32737");
    EXPECT_EQ(formatFixed(r.y.lambda, 3), "48,000");
    // rm = (30 + 22,5)/(60 + 22,5) with the imperfection (5.8.1); 38,378 with rm = 30/60.
    EXPECT_EQ(formatFixed(*r.y.lambdaLim, 3), "34,017");
    EXPECT_TRUE(r.y.slender);
    EXPECT_FALSE(r.z.slender);
    // 0.6 · 60 + 0.4 · 30 = 48 from the end moments, plus 1500 · 6/400 = 22.5 from the
    // imperfection.
    EXPECT_EQ(formatFixed(r.y.M0Ed, 3), "70,500");
    EXPECT_EQ(formatFixed(r.y.M2, 3), "74,456");
    // Plane z has neither length nor moments, so the resultant is plane y's own 70.5 + 74.456.
    EXPECT_EQ(formatFixed(r.MEdUsed, 3), "144,956");
    EXPECT_EQ(r.imperfectionPlane, 'y');
    expectMatches(kExample, m, 1500, {60, 30, 0, 0}, true);
}

// The imperfection is a first-order moment (5.8.1): tiny end moments in double curvature
// (rm = -1 of the end moments alone) leave the column as slender as a pure axial load, and
// it fails as that load does (eta 1,007) instead of passing at 0,920.
TEST(MemberMoments, SmallDoubleCurvatureMomentsDoNotHideSlenderness) {
    const Typed t{0.5L, 0.05L, 30, 1.5L, 434.7826L, 200, 3.1416L, 8};
    const SectionState state = stateOf(t);
    SectionCheck check(state);
    check.setMemberSection(memberSectionOf(state, 8));
    CheckOptions options;
    // Slenderness is 48 in both planes. With rm = -1 the limit would be about 57 and the column
    // would count as short; with rm = 0.9965 it is about 14.9.
    options.member = {6, 6, 1, true, 10};
    const LoadRating axial = check.rate({"axial", 3800, 0, EndMoments{}}, options);
    const LoadRating tiny =
        check.rate({"tiny", 3800, 0, EndMoments{0.1, -0.1, 0.1, -0.1}}, options);
    for (const PlaneMoments* p : {&tiny.member->y, &tiny.member->z}) {
        EXPECT_TRUE(p->slender);
        EXPECT_EQ(formatFixed(p->rm, 5), "0,99650"); // (-0,1 + 57)/(0,1 + 57)
    }
    EXPECT_FALSE(axial.pass);
    EXPECT_FALSE(tiny.pass);
    EXPECT_GE(tiny.eta, axial.eta);
    EXPECT_EQ(formatRatio(tiny.eta), "1,007");
    expectMatches(t, options.member, 3800, {0.1, -0.1, 0.1, -0.1}, true);
}

// The worked example by nominal stiffness, worked by hand from 5.8.7: Ecd = 22·3,8^0,3/1,2
// GPa, Ic = π·0,5⁴/64, Is = 8·3,1416 cm²·0,2²/2, k1 = √1,5, k2 = n·48/170, Kc = k1·k2/2,
// NB = π²·EI/6², MEd = 70,5·(1 + (π²/8)/(NB/1500 − 1)).
TEST(MemberMoments, WorkedExampleByNominalStiffness) {
    const MemberData m{6, 0, 1, true, 10, SecondOrderMethod::stiffness};
    const MemberMoments r = memberMoments(calculated(kExample), m, 1500, {60, 30, 0, 0}, true);
    EXPECT_EQ(r.method, SecondOrderMethod::stiffness);
    const StiffnessSteps& k = r.y.stiffness;
    EXPECT_NEAR(k.Ecd, 27363806.69, 0.01); // kN/m²
    EXPECT_NEAR(k.Ic, 0.00306796157577, 1e-14);
    EXPECT_NEAR(k.Is, 5.02656e-5, 1e-14);
    EXPECT_NEAR(k.rho, 0.01280003, 1e-8);
    EXPECT_NEAR(k.k1, 1.22474487, 1e-8);
    EXPECT_NEAR(k.k2, 0.12688339, 1e-8);
    EXPECT_NEAR(k.Kc, 0.07769989, 1e-8);
    EXPECT_EQ(k.Ks, 1.0);
    EXPECT_NEAR(k.EI, 16576.1117, 1e-4); // kNm²
    EXPECT_NEAR(k.NB, 4544.4351, 1e-4);  // kN
    EXPECT_NEAR(k.beta, 1.23370055, 1e-8);
    EXPECT_NEAR(k.magnification, 1.60784702, 1e-8);
    // 70.5 · 1.60785, the whole first-order moment magnified.
    EXPECT_NEAR(r.MEdUsed, 113.353215, 1e-6);
    EXPECT_TRUE(r.y.slender);
    EXPECT_EQ(r.y.e2, 0.0);                       // no curvature steps
    EXPECT_NEAR(r.y.M2, 113.353215 - 70.5, 1e-6); // what the magnification adds
    EXPECT_EQ(r.z.stiffness.NB, 0.0);             // plane z is not slender
    expectMatches(kExample, m, 1500, {60, 30, 0, 0}, true);
}

// Both methods with the imperfection in either plane, and where nominal stiffness does not
// rate a case, against the reference.
TEST(MemberMoments, BothMethodsInBothPlanes) {
    constexpr auto curvature = SecondOrderMethod::curvature;
    constexpr auto stiffness = SecondOrderMethod::stiffness;
    const Typed thin{0.5L, 0.05L, 30, 1.5L, 435, 200, 0.785L, 4}; // As/Ac 0,0016
    const char* const belowRho = "5.8.7.2";
    struct Case {
        const char* name;
        const Typed& section;
        MemberData member;
        double NEd;
        EndMoments moments;
        char plane;        // of the imperfection
        const char* error; // a part of the message, or nullptr
        double k2y;        // -1: not checked
    };
    // In the k2 row n · lambda/170 = 0.749 · 64/170 = 0.28, so the bound of 0.20 acts. The two
    // last rows have the same thin steel as the one that fails but are not slender, so the steel
    // ratio must not be looked at.
    const Case cases[] = {
        {"curvature in y",
         kExample,
         {6, 4, 1, true, 10, curvature},
         1500,
         {60, 30, 20, -10},
         'y',
         nullptr,
         -1},
        {"curvature in z",
         kExample,
         {4, 6, 1, true, 10, curvature},
         1500,
         {20, -10, 60, 30},
         'z',
         nullptr,
         -1},
        {"stiffness in y",
         kExample,
         {6, 4, 1, true, 10, stiffness},
         1500,
         {60, 30, 20, -10},
         'y',
         nullptr,
         -1},
        {"stiffness in z",
         kExample,
         {4, 6, 1, true, 10, stiffness},
         1500,
         {20, -10, 60, 30},
         'z',
         nullptr,
         -1},
        {"stiffness unbraced",
         kExample,
         {6, 6, 1, false, 10, stiffness},
         900,
         {40, -40, 10, 0},
         'y',
         nullptr,
         -1},
        {"stiffness, k2 held at 0,20",
         kExample,
         {8, 0, 0, true, 10, stiffness},
         2500,
         {50, 50, 0, 0},
         'y',
         nullptr,
         0.2},
        {"stiffness, axial load alone",
         kExample,
         {6, 6, 1, true, 10, stiffness},
         1500,
         {},
         'y',
         nullptr,
         -1},
        {"NEd reaches NB in y",
         kExample,
         {10, 0, 2, true, 10, stiffness},
         3000,
         {},
         'y',
         "NEd reaches the buckling load NB in plane y",
         -1},
        {"NEd reaches NB in z alone",
         kExample,
         {3, 10, 2, true, 10, stiffness},
         3000,
         {},
         'y',
         "NEd reaches the buckling load NB in plane z",
         -1},
        {"As/Ac below 0,002",
         thin,
         {6, 0, 1, true, 10, stiffness},
         1000,
         {30, 30, 0, 0},
         'y',
         belowRho,
         -1},
        {"As/Ac below 0,002, short",
         thin,
         {1, 0, 1, true, 10, stiffness},
         1000,
         {30, 30, 0, 0},
         'y',
         nullptr,
         -1},
        {"As/Ac below 0,002, tension",
         thin,
         {6, 6, 1, true, 10, stiffness},
         -300,
         {20, 10, 5, 5},
         'y',
         nullptr,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = expectMatches(c.section, c.member, c.NEd, c.moments, true);
        // Searching for an empty text succeeds in any string, so this line tests only the rows
        // with an error; the next one makes sure that the others have none.
        EXPECT_NE(error.find(c.error ? c.error : ""), std::string::npos) << error;
        EXPECT_EQ(error.empty(), c.error == nullptr) << error;
        if (c.error) continue;
        const MemberMoments r =
            memberMoments(calculated(c.section), c.member, c.NEd, c.moments, true);
        EXPECT_EQ(r.imperfectionPlane, c.plane);
        if (c.k2y >= 0) {
            // Exact equality is meant: when the bound acts, k2 is the constant itself.
            EXPECT_EQ(r.y.stiffness.k2, c.k2y);
        }
    }
}

// A case nominal stiffness does not rate is an error of that case, with its figures.
TEST(MemberMoments, TheStiffnessMethodsErrorsGiveTheirFigures) {
    const SectionState state = stateOf(kExample);
    SectionCheck check(state);
    check.setMemberSection(memberSectionOf(state, kExample.bars));
    CheckOptions options;
    // Plane y is only 3 m long, so the message must carry the figures of z: NB = π² · 16907.7/10²
    // = 1668.7 kN, below NEd = 3000.
    options.member = {3, 10, 2, true, 10, SecondOrderMethod::stiffness};
    EXPECT_EQ(test::messageOf([&] {
                  check.rate({"A", 3000, 0, EndMoments{}}, options);
              }),
              "NEd reaches the buckling load NB in plane z: NEd = 3000,0 kN, NB = pi^2 EI/l0^2 "
              "= 1668,7 kN with EI = 16907,7 kNm2, l0 = 10,000 m (EN 1992-1-1 5.8.7)");
    const Typed thin{0.5L, 0.05L, 30, 1.5L, 435, 200, 0.785L, 4};
    options.member = {6, 0, 1, true, 10, SecondOrderMethod::stiffness};
    EXPECT_EQ(test::messageOf([&] {
                  memberMoments(calculated(thin), options.member, 1000, {30, 30, 0, 0}, true);
              }),
              "As/Ac = 0,001599 is below 0,002: the nominal stiffness method does not rate "
              "this column (EN 1992-1-1 5.8.7.2)");
}

// Each branch of the derivation, by hand, against the reference.
TEST(MemberMoments, EveryBranch) {
    struct Case {
        const char* name;
        MemberData member;
        double NEd;
        EndMoments moments;
        bool slenderY, slenderZ;
        double Kr; // of plane y; -1 when not slender
    };
    const Typed soft{0.4L, 0.05L, 25, 1.5L, 434.78L, 200, 1.13L, 4};
    // The two 4 m rows differ only in a sign. Lambda is 40 in both, but rm = -0.6 gives a limit of
    // about 42.3 and rm = 1 one of about 12.9, so only single curvature is slender. For Kr, n is
    // about 0.05 at 100 kN and 1.91 at 4000 kN, beyond the two ends of its range.
    const Case cases[] = {
        {"short column", {2, 2, 2, true, 10}, 1000, {50, 20, 10, 5}, false, false, -1},
        {"slender in y", {8, 0, 2, true, 10}, 1000, {50, 20, 0, 0}, true, false, -1},
        {"tension", {8, 8, 2, true, 10}, -500, {50, 20, 10, 5}, false, false, -1},
        {"no first-order moment", {8, 8, 2, true, 10}, 800, {0, 0, 0, 0}, true, true, -1},
        {"double curvature", {4, 0, 2, true, 10}, 1500, {60, -60, 0, 0}, false, false, -1},
        {"single curvature", {4, 0, 2, true, 10}, 1500, {60, 60, 0, 0}, true, false, -1},
        {"Kr held at 1", {9, 0, 2, true, 9}, 100, {30, 30, 0, 0}, true, false, 1},
        {"Kr held at 0", {6, 0, 2, true, 8}, 4000, {30, 30, 0, 0}, true, false, 0},
        {"unbraced", {6, 6, 1, false, 10}, 900, {40, -40, 10, 0}, true, true, -1},
        {"one plane only", {0, 7, 2, true, 10}, 1200, {20, 20, 30, 10}, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool minEcc : {true, false}) {
            const MemberMoments r =
                memberMoments(calculated(soft), c.member, c.NEd, c.moments, minEcc);
            EXPECT_EQ(r.y.slender, c.slenderY);
            EXPECT_EQ(r.z.slender, c.slenderZ);
            if (c.Kr >= 0) {
                EXPECT_EQ(r.y.Kr, c.Kr);
            }
            if (c.NEd <= 0) {
                EXPECT_FALSE(r.y.lambdaLim);
            }
            expectMatches(soft, c.member, c.NEd, c.moments, minEcc);
        }
    }
}

TEST(MemberMoments, RandomSectionsAgreeWithTheReference) {
    // The fixed seed repeats the same cases on each run with the same standard library.
    std::mt19937_64 rng(20261217);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    std::map<std::string, int> outcomes;
    for (int k = 0; k < 300; ++k) {
        const int bars = 4 + 2 * static_cast<int>(rng() % 5);
        const LD D = std::round(uniform(0.25, 1.2) * 100) / 100;
        // Rounded values resemble typed ones and give short texts in stateOf.
        const Typed t{D,
                      std::round(uniform(0.03, 0.08) * 1000) / 1000,
                      std::round(uniform(20, 50)),
                      1.4L,
                      435,
                      200,
                      std::round(uniform(1, 8) * 10) / 10,
                      bars};
        // A braced list is evaluated from left to right, so the draws keep their order. About one
        // length in five is 0, which leaves that plane without a second-order effect.
        const MemberData m{uniform(0, 1) < 0.2 ? 0 : uniform(1, 15),
                           uniform(0, 1) < 0.2 ? 0 : uniform(1, 15), uniform(0, 3),
                           uniform(0, 1) < 0.7, uniform(8, 10)};
        const double NEd = uniform(-2000, 12000);
        const bool sixFields = k % 2 == 0;
        const EndMoments e = sixFields ? EndMoments{uniform(-300, 300), uniform(-300, 300),
                                                    uniform(-300, 300), uniform(-300, 300)}
                                       : EndMoments::constant(uniform(-300, 300));
        SCOPED_TRACE("case " + std::to_string(k));
        expectMatches(t, m, NEd, e, k % 3 != 0);
        // The same column and load go through the second method too, so both face equal inputs.
        MemberData byStiffness = m;
        byStiffness.method = SecondOrderMethod::stiffness;
        const std::string error = expectMatches(t, byStiffness, NEd, e, k % 3 != 0);
        // The first 20 characters of the buckling error, "NEd reaches the buck", stop before the
        // plane's letter, so errors in y and z count as one outcome.
        ++outcomes[error.empty() ? "rated" : error.substr(0, 20)];
    }
    // The sections and loads reach every outcome of the stiffness method.
    EXPECT_EQ(outcomes.size(), 3u);
    for (const auto& [outcome, count] : outcomes)
        EXPECT_GE(count, 5) << outcome;
}

// Without column data a moment constant in plane y is today's moment, to the last bit.
TEST(MemberMoments, WithoutColumnDataTheMomentIsTodays) {
    SectionTexts texts = SectionTexts::start();
    SectionState state;
    state.Oblicz(texts);
    const SectionCheck check(state);
    const MemberSection s = memberSectionOf(state, 4);
    for (const double NEd : {-300.0, 0.0, 150.0, 2500.0, 7000.0})
        for (const double MEd : {-80.0, 0.0, 3.5, 120.0})
            for (const bool minEcc : {true, false})
                EXPECT_EQ(memberMoments(s, {}, NEd, EndMoments::constant(MEd), minEcc).MEdUsed,
                          check.momentUsed(NEd, MEd, {minEcc}))
                    << NEd << " " << MEd;
}

TEST(MemberMoments, ColumnDataOutOfRangeIsNamed) {
    const struct {
        MemberData m;
        const char* name;
    } bad[] = {{{-1, 0, 2, true, 10}, "l0y"},
               {{0, NAN, 2, true, 10}, "l0z"},
               {{0, 0, -0.5, true, 10}, "phi_ef"},
               {{0, 0, 2, true, 7.9}, "c "},
               {{0, 0, 2, true, 10.5}, "c "}};
    for (const auto& b : bad) {
        const std::string message = test::messageOf([&] { checkMemberData(b.m); });
        EXPECT_NE(message.find(b.name), std::string::npos) << message;
    }
    // Default column data has to be accepted, since callers without a column pass it.
    EXPECT_NO_THROW(checkMemberData({}));
}

} // namespace
} // namespace varnela
