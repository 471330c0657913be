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
        if (a == 0.0L)
            throwInvalidOperation();
        throwDivisionByZero();
    }
    return checked(a / b);
}

inline long double checkedSqrt(long double v) {
    if (v < 0.0L) [[unlikely]]
        throwInvalidOperation();
    return std::sqrt(v);
}

// Rounds an extended value to double, as storing it in a Double field does.
inline double toDouble(long double v) {
    const double d = static_cast<double>(checked(v));
    if (std::isinf(d)) [[unlikely]]
        throwOverflow();
    return d;
}

// Rounds an extended value to single precision, as storing it in a Single does.
inline float toSingle(long double v) {
    const float f = static_cast<float>(checked(v));
    if (std::isinf(f)) [[unlikely]]
        throwOverflow();
    return f;
}

// pi as the extended constant 3.14159265358979323851...
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;

} // namespace varnela
