// The steps of the member moments of one plane under the names the data outputs give them
// (the JSON keys, the CSV columns): one list for every format.
#pragma once

#include <optional>
#include <vector>

#include "member_moments.h"

namespace varnela {

// A step of the member moments in one plane as the data outputs name it (json key, csv column
// before its plane's suffix), none where the plane has no such step (a plane that is not
// slender has no second-order steps).
struct MemberStep {
    const char* key;
    std::optional<double> value;
};
// ei [m], A, B, C, rm, M0e [kNm], then by nominal curvature Kr, beta, Kphi, curvature
// (1/r, 1/m) and e2 [m], by nominal stiffness Ecd [kN/m²], EI [kNm²], NB [kN], Kc, k1, k2 and
// beta (π²/c0): the same keys for every plane of a method.
std::vector<MemberStep> memberSteps(const PlaneMoments& plane, SecondOrderMethod method);

} // namespace varnela
