// The detailing checks (see detailing.h).
#include "detailing.h"

#include <algorithm>
#include <cmath>

#include "checked_math.h"

namespace varnela {

double clearBarDistance(const DetailingInput& in) {
    const double a = in.cnom + in.link + in.bar / 2.0;
    return static_cast<double>(2.0L * (in.diameter / 2.0L - a) *
                                   std::sin(kPi / static_cast<long double>(in.bars)) -
                               in.bar);
}

std::vector<DetailingCheck> detailingChecks(const DetailingInput& in) {
    std::vector<DetailingCheck> checks;
    auto atLeast = [&](DetailingRule rule, double value, double limit) {
        checks.push_back({rule, value, limit, 0, value >= limit});
    };
    atLeast(DetailingRule::barDiameter, in.bar, 8);
    atLeast(DetailingRule::barCount, in.bars, 4);
    const double as = in.bars * static_cast<double>(kPi * in.bar * in.bar / 4.0L / 100.0L);
    atLeast(DetailingRule::minimumSteel, as, in.asMin);
    checks.push_back({DetailingRule::maximumSteel, as, in.asMax, 0, as <= in.asMax});
    atLeast(DetailingRule::barSpacing, clearBarDistance(in),
            std::max({in.bar, in.aggregate + 5.0, 20.0}));
    atLeast(DetailingRule::linkDiameter, in.link, std::max(6.0, in.bar / 4.0));
    const double spacing = std::min({20.0 * in.bar, in.diameter, 400.0});
    checks.push_back({DetailingRule::linkSpacing, spacing, spacing, 0.6 * spacing, true});
    if (in.cnomNeeded) atLeast(DetailingRule::durabilityCover, in.cnom, *in.cnomNeeded);
    atLeast(DetailingRule::barCover, in.cnom + in.link, in.bar + in.deltaCdev);
    return checks;
}

} // namespace varnela
