// EN 1992-1-2, 5.3.2, method A for columns (see fire_resistance.h).
#include "fire_resistance.h"

#include <algorithm>
#include <cmath>

#include "checked_math.h"

namespace varnela {

// The match is exact, so "r90" and "R75" both give none.
std::optional<int> fireClassMinutes(std::string_view name) {
    for (const auto& [text, minutes] : kFireClasses)
        if (text == name) return minutes;
    return std::nullopt;
}

// Compression is positive in NEd; the negated test also turns a NaN force away before the
// division.
std::optional<double> fireEccentricity(const LoadCase& c) {
    if (!(c.NEd > 0)) return std::nullopt;
    double m02 = std::fabs(c.MEd);
    if (c.ends) {
        // Signs are dropped before the larger end is taken, plane by plane, so the two may come
        // from different ends: y of 30 and -40 with z of 30 and 10 give 40 and 30, hence m02 = 50.
        const double y = std::max(std::fabs(c.ends->yTop), std::fabs(c.ends->yBottom));
        const double z = std::max(std::fabs(c.ends->zTop), std::fabs(c.ends->zBottom));
        m02 = std::hypot(y, z);
    }
    return m02 / c.NEd;
}

// A limit returns before the terms are worked out, leaving them at 0 and pass false.
FireResistance fireResistance(const FireColumn& c, const FireDemand& d) {
    FireResistance r;
    r.alphaCC = c.alphaCC;
    const long double D = c.diameter;
    const long double ac = kPi * D * D / 4.0L * 1.0e4L; // cm²
    const long double fcd = static_cast<long double>(c.fck) / c.gammaC;
    r.omega = static_cast<double>(c.as * static_cast<long double>(c.fyd) / (ac * fcd));
    r.aMm = c.axis * 1000;
    r.bMm = c.diameter * 1000;
    r.eMaxMm = 0.15 * r.bMm;
    r.eMm = c.eccentricity.value_or(0) * 1000;
    r.l0Used = std::max(d.l0fi, 2.0); // below 2 m the value of 2 m, on the safe side
    r.bUsed = std::min(r.bMm, 450.0); // Rb grows with b': above 450 mm that of 450 mm is safe

    // The first limit that holds is the one reported. A missing eccentricity must be caught before
    // the comparison with eMaxMm, since eMm then reads 0 and would pass.
    if (!c.braced)
        r.limit = FireLimit::unbraced;
    else if (!c.eccentricity)
        r.limit = FireLimit::noCompression;
    else if (d.muFi > 1) // NEd,fi above NRd: (5.7) would give a term, not a resistance
        r.limit = FireLimit::coldFailure;
    else if (d.l0fi > 3)
        r.limit = FireLimit::lengthAbove3m;
    else if (r.eMm > r.eMaxMm)
        r.limit = FireLimit::eccentricity;
    else if (c.as > 0.04 * static_cast<double>(ac))
        r.limit = FireLimit::steelAboveMaximum;
    else if (r.aMm < 25)
        r.limit = FireLimit::axisBelow25;
    else if (r.aMm > 80)
        r.limit = FireLimit::axisAbove80;
    else if (r.bMm < 200)
        r.limit = FireLimit::diameterBelow200;
    if (!r.applies()) return r;

    // (5.7) and (5.8a) to (5.8e).
    r.RetaFi = 83.0 * (1.0 - d.muFi * (1.0 + r.omega) / (0.85 / c.alphaCC + r.omega));
    // Negative below 30 mm: a = 25 mm gives -8.
    r.Ra = 1.60 * (r.aMm - 30.0);
    r.Rl = 9.60 * (5.0 - r.l0Used);
    r.Rb = 0.09 * r.bUsed;
    r.Rn = c.bars > 4 ? 12.0 : 0.0;
    r.sum = r.RetaFi + r.Ra + r.Rl + r.Rb + r.Rn;
    // A negative sum has no real power 1.8 (pow would return NaN), so it counts as no resistance;
    // a sum of 120 gives 120 minutes.
    r.R = r.sum > 0 ? 120.0 * std::pow(r.sum / 120.0, 1.8) : 0.0;
    r.pass = r.R >= d.required;
    return r;
}

} // namespace varnela
