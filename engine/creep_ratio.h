// The effective creep ratio of EN 1992-1-1 5.8.4 with the final creep coefficient typed or
// worked out by Annex B for a round column drying all round.
//
// Units: fck in kN/m² and the diameter in m as in the engine; Annex B's own figures in its
// units: fcm in MPa, h0 in mm, RH in %, ages in days; ratios dimensionless.
#pragma once

#include <string_view>

namespace varnela {

// The cement classes of EN 1992-1-1 3.1.2(6): slow, normal, rapid hardening.
enum class CementClass { S, N, R };

// "S", "N" or "R" (either case). Raises EngineError naming the cement class otherwise.
CementClass cementClassOf(std::string_view text);

struct CreepConditions {
    double RH = 50; // %, relative humidity of the surroundings, 20 to 100
    double t0 = 28; // days, age of the concrete at loading, more than 0
    CementClass cement = CementClass::N;
};

// Every step of Annex B for t → ∞ (βc(∞, t0) = 1), in the order of the derivation.
struct CreepCoefficient {
    double fcm = 0;     // MPa, fck + 8
    double h0 = 0;      // mm, notional size 2·Ac/u = D/2 for a round section exposed all round
    double alpha1 = 1;  // (35/fcm)^0.7, 1 for fcm <= 35 MPa (B.8c)
    double alpha2 = 1;  // (35/fcm)^0.2
    double phiRH = 0;   // (B.3a), (B.3b)
    double betaFcm = 0; // 16.8/√fcm (B.4)
    double t0 = 0;      // days, the age adjusted for the cement class (B.9), at least 0.5
    double betaT0 = 0;  // 1/(0.1 + t0^0.20) (B.5)
    double phi = 0;     // φ(∞, t0) = φRH·β(fcm)·β(t0) (B.2)
};

// φ(∞, t0) of a round section of diameter D (m, more than 0) and fck (kN/m², more than 0).
// Raises EngineError naming the quantity out of its range: RH outside 20 to 100, t0 of 0
// or less, an unknown cement class, a diameter or fck that is not a positive number.
CreepCoefficient creepCoefficient(const CreepConditions& conditions, double fck, double diameter);

// φef = φ(∞, t0)·M0Eqp/M0Ed (5.8.4(2), (5.19)); the ratio of the quasi-permanent to the
// design first-order moment is 1 by default (the safe side). Raises EngineError for a
// φ(∞, t0) or ratio that is negative or not finite.
double effectiveCreepRatio(double phiInfinity, double M0EqpOverM0Ed = 1.0);

} // namespace varnela
