// Grid steps chosen for the curves being drawn: the 1-2-5 series, 4 to 8 grid divisions on
// each axis, so that any section reads well without trying steps by hand.
#pragma once

#include "diagram_scale.h"

namespace varnela {

struct GridSteps {
    float N; // kN
    float M; // kNm
};

// The smallest step of the series 1, 2, 5, 10, 20, ... (and 0,5, 0,2, 0,1, ...) that gives at
// most 8 divisions between the whole-step bounds of the range [lo, hi], as the diagram counts
// them (ceil(hi / step) - floor(lo / step)); a step of the series always gives at least 4
// there unless the range itself is that narrow. A range of zero width takes `fallback`.
float autoGridStep(long double lo, long double hi, float fallback);

// The steps for both curves (and the previous ones, when they are drawn too). Before any
// calculation (every value zero) the start steps 1000 kN and 100 kNm.
GridSteps autoGridSteps(const SectionCurves& tables, const SectionCurves* previous = nullptr);

} // namespace varnela
