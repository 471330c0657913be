// The fast arctangent in degrees gives the same doubles as the FPU's arctangent.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "arctan_degrees.h"
#include "checked_math.h"
#include "extended_math.h"

using namespace varnela;

namespace {

// Checks that arctanDegrees gives exactly the double that fpuDegrees gets by converting the FPU's
// arctangent to degrees in long double and rounding once at the end.
double fpuDegrees(long double q) {
    return static_cast<double>(arctan(q) * 180.0L / kPi);
}

TEST(ArctanDegrees, SignedZeroAndSpecialAngles) {
    // EXPECT_EQ holds 0.0 and -0.0 equal, so the sign of zero needs signbit.
    EXPECT_TRUE(std::signbit(arctanDegrees(-0.0L)));
    EXPECT_FALSE(std::signbit(arctanDegrees(0.0L)));
    for (long double q : {1.0L, -1.0L, 0.5L, 2.0L, 1e-300L, 1e300L, -1e300L, 1e-4000L, 1e4000L})
        EXPECT_EQ(arctanDegrees(q), fpuDegrees(q)) << static_cast<double>(q);
}

TEST(ArctanDegrees, EqualsTheFpuOnAMillionArguments) {
    std::mt19937_64 random(20261217);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int k = 0; k < 250000; ++k) {
        const long double q = unit(random);
        // The reciprocal reaches arguments of magnitude 1 and above, which unit hardly gives.
        for (long double v : {q, 1.0L / q, q * 1e-3L, q * 40.0L})
            ASSERT_EQ(arctanDegrees(v), fpuDegrees(v)) << static_cast<double>(v);
    }
}

} // namespace
