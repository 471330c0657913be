/*
 * Writes the two curves row by row as fixed-width text.
 */
#include "results_format.h"

#include "number_format.h"

namespace varnela {

std::string formatResultsLine(double m1, double n1, double m2, double n2) {
    return printfWithComma("%8.3f; %8.3f; %8.3f; %8.3f", m1, n1, m2, n2);
}

std::string formatResults(const tab_dlu& moment1, const tab_dlu& sila1, const tab_dlu& moment2,
                          const tab_dlu& sila2) {
    std::string out;
    // A row takes 4·8 + 3·2 = 38 characters plus CR LF, so 42 leaves two spare; wider numbers
    // still fit, as the string grows.
    out.reserve(kRows * 42);
    for (int i = 0; i < kRows; ++i) {
        out += formatResultsLine(moment1[i], sila1[i], moment2[i], sila2[i]);
        out += "\r\n";
    }
    return out;
}

} // namespace varnela
