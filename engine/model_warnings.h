// Where the section model stops: warnings to show beside a verdict, which never change it.
//
// - The stress block (0,8·x at 0,9·fcd) and the strains 3,5 and 1,75 per mille are those of
//   EN 1992-1-1, 3.1.7 and Table 3.1 for fck <= 50 MPa; above it the code's block is shallower
//   and weaker, so the curves overstate the capacity.
// - Reinforcement outside EN 1992-1-1, 9.5.2: As < max(0,10·NEd,max/fyd; 0,002·Ac) or
//   As > 0,04·Ac.
// - c = 10 by nominal curvature while a slender plane has a constant first-order moment: for
//   it 5.8.8.2(4) asks that a lower c be considered, 8 at the least.
//
// Which warnings apply, the figures they quote and their wording are decided here alone: the
// tool writes them in English, the window and the report in the user's language.
//
// Units: fck and fyd MPa, diameter m, areas cm², NEd kN (compression positive).
#pragma once

#include <string>
#include <vector>

#include "language.h"
#include "member_moments.h"

namespace varnela {

class SectionState;

struct ModelWarningInput {
    double fck = 0;      // MPa
    double fyd = 0;      // MPa
    double diameter = 0; // m
    double as = 0;       // cm², bars·A0
    double NEdMax = 0;   // kN, the largest compressive NEd of the cases (0 when none compresses)
    // A case's member moments ask for a lower c (lowerCurvatureFactorAdvised).
    bool constantMomentAtC10 = false;
};

// Whether member moments by nominal curvature with c = 10 have a slender plane whose
// first-order moment is constant: equal end moments of one sign (or none), which with the
// imperfection give rm = 1, as a moment given as MEd always does (EN 1992-1-1 5.8.8.2(4)).
bool lowerCurvatureFactorAdvised(const MemberMoments& moments);

// The fck limit of the model, MPa.
inline constexpr double kModelFckLimit = 50.0;

// A warning that applies, with the figures its sentence quotes as texts with the decimal
// comma, in the sentence's order (two areas that two decimals would show equal are given
// with every digit):
// - concreteStrength: fck [MPa];
// - reinforcementBelowMinimum: As, the minimum [cm²], NEd,max [kN], fyd [MPa], D [m];
// - reinforcementAboveMaximum: As, the maximum [cm²], D [m];
// - curvatureFactor: none.
struct ModelWarning {
    enum class Kind {
        concreteStrength,
        reinforcementBelowMinimum,
        reinforcementAboveMaximum,
        curvatureFactor,
    };
    Kind kind;
    std::vector<std::string> figures;
    bool operator==(const ModelWarning&) const = default;
};

// Every warning that applies, in the order above.
std::vector<ModelWarning> findModelWarnings(const ModelWarningInput& input);

// A warning's sentence in English (the tool's reports) or Polish, with the decimal comma in
// both: the one wording of the tool, the check window and the calculation report.
std::string warningText(const ModelWarning& warning, TOznacz_Jezyk language = TOznacz_Jezyk::en);

// One sentence on fck above 50 MPa, or nothing.
std::string concreteStrengthWarning(double fck);

// One sentence on As outside the limits of 9.5.2, or nothing. An fyd that is not a positive
// number leaves out 0,10·NEd,max/fyd.
std::string reinforcementWarning(double diameter, double as, double NEdMax, double fyd);

// Every warning that applies, worded, in the order above.
std::vector<std::string> modelWarnings(const ModelWarningInput& input,
                                       TOznacz_Jezyk language = TOznacz_Jezyk::en);

// The input of a calculated section with its bar count and the cases' NEd,max (kN).
ModelWarningInput modelWarningInput(const SectionState& state, int bars, double NEdMax);

} // namespace varnela
