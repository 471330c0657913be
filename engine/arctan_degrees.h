// The angle of an arctangent in degrees, rounded to double: atan(q) · 180 / π.
#pragma once

namespace varnela {

// Equal to rounding arctan(q) · 180 / π to double, arctan being the FPU's own (fpatan):
// a fast series gives the angle, and where it lies too near a rounding boundary of double
// for its error to be sure of the side, the FPU's arctangent decides.
double arctanDegrees(long double q);

// The same for count arguments at once.
void arctanDegrees(const long double* q, double* degrees, int count);

} // namespace varnela
