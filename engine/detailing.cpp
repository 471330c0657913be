// The detailing checks (see detailing.h).
#include "detailing.h"

#include <algorithm>
#include <cmath>

#include "checked_math.h"
#include "reinforcement_limits.h"

namespace varnela {

// The bars stand on a circle of radius D/2 − a, so neighbouring centres lie a chord 2·r·sin(π/n)
// apart. With D = 400, cnom = 30, Ølink = 8, Ø = 20 and 8 bars: a = 48, the chord is
// 304·sin(22,5°) ≈ 116,3 and the clear distance about 96,3 mm.
double clearBarDistance(const DetailingInput& in) {
    const double a = in.cnom + in.link + in.bar / 2.0;
    return static_cast<double>(2.0L * (in.diameter / 2.0L - a) *
                                   std::sin(kPi / static_cast<long double>(in.bars)) -
                               in.bar);
}

std::vector<DetailingCheck> detailingChecks(const DetailingInput& in) {
    std::vector<DetailingCheck> checks;
    // A figure equal to its limit passes, with no tolerance; a NaN fails.
    auto atLeast = [&](DetailingRule rule, double value, double limit) {
        checks.push_back({rule, value, limit, 0, value >= limit});
    };
    atLeast(DetailingRule::barDiameter, in.bar, 8);
    atLeast(DetailingRule::barCount, in.bars, 4);
    // The division by 100 turns mm² into cm², the unit of asMin and asMax: 8 bars of 20 mm give
    // about 25,13 cm².
    const double as = in.bars * static_cast<double>(kPi * in.bar * in.bar / 4.0L / 100.0L);
    atLeast(DetailingRule::minimumSteel, as, in.asMin);
    // An upper bound, so it can't go through atLeast.
    checks.push_back({DetailingRule::maximumSteel, as, in.asMax, 0, as <= in.asMax});
    // With Ø = 20 and dg = 16 the limit is max(20; 21; 20) = 21 mm.
    atLeast(DetailingRule::barSpacing, clearBarDistance(in),
            std::max({in.bar, in.aggregate + 5.0, 20.0}));
    atLeast(DetailingRule::linkDiameter, in.link, std::max(6.0, in.bar / 4.0));
    // For Ø = 16 and D = 300 this is min(320; 300; 400) = 300 mm, reduced to 180 mm.
    const double spacing = std::min({20.0 * in.bar, in.diameter, 400.0});
    checks.push_back({DetailingRule::linkSpacing, spacing, spacing, 0.6 * spacing, true});
    // Without a needed cover this entry is absent and barCover moves up one place, so find entries
    // by rule, not by index.
    if (in.cnomNeeded) atLeast(DetailingRule::durabilityCover, in.cnom, *in.cnomNeeded);
    atLeast(DetailingRule::barCover, in.cnom + in.link, in.bar + in.deltaCdev);
    return checks;
}

// Gathers the input in mm and hands it to detailingChecks.
std::vector<DetailingCheck> columnDetailing(const DesignInput& design, double diameter, int bars,
                                            double NEdMax, double fyd) {
    DetailingInput in;
    in.diameter = diameter * 1000;
    in.bars = bars;
    in.bar = design.data.bar;
    in.link = design.data.link;
    in.cnom = design.data.cnom;
    in.aggregate = design.aggregate;
    in.deltaCdev = design.deltaCdev;
    // A cover worked out from the exposure is not held against that same exposure; only a typed
    // one is.
    if (design.required && design.cnomGiven) in.cnomNeeded = design.required->cnom;
    // An fyd that is not a positive number leaves out 0,10·NEd,max/fyd, as the warnings do.
    const bool fydReads = fyd > 0 && std::isfinite(fyd);
    // The diameter goes in as metres here, unlike in.diameter. NEd = 0 with fyd = 1 makes the
    // force term zero without dividing by a bad fyd.
    const ReinforcementLimits limits =
        reinforcementLimits(diameter, fydReads ? NEdMax : 0, fydReads ? fyd : 1);
    in.asMin = limits.minimum;
    in.asMax = limits.maximum;
    return detailingChecks(in);
}

const char* detailingClause(DetailingRule rule) {
    switch (rule) {
    case DetailingRule::barDiameter:
        return "9.5.2(1)";
    case DetailingRule::barCount:
        return "9.5.2(4)";
    case DetailingRule::minimumSteel:
        return "9.5.2(2)";
    case DetailingRule::maximumSteel:
        return "9.5.2(3)";
    case DetailingRule::barSpacing:
        return "8.2(2)";
    case DetailingRule::linkDiameter:
        return "9.5.3(1)";
    case DetailingRule::linkSpacing:
        return "9.5.3(3)";
    case DetailingRule::durabilityCover:
        return "4.4.1.2";
    case DetailingRule::barCover:
        return "4.4.1.2(3)";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

const char* detailingKey(DetailingRule rule) {
    switch (rule) {
    case DetailingRule::barDiameter:
        return "bar_diameter";
    case DetailingRule::barCount:
        return "bar_count";
    case DetailingRule::minimumSteel:
        return "minimum_steel";
    case DetailingRule::maximumSteel:
        return "maximum_steel";
    case DetailingRule::barSpacing:
        return "bar_spacing";
    case DetailingRule::linkDiameter:
        return "link_diameter";
    case DetailingRule::linkSpacing:
        return "link_spacing";
    case DetailingRule::durabilityCover:
        return "durability_cover";
    case DetailingRule::barCover:
        return "bar_cover";
    }
    return "";
}

} // namespace varnela
