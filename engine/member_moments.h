// The design moment of a column as a member: the geometric imperfection of EN 1992-1-1
// 5.2(7), the slenderness limit of 5.8.3.1, the second-order moment by nominal curvature
// (5.8.8) or by nominal stiffness (5.8.7) and moments in two planes with the imperfection in
// the less favourable one (5.8.9), for a round section rated by its resultant moment.
//
// Units: lengths m, areas m², second moments of area m⁴, stresses kN/m², stiffness EI kNm²,
// forces kN, moments kNm; ratios dimensionless.
#pragma once

#include <optional>

namespace varnela {

class SectionState;

// How the second-order moment of a slender plane is found (EN 1992-1-1 5.8.5(1)).
enum class SecondOrderMethod {
    curvature, // nominal curvature, 5.8.8
    stiffness, // nominal stiffness, 5.8.7
};

// The column data of one member.
struct MemberData {
    double l0y = 0;     // m, effective length in plane y (0: no member effects in it)
    double l0z = 0;     // m, effective length in plane z
    double phiEf = 2.0; // effective creep ratio
    bool braced = true; // braced member (5.8.3.1(1)): C = 1.7 - rm; unbraced: C = 0.7
    double c = 10.0;    // curvature distribution factor, 8..10 (5.8.8.2(4))
    SecondOrderMethod method = SecondOrderMethod::curvature; // of a slender plane
    bool operator==(const MemberData&) const = default;
};

// What the member moments need of a calculated section.
struct MemberSection {
    double diameter = 0; // m
    double cover = 0;    // m, surface to the bar centres
    double fck = 0;      // kN/m²
    double fcd = 0;      // kN/m²
    double fyd = 0;      // kN/m²
    double epsYd = 0;    // fyd / Es
    double As = 0;       // m², all bars
    double Es = 0;       // kN/m², modulus of the bars
};
MemberSection memberSectionOf(const SectionState& state, int bars);

// End moments of a member, kNm. In each plane, end moments of one sign put the same face in
// tension (single curvature); opposite signs mean double curvature.
struct EndMoments {
    double yTop = 0, yBottom = 0, zTop = 0, zBottom = 0;
    // MEd constant along the member in plane y, none in plane z.
    static EndMoments constant(double MEd) { return {MEd, MEd, 0, 0}; }
    bool operator==(const EndMoments&) const = default;
};

// The partial factor of the concrete's modulus, γcE of 5.8.6(3).
inline constexpr double kGammaCE = 1.2;
// c0 of 5.8.7.3(2), the moment distribution the magnification assumes: 8 for a first-order
// moment constant along the member (M0e stands for the end moments, 5.8.8.2(2)).
inline constexpr double kStiffnessC0 = 8.0;
// The least reinforcement ratio As/Ac of the factors Ks = 1, Kc of 5.8.7.2(2).
inline constexpr double kStiffnessLeastRho = 0.002;

// The steps of the nominal stiffness method (5.8.7) in one plane; zero unless the plane is
// slender and its second-order moment is found by nominal stiffness.
struct StiffnessSteps {
    double Ecd = 0;  // kN/m², Ecm/γcE (5.8.6(3)), Ecm = 22·((fck + 8)/10)^0.3 GPa, fck in MPa
    double Ic = 0;   // m⁴, π·D⁴/64
    double Is = 0;   // m⁴, As·rs²/2, rs = D/2 − a (bars evenly on the circle)
    double rho = 0;  // As/Ac, at least 0.002
    double k1 = 0;   // √(fck/20), fck in MPa (5.8.7.2(2))
    double k2 = 0;   // n·λ/170, at most 0.20
    double Kc = 0;   // k1·k2/(1 + φef)
    double Ks = 0;   // 1
    double EI = 0;   // kNm², Kc·Ecd·Ic + Ks·Es·Is (5.8.7.2(1))
    double NB = 0;   // kN, buckling load π²·EI/l0²
    double beta = 0; // π²/c0 (5.8.7.3(2))
    double magnification = 0; // 1 + β/(NB/NEd − 1) (5.8.7.3(1))
};

// Every step of one plane, in the order of the derivation.
struct PlaneMoments {
    double l0 = 0;           // m
    double M01 = 0, M02 = 0; // kNm; M01 < 0 in double curvature
    double ei = 0;           // m, l0/400 (5.2(7))
    double eN = 0;           // kNm, ei · NEd (0 for NEd <= 0)
    // The end moments with the imperfection, a first-order effect (5.8.1), of which rm is
    // taken: M01 + eN, M02 + eN (kNm).
    double M01WithImperfection = 0, M02WithImperfection = 0;
    double lambda = 0; // l0 / i
    double A = 0, B = 0, C = 0;
    double rm = 0;                   // (M01 + eN)/(M02 + eN), 1 when M02 + eN is 0 (5.8.3.1(1))
    std::optional<double> lambdaLim; // none for NEd <= 0
    bool slender = false;
    double M0e = 0; // kNm, equivalent first-order moment (5.8.8.2(2))
    // Second-order steps by nominal curvature; zero when the plane is not slender or the
    // method is nominal stiffness.
    double Kr = 0, beta = 0, Kphi = 0, curvature = 0, e2 = 0; // curvature 1/r in 1/m
    // kNm, the second-order moment of a slender plane: NEd·e2 by nominal curvature,
    // M0Ed·(β/(NB/NEd − 1)) by nominal stiffness (with the imperfection in the plane).
    double M2 = 0;
    StiffnessSteps stiffness;
    // With the imperfection in this plane and without it.
    double M0Ed = 0;                   // kNm, M0e + eN
    double MEdWithImperfection = 0;    // kNm
    double MEdWithoutImperfection = 0; // kNm
};

struct MemberMoments {
    double n = 0;     // relative axial force NEd / (Ac fcd)
    double omega = 0; // mechanical reinforcement ratio As fyd / (Ac fcd)
    double i = 0;     // m, radius of gyration D/4
    double d = 0;     // m, effective depth D/2 + i_s (5.8.8.3(2))
    double e0 = 0;    // m, max(D/30, 20 mm) (6.1(4))
    double e0N = 0;   // kNm, e0 · NEd with the minimum eccentricity and NEd > 0, else 0
    SecondOrderMethod method = SecondOrderMethod::curvature; // of the member's data
    double phiEf = 0;                                        // of the member's data
    double c = 0;                                            // of the member's data, 8..10
    char imperfectionPlane = 'y';
    PlaneMoments y, z;
    double MEdUsed = 0; // kNm, the resultant rated against the curves
};

// The member's design moment for NEd (kN) and its end moments. minEccentricity: EN 1992-1-1
// 6.1(4), the resultant is at least e0 · NEd. Without column data (both l0 zero) and with a
// moment constant in plane y this is today's moment: max(|MEd|, e0 · NEd).
// Raises EngineError for a value that is not finite or an overflow and, by nominal stiffness
// in a slender plane, for NEd reaching the buckling load NB or As/Ac below 0.002 (5.8.7.2).
MemberMoments memberMoments(const MemberSection& section, const MemberData& member, double NEd,
                            const EndMoments& moments, bool minEccentricity);

// Raises EngineError naming the first column datum out of its range (lengths >= 0,
// phi_ef >= 0, 8 <= c <= 10, all finite).
void checkMemberData(const MemberData& member);

} // namespace varnela
