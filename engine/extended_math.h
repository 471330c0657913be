// Transcendental functions at 80-bit extended precision.
#pragma once

namespace varnela {

// Arctangent in radians, between -pi/2 and pi/2, by the FPU's own partial arctangent.
inline long double arctan(long double q) {
    long double result;
    __asm__("fld1\n\tfpatan" : "=t"(result) : "0"(q) : "st(1)");
    return result;
}

} // namespace varnela
