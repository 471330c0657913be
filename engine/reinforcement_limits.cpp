// The reinforcement limits of EN 1992-1-1, 9.5.2 (see reinforcement_limits.h).
#include "reinforcement_limits.h"

#include <algorithm>
#include <cmath>

#include "checked_math.h"
#include "engine_error.h"

namespace varnela {
namespace {

constexpr long double kCm2PerM2 = 1.0e4L;
// A relative margin for the areas compared with the limits: both are products of pi and
// decimal data, so an area equal to a limit on paper may land either side of it.
constexpr double kLimitRounding = 1.0e-9;

} // namespace

ReinforcementLimits reinforcementLimits(double diameter, double NEdMax, double fyd) {
    if (!(fyd > 0.0) || !std::isfinite(fyd))
        throw EngineError("fyd must be a positive number for the minimum reinforcement "
                          "(EN 1992-1-1, 9.5.2(2))");
    const long double D = diameter;
    const long double ac = kPi * D * D / 4.0L * kCm2PerM2; // cm²
    // 0,10·NEd/fyd: kN·1000 = N over N/mm² gives mm², /100 gives cm².
    const long double byForce = 0.10L * NEdMax * 1000.0L / fyd / 100.0L;
    return {toDouble(std::max(byForce, 0.002L * ac)), toDouble(0.04L * ac)};
}

bool withinLimits(double as, const ReinforcementLimits& limits) {
    return as >= limits.minimum * (1.0 - kLimitRounding) &&
           as <= limits.maximum * (1.0 + kLimitRounding);
}

} // namespace varnela
