// Numbers of the check window as text, with the program's decimal comma whatever the locale:
// the engine's number texts, as the command-line tool writes them.
#pragma once

#include <QString>

#include <string>

#include "number_format.h"

namespace varnela {

// The fewest digits that read back to the same double: "1250,5", "0,1", "1e+20".
inline std::string shortestText(double value) {
    return formatShortest(value);
}

// Fixed decimals, rounded to nearest: fixedText(1250.46, 1) is "1250,5".
inline QString fixedText(double value, int decimals) {
    return QString::fromStdString(formatFixed(value, decimals));
}

// A ratio rounded up to three decimals: one above 1 never reads as 1 or less.
inline QString ratioText(double eta) {
    return QString::fromStdString(formatRatio(eta));
}

} // namespace varnela
