// The fire resistance of method A in words, a line a term with its expression, for the tool's
// reports, the check window and the calculation report (check_words.h).
#pragma once

#include <string>
#include <vector>

#include "fire_check.h"
#include "fire_resistance.h"
#include "language.h"

namespace varnela {

// Every line of the fire check: the demand, ω, each term, R against the required R and the
// verdict ("met"), or the reason method A does not apply.
std::vector<std::string> fireLines(const FireResistance& fire, const FireDemand& demand,
                                   const FireMu& mu, int bars, TOznacz_Jezyk language);

// Why method A does not apply ("l0,fi = 3,5 m exceeds 3 m (5.3.2(2))"), empty when it does.
std::string fireReasonText(const FireResistance& fire, const FireDemand& demand,
                           TOznacz_Jezyk language);

// The verdict's line alone: "R = 118,4 min, 90 min required: met", or why it does not apply.
std::string fireVerdictLine(const FireResistance& fire, const FireDemand& demand,
                            TOznacz_Jezyk language);

} // namespace varnela
