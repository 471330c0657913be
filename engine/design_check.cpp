// The design check: both layouts' ratios of a load, and the governing case of a list.
#include "design_check.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine_error.h"
#include "section_state.h"

namespace varnela {
namespace {

// A failure while building a region is raised again with the layout's number in front, since the
// region itself is not told which of the two curves it was given.
InteractionRegion layoutRegion(const tab_dlu& moments, const tab_dlu& forces, int layout,
                               RegionSearch search) {
    try {
        return InteractionRegion(moments, forces, search);
    } catch (const EngineError& e) {
        throw EngineError("Layout " + std::to_string(layout) + ": " + e.what());
    }
}

} // namespace

// The members in their declared order, so that layout 1 is checked first.
SectionCheck::SectionCheck(const SectionState& state, RegionSearch search)
    : region1_(layoutRegion(state.moment1, state.sila1, 1, search)),
      region2_(layoutRegion(state.moment2, state.sila2, 2, search)),
      e0_(minimumEccentricityOf(2.0 * state.promien)) {}

// These curves carry a diameter, so it is passed on as it stands, where the state gives a radius
// that is doubled first.
SectionCheck::SectionCheck(const SectionCurves& curves, RegionSearch search)
    : region1_(layoutRegion(curves.moment1, curves.sila1, 1, search)),
      region2_(layoutRegion(curves.moment2, curves.sila2, 2, search)),
      e0_(minimumEccentricityOf(curves.diameter)) {}

// Doubling promien here lets a check made from the copied curves get the same e0 as one made from
// the state.
SectionCurves curvesOf(const SectionState& state) {
    return {state.moment1, state.sila1, state.moment2, state.sila2, 2.0 * state.promien};
}

SectionCheck::SectionCheck(InteractionRegion layout1, InteractionRegion layout2, double diameter)
    : region1_(std::move(layout1)), region2_(std::move(layout2)),
      e0_(minimumEccentricityOf(diameter)) {}

double SectionCheck::momentUsed(double NEd, double MEd, const CheckOptions& options) const {
    if (!std::isfinite(NEd) || !std::isfinite(MEd))
        throw EngineError("The load is not a pair of finite numbers");
    const double m = std::fabs(MEd);
    // Written as !(NEd > 0) so that tension and a zero force both keep |MEd|. In compression, D =
    // 0.4 m gives D/30 = 0.0133 m, so e0 = 0.020 m; NEd = 1000 kN then needs at least 20 kNm, and
    // MEd = -15 is rated as 20.
    if (!options.minEccentricity || !(NEd > 0.0)) return m;
    const double minimum = NEd * e0_;
    // Two finite factors can still multiply to infinity, which std::max would pass on as the
    // moment.
    if (!std::isfinite(minimum)) throw EngineError("Floating point overflow");
    return std::max(m, minimum);
}

namespace {

// eta_n of a layout from its MRd; raises EngineError on an overflow.
void rateAtConstantN(double MEdUsed, LayoutRating& l) {
    // A missing or zero MRd leaves etaN empty instead of dividing by zero; a tiny MRd can still
    // push the quotient to infinity, hence the check after it.
    if (l.MRd && *l.MRd > 0.0) {
        l.etaN = MEdUsed / *l.MRd;
        if (!std::isfinite(*l.etaN)) throw EngineError("Floating point overflow");
    }
}

// The governing layout, the ratio and the verdict of both layouts' ratings.
void conclude(LoadRating& r) {
    r.governingLayout = r.layout[1].etaRay > r.layout[0].etaRay ? 2 : 1;
    r.eta = r.layout[r.governingLayout - 1].etaRay;
    // MRd is tested for being present, not for its size: an MRd of 0 still counts as NEd lying
    // within the axial range.
    r.pass = r.layout[0].etaRay <= 1.0 && r.layout[1].etaRay <= 1.0 && r.layout[0].MRd &&
             r.layout[1].MRd;
}

} // namespace

LoadRating SectionCheck::rate(double NEd, double MEd, const CheckOptions& options) const {
    return rateMomentUsed(NEd, momentUsed(NEd, MEd, options));
}

LoadRating SectionCheck::rateMomentUsed(double NEd, double MEdUsed) const {
    LoadRating r;
    r.MEdUsed = MEdUsed;
    for (int k = 0; k < 2; ++k) {
        const InteractionRegion& region = k == 0 ? region1_ : region2_;
        LayoutRating& l = r.layout[k];
        l.etaRay = region.etaRay(NEd, r.MEdUsed);
        l.MRd = region.momentCapacity(NEd);
        rateAtConstantN(r.MEdUsed, l);
    }
    conclude(r);
    return r;
}

bool hasMemberEffects(const LoadCase& load, const CheckOptions& options) {
    return options.memberMoments || load.ends || options.member.l0y > 0 || options.member.l0z > 0;
}

bool hasMemberEffects(const std::vector<LoadCase>& loads, const CheckOptions& options) {
    // An effective length gives every case member effects, also before the cases are read
    // (a command that reads its cases as it goes hands an empty list).
    if (options.memberMoments || options.member.l0y > 0 || options.member.l0z > 0) return true;
    return std::any_of(loads.begin(), loads.end(),
                       [&](const LoadCase& c) { return hasMemberEffects(c, options); });
}

// Works on a copy, so the options as given can be worked out again for the next section, as a
// search over several diameters needs.
CheckOptions optionsForSection(const CheckOptions& options, const MemberSection& section) {
    CheckOptions o = options;
    o.member = workOutMember(options.member, options.memberInputs, &section).data;
    return o;
}

LoadRating SectionCheck::rate(const LoadCase& load, const CheckOptions& options) const {
    if (!hasMemberEffects(load, options)) return rate(load.NEd, load.MEd, options);
    if (!memberSection_) throw EngineError("The member moments need the section's data");
    if (std::isnan(options.member.phiEf))
        throw EngineError("phi_ef of Annex B is worked out for the section rated: the options "
                          "must be made for it (optionsForSection)");
    // A case without end moments is taken as MEd constant along the member. The minimum
    // eccentricity is handed over here, so the result goes to rateMomentUsed; rate(NEd, MEd) would
    // apply it a second time.
    MemberMoments member =
        memberMoments(*memberSection_, options.member, load.NEd,
                      load.ends.value_or(EndMoments::constant(load.MEd)), options.minEccentricity);
    LoadRating r = rateMomentUsed(load.NEd, member.MEdUsed);
    r.member = std::move(member);
    return r;
}

CheckSummary summarize(const std::vector<LoadRating>& ratings) {
    if (ratings.empty()) throw EngineError("No load cases");
    CheckSummary s{0, ratings[0].eta, true};
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        // The strict comparison keeps the first of equal cases: etas 0.7, 0.9, 0.9 give index 1.
        if (ratings[i].eta > s.eta) {
            s.governingIndex = i;
            s.eta = ratings[i].eta;
        }
        // Taken from pass rather than from eta <= 1, because a case also fails when a layout has
        // no MRd at its NEd.
        s.allPass = s.allPass && ratings[i].pass;
    }
    return s;
}

} // namespace varnela
