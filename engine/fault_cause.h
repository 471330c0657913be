// The cause of a calculation fault: which input a message names when the calculation of a
// section, or the rating of a case, ends in a fault. One rule for every caller: the input
// at fault is found by calculating again: a section text is the cause when the error goes
// with it alone back at its start text; a column datum is, when the case rates without the
// column data and fails once that datum is put back.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "design_check.h"
#include "engine_error.h"
#include "section_texts.h"

namespace varnela {

// What a message calls each input by where it came from: a section text ("--fck",
// "p.varnela: section.fck") and a column datum ("--l0", "p.varnela: member.l0y"). An input
// left empty is a default of nobody's, and is never named.
struct InputNames {
    std::array<std::string, kInputCount> section;
    std::string l0y, l0z, phiEf;
};

// The names of the inputs and the places of the cases (parallel to them: "FILE:12",
// "--load", "p.varnela: loads[2]"), for a caller that rates many cases.
struct FaultPlaces {
    InputNames names;
    std::vector<std::string> cases;
    // The place of case k (from 0): "case K" (from 1) when none was given.
    std::string caseAt(std::size_t k) const;
};

// Whether an error is a floating-point fault of the calculation (an overflow, an invalid
// operation, a division by zero), which says nothing of its cause by itself.
bool isFloatingPointFault(const EngineError& error);

// The message of an error of calculating the texts (Oblicz, the cover rule, the regions of
// both layouts) naming the first text without which it is not raised: "NAME: what"
// ("p.varnela: section.A0: Layout 1: The origin lies outside ..."); when texts are at fault
// only together, the one whose start text, put back after those before it, ends the fault.
// The error's own message when no named text is at fault.
std::string sectionFaultMessage(const EngineError& error, const SectionTexts& texts,
                                const InputNames& names);

// The message of an error of rating a case, naming its cause. A floating-point fault that goes
// away without the column data and comes back with a datum names the datum and its value
// ("--l0: the effective length 1e300 lies beyond the range of numbers"); any other error names
// the case at its place ("FILE:12 (B): Floating point overflow").
std::string ratingFaultMessage(const EngineError& error, const SectionCheck& check,
                               const LoadCase& load, const CheckOptions& options,
                               const InputNames& names, const std::string& casePlace);

} // namespace varnela
