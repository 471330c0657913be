// The reinforcement limits of a column, EN 1992-1-1, 9.5.2(2) and (3): the rule the detailing
// checks, the model's warnings and the design search each hold a section to.
//
// Units: column diameter m, areas cm², NEd kN, fyd MPa.
#pragma once

namespace varnela {

// EN 1992-1-1, 9.5.2(2) and (3), cm².
struct ReinforcementLimits {
    double minimum = 0; // max(0,10·NEd/fyd, 0,002·Ac)
    double maximum = 0; // 0,04·Ac
};

// Ac = pi·D²/4 with D in m; NEdMax the largest compressive NEd in kN (0 when no case
// compresses); fyd in MPa. Raises EngineError for an fyd that is not a positive number.
ReinforcementLimits reinforcementLimits(double diameter, double NEdMax, double fyd);

// As within the limits, an area equal to a limit within rounding counting as within (4 bars
// of 40 mm on D = 0,4 m are exactly 0,04·Ac).
bool withinLimits(double as, const ReinforcementLimits& limits);

} // namespace varnela
