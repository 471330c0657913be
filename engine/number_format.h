// Numbers to text with the decimal comma: results-file lines and diagram labels.
#pragma once

#include <cstddef>
#include <string>

#include "section_types.h"

namespace varnela {

// One results line without its line end: "%8.3f; %8.3f; %8.3f; %8.3f" of M1, N1, M2, N2.
std::string formatResultsLine(double m1, double n1, double m2, double n2);

// The whole results file: 130 lines, each ended by CR LF.
std::string formatResults(const tab_dlu& moment1, const tab_dlu& sila1, const tab_dlu& moment2,
                          const tab_dlu& sila2);

// The general number format of the diagram labels: 15 significant digits, no trailing
// zeros, no thousands separator ("0", "6000", "-1000", "2,5", "0,100000001490116").
std::string formatGeneral(long double value);

// The fewest digits that read back to the same double, with the given decimal separator
// ("1250,5", "0,1", "1e+20"); for tables and scripts that must keep every bit.
std::string formatShortest(double value, char decimalSeparator = ',');
// The same, appended to out (no temporary text: for tables of many rows).
void appendShortest(std::string& out, double value, char decimalSeparator = ',');

// Fixed decimals with the decimal comma, rounded to nearest ("%.*f"): "1250,5" for 1 decimal;
// from 1e15 on, the fewest digits in exponent form ("2,5e+306").
std::string formatFixed(double value, int decimals);

// A utilisation ratio for reading: rounded up to three decimals ("0,853"), so that a ratio
// above 1 never reads as 1 or less.
std::string formatRatio(double eta);

// The lengths of formatFixed's and formatRatio's texts (ASCII), without making them: a long
// table measures every row before it writes one.
std::size_t fixedWidth(double value, int decimals);
std::size_t ratioWidth(double eta);

} // namespace varnela
