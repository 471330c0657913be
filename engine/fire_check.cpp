// The fire check asked of a run (see fire_check.h).
#include "fire_check.h"

namespace varnela {

FireCheck FireCheck::ofCases(std::optional<double> compressiveEta) const {
    FireCheck check = *this;
    if (mu.source == FireMu::Source::automatic) {
        check.mu.eta = compressiveEta.value_or(0.0);
        check.demand.muFi = mu.etaFi * check.mu.eta;
    }
    return check;
}

} // namespace varnela
