// The column data as texts: one rule for each datum's number and range, for the command
// line's member options, the project file and the window's column fields.
#pragma once

#include <string_view>

namespace varnela {

enum class MemberDatum {
    length,          // an effective length l0 [m], 0 or more
    creepRatio,      // phi_ef, 0 or more
    curvatureFactor, // c of EN 1992-1-1 5.8.8.2(4), 8 to 10
};

// The value of a datum written with a decimal comma or point. Raises EngineError saying what
// the datum must be: "must be a length of 0 or more [m], not '-1'".
double readMemberDatum(std::string_view text, MemberDatum datum);

} // namespace varnela
