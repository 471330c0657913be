// Creep coefficient and effective creep ratio (see creep_ratio.h).
#include "creep_ratio.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "echoed_text.h"
#include "engine_error.h"
#include "number_format.h"

namespace varnela {
namespace {

// Conditions are phrased as what must hold, so a NaN fails its comparison and raises like any
// value out of range.
void need(bool ok, const std::string& what, double value) {
    if (!ok) throw EngineError(what + ", not " + formatShortest(value));
}

// α of (B.9): -1 slow, 0 normal, 1 rapid hardening cement.
double cementExponent(CementClass c) {
    switch (c) {
    case CementClass::S:
        return -1.0;
    case CementClass::N:
        return 0.0;
    case CementClass::R:
        return 1.0;
    }
    // Reached when the value matches none of the three enumerators, as a cast from an integer can
    // give.
    throw EngineError("the cement class must be S, N or R");
}

} // namespace

CementClass cementClassOf(std::string_view text) {
    if (text == "S" || text == "s") return CementClass::S;
    if (text == "N" || text == "n") return CementClass::N;
    if (text == "R" || text == "r") return CementClass::R;
    throw EngineError("the cement class must be S, N or R, not '" + echoedText(text) + "'");
}

CreepCoefficient creepCoefficient(const CreepConditions& c, double fck, double diameter) {
    need(c.RH >= 20 && c.RH <= 100, "the relative humidity RH must lie between 20 and 100 [%]",
         c.RH);
    need(c.t0 > 0 && std::isfinite(c.t0), "the age at loading t0 must be more than 0 [days]", c.t0);
    // Tested in kN/m² but reported in MPa: an fck of -5000 is shown as -5.
    need(fck > 0 && std::isfinite(fck), "fck must be more than 0 [MPa]", fck / 1000.0);
    need(diameter > 0 && std::isfinite(diameter), "the diameter must be more than 0 [m]", diameter);
    const double alpha = cementExponent(c.cement);

    CreepCoefficient r;
    r.fcm = fck / 1000.0 + 8.0;     // MPa
    r.h0 = diameter / 2.0 * 1000.0; // mm: 2·(π·D²/4)/(π·D) = D/2
    // Drying term shared by both branches: RH = 50 and D = 0.6 m give h0 = 300 mm and
    // 0.5/(0.1·6.694) = 0.747.
    const double dry = (1.0 - c.RH / 100.0) / (0.1 * std::cbrt(r.h0));
    // Up to 35 MPa alpha1 and alpha2 keep their default of 1. At exactly 35 both formulas agree,
    // so phiRH does not jump there.
    if (r.fcm <= 35.0) {
        r.phiRH = 1.0 + dry; // (B.3a)
    } else {
        r.alpha1 = std::pow(35.0 / r.fcm, 0.7);
        r.alpha2 = std::pow(35.0 / r.fcm, 0.2);
        r.phiRH = (1.0 + dry * r.alpha1) * r.alpha2; // (B.3b)
    }
    r.betaFcm = 16.8 / std::sqrt(r.fcm);
    // Rapid cement ages the concrete and slow cement makes it younger: 28 days become about 32.5
    // for R, 24.2 for S and stay 28 for N. The floor of 0.5 day applies after this adjustment.
    r.t0 = std::max(c.t0 * std::pow(9.0 / (2.0 + std::pow(c.t0, 1.2)) + 1.0, alpha), 0.5);
    r.betaT0 = 1.0 / (0.1 + std::pow(r.t0, 0.20));
    r.phi = r.phiRH * r.betaFcm * r.betaT0;
    return r;
}

double effectiveCreepRatio(double phiInfinity, double M0EqpOverM0Ed) {
    need(phiInfinity >= 0 && std::isfinite(phiInfinity),
         "the creep coefficient phi(inf,t0) must be 0 or more", phiInfinity);
    need(M0EqpOverM0Ed >= 0 && std::isfinite(M0EqpOverM0Ed),
         "the ratio M0Eqp/M0Ed must be 0 or more", M0EqpOverM0Ed);
    return phiInfinity * M0EqpOverM0Ed;
}

} // namespace varnela
