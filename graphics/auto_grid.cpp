/*
 * Finds the range of forces and of moments over the curves, then tries rising steps on each until
 * the divisions are few enough. The two axes are worked out independently.
 */
#include "auto_grid.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace varnela {
namespace {

long double divisions(long double lo, long double hi, float step) {
    return std::ceil(hi / step) - std::floor(lo / step);
}

struct Range {
    // Starting at 0 keeps zero inside the range; tables of zeros leave lo equal to hi, which
    // selects the fallback.
    long double lo = 0, hi = 0;
    void add(const tab_dlu& values) {
        const auto [a, b] = std::minmax_element(values.begin(), values.end());
        lo = std::min<long double>(lo, *a);
        hi = std::max<long double>(hi, *b);
    }
};

} // namespace

float autoGridStep(long double lo, long double hi, float fallback) {
    // Written as a negation so that a NaN bound also takes the fallback.
    if (!(hi > lo) || !std::isfinite(static_cast<double>(hi - lo))) return fallback;
    // From a decade below a tenth of the range upwards, the first step that fits.
    const int decade = static_cast<int>(std::floor(std::log10(static_cast<double>(hi - lo)))) - 2;
    float best = fallback;
    // For 0 to 2300 the decade is 3 - 2 = 1: the steps run 10, 20, 50, 100, 200 (12 divisions) and
    // stop at 500 (5 divisions).
    for (int k = decade; k <= decade + 3; ++k)
        for (const int mantissa : {1, 2, 5}) {
            const float step = static_cast<float>(mantissa * std::pow(10.0L, k));
            if (!(step > 0) || !std::isfinite(step)) continue;
            const long double count = divisions(lo, hi, step);
            if (count <= 8) return step;
            best = step;
        }
    return best;
}

GridSteps autoGridSteps(const SectionCurves& tables, const SectionCurves* previous) {
    Range n, m;
    for (const SectionCurves* t : {&tables, previous}) {
        if (!t) continue;
        n.add(t->sila1);
        n.add(t->sila2);
        m.add(t->moment1);
        m.add(t->moment2);
    }
    return {autoGridStep(n.lo, n.hi, 1000.0f), autoGridStep(m.lo, m.hi, 100.0f)};
}

} // namespace varnela
