// The minimum eccentricity of EN 1992-1-1 6.1(4), which the design check and the member
// moments both apply to a compressive NEd.
#pragma once

namespace varnela {

// e0 = max(D/30, 0.020 m) of EN 1992-1-1 6.1(4), m, for a diameter D in m. Raises EngineError
// for a diameter that is not a positive number.
double minimumEccentricityOf(double diameter);

} // namespace varnela
