// The section of a design check as `check` calculates it from its input: one function for the
// command and the calculation report, so that both rate with the same curves and options.
#pragma once

#include "check_report.h"
#include "design_check.h"
#include "section_sources.h"

namespace varnela {
class SectionState;
}

namespace varnela::cli {

// Runs the calculation of the input's texts into state (an error about a project's text names
// the project and its key), applies the cover rule, and fills what the run says besides its
// cases: bar count, diameter, the rated section, the model's input (NEd,max left at 0 for the
// cases to raise), the key points, e0 and the options. Returns the check of both layouts with
// the member section set. Raises EngineError.
SectionCheck calculateCheckedSection(const SectionInput& input, SectionState& state, CheckRun& run);

} // namespace varnela::cli
