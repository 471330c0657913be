// The fire check asked of a run (EN 1992-1-2, 5.3.2, method A): the demand and where μfi
// comes from, as the tool's options and a project's "fire" give them. Its words are
// fire_text.h.
#pragma once

#include <optional>

#include "fire_resistance.h"

namespace varnela {

// Where μfi came from: the simplification 0,7, a given number, or ηfi times the largest ratio
// of the compressive cases.
struct FireMu {
    enum class Source { standard, given, automatic } source = Source::standard;
    double etaFi = 0.7, eta = 0; // automatic: ηfi and the ratio
};

// The fire check asked of a run: the demand (μfi worked out when automatic), where μfi comes
// from, and αcc (the design data's, or given, or 1).
struct FireCheck {
    FireDemand demand;
    FireMu mu;
    double alphaCC = 1;

    // The check of cases whose largest ratio in compression is compressiveEta (none without
    // such a case): with μfi automatic, μfi = ηfi · η.
    FireCheck ofCases(std::optional<double> compressiveEta) const;
};

} // namespace varnela
