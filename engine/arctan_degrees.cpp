#include "arctan_degrees.h"

#include <cmath>

#include "checked_math.h"
#include "extended_math.h"

namespace varnela {
namespace {

// atan(k/16) for k = 0..16, from the FPU's arctangent.
struct AtanTable {
    long double value[17];
};

const AtanTable& atanTable() {
    static const AtanTable table = [] {
        AtanTable t{};
        for (int k = 0; k <= 16; ++k)
            t.value[k] = arctan(k / 16.0L);
        return t;
    }();
    return table;
}

constexpr long double kHalfPi = kPi / 2.0L;
constexpr long double kDegreesPerRadian = 180.0L / kPi;

// atan(q) within a few units in the last place of the extended result: about the nearest
// c = k/16 of |q| (or of 1/|q| beyond 1), atan = atan(c) + atan(r) with |r| <= 1/32, and
// the odd series of atan(r) up to r^15.
long double seriesArctan(long double q) {
    const long double a = std::fabs(q);
    const bool inverted = a > 1.0L;
    // The bucket is chosen in double: only the reduction below must be exact enough.
    const double ad = static_cast<double>(a);
    const int k = static_cast<int>((inverted ? 16.0 / ad : 16.0 * ad) + 0.5);
    const long double c = k / 16.0L;
    // (a - c) / (1 + a c), or for 1/a: (1 - a c) / (a + c), without forming 1/a.
    const long double r = inverted ? (1.0L - a * c) / (a + c) : (a - c) / (1.0L + a * c);
    const long double r2 = r * r;
    const long double r4 = r2 * r2;
    const long double r8 = r4 * r4;
    // -1/3 + r2/5 - r4/7 + ... - r12/15, in pairs so the products overlap.
    // Beyond -1/3 every term is scaled by r2 <= 2^-10 at least, so double coefficients keep
    // the sum exact to the extended result's last place.
    const long double p = (-1.0L / 3 + r2 * (1.0 / 5)) + r4 * (-1.0 / 7 + r2 * (1.0 / 9)) +
                          r8 * ((-1.0 / 11 + r2 * (1.0 / 13)) + r4 * (-1.0 / 15));
    long double v = atanTable().value[k] + (r + r * r2 * p);
    if (inverted) v = kHalfPi - v;
    return q < 0.0L ? -v : v;
}

} // namespace

double arctanDegrees(long double q) {
    if (q == 0.0L) return static_cast<double>(q);              // -0 stays -0
    const long double t = seriesArctan(q) * kDegreesPerRadian; // |t| <= 90
    // The series and the FPU's arctangent differ by a few units in the extended result's
    // last place at most. When every value within 2^-58 · |t| of t rounds to the same
    // double (rounding is monotonic, so the two ends tell), both give that double.
    const long double margin = t * 0x1p-58L;
    const double below = static_cast<double>(t - margin);
    const double above = static_cast<double>(t + margin);
    if (below == above) [[likely]]
        return below;
    return static_cast<double>(arctan(q) * 180.0L / kPi);
}

void arctanDegrees(const long double* q, double* degrees, int count) {
    // In one loop, so the processor overlaps the independent series of several arguments.
    for (int i = 0; i < count; ++i)
        degrees[i] = arctanDegrees(q[i]);
}

} // namespace varnela
