// The bars must lie inside the concrete: the cover a (surface to bar centres) must satisfy
// 0 < a < D/2. A cover of 0 or less puts the bars outside the section, one of D/2 or more
// folds them through the centre; Oblicz calculates both, so the rule is applied after a
// run that succeeded: the run's own errors for the same texts come first and stand.
#pragma once

#include <string>

#include "engine_error.h"
#include "section_texts.h"

namespace varnela {

class SectionState;

// A section refused by the rule. The message is coverOutsideMessage(halfDiameter()).
class CoverOutsideSection : public EngineError {
  public:
    explicit CoverOutsideSection(double halfDiameter);
    double halfDiameter() const { return halfDiameter_; } // m

  private:
    double halfDiameter_;
};

// "the cover a must lie between 0 and D/2 (here D/2 = 0,3 m)", D/2 in the fewest digits.
std::string coverOutsideMessage(double halfDiameter);

// 0 < cover < halfDiameter, both in m (false for a NaN).
bool coverFits(double cover, double halfDiameter);

// Raises CoverOutsideSection when the cover of a calculated state (otulina) does not fit
// its radius (promien).
void checkCoverFits(const SectionState& state);

// Oblicz and the rule, for a state that keeps the last accepted run: when Oblicz fails the
// state is left as Oblicz leaves it and its error raised; when the rule refuses the texts
// the state stays as it was before the call.
void obliczWithinRules(SectionState& state, const SectionTexts& texts);

} // namespace varnela
