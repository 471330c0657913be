// The results file of the window's Save M-N and of the tool's curves: the two curves' 130
// points as text with the decimal comma.
#pragma once

#include <string>

#include "section_types.h"

namespace varnela {

// One results line without its line end: "%8.3f; %8.3f; %8.3f; %8.3f" of M1, N1, M2, N2.
std::string formatResultsLine(double m1, double n1, double m2, double n2);

// The whole results file: 130 lines, each ended by CR LF.
std::string formatResults(const tab_dlu& moment1, const tab_dlu& sila1, const tab_dlu& moment2,
                          const tab_dlu& sila2);

} // namespace varnela
