// The design moment of a column as a member: the geometric imperfection of EN 1992-1-1
// 5.2(7), the slenderness limit of 5.8.3.1, the second-order moment by nominal curvature
// (5.8.8) and moments in two planes with the imperfection in the less favourable one
// (5.8.9), for a round section rated by its resultant moment.
//
// Units: lengths m, areas m², stresses kN/m², forces kN, moments kNm; ratios dimensionless.
#pragma once

#include <optional>

namespace varnela {

class SectionState;

// The column data of one member.
struct MemberData {
    double l0y = 0;     // m, effective length in plane y (0: no member effects in it)
    double l0z = 0;     // m, effective length in plane z
    double phiEf = 2.0; // effective creep ratio
    bool braced = true; // braced member (5.8.3.1(1)): C = 1.7 - rm; unbraced: C = 0.7
    double c = 10.0;    // curvature distribution factor, 8..10 (5.8.8.2(4))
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
    // Second-order steps; zero when the plane is not slender.
    double Kr = 0, beta = 0, Kphi = 0, curvature = 0, e2 = 0; // curvature 1/r in 1/m
    double M2 = 0;                                            // kNm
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
    char imperfectionPlane = 'y';
    PlaneMoments y, z;
    double MEdUsed = 0; // kNm, the resultant rated against the curves
};

// The member's design moment for NEd (kN) and its end moments. minEccentricity: EN 1992-1-1
// 6.1(4), the resultant is at least e0 · NEd. Without column data (both l0 zero) and with a
// moment constant in plane y this is today's moment: max(|MEd|, e0 · NEd).
// Raises EngineError for a value that is not finite or an overflow.
MemberMoments memberMoments(const MemberSection& section, const MemberData& member, double NEd,
                            const EndMoments& moments, bool minEccentricity);

// Raises EngineError naming the first column datum out of its range (lengths >= 0,
// phi_ef >= 0, 8 <= c <= 10, all finite).
void checkMemberData(const MemberData& member);

} // namespace varnela
