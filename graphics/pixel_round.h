// Turning real coordinates into pixels: halves go to the even integer, and a coordinate too
// far out to matter is held at a bound instead of overflowing an int.
#pragma once

#include <algorithm>
#include <cmath>

namespace varnela {

// No drawn coordinate goes beyond this many pixels from the origin; the painter clips
// anything outside the picture, and this keeps its fixed-point arithmetic in range.
inline constexpr int kPixelLimit = 1'000'000;

// Nearest integer, halves to the even one (136.5 -> 136, 227.5 -> 228), kept as a real.
inline long double roundHalfEven(long double v) {
    return std::nearbyint(v);
}

// True when v (rounded) can be drawn as a pixel coordinate; false for NaN.
inline bool fitsPixelRange(long double v) {
    return v >= -static_cast<long double>(kPixelLimit) &&
           v <= static_cast<long double>(kPixelLimit);
}

// Round(v) as a pixel, clamped to +-kPixelLimit; NaN gives 0.
inline int roundToPixel(long double v) {
    if (std::isnan(v)) return 0;
    const long double limit = kPixelLimit;
    return static_cast<int>(std::clamp(roundHalfEven(v), -limit, limit));
}

} // namespace varnela
