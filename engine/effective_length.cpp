// Effective length of an isolated member (see effective_length.h).
#include "effective_length.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine_error.h"
#include "number_format.h"

namespace varnela {
namespace {

double flexibilityUsed(double k, const char* name, bool& raised) {
    if (!(k >= 0))
        throw EngineError(std::string(name) + " must be 0 or more, or pinned, not " +
                          formatShortest(k));
    raised = k < kLeastRestraintFlexibility;
    return raised ? kLeastRestraintFlexibility : k;
}

// k/(c + k), 1 for a pinned end.
double share(double k, double c) {
    return std::isinf(k) ? 1.0 : k / (c + k);
}

} // namespace

EffectiveLength effectiveLength(double l, double k1, double k2, bool braced) {
    if (!(l >= 0) || std::isinf(l))
        throw EngineError("l must be a length of 0 or more [m], not " + formatShortest(l));
    EffectiveLength r;
    r.k1 = flexibilityUsed(k1, "k1", r.k1Raised);
    r.k2 = flexibilityUsed(k2, "k2", r.k2Raised);
    if (braced) {
        r.l0 = 0.5 * l * std::sqrt((1.0 + share(r.k1, 0.45)) * (1.0 + share(r.k2, 0.45)));
        return r;
    }
    if (std::isinf(r.k1) && std::isinf(r.k2))
        throw EngineError("An unbraced member pinned at both ends is a mechanism: it has no "
                          "effective length (EN 1992-1-1 5.8.3.2(3))");
    // k1·k2/(k1 + k2), the smaller k where the other end is pinned; as 1/(1/k1 + 1/k2) where
    // the product leaves the range of numbers.
    double series = std::isinf(r.k1) ? r.k2 : std::isinf(r.k2) ? r.k1 : r.k1 * r.k2 / (r.k1 + r.k2);
    if (std::isnan(series)) series = 1.0 / (1.0 / r.k1 + 1.0 / r.k2);
    r.l0 = l * std::max(std::sqrt(1.0 + 10.0 * series),
                        (1.0 + share(r.k1, 1.0)) * (1.0 + share(r.k2, 1.0)));
    if (!std::isfinite(r.l0))
        throw EngineError("l0 = l max(...) of l = " + formatShortest(l) +
                          " m, k1 = " + formatShortest(k1) + " and k2 = " + formatShortest(k2) +
                          " lies beyond the range of numbers (EN 1992-1-1 (5.16))");
    return r;
}

} // namespace varnela
