// The column data worked out from what the designer knows: an effective length from the clear
// length and the end restraints (EN 1992-1-1 5.8.3.2(3)), the effective creep ratio from
// phi(inf,t0) typed or worked out by Annex B (5.8.4), and whether the second-order method was
// chosen. A datum given as a number needs none of this.
//
// Units: lengths m, fck kN/m² (as MemberSection), RH %, t0 days; ratios dimensionless.
#pragma once

#include <optional>
#include <string>

#include "creep_ratio.h"
#include "effective_length.h"
#include "member_moments.h"

namespace varnela {

// The clear length of one plane and the relative flexibilities of its ends (kPinnedEnd for a
// pin), of which (5.15) or (5.16) gives l0 as the member is braced or not.
struct LengthInput {
    double l = 0;          // m
    double k1 = 0, k2 = 0; // 0 or more, kPinnedEnd
    bool operator==(const LengthInput&) const = default;
};

// phi_ef = phi(inf,t0)·M0Eqp/M0Ed (5.19), phi(inf,t0) typed or by Annex B for the section rated.
struct CreepInput {
    std::optional<CreepConditions> annexB; // none: phiInfinity typed
    double phiInfinity = 0;
    double mqpRatio = 1; // M0Eqp/M0Ed
};

// What l0 and phi_ef of a member were worked out from, and whether the method was chosen: any
// of them makes the outputs show every step of the member moments.
struct MemberInputs {
    std::optional<LengthInput> l0y, l0z;
    std::optional<CreepInput> phiEf;
    bool methodGiven = false;
    bool any() const { return l0y || l0z || phiEf || methodGiven; }
};

// The column data with the steps that gave them.
struct WorkedMember {
    MemberData data;                         // l0y, l0z and phiEf as worked out
    std::optional<EffectiveLength> l0y, l0z; // with the k used
    std::optional<CreepCoefficient> annexB;  // phi(inf,t0) by Annex B
    double phiInfinity = 0;                  // of phi_ef, when it was worked out
};

// The data given with l0 and phi_ef worked out where the inputs give them (and the member's
// bracing). Annex B reads the section's fck and diameter: without a section, a phi_ef it
// would give is NaN until the section is known. Raises EngineError as effectiveLength and
// creepCoefficient do.
WorkedMember workOutMember(const MemberData& given, const MemberInputs& inputs,
                           const MemberSection* section);

// A datum worked out from its inputs as every output shows it beside its steps: l0 to the
// millimetre, phi_ef to four decimals (the rating and the data outputs use it unrounded).
std::string workedLengthText(double l0);
std::string workedCreepText(double phiEf);

} // namespace varnela
