// The design check of load cases against the two curves of the last calculation: the ratio
// along the load ray, MRd and the ratio at constant N, per bar layout, with the minimum
// eccentricity of EN 1992-1-1, 6.1(4). Shared by the command-line tool and the window.
//
// Units: NEd and N in kN (compression positive), MEd and M in kNm, lengths in m.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "column_data.h"
#include "interaction_region.h"
#include "member_moments.h"
#include "minimum_eccentricity.h"
#include "section_types.h"

namespace varnela {

class SectionState;

// One load case as typed or read from a load table: NEd with MEd, or with the end moments
// in two planes.
struct LoadCase {
    std::string name;
    double NEd = 0;                   // kN
    double MEd = 0;                   // kNm; 0 when the case gives end moments
    std::optional<EndMoments> ends{}; // kNm, in both planes
    friend bool operator==(const LoadCase&, const LoadCase&) = default;
};

struct CheckOptions {
    // EN 1992-1-1, 6.1(4): a compressive NEd acts at least at e0 = max(D/30, 20 mm).
    bool minEccentricity = true;
    // The column as a member (EN 1992-1-1 5.8); by default no member effects.
    MemberData member{};
    // Every case rated with the member moments, as a run with member effects shows them.
    bool memberMoments = false;
    // What member.l0y, l0z and phiEf were worked out from (a phi_ef of Annex B is NaN until the
    // options are made for a section: optionsForSection), and whether the method was chosen.
    MemberInputs memberInputs{};
};

// The options with the column data worked out for a section (Annex B reads its fck and D).
CheckOptions optionsForSection(const CheckOptions& options, const MemberSection& section);

// Whether a case is rated with the member moments: the options ask for them, the case gives
// end moments, or the column has an effective length in a plane. Otherwise its moment is
// max(|MEd|, e0 · NEd) (which the member moments give too, without member effects).
bool hasMemberEffects(const LoadCase& load, const CheckOptions& options);
// Whether a run's cases have member effects: the options give an effective length (then
// also for no cases) or any case has them.
bool hasMemberEffects(const std::vector<LoadCase>& loads, const CheckOptions& options);

struct LayoutRating {
    double etaRay = 0;          // |S_Ed| / |S_Rd| along the load ray
    std::optional<double> MRd;  // kNm at NEd; none when NEd lies outside the axial range
    std::optional<double> etaN; // MEdUsed / MRd; none without MRd or when MRd is 0
};

struct LoadRating {
    double MEdUsed = 0;      // kNm, after the minimum eccentricity
    LayoutRating layout[2];  // layout 1, layout 2
    double eta = 0;          // the larger eta_ray
    int governingLayout = 1; // 1 or 2: the one with the larger eta_ray (1 on a tie)
    bool pass = false;       // eta_ray <= 1 for both layouts and NEd within both axial ranges
    std::optional<MemberMoments> member; // how MEdUsed was found, for a case with member effects
};

// What a check is made of: the two curves of a calculation and the diameter, kept apart
// (4 KB) where many sections are held.
struct SectionCurves {
    tab_dlu moment1, sila1, moment2, sila2; // kNm, kN, as in SectionState
    double diameter = 0;                    // m
};
SectionCurves curvesOf(const SectionState& state);

// The two regions of the last calculation plus the diameter for the minimum eccentricity.
class SectionCheck {
  public:
    // Reads sila1/moment1/sila2/moment2 and promien of a state after a successful run.
    // Raises EngineError when the origin lies outside a region (a section without bars,
    // a state never calculated).
    // The search of the regions suits the loads to rate (see searchForLoads).
    SectionCheck(const SectionState& state, RegionSearch search = RegionSearch::index);
    SectionCheck(const SectionCurves& curves, RegionSearch search = RegionSearch::index);
    // Regions given directly (hand-made curves); diameter in m.
    SectionCheck(InteractionRegion layout1, InteractionRegion layout2, double diameter);

    // Raises EngineError for a load that is not finite.
    LoadRating rate(double NEd, double MEd, const CheckOptions& options = {}) const;
    // The ratios of NEd with a moment already worked out (kNm, >= 0): a member's resultant.
    LoadRating rateMomentUsed(double NEd, double MEdUsed) const;
    // A case, with the member moments where it has member effects (which need the section's
    // data: setMemberSection). Raises EngineError as rate and memberMoments do.
    LoadRating rate(const LoadCase& load, const CheckOptions& options) const;
    void setMemberSection(const MemberSection& section) { memberSection_ = section; }
    const std::optional<MemberSection>& memberSection() const { return memberSection_; }

    // |MEd|, or for NEd > 0 with the minimum eccentricity max(|MEd|, NEd · e0), kNm.
    double momentUsed(double NEd, double MEd, const CheckOptions& options) const;

    // e0 = max(D/30, 0.020 m), m.
    double minimumEccentricity() const { return e0_; }
    const InteractionRegion& region(int layout) const { return layout == 2 ? region2_ : region1_; }

  private:
    InteractionRegion region1_, region2_;
    double e0_;
    std::optional<MemberSection> memberSection_;
};

// The governing case: the first with the largest eta. Raises EngineError("No load cases")
// on an empty list, which has no governing case.
struct CheckSummary {
    std::size_t governingIndex;
    double eta;
    bool allPass;
};
CheckSummary summarize(const std::vector<LoadRating>& ratings);

} // namespace varnela
