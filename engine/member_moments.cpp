// Member moments of a round column (see member_moments.h).
#include "member_moments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "design_check.h"
#include "engine_error.h"
#include "section_state.h"

namespace varnela {
namespace {

double finite(double v) {
    if (!std::isfinite(v)) throw EngineError("Floating point overflow");
    return v;
}

struct PlaneInput {
    double l0, top, bottom;
};

// Steps 1-5 and 8 of one plane, the same with the imperfection and without it.
PlaneMoments planeMoments(const MemberSection& s, const MemberData& m, const MemberMoments& mm,
                          double NEd, const PlaneInput& p) {
    PlaneMoments r;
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
    // 8. Nominal curvature, 5.8.8.3.
    if (r.slender) {
        const double nu = 1.0 + mm.omega;
        r.Kr = std::clamp((nu - mm.n) / (nu - 0.4), 0.0, 1.0);
        r.beta = 0.35 + s.fck / 1000.0 / 200.0 - r.lambda / 150.0; // fck in MPa
        r.Kphi = std::max(1.0, 1.0 + r.beta * m.phiEf);
        r.curvature = r.Kr * r.Kphi * s.epsYd / (0.45 * mm.d);
        r.e2 = r.curvature * p.l0 * p.l0 / m.c;
        r.M2 = finite(NEd * r.e2);
    }
    return r;
}

// 6.-8. The plane's design moment with the imperfection moment eN (0 without it). The
// minimum eccentricity of 6.1(4) bounds the resultant, not a plane: see memberMoments.
double planeDesignMoment(const PlaneMoments& r, double eN) {
    if (!r.slender) return finite(r.M02 + eN);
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

    r.y = planeMoments(s, m, r, NEd, {m.l0y, e.yTop, e.yBottom});
    r.z = planeMoments(s, m, r, NEd, {m.l0z, e.zTop, e.zBottom});
    for (PlaneMoments* p : {&r.y, &r.z}) {
        p->M0Ed = p->M0e + p->eN;
        p->MEdWithImperfection = planeDesignMoment(*p, p->eN);
        p->MEdWithoutImperfection = planeDesignMoment(*p, 0.0);
    }
    // 5.8.9: the imperfection in one plane at a time, the less favourable; y on a tie.
    const double inY = std::hypot(r.y.MEdWithImperfection, r.z.MEdWithoutImperfection);
    const double inZ = std::hypot(r.y.MEdWithoutImperfection, r.z.MEdWithImperfection);
    r.imperfectionPlane = inZ > inY ? 'z' : 'y';
    r.MEdUsed = finite(std::max(std::max(inY, inZ), r.e0N));
    return r;
}

} // namespace varnela
