// Transcendental functions at 80-bit extended precision.
#pragma once

namespace varnela {

// Arctangent in radians, between -pi/2 and pi/2, by the FPU's own partial arctangent.
inline long double arctan(long double q) {
    long double result;
    __asm__("fld1\n\tfpatan" : "=t"(result) : "0"(q) : "st(1)");
    return result;
}

// Holds the FPU at the precision the engine's figures are defined in: 64-bit significand,
// rounding to nearest, exceptions masked. A library loaded into the process could have
// changed that; the setting in force before is put back at the end of the scope.
class ExtendedPrecisionScope {
  public:
    ExtendedPrecisionScope() {
        __asm__ volatile("fnstcw %0" : "=m"(saved_));
        const unsigned short wanted = (saved_ & ~kPrecisionAndRounding) | kExtendedNearest;
        if (wanted != saved_) __asm__ volatile("fldcw %0" : : "m"(wanted));
    }
    ~ExtendedPrecisionScope() {
        unsigned short current;
        __asm__ volatile("fnstcw %0" : "=m"(current));
        if (current != saved_) __asm__ volatile("fldcw %0" : : "m"(saved_));
    }
    ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
    ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

  private:
    // Precision control (bits 8-9), rounding control (bits 10-11), exception masks (0-5).
    static constexpr unsigned short kPrecisionAndRounding = 0x0F3F;
    static constexpr unsigned short kExtendedNearest = 0x033F;
    unsigned short saved_;
};

} // namespace varnela
