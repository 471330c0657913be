// The geometry of the cross-section sketch.
#include "sketch_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checked_math.h"
#include "field_text.h"
#include "picture.h"
#include "pixel_round.h"

namespace varnela {

namespace {

constexpr long double kLeast = 1e-8L; // lower clamp of D and dbar, m

// Stores a value at single precision; one beyond the float range is held at its limit.
float heldSingle(long double v) {
    const long double limit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(v, -limit, limit));
}

int roundSmall(long double v) {
    return static_cast<int>(roundHalfEven(v));
}

struct SectionValues {
    float D;    // section diameter, m
    float dbar; // bar diameter, m
    float a;    // cover to the bar centres, m
    int n;      // bar count
};

SectionValues readSection(const SketchTexts& texts) {
    SectionValues v{};
    long double D = tryParseFieldFloat(texts.srednica).value_or(0.01L);
    if (D <= kLeast) D = kLeast;
    v.D = heldSingle(D);

    // dbar = 2 * sqrt(|A / pi|) / 100, A in cm², dbar in m.
    const long double A = tryParseFieldFloat(texts.pole).value_or(0.01L);
    long double dbar = std::sqrt(std::fabs(A / kPi)) * 2 / 100;
    if (dbar <= kLeast) dbar = kLeast;
    v.dbar = heldSingle(dbar);

    v.a = heldSingle(tryParseFieldFloat(texts.otulina).value_or(0.0L));
    v.n = tryParseFieldInteger(texts.liczbaPretow).value_or(0);
    return v;
}

// The angle of bar k (1..n), radians, counter-clockwise on the screen from the right.
long double barAngle(int k, int n, TKolorKola kolor) {
    const float phi = static_cast<float>(2 * (k - 1) * kPi / n);
    if (kolor == TKolorKola::czerwony)
        return (kPi / 2 - kPi / n) - phi; // turned by half a bar spacing: layout 2
    return kPi / 2 - phi;                 // a bar at the top and one at the bottom: layout 1
}

} // namespace

SketchGeometry computeSketchGeometry(const SketchTexts& texts, TKolorKola kolor_kropki, int width,
                                     int height) {
    SketchGeometry g{};
    const SectionValues v = readSection(texts);

    // The square is centred in the picture less 70 pixels on the right for the symbols.
    const int widthLeft = width - 70;
    const int heightLeft = height - 10;
    g.S = heightLeft < widthLeft ? heightLeft : widthLeft;
    g.X0 = roundSmall(static_cast<long double>(widthLeft - g.S) / 2) + 5;
    g.Y0 = roundSmall(static_cast<long double>(heightLeft - g.S) / 2) + 5;
    g.xr = g.X0 + g.S;
    g.ym = g.Y0 + g.S / 2;

    const long double halfS = static_cast<long double>(g.S) / 2;
    g.Xc = roundSmall(g.X0 + halfS);
    g.Yc = roundSmall(g.Y0 + halfS);
    const long double r = roundHalfEven(g.S * static_cast<long double>(v.dbar) / v.D / 2);
    g.r = roundToPixel(r);
    g.Rb = heldSingle(halfS - roundHalfEven(g.S * static_cast<long double>(v.a) / v.D));

    if (v.n <= 0 || v.n > kMaxSketchBars || !fitsPixelRange(r)) return g;
    g.bars.reserve(static_cast<std::size_t>(v.n));
    for (int k = 1; k <= v.n; ++k) {
        const long double theta = barAngle(k, v.n, kolor_kropki);
        const long double dx = roundHalfEven(std::cos(theta) * g.Rb);
        const long double dy = roundHalfEven(std::sin(theta) * g.Rb);
        if (!fitsPixelRange(dx) || !fitsPixelRange(dy))
            continue; // far outside the picture: nothing of it would show
        const int cx = g.Xc + static_cast<int>(dx);
        const int cy = g.Yc - static_cast<int>(dy); // screen y grows downwards
        g.bars.push_back(cornerBox(cx - g.r, cy - g.r, cx + g.r, cy + g.r));
    }
    return g;
}

} // namespace varnela
