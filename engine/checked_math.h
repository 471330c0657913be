// Floating-point operations that stop at a fault instead of carrying inf or NaN forward.
// Every value is an 80-bit extended (long double); results are rounded to double or
// float only by the store helpers, which is where overflow of the stored type shows.
#pragma once

#include <cmath>
#include <limits>

#include "engine_error.h"

namespace varnela {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the engine needs the x86-64 80-bit extended type");

// Any operation whose result leaves the extended range overflows.
inline long double checked(long double v) {
    if (!std::isfinite(v)) [[unlikely]]
        throwOverflow();
    return v;
}

// a / b: 0/0 is an invalid operation, x/0 a division by zero.
inline long double checkedDiv(long double a, long double b) {
    if (b == 0.0L) [[unlikely]] {
        if (a == 0.0L) throwInvalidOperation();
        throwDivisionByZero();
    }
    return checked(a / b);
}

inline long double checkedSqrt(long double v) {
    if (v < 0.0L) [[unlikely]]
        throwInvalidOperation();
    return std::sqrt(v);
}

// The smallest magnitudes that no longer round to a finite double or float: the largest
// finite value plus half its last place (a tie rounds to even, away from it).
inline constexpr long double kDoubleOverflow =
    static_cast<long double>(std::numeric_limits<double>::max()) + 0x1p970L;
inline constexpr long double kSingleOverflow =
    static_cast<long double>(std::numeric_limits<float>::max()) + 0x1p103L;

// Rounds an extended value to double, as storing it in a Double field does. The range is
// checked before the conversion, which would otherwise be undefined.
inline double toDouble(long double v) {
    if (!(std::fabs(v) < kDoubleOverflow)) [[unlikely]]
        throwOverflow();
    return static_cast<double>(v);
}

// Rounds an extended value to single precision, as storing it in a Single does.
inline float toSingle(long double v) {
    if (!(std::fabs(v) < kSingleOverflow)) [[unlikely]]
        throwOverflow();
    return static_cast<float>(v);
}

// pi as the extended constant 3.14159265358979323851...
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

} // namespace varnela
