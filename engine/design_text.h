// The design data and the detailing checks in words, for the tool's reports, the check window
// and the calculation report: one wording in both languages (check_words.h).
#pragma once

#include <string>
#include <vector>

#include "design_texts.h"
#include "detailing.h"
#include "section_types.h"

namespace varnela {

// The lines of the design data: the concrete with fcd, the steel with fyd, and the bars with
// the cover and how it was reached, for `bars` bars.
std::vector<std::string> designDataLines(const DesignInput& design, int bars,
                                         TOznacz_Jezyk language);

// A check's line with its verdict: "9.5.2(1) bar diameter 20 mm, at least 8 mm: met". A
// figure is rounded towards failing (down for a least, up for a most) so that a line never
// shows a check met that is not.
std::string detailingLine(const DetailingCheck& check, TOznacz_Jezyk language);

// The warning of each check not met, but those of As,min and As,max, which the model's
// warnings already give.
std::vector<std::string> detailingWarnings(const std::vector<DetailingCheck>& checks,
                                           TOznacz_Jezyk language);

// The text in mm with at most one decimal, rounded down (or up) to it: "130,2", "20".
std::string roundedText(double value, int decimals, bool up);

} // namespace varnela
