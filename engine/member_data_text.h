// The column data as texts: one rule for each datum's number and range, for the command
// line's member options, the project file and the window's column fields.
#pragma once

#include <string_view>

#include "creep_ratio.h"
#include "member_moments.h"

namespace varnela {

enum class MemberDatum {
    length,          // an effective or clear length [m], 0 or more
    creepRatio,      // phi_ef, phi(inf,t0) or M0Eqp/M0Ed: 0 or more
    curvatureFactor, // c of EN 1992-1-1 5.8.8.2(4), 8 to 10
    flexibility,     // k of an end (5.8.3.2(3)): 0 or more, or "pinned"
    humidity,        // RH of Annex B [%], 20 to 100
    age,             // t0 of Annex B [days], more than 0
    cementClass,     // S, N or R (3.1.2(6))
    method,          // "curvature" or "stiffness" (5.8.5(1))
    mechanism,       // an unbraced member pinned at both ends: no effective length
};

// The text of a pinned end's k.
inline constexpr std::string_view kPinnedText = "pinned";

// The value of a numeric datum written with a decimal comma or point ("pinned", kPinnedEnd,
// for a flexibility). Raises EngineError saying what the datum must be: "must be a length of
// 0 or more [m], not '-1'".
double readMemberDatum(std::string_view text, MemberDatum datum);

// "S", "N" or "R" (either case); raises EngineError "must be S, N or R, not 'x'".
CementClass readCementDatum(std::string_view text);

// "curvature" or "stiffness"; raises EngineError "must be curvature or stiffness, not 'x'".
SecondOrderMethod readMethodDatum(std::string_view text);

// The name of a method as the outputs and the project file write it.
std::string_view methodName(SecondOrderMethod method);

// "S", "N" or "R".
std::string_view cementClassName(CementClass cement);

} // namespace varnela
