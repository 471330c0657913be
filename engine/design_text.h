// The design data and the detailing checks in words, for the tool's reports, the check window
// and the calculation report: one wording in both languages (check_words.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "check_words.h"
#include "design_texts.h"
#include "detailing.h"
#include "language.h"

namespace varnela {

// A design field's label as the check window shows it ("concrete class").
Word designFieldWord(DesignField field);

// "Ø [mm]: must be ...", the field as the check window labels it, in the language.
std::string designFaultText(const DesignDatumError& error, TOznacz_Jezyk language);

// The lines of the design data: the concrete with fcd, the steel with fyd, and the bars with
// the cover and how it was reached, for `bars` bars.
std::vector<std::string> designDataLines(const DesignInput& design, int bars,
                                         TOznacz_Jezyk language);

// A check's line with its verdict: "9.5.2(1) bar diameter 20 mm, at least 8 mm: met".
std::string detailingLine(const DetailingCheck& check, TOznacz_Jezyk language);

// The warning of each check not met, but those of As,min and As,max, which the model's
// warnings already give.
std::vector<std::string> detailingWarnings(const std::vector<DetailingCheck>& checks,
                                           TOznacz_Jezyk language);

// A check's figure and its limit rounded to nearest with at most `decimals` decimals, no
// trailing zeros ("130,7", "21"); when the two would read equal but differ, every digit of
// both, so that a line never shows a figure at its limit that is not.
std::pair<std::string, std::string> figureTexts(double value, double limit, int decimals);

} // namespace varnela
