// The effective length of an isolated member from its clear length and the flexibility of
// its end restraints, EN 1992-1-1 5.8.3.2(3): (5.15) braced, (5.16) unbraced.
//
// Units: lengths m; the relative flexibilities k dimensionless.
#pragma once

#include <limits>

namespace varnela {

// k of an end that rotates freely (a pin): the limit k → ∞ of (5.15) and (5.16).
inline constexpr double kPinnedEnd = std::numeric_limits<double>::infinity();

// The least k the clause lets a designer take for a rigid restraint (5.8.3.2(3) NOTE).
inline constexpr double kLeastRestraintFlexibility = 0.1;

struct EffectiveLength {
    double l0 = 0;         // m
    double k1 = 0, k2 = 0; // as used: at least 0.1, kPinnedEnd for a pin
    bool k1Raised = false; // k1 was below 0.1 and taken as 0.1 (the NOTE)
    bool k2Raised = false; // the same for k2
    bool operator==(const EffectiveLength&) const = default;
};

// l0 of one plane for the clear length l (m, 0 or more) between the ends 1 and 2 with the
// relative flexibilities k1 and k2 (0 or more, kPinnedEnd for a pin):
//   braced:   l0 = 0.5·l·√((1 + k1/(0.45 + k1))·(1 + k2/(0.45 + k2)))          (5.15)
//   unbraced: l0 = l·max(√(1 + 10·k1·k2/(k1 + k2)), (1 + k1/(1 + k1))·(1 + k2/(1 + k2)))  (5.16)
// A pinned end enters by the limits k/(0.45 + k) → 1, k/(1 + k) → 1 and
// k1·k2/(k1 + k2) → k2 (k1 → ∞): braced pinned at both ends gives l0 = l.
// Raises EngineError for a negative or undefined k or l, and for an unbraced member pinned at
// both ends (a mechanism: no finite effective length).
EffectiveLength effectiveLength(double l, double k1, double k2, bool braced);

} // namespace varnela
