// Numbers to text with the decimal comma: diagram labels, tables and reports.
#pragma once

#include <cstddef>
#include <string>

namespace varnela {

// printf's text of the format in the "C" locale, each decimal point made the program's comma,
// of any length.
std::string printfWithComma(const char* format, ...) __attribute__((format(printf, 1, 2)));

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
