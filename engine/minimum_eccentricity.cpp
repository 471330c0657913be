// The minimum eccentricity (see minimum_eccentricity.h).
#include "minimum_eccentricity.h"

#include <algorithm>
#include <cmath>

#include "engine_error.h"

namespace varnela {
namespace {

constexpr double kMinEccentricity = 0.020; // m, EN 1992-1-1, 6.1(4)

} // namespace

double minimumEccentricityOf(double diameter) {
    if (!std::isfinite(diameter) || diameter <= 0.0)
        throw EngineError("The diameter must be a positive number for the minimum eccentricity");
    return std::max(diameter / 30.0, kMinEccentricity);
}

} // namespace varnela
