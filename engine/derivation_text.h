// The derivation of a rated case as lines of text, each with the clause of EN 1992-1-1 it
// applies: the same lines in the check window's pane and in the calculation report.
//
// Numbers with the decimal comma in both languages, rounded to the digits shown (ratios
// rounded up to three decimals, as everywhere a verdict is given).
#pragma once

#include <string>
#include <vector>

#include "column_data.h"
#include "design_check.h"
#include "key_points.h"
#include "language.h"
#include "member_moments.h"

namespace varnela {

struct DerivationLine {
    std::string clause; // "6.1(4)", "5.8.3.1(1)", or empty
    std::string text;   // UTF-8
    bool operator==(const DerivationLine&) const = default;
};

// How the case was rated: the minimum eccentricity, and with member effects the imperfection,
// each plane's slenderness and second-order moment and the resultant, then the ratios of both
// layouts and the verdict. The member's steps are those of rating.member; without them the
// moment is max(|MEd|, e0·NEd). With the section's key points, a layout whose axial range NEd
// leaves is shown NEd against its squash load or its pure tension.
std::vector<DerivationLine> derivationOf(const LoadCase& load, const LoadRating& rating,
                                         const MemberSection& section, const MemberData& member,
                                         bool minEccentricity, TOznacz_Jezyk language,
                                         const KeyPoints* keyPoints = nullptr);

// How the column data were worked out, where they were: each l0 from its clear length and end
// restraints (5.8.3.2(3), a k below 0,1 raised with the NOTE), phi(inf,t0) by Annex B and
// phi_ef (5.8.4(2)). Empty when every datum was given as a number.
std::vector<DerivationLine> columnDataDerivation(const WorkedMember& worked,
                                                 const MemberInputs& inputs,
                                                 TOznacz_Jezyk language);

} // namespace varnela
