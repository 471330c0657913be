// Member moments of a round column (see member_moments.h).
#include "member_moments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine_error.h"
#include "minimum_eccentricity.h"
#include "number_format.h"
#include "section_state.h"

namespace varnela {
namespace {

double finite(double v) {
    if (!std::isfinite(v)) throw EngineError("Floating point overflow");
    return v;
}

struct PlaneInput {
    char name;
    double l0, top, bottom;
};

// The nominal stiffness of a slender plane (5.8.7.2) and its moment magnification
// (5.8.7.3). Raises EngineError where the method does not rate the column.
StiffnessSteps nominalStiffness(const MemberSection& s, const MemberData& m,
                                const MemberMoments& mm, double NEd, const PlaneMoments& p,
                                char plane) {
    constexpr double pi = std::numbers::pi;
    StiffnessSteps k;
    const double D = s.diameter;
    k.rho = s.As / (pi * D * D / 4.0);
    if (!(k.rho >= kStiffnessLeastRho)) {
        // Rounded down, so that a ratio below the limit never reads as the limit.
        throw CaseNotRatable("As/Ac = " + formatFixed(std::floor(k.rho * 1e6) / 1e6, 6) +
                             " is below 0,002: the nominal stiffness method does not rate this "
                             "column (EN 1992-1-1 5.8.7.2)");
    }
    const double fck = s.fck / 1000.0;                                 // MPa
    k.Ecd = 22.0 * std::pow((fck + 8.0) / 10.0, 0.3) * 1e6 / kGammaCE; // GPa to kN/m²
    k.Ic = pi * D * D * D * D / 64.0;
    const double rs = D / 2.0 - s.cover;
    k.Is = s.As * rs * rs / 2.0; // the mean over the circle of the bars, cos² = 1/2
    k.k1 = std::sqrt(fck / 20.0);
    k.k2 = std::min(mm.n * p.lambda / 170.0, 0.20);
    k.Kc = k.k1 * k.k2 / (1.0 + m.phiEf);
    k.Ks = 1.0;
    k.EI = k.Kc * k.Ecd * k.Ic + k.Ks * s.Es * k.Is;
    k.NB = finite(pi * pi * k.EI / (p.l0 * p.l0));
    k.beta = pi * pi / kStiffnessC0;
    if (!(NEd < k.NB)) {
        throw CaseNotRatable("NEd reaches the buckling load NB in plane " + std::string(1, plane) +
                             ": NEd = " + formatFixed(NEd, 1) + " kN, NB = pi^2 EI/l0^2 = " +
                             formatFixed(k.NB, 1) + " kN with EI = " + formatFixed(k.EI, 1) +
                             " kNm2, l0 = " + formatFixed(p.l0, 3) + " m (EN 1992-1-1 5.8.7)");
    }
    k.magnification = finite(1.0 + k.beta / (k.NB / NEd - 1.0));
    return k;
}

// Steps 1-5 and 8 of one plane into r, the same with the imperfection and without it.
void planeMoments(const MemberSection& s, const MemberData& m, const MemberMoments& mm, double NEd,
                  const PlaneInput& p, PlaneMoments& r) {
    r.l0 = p.l0;
    // 1. End moments: M02 the larger in magnitude, M01 negative in double curvature.
    const double a = std::fabs(p.top), b = std::fabs(p.bottom);
    r.M02 = std::max(a, b);
    r.M01 = std::min(a, b);
    if (p.top * p.bottom < 0) r.M01 = -r.M01;
    // 2. Imperfection as an eccentricity, 5.2(7): ei = l0/400; slenderness l0/i.
    r.ei = p.l0 / 400.0;
    r.eN = NEd > 0 ? finite(r.ei * NEd) : 0.0;
    r.lambda = p.l0 / mm.i;
    // 3.-4. Slenderness limit, 5.8.3.1(1). The imperfection is a first-order effect (5.8.1)
    // of the member in this plane, whichever plane takes it in the moments (5.8.9): rm is
    // that of the end moments with it, so that small end moments in double curvature leave
    // rm near 1, as 5.8.3.1(1) asks where imperfections govern.
    r.M01WithImperfection = r.M01 + r.eN;
    r.M02WithImperfection = finite(r.M02 + r.eN);
    r.A = 1.0 / (1.0 + 0.2 * m.phiEf);
    r.B = std::sqrt(1.0 + 2.0 * mm.omega);
    r.rm = r.M02WithImperfection == 0.0 ? 1.0 : r.M01WithImperfection / r.M02WithImperfection;
    r.C = m.braced ? 1.7 - r.rm : 0.7;
    if (NEd > 0) r.lambdaLim = finite(20.0 * r.A * r.B * r.C / std::sqrt(mm.n));
    r.slender = p.l0 > 0 && NEd > 0 && r.lambda > *r.lambdaLim;
    // 5. Equivalent first-order moment, 5.8.8.2(2).
    r.M0e = m.braced ? std::max(0.6 * r.M02 + 0.4 * r.M01, 0.4 * r.M02) : r.M02;
    if (!r.slender) return;
    if (m.method == SecondOrderMethod::stiffness) {
        r.stiffness = nominalStiffness(s, m, mm, NEd, r, p.name);
        return;
    }
    // 8. Nominal curvature, 5.8.8.3.
    const double nu = 1.0 + mm.omega;
    r.Kr = std::clamp((nu - mm.n) / (nu - 0.4), 0.0, 1.0);
    r.beta = 0.35 + s.fck / 1000.0 / 200.0 - r.lambda / 150.0; // fck in MPa
    r.Kphi = std::max(1.0, 1.0 + r.beta * m.phiEf);
    r.curvature = r.Kr * r.Kphi * s.epsYd / (0.45 * mm.d);
    r.e2 = r.curvature * p.l0 * p.l0 / m.c;
    r.M2 = finite(NEd * r.e2);
}

// 6.-8. The plane's design moment with the imperfection moment eN (0 without it). The
// minimum eccentricity of 6.1(4) bounds the resultant, not a plane: see memberMoments.
double planeDesignMoment(const PlaneMoments& r, SecondOrderMethod method, double eN) {
    if (!r.slender) return finite(r.M02 + eN);
    if (method == SecondOrderMethod::stiffness) // 5.8.7.3(1), not below the end moment
        return finite(std::max((r.M0e + eN) * r.stiffness.magnification, r.M02 + eN));
    return finite(std::max({r.M0e + eN + r.M2, r.M02 + eN, r.M01 + eN + 0.5 * r.M2}));
}

} // namespace

MemberSection memberSectionOf(const SectionState& state, int bars) {
    MemberSection s;
    s.diameter = 2.0 * state.promien;
    s.cover = state.otulina;
    s.fck = state.fck;
    s.fcd = state.fcd;
    s.fyd = state.fyd;
    s.epsYd = state.eps_yd / 1000.0; // the state holds it in per mille
    s.As = bars * state.a0;
    s.Es = state.es * 1000.0; // the state holds it in MPa
    return s;
}

void checkMemberData(const MemberData& m) {
    auto need = [](bool ok, const char* what) {
        if (!ok) throw EngineError(what);
    };
    need(std::isfinite(m.l0y) && m.l0y >= 0, "l0y must be a length of 0 or more [m]");
    need(std::isfinite(m.l0z) && m.l0z >= 0, "l0z must be a length of 0 or more [m]");
    need(std::isfinite(m.phiEf) && m.phiEf >= 0, "phi_ef must be 0 or more");
    need(std::isfinite(m.c) && m.c >= 8 && m.c <= 10, "c must lie between 8 and 10");
}

MemberMoments memberMoments(const MemberSection& s, const MemberData& m, double NEd,
                            const EndMoments& e, bool minEccentricity) {
    for (const double v : {NEd, e.yTop, e.yBottom, e.zTop, e.zBottom})
        if (!std::isfinite(v)) throw EngineError("The load is not made of finite numbers");
    MemberMoments r;
    const double Ac = std::numbers::pi * s.diameter * s.diameter / 4.0;
    r.n = finite(NEd / (Ac * s.fcd));
    r.omega = s.As * s.fyd / (Ac * s.fcd);
    r.i = s.diameter / 4.0;
    // d = h/2 + i_s, i_s = rs/sqrt(2) for bars equally spaced on the radius rs.
    r.d = s.diameter / 2.0 + (s.diameter / 2.0 - s.cover) / std::numbers::sqrt2;
    r.e0 = minimumEccentricityOf(s.diameter);
    if (minEccentricity && NEd > 0) r.e0N = finite(r.e0 * NEd);

    r.method = m.method;
    r.phiEf = m.phiEf;
    r.c = m.c;
    planeMoments(s, m, r, NEd, {'y', m.l0y, e.yTop, e.yBottom}, r.y);
    planeMoments(s, m, r, NEd, {'z', m.l0z, e.zTop, e.zBottom}, r.z);
    for (PlaneMoments* p : {&r.y, &r.z}) {
        p->M0Ed = p->M0e + p->eN;
        // By nominal stiffness the second-order moment is what the magnification adds to M0Ed
        // (5.8.7.3(1)), with the imperfection in the plane, as nominal curvature's M2 is shown.
        if (p->slender && m.method == SecondOrderMethod::stiffness)
            p->M2 = finite(p->M0Ed * (p->stiffness.magnification - 1.0));
        p->MEdWithImperfection = planeDesignMoment(*p, m.method, p->eN);
        p->MEdWithoutImperfection = planeDesignMoment(*p, m.method, 0.0);
    }
    // 5.8.9: the imperfection in one plane at a time, the less favourable; y on a tie.
    const double inY = std::hypot(r.y.MEdWithImperfection, r.z.MEdWithoutImperfection);
    const double inZ = std::hypot(r.y.MEdWithoutImperfection, r.z.MEdWithImperfection);
    r.imperfectionPlane = inZ > inY ? 'z' : 'y';
    r.MEdUsed = finite(std::max(std::max(inY, inZ), r.e0N));
    return r;
}

} // namespace varnela
